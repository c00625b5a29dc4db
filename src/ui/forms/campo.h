// What every field of a form is: a title and a value on one row of the current window.
//
// A field is bound to a variable, which must outlive it. The variable changes when the user leaves the field with an
// entry that it accepts, so a screen that can be abandoned with ESC binds its fields to a working copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/teclas.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {

class Field {
 public:
  Field(Punto lugar, std::string_view titulo) : Lugar(lugar), Title(titulo) {}
  Field(const Field&) = delete;
  virtual ~Field() = default;

  virtual void Show() = 0;
  // Lets the user change the value, and answers the key that ended it.
  virtual char Edit() = 0;

  // What follows when the user leaves the field with any key but ESC, once its value is kept: it may fill or check
  // other fields. It may change the key: CSkip keeps the cursor on the field.
  Field& AlDejar(std::function<void(char& tecla)> accion) {
    alDejar_ = std::move(accion);
    return *this;
  }
  // Called by the form as the cursor leaves.
  void Dejado(char& tecla) const {
    if (alDejar_ && tecla != CEsc) alDejar_(tecla);
  }

  Punto Lugar;  // of the title; the value follows it
  std::string Title;
  int Pagina = 0;       // 0: on every page of its form
  bool Enabled = true;  // the cursor stops on it
  bool Visible = true;
  char KeyChar = CSkip;  // the key that is ending, or last ended, its edit

 protected:
  int ColumnaDelValor() const { return Lugar.x + Largo(Title); }

 private:
  std::function<void(char&)> alDejar_;
};

// A field edited as one line of text. A descendant says how its value becomes text and how text becomes its value.
class FText : public Field {
 public:
  FText(Punto lugar, std::string_view titulo, int len) : Field(lugar, titulo), Len(len) {}

  virtual std::string GetStr() const = 0;
  // Stores the value that the text stands for, or refuses it. It may rewrite the text and set ErrPos for the user to
  // go on from there.
  virtual bool PutStr(std::string& texto) = 0;

  void Show() override;
  char Edit() override;

  // Right after the value: where a field that completes this one on its row begins.
  Punto Tras() const { return {ColumnaDelValor() + Len, Lugar.y}; }

  int Len;

 protected:
  // Writes the title and, highlighted, the text filled out to the field's width.
  void Dibuja(std::string_view texto, char relleno = ' ') const;

  int ErrPos = 0;
  bool Oculto = false;  // every character is drawn as a diamond
};

// The keys that leave a field and keep what was entered.
bool EsTeclaDeSalida(char tecla);

}  // namespace tizaro
