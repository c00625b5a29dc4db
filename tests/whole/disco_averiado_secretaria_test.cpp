// A disk that fails in the school office, the academic records and the accounting: the families, the yearly bulk
// changes, the parameter files, the staff, the users and the accounting masters and vouchers.
#include <gmock/gmock.h>

#include <cerrno>

#include "school/users/claves.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/informes.h"
#include "tables/accounting/operaciones.h"
#include "tables/accounting/proveedores.h"
#include "tables/staff/docentes.h"
#include "tables/staff/usuarios.h"
#include "tables/students/citas.h"
#include "tables/students/familias.h"
#include "whole/grabaciones.h"

namespace tizaro {
namespace {

// A list is written when it is left. One that the disk refused asks whether to go back to it: going back finds what
// was typed, and leaving again writes it.
void DejaLaLista(Puesto& puesto) {
  if (puesto.Pantalla().find("Vuelve a la lista") != std::string::npos) puesto.Escribe("s");
  puesto.Tecla(CEsc);
}

void UnDocente(Escuela&) { Docen.Graba({.Legajo = 3, .Nombre = "PEREZ LAURA"}); }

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
       puesto.Escribe("3\r").Tecla(CIns).Escribe("010300\r150300\r\rDIR\rSuplente\r\r").Tecla(CSave);
     },
     DejaLaLista, [] { return static_cast<int>(Cargo.Con(3).Lista().size()); }, "TIZARO.JNL", UnDocente},
    {"the appointments of a student", 221,
     [](Puesto& puesto) { puesto.Escribe("2-45000015\r").Tecla(CIns).Escribe("200326\r1030\rboletin").Tecla(CSave); },
     DejaLaLista, [] { return static_cast<int>(Citas.Con(kAna).Lista().size()); }},
    {"a user", 113, [](Puesto& puesto) { puesto.Escribe("marta\rMarta Gomez\rclave"); }, Graba,
     [] { return Hay(User.Busca("marta").has_value()); }},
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
};

INSTANTIATE_TEST_SUITE_P(Secretaria, DiscoQueFalla,
                         testing::Combine(testing::ValuesIn(kSecretaria), testing::Values(ENOSPC, EIO)),
                         NombreDeGrabacion);

}  // namespace
}  // namespace tizaro
