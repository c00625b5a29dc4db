/*
 * Lists the fees with a balance, family by family, and adds to each the update and the arrears
 * interest that ActualizaCuota works out. Lista_Actual feeds the students in family order to
 * Alumno, which goes through the fees asked for and has ImpreLinea print those still owed. Each
 * printed line is left open, because only the next one, or Cierra, knows whether a student's or a
 * family's total belongs at its end. A family's closing blocks are likewise printed when the next
 * family with a debt appears, so the payments and remarks they need are held until then. Cierra
 * must therefore run once after the last student.
 */
#include "fees/reports/cuotas_adeudadas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "fees/reports/deuda_actualizada.h"
#include "school/families/marca_de_familias.h"
#include "shapes/browse/campos_de_alumno.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "ui/forms/campos_especiales.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/memo.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kAncho = 136;
constexpr int kLineasPorHoja = 62;
constexpr int kAnchoDeImporte = 14;
constexpr size_t kMaxObservaciones = 15;
// Stands for no family printed yet; it lies above the 9999 that the form accepts, so no family of
// the range can equal it.
constexpr int kFamiliaNinguna = 65000;

struct Parametros {
  int DFlia = 0;
  int HFlia = 9999;
  bool Filtro = false;
  int Grupo = 0;
  Cuota DCuota = Cuota::DelCiclo(0, Ciclo_Actual);
  Cuota HCuota = Cuota::DelCiclo(11, Ciclo_Actual);
  char Actual = 'N';
  Cuota AValor = Cuota::DelCiclo(11, Ciclo_Actual);
  char Recargo = 'N';
  double IntDiario = 0;
  char NoConcurren = 'S';
  char Detallado = 'N';
};

// The latest payment of each student, kept until its family's block is printed.
class UltimosPagos {
 public:
  struct Item {
    int Nivel = 0;
    int Legajo = 0;
    int NFlia = 0;
    std::string Nombre;
    Fecha FPago = 0;
    double Importe = 0;
    std::string CtaDesc;
  };

  // A later date replaces what was kept, the same date adds to it and an earlier one is ignored.
  // With 100 paid on one day and then 80 and 40 on a later day, 120 remains, with the fees of both
  // later payments named. Two payments of one fee on that day name it twice, and the text is cut
  // at 60 characters.
  void CheckFecha(Fecha fecha, double importe, Cuota cuota) {
    if (fecha > actual_.FPago) {
      actual_.FPago = fecha;
      actual_.Importe = importe;
      actual_.CtaDesc = MCuota(cuota);
    } else if (fecha == actual_.FPago) {
      actual_.Importe += importe;
      actual_.CtaDesc = (actual_.CtaDesc + ", " + MCuota(cuota)).substr(0, 60);
    }
  }

  // Closes the current student; a student who paid nothing adds no item.
  void InsertRec(int nivel, int legajo, int familia, const std::string& nombre) {
    if (actual_.Importe != 0) {
      actual_.Nivel = nivel;
      actual_.Legajo = legajo;
      actual_.NFlia = familia;
      actual_.Nombre = nombre.substr(0, 30);
      items_.push_back(actual_);
    }
    // Cleared even when no item was added, so that one student's payments never pass to the next.
    actual_ = {};
  }

  // The items of the family, taken out. Those of earlier families, never printed, go too; later ones stay.
  std::vector<Item> DeFamilia(int familia) {
    std::vector<Item> suyos;
    for (const Item& item : items_)
      if (item.NFlia == familia) suyos.push_back(item);
    // This needs families in ascending order. If 12 and 20 owe and 15 has paid everything, closing
    // 12 leaves the items of 15 in place, and they go unprinted when 20 closes.
    std::erase_if(items_, [familia](const Item& item) { return item.NFlia <= familia; });
    return suyos;
  }

 private:
  Item actual_;
  std::vector<Item> items_;
};

class CuotasAdeudadas {
 public:
  explicit CuotasAdeudadas(const Parametros& parametros)
      : parametros_(parametros),
        hoy_(GetFecha()),
        listado_({.lineas = kLineasPorHoja, .encabezado = [this](int hoja) { Encabezamiento(hoja); }}) {}

