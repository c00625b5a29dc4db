// What reports do once per row, each beside the C or C++ library's way of doing it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "support/carpeta_temporal.h"
#include "util/numeros.h"
#include "util/orden.h"

namespace tizaro {
namespace {

// Times the rounding, formatting and sorting of amounts and records against printf, atof and
// std::sort. PorImporte feeds each operation an amount that grows by 17.3917 and returns to 0
// after passing a million, so the input keeps changing. The two sorts fill and order the same
// 500,000 records, and filling counts in both times.
void PorImporte(benchmark::State& estado, auto operacion) {
  double importe = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(operacion(importe = importe < 1e6 ? importe + 17.3917 : 0));
}

// The text is returned by value in a fixed array, with no allocation. Amounts just over a million
// fit the width of 14.
std::array<char, 32> ConPrintf(double importe) {
  std::array<char, 32> texto{};
  std::snprintf(texto.data(), texto.size(), "%14.2f", importe);
  return texto;
}

BENCHMARK_CAPTURE(PorImporte, FRd, [](double importe) { return FRd(importe, 2); });
BENCHMARK_CAPTURE(PorImporte, printf_y_strtod, [](double importe) { return std::atof(ConPrintf(importe).data()); });
BENCHMARK_CAPTURE(PorImporte, Using, [](double importe) { return Using(importe, 14, 2); });
BENCHMARK_CAPTURE(PorImporte, printf, ConPrintf);

constexpr int kFichas = 500'000;

struct Ficha {
  unsigned Numero = 0;
  TextoFijo<30> Nombre;

  // Orders by number alone; both sorts use it.
  bool operator<(const Ficha& otra) const { return Numero < otra.Numero; }
};

void OrdenaConTurboSort(benchmark::State& estado) {
  const CarpetaTemporal carpeta;
  for (auto _ : estado) {
    TSortTempo<Ficha> fichas;
    // Built anew with the default seed in each iteration, here and in OrdenaEnMemoria, so both
    // sort the same sequence.
    std::minstd_rand azar;
    for (int ficha = 0; ficha < kFichas; ++ficha) fichas.Write({static_cast<unsigned>(azar()), "Ana"});
    if (fichas.TurboSort() != 0) estado.SkipWithError("the work file failed");
  }
}
BENCHMARK(OrdenaConTurboSort)->Unit(benchmark::kMillisecond);

void OrdenaEnMemoria(benchmark::State& estado) {
  for (auto _ : estado) {
    std::vector<Ficha> fichas;
    std::minstd_rand azar;
    for (int ficha = 0; ficha < kFichas; ++ficha) fichas.push_back({static_cast<unsigned>(azar()), "Ana"});
    std::sort(fichas.begin(), fichas.end());
    benchmark::DoNotOptimize(fichas.data());
  }
}
BENCHMARK(OrdenaEnMemoria)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tizaro

BENCHMARK_MAIN();
