/*
 * Prints the book of one bank account and the list of balances of all bank accounts, both
 * following the accreditation date of the movements. In the book, movements before the period go
 * into the opening balance and the others are printed. A row stays open until the next movement
 * shows whether the day has ended, so the last one is closed after the loop. The list applies the
 * same sum, opening balance plus movements up to a date, to each account.
 */
#include "accounting/books/treasury/bancos.h"

#include <cmath>

#include "accounting/books/libros.h"
#include "tables/accounting/bancos.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/proveedores.h"
#include "ui/ventanas.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// A row fills it exactly: 17 for the dates, 10 for the cheque, 24 for the description, 30 for the
// two amounts and 15 for the balance.
constexpr int kAncho = 96;

struct RParamTipo {
  int Legajo = 0;
  Fecha DFecha = 0;
  Fecha HFecha = 0;
};

bool EsBancaria(const RCuentaTipo& cuenta) { return cuenta.TIPO == Cta_Bancaria; }

// What a bank movement was: its concept, and for a cheque issued, to whom.
std::string DescripcionDe(const RCMovTipo& linea) {
  const auto concepto = BCodi.Busca(linea.Tipo);
  std::string texto = concepto ? concepto->Descripcion : "** E R R O R **";
  if (linea.Tipo == RCMaster.Bco_Cheque) {
    const auto cabecera = CH.Busca(linea.Codigo);
    // The payee is the supplier's legal name, or the voucher's detail when no supplier is found; a
    // missing voucher is marked as an error.
    const auto proveedor = cabecera ? Prove.Busca(cabecera->Proveedor) : std::nullopt;
    texto += " " + (!cabecera ? std::string("*** E R R O R ***") : proveedor ? proveedor->RSocial : cabecera->Detalle);
  }
  return texto;
}

class LibroDeBanco {
 public:
  // The parameters and the account are copied, so the caller may pass temporaries. The heading
  // function holds `this`, so the object must not be copied or moved.
  LibroDeBanco(const RParamTipo& p, const RCuentaTipo& cuenta)
      : p_(p),
        cuenta_(cuenta),
        saldo_(cuenta.SALDO_ANT),
        listado_({.lineas = 60, .encabezado = [this](int hoja) { Encabezamiento(hoja); }}) {}

  void Imprime() {
    for (const RCMovTipo& linea : CMov.Por(IdxCMovAcred).Con(p_.Legajo)) {
      // Relies on the index giving the account's movements by accreditation date.
      if (linea.Acreditacion > p_.HFecha || ImpreParada()) break;
      if (linea.Acreditacion >= p_.DFecha)
        Movimiento(linea);
      else
        saldo_ += linea.Importe;  // before the period, or never accredited: part of the opening balance
    }
    if (!listado_.Empezado()) return;
    // Closes the row that the last movement left open, with the final balance.
    ImpreSaldo(true);
    Print(Cadena(kAncho, '-') + FF);
  }

 private:
  void Encabezamiento(int hoja) {
    Println(EliteOn + CondOff +
            FormatStr("LIBRO DE BANCO  -  %-48s-  %s  -  Hoja: %2d", RMaster.Nombre, MFecha(GetFecha()), hoja));
    Raya(kAncho);
    Println(FormatStr("Cuenta: %-30s | Desde el %s hasta el %s.", cuenta_.DESCRIPCION, MFecha(p_.DFecha),
                      MFecha(p_.HFecha)));
    EntreRayas(kAncho,
               {" Fecha    F.Mov.   Cheque  Descripcion                     Debe           Haber          Saldo"});
  }