  void Alumno(const TAlumno& alumno) {
    if (PasaElFiltro(alumno) && (parametros_.NoConcurren == 'S' || Concurre(alumno, hoy_))) {
      for (Cuota cuota = parametros_.DCuota; cuota <= parametros_.HCuota; IncCuota(cuota)) Cuota_(alumno, cuota);
    }
    // Called for students without debts or left out by the filter too: a brother who owes nothing
    // still shows his latest payment in the family's summary.
    pagos_.InsertRec(alumno.Info(Ciclo_Actual).Nivel, alumno.Info(Ciclo_Actual).Legajo, alumno.NFlia, alumno.Nombre);
  }

  void Cierra() {
    // Ends the last fee's line, which ImpreLinea left open, with the totals of its student and
    // family.
    Println(Using(txAlumno_, kAnchoDeImporte, RConfig.Decimales) + Using(txFlia_, kAnchoDeImporte, RConfig.Decimales));
    if (parametros_.Detallado == 'S') {
      ResumenUltPago(familiaAnt_);
      ImpreObs();
    }
    Raya(kAncho);
    Println("D E U D A   T O T A L   (Actualizada al " + MFecha(hoy_) + ") " + Spc(70) +
            Using(tGral_, kAnchoDeImporte, RConfig.Decimales));
    Print(FF);
  }

 private:
  // Mark and group must both match when both are asked for. A family without a record passes
  // whatever was asked, and is then headed "SIN FICHA".
  bool PasaElFiltro(const TAlumno& alumno) const {
    if (!parametros_.Filtro && parametros_.Grupo == 0) return true;
    const std::optional<RFliaTipo> familia = Flia.Busca(alumno.NFlia);
    if (!familia) return true;
    return (!parametros_.Filtro || isCheck(familia->Marca)) &&
           (parametros_.Grupo == 0 || parametros_.Grupo == familia->Grupo);
  }

  void Cuota_(const TAlumno& alumno, Cuota cuota) {
    const std::vector<RCCTipo> movimientos = CC.Por(IdxCCCodi).Con(alumno.Doc, cuota).Lista();
    const SaldoDeCuota saldo = CheqSaldo(movimientos);
    if (saldo.Imp_Debito == 0) return;
    // Comes before the balance is tested, so that fees paid in full count towards the latest
    // payment. Only the fees of the range asked for are seen, so a payment of a fee outside it
    // does not appear in the summary.
    for (const RCCTipo& movimiento : movimientos)
      if (movimiento.Codigo >= ccPago) pagos_.CheckFecha(movimiento.Fecha, movimiento.Importe, cuota);
    // Rounded to the decimals in use, so that a remainder too small to be printed does not list
    // the fee as owed.
    if (FRd(saldo.Saldo, RConfig.Decimales) == 0) return;

    const ReglaDeActualizacion regla{.actualiza = parametros_.Actual == 'S',
                                     .aValor = parametros_.AValor,
                                     .recargo = parametros_.Recargo == 'S',
                                     .intDiario = parametros_.IntDiario,
                                     .aFecha = hoy_};
    const DeudaActualizada deuda =
        ActualizaCuota(tarifario_, alumno, cuota, saldo, regla, PrecioConVencimientos::DeLaCuota);
    ImpreLinea(alumno, cuota, saldo.Saldo, deuda);
  }

