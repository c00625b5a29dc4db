/*
 * Prints what one family owes, first fee by fee under each student and then regrouped by fee,
 * followed by its pending documents. Resumen_Actual hands each student to ResumenDeDeuda, which
 * prints the owed fees as it finds them, adds them to the student and family totals and stores
 * them in reg_. Cierra must come once, after the last student: it completes the line still open
 * and builds the summary by fee from reg_.
 */
#include "fees/reports/resumen_de_deuda.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "fees/reports/deuda_actualizada.h"
#include "shapes/browse/campos_de_alumno.h"
#include "tables/fees/documentos.h"
#include "tables/students/alumnos.h"
#include "tables/students/promesas.h"
#include "ui/forms/campos_especiales.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kAncho = 80;
constexpr int kAnchoDeImporte = 12;
// The summary by fee starts a new sheet after this many lines of students.
constexpr int kLineasDeAlumnos = 37;

struct Parametros {
  int Flia = 0;
  Cuota DCuota = Cuota::DelCiclo(0, Ciclo_Actual);
  Cuota HCuota = Cuota::DelCiclo(11, Ciclo_Actual);
  char Actual = 'N';
  Cuota AValor = Cuota::DelCiclo(11, Ciclo_Actual);
  char Recargo = 'N';
  Fecha AFecha = GetFecha();
  double IntDiario = 0;
  char NoConcurren = 'S';
};

// An owed fee as the summary by fee lists it.
struct RegTipo {
  int Nivel = 0;
  int Legajo = 0;
  CuotaTipo Cuota;
  double Sldo = 0;
  double T_Act = 0;
  double T_Mra = 0;
  bool Rclmo = true;  // false while a payment promise postpones it

  double Total() const { return Sldo + T_Act + T_Mra; }
};

// By fee, and within a fee the higher level and then the higher student number first.
bool VaAntes(const RegTipo& uno, const RegTipo& otro) {
  if (uno.Cuota != otro.Cuota) return uno.Cuota < otro.Cuota;
  if (uno.Nivel != otro.Nivel) return uno.Nivel > otro.Nivel;
  return uno.Legajo > otro.Legajo;
}

std::string Importe(double importe) { return Using(importe, kAnchoDeImporte, RConfig.Decimales); }

// A fee's line is left open after its own total. The next fee of the same student ends it with a
// plain line break, while a new student or Cierra ends it with the student's total in the last
// column. The listing's callback captures this object, so it must stay where it was built.
class ResumenDeDeuda {
 public:
  // With the largest int as its limit the listing does not change sheets by itself; its count
  // serves the decision in Cierra.
  explicit ResumenDeDeuda(const Parametros& parametros)
      : parametros_(parametros),
        listado_(
            {.lineas = std::numeric_limits<int>::max(), .encabezado = [this](int hoja) { Encabezamiento(hoja); }}) {}

  void Alumno(const TAlumno& alumno) {
    if (parametros_.NoConcurren != 'S' && !Concurre(alumno, parametros_.AFecha)) return;
    // Both ends are included, and a first fee later than the last one lists nothing.
    for (Cuota cuota = parametros_.DCuota; cuota <= parametros_.HCuota; IncCuota(cuota)) Cuota_(alumno, cuota);
  }

  void Cierra() {
    // Completes the last student's open line, so it must come before the family total.
    Println(Importe(txAlumno_));
    TotalDeFamilia();
    // The count is kept by hand through the calls to Cuenta, so a new printed line in the student
    // part needs its own call.
    if (listado_.Lineas() > kLineasDeAlumnos) Print(FF);
    ResumenxCuota();
    TotalDeFamilia();
    ResumenDocumentos();
    Print(FF);
  }

 private:
  void Cuota_(const TAlumno& alumno, Cuota cuota) {
    const SaldoDeCuota saldo = CheqSaldo(alumno.Doc, cuota);
    // Rounded to the printed decimals first, so a remainder that would show as 0 gets no line. A
    // negative balance passes and lowers the totals.
    if (FRd(saldo.Saldo, RConfig.Decimales) == 0) return;
    const ReglaDeActualizacion regla{.actualiza = parametros_.Actual == 'S',
                                     .aValor = parametros_.AValor,
                                     .recargo = parametros_.Recargo == 'S',
                                     .intDiario = parametros_.IntDiario,
                                     .aFecha = parametros_.AFecha,
                                     .moraDesdeElValor = true};
    const DeudaActualizada deuda =
        ActualizaCuota(tarifario_, alumno, cuota, saldo, regla, PrecioConVencimientos::DelValor);
    ImpreLinea(alumno, cuota, saldo.Saldo, deuda);
  }

