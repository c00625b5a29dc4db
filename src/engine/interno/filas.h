#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tizaro::motor {

using IdFila = uint32_t;
inline constexpr IdFila kNinguna = UINT32_MAX;

// The texts of a row's memo fields, in field order.
using Memos = std::vector<std::string>;

// Every version of every row since a table was loaded. A row never changes or moves, so undoing a write is putting the
// old id back in the indexes, and a cursor finds its place again from a row that has left them.
class Filas {
 public:
  explicit Filas(size_t largoDeFila) : largo_(largoDeFila) {}

  IdFila Agrega(const char* bytes, Memos memos) {
    if (cantidad_ % kPorPagina == 0) paginas_.push_back(std::make_unique_for_overwrite<char[]>(kPorPagina * largo_));
    std::memcpy(&paginas_.back()[cantidad_ % kPorPagina * largo_], bytes, largo_);
    if (!memos.empty()) memos_[cantidad_] = std::move(memos);
    return cantidad_++;
  }

  const char* operator[](IdFila id) const { return paginas_[id / kPorPagina].get() + id % kPorPagina * largo_; }

  const Memos& MemosDe(IdFila id) const {
    static const Memos ninguno;
    const auto memos = memos_.find(id);
    return memos == memos_.end() ? ninguno : memos->second;
  }

  IdFila Cantidad() const { return cantidad_; }

 private:
  static constexpr IdFila kPorPagina = 512;

  size_t largo_;
  IdFila cantidad_ = 0;
  std::vector<std::unique_ptr<char[]>> paginas_;
  std::unordered_map<IdFila, Memos> memos_;
};

}  // namespace tizaro::motor
