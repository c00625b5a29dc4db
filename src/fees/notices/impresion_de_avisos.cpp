/*
 * Lays out a family's entries as a printed notice in one of two layouts chosen by
 * RConfig.TipoAviso. Imprime sorts the entries first, because both layouts open a section when the
 * entry code changes and print the student's name when he differs from the one before.
 * AvisoEnBlanco runs through all the entries under one heading; AvisoPreimpreso cuts them into
 * pages and prints each page's entries twice, as body and as stub, with totals that start again
 * each time. Corrida is shared by the families of a run and gathers the addressing errors that
 * ImprimeErrores lists.
 */
#include "fees/notices/impresion_de_avisos.h"

#include <algorithm>
#include <span>

#include "tables/students/grados.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/impresion.h"
#include "util/numeros.h"
#include "util/texto.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kNotasEnBlanco = 5;
constexpr int kAnchoDeImporte = 13;
constexpr int kAnchoDeTotal = 14;
// Stands for no entry yet. It differs from the codes 0 to 2 of CodigoDeItem, and Anterior also
// uses it as a level to match no student.
constexpr int kSinCodigo = 255;

std::string Importe(double importe, int ancho = kAnchoDeImporte) {
  return std::string(Using(importe, ancho, RConfig.Decimales));
}

// Rounds to the six decimals with which the on-time discount is stored, so a residue such as
// 0.0000001 is treated as no amount.
bool EsCero(double importe) { return FRd(importe, 6) == 0; }

bool Nombrado(const std::string& nombre) { return nombre.find_first_not_of(' ') != std::string::npos; }

// Drawn at normal width between condensed lines.
void Rayita(char motivo) { Println(CondOff + std::string(80, motivo) + CondOn); }

// A leaving date of today already counts; one still to come does not, so such a student is not
// marked as gone.
bool SeFue(const TAlumno& alumno, Fecha hoy) { return alumno.FEgreso != 0 && alumno.FEgreso <= hoy; }

std::string Destinatario(const AvisoDeFamilia& aviso, Fecha hoy, std::string_view noConcurre) {
  std::string nombre = aviso.cabeza.Nombre + "  (" + StrL(aviso.numero) + ")";
  if (SeFue(aviso.cabeza, hoy)) nombre += EOn + std::string(noConcurre) + EOff;
  return nombre;
}

// The level, number and class of a student still at school.
std::string Curso(const TAlumno& alumno, bool conFaltaDeGrado) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  if (info.Nivel == 0) return EOn + "***********  SIN DATOS DE NIVEL !!!  ***********" + EOff;
  std::string curso = RMaster.NivelInfo.OVacio(info.Nivel).Desc + "  Leg.Nro.: " + StrL(info.Legajo, 4);
  // Only the blank-paper notice asks for the warning about a missing class; the pre-printed one
  // passes false and leaves the gap unsaid.
  if (const std::optional<RGradoTipo> grado = Grado.Busca(info.Grado))
    curso += "  " + grado->NroLetraTurno + " " + grado->Desc + " " + grado->Docente;
  else if (conFaltaDeGrado)
    curso += " Sin Datos de Grado/Año "_cp;
  return curso;
}

std::string Telefono(const std::string& te) { return Nombrado(te) ? te + "." : "- ."; }

// Whom to call about a student who left.
std::string Padres(const AvisoDeFamilia& aviso, std::string_view antesDelTeDeLaMadre) {
  if (!aviso.familia) return Spc(24) + EOn + "Familia sin ficha en Archivo !!! " + EOff;
  const RFliaTipo& familia = *aviso.familia;
  std::string padres = CondOn;
  if (Nombrado(familia.Padre.Nombre()))
    padres += " Padre : " + familia.Padre.Nombre() + ", Te: " + Telefono(familia.Padre.Te);
  if (Nombrado(familia.Madre.Nombre()))
    padres += " Madre : " + familia.Madre.Nombre() + std::string(antesDelTeDeLaMadre) + Telefono(familia.Madre.Te);
  const bool alt1 = Nombrado(familia.Alt1.Te);
  const bool alt2 = Nombrado(familia.Alt2.Te);
  if (alt1 || alt2)
    padres += " (Te.Alt.: " + (alt1 ? familia.Alt1.Te : "") + (alt1 && alt2 ? " / " : "") +
              (alt2 ? familia.Alt2.Te : "") + ").";
  return padres + CondOff;
}

