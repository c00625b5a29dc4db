/*
 * Prints the fee payments as an income book whose running total is carried from sheet to sheet.
 * The Formato picked by the entry point decides the questions asked, the width, the columns and
 * the order: PorFecha prints while it walks the payments, whereas Ordenados collects and sorts
 * them before the first sheet. Both print through Pago, the one place where total_ grows, while
 * the heading and footer callbacks read total_ whenever the page turns. Cierra then prints the
 * final total, also after the user has stopped the listing.
 */
#include "accounting/books/cash/libros_de_ingresos.h"

#include <optional>
#include <tuple>

#include "accounting/books/libros.h"
#include "accounting/books/pagos.h"
#include "ui/ventanas.h"
#include "util/contador.h"
#include "util/orden.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

enum class Formato { Fechas, Recibos, Rango };

struct RParamTipo {
  Fecha FInicial = 0;
  Fecha FFinal = 0;
  int64_t DRec = 0;  // the range of receipts of the third layout
  int64_t HRec = 0;
  int Hoja_Ant = 0;  // the last page of the previous book
};

// Receipts with a point of sale up to 9 can be asked for.
constexpr int kMaxRecibo = 999'999'999;

bool InParametros(Formato formato, RParamTipo& p) {
  p = {};
  Form form;
  const bool rango = formato == Formato::Rango;
  form.Add<FDate>({2, 2}, " Desde Fecha       : ", p.FInicial);
  form.Add<FDate>({2, rango ? 3 : 4}, " Hasta Fecha       : ", p.FFinal);
  // The other two layouts do not ask for receipts and leave both limits at 0.
  if (rango) {
    form.Add<FInt>({2, 5}, " Desde Recibo Nro. : ", p.DRec, 1, kMaxRecibo);
    form.Add<FInt>({2, 6}, " Hasta Recibo Nro. : ", p.HRec, 1, kMaxRecibo);
  }
  form.Add<FWord>({2, rango ? 8 : 6}, " Hoja Anterior     : ", p.Hoja_Ant, 0, 9999);
  return PideParametros(form, PieDeCaja(rango ? 14 : 12)) && p.FFinal != 0;
}

std::string_view PagoStr(int codigo) {
  switch (codigo) {
    case ccPago: return "TOTAL";
    case ccParcial: return "A CTA";
    default: return "SALDO";
  }
}

std::string_view T_Doc(int tipo) {
  switch (tipo) {
    case kDocPasaporte: return "PTE";
    case kDocDni: return "DNI";
    default: return "Ots";
  }
}

class LibroDeIngresos {
 public:
  // Page numbers go on from the previous book: a last page of 41 makes this one start at 42. The
  // callbacks hold this, so the object must not move while listado_ is in use.
  LibroDeIngresos(Formato formato, const RParamTipo& p)
      : formato_(formato),
        p_(p),
        ancho_(formato == Formato::Fechas ? 96 : 132),
        listado_({.lineas = 56,
                  .encabezado = [this](int hoja) { Encab(hoja); },
                  .pie = [this] { Imprime("T R A N S P O R T E"); },
                  .primeraHoja = p.Hoja_Ant + 1}) {}

  // Prints each payment as the walk finds it.
  void PorFecha() {
    // Opens the first sheet before the walk, so a period without payments still gets its heading
    // and a zero total.
    listado_.NuevaHoja();
    // Returning false from the callback stops the walk; a movement that is not a payment is passed
    // over with true.
    RecorrePorFecha(p_.FInicial, p_.FFinal, [this](const RCCTipo& movimiento) {
      if (Parada()) return false;
      if (EsPago(movimiento)) Pago(movimiento);
      return true;
    });
    Cierra();
  }

