/*
 * Classifies the requested fees of each student in the chosen grades by payment state, prints a
 * line of marks for those the report is about, and ends with a summary by fee. ListaDeudores asks
 * for the parameters and the printer, then hands the students one by one to Deudores::Agrega.
 * Cierra must come last, because its summaries read the counts that Agrega has gathered in Suma
 * and inscriptos_. Marca and SeImprime hold what the grids do differently; the counting is the
 * same for the three reports.
 */
#include "fees/reports/deudores.h"

#include <array>
#include <functional>
#include <utility>

#include "fees/reports/cuotas_por_grado.h"
#include "fees/reports/pago_de_cuota.h"
#include "shapes/avisos.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kAncho = 80;
constexpr int kAnchoDeMarca = 3;
constexpr int kAnchoDeDescripcion = 20;

// By TipoPago: the grid of those who owe, and that of those who paid.
constexpr std::array<const char*, 6> kMarcasDeDeuda = {" D ", " p ", " . ", "   ", " X ", " V "};
// Every mark is kAnchoDeMarca characters wide, blanks included, and the entries follow the order
// of TipoPago, so a new state needs its entry at the same place in both tables.
constexpr std::array<const char*, 6> kMarcasDePago = {"   ", " p ", " P ", "   ", "   ", "   "};

std::string Marca(TipoDeudores tipo, TipoPago pago) {
  const auto i = static_cast<size_t>(pago);
  switch (tipo) {
    case TipoDeudores::LDeuda: return kMarcasDeDeuda[i];
    case TipoDeudores::LPago: return kMarcasDePago[i];
    case TipoDeudores::RDeuda: break;
  }
  return "";
}

// One fee that passes is enough to print the student's line. RDeuda lets nothing through, since
// that report has no grid.
bool SeImprime(TipoDeudores tipo, TipoPago pago) {
  switch (tipo) {
    case TipoDeudores::LDeuda: return pago != TipoPago::Total && pago != TipoPago::Baja;
    case TipoDeudores::LPago: return pago == TipoPago::Parcial || pago == TipoPago::Total;
    case TipoDeudores::RDeuda: break;
  }
  return false;
}

// How many students are in each state for each fee number. A fee postponed by a promise is still unpaid.
class Suma {
 public:
  void Cuenta(TipoPago pago, Cuota cuota) {
    // Baja has no row in cuentas_, so it must leave before the indexing below.
    if (pago == TipoPago::Baja) return;
    const TipoPago columna = pago == TipoPago::Pospuesta || pago == TipoPago::Vencida ? TipoPago::Impaga : pago;
    // The index is the fee's number without its year, which suits a report whose fees are all of
    // one school year. Fee 3 in state Vencida adds one to the Impaga row at place 3.
    ++cuentas_[static_cast<size_t>(columna)][cuota.Nro()];
  }
  int De(TipoPago pago, Cuota cuota) const { return cuentas_[static_cast<size_t>(pago)][cuota.Nro()]; }

 private:
  std::array<std::array<int, kMaxNroCuota + 1>, 3> cuentas_{};
};

// The count takes 8 columns and its share 7: 5 out of 20 gives 5 and 25.00. The total must not be
// zero, and both summaries return an empty text before getting here when it is.
std::string Cantidad(int cantidad, int total) {
  return Using(cantidad, 8, 0) + Using(static_cast<double>(cantidad) / total * 100, 7, 2);
}

// Holds a reference to the parameters and gives listado_ a callback bound to this, so the
// parameters must outlive the object and the object must stay where it was built.
class Deudores {
 public:
  Deudores(TipoDeudores tipo, const ParametrosDeCuotas& parametros, std::string nombreDeCuota)
      : tipo_(tipo),
        parametros_(parametros),
        nombreDeCuota_(std::move(nombreDeCuota)),
        cuotas_(CuotasPedidas(parametros)),
        listado_({.encabezado = [this](int hoja) { Encabezamiento(hoja); }}) {}

  void Agrega(const TAlumno& alumno) {
    // A leaving date of today no longer counts as enrolled; a later one still does.
    if (alumno.FEgreso == 0 || alumno.FEgreso > hoy_) ++inscriptos_;
    const CtaCteDeAlumno cuenta = LeeCtaCte(alumno, parametros_.DCuota, parametros_.HCuota);
    std::string marcas;
    bool imprime = false;
    for (const Cuota cuota : cuotas_) {
      const TipoPago pago = Pago_Cuota(cuenta, cuota, hoy_);
      suma_.Cuenta(pago, cuota);
      // Blank marks are appended too, so that the marks after them keep their columns. The fee is
      // already counted by now, whether or not the student gets a line.
      marcas += Marca(tipo_, pago);
      imprime = imprime || SeImprime(tipo_, pago);
    }
    // The grid of debts begins its first sheet with the first student, whether he owes or not.
    if (imprime || tipo_ == TipoDeudores::LDeuda) listado_.HaceLugar();
    if (tipo_ == TipoDeudores::RDeuda)
      WriteCStr({1, 8}, "  Analizando Familia Nro. : ~" + StrL(alumno.NFlia, 4), kNormal, kBrillante);
    if (imprime) Linea(alumno, marcas);
  }

  void Cierra() {
    if (tipo_ != TipoDeudores::RDeuda) Print(FF);
    if (tipo_ == TipoDeudores::LPago)
      ResumenCuotas2();
    else
      ResumenCuotas();
  }