// The foot of a notice: for one that claims a debt, the warning that the payments made since the day it was issued
// do not show (the caller ends the sentence); for any other, the reservation of errors and the day.
std::string EmitidoConDeuda(Fecha hoy) {
  return EliteOn + CondOn + "Este resumen ha sido emitido el día "_cp + MFecha(hoy) +
         ", si Usted hubiese efectuado algún pago en dicha fecha o posteriormente"_cp;
}
std::string EmitidoSinDeuda(Fecha hoy) {
  return PicaOn + CondOff + Spc(45) + EOn + "S. E. u O." + EOff + " - Emitido " + MFecha(hoy);
}

// The widths add up to 3 + 5 + 1 + 31 = 40 columns, which is why a further entry of the same
// student starts with Spc(40). Change one and the other must follow.
std::string ColumnaDeAlumno(const ItemDeAviso& item) {
  return StrL(item.Niv, 3) + StrL(item.Leg, 5) + " " + UsingS(item.Nombre, 31);
}

// Where an entry belongs to the student of the one before it. The document tells apart those without level and number.
struct Anterior {
  // Starting values that fit no student, so that after a reset Mismo fails and the name is
  // printed.
  int nivel = kSinCodigo;
  int legajo = 65000;
  DocTipo doc;

  bool Mismo(const ItemDeAviso& item) const { return item.Niv == nivel && item.Leg == legajo && item.Doc == doc; }
  void Es(const ItemDeAviso& item) { *this = {item.Niv, item.Leg, item.Doc}; }
};

// The blank-paper notice, one sheet a family.
class AvisoEnBlanco {
 public:
  AvisoEnBlanco(AvisoDeFamilia& aviso, Corrida& corrida) : aviso_(aviso), corrida_(corrida) {}
  void Imprime();

 private:
  void Encab();
  void Encabeza(int codigo);
  void CierraSeccion();
  void PiePagina();

  AvisoDeFamilia& aviso_;
  Corrida& corrida_;
  // txAlumno_ restarts with each student and section and txCodigo_ with each section, while tGral_
  // runs on through the whole notice.
  double txAlumno_ = 0;
  double txCodigo_ = 0;
  double tGral_ = 0;
  int codAnt_ = kSinCodigo;
  Anterior anterior_;
  bool deuda_ = false;
  bool hayDtoPgoTerm_ = false;
};

void AvisoEnBlanco::Encab() {
  // ESC B loads the vertical tab stops in rising order, closed by 0, and each VT moves to the next
  // one: the heading, the addressee and, in PiePagina, the foot. The braces build the string byte
  // by byte, so the 0 is kept in it.
  Print(std::string{kEsc, 'B', 3, 9, 68, 0} + PicaOn + CondOff + VT);
  Println(LQOn + Centrado(RMaster.Nombre, 20));
  Println(Centrado(RMaster.Direccion, 20) + LQOff);
  Print(VT);
  if (corrida_.parametros.Manda == 'A') {
    Println(Centrado(Destinatario(aviso_, corrida_.hoy, "  (NO CONCURRE)"), 40) + LF);
    if (aviso_.cabeza.FEgreso == 0) {
      Println(Centrado(Curso(aviso_.cabeza, true), 40) + LF);
    } else {
      Println(Padres(aviso_, " + Te: "));
      Println(LF);
    }
    Println(LF);
  } else {
    const std::string sinDatos = "FAMILIA NRO " + std::string(Using(aviso_.numero, 5, 0));
    const MadrePadreInfoTipo* padre = aviso_.familia ? Get_Flia_Datos(*aviso_.familia, mfCorreo) : nullptr;
    if (padre) {
      Println(CondOff + Spc(20) + padre->Nombre());
      Println(Spc(20) + padre->Direccion());
      Println(Spc(20) + padre->LocalidadPostal());
      Println(Spc(20) + padre->Pcia);
    } else {
      // The number stands in for the missing address, and its three LF plus the end of the line
      // take the same four lines as the address, so that what follows stays in place.
      Println((aviso_.familia ? CondOff : "") + Spc(20) + sinDatos + LF + LF + LF);
      corrida_.errores.insert("FAMILIA NRO " + StrL(aviso_.numero) +
                              (aviso_.familia ? " SIN DATOS COMPLETOS !!!" : " SIN FICHA EN ARCHIVO !!!"));
    }
    Println((aviso_.familia ? CondOff : "") + LF);
    Println(LF);
  }
  for (int nota = 0; nota < kNotasEnBlanco && nota < static_cast<int>(corrida_.notas.size()); ++nota)
    Println(corrida_.notas[nota]);
  Println();
  Println(std::string(80, '_') + LF);
}

