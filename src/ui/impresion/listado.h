// The frame of every printed report: parameters, device, heading, page break and pause.
//
//   void ListaMadres() {
//     const Ventana ventana({4, 13, 77, 22}, " Listado de Madres ");
//     int desde = 0;
//     Form form;
//     form.Add<FWord>({2, 2}, " Desde Familia : ", desde, 1, 9999);
//     if (!PideParametros(form, {.x = 14, .y = 7})) return;
//     const Impresion impresion = ResetImpre();
//     if (!impresion) return;
//
//     Listado listado({.lineas = 62, .encabezado = [](int hoja) {
//       Println(PicaOn + CondOff + LineaDeTitulo("LISTADO DE MADRES -- %-31s-- %s -- Hoja: %d", hoja));
//       EntreRayas(80, {"Nombre de la Madre                        Familia"});
//     }});
//     for (const RFliaTipo& flia : ...)
//       if (!listado.Linea(FormatStr("%-42s%5d", flia.Madre.Nombre, flia.Numero))) break;
//     Print(FF);
//   }
//
// Before each line the user may pause the report with Alt-P, and stop it there. A stopped report prints no more lines,
// and unless it asked Parada itself it prints nothing more at all, so its totals are left out too.
//
// Subtotals are in corte.h.
#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "util/numeros.h"

namespace tizaro {

// The line of key help under the parameters: where its "F2:Comienza Listado" begins, and the blanks before "ESC:Sale".
struct PieDeParametros {
  int x, y;
  int separacion = 14;
};

// Shows the key help and runs the form: true for F2, false for ESC.
bool PideParametros(Form& form, PieDeParametros pie);
// The same for a report without parameters.
bool ConfirmaListado(PieDeParametros pie);

// The name that heads the school's reports. The shell hands it over whenever the school is named.
void FijaNombreDelTitulo(std::string nombre);
const std::string& NombreDelTitulo();

// The first line of a heading. The items of the format are, in this order, the name, today's date and the sheet number,
// which is never cut. The accounting reports pass the company's name.
std::string LineaDeTitulo(std::string_view formato, int hoja, std::string_view titular = NombreDelTitulo());

// Prints a rule as a line of its own.
void Raya(int ancho, std::string_view motivo = "-");
// Prints a rule, and then each text with another under it.
void EntreRayas(int ancho, std::initializer_list<std::string_view> textos);

// Tells the user that a TurboSort failed, unless its answer was 0. True when the records are in order.
bool Ordenado(int error);

// For a report that is one sheet however long it is.
inline constexpr int kSinSaltoDeHoja = std::numeric_limits<int>::max();

struct FormatoDeListado {
  // A sheet is full when more lines than this were counted on it.
  int lineas = 60;
  // Prints the top of a sheet. Its lines are not counted, unless it counts them itself.
  std::function<void(int hoja)> encabezado;
  // Prints the bottom of a sheet that another follows, such as the amount carried over.
  std::function<void()> pie;
  int primeraHoja = 1;
};

// Divides what goes to the open output into sheets. A sheet begins only when there is something to put on it, with a
// form feed unless it is the first. The closing lines and the last form feed are the report's own.
class Listado {
 public:
  explicit Listado(FormatoDeListado formato) : formato_(std::move(formato)) {}

  // One counted line, on a new sheet if one is needed. False when the user stopped the report: nothing was printed.
  bool Linea(std::string_view texto);
  // One counted line that stays on this sheet. It may be the end of a line begun with Print.
  bool Sigue(std::string_view texto = "");
  // Counts lines that went out through Print and Println.
  void Cuenta(int lineas = 1);

  // Begins a sheet if there is none yet, or if this one would be full with that many more lines. True when it did;
  // never once the user stopped the report.
  bool HaceLugar(int lineas = 0);
  // Begins a sheet now.
  void NuevaHoja();
  // Whatever comes next gets a new sheet.
  void LlenaHoja() { lineas_ = formato_.lineas + 1; }

  // Whether a heading was printed.
  bool Empezado() const { return hojas_ > 0; }
  int Hoja() const { return formato_.primeraHoja + hojas_ - 1; }
  // Counted on this sheet.
  int Lineas() const { return lineas_; }
  // Whether the user stopped the report before one of its lines.
  bool Detenido() const { return detenido_; }

 private:
  // Asks whether the user stopped the report, unless the report itself asked since the last line.
  bool Para();
  bool Lugar(int lineas);
  void Imprime(std::string_view texto);

  FormatoDeListado formato_;
  int hojas_ = 0;
  int lineas_ = 0;
  bool detenido_ = false;
};

}  // namespace tizaro
