/*
 * Derives an account's level and class from the digits of its code, and maintains and lists the
 * chart of accounts. The listing reads the accounts by code, which puts each title ahead of the
 * accounts under it, and NivelDeCuenta decides the indent and the titles.
 */
#include "accounting/masters/cuentas.h"

#include <algorithm>
#include <array>

#include "accounting/masters/listado_de_maestro.h"
#include "shapes/abm.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The codes of each level are the multiples of these.
constexpr std::array kIndent = {10'000'000, 1'000'000, 10'000, 100, 1};

constexpr int kAnchoDelPlan = 80;

void EncabezaPlan(int hoja) {
  Println(PicaOn + CondOff + LineaDeTitulo("PLAN DE CUENTAS  --  %-33s--  %s  --  Hoja: %2d", hoja, RCMaster.Nombre));
  Raya(kAnchoDelPlan);
}

// The upper levels stand out as titles.
void ImprimeCuenta(Listado& listado, const RCuentaTipo& cuenta) {
  const int nivel = NivelDeCuenta(cuenta.CODIGO);
  // Levels 0 to 2 are titles, with a blank line above and a rule of equal signs below; levels 3
  // and 4 are plain lines.
  const bool esTitulo = nivel < 3;
  const std::string margen = FormatStr("%5d  %8d ", cuenta.LEGAJO, cuenta.CODIGO) + Spc(4 * nivel);
  listado.HaceLugar();
  if (esTitulo) listado.Sigue();
  listado.Sigue(margen + cuenta.DESCRIPCION);
  // The blanks are as long as the margin, so the rule starts right under the description.
  if (esTitulo) listado.Sigue(Spc(Largo(margen)) + Cadena(Largo(cuenta.DESCRIPCION), '='));
}

}  // namespace

// The level is the position of the first step that divides the code: 11'020'000 leaves a remainder
// with 10'000'000 and with 1'000'000 but not with 10'000, so it is level 2. The last step, 1,
// divides everything, which keeps the result between 0 and 4. Code 0 gives level 0.
int NivelDeCuenta(int codigo) {
  return static_cast<int>(std::ranges::find_if(kIndent, [codigo](int paso) { return codigo % paso <= 0; }) -
                          kIndent.begin());
}

// The class is the first of eight digits: 11'020'000 / 10'000'000 is 1, Activo. Both 2 and 3 are
// Pasivo, and codes below 10'000'000 have no class.
ClaseDeCuenta ClaseDe(int codigo) {
  switch (codigo / kIndent.front()) {
    case 1: return ClaseDeCuenta::Activo;
    case 2:
    case 3: return ClaseDeCuenta::Pasivo;
    case 4: return ClaseDeCuenta::Ganancia;
    case 5: return ClaseDeCuenta::Perdida;
    default: return ClaseDeCuenta::Ninguna;
  }
}

void AbmCuenta() {
  Abm<RCuentaTipo> abm(Cuenta, {.ventana = {9, 4, 71, 22}, .titulo = " A,B,M de Cuentas ", .filaDelPie = 16});
  abm.Nuevo = [](const RCuentaTipo&) { return RCuentaTipo{.TIPO = Cta_Contable}; };
  abm.PreguntaDeBorrado = [](const RCuentaTipo& r) { return "Confirma el borrado de la Cuenta " + r.DESCRIPCION; };

  RCuentaTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Legajo                : ", r.LEGAJO, 1, kMaxLegajoDeCuenta);
  Form& datos = abm.Datos();
  // The upper bound keeps codes to eight digits, which NivelDeCuenta, ClaseDe and the listing's
  // column count on.
  datos.Add<FInt>({2, 4}, " Codigo                : ", r.CODIGO, 0, 99'999'999);
  datos.Add<FStr>({2, 5}, " Descripción           : "_cp, r.DESCRIPCION, 30);
  datos.Add<FImporte>({2, 7}, " Saldo Anterior        : ", r.SALDO_ANT, 12, 2);
  datos.Add<FChar>({2, 9}, " Imputable (S/N)?      : ", r.Imputable, "SN");
  datos.Add<FChar>({2, 10}, " Ajustable (S/N)?      : ", r.Ajustable, "SN");
  datos.Add<TWList>({2, 11}, " Tipo de Cuenta        : ", r.TIPO, Opciones({"Contable", "Bancaria", "Valores"}));
  datos.Add<TWList>(
      {2, 12}, " Condición de I.V.A.   : "_cp, r.CIVA,
      Opciones({"No Afecta", "Exenta", "Gravada", "IVA General", "IVA Adicional", "C.q.N.i.N.Gr.", "Imp.Varios"}, 0));
  datos.Add<TWList>({2, 13}, " Presupuesto           : ", r.PRESUPUESTO,
                    Opciones({"No Afecta", "Ingreso", "Egreso"}, 0));
  datos.Add<TWList>({2, 14}, " Est.Orig.y Apl.Fdo.   : ", r.EOAF,
                    Opciones({"No Afecta", "Origen", "Aplicación"_cp}, 0));
  abm.Run();
}

void ListaCuenta() {
  ListaMaestro(" Listado del Plan de Cuentas ", EncabezaPlan, [](Listado& listado) {
    for (const RCuentaTipo& cuenta : Cuenta.Por(CuentaCodigo).Todos()) {
      if (ImpreParada()) return;
      ImprimeCuenta(listado, cuenta);
    }
    // With no accounts no sheet was begun, so there is nothing to rule off or eject.
    if (listado.Empezado()) Print(Cadena(kAnchoDelPlan, '-') + FF);
  });
}

}  // namespace tizaro
