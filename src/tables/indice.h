// An index of a table: its number, and the members of the record that order it.
#pragma once

#include <tuple>
#include <utility>

namespace tizaro {

// Any one of the indexes of R's table, for an order that is chosen while running.
template <class R>
struct IndiceDe {
  int numero = 0;

  bool operator==(const IndiceDe&) const = default;
};

template <class R, class... Miembros>
struct IndiceTipo : IndiceDe<R> {
  constexpr IndiceTipo(int cual, Miembros R::*... clave) : IndiceDe<R>{cual}, miembros(clave...) {}

  // An empty record but for the first members of the key, which take these values.
  template <class... Valores>
  R Clave(const Valores&... valores) const {
    static_assert(sizeof...(Valores) <= sizeof...(Miembros), "more values than the key has members");
    R registro{};
    [&]<size_t... I>(std::index_sequence<I...>) {
      ((registro.*std::get<I>(miembros) = valores), ...);
    }(std::index_sequence_for<Valores...>{});
    return registro;
  }

  std::tuple<Miembros R::*...> miembros;
};

}  // namespace tizaro
