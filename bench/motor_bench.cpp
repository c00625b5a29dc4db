// The engine beside SQLite, on the same current-account rows and indexes. Point TMPDIR at a real disk: the commits
// measure its syncs. Both sides pay for their own checkpoints.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "engine/cursor.h"
#include "platform/archivos.h"
#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

// Times the same work on the engine's cursors and on prepared SQLite statements, over identical
// rows. Corre fills both tables, checks that they answer alike, registers the benchmarks and runs
// them together; the reporter keeps the mean times, from which the table of ratios is printed.
// Movimiento turns a row number into a row, so either side can write or look up row n without
// storing a list. The registered lambdas refer to Corre's locals, so the run must end before Corre
// returns.
constexpr int kFilas = 500'000;
constexpr int kAlumnos = 2'000;
// The order is that of the fields in CuentaCorriente and of the columns in SQLite's table, so one
// constant serves as field number and as column number.
enum { kDocumento, kFecha, kCodigo, kCuota, kFlia, kDebito, kRecibo, kImporte, kLugar };
// Positions in CuentaCorriente's list of keys, counted from 0. SQLite's i1 and i3 have the same
// columns as 1 and 3.
enum { kPorFamilia = 1, kPorCuotaDelAlumno = 3, kIndices = 5 };

PxEstructura CuentaCorriente(std::string nombre) {
  using enum PxTipo;
  return {std::move(nombre),
          {{"DOCUMENTO", Numero},
           {"FECHA", Fecha},
           {"CODIGO", Entero},
           {"CUOTA", Palabra},
           {"FLIA", Entero},
           {"NDEBITO", Numero},
           {"RECNRO", Numero},
           {"IMPORTE", Moneda},
           {"LPAGO", Entero}},
          {{kDocumento, kFecha, kCodigo, kCuota},
           {kFlia, kFecha, kCodigo},
           {kFecha, kCodigo},
           {kDocumento, kCuota, kCodigo},
           {kCuota}}};
}

const PxEstructura kGrande = CuentaCorriente("CTACTE");
const PxEstructura kVacia = CuentaCorriente("VACIA");

// Month after month, every student is charged a fee and then pays it.
struct Movimiento {
  // 2,000 charges come first, then the same students' payments, then the next month. Row 4,321 is
  // student 321 in month 4,321 / 2,000 / 2 = 1, and a charge because 4,321 / 2,000 % 2 = 0: date
  // 20160201, fee 116 * 256 + 2 = 29,698, family 160.
  explicit Movimiento(int numero) : debito(numero) {
    const int alumno = numero % kAlumnos, mes = numero / kAlumnos / 2;
    // 7919 and 100,000 share no factor, so the students get distinct documents, though not in
    // ascending order.
    documento = 1e10 + 20'000'000 + alumno * 7919 % 100'000;
    codigo = numero / kAlumnos % 2;
    fecha = (2016 + mes / 12) * 10000 + (mes % 12 + 1) * 100 + 1 + codigo * (alumno % 27);
    cuota = (116 + mes / 12) * 256 + mes % 12 + 1;
    flia = alumno / 2;
  }

  double documento, debito, importe = 1500;
  int fecha, codigo, cuota, flia;
};

// Unlike assert, it evaluates its argument in every build, so calls that do the real work can
// stand inside it.
void Exige(bool condicion) {
  if (!condicion) throw std::runtime_error("the benchmark's own work failed");
}

// Each side reads every field of the rows that it visits, and answers their sum.
class ConMotor {
 public:
  // Corre builds this over tables that Llena's process has already filled, so the rows must
  // survive CreaTabla being called again.
  ConMotor() {
    base_.CreaTabla(kGrande);
    base_.CreaTabla(kVacia);
    for (int indice = 0; indice < kIndices; ++indice) Exige(cursores_[indice].Abre(base_, kGrande, indice) == kPxOk);
  }

  void ArmaIndices() {
    for (PxCursor& cursor : cursores_) cursor.Primero();
  }

  // One transaction holds the whole batch, so a call pays for one commit however many rows it
  // writes. A failed insert throws before the commit.
  void Graba(int desde, int cantidad) {
    Transaccion transaccion(base_);
    for (int numero = desde; numero < desde + cantidad; ++numero) {
      Pon(Movimiento(numero));
      Exige(cursores_[0].Inserta(fila_) == kPxOk);
    }
    transaccion.Commit();
  }

