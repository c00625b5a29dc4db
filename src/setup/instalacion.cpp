/*
 * Builds the folders and starting files of an installation, adding what is absent. The data folder
 * is settled first, because that step sets EPath, under which the name tables are then looked for
 * and written. A repeated run therefore adds only what it still finds lacking. Setting the
 * supervisor is a separate step and has no such check.
 */
#include "setup/instalacion.h"

#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "platform/puertos.h"
#include "school/users/claves.h"
#include "setup/menu_inicial.h"
#include "shell/engpar.h"
#include "tables/catalogo.h"
#include "util/carpetas.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr const char* kCarpetaDelDisquete = "DISQUETE";

// The position of a choice is its device: three ports, the preview and the batch print.
constexpr const char* kDispositivos =
    "Imprimir en\r\n"
    "Impresora 1 (LPT1)\r\n"
    "Impresora 2 (LPT2)\r\n"
    "Impresora 3 (LPT3)\r\n"
    "Pantalla\r\n"
    "Impresión por lotes\r\n"_cp;

// The && removes the job only after lp succeeds, and the -- keeps a name that starts with a dash
// from being read as an option.
constexpr const char* kImpresionPorLotes =
    "# Tizaro ejecuta este archivo para imprimir por lotes; \"$1\" es el archivo con el trabajo.\n"
    "# Puede cambiarlo a gusto: si el trabajo no se imprime, el archivo queda en esta carpeta.\n"
    "lp -o raw \"$1\" && rm -- \"$1\"\n";

// Not knowing is an error: taking it for a yes could overwrite the school's file.
bool Falta(const std::string& archivo) {
  const Ruta ruta = RutaReal(archivo);
  std::error_code error;
  // A file that is simply not there sets no error, so only a query that fails reaches the throw.
  const bool hay = std::filesystem::exists(ruta, error);
  if (error) throw ErrorArchivo(ruta, error.value());
  return !hay;
}

// Only presence is tested, so even an empty file is left as it is.
void Escribe(const std::string& archivo, std::string_view bytes) {
  if (Falta(archivo)) ReemplazaArchivo(RutaReal(archivo), bytes);
}

// The program leaves an empty configuration behind when it finds none: that one sets nothing.
void FijaCarpetaDeDatos(const std::string& carpeta) {
  const bool configurada = !LeeArchivo(RutaReal(kArchivoDeConfig)).value_or("").empty();
  RConfigTipo config = configurada ? LeeConfig() : RConfigTipo{.Path = ComoCarpeta(carpeta)};
  EPath = ComoCarpeta(config.Path);
  // Both sides are resolved before comparing, so the spelling of a path need not match. The check
  // precedes the creation of the folder and the saving of the configuration, so a refusal leaves
  // both undone.
  if (!carpeta.empty() && RutaReal(carpeta) != RutaReal(EPath))
    throw ErrorFatal("La instalación ya guarda sus datos en "_cp + TextoDeRuta(RutaReal(EPath)) + ".");
  CreaCarpeta(RutaReal(EPath));
  // With no folder given nothing is saved, and a later run may still name one.
  if (!configurada && !carpeta.empty()) GrabaConfig(config);
}

void EscribeNombres() {
  if (Falta(EPath + "Codigos.dat")) {
    // The empty entry holds its place, so that the names after it keep their positions.
    GrabaCodigo({{"Débito de Cuota"_cp, "Recargo 2º Vto."_cp, "Recargo 3º Vto."_cp, "Actualización"_cp,
                  "Interés por Mora"_cp, "Interés Documentos"_cp, "", "Pago", "Pago Parcial", "Pago de Saldo",
                  "Descuento", "Dto. Pago en Término"_cp, "Incobrable", "Anulación"_cp}});
  }
  if (Falta(EPath + "LuPagos.dat")) {
    GrabaLuPago({{"", "Banco", "Caja", "Débito Automático"_cp, "Documento"}});
  }
}

}  // namespace

void Instala(const std::string& carpetaDeDatos) {
  CreaCarpeta(RutaReal(""));
  FijaCarpetaDeDatos(carpetaDeDatos);
  CreaCarpeta(RutaReal(CPath));
  CreaCarpeta(RutaReal(SecuPath));
  CreaCarpeta(RutaReal(kCarpetaDelDisquete));
  CreaCarpeta(RutaReal(kCarpetaDeImpresos));
  if (Falta("Tizaro.ini")) GrabaAjustes({{"UnidadA", kCarpetaDelDisquete}});
  if (Falta(kArchivoDeTablas)) GrabaTablas();
  Escribe(kArchivoDeEngPar, BytesDeEngPar(EngineType::pxNet));
  Escribe(kArchivoDeMenu, BytesDeMenu(MenuInicial()));
  Escribe("MPR.for", kDispositivos);
  Escribe("PRINTPS.BAT", kImpresionPorLotes);
  EscribeNombres();
}

// Both settings go in one call, the password only as its hash. Length and characters are not
// checked here: Atiende has done so through Convierte.
void FijaSupervisor(const std::string& codigo, std::string_view clave) {
  GrabaAjustes({{"Supervisor", codigo}, {"ClaveSupervisor", HashDeClave(clave)}});
}

}  // namespace tizaro
