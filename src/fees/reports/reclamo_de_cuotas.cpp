/*
 * Prints a claim letter for each family in a range whose claimable fees reach a chosen count.
 * ListaAvisos reads the parameters, sets the printer's tab stops and walks the students;
 * AgregaReclamos tests each fee with ReclamaCuota and CuotaImpaga and gathers the claims. When the
 * family number changes, Carta prints what was gathered, addressed to the family's first student.
 * The walk must keep a family's students together, because a change of number closes the letter.
 */
#include "fees/reports/reclamo_de_cuotas.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fees/calc/rango_de_cuotas.h"
#include "fees/calc/tarifario.h"
#include "platform/archivos.h"
#include "platform/rutas.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "tables/students/promesas.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/texto.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kLineasDeTexto = 15;
constexpr int kAnchoDeTexto = 80;
// At 20 claims a sheet, a letter takes at most three sheets.
constexpr int kMaxReclamos = 60;
// The detail and footer tab stops are 26 lines apart. The headings take 4, the claims 20 and the
// feed in Pie_Pagina 1, which leaves one spare, so a larger number would reach the footer's stop.
constexpr int kReclamosPorHoja = 20;
// Letters claim the monthly fees only, never those after the eleventh.
constexpr int kUltimaCuotaReclamada = 11;
const std::string kArchivoDeTexto = "Reclamos.txt";

struct Parametros {
  int DFlia = 0;
  int HFlia = 0;
  RangoCs RCuota;
  char CSaldo = ' ';
  std::string NSaldo;
  // The range applies to the highest count of claimed fees of any one student in the family, not
  // to the family's sum.
  int RclD = 1;
  int RclH = 99;
};

enum class Reclamo { No, Impaga, Saldo };

struct RImpreTipo {
  int Nivel = 0;
  int Legajo = 0;
  std::string Nombre;
  CuotaTipo Cuota;
  // Set for a fee paid in part; it prints a mark in place of the due date.
  bool Saldo = false;
};

bool TieneMovimiento(const TAlumno& alumno, Cuota cuota, int codigo) {
  return CC.Por(IdxCCCodi).Busca(alumno.Doc, cuota, codigo).has_value();
}

// Fees are judged by their movements, not by their balance. A fee settled by a payment of its balance is never claimed.
Reclamo CuotaImpaga(const TAlumno& alumno, Cuota cuota, bool conSaldos) {
  // A student who leaves today can still be claimed from; from tomorrow on nothing is, older debts
  // included.
  if (alumno.FEgreso != 0 && GetFecha() > alumno.FEgreso) return Reclamo::No;
  const std::optional<RCCTipo> debito = CC.Por(IdxCCCodi).Busca(alumno.Doc, cuota, int{ccDebito});
  if (!debito || debito->Importe == 0) return Reclamo::No;
  if (TieneMovimiento(alumno, cuota, ccPago) || TieneMovimiento(alumno, cuota, ccSaldo)) return Reclamo::No;
  // Neither a full nor a balance payment exists at this point, so a partial one means that a
  // balance is left, claimed when conSaldos is set.
  if (!TieneMovimiento(alumno, cuota, ccParcial)) return Reclamo::Impaga;
  return conSaldos ? Reclamo::Saldo : Reclamo::No;
}

// The school's text, always 15 lines of at most 80 columns; none when the file is missing.
std::vector<std::string> LeeTextoDeReclamo() {
  std::vector<std::string> lineas;
  try {
    if (const auto texto = LeeArchivo(RutaReal(EPath + kArchivoDeTexto))) lineas = LineasDe(*texto);
  } catch (const ErrorArchivo&) {
    lineas.clear();
  }
  // Pads or cuts to the fixed count. Rule, blank line and 15 lines use 17 of the 20 lines between
  // the text and detail stops, so the next tab lands on the detail.
  lineas.resize(kLineasDeTexto);
  for (std::string& linea : lineas)
    if (linea.size() > kAnchoDeTexto) linea.resize(kAnchoDeTexto);
  return lineas;
}

std::string Centrado(const std::string& texto) {
  // A text of 21 characters gets 40 - 10 = 30 spaces before it.
  return Spc(kAnchoDeTexto / 2 - static_cast<int>(texto.size()) / 2) + texto;
}