 private:
  void Linea(const TAlumno& alumno, const std::string& marcas) {
    // The marks begin under the first requested fee's number: when that is 3, they start 9 columns
    // to the right of fee 0's place.
    listado_.Sigue(comienzo_(alumno, kColumnaDeCuotaCero + kAnchoDeMarca * parametros_.DCuota.Nro()) + marcas);
  }

  void Encabezamiento(int hoja) const {
    Println(LineaDeTitulo("INFORME DE CUOTAS  --  %-31s%s - Hoja Nro.: %d", hoja));
    EntreRayas(kAncho, {Centrado(DHGradoStr(parametros_.DGrado, parametros_.HGrado), kAncho),
                        "Flia/Niv/Leg. Apellido y Nombre      Cuotas: 0  1  2  3  4  5  6  7  8  9  10 11"});
  }

  // A summary: its titles, then each fee's name followed by its figures, and room for remarks.
  void Resumen(const std::string& titulo, std::initializer_list<std::string_view> columnas,
               const std::function<std::string(Cuota)>& cifras) const {
    Println(titulo + MFecha(hoy_));
    Raya(kAncho);
    for (const std::string_view columna : columnas) Println(columna);
    Raya(kAncho);
    Println();
    for (const Cuota cuota : cuotas_) Println(Descripcion(cuota) + cifras(cuota) + LF);
    Println(LF + LF + "Observaciones :");
    for (int renglon = 0; renglon < 5; ++renglon) Println(LF + "  " + Cadena(76, '.'));
    Print(FF);
  }

  // The fee's name, padded so that the figures of every fee begin in one column.
  std::string Descripcion(Cuota cuota) const {
    return " " + nombreDeCuota_ + " " + MCuota(cuota) + Spc(kAnchoDeDescripcion - Largo(nombreDeCuota_)) + " ";
  }

  // Each fee's students with a charge, and how many of them paid it all, paid part of it and paid nothing.
  void ResumenCuotas() const {
    Resumen("RESUMEN DE MOROSOS  --  " + UsingS(RMaster.Nombre, 37),
            {"                            Total    Pago Total    Pago Parcial     Impagas",
             "   Descripción Cuota       Débitos  Cant.  ( % )   Cant.  ( % )   Cant.  ( % )"_cp},
            [this](Cuota cuota) {
              const int total = suma_.De(TipoPago::Total, cuota) + suma_.De(TipoPago::Parcial, cuota) +
                                suma_.De(TipoPago::Impaga, cuota);
              // A fee with no counted students keeps its name without figures, and Cantidad is
              // spared a division by zero. With 6 paid, 1 in part and 3 unpaid, the total is 10
              // and the shares are 60.00, 10.00 and 30.00.
              if (total == 0) return std::string();
              std::string cifras = Using(total, 5, 0);
              for (const TipoPago pago : {TipoPago::Total, TipoPago::Parcial, TipoPago::Impaga})
                cifras += Cantidad(suma_.De(pago, cuota), total);
              return cifras;
            });
  }

  // Each fee's payers in full and in part, out of the students still enrolled.
  void ResumenCuotas2() const {
    Resumen("RESUMEN DE CUOTAS PAGAS  --  " + UsingS(RMaster.Nombre, 32),
            {"                              Total                 Pago Total    Pago Parcial",
             "   Descripción Cuota       Inscriptos              Cant.  ( % )   Cant.  ( % )"_cp},
            [this](Cuota cuota) {
              if (inscriptos_ == 0) return std::string();
              return Using(inscriptos_, 5, 0) + Spc(15) + Cantidad(suma_.De(TipoPago::Total, cuota), inscriptos_) +
                     Cantidad(suma_.De(TipoPago::Parcial, cuota), inscriptos_);
            });
  }

  TipoDeudores tipo_;
  const ParametrosDeCuotas& parametros_;
  std::string nombreDeCuota_;  // the charge's name, before each fee in the summaries
  std::vector<Cuota> cuotas_;
  Listado listado_;
  // Taken once at construction, so one date serves every student and the summary's title even if
  // the run passes midnight.
  Fecha hoy_ = GetFecha();
  Suma suma_;
  int inscriptos_ = 0;  // those who have not left
  ComienzoDeRenglon comienzo_;
};

const char* Titulo(TipoDeudores tipo) {
  switch (tipo) {
    case TipoDeudores::RDeuda: return " Resumen de Morosos ";
    case TipoDeudores::LDeuda: return " Informe de Cuotas Impagas ";
    case TipoDeudores::LPago: return " Informe de Cuotas Pagas";
  }
  return "";
}

}  // namespace

void ListaDeudores(TipoDeudores tipo) {
  const Ventana ventana({4, 10, 77, 23}, Titulo(tipo));
  ParametrosDeCuotas parametros;
  const FormaDeCuotas forma{.avisaCiclos = [] {
    AvisaEnVentana({{9, 12, 72, 18}, "  Las Cuotas deben corresponder al mismo Ciclo Lectivo."});
  }};
  if (!InParametros(parametros, forma)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  Deudores deudores(tipo, parametros, LeeCodigo()[ccDebito]);
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    // Stopping ends the walk but not the report: Cierra still runs with the counts gathered so
    // far.
    if (ImpreParada()) break;
    if (EnGrados(alumno, parametros)) deudores.Agrega(alumno);
  }
  deudores.Cierra();
}

}  // namespace tizaro
