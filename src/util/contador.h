// The receipt and debit numbers, which all the workstations draw from the same files in the data folder.
#pragma once

#include <optional>
#include <string>

namespace tizaro {

// A file with the last number used. Only a missing or empty one reads as 0: any other trouble is an ErrorArchivo,
// because going on would repeat numbers. The counter has a lock of its own, held only inside each call.
class Contador {
 public:
  // `nombre` has no extension.
  constexpr explicit Contador(const char* nombre) : nombre_(nombre) {}

  int Ultimo() const;
  // What a form offers. It is not reserved: another workstation may take it first.
  int Propuesto() const { return Ultimo() + 1; }
  // The next number, which nobody else gets, even after a crash.
  int Toma() const;
  // Makes `numero` the last one used, whatever was there.
  void Guarda(int numero) const;

 private:
  const char* nombre_;
};

inline constexpr Contador kContadorDeRecibos("NRec");
inline constexpr Contador kContadorDeDebitos("NDeb");

// The numbers for one receipt or a run of them, after a form. If the user left the proposed number they come from the
// counter as they are needed; a typed number is used as typed, and the run goes on from it.
class Numerador {
 public:
  Numerador(Contador contador, int propuesto, int escrito);

  // Call it at the moment of saving or printing. The counter then holds the number returned.
  int Siguiente();

 private:
  Contador contador_;
  std::optional<int> escrito_;
};

// A receipt number is its point of sale times this, plus a serial number.
inline constexpr int kRecibosPorSucursal = 100'000'000;
// "0001-00000123".
std::string MRec(int64_t recibo);

}  // namespace tizaro
