// tizaro-setup: writes a new installation, or completes one.
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "platform/ajustes.h"
#include "platform/cp437.h"
#include "platform/entrada.h"
#include "platform/error.h"
#include "platform/rutas.h"
#include "school/users/claves.h"
#include "setup/instalacion.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr const char* kAyuda = R"(Uso: tizaro-setup [--supervisor CODIGO] [--data-folder CARPETA] INSTALACION

Prepara la carpeta INSTALACION para ejecutar tizaro en ella. Agrega lo que falte y no reemplaza nada.

  --supervisor CODIGO     Fija el supervisor, aunque ya haya uno. Sin esta opción se pregunta la primera vez.
  --data-folder CARPETA   Dónde guardar los archivos de datos; si no, en la misma instalación.
  --help                  Muestra esta ayuda.

La clave del supervisor se pide por el teclado, o se lee como una línea de la entrada estándar.
)"_cp;

struct Pedido {
  bool ayuda = false;
  // Optional, so that an empty value given on the command line, which Convierte refuses, differs
  // from no option at all, which may lead to a question.
  std::optional<std::string> supervisor;
  std::string carpetaDeDatos;
  Ruta instalacion;
};

// Returns the error instead of throwing it, so that the throw stays visible at each place of use.
ErrorFatal MalUso(const std::string& motivo) { return ErrorFatal(motivo + " Vea tizaro-setup --help."); }

enum class Letras { Exactas, Plegadas };

// A text typed in the program is code page 437, so one with any other character could never be matched. A code or a
// password is read as the program's keyboard reads it, a letter that the code page lacks folded; a folder must be
// found as it is written.
std::string Convierte(const std::string& utf8, const std::string& que, int largo, Letras letras = Letras::Plegadas) {
  std::string texto;
  for (std::string_view resto = utf8; !resto.empty();) {
    const char32_t caracter = cp437::TomaCaracter(resto);
    const std::optional<char> byte = letras == Letras::Plegadas ? ByteDeLetra(caracter) : ByteDe(caracter);
    if (!byte) throw ErrorFatal(que + " tiene caracteres que el programa no admite.");
    texto += *byte;
  }
  // Measured after the conversion, where an ñ takes one byte instead of the two it has in UTF-8.
  if (texto.empty() || Largo(texto) > largo)
    throw ErrorFatal(FormatStr("%s debe tener de 1 a %d caracteres.", que, largo));
  return texto;
}

Pedido LeeArgumentos(std::span<char*> argumentos) {
  constexpr int kLargoDeCarpeta = 254;
  Pedido pedido;
  for (auto argumento = argumentos.begin(); argumento != argumentos.end(); ++argumento) {
    const std::string texto = *argumento;
    // Moves the loop's own iterator on to the value, so the loop does not meet it again as an
    // argument. The end is tested before the value is read.
    const auto valor = [&] {
      if (++argumento == argumentos.end()) throw MalUso("Falta el valor de " + texto + ".");
      return *argumento;
    };
    // Returns at once, so help needs no folder; whatever was read before it is dropped.
    if (texto == "--help" || texto == "-h") return {.ayuda = true};
    if (texto == "--supervisor") {
      pedido.supervisor = valor();
    } else if (texto == "--data-folder") {
      pedido.carpetaDeDatos = Convierte(valor(), "La carpeta de datos", kLargoDeCarpeta, Letras::Exactas);
    } else if (texto.starts_with('-') || !pedido.instalacion.empty()) {
      // An unknown option and a second folder both end here. A folder whose name starts with a
      // dash can be given as ./-name.
      throw MalUso("No se esperaba " + DeUtf8(texto) + ".");
    } else {
      pedido.instalacion = texto;
    }
  }
  if (pedido.instalacion.empty()) throw MalUso("Falta la carpeta de la instalación."_cp);
  return pedido;
}

std::string PideClave() {
  const std::string clave = PideLinea("Clave del supervisor: ", Eco::kOculto);
  // The repetition is asked only at a terminal, so piped input supplies a single line. The two are
  // compared as typed, before Convierte can fold letters that differ.
  if (EntradaEsTerminal() && PideLinea("Repita la clave: ", Eco::kOculto) != clave)
    throw ErrorFatal("Las claves no coinciden.");
  return Convierte(clave, "La clave", kLargoDeClave);
}

// Everything is asked before anything is written.
void Atiende(const Pedido& pedido) {
  // The start folder must be fixed before the settings are read, since they belong to the
  // installation in it.
  FijaCarpetaInicial(pedido.instalacion);
  LeeAjustes();
  std::string codigo;
  std::string clave;
  // A code without a password, or the reverse, counts as no supervisor, and both are asked again.
  if (pedido.supervisor || Ajustes.Supervisor.empty() || Ajustes.ClaveSupervisor.empty()) {
    const std::string escrito = pedido.supervisor ? *pedido.supervisor : PideLinea("Código del supervisor: "_cp);
    codigo = Convierte(Trim(escrito), "El código del supervisor"_cp, kLargoDeCodigo);
    clave = PideClave();
  }
  Instala(pedido.carpetaDeDatos);
  // The code is empty only when nothing was asked, as Convierte refuses an empty text. Instala
  // goes first because it adds UnidadA only while Tizaro.ini is absent, and the supervisor is
  // saved through the same GrabaAjustes.
  if (!codigo.empty()) FijaSupervisor(codigo, clave);
  std::cout << AUtf8("Instalación lista en "_cp) << CarpetaInicial().native() << "\n";
}

}  // namespace
}  // namespace tizaro

int main(int argc, char* argv[]) {
  using namespace tizaro;
  try {
    const Pedido pedido = LeeArgumentos({argv + 1, argv + argc});
    if (pedido.ayuda) {
      std::cout << AUtf8(kAyuda);
    } else {
      Atiende(pedido);
    }
    return 0;
  } catch (const std::exception& error) {
    // Messages are held in code page 437 inside the program and become UTF-8 only on the way out.
    std::cerr << "tizaro-setup: " << AUtf8(error.what()) << "\n";
    return 1;
  }
}
