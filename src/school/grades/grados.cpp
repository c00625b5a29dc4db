/*
 * Maintains the grades on a one-page form and prints them as a list. AbmGrado binds its fields to
 * the record inside the Abm object before Run takes control. ListaGrado prints only once the user
 * has confirmed and the printer is ready.
 */
#include "school/grades/grados.h"

#include "shapes/abm.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "workstation/master.h"

namespace tizaro {

void AbmGrado() {
  Abm<RGradoTipo> abm(Grado, {.ventana = {9, 9, 71, 20},
                              .titulo = " A,B,M de Grados ",
                              .filaDelPie = 10,
                              .pie = std::string(kPieDeAbm).substr(1)});
  RGradoTipo& r = abm.Registro();
  abm.Clave().Add<FWord>({2, 2}, " Código de Grado .... : "_cp, r.Codigo, 1, 999);
  abm.Datos().Add<FStr>({2, 4}, " Número/Letra/Turno .. : "_cp, r.NroLetraTurno, 15);
  abm.Datos().Add<FStr>({2, 5}, " Descripción ......... : "_cp, r.Desc, 15);
  abm.Datos().Add<FStr>({2, 6}, " Nombre del Docente .. : ", r.Docente, 15);
  abm.Datos().Add<FImporte>({2, 7}, " Arancel Base ........ : ", r.ABase, 12, 2);
  abm.Run();
}

void ListaGrado() {
  const Ventana ventana({9, 17, 71, 21});
  if (!ConfirmaListado({.x = 13, .y = 2, .separacion = 9})) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Println(CondOff + FormatStr("LISTADO DE GRADOS  --  %-44s%s", RMaster.Nombre, MFecha(GetFecha())));
  EntreRayas(78, {"   Código      Número/Letra/Turno    Descripción         Docente"_cp});
  int nivel = 0;
  for (const RGradoTipo& grado : Grado.Todos()) {
    if (ImpreParada()) break;
    // The hundreds of the code mark the level, and a change leaves a gap: 101 after the initial 0
    // does, 102 does not, 201 does. This relies on grades of one level coming together.
    if (std::exchange(nivel, grado.Codigo / 100) != grado.Codigo / 100) Println("\n");
    Println(FormatStr("%8d         %-20s%-20s%s", grado.Codigo, grado.NroLetraTurno, grado.Desc, grado.Docente));
  }
  // Also reached when printing is stopped midway, so the sheet is still ejected.
  Print(FF);
}

}  // namespace tizaro
