/*
 * Loads the settings file into the global `Ajustes` and the folders of the two drives, and
 * rewrites chosen settings in the file while its other lines stay. Both ways use one parser,
 * Analiza, which on saving also finds the line to replace and proves that the new one reads back.
 * Saving leaves `Ajustes` alone: a saved setting reaches it when LeeAjustes runs again.
 */
#include "platform/ajustes.h"

#include <ini.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "platform/archivos.h"
#include "platform/cp437.h"

namespace tizaro {
namespace {

constexpr const char* kArchivo = "Tizaro.ini";
constexpr std::array kNombres = {"LPT1",        "LPT2", "LPT3", "UnidadA", "UnidadB", "Supervisor", "ClaveSupervisor",
                                 "Beneficiario"};

// Each name is here with an empty value, so a first save fills the line under its explanation.
constexpr const char* kModelo =
    "# Ajustes de Tizaro: uno por línea, como Nombre = valor. Se leen al iniciar el programa.\n"
    "\n"
    "# Adónde va cada impresora (PRN es LPT1). Puede ser:\n"
    "#   un dispositivo                       LPT1 = /dev/usb/lp0\n"
    "#   \"|\" y un comando que lee el trabajo  LPT1 = | lp -o raw\n"
    "#   nada: cada trabajo queda en un archivo numerado de la carpeta IMPRESOS\n"
    "LPT1 =\n"
    "LPT2 =\n"
    "LPT3 =\n"
    "\n"
    "# Las carpetas que hacen de disquetes A: y B:. ¡Los débitos automáticos las vacían antes de copiar!\n"
    "UnidadA =\n"
    "UnidadB =\n"
    "\n"
    "# El supervisor. Su clave se guarda cifrada: se cambia con tizaro-setup --supervisor.\n"
    "Supervisor =\n"
    "ClaveSupervisor =\n"
    "\n"
    "# A nombre de quién se hacen los documentos de pago (hasta 30 caracteres).\n"
    "Beneficiario =\n"_cp;

using Valores = std::map<std::string_view, std::string>;

// Refuses a name that is unknown or repeated.
int Anota(void* valores, const char* /*seccion*/, const char* nombre, const char* valor) {
  // Case does not matter, and the map takes the spelling of kNombres: "lpt1" is stored as "LPT1".
  // A 0 from here makes the parser report the line.
  const auto conocido = std::ranges::find_if(kNombres, [&](const char* uno) { return strcasecmp(uno, nombre) == 0; });
  return conocido != kNombres.end() && static_cast<Valores*>(valores)->emplace(*conocido, valor).second;
}

// The number of the first bad line, or 0. Given one line at a time, the parser takes no line for the rest of another.
int Analiza(const std::string& texto, Valores& valores) {
  constexpr size_t kLineaMasLarga = INI_MAX_LINE - 3;
  std::istringstream lineas(texto);
  ini_allow_inline_comments = false;  // a command may hold a ";"
  int numero = 1;
  for (std::string linea; std::getline(lineas, linea); ++numero) {
    if (linea.starts_with('#')) continue;
    if (linea.size() > kLineaMasLarga || ini_parse_string(linea.c_str(), Anota, &valores) != 0) return numero;
  }
  return 0;
}

// Joined, an empty value would name the start folder itself, so it stays an empty path. An
// absolute value replaces the start folder.
Ruta Carpeta(const std::string& valor) { return valor.empty() ? Ruta() : CarpetaInicial() / valor; }

bool Define(const std::string& linea, std::string_view nombre) {
  Valores valores;
  Analiza(linea, valores);
  return valores.contains(nombre);
}

std::string ConAjuste(const std::string& texto, const Ajuste& ajuste) {
  const std::string nueva = std::string(ajuste.nombre) + " = " + AUtf8(ajuste.valor) + '\n';
  Valores releidos;
  // Reading the line back catches a value that the file cannot hold: " lp" would return as "lp",
  // and a line break would split it in two.
  if (Analiza(nueva, releidos) != 0 || releidos[ajuste.nombre] != AUtf8(ajuste.valor))
    throw ErrorFatal("Valor no admitido para " + std::string(ajuste.nombre) + " en " + kArchivo + ".");

  std::string resultado;
  bool puesto = false;
  std::istringstream lineas(texto);
  for (std::string linea; std::getline(lineas, linea);) {
    // The first line that sets the name gives way to the new one; later ones are dropped, since a
    // repeated name makes LeeAjustes fail.
    if (!Define(linea, ajuste.nombre))
      resultado += linea + '\n';
    else if (!std::exchange(puesto, true))
      resultado += nueva;
  }
  return puesto ? resultado : resultado + nueva;
}

}  // namespace

void LeeAjustes() {
  Valores valores;
  // Thrown before `Ajustes` is assigned, so a bad file leaves the earlier settings in place.
  if (const int linea = Analiza(LeeArchivo(RutaReal(kArchivo)).value_or(""), valores))
    throw ErrorFatal("Error en Tizaro.ini, línea "_cp + std::to_string(linea) +
                     ": se espera Nombre = valor, con un nombre conocido y no repetido.");
  Ajustes = {.Puertos = {valores["LPT1"], valores["LPT2"], valores["LPT3"]},
             .Supervisor = DeUtf8(valores["Supervisor"]),
             .ClaveSupervisor = DeUtf8(valores["ClaveSupervisor"]),
             .Beneficiario = DeUtf8(valores["Beneficiario"])};
  FijaUnidad('A', Carpeta(valores["UnidadA"]));
  FijaUnidad('B', Carpeta(valores["UnidadB"]));
}

void GrabaAjustes(std::initializer_list<Ajuste> ajustes) {
  const Ruta ruta = RutaReal(kArchivo);
  std::string texto = LeeArchivo(ruta).value_or(AUtf8(kModelo));
  // A refused value throws here, before anything is written, which makes the change all or none.
  for (const Ajuste& ajuste : ajustes) texto = ConAjuste(texto, ajuste);
  ReemplazaArchivo(ruta, texto);
}

}  // namespace tizaro
