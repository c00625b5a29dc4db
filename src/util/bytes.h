// The bytes of the data files: little-endian numbers, texts behind a length byte and 6-byte reals.
//
// The reader and the writer have the same operations, so a layout is written once and serves both ways:
//
//   constexpr auto kFormato = [](auto& bytes, auto& beca) {
//     bytes.Real48(beca.Porc);
//     bytes.Texto(beca.Desc, 10);
//   };
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/cuota.h"

namespace tizaro {

// Past the end of its bytes, which must outlive it, it reads zeros.
class LectorDeBytes {
 public:
  explicit LectorDeBytes(std::string_view bytes) : resto_(bytes) {}

  int Byte() { return static_cast<uint8_t>(Numero(1)); }
  int Word() { return static_cast<uint16_t>(Numero(2)); }
  int Int16() { return static_cast<int16_t>(Numero(2)); }
  int Int32() { return static_cast<int32_t>(Numero(4)); }
  double Real48();
  double Double();
  // A length byte and room for `maximo` characters. A length beyond that is cut.
  std::string Texto(int maximo);
  // A length byte and just that many characters, or as many as remain.
  std::string TextoJusto();
  // Bytes without a meaning.
  void Relleno(int largo) { Toma(largo); }

  template <class T>
  void Byte(T& valor) {
    valor = static_cast<T>(Byte());
  }
  void Word(int& valor) { valor = Word(); }
  void Word(Cuota& cuota) { cuota = Cuota::DeWord(Word()); }
  void Int16(int& valor) { valor = Int16(); }
  void Int32(int& valor) { valor = Int32(); }
  void Real48(double& valor) { valor = Real48(); }
  void Double(double& valor) { valor = Double(); }
  void Texto(std::string& texto, int maximo) { texto = Texto(maximo); }
  void TextoJusto(std::string& texto) { texto = TextoJusto(); }

  bool AlFinal() const { return resto_.empty(); }
  // Whether something was read past the end.
  bool Faltaron() const { return faltaron_; }

 private:
  std::string_view Toma(int largo);
  uint64_t Numero(int largo);

  std::string_view resto_;
  bool faltaron_ = false;
};

class EscritorDeBytes {
 public:
  template <class T>
  void Byte(T valor) {
    Numero(static_cast<uint8_t>(valor), 1);
  }
  void Word(int valor) { Numero(valor, 2); }
  void Word(Cuota cuota) { Word(cuota.CtaWord()); }
  void Int16(int valor) { Numero(valor, 2); }
  void Int32(int valor) { Numero(valor, 4); }
  void Real48(double valor);
  void Double(double valor);
  void Texto(std::string_view texto, int maximo);
  void TextoJusto(std::string_view texto);
  void Relleno(int largo) { bytes_.append(largo, '\0'); }

  const std::string& Bytes() const { return bytes_; }

 private:
  void Numero(uint64_t valor, int largo);

  std::string bytes_;
};

}  // namespace tizaro