  // Sorts the payments first. False when there was nothing to print.
  bool Ordenados() {
    TSortTempo<RCCTipo> pagos;
    {
      const Punto lugar{2, formato_ == Formato::Rango ? 11 : 9};
      WriteStr(lugar, " Procesando ...");
      bool abandonado = false;
      // In the receipt layout the typed end date does not limit the walk: 0 is passed in its
      // place, and EnElRango selects by number.
      RecorrePorFecha(p_.FInicial, formato_ == Formato::Rango ? 0 : p_.FFinal, [&](const RCCTipo& movimiento) {
        // The answer is kept so that, after the walk, an interruption can be told from a normal
        // end.
        if ((abandonado = Parada())) return false;
        if (EsPago(movimiento) && EnElRango(movimiento.RecNro)) pagos.Write(movimiento);
        return true;
      });
      // Nothing has been sent to listado_ yet, so leaving here starts no sheet.
      if (abandonado || pagos.GetSize() == 0) return false;
      // The receipt layout needs plain number order, because the gaps are found by comparing
      // neighbours.
      const int error = formato_ == Formato::Rango
                            ? pagos.TurboSort([](const RCCTipo& a, const RCCTipo& b) { return a.RecNro < b.RecNro; })
                            : pagos.TurboSort([](const RCCTipo& a, const RCCTipo& b) {
                                return std::tie(a.Fecha, a.RecNro, a.NDebito) < std::tie(b.Fecha, b.RecNro, b.NDebito);
                              });
      if (!Ordenado(error)) return false;
      // Blanks out the 15 characters of the progress message.
      WriteStr(lugar, Spc(15));
    }
    listado_.NuevaHoja();
    // Starting one below the range lets a gap at its very beginning show. For receipts 100 to 105
    // with payments on 101 and 104, the calls to Anulados list 100, then 102 and 103, and after
    // the loop 105.
    int64_t anterior = p_.DRec - 1;
    for (const RCCTipo& pago : pagos) {
      // Two payments on one receipt leave no gap: the count would start above the number it has to
      // stay below.
      if (formato_ == Formato::Rango) Anulados(pago.RecNro, anterior);
      // Anulados may already have set parado_, and then Parada is not asked again.
      if (parado_ || (parado_ = Parada())) break;
      Pago(pago);
      anterior = pago.RecNro;
    }
    // Covers the numbers after the last payment. After a stop parado_ is set, so this prints
    // nothing.
    if (formato_ == Formato::Rango) Anulados(p_.HRec + 1, anterior);
    Cierra();
    return true;
  }

 private:
  bool EnElRango(int64_t recibo) const {
    return formato_ != Formato::Rango || (recibo >= p_.DRec && recibo <= p_.HRec);
  }

  void Encab(int hoja) {
    const bool angosto = formato_ == Formato::Fechas;
    Print((angosto ? EliteOn + CondOff : PicaOn + CondOn) + LF + LF);
    Println(FormatStr("LIBRO DE INGRESOS  --  %-32s", RMaster.Nombre) + (angosto ? "CUIT: " : "C.U.I.T.: ") +
            UsingS(RMaster.Cuit, 15) + Spc(angosto ? 0 : 30) + "  -  Hoja Nro.: " + StrL(hoja, 4));
    Raya(ancho_);
    Println(Spc(angosto ? 33 : 51) + "Desde el " + MFecha(p_.FInicial) + " al " + MFecha(p_.FFinal) + ".");
    Raya(ancho_);
    switch (formato_) {
      case Formato::Fechas:
        Println(" Fecha    Recibo Niv/Leg.  Apellido y Nombre             Documento   Cuota    Importe     Pago");
        break;
      case Formato::Recibos:
        Println(
            " Fecha          Comprobante          Beca       Documento      Niv/Leg.  Apellido y Nombre             "
            "  Cuota     Importe     Pago");
        break;
      case Formato::Rango:
        Println(
            " Fecha          Comprobante         Débito      Documento      Niv/Leg.  Apellido y Nombre             "
            "  Cuota     Importe     Pago"_cp);
        break;
    }
    // The heading ends with the same carried total that closed the sheet before; on the first
    // sheet it is zero.
    Imprime("T R A N S P O R T E");
  }