  void ImpreLinea(const TAlumno& alumno, Cuota cuota, double saldo, const DeudaActualizada& deuda) {
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    // A change in any one of the three opens a new student header.
    if (info.Nivel != nivelAnt_ || info.Legajo != legajoAnt_ || alumno.Doc != docAnt_) {
      CabeceraDeAlumno(alumno);
    } else {
      Println();
    }
    listado_.Cuenta();

    Fecha promesa = 0;
    // Judged at the date of the update and not at today's.
    const bool pospuesta = !ReclamaCuota(alumno, cuota, parametros_.AFecha, promesa);
    // Both forms add 11 characters to the fee, so the amounts line up whether or not it is in
    // parentheses.
    Print(pospuesta ? Spc(9) + EOn + "(" + MCuota(cuota) + ")" : Spc(10) + MCuota(cuota) + " ");
    Print(Importe(saldo) + Importe(deuda.actual) + Importe(deuda.mora));
    if (pospuesta) Print(EOff);
    const RegTipo reg{.Nivel = info.Nivel,
                      .Legajo = info.Legajo,
                      .Cuota = cuota,
                      .Sldo = saldo,
                      .T_Act = deuda.actual,
                      .T_Mra = deuda.mora,
                      .Rclmo = !pospuesta};
    Print(Importe(reg.Total()));
    txAlumno_ += reg.Total();
    txFlia_ += reg.Total();
    // Keeps the figures just printed, so the summary by fee adds up to the same family total
    // without working them out again.
    reg_.push_back(reg);
  }

  void CabeceraDeAlumno(const TAlumno& alumno) {
    // Once the listing has begun, the previous student's last line is still open and gets its
    // total here; before that, only the heading is needed.
    if (listado_.Empezado()) {
      Println(Importe(txAlumno_));
      Raya(kAncho, "- ");
      listado_.Cuenta();
    } else {
      listado_.HaceLugar();
    }
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    Println(NivelYLegajo(alumno) + " " + UsingS(alumno.Nombre, 31));
    Raya(kAncho, "- ");
    listado_.Cuenta(2);
    nivelAnt_ = info.Nivel;
    legajoAnt_ = info.Legajo;
    docAnt_ = alumno.Doc;
    // Cleared after the previous student's total has been printed above.
    txAlumno_ = 0;
  }

  void TotalDeFamilia() const {
    Raya(kAncho);
    Println("D E U D A   T O T A L   (Actualizada al " + MFecha(parametros_.AFecha) + ") " + Spc(14) +
            Importe(txFlia_));
  }

  void ResumenxCuota() {
    // Puts equal fees side by side, which the first and last tests below depend on. Being stable,
    // it keeps entries of the same fee, level and number in printed order.
    std::ranges::stable_sort(reg_, VaAntes);
    Print(LF + LF);
    Println("RESUMEN X CUOTA");
    EntreRayas(kAncho, {" Cuota Niv./Legajo    Importe  Actualiz.   Recgo.x Mora  Total    Total x Cuota"});
    double txCuota = 0;
    for (auto reg = reg_.begin(); reg != reg_.end(); ++reg) {
      // The test for the beginning goes first, so std::prev is not applied to the first element.
      const bool primera = reg == reg_.begin() || std::prev(reg)->Cuota != reg->Cuota;
      // The test for the end goes first, so the element past the last is not read.
      const bool ultima = std::next(reg) == reg_.end() || std::next(reg)->Cuota != reg->Cuota;
      // A postponed fee shows as in the student part, which also names the fee.
      if (!reg->Rclmo)
        Print(EOn + "(" + MCuota(reg->Cuota) + ")");
      else
        Print(primera ? " " + MCuota(reg->Cuota) + " " : Spc(7));
      Print(StrL(reg->Nivel, 3) + StrL(reg->Legajo, 5) + " " + Importe(reg->Sldo) + Importe(reg->T_Act) +
            Importe(reg->T_Mra) + Importe(reg->Total()));
      if (!reg->Rclmo) Print(EOff);
      txCuota += reg->Total();
      // The fee's total goes on its last line: with 100 and 50 owed for one fee, the first line
      // ends bare and the second ends with 150.
      if (!ultima) {
        Println();
        continue;
      }
      Println(Importe(txCuota));
      if (std::next(reg) != reg_.end()) Raya(kAncho, "- ");
      txCuota = 0;
    }
  }