  // Pon fills the whole row, but this index is keyed by document, fee and code, which together
  // name a single row. Lee then overwrites fila_ with the row found.
  double Busca(const Movimiento& movimiento) {
    PxCursor& cursor = cursores_[kPorCuotaDelAlumno];
    Pon(movimiento);
    // Its cost is part of the measured time: once per lookup here, once per row in Recorre.
    cursor.Refresca();
    Exige(cursor.Busca(fila_) == kPxOk);
    return Lee(cursor);
  }

  double Recorre() {
    PxCursor& cursor = cursores_[kPorFamilia];
    double suma = 0;
    for (PxStatus estado = cursor.Primero(); estado == kPxOk; estado = cursor.Siguiente()) {
      suma += Lee(cursor);
      cursor.Refresca();
    }
    return suma;
  }

 private:
  void Pon(const Movimiento& movimiento) {
    fila_.PonNumero(kDocumento, movimiento.documento);
    fila_.PonFecha(kFecha, movimiento.fecha);
    fila_.PonEntero(kCodigo, movimiento.codigo);
    fila_.PonEntero(kCuota, movimiento.cuota);
    fila_.PonEntero(kFlia, movimiento.flia);
    fila_.PonNumero(kDebito, movimiento.debito);
    fila_.PonNumero(kRecibo, movimiento.debito);
    fila_.PonNumero(kImporte, movimiento.importe);
    fila_.PonEntero(kLugar, 2);
  }

  double Lee(PxCursor& cursor) {
    cursor.Lee(fila_);
    double suma = fila_.Fecha(kFecha);
    for (const int campo : {kCodigo, kCuota, kFlia, kLugar}) suma += fila_.Entero(campo);
    for (const int campo : {kDocumento, kDebito, kRecibo, kImporte}) suma += fila_.Numero(campo);
    return suma;
  }

  // Declared before the cursors, so it is built before them and destroyed after them.
  BaseDeDatos base_{CarpetaInicial(), {.enRed = true}};
  PxCursor cursores_[kIndices];
  PxFila fila_{kGrande};
};

class ConSqlite {
 public:
  ConSqlite() {
    Exige(sqlite3_open((CarpetaInicial() / "ctacte.sqlite").c_str(), &base_) == SQLITE_OK);
    // In WAL mode, synchronous=FULL syncs the log at each commit. A negative cache size is in KiB,
    // so this allows about 100 MB.
    Ejecuta(R"(PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-100000;
        CREATE TABLE cc(documento REAL, fecha INT, codigo INT, cuota INT, flia INT, ndebito REAL, recnro REAL,
                        importe REAL, lpago INT, PRIMARY KEY(documento, fecha, codigo, cuota)) WITHOUT ROWID;
        CREATE INDEX i1 ON cc(flia, fecha, codigo);      CREATE INDEX i2 ON cc(fecha, codigo);
        CREATE INDEX i3 ON cc(documento, cuota, codigo); CREATE INDEX i4 ON cc(cuota))");
    // ?6 fills both ndebito and recnro, and the literal 2 fills lpago, just as Pon does for the
    // engine.
    inserta_ = Prepara("INSERT INTO cc VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7, 2)");
    // With INDEXED BY, preparation fails if the index cannot be used, so SQLite cannot quietly
    // choose another plan.
    busca_ = Prepara("SELECT * FROM cc INDEXED BY i3 WHERE documento = ? AND cuota = ? AND codigo = ? LIMIT 1");
    recorre_ = Prepara("SELECT * FROM cc INDEXED BY i1 ORDER BY flia, fecha, codigo");
    empieza_ = Prepara("BEGIN IMMEDIATE");
    confirma_ = Prepara("COMMIT");
  }
  ConSqlite(const ConSqlite&) = delete;
  // The statements go first: sqlite3_close refuses to close a connection that still has some.
  ~ConSqlite() {
    for (sqlite3_stmt* orden : {inserta_, busca_, recorre_, empieza_, confirma_}) sqlite3_finalize(orden);
    sqlite3_close(base_);
  }

  void Graba(int desde, int cantidad) {
    Ejecuta(empieza_);
    for (int numero = desde; numero < desde + cantidad; ++numero) {
      const Movimiento m(numero);
      Liga(inserta_, m.documento, m.fecha, m.codigo, m.cuota, m.flia, m.debito, m.importe);
      Ejecuta(inserta_);
    }
    Ejecuta(confirma_);
  }

