/*
 * Lists the students who were billed a fee, with the amount, the discount and the net, either by
 * family with subtotals or by level. Both entry points ask for parameters in a loop and pass a
 * report and a walk of students to Lista, which has Liquidador price each student and gives the
 * billed ones to the report's Linea. Cierra prints the totals and comes after the last Linea. The
 * walk by family has to bring the members of a family together, since PorFamilia compares a
 * student with the previous one alone.
 */
#include "fees/reports/informe_de_liquidacion.h"

#include <optional>

#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "school/grades/campos.h"
#include "shapes/browse/campos_de_alumno.h"
#include "tables/students/alumnos.h"
#include "ui/forms/campos_especiales.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kLineasPorHoja = 62;
constexpr int kLineasDeEncabezado = 2;
constexpr int kAnchoPorFamilia = 136;
constexpr int kAnchoPorNivel = 96;
constexpr int kAnchoDeImporte = 15;
constexpr int kUltimaCuota = 14;
const PieDeParametros kPie{.x = 13, .y = 8, .separacion = 20};
const std::string kColumnas =
    " Flia Niv Leg. Apellido y Nombre                      Importe    Dto P.en Tér.        Neto    "_cp;

Cifra Importe(double importe) { return Using0(importe, kAnchoDeImporte, RConfig.Decimales); }
Cifra Total(double importe) { return Using(importe, kAnchoDeImporte, RConfig.Decimales); }

// What one student was billed for the fee.
struct Liquidado {
  double debito = 0;
  double descuento = 0;
};

class Liquidador {
 public:
  explicit Liquidador(Cuota cuota) : cuota_(cuota) {}

  // Nothing for a student who was not billed the fee.
  std::optional<Liquidado> Liquida(const TAlumno& alumno) {
    // The debit decides whether the student is listed and gives the date that picks the due dates.
    // Its own amount is not used: the figures are priced again below.
    const std::optional<RCCTipo> debito = BuscaDebito(alumno.Doc, cuota_);
    if (!debito) return std::nullopt;
    // Without a level in the fee's year there are no amounts to price him with.
    if (alumno.Info(cuota_.Ciclo()).Nivel == 0) return Liquidado{};
    Condiciones condiciones{.vencimientos = VencimientosDe(debito->Fecha)};
    Liquidado liquidado{.debito = tarifario_.Liquida(alumno, cuota_, condiciones).Total()};
    if (TieneDescto(CodigoDeCuota(alumno, cuota_))) {
      condiciones.conDescuento = true;
      // Priced a second time with the discount on, and the difference is the discount: 1000 and
      // then 900 give 100. Rounding clears the tiny remainders that subtracting doubles can leave.
      const double neto = tarifario_.Liquida(alumno, cuota_, condiciones).Total();
      liquidado.descuento = FRd(liquidado.debito - neto, 2);
    }
    return liquidado;
  }

 private:
  // A debit made with an earlier fee's run takes that run's due dates.
  VencimientoTipo VencimientosDe(Fecha fecha) {
    const VencimientoTipo& propios = tarifario_.Vencimientos(cuota_);
    // Fee 0 keeps its own due dates whatever the debit's date, and the search below starts from
    // fee 1.
    if (cuota_.Nro() == 0 || fecha == propios[kFechaDeDebito].Fecha) return propios;
    int numero = 1;
    // Stops at the first fee charged on the debit's date or later, and at the latest at the fee
    // itself. If fees 1, 2 and 3 are charged on days 10, 40 and 70, a debit of fee 3 made on day
    // 40 takes the due dates of fee 2, and one made on day 90 ends at fee 3's own.
    while (numero < cuota_.Nro() && numero < kUltimaCuota &&
           tarifario_.Vencimientos(Cuota(numero, cuota_.Anio()))[kFechaDeDebito].Fecha < fecha)
      ++numero;
    return tarifario_.Vencimientos(Cuota(numero, cuota_.Anio()));
  }

  Cuota cuota_;
  Tarifario tarifario_;
};

struct Sumas {
  double debito = 0;
  double descuento = 0;

  void Suma(const Liquidado& liquidado) {
    debito += liquidado.debito;
    descuento += liquidado.descuento;
  }
};

