/*
 * Prints a receipt as a stream of text, blanks, line feeds and vertical tabs that must fall into
 * the boxes of a pre-printed form. Impre_Recibo gathers the data in a Recibo and picks one of four
 * layouts by RConfig.TipoRecibo. A layout first sets its vertical tab stops and then uses them up
 * in order, partly inside helpers that the layouts share. Adding or removing a VT in a helper
 * therefore shifts what follows in each layout that calls it, and a line feed too many can pass a
 * stop and send the next VT to the one after.
 */
#include "fees/billing/recibo.h"

#include <algorithm>
#include <initializer_list>

#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "ui/impresion/impresion.h"
#include "util/contador.h"
#include "util/nombres.h"
#include "util/numeros.h"
#include "util/traductor.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// These are the values of RConfig.TipoRecibo, so renumbering them would make an existing
// configuration choose another form.
enum Formulario { k12x25 = 1, k6x25F1, k6x25F2, k8x25 };

// Index into IvaStr for a student whose family is not found.
constexpr int kConsumidorFinal = 3;
constexpr int kCopias = 2;
constexpr int kLineasDeCargo = 10;

// Sets the lines at which VT stops.
std::string TabuladoresVerticales(std::initializer_list<char> lineas) {
  // The zero byte ends the printer's list of stops. It is added as a char because a "\0" literal
  // would append nothing.
  return std::string{kEsc, 'B'} + std::string(lineas) + '\0';
}

// Every blank and line feed here lands a text in its box on the paper.
class Recibo {
 public:
  Recibo(const TAlumno& alumno, const CuotaLiquidada& cuota, const DatosDeRecibo& datos)
      : alumno_(alumno),
        lineas_(cuota.LiqVec),
        totales_(cuota.TxVenc),
        datos_(datos),
        actual_(alumno.Info(Ciclo_Actual)),
        nivel_(RMaster.NivelInfo.OVacio(datos.Nivel)),
        grado_(Grado.Busca(actual_.Grado)),
        cuota_(MCuota(datos.Cuota)) {}

  void Impre_Recibo_1() const;
  void Impre_Recibo_2() const;
  void Impre_Recibo_3() const;
  void Impre_Recibo_4() const;

 private:
  void Cabecera() const;
  void LineaDeNivel() const;
  void FechaYNivel() const;
  void Destinatario(const std::string& antesDelIva) const;
  void LineaDelAlumno(const std::string& avance) const;
  void Cuerpo() const;
  void Talon() const;
  void FilasDelTalon() const;

  // Guards the indexing of lineas_: a receipt may have fewer charges than the form has room for,
  // and those beyond the maximum are not printed.
  int CantidadDeLineas(int maximo) const { return std::min(static_cast<int>(lineas_.size()), maximo); }
  std::string Importes(int indice) const;
  std::string Cargo(int indice) const { return UsingS(lineas_[indice].Concepto, 30) + Importes(indice); }
  std::string FechaYTotal(int numero) const { return totales_[numero].SFecha + Spc(3) + totales_[numero].STotal; }
  std::string EnLetras() const { return Spc(12) + "PESOS " + Traductor(totales_[1].RTotal, RConfig.Decimales); }
  std::string Documento() const { return StrL(alumno_.Doc.Tipo, 2) + " /" + Using(alumno_.Doc.Numero, 11, 0); }
  std::string Division() const { return grado_ ? grado_->NroLetraTurno : ""; }
  std::string ArancelBase() const;
  std::string MedioDePago() const;
  bool ConCheque() const { return !datos_.Cheque.empty() || !datos_.Banco.empty(); }

  // References to the caller's arguments, so a Recibo must not outlive them; Impre_Recibo keeps it
  // as a local.
  const TAlumno& alumno_;
  const LiqVecTipo& lineas_;
  const TxVencTipo& totales_;
  const DatosDeRecibo& datos_;
  // Must stay declared before grado_, whose lookup reads it during construction.
  const TCLInfoRec& actual_;  // student number and class are always the current year's
  NivelInfoTipo nivel_;
  std::optional<RGradoTipo> grado_;
  std::string cuota_;
};

