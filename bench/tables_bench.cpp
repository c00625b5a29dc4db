// What records cost over the engine's bare rows, on a current account of 500,000 movements.
#include <benchmark/benchmark.h>

#include "engine/cursor.h"
#include "support/escuela.h"
#include "tables/diseno.h"

namespace tizaro {
namespace {

// Walks one table as bare engine rows, as records and fee by fee, to show what the record layer
// adds. The three benchmarks share a school that the first of them to run fills before its timed
// loop. 2,500 students * 10 years * 10 fees * 2 movements make the 500,000 rows.
constexpr int kAlumnos = 2500;
constexpr int kAnios = 10;
constexpr int kCuotas = 10;

void LlenaUnaVez() {
  // Static, so it is filled once and stays open until the program ends.
  static std::optional<Escuela> escuela;
  if (escuela) return;
  escuela.emplace();
  Transaccion transaccion(*Db);
  for (int alumno = 0; alumno < kAlumnos; ++alumno)
    for (int anio = kAnioDePrueba - kAnios; anio < kAnioDePrueba; ++anio)
      for (int mes = 1; mes <= kCuotas; ++mes)
        for (int codigo : {ccDebito, ccPago})
          CC.Graba({{kDocDni, alumno}, alumno / 2, PutAMD(anio, mes, 1 + codigo), codigo, Cuota(mes, anio), 1, 1, 100});
  transaccion.Commit();
  CC.Por(IdxCCCodi).Ultimo();  // builds the index
}

void WalkOfBareRows(benchmark::State& estado) {
  LlenaUnaVez();
  const PxEstructura estructura = CC.Columnas().Estructura(CC.Nombre());
  PxCursor cursor;
  // The same index as in WalkOfRecords, so both visit the rows in the same order.
  cursor.Abre(*Db, estructura, IdxCCCodi.numero);
  PxFila fila(estructura);
  for (auto _ : estado)
    for (PxStatus paso = cursor.Primero(); paso == kPxOk; paso = cursor.Siguiente()) cursor.Lee(fila);
}
BENCHMARK(WalkOfBareRows)->Unit(benchmark::kMillisecond);

void WalkOfRecords(benchmark::State& estado) {
  LlenaUnaVez();
  for (auto _ : estado)
    for (RCCTipo& movimiento : CC.Por(IdxCCCodi).Todos()) benchmark::DoNotOptimize(movimiento);
}
BENCHMARK(WalkOfRecords)->Unit(benchmark::kMillisecond);

// As every balance is found: a walk of its own for each fee.
void WalkOfOneFee(benchmark::State& estado) {
  LlenaUnaVez();
  // Moves to another student each time. The fee lies within the years filled, so each walk finds
  // its charge and its payment.
  int alumno = 0;
  for (auto _ : estado)
    for (RCCTipo& movimiento :
         CC.Por(IdxCCCodi).Con(DocTipo{kDocDni, ++alumno % kAlumnos}, Cuota(3, kAnioDePrueba - 1)))
      benchmark::DoNotOptimize(movimiento);
}
BENCHMARK(WalkOfOneFee);

}  // namespace
}  // namespace tizaro

BENCHMARK_MAIN();
