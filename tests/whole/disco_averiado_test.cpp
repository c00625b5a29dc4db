// A disk that fails while the office works: every command that writes says which file failed, stays where it was with
// what was typed, writes nothing and holds nothing, and saves the same thing once the disk works again.
#include <gmock/gmock.h>

#include <cerrno>
#include <map>

#include "support/puesto.h"
#include "tables/academic/asignaturas.h"
#include "tables/students/alumnos.h"
#include "util/master.h"
#include "util/parametros.h"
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
  const char* archivo = "TIZARO.JNL";                       // the one that the message names
  std::function<void(Escuela&)> dispone = [](Escuela&) {};  // what the school needs beyond its four students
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

void Nada(Puesto&) {}
void Graba(Puesto& puesto) { puesto.Tecla(CSave); }

int Grado(DocTipo alumno) { return Alumno.Busca(alumno)->Info().Grado; }

int Movimientos(DocTipo alumno, int codigo, double importe) {
  return static_cast<int>(std::ranges::count_if(CC.Con(alumno).Lista(), [&](const RCCTipo& movimiento) {
    return movimiento.Codigo == codigo && movimiento.Importe == importe;
  }));
}

const Grabacion kGrabaciones[] = {
    {"a new student", 121,
     [](Puesto& puesto) {
       puesto.Escribe("\r47000001\r").Escribe("PEREZ LUIS\r4\r1\r9\r101\r").Escribe("m\r010326\r");
     },
     Graba,
     [] {
       return Hay(Alumno.Busca({kDocDni, 47'000'001}).has_value());
     }},
    {"a student deleted", 121, [](Puesto& puesto) { puesto.Escribe("\r48000007\r"); },
     [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); }, [] { return Hay(!Alumno.Busca(kBeto)); }},
    {"a movement", 146, [](Puesto& puesto) { puesto.Escribe("2-15\r200326\r8\r3/26\r1\r1-9\r500\r2"); }, Graba,
     [] { return Movimientos(kAna, ccParcial, 500); }, "TIZARO.JNL",
     [](Escuela& escuela) { escuela.Debita(kAna, Cuota(3, kAnioDePrueba), 10000); }},
    {"the grades of a level", 122, Nada, [](Puesto& puesto) { puesto.Escribe("2\r1\r16\r202").Tecla(CSave); },
     [] { return Hay(Grado(kAna) == 202 && Grado(kDario) == 201); }},
    {"the years of a school year", 231, [](Puesto& puesto) { puesto.Escribe("2026\r151226\rPRIMERO\r"); }, Graba,
     [] { return Hay(Anos.Busca(2026, 1).has_value()); }},
    {"the scholarships", 1414, [](Puesto& puesto) { puesto.Escribe("50\rMedia Beca"); }, Graba,
     [] {
       return Hay(LeeBeca().FBecas[1] == Beca{50, "Media Beca"});
     },
     "Becas.dat"},
    {"the names of the movement codes", 1412, [](Puesto& puesto) { puesto.Tecla(CPrev).Escribe("Baja"); }, Graba,
     [] {
       LeeCodigo();
       return Hay(RCodigo[13] == "Baja");
     },
     "Codigos.dat"},
    {"the school", 111, [](Puesto& puesto) { puesto.Escribe("Escuela del Sol"); }, Graba,
     [] { return Hay(LeeMaster().Nombre == "Escuela del Sol"); }, "Master.dat"},
    {"the accounting company", 311, [](Puesto& puesto) { puesto.Escribe("Sol S.A."); }, Graba,
     [] { return Hay(LeeCMaster().Nombre == "Sol S.A."); }, "Master.dat"},
};

class DiscoQueFalla : public testing::TestWithParam<std::tuple<Grabacion, int>> {
 protected:
  DiscoQueFalla() {
    escuela.Puebla();
    std::get<0>(GetParam()).dispone(escuela);
  }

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
  EXPECT_EQ(grabacion.guardados(), 1) << puesto.Pantalla();
  VuelveAlMenu(puesto);
  puesto.Sale();
  EXPECT_EQ(puesto.CodigoDeSalida(), 0);
  EXPECT_FALSE(HayBloqueos(escuela));
}

// Leaving folds the journal into the table files. A disk that refuses that is told, the program still ends well, and
// the journal keeps everything for the next checkpoint.
TEST(DiscoQueFallaAlSalir, ALeavingWorkstationSaysSoEndsWellAndTheJournalKeepsItsSaves) {
  Escuela escuela;
  escuela.Puebla();
  DiscoAveriado disco;
  Puesto puesto(escuela, {.disco = &disco});
  puesto.Menu(121);
  kGrabaciones[0].prepara(puesto);
  kGrabaciones[0].graba(puesto);
  VuelveAlMenu(puesto);

  disco.Falla(ENOSPC);
  puesto.Sale();
  EXPECT_GT(disco.Fallidas(), 0);
  EXPECT_THAT(Aviso(puesto), AllOf(HasSubstr("Error en el archivo"), HasSubstr(Causa(ENOSPC))));
  puesto.Tecla(CEsc);
  EXPECT_EQ(puesto.CodigoDeSalida(), 0);
  EXPECT_FALSE(HayBloqueos(escuela));
  disco.Repara();
  EXPECT_EQ(kGrabaciones[0].guardados(), 1);
  escuela.Cierra();  // the checkpoint, now that the disk works
  EXPECT_EQ(escuela.Lee("TIZARO.JNL").size(), 16u) << "an empty journal is its header alone";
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