  void ResumenDocumentos() const {
    const std::vector<RFCCTipo> documentos = DocumentosDeFamilia(parametros_.Flia);
    if (documentos.empty()) return;
    Print(LF + LF);
    Println("RESUMEN DE DEUDA DOCUMENTADA");
    EntreRayas(kAncho, {" Fecha    Emitido    Número        Importe"_cp});
    double total = 0;
    for (const RFCCTipo& documento : documentos) {
      // Filtered after the heading is out, so a family whose documents are all of another type or
      // state gets a total of 0.
      if (documento.TIPO != tfDocumento || documento.ESTADO != efPendiente) continue;
      Println(MFecha(documento.FACREDITACION) + "  " + MFecha(documento.FEMISION) + "  " +
              Using(documento.COMPNRO, 8, 0) + "  " + Using(documento.IMPORTE, 15, RConfig.Decimales));
      total += documento.IMPORTE;
    }
    Raya(kAncho);
    Println(UsingS("TOTAL DOCUMENTOS", 25) + Using(total, 20, RConfig.Decimales));
    Print(Cadena(kAncho, '='));
  }

  void Encabezamiento(int hoja) const {
    Println(PicaOn + CondOff + LineaDeTitulo("RESUMEN DE DEUDA  --  %-31s%s - Hoja Nro.: %2s", hoja));
    Raya(kAncho);
    Println(Spc(28) + "Familia Nro.: " + StrL(parametros_.Flia) + ".");
    EntreRayas(kAncho, {" Niv./Legajo Cuota    Importe  Actualiz.   Recgo.x Mora  Total    Total x Cuota"});
  }

  const Parametros& parametros_;
  Listado listado_;
  Tarifario tarifario_;
  std::vector<RegTipo> reg_;
  // The form of the fees book takes levels 1 to 4, so 255 makes the first owed fee open a student
  // header.
  int nivelAnt_ = 255;
  int legajoAnt_ = 65000;
  DocTipo docAnt_{};
  double txAlumno_ = 0;
  // Grows with each printed fee and is not reset, so Cierra prints the same amount after both
  // parts.
  double txFlia_ = 0;
};

bool InParametros(Parametros& parametros) {
  Form form;
  FNFlia(form, {2, 2}, " Familia Nro.           : ", parametros.Flia, 1, 9999);
  form.Add<TCuota>({2, 4}, " Desde Cuota Número     : "_cp, parametros.DCuota);
  form.Add<TCuota>({2, 6}, " Hasta Cuota Número     : "_cp, parametros.HCuota);
  form.Add<FChar>({2, 8}, " Actualiza x Cuota (S/N): ", parametros.Actual, "SN");
  form.Add<TCuota>({40, 8}, "A Valor Cuota Nro.: ", parametros.AValor);
  form.Add<FChar>({2, 10}, " Actualiza x Mora  (S/N): ", parametros.Recargo, "SN");
  form.Add<FDate>({2, 11}, " Actualiza a Fecha      : ", parametros.AFecha);
  form.Add<FReal>({40, 11}, "Interés Diario    : "_cp, parametros.IntDiario, 8, 5);
  form.Add<FChar>({2, 13}, " Lista alumnos que no concurren  (S/N): ", parametros.NoConcurren, "SN");
  return PideParametros(form, {.x = 13, .y = 16, .separacion = 20});
}

}  // namespace

void Resumen_Actual() {
  const Ventana ventana({4, 6, 77, 23}, " Resumen de Deuda x Flia. c/Actual. ");
  Parametros parametros;
  // Family 0 is the starting value and means that none was chosen.
  if (!InParametros(parametros) || parametros.Flia == 0) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  // Keeps a reference to the parameters, so they are declared before it and are not to change
  // while it prints.
  ResumenDeDeuda resumen(parametros);
  // An abandoned summary prints nothing more, not even its totals.
  for (const TAlumno& alumno : Alumno.DeFamilia(parametros.Flia, {Al_Parcial, Ciclo_Actual})) {
    if (ImpreParada()) return;
    resumen.Alumno(alumno);
  }
  resumen.Cierra();
}

}  // namespace tizaro
