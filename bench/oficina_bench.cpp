// The office's day on a large school beside the same school with one year of history: the real program on a test
// terminal, driven by keys, whose clock does not sleep (so windows open without their animation). Each figure is the
// median of a few runs; the goals are ratios within this run.
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "support/puesto.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/operaciones.h"
#include "tables/fees/aranceles.h"
#include "util/contador.h"
#include "util/fechas.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// Builds a school with one year of history and then one with ten, and times the same office tasks
// on each. Historia and Comprobantes generate the data by arithmetic alone and hand each item to a
// callback, so the same generators count the rows, fill the tables and write the yardstick's
// journal. A Medicion owns one school: it fills it in a child process, drives workstations by
// keys, checks what they recorded and returns its Figuras. Corre then prints the two sets side by
// side. The measures run in a fixed order, since payments and billing change the tables that later
// steps read.
constexpr int kVeces = 5;  // runs of each measure
constexpr int kAlumnos = 2'000;
constexpr int kFamilias = 1'300;
// The hundreds are the level, from 1 to 4, which sets the fee: grade 203 pays ArancelDe(2) =
// 201,500. Twenty grades give 100 students in each.
constexpr int kGrados[] = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205,
                           206, 207, 301, 302, 303, 304, 305, 401, 402, 403};
constexpr int kComprobantesPorMes = 208;  // of four lines: about 100,000 lines in ten years
// The last fee that Cuotas returns. Historia leaves it unpaid, so the payments found for it are
// those that Cobra typed.
const Cuota kCuotaAlCobro(3, kAnioDePrueba);

DocTipo DocumentoDe(int alumno) { return {kDocDni, 40'000'000 + alumno}; }
// Families 1 to 700 have two students and the other 600 have one: students 0 and 1,300 are both in
// family 1.
int FamiliaDe(int alumno) { return alumno % kFamilias + 1; }
int GradoDe(int alumno) { return kGrados[alumno % std::size(kGrados)]; }
int LegajoDe(int alumno) { return alumno + 1; }
double ArancelDe(int nivel) { return 100'000.0 * nivel + 1'500; }

// The fees of the school's history, the last being this month's: April of `anios` years ago up to March.
std::vector<Cuota> Cuotas(int anios) {
  std::vector<Cuota> cuotas;
  for (int mes = 0; mes < 12 * anios; ++mes) {
    // Counting in months carries the year by itself: with one year, mes 8 is December of the year
    // before, and mes 9 is January of kAnioDePrueba.
    const int desde = (kAnioDePrueba - anios) * 12 + 3 + mes;  // months since year 0, April first
    cuotas.emplace_back(desde % 12 + 1, desde / 12);
  }
  return cuotas;
}

// Every student is charged every fee on the 1st and pays it on the 5th, once a year late with a surcharge; one in 25
// leaves one fee a year unpaid; nobody has paid this month's yet.
void Historia(int anios, const std::function<void(const RCCTipo&)>& graba) {
  // Both counters run through the whole history. A fee left unpaid takes a debit number but no
  // receipt number.
  int debitos = 0, recibos = 0;
  const std::vector<Cuota> cuotas = Cuotas(anios);
  for (size_t orden = 0; orden < cuotas.size(); ++orden) {
    const Cuota cuota = cuotas[orden];
    const int anio = cuota.Anio(), mes = cuota.Nro();
    for (int alumno = 0; alumno < kAlumnos; ++alumno) {
      const DocTipo doc = DocumentoDe(alumno);
      const double importe = ArancelDe(GradoDe(alumno) / 100);
      const int debito = ++debitos;
      graba({doc, FamiliaDe(alumno), PutAMD(anio, mes, 1), ccDebito, cuota, debito, 0, importe});
      const bool alCobro = orden + 1 == cuotas.size();
      // Student 25 skips February of each year, since 25 / 25 % 12 + 1 = 2. This is tested before
      // the late payment, so an unpaid fee gets no surcharge either.
      const bool impaga = alumno % 25 == 0 && mes == alumno / 25 % 12 + 1;
      if (alCobro || impaga) continue;
      RCCTipo pago{
          doc,    FamiliaDe(alumno), PutAMD(anio, mes, 5), ccPago, cuota, debito, kRecibosPorSucursal + ++recibos,
          importe};
      pago.LPago = lpCaja;
      if (mes == alumno % 12 + 1) {
        // The 15th lies between the due dates of the 10th and the 20th that Escribe sets.
        pago.Fecha = PutAMD(anio, mes, 15);
        // The copy must follow the new date and precede the new amount: the surcharge shares the
        // payment's date and receipt, but is a tenth of the plain fee. A fee of 101,500 gives a
        // surcharge of 10,150 and a payment of 111,650.
        RCCTipo recargo = pago;
        recargo.Codigo = ccRec1Vto;
        recargo.Importe = importe / 10;
        graba(recargo);
        pago.Importe += recargo.Importe;
      }
      graba(pago);
    }
  }
}

