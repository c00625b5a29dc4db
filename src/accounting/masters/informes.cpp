/*
 * Maintains the report definitions: which operations a report covers, which accounts it lists,
 * which it analyses, and a text filter on the detail. Abm owns the record and runs the screen, and
 * the fields bound here write straight into that record.
 */
#include "accounting/masters/informes.h"

#include "accounting/masters/cuentas.h"
#include "accounting/masters/operaciones.h"
#include "shapes/abm.h"
#include "tables/accounting/informes.h"

namespace tizaro {

void AbmInfo() {
  // Declared before the form because the field descriptions below hold a reference to it while Run
  // is working.
  const TOperaCol operaciones;
  Abm<RInfoTipo> abm(Info, {.ventana = {7, 2, 73, 24}, .titulo = " A,B,M de Informes Contables ", .filaDelPie = 21});
  // A new report starts as a summary of all operations over accounts 1 to 9999.
  abm.Nuevo = [](const RInfoTipo&) { return RInfoTipo{.DET_RES = Info_Resumen, .TODOS = 'X', .CUENTAS_1 = "1..9999"}; };
  abm.PreguntaDeBorrado = [](const RInfoTipo& r) { return "Confirma el borrado del Informe " + r.TITULO; };
  WriteStr({2, 7}, " Incluye Operaciones de :");

  RInfoTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Informe Número : "_cp, r.NUMERO, 1, 9999);
  Form& datos = abm.Datos();
  datos.Add<FStr>({2, 4}, " Título         : "_cp, r.TITULO, 30);
  datos.Add<TWList>({2, 5}, " Tipo de Informe: ", r.DET_RES, Opciones({"Resumen", "Listado"}));
  constexpr int kPorColumna = kOperacionesDeInforme / 2;
  for (int i = 0; i < kOperacionesDeInforme; ++i) {
    // The first half of the slots runs down column 2 from row 8 and the second half down column
    // 30, so i = kPorColumna lands on {30, 8}.
    const Punto lugar = {i < kPorColumna ? 2 : 30, 8 + i % kPorColumna};
    // Slots count from 1 in COPER. A 0 is accepted and its label is blank.
    datos.Add<FWord>(lugar, "", r.COPER[i + 1], 0, kMaxOperacion).Describe([&](int numero) {
      return operaciones.Rotulo(numero);
    });
  }
  datos.Add<TCheck>({3, 13}, " Incluye Todas las operaciones", r.TODOS);
  datos.Add<FRango>({2, 15}, " Cuentas a: ", r.CUENTAS_1, 40).Entre(0, kMaxLegajoDeCuenta);
  datos.Add<FRango>({2, 16}, " analizar : ", r.CUENTAS_2, 40).Entre(0, kMaxLegajoDeCuenta);
  datos.Add<TRadio>({2, 18}, " Filtra por Detalle : ", r.TIPO_FILTRO, 1, Opciones({"No", "Exacto", "1Incluye"}, 0));
  datos.Add<FStr>({2, 19}, " Texto de Filtrado  : ", r.FILTRO, 30);
  abm.Run();
}

}  // namespace tizaro