// The level, the student number and the name.
std::string ParteDeAlumno(const TCLInfoRec& info, const TAlumno& alumno) {
  // Takes 3 + 5 + 1 + 31 = 40 columns, the same as the blanks PorFamilia prints for a repeated
  // student, so a change of width here must be made there too.
  return StrL(info.Nivel, 3) + StrL(info.Legajo, 5) + " " + UsingS(alumno.Nombre, 31);
}

std::string Montos(const Liquidado& liquidado) {
  return Importe(liquidado.debito) + Importe(liquidado.descuento) + Importe(liquidado.debito - liquidado.descuento);
}

// The padding is the width of what precedes the figures in a line. By family it is 6 + 40 + 45 =
// 91, which puts the totals under the family's columns; by level it is 1 + 4 + 1 + 40 = 46, under
// the student's amounts.
void Totales(int ancho, int relleno, const Sumas& general) {
  Raya(ancho);
  Println(UsingS("T O T A L E S", relleno) + Total(general.debito) + Total(general.descuento) +
          Total(general.debito - general.descuento));
  Print(FF);
}

std::string Titulo(std::string_view titulo, int largo, int hoja) {
  return std::string(titulo) + UsingS(RMaster.Nombre, largo) + "--  " + MFecha(GetFecha()) +
         "  --  Hoja Nro.: " + StrL(hoja, 2);
}

class PorFamilia {
 public:
  // The heading callback is bound to this, so the object must not be copied or moved once built.
  explicit PorFamilia(Cuota cuota)
      : cuota_(cuota), listado_({.lineas = kLineasPorHoja, .encabezado = [this](int hoja) { Encabeza(hoja); }}) {}

  // The line stays open: the family's subtotal may yet end it.
  void Linea(const TAlumno& alumno, const Liquidado& liquidado) {
    const TCLInfoRec& info = alumno.Info(cuota_.Ciclo());
    // Without a previous student the family is new. This also protects the reads of anterior_
    // below, which are reached just when the family is the same.
    const bool otraFamilia = !anterior_ || alumno.NFlia != anterior_->familia;
    // Ends the line the previous student left open. For students of families 12, 12 and 15, the
    // second call ends it bare and the third ends it with the subtotal of 12. It has to come
    // before familia_ is cleared, or the subtotal would be lost.
    if (anterior_) listado_.Sigue(otraFamilia ? Subtotal(Importe) : "");
    listado_.HaceLugar();
    // The same student twice running gets blanks in place of his level, number and name; his
    // amounts are printed and added all the same.
    const bool repite = !otraFamilia && info.Nivel == anterior_->nivel && info.Legajo == anterior_->legajo &&
                        alumno.Doc == anterior_->documento;
    Print((otraFamilia ? "[" + StrL(alumno.NFlia, 4) + "]" : Spc(6)) +
          (repite ? Spc(40) : ParteDeAlumno(info, alumno)) + Montos(liquidado));
    if (otraFamilia) familia_ = {};
    familia_.Suma(liquidado);
    general_.Suma(liquidado);
    // Saved at the end, since the comparisons above need the student before this one.
    anterior_ = Anterior{alumno.NFlia, info.Nivel, info.Legajo, alumno.Doc};
  }

  void Cierra() {
    // No further student will end the last family's line, so its subtotal is written here, ahead
    // of the general totals.
    listado_.Sigue(Subtotal(Total));
    Totales(kAnchoPorFamilia, 91, general_);
  }

 private:
  struct Anterior {
    int familia;
    int nivel;
    int legajo;
    DocTipo documento;
  };

  // The parameter chooses how the net figure alone is written: Linea passes Importe, and Cierra
  // passes Total for the last family.
  std::string Subtotal(Cifra (*neto)(double)) const {
    return Importe(familia_.debito) + Importe(familia_.descuento) + neto(familia_.debito - familia_.descuento);
  }

  void Encabeza(int hoja) {
    Println(PicaOn + CondOn + Titulo("INFORME DE LIQUIDACION (POR FAMILIA)  --  ", 55, hoja));
    EntreRayas(kAnchoPorFamilia,
               {" Cuota: " + MCuota(cuota_), kColumnas + "  Imp.x Flia    Dto P.en Tér.  Neto x Flia"_cp});
    listado_.Cuenta(kLineasDeEncabezado);
  }