std::string Recibo::Importes(int indice) const {
  const LineaDeCuota& linea = lineas_[indice];
  return linea.Imp100 + Spc(5) + UsingS(linea.Beca, 20) + linea.Importe;
}

// That of the grade the student was in when the fee fell due.
std::string Recibo::ArancelBase() const {
  const auto grado = Grado.Busca(alumno_.Info(datos_.Cuota.Ciclo()).Grado);
  // With no grade found, the amount prints as zero and the column stays filled.
  return Using(grado ? grado->ABase : 0, 11, RConfig.Decimales);
}

// A card takes precedence: with both a card and a cheque given, only the card is named.
std::string Recibo::MedioDePago() const {
  if (!datos_.Tarjeta.empty()) return "PAGADO CON " + datos_.Tarjeta;
  return ConCheque() ? datos_.Cheque + ", " + datos_.Banco : "";
}

void Recibo::Cabecera() const {
  Println(Centrado(alumno_.Nombre + "  (" + StrL(alumno_.NFlia) + ")", 57) + LF);
  LineaDeNivel();
  Println(Spc(35) + "Cuota Nro. : " + cuota_ + "   Vencimiento : " + totales_[1].SFecha);
  Print(LF + LF + CondOn);
  for (const std::string& linea : datos_.Texto) Println(Centrado(linea, 98));
  Print(CondOff + VT);
}

// In the largest type in which it fits its box, if any.
void Recibo::LineaDeNivel() const {
  std::string texto = nivel_.Desc + " Leg.Nro.: " + StrL(actual_.Legajo, 4);
  if (grado_) texto += "  " + grado_->NroLetraTurno + " " + grado_->Desc + "  " + grado_->Docente;
  // The limits describe one box about 4.5 inches wide: 45 characters at 10 per inch, 54 at 12, and
  // 76 at about 17. The centring widths grow with the type for the same reason.
  if (Largo(texto) <= 45)
    Println(Centrado(texto, 57) + LF);
  else if (Largo(texto) <= 54)
    Println(EliteOn + Centrado(texto, 63) + PicaOn + LF);
  else if (Largo(texto) <= 76)
    Println(CondOn + Centrado(texto, 98) + CondOff + LF);
}

void Recibo::FechaYNivel() const {
  Println(Spc(50) + ExpLine + MFecha(GetFecha()) + LF + LF);
  Print(Spc(11) + nivel_.Deno);
  if (nivel_.PSub != 0) Print(CondOn + "     Subvención: "_cp + CondOff + Using(nivel_.PSub, 3, 0) + " %");
  Println();
}

void Recibo::Destinatario(const std::string& antesDelIva) const {
  // A student without a family record gets a blank name and tax number, and the final consumer's
  // tax status.
  const RFliaTipo familia = Flia.Busca(alumno_.NFlia).value_or(RFliaTipo{.Recibo_IVA = kConsumidorFinal});
  Println(VT + Spc(6) + familia.Recibo_Nombre);
  // antesDelIva carries the extra line feed that the eight-inch form needs between the name and
  // this line; the twelve-inch one passes nothing.
  Println(antesDelIva + Spc(6) + UsingS(IvaStr[familia.Recibo_IVA], 40) + familia.Recibo_CUIT);
  Println(familia.Recibo_Detalle);
}

void Recibo::LineaDelAlumno(const std::string& avance) const {
  // The 22 blanks equal 5 + 1 + 16, the width of number, separator and class, so the fee stays in
  // its column for a student who has no number yet.
  const std::string legajo = actual_.Legajo == 0 ? Spc(22) : StrL(actual_.Legajo, 5) + " " + UsingS(Division(), 16);
  Println(UsingS(alumno_.Nombre, 32) + StrL(actual_.Nivel, 2) + legajo + cuota_ + Spc(5) + ArancelBase() + avance);
}

