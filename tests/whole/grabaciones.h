// The cases of a disk that fails while the office works, shared by the files that list the commands: each case is one
// thing a command saves, and DiscoQueFalla runs it on a full disk and on a failing one.
#pragma once

#include <gmock/gmock.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "support/puesto.h"
#include "tables/students/alumnos.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {

// One thing that a command saves: the keys from the menu to where it is saved, the keys that save it, and how many
// times it is stored.
struct Grabacion {
  const char* nombre;
  int comando;
  std::function<void(Puesto&)> prepara;
  std::function<void(Puesto&)> graba;
  std::function<int()> guardados;
  const char* archivo = "TIZARO.JNL";                       // the one that the message names
  std::function<void(Escuela&)> dispone = [](Escuela&) {};  // what the school needs beyond its four students
};

inline void PrintTo(const Grabacion& grabacion, std::ostream* salida) { *salida << grabacion.nombre; }

inline std::string Causa(int codigo) { return codigo == ENOSPC ? "el disco está lleno" : "falla del disco"; }

// The text of the double-framed box on the screen, its lines joined by blanks.
inline std::string Aviso(const Puesto& puesto) {
  std::string aviso;
  for (int fila = 1; fila <= 25; ++fila) {
    const std::string linea = puesto.Linea(fila);
    const size_t desde = linea.find("║"), hasta = linea.rfind("║");
    if (desde == hasta) continue;
    std::string texto = LTrim(RTrim(linea.substr(desde + 3, hasta - desde - 3)));
    if (!texto.empty()) aviso += (aviso.empty() ? "" : " ") + texto;
  }
  return aviso;
}

// The journal is compared without the blank room that it keeps at its end.
inline std::string SinReserva(std::string bytes) {
  bytes.erase(bytes.find_last_not_of('\0') + 1);
  return bytes;
}

// Every file of the installation but the lock file and the printers'.
inline std::map<Ruta, std::string> Archivos(const Escuela& escuela) {
  std::map<Ruta, std::string> archivos;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(escuela.Nombre())) {
    const Ruta ruta = entrada.path();
    if (!entrada.is_regular_file() || ruta.filename() == "TIZARO.LCK" || ruta.parent_path().filename() == "IMPRESOS")
      continue;
    archivos[ruta] = SinReserva(escuela.Lee(ruta));
  }
  return archivos;
}

// Nobody is in a transaction.
inline bool TurnoDeEscrituraLibre(const Escuela& escuela) {
  const Archivo cerrojos(escuela / "TIZARO.LCK", Archivo::Modo::Lectura);
  return cerrojos.BloqueoAjeno(0, Archivo::Bloqueo::Exclusivo) == 0;
}

// Back to the menu, from however deep in a command.
inline void VuelveAlMenu(Puesto& puesto) {
  for (int escapes = 0; escapes < 6 && !puesto.EnElMenu(); ++escapes) puesto.Tecla(CEsc);
}

inline int Hay(bool hay) { return hay ? 1 : 0; }

inline void Nada(Puesto&) {}
inline void Graba(Puesto& puesto) { puesto.Tecla(CSave); }

inline int GradoDe(DocTipo alumno) {
  return Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Grado;
}

inline int Movimientos(DocTipo alumno, int codigo, double importe) {
  return static_cast<int>(std::ranges::count_if(CC.Con(alumno).Lista(), [&](const RCCTipo& movimiento) {
    return movimiento.Codigo == codigo && movimiento.Importe == importe;
  }));
}

class DiscoQueFalla : public testing::TestWithParam<std::tuple<Grabacion, int>> {
 protected:
  DiscoQueFalla() {
    escuela.Puebla();
    std::get<0>(GetParam()).dispone(escuela);
  }

  Escuela escuela;
  DiscoAveriado disco;
};

// The name of a case in the test's list: its name and the fault.
inline std::string NombreDeGrabacion(const testing::TestParamInfo<std::tuple<Grabacion, int>>& prueba) {
  std::string nombre = std::get<0>(prueba.param).nombre;
  std::ranges::replace(nombre, ' ', '_');
  return nombre + (std::get<1>(prueba.param) == ENOSPC ? "_DiscoLleno" : "_FallaDelDisco");
}

}  // namespace tizaro
