// A walk over some rows.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace tizaro {

// Rows for a range-for, read as the loop asks for them and only once. Each walk has its own cursor, so the loop may
// start other walks, and may rewrite or delete the row in hand. A loop that changes the very key it is walking by, or
// inserts rows that it would meet, takes a Lista() first.
template <class R>
class Recorrido {
 public:
  class Iterador {
   public:
    using value_type = R;
    using difference_type = std::ptrdiff_t;

    explicit Iterador(Recorrido& recorrido) : recorrido_(&recorrido) { ++*this; }

    R& operator*() const { return recorrido_->fila_; }
    R* operator->() const { return &recorrido_->fila_; }
    Iterador& operator++() {
      if (!recorrido_->Siguiente()) recorrido_ = nullptr;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return recorrido_ == nullptr; }

   private:
    Recorrido* recorrido_;
  };

  // `siguiente` reads the next row, and is false after the last.
  explicit Recorrido(std::function<bool(R&)> siguiente) : siguiente_(std::move(siguiente)) {}
  Recorrido(Recorrido&&) = default;
  Recorrido& operator=(Recorrido&&) = default;

  Iterador begin() { return Iterador(*this); }
  std::default_sentinel_t end() const { return {}; }

  // For stepping by hand: the next row, valid until the one after it is read, or null after the last.
  R* Siguiente() { return siguiente_(fila_) ? &fila_ : nullptr; }

  // Each of these uses the walk up.
  std::vector<R> Lista() && {
    std::vector<R> filas;
    for (const R& fila : *this) filas.push_back(fila);
    return filas;
  }
  std::optional<R> Primero() && { return Siguiente() ? std::optional(std::move(fila_)) : std::nullopt; }
  bool Vacio() && { return !Siguiente(); }

 private:
  std::function<bool(R&)> siguiente_;
  R fila_{};
};

}  // namespace tizaro