// One instance prints all the letters of a run. It refers to the caller's parameters, which must
// outlive it, and Imprime points cabeza_ at the student that Encab names on each sheet.
class Carta {
 public:
  Carta(const Parametros& parametros, std::string nombreDeCuota, std::vector<std::string> texto)
      : parametros_(parametros), nombreDeCuota_(std::move(nombreDeCuota)), texto_(std::move(texto)) {}

  void Imprime(const TAlumno& cabeza, const std::vector<RImpreTipo>& reclamos) {
    cabeza_ = &cabeza;
    Encab();
    for (size_t i = 0; i < reclamos.size(); ++i) {
      // The break comes before a claim and not after one, so exactly 20 claims fill one sheet
      // without opening an empty second.
      if (i > 0 && i % kReclamosPorHoja == 0) {
        Pie_Pagina();
        Encab();
      }
      Linea(reclamos[i]);
    }
    Pie_Pagina();
  }

 private:
  void Encab() {
    const std::string escuela = RMaster.Nombre;
    const std::string direccion = RMaster.Direccion;
    Println(VT + LQOn + Spc(20 - static_cast<int>(escuela.size()) / 2) + escuela);
    Println(Spc(20 - static_cast<int>(direccion.size()) / 2) + direccion + LQOff);

    const TCLInfoRec& info = cabeza_->Info(Ciclo_Actual);
    // Without a grade record a default one is used, so the line still prints.
    const RGradoTipo grado = Grado.Busca(info.Grado).value_or(RGradoTipo{});
    Println(VT + Centrado(cabeza_->Nombre + "  (" + StrL(cabeza_->NFlia) + ")") + LF);
    Println(Centrado(NombreDeNivel(info.Nivel) + "  Leg.Nro.: " + StrL(info.Legajo, 4) + "  " + grado.NroLetraTurno +
                     " " + grado.Desc + " " + grado.Docente) +
            LF);

    Println(VT + Cadena(kAnchoDeTexto, '-'));
    Println();
    for (const std::string& linea : texto_) Println(linea);

    Println(VT + "Detalle :" + LF);
    Println("   Nivel Legajo Apellido y Nombre               Concepto         Vencida el");
    Println("   " + Cadena(74, '-'));
    // Counted per sheet: the note on balances appears in the footer of those sheets that carry a
    // mark.
    cuentaSaldo_ = 0;
  }

  void Linea(const RImpreTipo& reclamo) {
    // Cut to 9 characters and padded to 10, which keeps a blank before the fee.
    std::string concepto = nombreDeCuota_.substr(0, 9);
    concepto += Spc(10 - static_cast<int>(concepto.size()));
    std::string linea = "   " + StrL(reclamo.Nivel, 3) + StrL(reclamo.Legajo, 8) + "  " + reclamo.Nombre +
                        Spc(32 - static_cast<int>(reclamo.Nombre.size())) + concepto + MCuota(reclamo.Cuota);
    if (reclamo.Saldo) {
      linea += "    ( ** )";
      ++cuentaSaldo_;
    } else {
      linea += "   " + MFecha(tarifario_.Vencimientos(reclamo.Cuota).OVacio(1).Fecha);
    }
    Println(linea);
  }

  void Pie_Pagina() {
    Print(LF);
    if (cuentaSaldo_ > 0) Print(" ( ** ) : " + parametros_.NSaldo);
    Print(VT + Spc(45) + EOn + "S. E. u O." + EOff + " - Emitido " + MFecha(GetFecha()) + FF);
  }

  const Parametros& parametros_;
  std::string nombreDeCuota_;  // the charge's name, as each claimed fee's concept
  std::vector<std::string> texto_;
  Tarifario tarifario_;
  const TAlumno* cabeza_ = nullptr;
  int cuentaSaldo_ = 0;
};

// A family without a record is claimed.
bool SeLeReclama(int familia) {
  const std::optional<RFliaTipo> flia = Flia.Busca(familia);
  return !flia || isCheck(flia->Reclamo);
}

