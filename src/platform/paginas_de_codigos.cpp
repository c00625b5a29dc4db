/*
 * Converts text from a numbered code page to code page 437 by way of UTF-32. Abre obtains the
 * iconv descriptor, which the object owns and closes; A437 can then be called for one text after
 * another. It converts in blocks of up to 64 characters and maps each with ByteDeLetra.
 */
#include "platform/paginas_de_codigos.h"

#include <cerrno>
#include <utility>

#include "platform/cp437.h"

namespace tizaro {
namespace {

constexpr size_t kAnchoDeCaracter = 4;  // UTF-32

char32_t CaracterEn(const char* bytes) {
  char32_t caracter = 0;
  for (size_t byte = kAnchoDeCaracter; byte-- > 0;) caracter = caracter << 8 | static_cast<unsigned char>(bytes[byte]);
  return caracter;
}

}  // namespace

std::optional<DePaginaDeCodigos> DePaginaDeCodigos::Abre(int pagina) {
  const std::string nombre = "CP" + std::to_string(pagina);
  const iconv_t conversor = iconv_open("UTF-32LE", nombre.c_str());
  if (conversor == kNinguno) return std::nullopt;
  return DePaginaDeCodigos(conversor);
}

DePaginaDeCodigos::~DePaginaDeCodigos() {
  if (conversor_ != kNinguno) iconv_close(conversor_);
}

std::string DePaginaDeCodigos::A437(std::string_view texto) {
  std::string resultado;
  resultado.reserve(texto.size());
  char caracteres[64 * kAnchoDeCaracter];
  auto* entrada = const_cast<char*>(texto.data());  // iconv does not write there
  size_t quedan = texto.size();
  // Resets the conversion state, so that nothing of the previous text carries over.
  iconv(conversor_, nullptr, nullptr, nullptr, nullptr);
  while (quedan > 0) {
    char* salida = caracteres;
    size_t lugar = sizeof caracteres;
    const bool fallo = iconv(conversor_, &entrada, &quedan, &salida, &lugar) == static_cast<size_t>(-1);
    // Saved at once, because the calls in the loop below may change errno.
    const int error = errno;
    for (const char* caracter = caracteres; caracter < salida; caracter += kAnchoDeCaracter)
      resultado += ByteDeLetra(CaracterEn(caracter)).value_or('?');
    // E2BIG only means that the block is full; iconv has already moved entrada and quedan on, so
    // the next pass resumes there.
    if (!fallo || error == E2BIG) continue;
    // A byte that is no character of the code page, or a character cut short at the end.
    resultado += '?';
    ++entrada;
    --quedan;
  }
  return resultado;
}

}  // namespace tizaro
