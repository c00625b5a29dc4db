/*
 * Edits the single company record in one window. LeeCMaster supplies a local copy, the form fields
 * write into that copy, and PantallaDeParametros runs the form with a callback that hands the copy
 * to GrabaCMaster. The copy in memory is replaced last.
 */
#include "accounting/masters/empresa.h"

#include "shapes/pantalla_de_parametros.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {

void AmCMaster() {
  PantallaDeParametros pantalla({7, 3, 73, 23}, " Datos de la Empresa ", 18,
                                "            ~F2~:Graba               ~ESC~:Sale", CPath + "MASTER.DAT");
  // The fields below are bound to this copy, so leaving without saving does not touch RCMaster.
  RCMasterTipo r = LeeCMaster();
  Form form;
  form.Add<FStr>({2, 2}, " Razon Social  : ", r.Nombre, 30);
  form.Add<FStr>({2, 3}, " Dirección     : "_cp, r.Direccion, 30);
  form.Add<FZip>({2, 4}, " C.P. / Local. : ", r.CPostal);
  form.Add<FStr>({25, 4}, "", r.Local, 20);
  form.Add<FStr>({2, 5}, " Teléfono      : "_cp, r.Te, 20);
  form.Add<FStr>({2, 7}, " C.U.I.T.      : ", r.Cuit, 15);
  form.Add<FWord>({2, 9}, " Nro. Concepto de CHEQUES        : ", r.Bco_Cheque, 0, 999);
  form.Add<FWord>({2, 11}, " Legajo de la Cuenta CAJA        : ", r.Cierre.Leg_Caja, 0, 9999);
  form.Add<FWord>({2, 12}, " Legajo de la Cuenta PROVEEDORES : ", r.Cierre.Leg_Prove, 0, 9999);
  form.Add<FWord>({2, 13}, " Legajo de la Cuenta \"CIERRE-1\"  : ", r.Cierre.Leg_Cierre_1, 0, 9999);
  form.Add<FWord>({2, 14}, " Legajo de la Cuenta \"CIERRE-2\"  : ", r.Cierre.Leg_Cierre_2, 0, 9999);
  form.Add<FWord>({2, 15}, " Legajo de la Cuenta \"CIERRE-3\"  : ", r.Cierre.Leg_Cierre_3, 0, 9999);
  if (!pantalla.Edita(form, [&] {
        GrabaCMaster(r);
        return true;
      }))
    return;
  // Other screens and listings take the company name and the cheque concept from RCMaster, so they
  // follow the change at once.
  RCMaster = r;
}

}  // namespace tizaro
