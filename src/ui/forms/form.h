// A form: fields on the current window, and the cursor's way among them. This header brings in every kind of field.
//
//   Form form;
//   form.Add<FDate>({2, 2}, " Desde Fecha : ", parametros.Desde);
//   form.Add<FWord>({2, 3}, " Nivel       : ", parametros.Nivel, 1, 4).Describe(NombreDeNivel);
//   if (form.Confirma()) Imprime(parametros);
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "ui/forms/campo.h"
#include "ui/forms/campos_de_opcion.h"
#include "ui/forms/campos_de_texto.h"
#include "ui/forms/campos_especiales.h"
#include "ui/forms/campos_numericos.h"

namespace tizaro {

// Whether Enter on the last field accepts a form, as F2 always does.
enum Termina { Fin_F2, Fin_Enter };

class Form {
 public:
  explicit Form(Termina termina = Fin_F2) : termina_(termina) {}

  // The cursor visits the fields in the order they were added.
  template <std::derived_from<Field> Campo, class... Argumentos>
  Campo& Add(Punto lugar, Argumentos&&... argumentos) {
    auto campo = std::make_unique<Campo>(lugar, std::forward<Argumentos>(argumentos)...);
    Campo& agregado = *campo;
    agregado.Pagina = paginaEnArmado_;
    campos_.push_back(std::move(campo));
    return agregado;
  }

  // The fields added from now on lie on this page; 0 is every page. PgUp and PgDn go round the pages of a form that has
  // them, and end a form that has none.
  void AddPag(int pagina);
  int Pagina() const { return pagina_; }
  int MaxPagina() const { return maxPagina_; }
  void SetPagina(int pagina);

  Field& Primero() const { return *campos_.front(); }

  void Show();
  // First blanks this rectangle of the screen.
  void Show(Rect area);

  // Runs the form from its first field, and answers the key that ended it: F2, ESC, F6 to F10, Ctrl-Left, Ctrl-Right.
  char Edit();
  // The same, starting on this field.
  char Edit(Field& primero);
  // Runs it again and again until one of these keys ends it.
  char EditaHasta(std::initializer_list<char> teclas);
  // Shows it and runs it until F2 (true) or ESC.
  bool Confirma();

  // For a hook of the field being left: when the key moves the cursor (Enter, Down, Up), it goes to this field instead.
  void IrA(Field& campo) { destino_ = &campo; }

  bool AutoPaginado = false;  // Enter on the last field of a page turns the page

  // Draws what a page has besides its fields, before they are shown.
  std::function<void(int pagina)> InitPagina;
  // Before the cursor enters a field.
  std::function<void(Field& campo)> PreEdit;
  // After it left one, and after the field's own AlDejar. It may change the key: CSkip stays on the field.
  std::function<void(Field& campo, char& tecla)> PostEdit;

 private:
  enum Sentido { kAtras = -1, kAdelante = 1 };

  bool EnPagina(const Field& campo) const { return campo.Pagina == 0 || campo.Pagina == pagina_; }
  // The nearest field after or before this one, round the form, that takes the cursor. Null when there is none.
  Field* Vecino(const Field& campo, Sentido sentido, bool enCualquierPagina = false) const;
  bool CierraPagina(const Field& campo) const;
  Field* DaVueltaPagina(Field& campo, Sentido sentido);

  Termina termina_;
  std::vector<std::unique_ptr<Field>> campos_;
  int paginaEnArmado_ = 0;
  int pagina_ = 0;
  int maxPagina_ = 0;
  Field* destino_ = nullptr;
};

}  // namespace tizaro
