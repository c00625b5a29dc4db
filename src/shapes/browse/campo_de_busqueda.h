// Fields that take a row's key, and let the user look for it instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "shapes/browse/busqueda.h"
#include "ui/forms/campos_de_texto.h"
#include "ui/forms/campos_numericos.h"

namespace tizaro {

// Lets the user choose, starting from what was typed. Answers the key as it would be typed; nothing after ESC.
using Buscador = std::function<std::optional<std::string>(const std::string& escrito)>;

// Chooses with a table's window. What was typed goes into `inicio`, if given, to say where the window opens.
template <class R, class Clave>
Buscador BuscadorDe(Busqueda<R> busqueda, Clave R::*clave, std::type_identity_t<std::string R::*> inicio = nullptr) {
  return [busqueda = std::move(busqueda), clave, inicio](const std::string& escrito) -> std::optional<std::string> {
    R desde{};
    if (inicio) desde.*inicio = escrito;
    const std::optional<R> elegido = busqueda.Elige(std::move(desde));
    if (!elegido) return std::nullopt;
    if constexpr (std::is_integral_v<Clave>)
      return std::to_string(*elegido.*clave);
    else
      return *elegido.*clave;
  };
}

// Whether a text typed where a number goes asks for a search: it is empty or starts with a letter.
bool PideBusqueda(std::string_view texto);

// A number, which need not be in the table. Entering nothing or a name opens the search.
//
//   form.Add<FBusca>({2, 2}, " Proveedor : ", numero, 1, 9999,
//                    BuscadorDe(proveedores, &RProveTipo::Numero, &RProveTipo::RSocial));
class FBusca : public FInt {
 public:
  FBusca(Punto lugar, std::string_view titulo, RefEntero valor, int min, int max, Buscador buscador)
      : FInt(lugar, titulo, valor, min, max), buscador_(std::move(buscador)) {}

  bool PutStr(std::string& texto) override;

 private:
  Buscador buscador_;
};

// A code of letters, which cannot be left empty: entering nothing opens the search.
class FBuscaTexto : public FStr {
 public:
  FBuscaTexto(Punto lugar, std::string_view titulo, std::string& valor, int len, Buscador buscador)
      : FStr(lugar, titulo, valor, len), buscador_(std::move(buscador)) {}

  bool PutStr(std::string& texto) override;

 private:
  Buscador buscador_;
};

}  // namespace tizaro