constexpr int kCaja = 10;
// Vouchers rotate through accounts 30 to 70 for income and 100 to 170 for expenses. Cuentas calls
// the same functions to create them, so each account posted to exists.
int CuentaDeIngreso(int comprobante) { return 30 + comprobante % 5 * 10; }
int CuentaDeGasto(int comprobante) { return 100 + comprobante % 8 * 10; }

// Each voucher takes in an amount and spends another, through the cash account.
void Comprobantes(int anios, const std::function<void(const RCHTipo&, const std::vector<RCMovTipo>&)>& asienta) {
  // Numbered from 1 without a break across the months, and used as the voucher's code and as its
  // number.
  int codigo = 0;
  for (const Cuota mes : Cuotas(anios)) {
    for (int cual = 0; cual < kComprobantesPorMes; ++cual) {
      ++codigo;
      // Days stop at 28, so the date exists in February too.
      const Fecha fecha = PutAMD(mes.Anio(), mes.Nro(), cual % 28 + 1);
      // Worked out in cents: voucher 1 takes in (100,000 + 7,919) / 100 = 1,079.19.
      const double entra = (100'000 + codigo * 7'919 % 9'000'000) / 100.0;
      const double sale = (50'000 + codigo * 104'729 % 4'000'000) / 100.0;
      // Each amount appears once with either sign, so the four lines of a voucher add up to zero.
      asienta(
          {.Codigo = codigo, .Fecha = fecha, .Tipo = 2, .Numero = codigo},
          {{.Codigo = codigo, .Movimiento = 1, .Legajo = kCaja, .Fecha = fecha, .Importe = entra},
           {.Codigo = codigo, .Movimiento = 2, .Legajo = CuentaDeIngreso(codigo), .Fecha = fecha, .Importe = -entra},
           {.Codigo = codigo, .Movimiento = 3, .Legajo = CuentaDeGasto(codigo), .Fecha = fecha, .Importe = sale},
           {.Codigo = codigo, .Movimiento = 4, .Legajo = kCaja, .Fecha = fecha, .Importe = -sale}});
    }
  }
}

void Exige(bool condicion, const char* que) {
  if (!condicion) throw std::runtime_error(std::string("the benchmark could not ") + que);
}

void Inscribe(Escuela& escuela) {
  const char* apellidos[] = {"ACOSTA", "BENITEZ", "CABRERA", "DOMINGUEZ", "ESPINOSA", "FERREYRA", "GIMENEZ", "HERRERA"};
  const char* nombres[] = {"ANA", "BRUNO", "CLARA", "DIEGO", "ELENA", "FACUNDO", "GRETA", "HUGO", "INES", "JUAN"};
  for (int alumno = 0; alumno < kAlumnos; ++alumno) {
    const int familia = FamiliaDe(alumno);
    // The surname depends on the family, so its students share it; the student's number at the end
    // keeps names distinct.
    const std::string nombre = fmt::format("{} {} {}", apellidos[familia % 8], nombres[alumno % 10], alumno);
    escuela.Inscribe(DocumentoDe(alumno), nombre, familia, GradoDe(alumno), LegajoDe(alumno));
  }
  // A family in four pays by card.
  for (int numero = 1; numero <= kFamilias; numero += 4) {
    // value() throws if the family is not there, so this loop must follow the enrolment of the
    // students.
    RFliaTipo familia = Flia.Busca(numero).value();
    familia.Debito_Auto = 'X';
    familia.Debito_Tarjeta = fmt::format("4507{:012}", numero);
    familia.Debito_FAlta = 20200301;
    Exige(Flia.Guarda(familia), "give a family its card");
  }
}

