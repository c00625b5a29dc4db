// A disk that fails in the school office, the academic records and the accounting: the families, the yearly bulk
// changes, the parameter files, the staff, the users and the accounting masters and vouchers.
#include <gmock/gmock.h>

#include <cerrno>

#include "fees/calc/tarifario.h"
#include "school/settings/alias.h"
#include "school/settings/materias.h"
#include "school/users/claves.h"
#include "tables/academic/asignaturas.h"
#include "tables/academic/asistencia.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/comprobantes.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/proveedores.h"
#include "tables/staff/docentes.h"
#include "tables/staff/usuarios.h"
#include "tables/students/citas.h"
#include "tables/students/familias.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"
#include "whole/grabaciones.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// A list is written when it is left. One that the disk refused asks whether to go back to it: going back finds what
// was typed, and leaving again writes it.
void DejaLaLista(Puesto& puesto) {
  // The question is there only after a failed save. Typing the answer without looking for it would
  // put an s into the list on the first try.
  if (puesto.Pantalla().find("Vuelve a la lista") != std::string::npos) puesto.Escribe("s");
  puesto.Tecla(CEsc);
}

// Number 3 is the one typed by the row for the posts of a teacher.
void UnDocente(Escuela&) { Docen.Graba({.Legajo = 3, .Nombre = "PEREZ LAURA"}); }

// Subject 1 of year 1, which the row for the marks picks by typing 2026, 1 and 1. The year is
// stored before the subject that belongs to it.
void UnAnoConMatematica(Escuela&) {
  Anos.Graba({kAnioDePrueba, 1, "PRIMERO", "PRIMERO", 0});
  Asig.Graba({kAnioDePrueba, 1, 1, "MATEMATICA"});
}

// Looks the student up afresh, so a check sees what is stored and not what a window still holds.
// The student has to exist, because the result is used without a test.
int Legajo(DocTipo alumno) { return Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Legajo; }
std::string Items(DocTipo alumno, int cuota) {
  // One letter for each fee item, in a string kept for each fee of the year.
  return Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual})->Info(Ciclo_Actual).Codigo[cuota];
}
// Fee number 0 of a year is its enrolment.
Cuota Matricula(int anio = kAnioDePrueba) { return Cuota(0, anio); }

// A paying operation that closes against the cash account, and a voucher of it made in March.
void UnaContabilidad(Escuela& escuela) {
  escuela.AltaCuenta(100, 11010000, "CAJA");
  escuela.AltaCuenta(500, 51010000, "LIBRERIA");
  COpera.Guarda({.NUMERO = 1, .DESCRIPCION = "PAGO CAJA", .ING_EGR = coEgreso, .CIERRE = 1});
  Cpro.Guarda({.Numero = 1, .Descripcion = "FACTURA A"});
  RCMasterTipo empresa;
  // The cash account that the operation closes against is named here, by its number 100, and not
  // in the operation.
  empresa.Cierre = {.Leg_Caja = 100};
  GrabaCMaster(empresa);
  // The two lines add up to zero, 20 to the stationery account and -20 to cash. This voucher
  // becomes number 1, which is why the row that enters a new one looks for number 2.
  escuela.Asienta({.Operacion = 1, .Fecha = 20260305, .Tipo = 1, .Numero = 1'0000'0001, .Detalle = "Marzo"},
                  {{.Legajo = 500, .Importe = 20}, {.Legajo = 100, .Importe = -20}});
}

// The search starts at 1 March, so the voucher of 5 March is there to be opened.
void AbreElDeMarzo(Puesto& puesto) { puesto.Tecla(CBusca).Escribe("010326").Tecla(CSave).Tecla(CEnter); }

// Marta may change her own password.
void EntraMarta(Puesto& puesto) {
  // The command changes the password of whoever is logged in, so the window that is open is left
  // and the session ends before Marta enters and opens it herself. The old password is typed once
  // and the new one twice.
  VuelveAlMenu(puesto);
  puesto.SaleDelMenu().Entra("marta", "uno").Menu(114).Escribe("uno\rdos\rdos");
}

