/*
 * Looks up a bank's name by number, with a fixed text for unknown ones, and runs the screen that
 * maintains the table.
 */
#include "accounting/masters/bancos.h"

#include "shapes/abm.h"
#include "tables/accounting/bancos.h"

namespace tizaro {

std::string NombreDeBanco(int numero) {
  const auto banco = Banco.Busca(numero);
  return banco ? banco->NOMBRE : "DESCONOCIDO";
}

void AbmBanco() {
  Abm<RBancoTipo> abm(Banco, {.ventana = {9, 9, 71, 20}, .titulo = " A,B,M de Bancos ", .filaDelPie = 9});
  abm.PreguntaDeBorrado = [](const RBancoTipo& r) { return "Confirma el borrado de la Banco " + r.NOMBRE; };

  // The fields below are bound to this record, so it must be a reference.
  RBancoTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Numero                : ", r.NUMERO, 1, 999);
  abm.Datos().Add<FStr>({2, 5}, " Nombre                : ", r.NOMBRE, 30);
  abm.Run();
}

}  // namespace tizaro
