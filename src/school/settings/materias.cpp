/*
 * Edits the item names of one fee, with one page for each level. LeeMateria gathers the stored
 * rows into an array indexed by level, the fields of the pages write into that array, and
 * GrabaMaterias stores it back under the fee currently chosen. The extra key handler swaps fee and
 * names while the same pages stay open.
 */
#include "school/settings/materias.h"

#include "shapes/avisos.h"
#include "shapes/pantalla_de_parametros.h"
#include "tables/base.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

bool GrabaMaterias(Cuota cuota, const MateriasPorNivel& materias) {
  const Ventana aviso = ShowActual();
  Transaccion transaccion(*Db);
  for (int nivel = 1; nivel <= kNiveles; ++nivel)
    if (!Materia.Guarda({cuota, nivel, materias[nivel]})) return false;
  // Reached only after every level was stored; a failure on the way returns before it, so the
  // levels already written are not committed.
  transaccion.Commit();
  return true;
}

void ArmaPagina(Form& form, int nivel, MateriasTipo& nombres) {
  form.InitPagina = [nivel](int) {
    WriteCStr({36, 2}, FormatStr(" │   Nivel ... : ~%2d    %-30s~"_cp, nivel, NombreDeNivel(nivel)));
  };
  for (int item = 1; item <= kItemsDeCuota; ++item) {
    const char* titulo = item == 1 ? "   Descripción Materia  %3d : "_cp : "        \"         \"      %3d : ";
    form.Add<FStr>({2, item + 3}, FormatStr(titulo, item), nombres[item], 25);
  }
}

}  // namespace

MateriasPorNivel LeeMateria(Cuota cuota) {
  MateriasPorNivel materias;
  if (!Materia.Busca(cuota, 1)) return materias;
  for (const RMateriaTipo& fila : Materia.Entre(cuota, 1, kNiveles)) materias[fila.Nivel] = fila.Nombre;
  return materias;
}

void AmMateria() {
  PantallaDeParametros pantalla({2, 3, 78, 24}, " Tabla de Materias ", 20,
                                "  ~F2~:Graba    ~F6~:Cuota Nro.   ~PgUp~:Nivel.Ant.    ~PgDn~:Niv.Sig.    ~ESC~:Sale",
                                EPath + "MATERIAS.DAT");
  Regla(3);
  Cuota cuota = Cuota::DelCiclo(0, Ciclo_Actual);
  MateriasPorNivel materias = LeeMateria(cuota);
  std::array<Form, kNiveles> paginas;
  for (int nivel = 1; nivel <= kNiveles; ++nivel) ArmaPagina(paginas[nivel - 1], nivel, materias[nivel]);

  int numero = 0;
  FByte campoDeCuota({2, 2}, "   Cuota  : ", numero, 0, kMaxNroCuota);
  campoDeCuota.Show();
  pantalla.OtraTecla = [&](char tecla) {
    if (tecla != CBusca) return;
    while (tecla != CEnter && tecla != CEsc) tecla = campoDeCuota.Edit();
    // Enter loads the chosen fee into the same `materias` object that the fields are bound to; Esc
    // leaves it alone, and `numero` then falls back to the fee still in use.
    if (tecla == CEnter) {
      cuota = Cuota::DelCiclo(numero, Ciclo_Actual);
      materias = LeeMateria(cuota);
    }
    numero = cuota.Nro();
    campoDeCuota.Show();
  };
  pantalla.Edita(paginas, {4, 12, 76, 20}, [&] { return GrabaMaterias(cuota, materias); });
}

}  // namespace tizaro
