/*
 * Reviews what a family owes and records the dates by which it promises to pay. AbmProme asks for
 * a family, and TomaFamilia checks and locks it as the number is entered. LeeRevision then joins
 * the unpaid fees, their stored promises and the pending payment documents into one sorted list.
 * The user edits dates there, and CambioDe turns the edited lines into the changes to the promise
 * table.
 */
#include "school/office/promesas.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "school/office/lineas_de_revision.h"
#include "school/office/observaciones.h"
#include "shapes/avisos.h"
#include "shapes/cambios.h"
#include "tables/fees/documentos.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

enum TipoDeLinea { trCuota, trDocumento };

constexpr const char* kAyudaDeLista = " ~↑↓ PgUp PgDn~: Mueve  ~ENTER~: Edita  ~F8~: Observaciones  ~ESC~ : Sale"_cp;

// A fee line, its promise as edited in Rec, or a payment document.
struct LineaDeRevision : TListRecord {
  // Tells which record counts: Rec for trCuota, RFCC for trDocumento.
  int Tipo = trCuota;
  std::optional<RPromeTipo> guardada;  // the promise as stored
  RFCCTipo RFCC;                       // of a payment document
};

// By state, fees before documents, and then by student and fee, or by due date.
auto Orden(const LineaDeRevision& linea) {
  // State leads, in the order of its enum, so postponed lines come before overdue ones. Documents
  // all have the same blank student and fee, so their due date decides, and RECNRO settles equal
  // dates. Both the first sort and the list's own ordering use this key.
  return std::tuple(linea.Estado, linea.Tipo, linea.Rec.Doc, linea.Rec.Cuota, linea.RFCC.FACREDITACION,
                    linea.RFCC.RECNRO);
}

std::string FechaOVacio(Fecha fecha) { return fecha ? MFecha(fecha) : ""; }

std::string TextoDeLinea(const LineaDeRevision& linea) {
  if (linea.Tipo == trCuota) return LineaDeCuota(linea);
  return FormatStr("  DOCUMENTO NRO: %10d     %14s    %8s %-10s ", linea.RFCC.COMPNRO,
                   Using(linea.RFCC.IMPORTE, 14, RConfig.Decimales), FechaOVacio(linea.RFCC.FACREDITACION),
                   EstadoStr(linea.Estado));
}

// The state that a promised date gives a fee.
EstadoDeLinea EstadoDePromesa(Fecha fecha) {
  // A promise is overdue only once its day has passed: a date of today is still esPospuesta,
  // yesterday is esVencida, and no date is esBorrada.
  return fecha == 0 ? esBorrada : GetFecha() > fecha ? esVencida : esPospuesta;
}

// The fees charged to the family's students and not paid, and its pending payment documents.
std::vector<LineaDeRevision> LeeRevision(int familia) {
  const Ventana aviso = MensaBox("", "Analizando Cuenta Corriente ~~~");
  std::vector<TListRecord> cuotas = CuotasCargadas(familia);
  // The predicate does two jobs: it drops the fees that are paid, and notes the state of those it
  // keeps.
  std::erase_if(cuotas, [](TListRecord& cuota) {
    const auto estado = EstadoDeCuota(cuota.Rec.Doc, cuota.Rec.Cuota);
    if (estado) cuota.Estado = *estado;
    return !estado;
  });
  // Run after the paid fees are gone, so that only students still on the list are looked up.
  NombraLineas(cuotas, Ciclo_Actual);
  std::vector<LineaDeRevision> lineas;
  for (TListRecord& cuota : cuotas) {
    LineaDeRevision linea{std::move(cuota)};
    linea.guardada = Prome.Busca(familia, linea.Rec.Doc, linea.Rec.Cuota);
    // A promise outweighs the state found in the account: a fee paid in part that has one shows as
    // postponed or overdue, not as "Parcial".
    if (linea.guardada) {
      // Taking the stored record whole makes an unedited line equal to guardada, and CambioDe then
      // writes nothing.
      linea.Rec = *linea.guardada;
      linea.Estado = GetFecha() > linea.Rec.Fecha ? esVencida : esPospuesta;
    }
    lineas.push_back(std::move(linea));
  }

  for (const RFCCTipo& fila : FCC.Por(IdxFCCFlia).Con(familia)) {
    if (fila.TIPO != tfDocumento || fila.ESTADO != efPendiente) continue;
    // A document that is not yet due counts as unpaid, since esPospuesta is kept for promised
    // fees.
    LineaDeRevision documento{{.Estado = GetFecha() > fila.FACREDITACION ? esVencida : esImpaga}};
    documento.Tipo = trDocumento;
    documento.RFCC = fila;
    lineas.push_back(std::move(documento));
  }
  std::ranges::stable_sort(lineas, {}, Orden);
  return lineas;
}

bool EditaPromesa(LineaDeRevision& linea) {
  // Documents are only shown here; their dates cannot be edited.
  if (linea.Tipo == trDocumento) return false;
  const Ventana ventana({20, 12, 75, 20}, "", kInverso, kInverso | kMarcoSimple);
  WriteStr({2, 2}, " Alumno  : " + linea.Nom, TextAttr());
  WriteStr({2, 4}, " Cuota   : " + NroYCiclo(linea.Rec.Cuota) + " ", TextAttr());
  // Edited as a copy, so leaving without confirming changes neither the date nor the state.
  Fecha fecha = linea.Rec.Fecha;
  Form form(Fin_Enter);
  form.Add<FDate>({2, 6}, " Fecha   : ", fecha);
  if (!form.Confirma()) return false;
  linea.Rec.Fecha = fecha;
  linea.Estado = EstadoDePromesa(fecha);
  return true;
}

