/*
 * Looks operations up by number in a copy of the table held in memory, and runs the screen that
 * edits them. The lookups do not go back to the table, so an object made before an edit keeps
 * answering with the old settings.
 */
#include "accounting/masters/operaciones.h"

#include <algorithm>

#include "shapes/abm.h"

namespace tizaro {
namespace {

// Draws the box for the closing account. The heading goes last because it overwrites part of the
// top border.
void EnmarcaCierre() {
  constexpr Rect kMarco = {2, 14, 66, 18};
  const std::string raya = Cadena(kMarco.Ancho() - 2, U'─'_cp);
  WriteStr({kMarco.x1, kMarco.y1}, "┌"_cp + raya + "┐"_cp);
  for (int fila = kMarco.y1 + 1; fila < kMarco.y2; ++fila)
    WriteStr({kMarco.x1, fila}, "│"_cp + Spc(Largo(raya)) + "│"_cp);
  WriteStr({kMarco.x1, kMarco.y2}, "└"_cp + raya + "┘"_cp);
  WriteStr({11, kMarco.y1}, " Cuenta de Cierre automático del comprobante "_cp);
}

}  // namespace

const RCOperaTipo& TOperaCol::GetCOpera(int numero) const {
  // Static because the method answers a reference, which must stay valid after it returns.
  static const RCOperaTipo kNinguna;
  const auto operacion = std::ranges::lower_bound(operaciones_, numero, {}, &RCOperaTipo::NUMERO);
  // The search needs the list in order of number and stops at the first one not below the request.
  // With 1, 3 and 5 stored, asking for 4 stops at 5, so equality has to be checked too.
  return operacion != operaciones_.end() && operacion->NUMERO == numero ? *operacion : kNinguna;
}

std::string TOperaCol::Rotulo(int numero) const { return UsingS(GetCOpera(numero).DESCRIPCION, 10); }

void AbmCOpera() {
  Abm<RCOperaTipo> abm(COpera, {.ventana = {6, 3, 74, 24}, .titulo = " A,B,M de Operaciones ", .filaDelPie = 20});
  abm.Nuevo = [](const RCOperaTipo&) { return RCOperaTipo{.ING_EGR = coIngreso}; };
  abm.PreguntaDeBorrado = [](const RCOperaTipo& r) { return "Confirma el borrado del COperarme " + r.DESCRIPCION; };
  // The box spans rows 14 to 18. The closing choice at {12, 15} has no title of its own and takes
  // the heading of the box as its label.
  EnmarcaCierre();

  RCOperaTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Operación Nro. : "_cp, r.NUMERO, 1, 9999);
  Form& datos = abm.Datos();
  datos.Add<FStr>({2, 4}, " Descripción    : "_cp, r.DESCRIPCION, 20);
  datos.Add<TRadio>({2, 6}, " Mov. de Fondos : ", r.ING_EGR, 1, Opciones({"Ingreso", "Egreso"}));
  datos.Add<TRadio>({2, 7}, " Cta. Bancaria  : ", r.MODO_BANCO, 1,
                    Opciones({"NO permitada", "Cheque", "Depósito"_cp}, 0));
  datos.Add<TRadio>({2, 8}, " Cta. Valores   : ", r.MODO_VALORES, 1,
                    Opciones({"NO permitada", "Salida", "Entrada"}, 0));
  datos.Add<TCheck>({3, 10}, " Ingresa Prove/Cliente ", r.PROVE_CLI);
  datos.Add<TCheck>({3, 11}, " Afecta Cuenta Corriente", r.CTACTE);
  datos.Add<TCheck>({3, 12}, " Ingresa Vencimientos ", r.VENCIMIENTOS);
  datos.Add<TRadio>({12, 15}, "", r.CIERRE, 3,
                    Opciones({"Sin Cierre Autom.", "Cuenta CAJA", "Cuenta PROVEEDORES", "Cuenta \"CIERRE-1\"",
                              "Cuenta \"CIERRE-2\"", "Cuenta \"CIERRE-3\""},
                             0));
  abm.Run();
}

}  // namespace tizaro
