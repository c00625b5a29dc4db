// A disk that fails while the office works: every command that writes says which file failed, stays where it was with
// what was typed, writes nothing and holds nothing, and saves the same thing once the disk works again.
#include <gmock/gmock.h>

#include <cerrno>
#include <map>

#include "support/puesto.h"
#include "tables/students/alumnos.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// One thing that a command saves: the keys from the menu to where it is saved, the keys that save it, and how many
// times it is stored.
struct Grabacion {
  const char* nombre;
  int comando;
  std::function<void(Puesto&)> prepara;
  std::function<void(Puesto&)> graba;
  std::function<int()> guardados;
  const char* archivo = "TIZARO.JNL";  // the one that the message names
};

void PrintTo(const Grabacion& grabacion, std::ostream* salida) { *salida << grabacion.nombre; }

std::string Causa(int codigo) { return codigo == ENOSPC ? "el disco está lleno" : "falla del disco"; }

// The text of the double-framed box on the screen, its lines joined by blanks.
std::string Aviso(const Puesto& puesto) {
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
std::string SinReserva(std::string bytes) {
  bytes.erase(bytes.find_last_not_of('\0') + 1);
  return bytes;
}

// Every file of the installation but the lock file and the printers'.
std::map<Ruta, std::string> Archivos(const Escuela& escuela) {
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
bool TurnoDeEscrituraLibre(const Escuela& escuela) {
  const Archivo cerrojos(escuela / "TIZARO.LCK", Archivo::Modo::Lectura);
  return cerrojos.BloqueoAjeno(0, Archivo::Bloqueo::Exclusivo) == 0;
}

// Back to the menu, from however deep in a command.
void VuelveAlMenu(Puesto& puesto) {
  for (int escapes = 0; escapes < 6 && !puesto.EnElMenu(); ++escapes) puesto.Tecla(CEsc);
}

int Hay(bool hay) { return hay ? 1 : 0; }

const Grabacion kGrabaciones[] = {
    {"a new student", 121,
     [](Puesto& puesto) {
       puesto.Escribe("\r47000001\r").Escribe("PEREZ LUIS\r4\r1\r9\r101\r").Escribe("m\r010326\r");
     },
     [](Puesto& puesto) { puesto.Tecla(CSave); },
     [] {
       return Hay(Alumno.Busca({kDocDni, 47'000'001}).has_value());
     }},
};

class DiscoQueFalla : public testing::TestWithParam<std::tuple<Grabacion, int>> {
 protected:
  DiscoQueFalla() { escuela.Puebla(); }

  Escuela escuela;
  DiscoAveriado disco;
};

TEST_P(DiscoQueFalla, AFailedSaveIsToldChangesNothingAndGoesThroughOnceTheDiskWorks) {
  const auto& [grabacion, codigo] = GetParam();
  Puesto puesto(escuela, {.disco = &disco});
  puesto.Menu(grabacion.comando);
  grabacion.prepara(puesto);
  const auto antes = Archivos(escuela);

  disco.Falla(codigo);
  grabacion.graba(puesto);
  ASSERT_FALSE(puesto.Terminado()) << puesto.Error();
  EXPECT_GT(disco.Fallidas(), 0);
  EXPECT_THAT(Aviso(puesto),
              AllOf(HasSubstr("Error en el archivo"), HasSubstr(grabacion.archivo), HasSubstr(Causa(codigo))))
      << puesto.Pantalla();
  EXPECT_EQ(grabacion.guardados(), 0);
  EXPECT_EQ(Archivos(escuela), antes);
  EXPECT_TRUE(TurnoDeEscrituraLibre(escuela));

  puesto.Tecla(CEsc);
  disco.Repara();
  grabacion.graba(puesto);
  EXPECT_EQ(grabacion.guardados(), 1);
  VuelveAlMenu(puesto);
  puesto.Sale();
  EXPECT_EQ(puesto.CodigoDeSalida(), 0);
  EXPECT_FALSE(HayBloqueos(escuela));
}

INSTANTIATE_TEST_SUITE_P(Comandos, DiscoQueFalla,
                         testing::Combine(testing::ValuesIn(kGrabaciones), testing::Values(ENOSPC, EIO)),
                         [](const auto& prueba) {
                           std::string nombre = std::get<0>(prueba.param).nombre;
                           std::ranges::replace(nombre, ' ', '_');
                           return nombre + (std::get<1>(prueba.param) == ENOSPC ? "_DiscoLleno" : "_FallaDelDisco");
                         });

}  // namespace
}  // namespace tizaro