void AvisoEnBlanco::Encabeza(int codigo) {
  static const std::string kColumnas = "Niv/Leg. Apellido y Nombre              Cuota F.Vencto.      Importe";
  switch (codigo) {
    case ciNormal:
      Println(CondOn + "AVISO DE VENCIMIENTO CUOTA(S)" + corrida_.parametros.ARCuotaStr + ".");
      Rayita('-');
      // Either alternative fills 19 columns, which keeps the headings of the totals in place
      // whether or not there is a discount.
      Println(kColumnas + Spc(11) + (hayDtoPgoTerm_ ? "Beca Pago en Térm. "_cp : Spc(19)) +
              "Tot.Cuota  Tot.x Alumno  Tot. x Flia.");
      break;
    case ciAdeudada:
      // PiePagina reads this to choose the wording of the foot.
      deuda_ = true;
      Println(CondOn + "DEUDA ANTERIOR (ACTUALIZADA AL " + MFecha(corrida_.vencimiento) + ").");
      Rayita('-');
      Println(kColumnas + "  Actualizac.  Rcgo.x Mora    Tot.Cuota  Tot.x Alumno  Tot. x Flia.");
      break;
    default:
      Println(CondOn + "CUOTAS CON PEDIDO DE POSPOSICION");
      Rayita('-');
      Println(
          "Niv/Leg. Apellido y Nombre              Cuota F.Pospta.                          "
          "            Importe Original                          ");
      break;
  }
  Rayita('-');
  // The section starts its own sums, but tGral_ is left alone. Clearing anterior_ makes the name
  // print again even if the same student closed the previous section.
  txAlumno_ = txCodigo_ = 0;
  anterior_ = {};
}

// Ends the last line of the section with its totals, if it has them, and draws its rule.
void AvisoEnBlanco::CierraSeccion() {
  if (codAnt_ == ciPospuesta)
    Println();
  else
    Println(Importe(txAlumno_, kAnchoDeTotal) + Importe(txCodigo_, kAnchoDeTotal));
  Rayita('=');
}

void AvisoEnBlanco::PiePagina() {
  Print(VT);
  if (deuda_)
    Print(EmitidoConDeuda(corrida_.hoy) + ", rogamos no tener en cuenta este reclamo." + PicaOn + CondOff + FF);
  else
    Print(EmitidoSinDeuda(corrida_.hoy) + FF);
}

void AvisoEnBlanco::Imprime() {
  const std::vector<ItemDeAviso>& items = aviso_.items;
  // Worked out before the loop because the heading of the normal fees depends on it.
  hayDtoPgoTerm_ =
      std::ranges::any_of(items, [](const ItemDeAviso& i) { return i.Codigo == ciNormal && !EsCero(i.RecxMora); });
  const std::string granTotal = " " + ExpLine + Spc(35) + "T O T A L   . . $ ";
  Encab();
  // Each entry is printed without ending its line; the next one, or CierraSeccion, ends it. If a
  // student has entries of 100 and 50 and another follows, the first line ends bare and the second
  // gets his total of 150.
  for (const ItemDeAviso& item : items) {
    if (codAnt_ == kSinCodigo) {
      Encabeza(item.Codigo);
    } else if (item.Codigo != codAnt_) {
      CierraSeccion();
      // Postponed fees sort last, so the grand total is printed before them and leaves them out.
      // tGral_ still adds them afterwards, but is not printed again.
      if (item.Codigo == ciPospuesta)
        Println(granTotal + Importe(tGral_, kAnchoDeTotal) + ExpOff);
      else
        Println();
      if (items.size() < 25) Println(LF);
      Encabeza(item.Codigo);
    } else if (!anterior_.Mismo(item)) {
      Println(codAnt_ == ciPospuesta ? "" : Importe(txAlumno_, kAnchoDeTotal));
      txAlumno_ = 0;
    } else {
      Println();
    }
    codAnt_ = item.Codigo;
    std::string linea = (anterior_.Mismo(item) ? Spc(40) : ColumnaDeAlumno(item)) + UsingS(MCuota(item.Cuota), 5) +
                        " " + item.FVto_Str + " " + (item.Codigo == ciPospuesta ? Spc(13) : Importe(item.Importe));
    if (item.Codigo == ciAdeudada)
      linea += Importe(item.Actual) + Importe(item.RecxMora);
    else
      linea += Spc(13) + (EsCero(item.RecxMora) ? Spc(13) : Importe(item.RecxMora));
    Print(linea + Importe(item.Total));
    txAlumno_ += item.Total;
    txCodigo_ += item.Total;
    tGral_ += item.Total;
    anterior_.Es(item);
  }
  CierraSeccion();
  // Without a postponed section the grand total is due now; with one it has been printed if any
  // other section came first, and the note on later updating takes its place.
  if (codAnt_ != ciPospuesta)
    Print(granTotal + Importe(tGral_, kAnchoDeTotal) + ExpOff);
  else
    Print(CondOff + EliteOn +
          "El Importe de las cuotas con pedido de posposición será actualizado al momento del pago."_cp + PicaOn +
          CondOn);
  PiePagina();
}