// From the amount in words to the cheque, on the two tall forms.
void Recibo::Cuerpo() const {
  // Uses two stops: one for the amount in words and one for the student's line.
  Print(VT + EnLetras() + VT);
  LineaDelAlumno(LF + LF);
  for (int indice = 0; indice < CantidadDeLineas(kLineasDeCargo); ++indice) Println(Cargo(indice));
  Println(VT + datos_.Observ + LF + LF);
  Println(FechaYTotal(1) + Spc(5) + FechaYTotal(2) + Spc(5) + FechaYTotal(3));
  Print(LF + Spc(35) + CondOn + "***  Ch.: " + UsingS(datos_.Cheque, 17) + "Bco.: " + UsingS(datos_.Banco, 17) +
        " ***" + CondOff);
}

void Recibo::Talon() const {
  Println(Spc(32) + EliteOn + "RECIBO: " + MRec(datos_.Nro_Recibo) + PicaOn);
  Println(UsingS(alumno_.Nombre, 32) + EliteOn + "DEBITO: " + StrL(datos_.Nro_Debito, 13) + PicaOn + LF + LF);
  Println(StrL(datos_.Nivel, 5) + StrL(actual_.Legajo, 12) + Spc(7) + cuota_ + Spc(6) + Documento() + CondOn + Spc(8) +
          RMaster.Banco_1);
  Println(CondOn + Spc(94) + RMaster.Banco_2 + CondOff);
  Println();
  FilasDelTalon();
  Println(Spc(56) + FechaYTotal(2) + LF);
  for (const TotalAlVencimiento& total : totales_) Print(Corta(total.SFecha, 5) + " " + total.STotal + Spc(2));
  Println(Spc(2) + FechaYTotal(3));
  Print(LF + Spc(4) + UsingS(datos_.Cheque, 19) + datos_.Banco);
}

// Nine charge lines and the observation, with the bank's slip to their right.
void Recibo::FilasDelTalon() const {
  constexpr int kFilas = 9;
  // Text for the slip by row number; rows left empty here print only the charge on the left.
  Vector<std::string, 1, kFilas> aLaDerecha;
  aLaDerecha[2] = Spc(5) + Corta(alumno_.Nombre, 23);
  aLaDerecha[5] = Spc(8) + StrL(actual_.Legajo, 4) + Spc(6) + cuota_;
  aLaDerecha[9] = Spc(6) + FechaYTotal(1);
  for (int fila = 1; fila <= kFilas; ++fila) {
    // All nine rows are printed even with fewer charges, since the slip needs them: with three
    // charges, row 5 has a blank left part but still carries the student number. The left part is
    // 26 + 14 + 10 = 50 characters wide, which is where the slip begins.
    const LineaDeCuota linea = fila <= CantidadDeLineas(kFilas) ? lineas_[fila - 1] : LineaDeCuota{};
    Println(UsingS(linea.Concepto, 26) + UsingS(linea.Beca, 14) + UsingS(linea.Importe, 10) + aLaDerecha[fila]);
  }
  Println(UsingS(datos_.Observ, 50));
}

// One receipt with its stub.
void Recibo::Impre_Recibo_1() const {
  Print(TabuladoresVerticales({13, 23, 27, 39, 47, 55, 67}));
  Cabecera();
  FechaYNivel();
  Cuerpo();
  Print(VT);
  Talon();
  Print(FF);
}