  double Busca(const Movimiento& movimiento) {
    Liga(busca_, movimiento.documento, movimiento.cuota, movimiento.codigo);
    return Suma(busca_);
  }

  double Recorre() { return Suma(recorre_); }

 private:
  void Ejecuta(const char* texto) { Exige(sqlite3_exec(base_, texto, nullptr, nullptr, nullptr) == SQLITE_OK); }
  // The reset readies the statement for its next values; SQLite rejects a binding on one that was
  // stepped and not reset.
  static void Ejecuta(sqlite3_stmt* orden) { Exige(sqlite3_step(orden) == SQLITE_DONE && !sqlite3_reset(orden)); }

  sqlite3_stmt* Prepara(const char* texto) {
    sqlite3_stmt* orden = nullptr;
    Exige(sqlite3_prepare_v2(base_, texto, -1, &orden, nullptr) == SQLITE_OK);
    return orden;
  }

  static void LigaUno(sqlite3_stmt* orden, int lugar, int valor) { sqlite3_bind_int(orden, lugar, valor); }
  static void LigaUno(sqlite3_stmt* orden, int lugar, double valor) { sqlite3_bind_double(orden, lugar, valor); }
  // The fold runs from left to right, so the first value goes to parameter 1, and each value's
  // type picks the overload.
  static void Liga(sqlite3_stmt* orden, auto... valores) {
    int lugar = 0;
    (LigaUno(orden, ++lugar, valores), ...);
  }

  static double Suma(sqlite3_stmt* orden) {
    double suma = 0;
    while (sqlite3_step(orden) == SQLITE_ROW) {
      double fila = sqlite3_column_int(orden, kFecha);
      for (const int campo : {kCodigo, kCuota, kFlia, kLugar}) fila += sqlite3_column_int(orden, campo);
      for (const int campo : {kDocumento, kDebito, kRecibo, kImporte}) fila += sqlite3_column_double(orden, campo);
      suma += fila;
    }
    sqlite3_reset(orden);
    return suma;
  }

  sqlite3* base_ = nullptr;
  sqlite3_stmt *inserta_, *busca_, *recorre_, *empieza_, *confirma_;
};

constexpr int kRepeticiones = 5;

// With a fixed iteration count, the commit benchmarks add a known number of rows. The
// std::function keeps a lambda's own state, such as a generator or an offset, from one repetition
// to the next.
void Mide(const std::string& nombre, int veces, std::function<void()> trabajo) {
  const auto bucle = [trabajo](benchmark::State& estado) {
    while (estado.KeepRunning()) trabajo();
  };
  benchmark::RegisterBenchmark(nombre.c_str(), bucle)
      ->Iterations(veces)
      ->Repetitions(kRepeticiones)
      ->ReportAggregatesOnly()
      ->Unit(benchmark::kMicrosecond);
}

// The reads are registered first, while both tables still have kFilas rows.
void MideLecturas(const std::string& lado, auto& tabla) {
  // Both sides start from the default seed, so they look up the same sequence of rows, all of them
  // below kFilas.
  Mide("key/" + lado, 50'000, [&tabla, azar = std::minstd_rand()]() mutable {
    benchmark::DoNotOptimize(tabla.Busca(Movimiento(azar() % kFilas)));
  });
  Mide("walk/" + lado, 2, [&tabla] { benchmark::DoNotOptimize(tabla.Recorre()); });
}

// The counter lives in Corre and is shared by both batch sizes of one side, so each commit takes
// fresh row numbers and no key repeats.
void MideCommits(const std::string& lado, auto& tabla, int& grabadas, int filas, int veces) {
  Mide(fmt::format("commit{}/{}", filas, lado), veces,
       [&tabla, &grabadas, filas] { tabla.Graba(std::exchange(grabadas, grabadas + filas), filas); });
}

