/*
 * Edits the suppliers and prints them by number or by name. The editing screen binds its fields to
 * the record that Abm owns. The listing passes its page heading and its row loop to ListaMaestro,
 * which calls the loop only once the printer is ready.
 */
#include "accounting/masters/proveedores.h"

#include "accounting/masters/listado_de_maestro.h"
#include "shapes/abm.h"
#include "tables/accounting/proveedores.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The title is printed in pica, and condensed type comes on after it because the columns below are
// 136 wide.
void EncabezaProveedores(int hoja) {
  Println(PicaOn + CondOff + LineaDeTitulo("LISTADO DE PROVEEDORES - %-31s- %s - Hoja: %2d", hoja, RCMaster.Nombre));
  Print(CondOn);
  EntreRayas(136, {"Número Nombre/Razón Social             Dirección                       "
                   "C.P. Localidad             Teléfonos             C.U.I.T."_cp});
}

}  // namespace

void AbmProve() {
  Abm<RProveTipo> abm(
      Prove,
      {.ventana = {4, 2, 77, 24}, .titulo = " A,B,M de Proveedores ", .filaDelPie = 20, .pie = Spc(6) + kPieDeAbm});
  abm.PreguntaDeBorrado = [](const RProveTipo& r) { return "Confirma el borrado del Proveedor " + r.RSocial; };

  // A reference, not a copy: the fields must write into the very record that Abm works on.
  RProveTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Número de Proveedor   : "_cp, r.Numero, 1, kMaxProveedor);
  Form& datos = abm.Datos();
  datos.Add<FStr>({2, 4}, " Razón Social          : "_cp, r.RSocial, 30);
  datos.Add<FStr>({2, 5}, " Nombre Fantasía       : "_cp, r.Fantasia, 30);
  datos.Add<FStr>({2, 6}, " Direccion             : ", r.Domicilio, 30);
  datos.Add<FStr>({2, 7}, " Teléfono              : "_cp, r.Te, 20);
  datos.Add<FZip>({2, 8}, " Cod.Postal/Localidad  : ", r.CPostal);
  datos.Add<FStr>({33, 8}, "", r.Localidad, 25);
  datos.Add<FStr>({2, 9}, " Provincia             : ", r.Pcia, 15);
  datos.Add<FStr>({2, 11}, " C.U.I.T.              : ", r.Cuit, 15);
  datos.Add<FStr>({43, 11}, "Ing.Brutos : ", r.IBrutos, 15);
  datos.Add<FStr>({2, 13}, " Gerente               : ", r.Gerente, 30);
  datos.Add<FStr>({2, 14}, " Supervisor            : ", r.Supervisor, 30);
  datos.Add<FStr>({2, 15}, " Vendedor              : ", r.Vendedor, 30);
  datos.Add<FStr>({2, 16}, " Teléfono Vendedor     : "_cp, r.TeVend, 20);
  datos.Add<FImporte>({2, 18}, " Saldo inicial Cta.Cte : ", r.Saldo_Ini, 12, 2);
  abm.Run();
}

// Only the source of the rows differs between the two orders: the ProveRSocial index for names,
// the table itself for numbers.
void ListaProve(OrdenDeProveedores orden) {
  const bool porNombre = orden == OrdenDeProveedores::Alfabetico;
  const std::string sufijo = porNombre ? std::string("(Alfabético) "_cp) : std::string("(Numérico) "_cp);
  ListaMaestro(" Listado de Proveedores " + sufijo, EncabezaProveedores, [porNombre](Listado& listado) {
    // Started before the loop, so the heading does not depend on there being a supplier.
    listado.NuevaHoja();
    for (const RProveTipo& prove : porNombre ? Prove.Por(ProveRSocial).Todos() : Prove.Todos()) {
      // Asked before each supplier. A stop leaves at once and skips the closing form feed.
      if (ImpreParada()) return;
      // The two calls make up one row: 71 columns here and 49 below before the C.U.I.T., which has
      // up to 15, so 135 of the 136 are used.
      listado.Linea(FormatStr("%5d  %-32s%-32s", prove.Numero, prove.RSocial, prove.Domicilio));
      listado.Sigue(FormatStr("%4d %-22s%-22s%s", prove.CPostal, prove.Localidad, prove.Te, prove.Cuit));
    }
    Print(FF);
  });
}

}  // namespace tizaro