  Cuota cuota_;
  Listado listado_;
  Sumas familia_;
  Sumas general_;
  std::optional<Anterior> anterior_;
};

class PorNivel {
 public:
  PorNivel(int nivel, Cuota cuota)
      : nivel_(nivel),
        cuota_(cuota),
        listado_({.lineas = kLineasPorHoja, .encabezado = [this](int hoja) { Encabeza(hoja); }}) {}

  void Linea(const TAlumno& alumno, const Liquidado& liquidado) {
    listado_.Linea(" " + StrL(alumno.NFlia, 4) + " " + ParteDeAlumno(alumno.Info(cuota_.Ciclo()), alumno) +
                   Montos(liquidado));
    general_.Suma(liquidado);
  }

  void Cierra() const { Totales(kAnchoPorNivel, 46, general_); }

 private:
  void Encabeza(int hoja) {
    Println(PicaOn + CondOff + EliteOn + Titulo("INFORME DE LIQUIDACION --  ", 32, hoja));
    EntreRayas(kAnchoPorNivel, {"Nivel: " + StrL(nivel_, 1) + " " + UsingS(RMaster.NivelInfo[nivel_].Desc, 20) +
                                    "Cuota: " + MCuota(cuota_),
                                kColumnas});
    listado_.Cuenta(kLineasDeEncabezado);
  }

  int nivel_;
  Cuota cuota_;
  Listado listado_;
  Sumas general_;
};

const Rect kVentana{4, 12, 77, 23};

// Lists the students of the walk who were billed the fee, and the totals; a report abandoned on the way prints nothing
// more, and the parameters come back.
template <class Informe, class Alumnos>
void Lista(Informe& informe, Cuota cuota, Alumnos&& alumnos) {
  // Made anew for each report, because it is tied to one fee; its Tarifario then serves the whole
  // walk.
  Liquidador liquidador(cuota);
  for (const TAlumno& alumno : alumnos) {
    if (ImpreParada()) return;
    if (const std::optional<Liquidado> liquidado = liquidador.Liquida(alumno)) informe.Linea(alumno, *liquidado);
  }
  informe.Cierra();
}

}  // namespace

void St_Debito_x_Flia() {
  const Ventana ventana(kVentana, " Informe de Liquidación (por Flia.) "_cp);
  // The parameters live outside the loop, so the form comes back with the values last used, while
  // the printer is asked for again on each turn.
  int desde = 0;
  int hasta = 9999;
  Cuota cuota = Cuota::DelCiclo(0, Ciclo_Actual);
  while (true) {
    Form form;
    FNFlia(form, {2, 2}, " Desde Familia Nro.   : ", desde, 1, 9999);
    FNFlia(form, {2, 3}, " Hasta Familia Nro.   : ", hasta, 1, 9999);
    form.Add<TCuota>({2, 5}, " Cuota a analizar     : ", cuota);
    if (!PideParametros(form, kPie)) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    PorFamilia informe(cuota);
    Lista(informe, cuota, Alumno.DeFamilias(desde, hasta, {Al_Parcial, cuota.Ciclo()}));
  }
}

void St_Debito_x_Niv() {
  const Ventana ventana(kVentana, " Informe de Liquidación (por Nivel) "_cp);
  int nivel = 1;
  Cuota cuota = Cuota::DelCiclo(0, Ciclo_Actual);
  while (true) {
    Form form;
    form.Add<FByte>({2, 2}, " Nivel                : ", nivel, 1, 4).Describe([](int numero) {
      // The range test comes before the index, so a number that is no level shows an empty
      // description instead of reading outside NivelInfo.
      return UsingS(numero >= 1 && numero <= kNiveles ? RMaster.NivelInfo[numero].Desc : "", 30);
    });
    form.Add<TCuota>({2, 4}, " Cuota a analizar     : ", cuota);
    if (!PideParametros(form, kPie)) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    PorNivel informe(nivel, cuota);
    // The level walk of the fee's year; the program's own year stays as it is.
    Lista(informe, cuota, Alumno.DeLegajos(nivel, 1, INT32_MAX, {Al_Parcial | AL_CicloActual, cuota.Ciclo()}));
  }
}

}  // namespace tizaro
