// A list of fees as the office types it, "1/26..11/26,0/27", and its field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/campo.h"
#include "util/cuota.h"

namespace tizaro {

// Both ends are included. A range typed backwards stays so, and holds nothing.
struct RangoC {
  Cuota MinC;
  Cuota MaxC;

  bool operator==(const RangoC&) const = default;
};

using RangoCs = std::vector<RangoC>;

bool EnRango(Cuota cuota, const RangoCs& rangos);
// The earliest beginning and the latest end. Without ranges the first comes after the second.
Cuota RanCGetMin(const RangoCs& rangos);
Cuota RanCGetMax(const RangoCs& rangos);
// Every fee that lies in a range, once and in order.
std::vector<Cuota> CuotasDe(const RangoCs& rangos);

// Takes up to `cantidad` ranges, and is five columns wide for each. A fault leaves the cursor on it.
class FRangoC : public FText {
 public:
  FRangoC(Punto lugar, std::string_view titulo, RangoCs& valor, int cantidad = 10);

  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;

 private:
  RangoCs& valor_;
  size_t cantidad_;
};

}  // namespace tizaro
