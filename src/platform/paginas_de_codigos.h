// Texts written in another code page, as tables brought from other programs hold them.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tizaro {

class DePaginaDeCodigos {
 public:
  // Nothing when the system cannot convert from that code page.
  static std::optional<DePaginaDeCodigos> Abre(int pagina);

  DePaginaDeCodigos(DePaginaDeCodigos&& otro) noexcept : conversor_(std::exchange(otro.conversor_, kNinguno)) {}
  DePaginaDeCodigos& operator=(DePaginaDeCodigos&&) = delete;
  ~DePaginaDeCodigos();

  // The text in code page 437, one byte for each character: a letter that it lacks is folded, and any other
  // character that it lacks, or a byte that is no character, becomes '?'.
  std::string A437(std::string_view texto);

 private:
  static inline const auto kNinguno = reinterpret_cast<iconv_t>(-1);  // NOLINT: iconv's own mark of failure

  explicit DePaginaDeCodigos(iconv_t conversor) : conversor_(conversor) {}

  iconv_t conversor_;
};

}  // namespace tizaro