// Only the promises that the user set, moved or cleared are written.
std::optional<Cambio<RPromeTipo>> CambioDe(const LineaDeRevision& linea) {
  // A fee still in one of these two states has no promise, stored or new, because EditaPromesa
  // moves a confirmed line out of them.
  if (linea.Tipo != trCuota || linea.Estado == esImpaga || linea.Estado == esParcial) return std::nullopt;
  const std::optional<RPromeTipo> nueva = linea.Estado == esBorrada ? std::nullopt : std::optional(linea.Rec);
  // This also covers a fee without a promise that was confirmed with no date: both sides are empty
  // and there is nothing to delete.
  if (nueva == linea.guardada) return std::nullopt;
  return Cambio<RPromeTipo>{linea.guardada, nueva};
}

void EncabezadoDeObservaciones(const RFliaTipo& familia, int hoja) {
  Println(PicaOn + CondOff + "OBSERVACIONES DE FAMILIAS - " + UsingS(RMaster.Nombre, 30) + " - " + MFecha(GetFecha()) +
          " - Hoja: " + std::to_string(hoja));
  Println(Cadena(80, '-'));
  Println(" Familia: [" + StrL(familia.Numero, 4) + "] " + familia.ResponsableNombre());
  Println(Cadena(80, '='));
}

void Revisa(const RFliaTipo& familia) {
  ListaEnMemoria<LineaDeRevision, RPromeTipo> revision(Prome, {.Y = 6, .MaxX = 72, .MaxY = 11}, TextoDeLinea, CambioDe);
  revision.lineas = LeeRevision(familia.Numero);
  // No .nuevo is given, as the lines come from the account and not from the user.
  revision.lista.ConEdicion({
      .edita = EditaPromesa,
      .antes = [](const LineaDeRevision& a, const LineaDeRevision& b) { return Orden(a) < Orden(b); },
  });
  // The family's observations are saved from their own editor, apart from the promises.
  revision.lista.AlPulsar(CF8, [&] {
    EditaObservaciones({
        .lee = [&] { return LeeObsFlia(familia.Numero); },
        .graba = [&](std::string_view memo) { return GrabaObsFlia(familia.Numero, memo); },
        .encabezado = [&](int hoja) { EncabezadoDeObservaciones(familia, hoja); },
    });
  });
  revision.Edita();
}

// Beside the family number.
constexpr Punto kDescripcionDeFamilia{28, 2};

// Who the family is, beside its number. A family under review elsewhere is refused; otherwise it stays locked here.
bool TomaFamilia(int numero, RFliaTipo& familia, std::optional<Candado>& tomada) {
  // Wipes what was written for the number tried before.
  WriteChar(kDescripcionDeFamilia, kColumnas, ' ');
  std::optional<RFliaTipo> leida = Flia.Busca(numero);
  if (!leida) {
    MarcaBloqueo(false);
    WriteStr(kDescripcionDeFamilia, "No existe ficha de esta Familia !");
    return false;
  }
  const std::string padre = leida->Padre.Nombre();
  const std::string madre = leida->Madre.Nombre();
  // The father's name comes first, the mother's only when his is blank.
  WriteStr(kDescripcionDeFamilia, !Trim(padre).empty()   ? "Padre: " + padre
                                  : !Trim(madre).empty() ? "Madre: " + madre
                                                         : "Sin datos de Madre y Padre.");
  // The lock of the family taken before is let go first, so that no more than one is held. If the
  // new one is refused, tomada stays empty, and AbmProme relies on that.
  tomada.reset();
  Candado candado = Flia.LockReg(*leida);
  if (!MuestraCandado(candado)) return false;
  // Set only once the lock is held, so familia and tomada change together.
  familia = *leida;
  tomada = std::move(candado);
  return true;
}

}  // namespace

void AbmProme() {
  const Ventana ventana({4, 3, 77, 23}, " Revisión de Pagos "_cp);
  Regla(3);
  WriteStr({1, 4}, "Niv/Legajo   Apellido y Nombre            Cuota   Fecha");
  Regla(5);
  Regla(18);
  WriteCStr({1, 19}, kAyudaDeLista);
  int numero = 0;
  // familia and candado are filled by TomaFamilia through the field's validation, so they have to
  // outlive the field.
  RFliaTipo familia;
  std::optional<Candado> candado;
  FWord campo({2, 2}, " Nro. de Familia : ", numero, 1, 9999);
  campo.Valida([&](int valor) { return TomaFamilia(valor, familia, candado); });
  for (;;) {
    numero = 0;
    WriteChar(kDescripcionDeFamilia, kColumnas, ' ');
    campo.Show();
    if (const char tecla = campo.Edit(); tecla == CEsc) break;
    // The field can be left without a family having been locked, and the number is then asked for
    // again.
    if (!candado) continue;
    Revisa(familia);
    // Frees the family as soon as its review ends. An empty candado also keeps the next turn from
    // reviewing it again without a new number.
    candado.reset();
  }
}

}  // namespace tizaro
