// The editor of free-text observations. util/memo.h turns its lines into a memo and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/imagen.h"

namespace tizaro {

class TEditor {
 public:
  // `area` lies in the current window. No line is ever longer than its width: longer ones are cut.
  TEditor(Rect area, std::vector<std::string> lineas, Atributo atributo = kNormal);

  // Edits from the start of the text until F2, F8 or ESC, and returns that key.
  char Edita();
  const std::vector<std::string>& Lineas() const { return lineas_; }

 private:
  void Muestra() const;
  void Atiende(char tecla);
  void Inserta(char caracter);
  void Parte(int largo);
  void Izquierda();
  void Derecha();
  void PaginaAnterior();
  void PaginaSiguiente();
  void Borra();
  void Retrocede();
  void BorraLinea();
  void AcomodaCursor();

  std::string& Actual() { return lineas_[linea_]; }
  int Ultima() const { return static_cast<int>(lineas_.size()) - 1; }

  Rect area_;
  Atributo atributo_;
  std::vector<std::string> lineas_;
  int base_ = 0;     // the line on the top row
  int linea_ = 0;    // the line under the cursor
  int columna_ = 0;  // the characters before the cursor
};

// The observations window of a family or a student, with this key help. Returns the key that closed it; after ESC the
// lines are as they were.
char EditaObservaciones(std::vector<std::string>& lineas, std::string_view ayuda);

}  // namespace tizaro