// Each row gives a name, the menu command, the keys that fill the window, the keys that save, and
// a look at the tables or files that tells whether the change is there. The file expected in the
// message and the data needed beforehand may follow. These go by position, so a row that needs
// data has to name its file as well. Commands that delete, or change a stored voucher, ask for
// confirmation, so their saving keys include the answer.
const Grabacion kSecretaria[] = {
    {"a new family", 131, [](Puesto& puesto) { puesto.Escribe("5\r").Escribe("GOMEZ\rPEDRO\r"); }, Graba,
     [] { return Hay(Flia.Busca(5).has_value()); }},
    {"a family deleted", 131, [](Puesto& puesto) { puesto.Escribe("6\r"); },
     [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); }, [] { return Hay(!Flia.Busca(6)); }, "TIZARO.JNL",
     [](Escuela& escuela) { escuela.AltaFamilia(6, "PAZ"); }},
    {"a teacher", 261, [](Puesto& puesto) { puesto.Escribe("12\rPEREZ LAURA\r"); }, Graba,
     [] { return Hay(Docen.Busca(12).has_value()); }},
    {"the posts of a teacher", 262,
     [](Puesto& puesto) {
       // This save only accepts the line typed; the posts reach the disk when DejaLaLista leaves
       // the list.
       puesto.Escribe("3\r").Tecla(CIns).Escribe("010300\r150300\r\rDIR\rSuplente\r\r").Tecla(CSave);
     },
     DejaLaLista, [] { return static_cast<int>(Cargo.Con(3).Lista().size()); }, "TIZARO.JNL", UnDocente},
    {"the appointments of a student", 221,
     [](Puesto& puesto) { puesto.Escribe("2-45000015\r").Tecla(CIns).Escribe("200326\r1030\rboletin").Tecla(CSave); },
     DejaLaLista, [] { return static_cast<int>(Citas.Con(kAna).Lista().size()); }},
    {"a user", 113, [](Puesto& puesto) { puesto.Escribe("marta\rMarta Gomez\rclave"); }, Graba,
     [] { return Hay(User.Busca("marta").has_value()); }},
    {"a voucher", 36, [](Puesto& puesto) { puesto.Escribe("1\r160326\r1\r3-15\rResmas\r500\r100\r"); }, Graba,
     [] { return Hay(CH.Busca(2).has_value()); }, "TIZARO.JNL", UnaContabilidad},
    {"a voucher changed", 36,
     [](Puesto& puesto) {
       // The voucher is opened first, then four Enters pass the fields before the detail, the only
       // one that changes.
       AbreElDeMarzo(puesto);
       puesto.Escribe("\r\r\r\rCorregido\r");
     },
     [](Puesto& puesto) { puesto.Tecla(CSave).Escribe("s"); }, [] { return Hay(CH.Busca(1)->Detalle == "Corregido"); },
     "TIZARO.JNL", UnaContabilidad},
    {"a voucher deleted", 36, AbreElDeMarzo, [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); },
     [] { return Hay(!CH.Busca(1)); }, "TIZARO.JNL", UnaContabilidad},
    {"a voucher type", 312, [](Puesto& puesto) { puesto.Escribe("150\rFACTURA A\rFC A\r "); }, Graba,
     [] { return Hay(Cpro.Busca(150).has_value()); }},
    {"an operation", 313, [](Puesto& puesto) { puesto.Escribe("12\rCOBRANZA"); }, Graba,
     [] { return Hay(COpera.Busca(12).has_value()); }},
    {"a bank", 314, [](Puesto& puesto) { puesto.Escribe("7\rBANCO NACION"); }, Graba,
     [] { return Hay(Banco.Busca(7).has_value()); }},
    {"an account", 321, [](Puesto& puesto) { puesto.Escribe("40\r11010100\rCAJA CHICA\r"); }, Graba,
     [] { return Hay(Cuenta.Busca(40).has_value()); }},
    {"a supplier", 331, [](Puesto& puesto) { puesto.Escribe("8\rPAPELERA SUR SRL\r"); }, Graba,
     [] { return Hay(Prove.Busca(8).has_value()); }},
    {"a bank concept", 341, [](Puesto& puesto) { puesto.Escribe("12\rDEPOSITO CH\r"); }, Graba,
     [] { return Hay(BCodi.Busca(12).has_value()); }},
    {"a report definition", 381, [](Puesto& puesto) { puesto.Escribe("4\rGASTOS\r"); }, Graba,
     [] { return Hay(Info.Busca(4).has_value()); }},
    {"a password", 114, EntraMarta, Graba, [] { return Hay(Identifica("marta", "dos").has_value()); }, "TIZARO.JNL",
     [](Escuela&) {
       // EntraMarta logs in with this name and password, so the user has to be stored before the
       // typing starts.
       GrabaUsuario({"marta", "Marta", "uno"}, true);
     }},
    {"the vaccines", 241, [](Puesto& puesto) { puesto.Escribe("BCG"); }, Graba,
     [] { return Hay(Vacunas.Busca(1).has_value()); }},
    {"the vaccines of a student", 242, [](Puesto& puesto) { puesto.Escribe("2-45000015\r010320"); }, Graba,
     [] { return static_cast<int>(AlumVac.Con(kAna).Lista().size()); }, "TIZARO.JNL",
     [](Escuela&) {
       // The window offers the vaccines on file, so one is needed for the date typed beside it.
       Vacunas.Graba({1, "BCG", 'X'});
     }},
    {"the requirements", 251, [](Puesto& puesto) { puesto.Escribe("PARTIDA NAC."); }, Graba,
     [] { return Hay(Requeri.Busca(1).has_value()); }},
    {"the requirements of a student", 252, [](Puesto& puesto) { puesto.Escribe("2-45000015\r "); }, Graba,
     [] { return static_cast<int>(AlumReq.Con(kAna).Lista().size()); }, "TIZARO.JNL",
     [](Escuela&) {
       // Ana's window lists the requirements on file; the blank typed there marks this one.
       Requeri.Graba({1, "FICHA MEDICA", rqAnual, 0});
     }},
    {"the attendance of a day", 211, [](Puesto& puesto) { puesto.Escribe("2\r160326\r1\r0\r1\r1\r"); }, Graba,
     [] { return Hay(Asis.Busca(2, 20260316).has_value()); }},
    {"the attendance of a day deleted", 211, [](Puesto& puesto) { puesto.Escribe("2\r160326\r"); },
     [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); }, [] { return Hay(!Asis.Busca(2, 20260316)); },
     "TIZARO.JNL",
     [](Escuela&) {
       // The same group and day that the row types, so there is something to delete.
       Asis.Graba({2, 20260316, {{{201, 1, 1, 1, 1}}}});
     }},
    {"the subjects of a year", 232, [](Puesto& puesto) { puesto.Escribe("2026\r1\rMATEMATICA\r"); }, Graba,
     [] { return Hay(Asig.Busca(kAnioDePrueba, 1, 1).has_value()); }, "TIZARO.JNL",
     [](Escuela&) {
       // Subjects are entered under a year of study that exists; the row types its 2026 and 1.
       Anos.Graba({kAnioDePrueba, 1, "PRIMERO", "PRIMERO", 0});
     }},
    {"the marks of a student", 233, [](Puesto& puesto) { puesto.Escribe("2-45000015\r2026\r1\r1\r\rmb\r"); }, Graba,
     [] { return static_cast<int>(Anali.Con(kAna).Lista().size()); }, "TIZARO.JNL", UnAnoConMatematica},
    {"the grades of next year", 1251, [](Puesto& puesto) { puesto.Escribe("201\r302"); }, Graba,
     [] {
       // The change is looked for in the cycle of 2027, since the current one is not what this
       // command sets.
       return Hay(Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual})->Info(CicloDe(kAnioDePrueba + 1)).Grado == 302);
     },
     "TIZARO.JNL",
     [](Escuela& escuela) {
       // The grade that the row assigns has to exist before it can be typed.
       escuela.AltaGrado(302);
       // Ana starts next year in 301, so finding 302 afterwards can only come from the command.
       escuela.Cambia(kAna, [](TAlumno& a) { a.Info(CicloDe(kAnioDePrueba + 1)) = {.Nivel = 3, .Grado = 301}; });
       escuela.Debita(kAna, Matricula(kAnioDePrueba + 1), 800);
     }},
    {"the numbers of the students", 1253, [](Puesto& puesto) { puesto.Escribe("101\r201"); }, Graba,
     [] { return Hay(Legajo(kBeto) == 1); }},
    {"the fee items of a range", 1422, [](Puesto& puesto) { puesto.Escribe("2\r1\r30\r1/26\r2/26\rA\rC1\r"); }, Graba,
     [] { return Hay(Items(kDario, 2) == "APIIIIIIIIIIIII"); }},
    {"the fee items copied forward", 1423, [](Puesto& puesto) { puesto.Escribe("3\r"); }, Graba,
     [] { return Hay(Items(kAna, 3) == "IIPD"); }, "TIZARO.JNL",
     [](Escuela& escuela) {
       // The row types 3 and the check reads fee 3, so the text set here at fee 2 has to be copied
       // one fee forward. All four students get it, though only Ana is checked.
       for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario})
         escuela.Cambia(alumno, [](TAlumno& a) { a.Info(Ciclo_Actual).Codigo[2] = "IIPD"; });
     }},
    {"the configuration", 112, [](Puesto& puesto) { puesto.Escribe("n\r4\r2\r0\r1\r"); }, Graba,
     [] {
       // The whole record is compared, so a field that was saved wrongly shows even if it was not
       // typed. The values from N on are those the row enters, in the same order.
       return Hay(LeeConfig() == RConfigTipo{0, "", 'N', 4, 2, 0, 1});
     },
     "Tizaro.cfg"},
    {"the subjects of the fees", 1413, [](Puesto& puesto) { puesto.Escribe("Ingles"); }, Graba,
     [] { return Hay(LeeMateria(Matricula())[1][1] == "Ingles"); }},
    {"the fee amounts", 1415, [](Puesto& puesto) { puesto.Escribe("1500.25"); }, Graba,
     [] { return Hay(LeeArancel(Matricula())[1][1] == 1500.25); }},
    {"the due dates", 1416, [](Puesto& puesto) { puesto.Escribe("100326"); }, Graba,
     [] { return Hay(LeeVcto(Matricula())[1].Fecha == 20260310); }},
    {"the payment places", 1417, [](Puesto& puesto) { puesto.Tecla(CNext, 5).Escribe("Mutual"); }, Graba,
     [] { return Hay(LeeLuPago()[5] == "Mutual"); }, "LuPagos.dat"},
    {"the fee aliases", 1418, [](Puesto& puesto) { puesto.Escribe("0/27\rMATR."); }, Graba,
     [] {
       // The aliases live in a global table. Reading them again makes the answer come from the
       // file and not from what the window left in memory.
       LeeCtaAlias();
       return Hay(GetAlias(Matricula(kAnioDePrueba + 1)) == "MATR.");
     }},
    {"the receipt heading", 1424, [](Puesto& puesto) { puesto.Escribe("\rGracias"); }, Graba,
     [] { return Hay(LeeTexto()[2] == "Gracias"); }, "Recibo.Txt"},
};

