// Self-adhesive labels, two across on continuous stock. The stock runs on, so the sheet sends no form feed and no
// control code: the printer keeps its pitch.
#pragma once

#include <string>
#include <vector>

#include "tables/students/grados.h"

namespace tizaro {

// One label is up to seven lines of up to 30 characters.
using Etiqueta = std::vector<std::string>;

// Collects labels and prints them in blocks of 16: eight rows of two, nine printed lines to a row.
class HojaDeEtiquetas {
 public:
  // Prints the block as soon as it is full.
  void Inserta(Etiqueta etiqueta);
  // Prints what is held; a part-filled block ends after its last row. Call it once more after the last label.
  void Flush();

 private:
  std::vector<Etiqueta> etiquetas_;
};

// The grade a label shows; one that does not exist shows as "*** Sin Grado *", with no teacher or description.
RGradoTipo GradoDeEtiqueta(int codigo);

// "N 1 | L   15 | G 201 | F    1", the code line of every label.
std::string LineaDeCodigos(int nivel, int legajo, int grado, int familia);

}  // namespace tizaro