// One six-inch sheet, on which the names of the first two charges are pre-printed.
void Recibo::Impre_Recibo_2() const {
  constexpr int kLineas = 7;
  constexpr int kPreimpresas = 2;
  // The three stops serve, in order, the date, the level names and the total; the first is taken
  // at once by the VT at the end.
  Print(SetForm(6) + TabuladoresVerticales({4, 11, 26}) + PicaOn + CondOff + VT);
  Println(Spc(50) + ExpLine + MFecha(GetFecha()));
  Println(VT + Spc(20) + UsingS(RMaster.NivelInfo[1].Deno, 6) + Spc(34) + UsingS(RMaster.NivelInfo[2].Deno, 6) + LF);
  Println(Spc(8) + UsingS(alumno_.Nombre, 45) + cuota_ + Spc(5));
  Print(Spc(8) + "Doc.: " + Documento());
  if (actual_.Legajo != 0)
    Print(Spc(24) + UsingS(Division(), 18) + StrL(actual_.Nivel) + "-" + StrL(actual_.Legajo, 4));
  Println();
  // Prints a line in either case, because the rows below are placed by counting lines.
  Println(datos_.Nivel == 0 ? "" : Spc(53) + nivel_.Desc);
  Println();
  // The first two names are left blank but keep their 25 columns. This relies on LiqVec listing
  // its charges in the order of the paper.
  for (int indice = 0; indice < CantidadDeLineas(kLineas); ++indice)
    Println(UsingD(indice < kPreimpresas ? "" : lineas_[indice].Concepto, 25) + Spc(5) + Importes(indice));
  Println(VT + Spc(16) + totales_[1].STotal);
  Println(LF + datos_.Observ);
  Print(Spc(14) + "$" + ArancelBase());
  if (ConCheque()) Print(Spc(12) + "| Ch: " + UsingS(datos_.Cheque, 5) + " Bco: " + datos_.Banco);
  Print(FF);
}

// Two copies on one twelve-inch sheet.
void Recibo::Impre_Recibo_3() const {
  // Eight stops, four for each copy: the top, the addressee, the student's line and the
  // observation. The second copy continues with 37, 43, 51 and 64, so both passes must use exactly
  // four VTs.
  Print(TOF12 + TOF12 + PicaOn + CondOff + TabuladoresVerticales({1, 7, 15, 28, 37, 43, 51, 64}));
  for (int copia = 0; copia < kCopias; ++copia) {
    Print(VT + LF2);
    FechaYNivel();
    Destinatario("");
    Println(EnLetras());
    for (const std::string& linea : datos_.Texto) Println(linea);
    Print(VT + LF2);
    LineaDelAlumno(LF2 + LF);
    for (int indice = 0; indice < CantidadDeLineas(kLineasDeCargo); ++indice) {
      Print(Cargo(indice));
      if (indice + 1 < kLineasDeCargo) Println();  // ending the last one would pass the next tab stop
    }
    Println(VT + datos_.Observ + LF + LF2);
    Println(UsingS(MedioDePago(), 46) + " " + totales_[1].SFecha + Spc(9) + totales_[1].STotal);
  }
  Print(FF);
}

// Two copies, each on an eight-inch sheet.
void Recibo::Impre_Recibo_4() const {
  // Compared with the one-receipt form, there is a further stop at 18 for the VT that opens
  // Destinatario. Without it, the amount in words and what follows would land one stop too low.
  Print(SetForm(8) + TabuladoresVerticales({13, 18, 23, 27, 39, 47, 55, 67}));
  for (int copia = 0; copia < kCopias; ++copia) {
    Cabecera();
    FechaYNivel();
    Destinatario(LF);
    Cuerpo();
    Print(FF);
  }
}

}  // namespace

void Impre_Recibo(const TAlumno& alumno, const CuotaLiquidada& cuota, const DatosDeRecibo& datos) {
  const Recibo recibo(alumno, cuota, datos);
  switch (RConfig.TipoRecibo) {
    case k12x25: recibo.Impre_Recibo_1(); break;
    // This layout prints a single sheet per call, so the copies are made here; the next two loop
    // over their copies themselves.
    case k6x25F1:
      for (int copia = 0; copia < kCopias; ++copia) recibo.Impre_Recibo_2();
      break;
    case k6x25F2: recibo.Impre_Recibo_3(); break;
    case k8x25: recibo.Impre_Recibo_4(); break;
    default: break;
  }
}

// The exact comparison suits a percentage left at its default, which is this same constant.
std::string LeyendaDePagoParcial(double porcentaje) {
  return porcentaje == kCuotaEntera ? "" : "PAGO PARCIAL DE CUOTA (" + StrReal(porcentaje, 7, 4) + " %)";
}

std::string LeyendaDeValor(Cuota cuota, Cuota valor) { return cuota == valor ? "" : " [" + MCuota(valor) + "]."; }

}  // namespace tizaro
