// A screen that edits a whole parameter file or table at once. One workstation at a time may save; the others look.
//
//   PantallaDeParametros pantalla({9, 5, 71, 22}, " Tabla de Becas ", 16, kPieDeParametros, EPath + "BECAS.DAT");
//   RBecaTipo becas = LeeBeca();  // only now, under the lock
//   Form form;
//   ...
//   pantalla.Edita(form, [&] { GrabaBeca(becas); return true; });
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tables/candado.h"
#include "ui/forms/form.h"

namespace tizaro {

inline constexpr const char* kPieDeParametros = "            ~F2~:Graba                     ~ESC~:Sale";
inline constexpr const char* kPieDePaginas =
    "     ~F2~:Graba       ~PgUp~:Pág.Ant.       ~PgDn~:Pág.Sig.       ~ESC~:Sale"_cp;

class PantallaDeParametros {
 public:
  // Opens the window and asks for the lock named `marca`, if one is given.
  PantallaDeParametros(Rect ventana, std::string_view titulo, int filaDelPie, std::string_view pie,
                       std::string_view marca = "");

  // Edits until ESC, or until F2 saves what was typed: `graba` writes it and answers false when it refuses. A refusal,
  // or a file that fails, is told and the editing goes on with what was typed. True once it is saved.
  bool Edita(Form& form, const std::function<bool()>& graba) { return Edita({&form, 1}, {}, graba); }
  // The same for pages that take turns on one part of the screen, which is blanked for each.
  bool Edita(std::span<Form> paginas, Rect area, const std::function<bool()>& graba);

  // For a screen's own keys. The page is shown again afterwards.
  std::function<void(char tecla)> OtraTecla;

 private:
  // True when the user wants it saved, and may.
  bool EditaHastaGrabar(std::span<Form> paginas, Rect area);

  Ventana ventana_;
  Candado candado_;
};

}  // namespace tizaro
