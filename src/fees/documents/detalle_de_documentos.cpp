/*
 * Runs the dialog that turns a net debt into a schedule of documents. The fields work on Detalle's
 * own members: Calcula reads the conditions from them and puts the new series back into `pares_`,
 * where the user can type over it. Enter or F2 on the days field starts a new series, F9
 * recalculates around what was typed, and F2 elsewhere accepts the schedule as it stands.
 * CalculaDocs copies the result into the record only on acceptance.
 */
#include "fees/documents/detalle_de_documentos.h"

#include "fees/cashier/avisos_de_cobro.h"
#include "shapes/avisos.h"
#include "ui/forms/form.h"
#include "util/numeros.h"
#include "util/rangos.h"
#include "workstation/config.h"

namespace tizaro {
namespace {

constexpr int kPorPagina = 15;
constexpr int kPorColumna = 5;
constexpr Atributo kMarco = 0xF0;

DiasDeVencimiento Dias(std::string_view texto) {
  DiasDeVencimiento dias;
  const TRangoCol rangos(texto);
  // The bound of 31 keeps a wide range from running on. A range from 0 to 3 yields 1, 2 and 3, as
  // DiasValidos drops the 0.
  for (const TRango& rango : rangos.Rangos())
    for (int64_t dia = rango.Min; dia <= rango.Max && dia <= 31; ++dia) dias.insert(static_cast<int>(dia));
  return DiasValidos(dias);
}

class Detalle {
 public:
  explicit Detalle(const TCalcDocsRec& registro);
  bool Edita();
  void Devuelve(TCalcDocsRec& registro) const;

 private:
  void ArmaForm();
  void MuestraTotales() const;
  void Calcula(bool recalcula);

  double neto_;
  Fecha primera_;
  double intDiario_ = 0;
  double impxDoc_ = 0;
  std::string venceDias_ = "10";
  // Keeps its MaxDocs elements throughout, because the form's fields are built on them; Calcula
  // overwrites the elements instead of replacing the vector.
  std::vector<TImpDoc> pares_ = std::vector<TImpDoc>(MaxDocs);
  TotalesDeDocumentos totales_;
  Form form_;
  Field* dias_ = nullptr;
};

Detalle::Detalle(const TCalcDocsRec& registro)
    : neto_(registro.Neto), primera_(registro.Fecha != 0 ? registro.Fecha : GetFecha()) {
  ArmaForm();
}

void Detalle::ArmaForm() {
  form_.Add<FReal>({2, 2}, " Interés Diario : "_cp, intDiario_, 7, 4);
  form_.Add<FImporte>({30, 2}, "Imp.x Documento : ", impxDoc_, 12, 2);
  dias_ = &form_.Add<FRango>({2, 3}, " Vence los días : "_cp, venceDias_, 30).Entre(0, 31).SoloNumeros();
  AgregaDocumentos(form_, pares_);
  form_.InitPagina = [this](int) {
    Regla(4);
    MuestraTotales();
    DibujaCabeceraDeDocumentos(kInverso);
    WriteStr({1, 16}, "   F2: Acepta      F9: Recalcula        ESC: Sale", kInverso);
  };
  form_.PostEdit = [this](Field& campo, char& tecla) {
    if (tecla == CF9) {
      Calcula(true);
      tecla = CSkip;
    } else if (&campo == dias_ && (tecla == CEnter || tecla == CSave)) {
      Calcula(false);
    }
  };
}

void Detalle::MuestraTotales() const {
  const int decimales = RConfig.Decimales;
  WriteStr({2, 5}, " Deuda Neta : " + Using(neto_, 12, decimales), kInverso);
  WriteStr({2, 6}, " Intereses  : " + Using(totales_.intereses, 12, decimales), kInverso);
  WriteStr({30, 6}, "Total           : " + Using(totales_.total, 12, decimales), kInverso);
  if (totales_.cantidad > 0) WriteStr({36, 6}, "(" + StrL(totales_.cantidad) + " Docs.)", kInverso);
}

void Detalle::Calcula(bool recalcula) {
  const DiasDeVencimiento dias = Dias(venceDias_);
  // NextFecha would never find a date without a valid day, so the schedule stays as it was.
  if (dias.empty()) return;
  intDiario_ = FRd(intDiario_, 4);
  const CondicionesDeDocumentos condiciones{
      .neto = neto_, .primera = primera_, .intDiario = intDiario_, .impxDoc = impxDoc_};
  const std::optional<std::vector<TImpDoc>> docs =
      recalcula ? ReCalcDocs(pares_, condiciones, dias) : CalcDocs(condiciones, dias);
  if (!docs) return AvisaEnVentana(avisos::kMasDeCienDocumentos);
  static_assert(MaxDocs == 100, "the message names the limit");
  // Blanked first, or a shorter series would leave the tail of the previous one on the form.
  std::ranges::fill(pares_, TImpDoc{});
  std::ranges::copy(*docs, pares_.begin());
  totales_ = Totales(*docs, neto_);
  form_.SetPagina(1);
  form_.Show();
}

bool Detalle::Edita() {
  form_.Show();
  return form_.EditaHasta({CSave, CEsc}) == CSave;
}

void Detalle::Devuelve(TCalcDocsRec& registro) const {
  registro.IntDiario = intDiario_;
  registro.Docs = DocumentosCompletos(pares_);
  // Counted again from the documents handed over, as the user may have typed over amounts since
  // the last calculation.
  const TotalesDeDocumentos totales = Totales(registro.Docs, neto_);
  registro.Total = totales.total;
  registro.Intereses = totales.intereses;
}

}  // namespace

void AgregaDocumentos(Form& form, std::vector<TImpDoc>& pares) {
  for (int k = 0; k < static_cast<int>(pares.size()); ++k) {
    // Fifteen documents to a page, in three columns of five filled downwards. Index 22 lands on
    // page 2 at position 7, which is the second column and screen row 12.
    const int enPagina = k % kPorPagina;
    const int columna = enPagina / kPorColumna;
    const int fila = 10 + enPagina % kPorColumna;
    form.AddPag(k / kPorPagina + 1);
    form.Add<FDate>({20 * columna + 1, fila}, columna == 0 ? " " : "│"_cp, pares[k].Fecha);
    form.Add<FImporte>({20 * columna + 8, fila}, "", pares[k].Importe, 12, 2);
  }
}

void DibujaCabeceraDeDocumentos(Atributo atributo) {
  for (const int fila : {7, 9, 15}) Regla(fila);
  WriteStr({1, 8}, " Fecha    Importe  │ Fecha    Importe  │ Fecha    Importe"_cp, atributo);
}

bool CalculaDocs(TCalcDocsRec& registro) {
  const Ventana ventana({13, 5, 74, 23}, " Detalle de Documentos ", kInverso, kMarco);
  Detalle detalle(registro);
  if (!detalle.Edita()) return false;
  detalle.Devuelve(registro);
  return true;
}

}  // namespace tizaro
