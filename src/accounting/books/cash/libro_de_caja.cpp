/*
 * Prints a cash book day by day, with a balance that runs on from a typed opening figure. Both
 * entry points go through ImprimeLibro, which asks for the parameters, opens the printer and
 * builds a LibroDeCaja for one of the two books. Imprime steps through the calendar, Dia gathers
 * the entries of one day from the tables and Linea prints them. saldo_ changes in Linea alone, so
 * the order in which Dia takes its sources is also the order of the balances on paper.
 */
#include "accounting/books/cash/libro_de_caja.h"

#include <cmath>

#include "accounting/books/libros.h"
#include "accounting/books/pagos.h"
#include "tables/accounting/caja.h"
#include "tables/fees/documentos.h"
#include "tables/students/familias.h"
#include "ui/ventanas.h"
#include "util/contador.h"
#include "util/orden.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;

struct RParamTipo {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  double Saldo_Caja = 0;
};

enum class Libro { Caja, Cuenta };

// Without an end date nothing is printed; a book that has one needs a day to start from.
bool InParametros(RParamTipo& p) {
  p = {};
  Form form;
  form.Add<FDate>({2, 2}, " Desde Fecha       : ", p.FInicial);
  form.Add<FDate>({2, 4}, " Hasta Fecha       : ", p.FFinal);
  form.Add<FImporte>({2, 6}, " Saldo Inicial de Caja : ", p.Saldo_Caja, 12, 2);
  return PideParametros(form, PieDeCaja(9), [&] { return p.FFinal == 0 || p.FInicial != 0; }) && p.FFinal != 0;
}

class LibroDeCaja {
 public:
  // The heading callback holds this, so the object has to stay where it was built while listado_
  // can call it.
  LibroDeCaja(Libro libro, const RParamTipo& p)
      : libro_(libro),
        p_(p),
        saldo_(p.Saldo_Caja),
        listado_({.lineas = 60, .encabezado = [this](int hoja) { Encab(hoja); }}) {}

  void Imprime() {
    // Starting the page here gives the cash box book its heading even when the period has no
    // entries.
    if (libro_ == Libro::Caja) listado_.NuevaHoja();
    Fecha dia = p_.FInicial;
    do {
      primeraDelDia_ = true;
      if (!Dia(dia)) break;
      Incfecha(dia);
    } while (dia <= p_.FFinal);
    Print(Cadena(kAncho, '-') + PicaOn + FF);
  }

 private:
  void Encab(int hoja) {
    Println(EliteOn + CondOff + FormatStr("LIBRO DE CAJA  --  %-33s", RMaster.Nombre) + Spc(16) + MFecha(GetFecha()) +
            (libro_ == Libro::Caja ? "  -  Hoja Nro.: " : "  -  Hoja Nro.:") + StrL(hoja, 2));
    Raya(kAncho);
    Println(" Desde el " + MFecha(p_.FInicial) + " hasta el " + MFecha(p_.FFinal) + Spc(8) +
            "   Saldo Inicial de Caja : " + Importe(p_.Saldo_Caja, 14));
    EntreRayas(kAncho,
               {"Día Detalle                                           Debe            Haber           Saldo"_cp});
  }

  // One line of the day; `importe` is positive for money in.
  void Linea(const std::string& detalle, double importe) {
    // The balance moves first, so the line shows it after the entry: with 100.00 in hand, an
    // importe of -30 prints 30.00 under Haber and a balance of 70.00.
    saldo_ += importe;
    listado_.HaceLugar();
    // The day number, the last two digits of the date, goes on the first line of the day; exchange
    // clears the flag for the lines that follow.
    const std::string dia = std::exchange(primeraDelDia_, false) ? StrL(dia_ % 100, 2) + " " : Spc(3);
    const Cifra monto = Importe(std::fabs(importe), 16);
    listado_.Sigue(dia + UsingS(detalle, 45) + (importe >= 0 ? monto + Spc(16) : Spc(16) + monto) +
                   Importe(saldo_, 16));
  }

