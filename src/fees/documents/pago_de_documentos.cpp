/*
 * Collects a family's pending documents. PagoFliaCC asks for the family and holds its lock while
 * LeeRecs fills the list and the user marks what is paid. Paga asks for confirmation and calls
 * ActualizaCtaCte, which writes one payment row for the total and cancels each marked document in
 * the same transaction. The list and the amounts shown work on the same vector of documents.
 */
#include "fees/documents/pago_de_documentos.h"

#include <algorithm>

#include "fees/cashier/avisos_de_cobro.h"
#include "fees/documents/familia_bloqueada.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/fees/documentos.h"
#include "ui/forms/form.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "workstation/config.h"

namespace tizaro {
namespace {

constexpr FormaDeLista kForma{.Y = 6, .MaxX = 56, .MaxY = 9};
constexpr int kLargoDeNombre = 25;
constexpr size_t kLargoDeNumeros = 255;

// The row is kept just as it was read, because ActualizaCtaCte compares it with the table before
// paying.
struct TPagoFCCRec {
  RFCCTipo FCC;
  bool Marcado = false;
};

// The family's pending documents by due date and number; those already due are marked.
std::vector<TPagoFCCRec> LeeRecs(int familia) {
  const Ventana aviso = ShowMsg("Analizando Cuenta Corriente ~~~");
  // The type filter relies on the order of the type values: those below tfPago count as documents.
  // A document due today is marked, one due tomorrow is not.
  std::vector<TPagoFCCRec> documentos;
  for (const RFCCTipo& fila : DocumentosDeFamilia(familia))
    if (fila.TIPO < tfPago && fila.ESTADO == efPendiente)
      documentos.push_back({fila, fila.FACREDITACION <= GetFecha()});
  std::ranges::stable_sort(documentos, {}, [](const TPagoFCCRec& documento) {
    return std::pair(documento.FCC.FACREDITACION, documento.FCC.COMPNRO);
  });
  return documentos;
}

double GetImpTotal(const std::vector<TPagoFCCRec>& documentos) {
  double total = 0;
  for (const TPagoFCCRec& documento : documentos)
    if (documento.Marcado) total += documento.FCC.IMPORTE;
  return total;
}

// Gives a text such as "57, 58" for the confirmation. Cutting a long one does not alter what is
// paid, which goes by the marks.
std::string GetNrosStr(const std::vector<TPagoFCCRec>& documentos) {
  std::string numeros;
  for (const TPagoFCCRec& documento : documentos) {
    if (!documento.Marcado) continue;
    if (!numeros.empty()) numeros += ", ";
    numeros += StrL(documento.FCC.COMPNRO);
  }
  return Corta(numeros, kLargoDeNumeros);
}

std::string Linea(const TPagoFCCRec& documento) {
  const RFCCTipo& fila = documento.FCC;
  return "   " + UsingS(std::string(TipoFCCStr(fila.TIPO)), 10) + "  " + StrL(fila.COMPNRO, 6) + "  " +
         MFecha(fila.FEMISION) + "  " + MFecha(fila.FACREDITACION) + "  " + Using(fila.IMPORTE, 12, RConfig.Decimales) +
         " ";
}

void InitPantalla() {
  for (const int fila : {3, 5, 16, 18}) Regla(fila);
  WriteStr({1, 4}, "  Comprobante   Número  Emitido   Vence     Importe  "_cp);
  WriteStr({30, 17}, "Total a Cobrar: ");
  WriteCStr({1, 19}, " ~\x18\x19 PgUp PgDn~: Mueve  ~ESPACIO~: Marca/Desmarca");
  WriteCStr({1, 20}, " ~+/-~: Marca/Desm.Todos ~F2~: Confirma Pago ~ESC~ : Sale");
}

// False when a document is no longer pending: another workstation got there first, and nothing is written.
bool ActualizaCtaCte(int familia, const std::vector<TPagoFCCRec>& documentos) {
  Transaccion transaccion(*Db);
  // One row stands for the whole payment: marked documents of 100 and 50 give a single payment of
  // 150.
  RFCCTipo pago{.TIPO = tfPago,
                .FEMISION = GetFecha(),
                .FACREDITACION = GetFecha(),
                .FLIA = familia,
                .IMPORTE = GetImpTotal(documentos),
                .ESTADO = efCancelado};
  if (!IxGrabaFCC(pago)) return false;
  for (const TPagoFCCRec& documento : documentos) {
    if (!documento.Marcado) continue;
    // Read again and compared with the listed row, so a document changed since then stops the
    // payment. Returning before the Commit also gives up the payment row and the documents already
    // cancelled.
    if (FCC.Busca(documento.FCC.RECNRO) != documento.FCC) return false;
    RFCCTipo pagado = documento.FCC;
    pagado.ESTADO = efCancelado;
    if (!FCC.Refo(documento.FCC, pagado)) return false;
  }
  transaccion.Commit();
  return true;
}

// False when a file failed: the marked documents stay on the list, to be confirmed again once the disk works.
bool Paga(int familia, const std::vector<TPagoFCCRec>& documentos) {
  // Saying no counts as finished: nothing is written, and the list closes.
  if (!MensajeConf(" Atención ! "_cp, "Confirma el pago de los documentos " + GetNrosStr(documentos) +
                                          ", por el importe de " + Using(GetImpTotal(documentos), 12, 2)))
    return true;
  // A refusal closes the list, as its rows no longer match the table; a disk failure is the one
  // outcome that returns false and keeps it open.
  const Intento intento = IntentaGrabar([&] { return ActualizaCtaCte(familia, documentos); });
  if (intento == Intento::Rehusado) AvisaEnVentana(avisos::kDocumentoCambiado);
  return intento != Intento::SinDisco;
}

}  // namespace

void PagoFliaCC() {
  const Ventana ventana({10, 2, 70, 24}, " Pago de Documentos ");
  InitPantalla();
  int familia = 0;
  FamiliaBloqueada bloqueada;
  std::vector<TPagoFCCRec> documentos;
  // Made once, over a vector still empty. The list refers to it, so refilling or clearing
  // `documentos` is enough to change what it shows.
  Lista<TPagoFCCRec> lista(kForma, documentos, Linea);
  lista.ConMarcas(&TPagoFCCRec::Marcado);
  lista.AceptaCon(CSave);
  lista.AlMostrar([&] { WriteStr({45, 17}, Using(GetImpTotal(documentos), 12, RConfig.Decimales), kBrillante); });
  Form form(Fin_Enter);
  form.Add<FWord>({2, 2}, " Nro. de Familia : ", familia, 1, 9999).Valida([&](int numero) {
    return bloqueada.Valida(numero, {27, 2}, kLargoDeNombre);
  });
  while (true) {
    familia = 0;
    form.Show();
    // `documentos` is empty here, so this clears the rows of the former family.
    lista.Muestra();
    if (form.Edit() == CEsc) return;
    documentos = LeeRecs(familia);
    // The work is in the condition: leaving the list or a finished Paga ends the loop, and a
    // failed file brings back the same list with its marks.
    while (lista.Edita() && !Paga(familia, documentos)) {
    }
    documentos.clear();
    bloqueada.Suelta();
    MarcaBloqueo(false);
    WriteStr({27, 2}, Spc(30));
  }
}

}  // namespace tizaro