// The pre-printed form: pages of a body and a stub, of up to 13 entries each.
class AvisoPreimpreso {
 public:
  AvisoPreimpreso(AvisoDeFamilia& aviso, Corrida& corrida) : aviso_(aviso), corrida_(corrida) {}
  void Imprime();

 private:
  static constexpr int kLineas = 13;
  static constexpr int kNotas = 8;

  void ImprimePagina(std::span<const ItemDeAviso> items, int pagina, int paginas);
  void Encab(int pagina, int paginas);
  void Encabeza(int codigo, bool abrePagina);
  void EncabezaTalon(int codigo, bool abreTalon);
  void PiePagina();
  void Talon(std::span<const ItemDeAviso> items);
  void Suma(const ItemDeAviso& item);
  void Reinicia();
  std::string TituloDeDeuda(int ancho) const;

  AvisoDeFamilia& aviso_;
  Corrida& corrida_;
  double txAlumno_ = 0;
  double txCodi_[3] = {};
  double tGral_ = 0;
  int codAnt_ = kSinCodigo;
  Anterior anterior_;
  bool deuda_ = false;
};

// Runs before the body and again before the stub of each page, so totals cover one page and not
// the whole family. It also clears deuda_, hence PiePagina has to print before Talon.
void AvisoPreimpreso::Reinicia() {
  txAlumno_ = tGral_ = 0;
  std::ranges::fill(txCodi_, 0);
  codAnt_ = kSinCodigo;
  anterior_ = {};
  deuda_ = false;
}

// Call it after the line is built: it makes the entry the previous one, and the line needs the old
// anterior_ to decide on the name. Codigo indexes txCodi_, so it must stay within 0 to 2.
void AvisoPreimpreso::Suma(const ItemDeAviso& item) {
  txAlumno_ += item.Total;
  txCodi_[item.Codigo] += item.Total;
  tGral_ += item.Total;
  anterior_.Es(item);
  codAnt_ = item.Codigo;
}

std::string AvisoPreimpreso::TituloDeDeuda(int ancho) const {
  const std::string titulo = "[ DEUDA ANTERIOR (ACTUALIZADA AL " + MFecha(corrida_.vencimiento) + ") ]";
  // Centres the title in a rule of ancho columns, any odd dash going to the right: a title of 45
  // in 96 gets 25 on the left and 96 - 70 = 26 on the right.
  std::string linea = Cadena((ancho - static_cast<int>(titulo.size())) / 2, '-') + titulo;
  return linea + Cadena(ancho - static_cast<int>(linea.size()), '-');
}

void AvisoPreimpreso::Encab(int pagina, int paginas) {
  const TAlumno& cabeza = aviso_.cabeza;
  // Each VT from here to the stub advances to the next of these stops, so adding or dropping one
  // shifts the blocks after it.
  Print(std::string{kEsc, 'B', 7, 9, 24, 43, 45, 48, 66, 0} + PicaOn + CondOff);
  Println(Spc(20) + Centrado(Destinatario(aviso_, corrida_.hoy, "  (NO CONCURRE)"), 30) + LF);
  // The level is checked before calling Curso, so a student without one gets the parents'
  // telephones here instead of its warning.
  if (cabeza.FEgreso == 0 && cabeza.Info(Ciclo_Actual).Nivel >= 1 && cabeza.Info(Ciclo_Actual).Nivel <= kNiveles)
    Println(Spc(20) + Centrado(Curso(cabeza, false), 30) + LF);
  else
    Println(Padres(aviso_, ", Te: "));
  Println(LF);
  Print(VT);
  if (paginas > 1) Println(Spc(70) + "(" + StrL(pagina) + "/" + StrL(paginas) + ")");
  Print(VT);
  for (int nota = 0; nota < kNotas && nota < static_cast<int>(corrida_.notas.size()); ++nota)
    Println(corrida_.notas[nota]);
  Print(VT);
}