  // False when the book ends here.
  bool Dia(Fecha dia) {
    dia_ = dia;
    if (libro_ == Libro::Caja) {
      for (const RCajaTipo& movimiento : Caja.Por(IdxCajaFecha).Con(dia)) {
        if (ImpreParada()) return false;
        Linea(UsingS(movimiento.Desc, 29), movimiento.Ing_Egr == 'E' ? -movimiento.Importe : movimiento.Importe);
      }
      return PagosDelDia();
    }
    LineasDeLaCuenta();
    if (!PagosDelDia()) return false;
    DocumentosPagados();
    return true;
  }

  void LineasDeLaCuenta() {
    const int cuenta = RCMaster.Cierre.Leg_Caja;
    for (const RCMovTipo& linea : CMov.Por(IdxCMovLeg).Con(cuenta, dia_).Lista()) {
      const auto cabecera = CH.Busca(linea.Codigo);
      if (!cabecera) {
        Println("Error Movimiento con cabecera desconacida !!!!");
        continue;
      }
      // 3 + 1 + 41 characters fill the 45 columns that Linea gives the detail.
      Linea(FormatStr("%3d %-41s", cabecera->Operacion, cabecera->Detalle.empty() ? "S/Detalle" : cabecera->Detalle),
            linea.Importe);
    }
  }

  // The fees paid at the desk, by receipt and debit number.
  bool PagosDelDia() {
    // The table is reused day after day; without emptying it, the payments of earlier days would
    // print again.
    pagos_.Truncate();
    for (const RCCTipo& movimiento :
         CC.Por(IdxCCFecha).Entre(dia_, static_cast<int>(ccPago), static_cast<int>(ccSaldo)))
      if (movimiento.LPago == lpCaja) pagos_.Write(movimiento);
    // A day without payments has to return true, since false ends the whole book.
    if (pagos_.GetSize() == 0) return true;
    if (!Ordenado(pagos_.TurboSort([](const RCCTipo& a, const RCCTipo& b) {
          return std::tie(a.RecNro, a.NDebito) < std::tie(b.RecNro, b.NDebito);
        })))
      return false;
    for (const RCCTipo& pago : pagos_) {
      if (ImpreParada()) return false;
      const AlumnoDelPago alumno = LeeAlumnoDelPago(pago);
      Linea(FormatStr("%1d%4d %-15s  %1d %s %s ", alumno.Nivel, alumno.Legajo, alumno.Nombre, pago.Codigo,
                      MCuota(pago.Cuota), MRec(pago.RecNro)),
            pago.Importe);
    }
    return true;
  }

  void DocumentosPagados() {
    for (const RFCCTipo& fila : FCC.Por(IdxFCCFecha).Con(dia_)) {
      if (fila.TIPO != tfPago) continue;
      // A family that is not found still gets its line, so the amount reaches the balance.
      const auto familia = Flia.Busca(fila.FLIA);
      Linea(FormatStr("%5d %-25sPAGO DOCUMENTO", fila.FLIA, familia ? familia->ResponsableNombre() : "SIN DATOS !!"),
            fila.IMPORTE);
    }
  }

  Libro libro_;
  RParamTipo p_;
  double saldo_;
  // Dia sets this before it does anything else, because the queries and Linea read it.
  Fecha dia_ = 0;
  bool primeraDelDia_ = true;
  Listado listado_;
  TSortTempo<RCCTipo> pagos_;
};

void ImprimeLibro(Libro libro) {
  const Ventana ventana({4, 12, 77, 23}, " Libro de Caja ");
  RParamTipo p;
  if (!InParametros(p)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  LibroDeCaja(libro, p).Imprime();
}

}  // namespace

void Libro_Caja() { ImprimeLibro(Libro::Caja); }
void Libro_Caja_2() { ImprimeLibro(Libro::Cuenta); }

}  // namespace tizaro
