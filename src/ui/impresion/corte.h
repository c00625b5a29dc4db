// The subtotal break: adds up rows that come grouped by a key, and tells when a group has ended.
//
//   Corte<Fecha> dia;
//   for (const Pago& pago : pagos) {
//     if (const auto subtotal = dia.Pasa(pago.Fecha)) listado.Sigue(Using(*subtotal, 14, 2));
//     else if (listado.Empezado()) listado.Sigue();
//     listado.HaceLugar();
//     Print((dia.Primero() ? MFecha(pago.Fecha) : Spc(8)) + Using(pago.Importe, 12, 2));  // the line stays open
//     dia += pago.Importe;
//   }
//   if (const auto subtotal = dia.Cierra()) listado.Sigue(Using(*subtotal, 14, 2));
//   Println("Total" + Using(dia.Total(), 29, 2));
//
// A group within a group is another Corte, whose key is the pair of both.
#pragma once

#include <optional>
#include <utility>

namespace tizaro {

// `Suma` is an amount, or a struct of amounts with a "+=".
template <class Clave, class Suma = double>
class Corte {
 public:
  // Moves on to a row. If it begins a new group and there was one before, answers the subtotal of that one.
  std::optional<Suma> Pasa(const Clave& clave) {
    primero_ = !abierto_ || !(clave == clave_);
    if (!primero_) return std::nullopt;
    std::optional<Suma> subtotal = Cierra();
    clave_ = clave;
    abierto_ = true;
    return subtotal;
  }

  // After the last row: the subtotal of the last group, if there was any.
  std::optional<Suma> Cierra() {
    if (!std::exchange(abierto_, false)) return std::nullopt;
    anterior_ = clave_;
    return std::exchange(subtotal_, Suma{});
  }

  Corte& operator+=(const Suma& importe) {
    subtotal_ += importe;
    total_ += importe;
    return *this;
  }

  // Whether this row is the first of its group.
  bool Primero() const { return primero_; }
  // The key of the group that ended last.
  const Clave& Anterior() const { return anterior_; }
  // Of every row so far.
  const Suma& Total() const { return total_; }

 private:
  Clave clave_{};
  Clave anterior_{};
  bool abierto_ = false;
  bool primero_ = false;
  Suma subtotal_{};
  Suma total_{};
};

}  // namespace tizaro
