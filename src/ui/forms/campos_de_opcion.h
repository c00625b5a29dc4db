// Fields that choose among a few fixed options.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/campos_numericos.h"

namespace tizaro {

// The options' texts and the number that the first of them stores:
// Opciones({"Contable", "Bancaria"}) stores 1 and 2, Opciones({"Debe", "Haber"}, 0) stores 0 and 1.
struct Opciones {
  explicit Opciones(std::initializer_list<const char*> textos, int primera = 1);

  int Cantidad() const { return static_cast<int>(Textos.size()); }
  // Of the option with this number, counted from 0; nothing when there is none.
  std::optional<int> Indice(int numero) const;
  // Empty when there is no such option.
  std::string Texto(int numero) const;

  std::vector<std::string> Textos;
  int Offset;
  int MaxStrLen = 0;
};

// A check box, toggled with the space bar or X. A character holds 'X' or a blank. Each toggle is stored at once; ESC
// puts back what the box held before.
class TCheck : public Field {
 public:
  enum Caja { kAntesDelTitulo, kTrasElTitulo };

  TCheck(Punto lugar, std::string_view titulo, char& valor, Caja caja = kAntesDelTitulo);
  TCheck(Punto lugar, std::string_view titulo, bool& valor, Caja caja = kAntesDelTitulo);

  void Show() override;
  char Edit() override;

 protected:
  // Stores a toggle: 'X' ticks the box, a blank clears it.
  virtual void PutStr(char marca);
  bool Marcado() const;

 private:
  void Muestra(bool marcado) const;

  char* caracter_ = nullptr;
  bool* logico_ = nullptr;
  Caja caja_;
};

// Radio buttons, laid out column by column in so many rows. Only the space bar and Enter change the choice.
class TRadio : public Field {
 public:
  TRadio(Punto lugar, std::string_view titulo, RefEntero valor, int filas, Opciones opciones);

  void Show() override { Muestra(Elegida()); }
  char Edit() override;

 private:
  int Elegida() const { return opciones_.Indice(valor_.Get()).value_or(0); }
  Punto LugarDe(int opcion) const;
  void Muestra(int enfocada) const;
  // Where a key takes the focus; nothing when it leaves the field.
  std::optional<int> Mueve(int enfocada, char tecla) const;

  RefEntero valor_;
  int filas_;
  Opciones opciones_;
};

// The number of an option, with its text beside it. Entering anything else opens a list to pick from.
class TBList : public FInt {
 public:
  TBList(Punto lugar, std::string_view titulo, RefEntero valor, Opciones opciones);

  bool PutStr(std::string& texto) override;
  void Show() override;

 private:
  Rect LugarDeLaLista() const;
  std::optional<int> EligeDeLaLista() const;

  Opciones opciones_;
};

using TWList = TBList;

}  // namespace tizaro
