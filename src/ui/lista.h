// The one scrolling list. The screen draws the heading, the rules and the key help; the list draws its lines, the
// arrows and the counter, and moves with Up, Down, PgUp, PgDn, Home and End.
//
//   Lista<Documento> lista({.Y = 6, .MaxX = 56, .MaxY = 9}, documentos, LineaDeDocumento);
//   lista.ConMarcas(&Documento::Marcado);
//   lista.AlMostrar([&] { WriteStr({45, 17}, Using(Total(documentos), 12, 2), kBrillante); });
//   lista.AceptaCon(CSave);
//   if (lista.Edita()) Paga(documentos);
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codigos_de_tecla.h"
#include "platform/imagen.h"

namespace tizaro {

// In the current window. The counter stands on the row below the lines.
struct FormaDeLista {
  int Y;     // the row of the first line
  int MaxX;  // the arrows stand two columns to its right, and the counter ends three to its left
  int MaxY;  // the lines shown, less one
  Atributo normal = kNormal;
  Atributo actual = kInverso;
  int X = 2;  // the column where the lines start
};

// The part that does not depend on the type of the items.
class TListBox {
 public:
  TListBox(const TListBox&) = delete;
  virtual ~TListBox() = default;

  void AlPulsar(char tecla, std::function<void()> accion) { acciones_[tecla] = std::move(accion); }
  // Runs whenever the list is drawn; totals go here.
  void AlMostrar(std::function<void()> accion) { alMostrar_ = std::move(accion); }
  // The key ends Edita with true, even on an empty list.
  void AceptaCon(char tecla);
  // The same, from an action.
  void Acepta() { aceptada_ = true; }

  // Takes keys, starting at the first item. False when the user left with ESC.
  bool Edita();
  void Muestra();

  // The index of the item under the cursor.
  int Indice() const { return indice_; }
  // Puts the cursor on an item, scrolling no more than it must.
  void Enfoca(int indice);

 protected:
  explicit TListBox(FormaDeLista forma) : forma_(forma) {}

  virtual int Cantidad() const = 0;
  virtual std::string Linea(int indice) const = 0;

 private:
  void Mueve(char tecla);
  void Avanza(int lineas);
  void Pagina(int sentido);
  int UltimaBase() const { return std::max(Cantidad() - forma_.MaxY - 1, 0); }
  void MuestraContador() const;

  FormaDeLista forma_;
  int base_ = 0;
  int indice_ = 0;
  bool aceptada_ = false;
  std::map<char, std::function<void()>> acciones_;
  std::function<void()> alMostrar_;
};

// Shows a vector that stays the caller's, who may refill or reorder it at any time.
template <class T>
class Lista : public TListBox {
 public:
  Lista(FormaDeLista forma, std::vector<T>& items, std::function<std::string(const T&)> linea)
      : TListBox(forma), items_(items), linea_(std::move(linea)) {}

  // The item under the cursor of a list that is not empty.
  T& Actual() { return items_.at(Indice()); }

  // What Enter does with the item under the cursor. On an empty list it does nothing.
  void AlElegir(std::function<void(T&)> accion) { ConActual(CEnter, std::move(accion)); }

  // The space bar turns an item's mark over, "+" marks all and "-" none. A tick replaces a marked line's first column.
  template <class Base>
  void ConMarcas(bool Base::*marca) {
    marcado_ = marca;
    ConActual(' ', [marca](T& item) { item.*marca = !(item.*marca); });
    for (const char tecla : {'+', '-'}) {
      AlPulsar(tecla, [this, marca, tecla] {
        for (T& item : items_) item.*marca = tecla == '+';
      });
    }
  }

  struct Edicion {
    // Changes a copy of an item; false discards it.
    std::function<bool(T&)> edita;
    // The order of the list.
    std::function<bool(const T&, const T&)> antes;
    // The item that Ins starts from; without it nothing can be added.
    std::function<T()> nuevo;
  };

  // Enter edits an item and Ins a new one. It then takes its place in the order, and the cursor follows it.
  void ConEdicion(const Edicion& edicion) {
    AlElegir([this, edicion](T item) {
      if (!edicion.edita(item)) return;
      items_.erase(items_.begin() + Indice());
      Ubica(std::move(item), edicion);
    });
    if (!edicion.nuevo) return;
    AlPulsar(CIns, [this, edicion] {
      if (T item = edicion.nuevo(); edicion.edita(item)) Ubica(std::move(item), edicion);
    });
  }

 private:
  int Cantidad() const override { return static_cast<int>(items_.size()); }

  std::string Linea(int indice) const override {
    std::string linea = linea_(items_[indice]);
    if (marcado_ && marcado_(items_[indice])) linea.replace(0, 1, "√"_cp);
    return linea;
  }

  void ConActual(char tecla, std::function<void(T&)> accion) {
    AlPulsar(tecla, [this, accion = std::move(accion)] {
      if (!items_.empty()) accion(Actual());
    });
  }

  void Ubica(T item, const Edicion& edicion) {
    const auto lugar = std::ranges::upper_bound(items_, item, edicion.antes);
    const int indice = static_cast<int>(lugar - items_.begin());
    items_.insert(lugar, std::move(item));
    Enfoca(indice);
  }

  std::vector<T>& items_;
  std::function<std::string(const T&)> linea_;
  std::function<bool(const T&)> marcado_;
};

struct VentanaDeLista {
  Punto esquina;  // on the screen; the window moves up or left to fit
  int MaxX, MaxY;
  std::string titulo, encabezado;
};

// A list in a window of its own. The index of the line chosen with Enter; nothing after ESC.
std::optional<int> EligeDeLista(const VentanaDeLista& ventana, std::vector<std::string> lineas);

}  // namespace tizaro
