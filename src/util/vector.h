#pragma once

#include <array>

namespace tizaro {

// A fixed array numbered as the office numbers things: Vector<T, 1, 4> has the levels 1 to 4. Any other index throws.
template <class T, int kPrimero, int kUltimo>
struct Vector {
  std::array<T, kUltimo - kPrimero + 1> items{};

  static constexpr bool Tiene(int indice) { return indice >= kPrimero && indice <= kUltimo; }
  constexpr T& operator[](int indice) { return items.at(indice - kPrimero); }
  constexpr const T& operator[](int indice) const { return items.at(indice - kPrimero); }
  // For an index out of a stored row, which may be anything: an empty T when there is no such item.
  constexpr T OVacio(int indice) const { return Tiene(indice) ? (*this)[indice] : T{}; }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  bool operator==(const Vector&) const = default;
};

}  // namespace tizaro