// What one student owes of the chosen fees, at most as many as a letter holds in all.
int AgregaReclamos(const TAlumno& alumno, const Parametros& parametros, std::vector<RImpreTipo>& reclamos) {
  int agregados = 0;
  for (const Cuota cuota : CuotasDe(parametros.RCuota)) {
    // The chosen ranges can include fees beyond the eleventh, so they are dropped here.
    if (cuota.Nro() > kUltimaCuotaReclamada) continue;
    Fecha prometida = 0;
    // A fee postponed by a promise is neither listed nor counted.
    if (!ReclamaCuota(alumno, cuota, GetFecha(), prometida)) continue;
    const Reclamo reclamo = CuotaImpaga(alumno, cuota, parametros.CSaldo == 'S');
    if (reclamo == Reclamo::No) continue;
    // Counted even when the list is full, so the range test in ListaAvisos sees the real number.
    ++agregados;
    if (reclamos.size() < kMaxReclamos)
      reclamos.push_back({alumno.Info(Ciclo_Actual).Nivel, alumno.Info(Ciclo_Actual).Legajo, alumno.Nombre, cuota,
                          reclamo == Reclamo::Saldo});
  }
  return agregados;
}

bool InParametros(Parametros& parametros) {
  Form form;
  form.Add<FWord>({2, 2}, " Desde Familia Nro. : ", parametros.DFlia, 1, 9999);
  form.Add<FWord>({2, 3}, " Hasta Familia Nro. : ", parametros.HFlia, 1, 9999);
  form.Add<FRangoC>({2, 5}, " Cuotas : ", parametros.RCuota);
  form.Add<FChar>({2, 8}, " Reclama Saldos ?   : ", parametros.CSaldo, "SN");
  form.Add<FStr>({2, 9}, " Nota para Saldos   : ", parametros.NSaldo, 40);
  form.Add<FByte>({2, 11}, " Rango de Reclamo (Cant. de Cuotas) : ", parametros.RclD, 1, 99);
  form.Add<FByte>({42, 11}, " a ", parametros.RclH, 1, 99);
  return PideParametros(form, {.x = 13, .y = 13, .separacion = 20});
}

}  // namespace

void ListaAvisos() {
  const Ventana ventana({4, 8, 77, 23}, " Reclamo de Cuotas Impagas ");
  Parametros parametros{
      .RCuota = {{Cuota::DelCiclo(0, Ciclo_Actual), Cuota::DelCiclo(kUltimaCuotaReclamada, Ciclo_Actual)}}};
  if (!InParametros(parametros)) return;
  const Impresion impresion = ImpresionDirecta();
  if (!impresion) return;
  std::string nombreDeCuota = LeeCodigo().OVacio(ccDebito);
  Carta carta(parametros, std::move(nombreDeCuota), LeeTextoDeReclamo());
  // Vertical tab stops at the lines where the family, the text, the detail and the footer begin.
  Print(std::string{kEsc, 'B', 4, 12, 22, 42, 68, 0});

  // A copy of the family's first student, because the letter is printed once the walk has moved on
  // to the next family.
  std::optional<TAlumno> cabeza;
  std::vector<RImpreTipo> reclamos;
  // Siblings with 2 and 3 claimed fees give 3 here, not 5, so a range starting at 4 prints no
  // letter for them.
  int mayor = 0;
  const auto cierraFamilia = [&] {
    if (cabeza && mayor >= parametros.RclD && mayor <= parametros.RclH) carta.Imprime(*cabeza, reclamos);
    reclamos.clear();
    mayor = 0;
  };
  for (const TAlumno& alumno : Alumno.DeFamilias(parametros.DFlia, parametros.HFlia, {Al_Parcial, Ciclo_Actual})) {
    if (!cabeza || alumno.NFlia != cabeza->NFlia) {
      cierraFamilia();
      // The walk ends after the family being printed.
      if (Parada()) return;
      cabeza = alumno;
    }
    // A family that is not to be claimed keeps 0, below the form's lowest limit of 1, and so gets
    // no letter.
    if (SeLeReclama(alumno.NFlia)) mayor = std::max(mayor, AgregaReclamos(alumno, parametros, reclamos));
  }
  // No change of family follows the last one, so it is closed here.
  cierraFamilia();
}

}  // namespace tizaro