  void Imprime(std::string_view texto) {
    Raya(ancho_);
    // The padding makes the total end in the same column as the amounts in Pago: on the narrow
    // layout 73 + 14 = 87, against 74 + 13 there.
    Println(UsingS(texto, ancho_ == 96 ? 73 : 109) + Importe(total_, 14));
  }

  void Pago(const RCCTipo& pago) {
    const AlumnoDelPago alumno = LeeAlumnoDelPago(pago);
    std::string linea = MFecha(pago.Fecha);
    if (formato_ == Formato::Fechas) {
      linea += FormatStr(" %6d%4d%5d %-30s %s%9d%6s", pago.NDebito, alumno.Nivel, alumno.Legajo, alumno.Nombre,
                         T_Doc(alumno.Doc.Tipo), alumno.Doc.Numero, MCuota(pago.Cuota));
    } else {
      // A payment without a receipt number is identified by its debit number instead.
      linea += "  " + (pago.RecNro != 0 ? "RECIBO \"C\" " + MRec(pago.RecNro) : "RECIBO     " + StrL(pago.NDebito, 13));
      const bool rango = formato_ == Formato::Rango;
      // The same place on the line holds the debit number in the receipt layout and the
      // scholarship in the other, with blanks when the student has none.
      if (rango)
        linea += StrL(pago.NDebito, 8);
      else
        linea += alumno.Beca ? " " + UsingS(becas_.Desc(*alumno.Beca), 10) : Spc(11);
      linea += Spc(rango ? 3 : 1) + std::string(T_Doc(alumno.Doc.Tipo)) + Using(alumno.Doc.Numero, 12, 0);
      linea += FormatStr(rango ? "%5d%5d  %-30s%8s" : "%4d%5d  %-30s%s   ", alumno.Nivel, alumno.Legajo, alumno.Nombre,
                         MCuota(pago.Cuota));
    }
    Linea(linea + Importe(pago.Importe, 13) + "   " + std::string(PagoStr(pago.Codigo)));
    // Added after the line is printed: if that line turns the page, the carried total must not yet
    // include it.
    total_ += pago.Importe;
  }

  // The numbers after `anterior` and before `recibo` that no payment carries. The user may stop at each.
  void Anulados(int64_t recibo, int64_t anterior) {
    for (int64_t numero = anterior + 1; numero < recibo && !parado_; ++numero) {
      if ((parado_ = Parada())) return;
      // Printed with a zero amount and without touching total_.
      Linea("--------  RECIBO \"C\" " + MRec(numero) + Spc(8) + "   A N U L A D O" + Spc(52) + Importe(0, 13));
    }
  }

  void Linea(const std::string& texto) { listado_.Linea(texto); }

  void Cierra() {
    Imprime("T O T A L");
    // Turns off the condensed type that Encab switches on for the wide layouts.
    Print((formato_ == Formato::Fechas ? "" : CondOff) + FF);
  }

  Formato formato_;
  RParamTipo p_;
  int ancho_;
  Listado listado_;
  double total_ = 0;
  bool parado_ = false;
  RBecaTipo becas_ = LeeBeca();
};

void ImprimeLibro(Formato formato) {
  const Ventana ventana({4, formato == Formato::Rango ? 7 : 9, 77, 23}, " Libro de Ingresos ");
  RParamTipo p;
  if (!InParametros(formato, p)) return;
  if (formato == Formato::Recibos) {
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    LibroDeIngresos(formato, p).Ordenados();
    return;
  }
  // The printer object has to outlive the book, so it is held in a local until printing is over.
  const Impresion impresion = ImpresionDirecta();
  if (!impresion) return;
  if (formato == Formato::Fechas)
    LibroDeIngresos(formato, p).PorFecha();
  else
    LibroDeIngresos(formato, p).Ordenados();
}

}  // namespace

void Libro_IVA3118() { ImprimeLibro(Formato::Fechas); }
void Libro_IVA3419() { ImprimeLibro(Formato::Recibos); }
void Libro_IVA3419bis() { ImprimeLibro(Formato::Rango); }

}  // namespace tizaro