// Keeps each benchmark's mean, which unlike the median carries its share of the checkpoints.
class Cocientes : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& corridas) override {
    // function_name is the name as registered. The full run name also carries the iterations and
    // repetitions, and Compara would not find it.
    for (const Run& corrida : corridas)
      if (corrida.aggregate_name == "mean") tiempos_[corrida.run_name.function_name] = corrida.GetAdjustedRealTime();
  }

  // The ratio is the other's time over the engine's: 30 against 10 prints 3.00. A name without a
  // mean, as when a filter leaves it out, reads as 0.
  void Compara(const char* titulo, const std::string& nuestro, const std::string& otro, const char* meta) {
    fmt::print("{:<44}{:>12.2f}{:>12.2f}{:>8.2f}  {}\n", titulo, tiempos_[nuestro], tiempos_[otro],
               tiempos_[otro] / tiempos_[nuestro], meta);
  }

  void Muestra(const char* titulo, const std::string& nuestro) {
    fmt::print("{:<44}{:>12.2f}\n", titulo, tiempos_[nuestro]);
  }

 private:
  std::map<std::string, double> tiempos_;
};

// In a process of its own, so that this one's peak memory is that of using the table.
void Llena() {
  if (fork() == 0) {
    ConMotor().Graba(0, kFilas);
    _exit(0);
  }
  int salida = 0;
  Exige(wait(&salida) > 0 && salida == 0);
}

// On Linux ru_maxrss is in KiB, and it is a peak that never falls, so Corre reads it before SQLite
// takes any memory.
double PicoDeMegabytes() {
  rusage uso = {};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

void Corre() {
  // Declared first, so it outlives both databases and the append file.
  const CarpetaTemporal carpeta;
  Llena();
  ConMotor motor;
  motor.ArmaIndices();
  const double megabytes = PicoDeMegabytes();
  ConSqlite sqlite;
  sqlite.Graba(0, kFilas);
  // Exact comparison of doubles works because each field is a whole number and the total, about
  // 5e15, stays below 2^53; the order of the additions cannot change it.
  Exige(motor.Recorre() == sqlite.Recorre() && motor.Busca(Movimiento(4321)) == sqlite.Busca(Movimiento(4321)));

  MideLecturas("engine", motor);
  MideLecturas("sqlite", sqlite);
  for (const PxEstructura* tabla : {&kGrande, &kVacia}) {
    Mide("open/" + tabla->Nombre(), 200, [tabla] {
      BaseDeDatos base(CarpetaInicial(), {.enRed = true});
      Exige(PxCursor().Abre(base, *tabla, kPorFamilia) == kPxOk);
    });
  }
  Mide("load/CTACTE", 10, [] {
    BaseDeDatos base(CarpetaInicial(), {.enRed = true});
    PxCursor cursor;
    Exige(cursor.Abre(base, kGrande, 0) == kPxOk && cursor.Primero() == kPxOk);
  });
  Archivo suelto(carpeta / "append", Archivo::Modo::Nuevo);
  Mide("append", 400, [&suelto, largo = 0, bytes = std::string(180, 'x')]() mutable {
    suelto.Escribe(std::exchange(largo, largo + bytes.size()), bytes);
    suelto.Sincroniza();
  });
  int enMotor = kFilas, enSqlite = kFilas;
  // Over five repetitions each side gains 3 * 400 * 5 = 6,000 rows, then 2,000 * 18 * 5 = 180,000.
  for (const auto& [filas, veces] : {std::pair{3, 400}, {2000, 18}}) {
    MideCommits("engine", motor, enMotor, filas, veces);
    MideCommits("sqlite", sqlite, enSqlite, filas, veces);
  }

  Cocientes cocientes;
  benchmark::RunSpecifiedBenchmarks(&cocientes);
  fmt::print("{:<44}{:>12}{:>12}{:>8}  goal\n", "500,000 rows, microseconds", "engine", "yardstick", "ratio");
  cocientes.Compara("read by secondary key / SQLite", "key/engine", "key/sqlite", ">= 3");
  cocientes.Compara("walk in secondary order / SQLite", "walk/engine", "walk/sqlite", ">= 3");
  cocientes.Compara("commit of 3 rows / SQLite", "commit3/engine", "commit3/sqlite", "> 1");
  cocientes.Compara("commit of 3 rows / append and fdatasync", "commit3/engine", "append", ">= 0.5");
  cocientes.Compara("commit of 2,000 rows / SQLite", "commit2000/engine", "commit2000/sqlite", ">= 3");
  cocientes.Compara("opening the table / opening an empty one", "open/CTACTE", "open/VACIA", "about 1");
  cocientes.Muestra("first read, which loads the table", "load/CTACTE");
  fmt::print("peak memory with its five indexes: {:.0f} MB (goal: at most 100)\n", megabytes);
}

}  // namespace
}  // namespace tizaro

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tizaro::Corre();
}