  // Ends the previous line first and then prints its own without ending it. For a student who owes
  // 100 and 50, the first line is ended by a bare line feed when the second arrives, and the
  // second gets the total of 150 once another student follows.
  void ImpreLinea(const TAlumno& alumno, Cuota cuota, double saldo, const DeudaActualizada& deuda) {
    const int decimales = RConfig.Decimales;
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    // Both comparisons are made before CabeceraDeFamilia overwrites familiaAnt_. The document is
    // compared as well because a student without a level this year is identified on paper by it,
    // as NivelYLegajo shows.
    const bool otraFamilia = alumno.NFlia != familiaAnt_;
    const bool mismoAlumno =
        !otraFamilia && info.Nivel == nivelAnt_ && info.Legajo == legajoAnt_ && alumno.Doc == docAnt_;
    if (otraFamilia) {
      if (familiaAnt_ != kFamiliaNinguna) {
        Println(Using(txAlumno_, kAnchoDeImporte, decimales) + Using(txFlia_, kAnchoDeImporte, decimales));
        if (parametros_.Detallado == 'S') {
          ResumenUltPago(familiaAnt_);
          ImpreObs();
        }
        Raya(kAncho, "=");
        listado_.Cuenta();
      }
    } else if (!mismoAlumno) {
      Println(Using(txAlumno_, kAnchoDeImporte, decimales));
      txAlumno_ = 0;
    } else {
      Println("");
    }
    // Asked for only once the previous line has ended, so that a new sheet cannot begin in the
    // middle of it, and before the family's heading, which belongs on the same sheet as what
    // follows.
    listado_.HaceLugar();
    if (otraFamilia) CabeceraDeFamilia(alumno.NFlia);

    if (mismoAlumno) {
      // As wide as the beginning it replaces: 3 blanks, 8 for level and student number, 1 blank
      // and 31 for the name.
      Print(Spc(43));
    } else {
      Print(Spc(3) + NivelYLegajo(alumno) + " " + UsingS(alumno.Nombre, 31));
    }
    nivelAnt_ = info.Nivel;
    legajoAnt_ = info.Legajo;
    docAnt_ = alumno.Doc;
    listado_.Cuenta();

    Fecha promesa = 0;
    const bool pospuesta = !ReclamaCuota(alumno, cuota, hoy_, promesa);
    const std::string texto = MCuota(cuota);
    // A fee that is not being claimed now is put in parentheses and between SbOn and SbOff, but
    // its amount still enters all three totals.
    Print(pospuesta ? SbOn + "(" + texto + ")" : " " + texto + " ");
    const double total = deuda.mora + deuda.actual + saldo;
    Print(Using(saldo, kAnchoDeImporte, decimales) + Using(deuda.actual, kAnchoDeImporte, decimales) +
          Using(deuda.mora, kAnchoDeImporte, decimales) + Using(total, kAnchoDeImporte, decimales));
    if (pospuesta) Print(SbOff);
    txAlumno_ += total;
    txFlia_ += total;
    tGral_ += total;
  }

  // Clears the student's and the family's totals and replaces the remarks, so the previous
  // family's closing blocks must be printed before this runs. The overall total is left alone.
  void CabeceraDeFamilia(int numero) {
    familiaAnt_ = numero;
    std::string linea = "[ " + StrL(numero, 4) + "]";
    if (const std::optional<RFliaTipo> familia = Flia.Busca(numero)) {
      const auto contacto = [&linea](std::string_view titulo, const MadrePadreInfoTipo& quien) {
        // A parent without a name is skipped, telephone included; one with a name but no telephone
        // gets a dash.
        if (quien.Nombre().empty()) return;
        linea += std::string(titulo) + quien.Nombre() + ", Te: " + (quien.Te.empty() ? "- ." : quien.Te + ".");
      };
      contacto(" Padre : ", familia->Padre);
      contacto(" Madre : ", familia->Madre);
      const std::string& uno = familia->Alt1.Te;
      const std::string& otro = familia->Alt2.Te;
      if (!uno.empty() || !otro.empty())
        linea += " (Te.Alt.: " + uno + (!uno.empty() && !otro.empty() ? " / " : "") + otro + ").";
    } else {
      linea += " SIN FICHA  !!!";
    }
    Println(linea);
    Raya(kAncho, "- ");
    listado_.Cuenta(2);
    txAlumno_ = 0;
    txFlia_ = 0;
    if (parametros_.Detallado == 'S') LeeObservaciones(numero);
  }

  // Blank lines go first and only then is the limit applied, keeping the last ones: of 20 lines
  // with 2 blank, 18 remain and the first 3 of those are dropped.
  void LeeObservaciones(int familia) {
    observaciones_ = LineasDeMemo(LeeObsFlia(familia));
    std::erase_if(observaciones_, [](const std::string& linea) { return linea.empty(); });
    if (observaciones_.size() > kMaxObservaciones)
      observaciones_.erase(observaciones_.begin(), observaciones_.end() - kMaxObservaciones);
  }

  // A line of a family's closing blocks, on a new sheet when this one is full. With no fee listed there is no sheet.
  void Renglon(std::string_view texto) {
    if (listado_.Empezado()) listado_.HaceLugar();
    Println(texto);
    listado_.Cuenta();
  }

  void ResumenUltPago(int familia) {
    const std::vector<UltimosPagos::Item> items = pagos_.DeFamilia(familia);
    Raya(kAncho, "- ");
    Println("Resumen de último pago registrado"_cp);
    listado_.Cuenta(2);
    for (const UltimosPagos::Item& item : items)
      Renglon(Spc(3) + StrL(item.Nivel, 3) + StrL(item.Legajo, 5) + " " + UsingS(item.Nombre, 31) + MFecha(item.FPago) +
              Using(item.Importe, 13, RConfig.Decimales) + "  (" + item.CtaDesc + ")");
    if (items.empty()) Renglon(Spc(20) + "Sin Pagos Registrados ... ");
  }

