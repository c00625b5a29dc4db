// Sorting for the reports whose order no index gives. It takes any number of records in half a megabyte of memory;
// what does not fit goes to a work file in the temporary folder.
//
//   struct Cumple { int Dia; TextoFijo<30> Nombre; };
//   TSortTempo<Cumple> cumples;
//   cumples.Write({315, alumno.Nombre});
//   if (const int error = cumples.TurboSort([](const Cumple& a, const Cumple& b) { return a.Dia < b.Dia; })) ...
//   for (const Cumple& cumple : cumples) ...
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace tizaro {

// What TurboSort answers when it is not 0.
inline constexpr int kSortNoEscribe = 10;
inline constexpr int kSortNoLee = 11;
inline constexpr int kSortNoCrea = 12;

// A text inside a record to sort, cut to `kMaximo` characters.
template <int kMaximo>
class TextoFijo {
 public:
  TextoFijo() = default;
  TextoFijo(const std::convertible_to<std::string_view> auto& texto)
      : largo_(static_cast<uint8_t>(std::string_view(texto).copy(letras_.data(), kMaximo))) {}

  std::string_view Texto() const { return {letras_.data(), largo_}; }
  operator std::string_view() const { return Texto(); }
  bool operator==(const TextoFijo& otro) const { return Texto() == otro.Texto(); }
  auto operator<=>(const TextoFijo& otro) const { return Texto() <=> otro.Texto(); }

 private:
  static_assert(kMaximo <= UINT8_MAX);
  std::array<char, kMaximo> letras_{};
  uint8_t largo_ = 0;
};

// The sort itself, over records that are only so many bytes. Reports use TSortTempo.
class TSort {
 public:
  static constexpr size_t kLargoDePagina = 65536;
  using EsMenor = std::function<bool(const std::byte*, const std::byte*)>;

  explicit TSort(size_t largoDeRegistro);
  ~TSort();

  void Write(const void* registro);
  int TurboSort(const EsMenor& esMenor);
  void Read(int64_t posicion, void* registro);
  int64_t GetSize() const { return cantidad_; }
  void Truncate();

 private:
  class Paginas;
  void QuickSort(int64_t primero, int64_t ultimo, const EsMenor& esMenor, std::byte* pivote);

  size_t largo_;
  std::unique_ptr<Paginas> paginas_;
  int64_t cantidad_ = 0;
  int error_ = 0;
};

template <class Registro>
class TSortTempo {
 public:
  static_assert(std::is_trivially_copyable_v<Registro>, "a text in a record to sort must be a TextoFijo");
  static_assert(sizeof(Registro) <= TSort::kLargoDePagina);
  static_assert(alignof(Registro) <= alignof(std::max_align_t));

  // Adds a record at the end. If the work file fails, TurboSort tells.
  void Write(const Registro& registro) { sort_.Write(&registro); }
  int64_t GetSize() const { return sort_.GetSize(); }
  // Empties it for another use.
  void Truncate() { sort_.Truncate(); }

  // 0, or one of the codes above, and then the records are lost. Equal records may change places.
  template <class EsMenor = std::less<>>
  [[nodiscard]] int TurboSort(EsMenor esMenor = {}) {
    return sort_.TurboSort([&](const std::byte* uno, const std::byte* otro) {
      return esMenor(*reinterpret_cast<const Registro*>(uno), *reinterpret_cast<const Registro*>(otro));
    });
  }

  // Counting from 0. A work file that fails now is an ErrorArchivo.
  Registro Read(int64_t posicion) {
    Registro registro;
    sort_.Read(posicion, &registro);
    return registro;
  }

  struct Iterador {
    TSortTempo* registros;
    int64_t posicion;

    Registro operator*() const { return registros->Read(posicion); }
    void operator++() { ++posicion; }
    bool operator==(const Iterador&) const = default;
  };
  Iterador begin() { return {this, 0}; }
  Iterador end() { return {this, GetSize()}; }

 private:
  TSort sort_{sizeof(Registro)};
};

}  // namespace tizaro