void AvisoPreimpreso::Encabeza(int codigo, bool abrePagina) {
  // Owed fees that follow normal ones share their column headings, so these are printed for them
  // only when they open the page.
  if (codigo == ciNormal || (codigo == ciAdeudada && abrePagina)) {
    Println(CondOn + "Niv/Leg. Apellido y Nombre              Cuota F.Vencto.      Importe  Actualizac." +
            "  Rcgo.x Mora    Tot.Cuota  Tot.x Alumno  Tot. x Flia.");
    Rayita('-');
  }
  if (codigo == ciAdeudada) {
    deuda_ = true;
    Println(TituloDeDeuda(136));
  } else if (codigo == ciPospuesta) {
    Println(CondOn + "CUOTAS POSPUESTAS");
    Rayita('-');
    Println(
        "Niv/Leg. Apellido y Nombre              Cuota F.Pospta.      Importe             "
        "                 Tot.Cuota  Tot.x Alumno  Tot. x Flia.");
    Rayita('-');
  }
  // Only the student's sum restarts; the section totals live in txCodi_, one slot a code, until
  // Reinicia.
  txAlumno_ = 0;
  anterior_ = {};
}

void AvisoPreimpreso::EncabezaTalon(int codigo, bool abreTalon) {
  if (codigo == ciNormal || (codigo == ciAdeudada && abreTalon)) {
    Println(CondOn + "Niv/Leg. Apellido y Nombre              Cuota      Importe  Actualizac." +
            " Rcgo.x Mora   Tot.Cuota");
    Println(Cadena(56, '-'));
  }
  if (codigo == ciAdeudada) Println(TituloDeDeuda(96));
  if (codigo == ciPospuesta) Encabeza(ciPospuesta, false);
  anterior_ = {};
}

void AvisoPreimpreso::PiePagina() {
  Print(VT);
  if (deuda_)
    Println(EmitidoConDeuda(corrida_.hoy) + ", rogamos no tenerlo en cuenta." + PicaOn + CondOff);
  else
    Println(EmitidoSinDeuda(corrida_.hoy));
}

void AvisoPreimpreso::Talon(std::span<const ItemDeAviso> items) {
  Reinicia();
  Print(VT);
  const std::string familia =
      "Flia: " + StrL(aviso_.numero) + (SeFue(aviso_.cabeza, corrida_.hoy) ? EOn + " (NO CONCURRE)" + EOff : "");
  // Runs through all 13 lines even with fewer entries, because the right-hand column sits on fixed
  // ones: the bank texts on 1 and 2, the student's name on 5, the family on 6 and the due date on
  // 12.
  for (int linea = 1; linea <= kLineas; ++linea) {
    // An empty line is as wide as a filled one, 40 + 5 + 13 + 24 + 13 = 95, so the right-hand
    // column lines up.
    std::string izquierda = Spc(95);
    if (linea <= static_cast<int>(items.size())) {
      const ItemDeAviso& item = items[linea - 1];
      if (item.Codigo != codAnt_) EncabezaTalon(item.Codigo, codAnt_ == kSinCodigo);
      izquierda = (anterior_.Mismo(item) ? Spc(40) : ColumnaDeAlumno(item)) + UsingS(MCuota(item.Cuota), 5) +
                  Importe(item.Importe);
      if (item.Codigo == ciAdeudada)
        izquierda += (EsCero(item.Actual) ? Spc(12) : Importe(item.Actual, 12)) +
                     (EsCero(item.RecxMora) ? Spc(12) : Importe(item.RecxMora, 12));
      else
        izquierda += Spc(24);
      izquierda += Importe(item.Total);
      Suma(item);
    }
    std::string derecha;
    switch (linea) {
      case 1: derecha = Spc(5) + RMaster.Banco_1; break;
      case 2: derecha = Spc(5) + RMaster.Banco_2; break;
      case 5: derecha = Spc(5) + Centrado(aviso_.cabeza.Nombre, 17); break;
      case 6: derecha = Spc(5) + Centrado(familia, 17); break;
      case 12: derecha = Spc(17) + ExpLine + MFecha(corrida_.vencimiento) + ExpOff; break;
      default: break;
    }
    Println(izquierda + derecha);
  }
  if (codAnt_ != ciPospuesta) {
    Print(VT);
    Println(ExpLine + Importe(txCodi_[ciAdeudada]) + Spc(3) + Importe(txCodi_[ciNormal]) + Spc(3) + Importe(tGral_) +
            Spc(5) + Importe(tGral_) + ExpOff);
  }
}

