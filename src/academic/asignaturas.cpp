/*
 * Edits the subjects of one year of study, and reads them for other screens. The key form accepts
 * a year of study that exists, the stored descriptions are copied into the lines bound to the
 * second form, and EditaRenglones calls back to save or delete them.
 */
#include "academic/asignaturas.h"

#include "academic/campo_de_ano.h"
#include "academic/renglones.h"
#include "tables/academic/asignaturas.h"
#include "tables/candado.h"
#include "tables/renglones.h"
#include "ui/forms/form.h"
#include "util/vector.h"

namespace tizaro {
namespace {

using Descripciones = Vector<std::string, 1, MaxAsig>;

// A subject with a blank description is not kept, which is also how the whole list is deleted.
bool GrabaAsignaturas(int ciclo, int ano, const Descripciones& lineas) {
  return GrabaRenglones<RAsigTipo>(
      Asig, MaxAsig,
      [&](int n) {
        return RAsigTipo{ciclo, ano, n, lineas[n]};
      },
      [&](int n) { return !Trim(lineas[n]).empty(); });
}

}  // namespace

TAsigCol LeeAsignaturas(int ciclo, int ano) {
  TAsigCol asignaturas;
  // If a number came twice, emplace would keep the first description.
  for (const RAsigTipo& fila : Asig.Con(ciclo, ano)) asignaturas.emplace(fila.NUMERO, fila.DESCRIPCION);
  return asignaturas;
}

void AbmAsig() {
  int ciclo = 0;
  int ano = 0;
  Descripciones lineas;
  Form clave(Fin_Enter);
  clave.Add<FWord>({2, 2}, " Ciclo Lectivo : ", ciclo, 1980, 2089);
  // The year is checked against the school year typed in the field above, through the reference to
  // it.
  AgregaCampoDeAno(clave, {2, 3}, " Año           : "_cp, ciclo, ano);
  Form form;
  for (int n = 1; n <= MaxAsig; ++n) {
    // Subject 13 gives column 1 and row 3, so it is drawn at x = 35, y = 9.
    const int columna = (n - 1) / 10;
    const int fila = (n - 1) % 10 + 1;
    form.Add<FStr>({columna * 32 + 3, fila + 6}, FormatStr("%2d: ", n), lineas[n], 25);
  }

  const Ventana ventana({7, 4, 75, 23}, " A,B,M de Asignaturas ");
  WriteCStr({1, 18}, "             ~F2~:Graba         ~F10~:Borra         ~ESC~:Sale");
  WriteStr({1, 5}, "  Nro.     Descripción            Nro.     Descripción"_cp);
  Regla(6);
  Regla(17);
  const Candado candado = LockFile("ASIG.DB");

  while (true) {
    // The school year stays, so another of its years can be chosen at once.
    ano = 0;
    lineas = {};
    form.Show();
    // Subjects belong to a year of study that exists.
    clave.Show();
    // Esc is tested before the lookup, so the user can leave without a valid year.
    char tecla = CSkip;
    while ((tecla = clave.Edit()) != CEsc && !Anos.Busca(ciclo, ano)) Beep();
    if (tecla == CEsc) return;
    for (const auto& [numero, descripcion] : LeeAsignaturas(ciclo, ano))
      if (lineas.Tiene(numero)) lineas[numero] = descripcion;
    EditaRenglones({.bloqueado = !candado,
                    .edita =
                        [&] {
                          clave.Show();
                          form.Show();
                          return form.Edit();
                        },
                    .graba = [&] { return GrabaAsignaturas(ciclo, ano, lineas); },
                    .pregunta = "Confirma el borrado de las Asignaturas.",
                    .borra =
                        [&] {
                          // The lines are emptied in place because the form's fields refer to
                          // them.
                          lineas = {};
                          return GrabaAsignaturas(ciclo, ano, lineas);
                        }});
  }
}

}  // namespace tizaro