  // Each line is left open for the balance, which shows only at the last movement of a day.
  void Movimiento(const RCMovTipo& linea) {
    // Closes the previous row while saldo_ still lacks the new movement, and before a new sheet
    // can begin. With movements on days 3, 3 and 4, the first row gets no balance and the second
    // gets one when the third arrives.
    if (listado_.Empezado()) ImpreSaldo(acreditacion_ != linea.Acreditacion);
    // Has to be read before HaceLugar begins the first sheet.
    const bool primero = !listado_.Empezado();
    listado_.HaceLugar();
    if (primero) {
      ImpreLinea("", 0, "Saldo Anterior", 0);
      ImpreSaldo(true);
    }
    std::string fecha = MFecha(linea.Acreditacion);
    // The movement's own date is added only when it differs; two dates and a space fill the 17
    // columns.
    if (linea.Fecha != linea.Acreditacion) fecha += " " + MFecha(linea.Fecha);
    ImpreLinea(fecha, linea.Cheque, DescripcionDe(linea), linea.Importe);
    saldo_ += linea.Importe;
    acreditacion_ = linea.Acreditacion;
  }

  static void ImpreLinea(std::string_view fecha, int64_t cheque, std::string_view descripcion, double importe) {
    const Cifra monto = Importe(std::fabs(importe), 15);
    // The sign chooses the column and the figure is printed without it: -80 leaves 15 blanks and
    // then shows 80 under Haber.
    Print(UsingS(fecha, 17) + (cheque != 0 ? " " + StrL(cheque, 8) + " " : Spc(10)) + UsingS(descripcion, 24) +
          (FRd(importe, 4) < 0 ? Spc(15) + monto : monto + Spc(15)));
  }

  void ImpreSaldo(bool conSaldo) { listado_.Sigue(conSaldo ? Importe(saldo_, 15) : Cifra()); }

  RParamTipo p_;
  RCuentaTipo cuenta_;
  double saldo_;
  Fecha acreditacion_ = 0;  // of the movement printed last
  Listado listado_;
};

}  // namespace

void LibroBanco() {
  const Ventana ventana({4, 12, 77, 22}, " Libro de Banco ");
  for (;;) {
    RParamTipo p;
    Form form;
    CampoDeCuenta(form, {2, 2}, " Legajo        : ", p.Legajo, 999, EsBancaria);
    form.Add<FDate>({2, 4}, " Desde Fecha   : ", p.DFecha);
    form.Add<FDate>({2, 5}, " Desde Hasta   : ", p.HFecha);
    // Looks the account up at each call, because p.Legajo changes while the form is in use. Once
    // the form is accepted it has a value, so it can be dereferenced below.
    const auto cuenta = [&] { return Cuenta.Busca(p.Legajo); };
    if (!PideParametros(form, PieDeTesoreria(8), [&] { return cuenta() && EsBancaria(*cuenta()); })) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    LibroDeBanco(p, *cuenta()).Imprime();
  }
}

void SaldoBanco() {
  const Ventana ventana({4, 15, 77, 22}, " Saldos de Cuentas Bancarias ");
  Fecha hasta = GetFecha();
  Form form;
  form.Add<FDate>({2, 2}, " Saldos hasta Fecha   : ", hasta);
  if (!PideParametros(form, PieDeTesoreria(5))) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Listado listado({.lineas = 60, .encabezado = [hasta](int hoja) {
                     Println(PicaOn + CondOff +
                             FormatStr("SALDOS DE CTAS. BANCARIAS - %-31s- %s - Hoja: %2d", RMaster.Nombre,
                                       MFecha(GetFecha()), hoja));
                     EntreRayas(80,
                                {" Legajo   Nombre de la Cuenta                            Saldo al " + MFecha(hasta)});
                   }});
  for (const RCuentaTipo& cuenta : Cuenta.Todos()) {
    if (ImpreParada()) break;
    if (!EsBancaria(cuenta)) continue;
    double saldo = cuenta.SALDO_ANT;
    for (const RCMovTipo& linea : CMov.Por(IdxCMovAcred).Con(cuenta.LEGAJO)) {
      // Movements with no accreditation date are counted too, as in the opening balance of the
      // book.
      if (linea.Acreditacion > hasta) break;
      saldo += linea.Importe;
    }
    listado.HaceLugar();
    listado.Sigue(LF + FormatStr("%6d   %-46s", cuenta.LEGAJO, cuenta.DESCRIPCION) + Importe(saldo, 16));
  }
  if (!listado.Empezado()) return;
  Print(LF + Cadena(80, '-') + FF);
}

}  // namespace tizaro
