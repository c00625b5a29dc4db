// A disk that fails while the office works: every command that writes says which file failed, stays where it was with
// what was typed, writes nothing and holds nothing, and saves the same thing once the disk works again.
#include <gmock/gmock.h>

#include <cerrno>
#include <map>

#include "tables/academic/asignaturas.h"
#include "tables/students/alumnos.h"
#include "util/texto.h"
#include "whole/grabaciones.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const Grabacion kGrabaciones[] = {
    {"a new student", 121,
     [](Puesto& puesto) {
       puesto.Escribe("\r47000001\r").Escribe("PEREZ LUIS\r4\r1\r9\r101\r").Escribe("m\r010326\r");
     },
     Graba,
     [] {
       return Hay(Alumno.Busca({kDocDni, 47'000'001}, {Al_Completo, Ciclo_Actual}).has_value());
     }},
    {"a student deleted", 121, [](Puesto& puesto) { puesto.Escribe("\r48000007\r"); },
     [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); },
     [] {
       return Hay(!Alumno.Busca(kBeto, {Al_Completo, Ciclo_Actual}));
     }},
    {"a movement", 146, [](Puesto& puesto) { puesto.Escribe("2-15\r200326\r8\r3/26\r1\r1-9\r500\r2"); }, Graba,
     [] { return Movimientos(kAna, ccParcial, 500); }, "TIZARO.JNL",
     [](Escuela& escuela) { escuela.Debita(kAna, Cuota(3, kAnioDePrueba), 10000); }},
    // A run that a file stopped is back at its parameters as typed, so that F2 alone tries it again.
    {"the grades of a level", 122, [](Puesto& puesto) { puesto.Escribe("2\r1\r16\r202"); },
     [](Puesto& puesto) {
       EXPECT_THAT(puesto.Linea(16), HasSubstr("Código de Grado    : 202")) << puesto.Pantalla();
       puesto.Tecla(CSave);
     },
     [] { return Hay(GradoDe(kAna) == 202 && GradoDe(kDario) == 201); }},
    {"the years of a school year", 231, [](Puesto& puesto) { puesto.Escribe("2026\r151226\rPRIMERO\r"); }, Graba,
     [] { return Hay(Anos.Busca(2026, 1).has_value()); }},
    {"the scholarships", 1414, [](Puesto& puesto) { puesto.Escribe("50\rMedia Beca"); }, Graba,
     [] {
       return Hay(LeeBeca().FBecas[1] == Beca{50, "Media Beca"});
     },
     "Becas.dat"},
    {"the names of the movement codes", 1412, [](Puesto& puesto) { puesto.Tecla(CPrev).Escribe("Baja"); }, Graba,
     [] { return Hay(LeeCodigo()[13] == "Baja"); }, "Codigos.dat"},
    {"the school", 111, [](Puesto& puesto) { puesto.Escribe("Escuela del Sol"); }, Graba,
     [] { return Hay(LeeMaster().Nombre == "Escuela del Sol"); }, "Master.dat"},
    {"the accounting company", 311, [](Puesto& puesto) { puesto.Escribe("Sol S.A."); }, Graba,
     [] { return Hay(LeeCMaster().Nombre == "Sol S.A."); }, "Master.dat"},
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
                         NombreDeGrabacion);

}  // namespace
}  // namespace tizaro