void AvisoPreimpreso::ImprimePagina(std::span<const ItemDeAviso> items, int pagina, int paginas) {
  Reinicia();
  Encab(pagina, paginas);
  for (const ItemDeAviso& item : items) {
    if (codAnt_ == kSinCodigo) {
      Encabeza(item.Codigo, true);
    } else if (item.Codigo != codAnt_) {
      Println(Importe(txAlumno_, kAnchoDeTotal) + Importe(txCodi_[codAnt_], kAnchoDeTotal));
      Encabeza(item.Codigo, false);
    } else if (!anterior_.Mismo(item)) {
      Println(Importe(txAlumno_, kAnchoDeTotal));
      txAlumno_ = 0;
    } else {
      Println();
    }
    std::string linea = (anterior_.Mismo(item) ? Spc(40) : ColumnaDeAlumno(item)) + UsingS(MCuota(item.Cuota), 5) +
                        " " + item.FVto_Str + " " + Importe(item.Importe);
    if (item.Codigo == ciAdeudada)
      linea += (EsCero(item.Actual) ? Spc(13) : Importe(item.Actual)) +
               (EsCero(item.RecxMora) ? Spc(13) : Importe(item.RecxMora));
    else
      linea += Spc(26);
    Print(linea + Importe(item.Total));
    Suma(item);
  }
  // The last entry's line is still open; this ends it with the totals of the student and the
  // section.
  Println(Importe(txAlumno_, kAnchoDeTotal) + Importe(txCodi_[codAnt_], kAnchoDeTotal));
  if (codAnt_ != ciPospuesta) {
    Print(VT);
    Println(ExpLine + Spc(5) + Importe(txCodi_[ciAdeudada], 12) + Spc(11) + Importe(txCodi_[ciNormal], 12) + Spc(11) +
            Importe(tGral_, 12) + ExpOff);
  }
  PiePagina();
  Talon(items);
  Print(FF);
}

void AvisoPreimpreso::Imprime() {
  const std::span<const ItemDeAviso> items = aviso_.items;
  // Rounds up: 27 entries give (27 + 12) / 13 = 3 pages of 13, 13 and 1, and an empty list gives
  // none.
  const int paginas = (static_cast<int>(items.size()) + kLineas - 1) / kLineas;
  for (int pagina = 1; pagina <= paginas; ++pagina)
    ImprimePagina(
        items.subspan((pagina - 1) * kLineas, std::min<size_t>(kLineas, items.size() - (pagina - 1) * kLineas)), pagina,
        paginas);
}

}  // namespace

void Imprime_2(AvisoDeFamilia& aviso, Corrida& corrida) { AvisoPreimpreso(aviso, corrida).Imprime(); }

void Imprime_1(AvisoDeFamilia& aviso, Corrida& corrida) { AvisoEnBlanco(aviso, corrida).Imprime(); }

void Imprime(AvisoDeFamilia& aviso, Corrida& corrida) {
  if (RConfig.TipoAviso != kAvisoEnBlanco && RConfig.TipoAviso != kAvisoPreimpreso) return;
  OrdenaItem(aviso.items);
  if (RConfig.TipoAviso == kAvisoEnBlanco)
    Imprime_1(aviso, corrida);
  else
    Imprime_2(aviso, corrida);
}

void ImprimeErrores(const Corrida& corrida) {
  if (corrida.errores.empty()) return;
  Println("LISTADO DE ERRORES");
  Println("==================");
  Println();
  // The set yields them in text order, each message once.
  for (const std::string& error : corrida.errores) Println(error);
  Print(FF);
}

}  // namespace tizaro
