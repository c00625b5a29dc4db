/*
 * Edits the workstation's settings on a private copy and puts them to use once they are on disk.
 * The form writes into `r`, F8 tries out the protector with the type just typed, and F2 saves.
 * Only after a successful write does the copy replace the global `RConfig` and reach the
 * protector, so leaving with ESC changes neither.
 */
#include "shell/configuracion.h"

#include "shapes/avisos.h"
#include "tables/candado.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "ui/protector.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

void DibujaRecuadroDelProtector() {
  // The nine lines fill rows 6 to 14. They must be drawn before the form is shown, because its
  // fields on rows 8 and 10 lie inside the box.
  int fila = 6;
  for (const char* linea : {" Protección del Monitor  ────────────────────────┐"_cp,
                            " │                                               │"_cp,
                            " │                                               │"_cp,
                            " │                                               │"_cp,
                            " │                                               │"_cp,
                            " │    1: Estrellas       4: Gusanitos            │"_cp,
                            " │    2: Reflectores     5: Rompecabezas         │"_cp,
                            " │    3: Demolición                              │"_cp,
                            " └───────────────────────────────────────────────┘"_cp})
    WriteStr({2, fila++}, linea);
}

}  // namespace

void AmConfig() {
  const Ventana ventana({13, 4, 67, 22}, " Parámetros Adicionales "_cp);
  WriteCStr({1, 16}, "   ~F2~:Graba    ~F8~: Prueba Protección...   ~ESC~:Sale"_cp);
  DibujaRecuadroDelProtector();
  // Here the lock is only a warning: the configuration can be saved without it.
  const Candado candado = LockFile(EPath + Up_String(kArchivoDeConfig));
  MarcaBloqueo(!candado);

  // Read after the lock is asked for, so that whoever gets it starts from what the last holder
  // saved.
  RConfigTipo r = LeeConfig();
  Form form;
  form.Add<FChar>({2, 2}, " Opera con Centavos (S/N): ", r.Centavos, "SN");
  form.Add<TBList>({2, 3}, " Tipo de Recibos         : ", r.TipoRecibo,
                   Opciones({"RECIBO 12X25", "RECIBO 6X25 (F1)", "RECIBO 6X25 (F2)", "RECIBO 8X25"}));
  form.Add<TBList>({2, 4}, " Tipo de Avisos de Venc. : ", r.TipoAviso, Opciones({"EN PAPEL BLANCO", "PREIMPRESO"}));
  form.Add<FWord>({5, 8}, "Tiempo de espera (minutos) : ", r.Slp_Tiempo, 0, 99);
  form.Add<FByte>({5, 10}, "Tipo (1-5, 0: al azar) : ", r.Slp_Tipo, 0, 5);
  form.Show();

  // A file that cannot be written is told, and the editing goes on with what was typed.
  while (true) {
    // F8 is used up by the inner loop, so only F2 or ESC gets past it.
    char tecla;
    while ((tecla = form.EditaHasta({CSave, CEsc, CF8})) == CF8) Pantalla_Espera(r.Slp_Tipo);
    if (tecla == CEsc) return;
    // A failed write goes round again with `r` intact, so F2 can simply be pressed once more.
    if (IntentaConArchivos([&r] { GrabaConfig(r); })) break;
  }
  RConfig = r;
  FijaProtector({.minutos = RConfig.Slp_Tiempo, .tipo = RConfig.Slp_Tipo});
}

}  // namespace tizaro
