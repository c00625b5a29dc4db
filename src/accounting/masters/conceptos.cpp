/*
 * Maintains and lists bank concepts, and answers two questions about them: on what day a movement
 * is credited and whether a voucher line is a deposit. The terms of accreditation index the two
 * tables below, one for the days and one for the text.
 */
#include "accounting/masters/conceptos.h"

#include "accounting/masters/listado_de_maestro.h"
#include "shapes/abm.h"
#include "util/vector.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Indexed by term, so it must keep the order of FA_Str. Manual and immediate both add 0 days.
constexpr Vector<int, FA_Manual, FA_120> FA_Dias = {{0, 0, 1, 2, 3, 4, 5}};
constexpr Vector<std::string_view, FA_Manual, FA_120> FA_Str = {
    {"MANUAL", "INMEDIATA", "24 Hs.", "48 Hs.", "72 Hs.", "96 Hs.", "120 Hs."}};

void EncabezaConceptos(int hoja) {
  Println(PicaOn + CondOff + LineaDeTitulo("CONCEPTOS DE BANCO  -  %-32s-  %s  -  Hoja: %2d", hoja, RCMaster.Nombre));
  EntreRayas(80, {" Número  Descripción        Cheque    Debe/Haber   Fecha Acreditación"_cp});
}

}  // namespace

// A term of 72 hours adds 3 calendar days to the movement's date.
Fecha FechaDeAcreditacion(Fecha movimiento, int plazo) { return DiaHabil(movimiento, FA_Dias.OVacio(plazo)); }

bool TBCodiCol::esDeposito(int tipo) {
  if (!EsConcepto(tipo)) return false;
  // The record is first inserted with just its number, and Relee fills it from the table. Later
  // calls for the same type find it and do not read again.
  const auto [concepto, nuevo] = conceptos_.try_emplace(tipo, RBCodiTipo{.Numero = tipo});
  if (nuevo) BCodi.Relee(concepto->second);
  return concepto->second.ChDep == CD_Deposito;
}

void AbmBCodi() {
  Abm<RBCodiTipo> abm(BCodi, {.ventana = {9, 7, 71, 22}, .titulo = " A,B,M de Conceptos Bancarios ", .filaDelPie = 13});
  abm.PreguntaDeBorrado = [](const RBCodiTipo& r) { return "Confirma el borrado del Concepto " + r.Descripcion; };

  RBCodiTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Número                : "_cp, r.Numero, 1, kMaxConcepto);
  Form& datos = abm.Datos();
  datos.Add<FStr>({2, 4}, " Descripción           : "_cp, r.Descripcion, 15);
  datos.Add<TRadio>({2, 6}, " Tipo                  : ", r.ChDep, 1, Opciones({"Depósito"_cp, "Cheque", "Otro"}, 0));
  datos.Add<TRadio>({2, 8}, " Debe/Haber            : ", r.Debe_Haber, 1, Opciones({"Debe", "Haber"}, 0));
  // These labels must stay in the order of FA_Str, because the listing turns the stored value into
  // text through that table.
  datos.Add<TWList>({2, 10}, " Fecha de Acreditación : "_cp, r.FAcreditacion,
                    Opciones({"Manual", "Inmediata", "24 hs.", "48 hs.", "72 hs.", "96 hs.", "120 hs."}, 0));
  abm.Run();
}

void ListaBCodi() {
  ListaMaestro(" Listado de Conceptos de Banco ", EncabezaConceptos, [](Listado& listado) {
    // Begins the sheet before the first row, so an empty table still gives a page with its
    // heading.
    listado.NuevaHoja();
    for (const RBCodiTipo& concepto : BCodi.Todos()) {
      if (ImpreParada()) return;
      listado.Linea(FormatStr("%5d   %-20s   %1d           %1d          %s", concepto.Numero, concepto.Descripcion,
                              concepto.ChDep, concepto.Debe_Haber, FA_Str.OVacio(concepto.FAcreditacion)));
    }
    Print(FF);
  });
}

}  // namespace tizaro
