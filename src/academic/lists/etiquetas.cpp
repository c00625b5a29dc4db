/*
 * Gathers labels and prints them side by side, then supplies the grade and the code line that the
 * label lists share. Since a printer works line by line, Flush builds each printed line from the
 * same line of both labels in a row.
 */
#include "academic/lists/etiquetas.h"

#include "ui/impresion/impresion.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kAnchoImpreso = 30;
constexpr int kAnchoDeEtiqueta = 37;  // with the gap to the next one
// Two more than a label's seven lines, which leaves the gap between rows.
constexpr int kLineasPorFila = 9;
constexpr int kFilas = 8;
constexpr int kColumnas = 2;

}  // namespace

void HojaDeEtiquetas::Inserta(Etiqueta etiqueta) {
  etiquetas_.push_back(std::move(etiqueta));
  if (etiquetas_.size() == kFilas * kColumnas) Flush();
}

void HojaDeEtiquetas::Flush() {
  const int cantidad = static_cast<int>(etiquetas_.size());
  for (int primera = 0; primera < cantidad; primera += kColumnas) {
    for (int k = 0; k < kLineasPorFila; ++k) {
      std::string linea;
      for (int j = primera; j < primera + kColumnas; ++j) {
        // A missing label or a short one prints as blanks, which holds the columns. With three
        // labels, the second row has j = 3, and the first test stops before reading past the end.
        const bool hay = j < cantidad && k < static_cast<int>(etiquetas_[j].size());
        linea += UsingS(hay ? etiquetas_[j][k] : "", kAnchoImpreso) + Spc(kAnchoDeEtiqueta - kAnchoImpreso);
      }
      Println(linea);
    }
  }
  etiquetas_.clear();
}

RGradoTipo GradoDeEtiqueta(int codigo) {
  if (auto grado = Grado.Busca(codigo)) return *grado;
  // The substitute keeps the code asked for, so callers that compare Codigo don't repeat the
  // failed search for the next student.
  return {.Codigo = codigo, .NroLetraTurno = "*** Sin Grado *"};
}

std::string LineaDeCodigos(int nivel, int legajo, int grado, int familia) {
  return "N " + StrL(nivel, 1) + " | L " + StrL(legajo, 4) + " | G " + StrL(grado, 3) + " | F " + StrL(familia, 4);
}

}  // namespace tizaro