void Cuentas(Escuela& escuela) {
  escuela.AltaCuenta(kCaja, 11010100, "CAJA", 1, 250'000);
  for (int cual = 0; cual < 5; ++cual)
    escuela.AltaCuenta(CuentaDeIngreso(cual), 41010100 + cual * 100, fmt::format("INGRESOS {}", cual + 1));
  for (int cual = 0; cual < 8; ++cual)
    escuela.AltaCuenta(CuentaDeGasto(cual), 51010100 + cual * 100, fmt::format("GASTOS {}", cual + 1));
}

// The same postings as a journal for the yardstick.
void EscribeDiario(int anios, const Ruta& archivo) {
  std::ofstream diario(archivo);
  Comprobantes(anios, [&diario](const RCHTipo& cabecera, const std::vector<RCMovTipo>& lineas) {
    // Ledger's format: a date and a title, then indented postings. At least two spaces must part
    // an account from its amount, or the amount is read as part of the name.
    diario << fmt::format("{:04}/{:02}/{:02} Comprobante {}\n", cabecera.Fecha / 10000, cabecera.Fecha / 100 % 100,
                          cabecera.Fecha % 100, cabecera.Codigo);
    for (const RCMovTipo& linea : lineas) diario << fmt::format("    Cuenta{}  {:.2f}\n", linea.Legajo, linea.Importe);
    diario << '\n';
  });
}

void Escribe(Escuela& escuela, int anios) {
  {
    // The inner block ends this transaction before the one for the movements begins.
    Transaccion transaccion(*Db);
    Inscribe(escuela);
    Cuentas(escuela);
    RCMaster.Nombre = RMaster.Nombre;
    GrabaCMaster(RCMaster);
    Exige(Cpro.Guarda({.Numero = 2, .Descripcion = "RECIBO", .Descripcion2 = "RC"}), "write a voucher type");
    std::vector<Cuota> cuotas = Cuotas(anios);
    // April to August, the months that MideLaLiquidacion bills; both loops take their bounds from
    // kVeces. Only the fees and due dates are written here, no charges.
    for (int mes = 4; mes < 4 + kVeces; ++mes) cuotas.emplace_back(mes, kAnioDePrueba);  // billed by the workstations
    for (const Cuota cuota : cuotas) {
      for (int nivel = 1; nivel <= 4; ++nivel) escuela.FijaArancel(cuota, nivel, {ArancelDe(nivel)});
      const auto dia = [&cuota](int numero) { return PutAMD(cuota.Anio(), cuota.Nro(), numero); };
      escuela.FijaVencimientos(cuota, {{dia(10), 0}, {dia(20), 10}, {0, 0}, {dia(1), 0}});
    }
    transaccion.Commit();
  }
  Transaccion movimientos(*Db);
  Historia(anios, [](const RCCTipo& movimiento) { Exige(CC.Graba(movimiento), "write a movement"); });
  Comprobantes(anios, [](const RCHTipo& cabecera, const std::vector<RCMovTipo>& lineas) {
    Exige(CH.Graba(cabecera), "write a voucher");
    for (const RCMovTipo& linea : lineas) Exige(CMov.Graba(linea), "write a voucher's line");
  });
  movimientos.Commit();
  // Done in the child, after the last commit, so the workstations do not begin with the history
  // still in the journal.
  Db->Consolida();
}

// Written in a process of its own, so that the workstations that this one starts begin small.
void Llena(Escuela& escuela, int anios) {
  // Output still in the buffers would be copied into the child and could be written twice.
  std::fflush(nullptr);
  const pid_t hijo = fork();
  if (hijo == 0) {
    // An exception must not leave Llena in the child: it would unwind the child's copy of the
    // Escuela and of everything else up to main.
    try {
      Escribe(escuela, anios);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(1);
    }
    _exit(0);
  }
  int salida = 0;
  Exige(waitpid(hijo, &salida, 0) == hijo && salida == 0, "fill the school");
}

double Segundos(const std::function<void()>& trabajo) {
  const auto inicio = std::chrono::steady_clock::now();
  trabajo();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Takes a copy to sort and must not be empty. Five times give the third; an even number would give
// the upper of the middle two.
double Mediana(std::vector<double> tiempos) {
  std::ranges::sort(tiempos);
  return tiempos[tiempos.size() / 2];
}

// VmHWM is the peak resident memory in kB. stod skips the blanks before the number and stops at
// the unit. The process must still be alive when this is called.
double MegabytesDe(pid_t proceso) {
  std::ifstream estado(fmt::format("/proc/{}/status", proceso));
  for (std::string linea; std::getline(estado, linea);)
    if (linea.starts_with("VmHWM:")) return std::stod(linea.substr(6)) / 1024;
  return 0;
}

// Checks before each key, so at the menu it presses nothing. After six Escapes without reaching
// it, it throws rather than let later keys go to the wrong window.
void AlMenu(Puesto& puesto) {
  for (int vez = 0; vez < 6 && !puesto.EnElMenu(); ++vez) puesto.Tecla(CEsc);
  Exige(puesto.EnElMenu(), "come back to the menu");
}

// Does not go back to the menu. The callers do that with AlMenu outside the timed part, whereas
// Cobra and Liquida include it in theirs.
void Imprime(Puesto& puesto, int comando, std::string_view teclas) {
  puesto.Menu(comando).Escribe(teclas).Tecla(CSave).Escribe("1");
}

// From the menu to the printed job, over the whole school.
struct Informe {
  int comando;
  const char* nombre;
  std::string teclas;
  bool deComprobantes = false;  // reads the voucher lines rather than the current account
};

// The keys are the same for both schools, so the ranges that begin in April 2016 simply find fewer
// rows in the smaller one.
const Informe kInformes[] = {
    {1718, "balances list", ""},
    {1715, "owed fees", "1\r1300\r\r\r4/16\r3/26"},
    {1754, "debt statistics", "4/16..3/26\r160326"},
    {1741, "fees book, one level", "2\r0..14"},
    {1723, "collections book", "2\r010416\r160326\rL"},
    {1448, "automatic-debit export", "3/26\r\r200326\r0\rA"},
    {376, "trial balance", "010116\r160326", true},
    {372, "account ledger", "10\r010116\r160326", true},
};
// Points by position at the trial balance; a report inserted before it would shift it.
const Informe& kBalance = kInformes[6];

// Place, fee, percentage, date, the student and a receipt number beyond the school's, then the second due date.
void Cobra(Puesto& puesto, int alumno) {
  puesto.Menu(161).Escribe("\r3/26\r\r").Tecla(CClear);
  puesto.Escribe(fmt::format("100\r150326\r{}-{}\r", GradoDe(alumno) / 100, LegajoDe(alumno)));
  puesto.Escribe(fmt::format("1-{}\r", 900'000 + alumno)).Tecla(CRight).Tecla(CEnter).Tecla(CSave);
  AlMenu(puesto);
}

// The run, then its charges into the current account.
void Liquida(Puesto& puesto, Cuota cuota, int primerDebito) {
  puesto.Menu(143).Escribe(CuotaStr(cuota) + "\r" + std::to_string(primerDebito)).Tecla(CSave);
  AlMenu(puesto);
  puesto.Menu(145).Tecla(CSave);
  AlMenu(puesto);
}

// The time includes starting the process, and the report goes to /dev/null. execlp returns only on
// failure; the child then exits with 127 and Exige throws, as when ledger is not installed.
double Ledger(const Ruta& diario) {
  return Segundos([&] {
    std::fflush(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
      const int nulo = open("/dev/null", O_WRONLY);
      dup2(nulo, STDOUT_FILENO);
      execlp("ledger", "ledger", "-f", diario.c_str(), "balance", nullptr);
      _exit(127);
    }
    int salida = 0;
    Exige(waitpid(hijo, &salida, 0) == hijo && salida == 0, "run ledger balance");
  });
}

// Times are in seconds. The maps are keyed by menu command, and Corre looks them up with the same
// kInformes.
struct Figuras {
  size_t movimientos = 0, lineas = 0;
  double arranque = 0, primerPago = 0, pago = 0, pagoMasLento = 0, liquidacion = 0, balanceEnFrio = 0, ledger = 0;
  double consolidacion = 0, megabytes = 0;
  std::map<int, double> informes;
  std::map<int, size_t> impresas;
  std::vector<std::string> avisos;
};

class Medicion {
 public:
  // The generators depend only on the number of years, so these dry runs count exactly the rows
  // that the child then writes.
  explicit Medicion(int anios) {
    Historia(anios, [&](const RCCTipo&) { ++figuras_.movimientos; });
    Comprobantes(anios,
                 [&](const RCHTipo&, const std::vector<RCMovTipo>& lineas) { figuras_.lineas += lineas.size(); });
    Llena(escuela_, anios);
    EscribeDiario(anios, escuela_ / "diario.ledger");
  }

  // Comprueba needs the payments and charges of the steps before it. The checkpoint goes last
  // because it alters a movement.
  Figuras Mide() {
    MideLaCaja();
    MideElBalanceEnFrio();
    MideLosInformes();
    MideLaLiquidacion();
    Comprueba();
    MideLaConsolidacion();
    return figuras_;
  }

 private:
  // Each workstation starts, takes a first payment with nothing loaded, then a few more.
  void MideLaCaja() {
    std::vector<double> arranques, primeros, pagos;
    for (int vez = 0; vez < kVeces; ++vez) {
      // An optional lets the constructor run inside the timed lambda while the workstation lives
      // on for the payments.
      std::optional<Puesto> puesto;
      arranques.push_back(Segundos([&] { puesto.emplace(escuela_); }));
      primeros.push_back(Segundos([&] { Cobra(*puesto, cobrados_++); }));
      for (int pago = 0; pago < kVeces; ++pago) pagos.push_back(Segundos([&] { Cobra(*puesto, cobrados_++); }));
      Anota(*puesto);
    }
    figuras_.arranque = Mediana(arranques);
    figuras_.primerPago = Mediana(primeros);
    figuras_.pago = Mediana(pagos);
    figuras_.pagoMasLento = std::ranges::max(pagos);
  }

  void MideElBalanceEnFrio() {
    std::vector<double> frios, ledgers;
    for (int vez = 0; vez < kVeces; ++vez) {
      // A new workstation each time, so no run finds tables loaded by the one before. Its start is
      // not timed.
      Puesto puesto(escuela_);
      frios.push_back(Segundos([&] { Imprime(puesto, kBalance.comando, kBalance.teclas); }));
      AlMenu(puesto);
      Anota(puesto);
      ledgers.push_back(Ledger(escuela_ / "diario.ledger"));
    }
    figuras_.balanceEnFrio = Mediana(frios);
    figuras_.ledger = Mediana(ledgers);
  }

  // On a workstation of its own that has loaded what the report needs once.
  void MideLosInformes() {
    for (const Informe& informe : kInformes) {
      Puesto puesto(escuela_);
      std::vector<double> tiempos;
      // Six runs, of which the first only loads the tables and is dropped.
      for (int vez = 0; vez <= kVeces; ++vez) {
        const double tiempo = Segundos([&] { Imprime(puesto, informe.comando, informe.teclas); });
        if (vez > 0) tiempos.push_back(tiempo);
        AlMenu(puesto);
      }
      figuras_.informes[informe.comando] = Mediana(tiempos);
      figuras_.impresas[informe.comando] = puesto.LineasImpresas().size();
      Anota(puesto);
    }
  }

  // Next month's fee and those after it, each numbered apart from the others.
  void MideLaLiquidacion() {
    Puesto puesto(escuela_);
    // An untimed payment first, so that the billing does not pay for the first load. It counts in
    // cobrados_, as Comprueba expects.
    Cobra(puesto, cobrados_++);
    std::vector<double> tiempos;
    // April's debits begin at 4,000,000 and May's at 5,000,000. A fee takes 2,000 numbers and ten
    // years of history only 240,000, so the ranges never meet.
    for (int mes = 4; mes < 4 + kVeces; ++mes)
      tiempos.push_back(Segundos([&] { Liquida(puesto, Cuota(mes, kAnioDePrueba), mes * 1'000'000); }));
    figuras_.liquidacion = Mediana(tiempos);
    Anota(puesto);
  }

  // What the workstations did is in the tables. Read here only now, so that they all started small.
  void Comprueba() {
    int cargos = 0, pagos = 0;
    for (const RCCTipo& movimiento : CC.Por(IdxCCCodi).Todos()) {
      // The history ends in March, so charges from April on can only come from the billing: 5 *
      // 2,000 = 10,000 are expected.
      cargos +=
          movimiento.Codigo == ccDebito && movimiento.Cuota.Anio() == kAnioDePrueba && movimiento.Cuota.Nro() >= 4;
      pagos += movimiento.Codigo == ccPago && movimiento.Cuota == kCuotaAlCobro;
    }
    // A mismatch does not stop the run: it is kept as a warning and printed below the figures.
    if (cargos != kVeces * kAlumnos) figuras_.avisos.push_back(fmt::format("billing charged {} fees", cargos));
    if (pagos != cobrados_) figuras_.avisos.push_back(fmt::format("{} of {} payments were recorded", pagos, cobrados_));
  }

  // What the commit pays that leaves the journal past its limit: all the tables that it names are written anew.
  void MideLaConsolidacion() {
    // The old record is kept intact because Refo takes both it and its replacement. This is timed
    // once, not as a median.
    const RCCTipo viejo = CC.Por(IdxCCCodi).Ultimo().value();
    RCCTipo nuevo = viejo;
    nuevo.Importe += 1;
    figuras_.consolidacion = Segundos([&] {
      Transaccion transaccion(*Db);
      Exige(CC.Refo(viejo, nuevo), "change a movement");
      transaccion.Commit();
      Db->Consolida();
    });
  }

  // Keeps the highest peak among the workstations, each noted while its process is still running.
  void Anota(const Puesto& puesto) { figuras_.megabytes = std::max(figuras_.megabytes, MegabytesDe(puesto.Hijo())); }

  Escuela escuela_;
  Figuras figuras_;
  int cobrados_ = 0;
};

void Fila(std::string_view que, double grande, double chica, std::string_view cociente, std::string_view meta) {
  fmt::print("{:<46}{:>10.3f}{:>10.3f}{:>9}  {}\n", que, grande, chica, cociente, meta);
}

std::string Cociente(double a, double b) { return fmt::format("{:.2f}", a / b); }

void Corre() {
  // One school at a time: the tables are the process's globals.
  const Figuras chica = Medicion(1).Mide();
  const Figuras grande = Medicion(10).Mide();
  fmt::print("\n{} movements and {} voucher lines beside {} and {}. Medians of {} runs.\n", grande.movimientos,
             grande.lineas, chica.movimientos, chica.lineas, kVeces);
  fmt::print("{:<46}{:>10}{:>10}{:>9}  goal\n", "seconds", "10 years", "1 year", "ratio");
  Fila("start to the menu", grande.arranque, chica.arranque, Cociente(grande.arranque, chica.arranque), "<= 2");
  Fila("a payment, tables loaded", grande.pago, chica.pago, Cociente(grande.pago, chica.pago), "<= 2");
  Fila("  the slowest of them", grande.pagoMasLento, chica.pagoMasLento, "", "");
  Fila("billing one fee", grande.liquidacion, chica.liquidacion, Cociente(grande.liquidacion, chica.liquidacion),
       "<= 2");
  Fila("the first payment after starting", grande.primerPago, chica.primerPago, "", "about 0.5 s");
  fmt::print("{:<46}{:>20}{:>9}\n", "reports and exports (lines printed)", "", "per row");
  for (const Informe& informe : kInformes) {
    // The growth in rows of the kind that the report reads. If the rows grow 10 times and the time
    // 12 times, the ratio printed is 1.20.
    const double filas =
        informe.deComprobantes ? 1.0 * grande.lineas / chica.lineas : 1.0 * grande.movimientos / chica.movimientos;
    const double t = grande.informes.at(informe.comando), c = chica.informes.at(informe.comando);
    Fila(fmt::format("{} {} ({})", informe.comando, informe.nombre, grande.impresas.at(informe.comando)), t, c,
         Cociente(t / filas, c), "about 1 s; <= 2");
  }
  Fila("trial balance, nothing loaded", grande.balanceEnFrio, chica.balanceEnFrio, "", "");
  // This ratio compares ledger with the cold trial balance of the same large school, not with the
  // small one.
  Fila("ledger balance on the same postings", grande.ledger, chica.ledger,
       Cociente(grande.ledger, grande.balanceEnFrio), ">= 5 times as long");
  Fila("checkpoint after a commit fills the journal", grande.consolidacion, chica.consolidacion,
       Cociente(grande.consolidacion, chica.consolidacion), "");
  fmt::print("peak memory of a workstation: {:.0f} MB beside {:.0f} MB (goal: at most 150)\n", grande.megabytes,
             chica.megabytes);
  for (const Figuras* figuras : {&chica, &grande})
    for (const std::string& aviso : figuras->avisos) fmt::print("warning: {}\n", aviso);
}

}  // namespace
}  // namespace tizaro

int main() {
  try {
    tizaro::Corre();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
