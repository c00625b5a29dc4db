// Object streams, the format of the menu and the table catalogue: each object is its type number and then its body.
#pragma once

#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>

#include "util/bytes.h"

namespace tizaro {

// The type number of a plain collection.
inline constexpr int kTipoColeccion = 50;

class LectorDeFlujo : public LectorDeBytes {
 public:
  LectorDeFlujo(std::string_view nombre, std::string_view bytes) : LectorDeBytes(bytes), nombre_(nombre) {}

  // Reads the type number of an object that must be there and be of one of these types.
  int Objeto(std::initializer_list<int> tipos);
  void Objeto(int tipo) { Objeto({tipo}); }

  // Reads a collection's body, calling `leeItem` for the body of each item.
  void Coleccion(int tipoDeItem, const std::function<void()>& leeItem);

 private:
  std::string nombre_;
};

// Hands `lee` the stream of a file in the start folder. A file that cannot be opened (status -2), ends early (-3) or
// holds an unexpected object (-5) is an ErrorFatal: "Error leyendo MENU.DAT.  Status: -3".
void LeeFlujo(std::string_view nombre, const std::function<void(LectorDeFlujo&)>& lee);

class EscritorDeFlujo : public EscritorDeBytes {
 public:
  void Objeto(int tipo) { Word(tipo); }

  // Writes a collection's body, calling `escribeItem(item)` for the body of each item.
  void Coleccion(int tipoDeItem, const std::ranges::sized_range auto& items, auto escribeItem) {
    Cabecera(static_cast<int>(std::ranges::size(items)));
    for (const auto& item : items) {
      Objeto(tipoDeItem);
      escribeItem(item);
    }
  }

 private:
  void Cabecera(int cantidad);
};

}  // namespace tizaro