// Every row runs twice, once with a full disk and once with an input/output error.
INSTANTIATE_TEST_SUITE_P(Secretaria, DiscoQueFalla,
                         testing::Combine(testing::ValuesIn(kSecretaria), testing::Values(ENOSPC, EIO)),
                         NombreDeGrabacion);

// A password kept as typed by an older release is converted when its user logs in. A disk that refuses that is told,
// the user is let in all the same, and a later log-in converts it.
TEST(DiscoQueFallaAlEntrar, AnOldPasswordThatCannotBeConvertedStillLetsItsUserIn) {
  Escuela escuela;
  // Stored straight through the table, so the password stays as typed. It has to be done before
  // the disk starts to fail.
  ASSERT_TRUE(User.Graba({"viejo", "Usuario Antiguo", "abc"}));
  // Declared before the workstation, which keeps working through it, so that it is destroyed after
  // it.
  DiscoAveriado disco;
  Puesto puesto(escuela, {.disco = &disco});

  // The fault starts only now: the workstation has already started on a working disk, and the
  // log-in is the first thing to meet it.
  disco.Falla(EIO);
  puesto.SaleDelMenu().Entra("viejo", "abc");
  // The steps below need a live session, so the test stops here if the program has ended, and
  // prints its error.
  ASSERT_FALSE(puesto.Terminado()) << puesto.Error();
  // The message has to name the file and give the cause, so that the user can tell a disk fault
  // from a wrong password.
  EXPECT_THAT(Aviso(puesto), testing::AllOf(testing::HasSubstr("Error en el archivo"), testing::HasSubstr("TIZARO.JNL"),
                                            testing::HasSubstr(Causa(EIO))));
  // Closing the message leads to the menu, which shows that the log-in went through in spite of
  // it.
  puesto.Tecla(CEsc);
  EXPECT_TRUE(puesto.EnElMenu());
  // The old password is untouched, neither lost nor half converted, so the same one still works
  // below.
  EXPECT_EQ(User.Busca("viejo")->Clave, "abc");
  // A turn kept after the failure would hold up the next one to write.
  EXPECT_TRUE(TurnoDeEscrituraLibre(escuela));

  disco.Repara();
  // The same password is typed again; no other step is needed to have the conversion tried once
  // more.
  puesto.SaleDelMenu().Entra("viejo", "abc");
  EXPECT_TRUE(puesto.EnElMenu());
  // The field now holds a fixed mark that is the same whatever the password was, so the typed text
  // is no longer there.
  EXPECT_EQ(User.Busca("viejo")->Clave, kClaveCifrada);
}

}  // namespace
}  // namespace tizaro
