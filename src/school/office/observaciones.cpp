/*
 * Edits a memo as lines of text and prints it on request. The caller supplies the reading, the
 * saving and the page heading as functions, so the same editor serves students and families.
 * Printing comes only after a successful save.
 */
#include "school/office/observaciones.h"

#include <vector>

#include "platform/codigos_de_tecla.h"
#include "shapes/avisos.h"
#include "ui/editor.h"
#include "ui/impresion/listado.h"
#include "util/memo.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kLineasPorHoja = 65;
constexpr const char* kAyuda = "  ~F2~: Graba Observ.  ~F8~: Imprime Observ.  ~ESC~: Sale";

}  // namespace

void EditaObservaciones(const Observaciones& observaciones) {
  std::vector<std::string> lineas = LineasDeMemo(observaciones.lee());
  // After a file that failed the lines stay in the editor as typed, to be saved again once the disk works.
  Intento intento = Intento::SinDisco;
  char tecla = CEsc;
  // Starting as SinDisco makes the first turn run; after that only a disk failure opens the editor
  // again.
  while (intento == Intento::SinDisco) {
    tecla = EditaObservaciones(lineas, kAyuda);
    if (tecla == CEsc) return;
    intento = IntentaGrabar([&] { return observaciones.graba(MemoDeLineas(lineas)); });
  }
  // A refused save returns here, so F8 prints nothing that was not stored.
  if (intento == Intento::Rehusado) return AvisaQueNoSeGrabo();
  if (tecla == CF8) ImprimeObservaciones(lineas, observaciones.encabezado);
}

void ImprimeObservaciones(const std::vector<std::string>& lineas, const std::function<void(int hoja)>& encabezado) {
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  Listado listado({.lineas = kLineasPorHoja - 1, .encabezado = encabezado});
  for (const std::string& linea : lineas)
    if (!listado.Linea(linea)) break;
  // If no line was printed, there is no page to close with a rule and a form feed.
  if (!listado.Empezado()) return;
  Println(Cadena(80, '-'));
  Print(FF);
}

}  // namespace tizaro
