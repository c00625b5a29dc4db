/*
 * Edits the school's master record over three pages and the lines of the receipt heading on one.
 * Each screen loads a record into a local copy, binds form fields to it and writes that copy back
 * from the callback given to Edita. AmMaster then refreshes the shared RMaster, from which
 * MuestraEscuela takes the name for the top line and the report title.
 */
#include "school/settings/maestro.h"

#include <array>

#include "shapes/pantalla_de_parametros.h"
#include "ui/impresion/listado.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

void AgregaIdentidad(Form& form, RMasterTipo& r) {
  form.Add<FStr>({2, 2}, " Nombre/R.Soc. : ", r.Nombre, 30);
  form.Add<FStr>({2, 3}, " Dirección     : "_cp, r.Direccion, 30);
  form.Add<FZip>({2, 7}, " C.P. / Local. : ", r.CPostal);
  form.Add<FStr>({25, 7}, "", r.Local, 20);
  form.Add<FStr>({2, 8}, " Teléfono      : "_cp, r.Te, 20);
  form.Add<FStr>({2, 10}, " C.U.I.T.      : ", r.Cuit, 15);
  form.Add<FStr>({2, 12}, " Pago Banco 1  : ", r.Banco_1, 38);
  form.Add<FStr>({2, 13}, " Pago Banco 2  : ", r.Banco_2, 38);
}

// A page holds two levels.
void AgregaNivel(Form& form, int nivel, NivelInfoTipo& r) {
  // Odd levels take rows 7 to 10 and even ones rows 12 to 15, so levels 1 and 2 share a page
  // without overlapping.
  const bool primero = nivel % 2 == 1;
  const int fila = primero ? 7 : 12;
  form.Add<FStr>({2, fila}, FormatStr(" Nivel %d : Descrip.  : ", nivel), r.Desc, 15);
  form.Add<FStr>({52, fila}, "D.E.N.O. : ", r.Deno, 7);
  form.Add<FReal>({13, fila + 1}, "% Suben.  : ", r.PSub, 6, 2);
  form.Add<FStr>({13, fila + 2}, "Dirección : "_cp, r.Direc, 25);
  form.Add<FStr>({52, fila + 2}, primero ? "Teléfono : "_cp : "Tel.     : ", r.Tel, 10);
  form.Add<FStr>({13, fila + 3}, "Banco     : ", r.Banco, 15);
  form.Add<FStr>({42, fila + 3}, "Cuenta   : ", r.Cta, 20);
}

}  // namespace

void AmMaster() {
  PantallaDeParametros pantalla({2, 5, 78, 23}, " Archivo Maestro ", 17, kPieDePaginas, EPath + "MASTER.DAT");
  Regla(5);
  RMasterTipo master = LeeMaster();
  std::array<Form, 3> paginas;
  AgregaIdentidad(paginas[0], master);
  // Page 0 is the identity; (nivel + 1) / 2 sends levels 1 and 2 to page 1 and levels 3 and 4 to
  // page 2, so the three forms have room for four levels.
  for (int nivel = 1; nivel <= kNiveles; ++nivel) AgregaNivel(paginas[(nivel + 1) / 2], nivel, master.NivelInfo[nivel]);
  if (!pantalla.Edita(paginas, {4, 12, 76, 20}, [&] {
        GrabaMaster(master);
        return true;
      }))
    return;
  // Reached when the edit ended in a save; leaving without one keeps the shared record as it was.
  RMaster = master;
  MuestraEscuela();
}

void MuestraEscuela() {
  PrintMsg({2, 1}, " " + UsingS(RMaster.Nombre, 30) + " │"_cp, kInverso);
  FijaNombreDelTitulo(RMaster.Nombre);
}

void AmTexto() {
  PantallaDeParametros pantalla({2, 13, 78, 20}, " Texto Carátula de Recibo "_cp, 6, Spc(6) + kPieDeParametros);
  RTextoTipo texto = LeeTexto();
  Form form;
  for (int linea = 1; RTextoTipo::Tiene(linea); ++linea)
    form.Add<FStr>({2, linea + 1}, FormatStr(" Línea %d : "_cp, linea), texto[linea], 60);
  pantalla.Edita(form, [&] {
    GrabaTexto(texto);
    return true;
  });
}

}  // namespace tizaro