  void ImpreObs() {
    if (!observaciones_.empty()) {
      Raya(kAncho, "- ");
      listado_.Cuenta();
      for (const std::string& linea : observaciones_) Renglon(linea);
    }
    Raya(kAncho, "- ");
    listado_.Cuenta();
    // Room for the title and its four blank lines together, so that the block is not split between
    // sheets. The four line feeds and that of Println make the five lines counted below.
    if (listado_.Empezado()) listado_.HaceLugar(5);
    Println(" Observaciones: " + std::string(4, '\n'));
    listado_.Cuenta(5);
    observaciones_.clear();
  }

  void Encabezamiento(int hoja) const {
    Println(LineaDeTitulo("INFORME DE CUOTAS ADEUDADAS CON ACTUALIZACION  --  %-52s--  %s  --  Hoja Nro.: %2s", hoja));
    EntreRayas(kAncho, {"Flia/Niv/Leg. Apellido y Nombre             Cuota        Importe  Actualización "
                        "Recargo x Mora  Total Cuota Total x Alumno Total x Flia."_cp});
  }

  // A reference, so the parameters must outlive the report. The heading's callback holds `this`,
  // so the report must not be copied or moved either.
  const Parametros& parametros_;
  Fecha hoy_;
  Listado listado_;
  Tarifario tarifario_;
  UltimosPagos pagos_;
  std::vector<std::string> observaciones_;
  int familiaAnt_ = kFamiliaNinguna;
  int nivelAnt_ = 255;
  int legajoAnt_ = kFamiliaNinguna;
  DocTipo docAnt_{};
  double txAlumno_ = 0;
  double txFlia_ = 0;
  double tGral_ = 0;
};

bool InParametros(Parametros& parametros) {
  Form form;
  FNFlia(form, {2, 2}, " Desde Familia Nro.     : ", parametros.DFlia, 1, 9999);
  FNFlia(form, {2, 3}, " Hasta Familia Nro.     : ", parametros.HFlia, 1, 9999);
  form.Add<TCheck>({2, 5}, " Filtra familias x marca: ", parametros.Filtro, TCheck::kTrasElTitulo);
  form.Add<FWord>({35, 5}, "Grupo : ", parametros.Grupo, 0, 99);
  form.Add<TCuota>({2, 7}, " Desde Cuota Número     : "_cp, parametros.DCuota);
  form.Add<TCuota>({2, 8}, " Hasta Cuota Número     : "_cp, parametros.HCuota);
  form.Add<FChar>({2, 10}, " Actualiza x Cuota (S/N): ", parametros.Actual, "SN");
  form.Add<TCuota>({35, 10}, "A Valor Cuota Nro.: ", parametros.AValor);
  form.Add<FChar>({2, 12}, " Actualiza x Mora  (S/N): ", parametros.Recargo, "SN");
  form.Add<FReal>({35, 12}, "Interés Diario    : "_cp, parametros.IntDiario, 8, 5);
  form.Add<FChar>({2, 14}, " Lista alumnos que no concurren  (S/N): ", parametros.NoConcurren, "SN");
  form.Add<FChar>({2, 15}, " Lista detallado (Obs.y Ult.Pago)(S/N): ", parametros.Detallado, "SN");
  WriteCStr({1, 18}, "   ~F2~:Comienza Listado    ~F7~:Selecciona Familias    ~ESC~:Sale");
  return PideConMarcas(form, parametros.Filtro);
}

}  // namespace

void Lista_Actual() {
  const Ventana ventana({4, 3, 77, 23}, " Informe de Cuotas Adeudadas c/Actual. ");
  Parametros parametros;
  if (!InParametros(parametros)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  CuotasAdeudadas informe(parametros);
  // An abandoned report prints nothing more, not even its totals.
  for (const TAlumno& alumno : Alumno.DeFamilias(parametros.DFlia, parametros.HFlia, {Al_Parcial, Ciclo_Actual})) {
    if (ImpreParada()) return;
    informe.Alumno(alumno);
  }
  informe.Cierra();
}

}  // namespace tizaro
