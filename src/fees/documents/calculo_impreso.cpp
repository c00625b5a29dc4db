/*
 * Prints what a family's marked debt would cost in documents, as three tables. CalcDocs passes the
 * marked total to the CalculaDocs dialog and opens the output only after the user accepts.
 * ImprimeDocs then prints the debt and the documents, has CalcIntxDoc write each share into the
 * caller's fees, and prints the share-out last, because Prorrateo reads the Total and IntxDoc set
 * there. Fees without a mark are left out of the tables and keep their values.
 */
#include "fees/documents/calculo_impreso.h"

#include "tables/students/familias.h"
#include "ui/impresion/listado.h"
#include "workstation/config.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 96;
constexpr int kColumnasDeDocumentos = 4;

Cifra Importe(double importe) { return Using(importe, 12, RConfig.Decimales); }

std::string Alumno(const TPagoCtaRec& cuota) {
  return StrL(cuota.Niv, 3) + StrL(cuota.Leg, 6) + " " + UsingS(cuota.Nom, 31) + MCuota(cuota.Cuota) + " ";
}

// Up to 4 documents take one column and up to 20 fill columns of 5. Beyond that the extra row
// makes sure that four columns hold them all: 21 / 4 + 1 = 6 rows, or 24 places.
int FilasDeDocumentos(int cantidad) {
  if (cantidad < 5) return cantidad;
  return cantidad <= 20 ? 5 : cantidad / kColumnasDeDocumentos + 1;
}

void Deudas(const TPagoCtaParamRec& parametros, const std::vector<TPagoCtaRec>& cuotas) {
  EntreRayas(kAncho,
             {" Niv/Leg   Alumno                        Cuota     Importe   Actualiz.   Recgo.x Mora    Total"});
  Println("Deuda actualizada al " + MFecha(parametros.AFecha) + ". Interés diario: "_cp +
          Using(parametros.IntDiario, 8, 5) + " %.");
  for (const TPagoCtaRec& cuota : cuotas)
    if (cuota.Marcado)
      Println(Alumno(cuota) + Importe(cuota.Importe) + Importe(cuota.Actual) + Importe(cuota.Mora) +
              Importe(cuota.Deuda()));
  Raya(kAncho);
  Println(UsingS("TOTAL DEUDA A DOCUMENTAR", 83) + Importe(GetImpTotal(cuotas)));
  Raya(kAncho, "=");
  Println();
}

// Column by column, four to a row.
void Documentos(const TCalcDocsRec& documentos) {
  Println("Base de cálculo para documentos: Interés sobre saldo. Interés diario: "_cp +
          Using(documentos.IntDiario, 8, 5) + " %.");
  EntreRayas(kAncho,
             {"   Fecha      Importe  |   Fecha      Importe  |   Fecha      Importe  |   Fecha      Importe "});
  const int cantidad = static_cast<int>(documentos.Docs.size());
  const int filas = FilasDeDocumentos(cantidad);
  for (int fila = 0; fila < filas; ++fila) {
    std::string linea;
    for (int columna = 0; columna < kColumnasDeDocumentos; ++columna) {
      // With 21 documents in 6 rows, the first row shows indexes 0, 6, 12 and 18. An index past
      // the end prints blanks as wide as a filled cell, which keeps the bars in line.
      const int k = columna * filas + fila;
      linea += k < cantidad ? " " + MFecha(documentos.Docs[k].Fecha) + " " + Importe(documentos.Docs[k].Importe) + " "
                            : Spc(23);
      if (columna < kColumnasDeDocumentos - 1) linea += "|";
    }
    Println(linea);
  }
  Raya(kAncho);
  Println("TOTAL INTERES " + Spc(cantidad / 10 + 1) + "   : " + Importe(documentos.Intereses));
  Println("TOTAL " + StrL(cantidad) + " DOCUMENTOS: " + Importe(documentos.Total));
  Raya(kAncho);
}

void Prorrateo(const TPagoCtaParamRec& parametros, const std::vector<TPagoCtaRec>& cuotas) {
  Println("Detalle de los interes prorrateados en cada cuota documentada.");
  EntreRayas(kAncho, {" Niv/Leg   Alumno                        Cuota    Imp.Orig.  Al " + MFecha(parametros.AFecha) +
                      "   Int.x Docs.   Total"});
  for (const TPagoCtaRec& cuota : cuotas)
    if (cuota.Marcado)
      Println(Alumno(cuota) + Importe(cuota.Importe) + Importe(cuota.Total) + Importe(cuota.IntxDoc) +
              Importe(cuota.Total + cuota.IntxDoc));
  Raya(kAncho, "=");
  Print(FF);
}

}  // namespace

void CalcIntxDoc(std::vector<TPagoCtaRec>& cuotas, double interes, int decimales) {
  const double total = GetImpTotal(cuotas);
  double repartido = 0;
  TPagoCtaRec* primera = nullptr;
  for (TPagoCtaRec& cuota : cuotas) {
    if (!cuota.Marcado) continue;
    if (primera == nullptr) primera = &cuota;
    cuota.Total = cuota.Deuda();
    // With a zero total nothing can be divided, so the shares are 0 and the correction below gives
    // the whole interest to the first marked fee.
    cuota.IntxDoc = total != 0 ? FRd(interes / total * cuota.Total, decimales) : 0;
    repartido += cuota.IntxDoc;
  }
  // Interest of 10.00 over three equal debts gives 3.33 each, 9.99 in all, and the first becomes
  // 3.34. Without a marked fee there is none to take the rest, and nothing changes.
  if (primera != nullptr && !isCero(repartido - interes))
    primera->IntxDoc = FRd(primera->IntxDoc + interes - repartido, decimales);
}

void ImprimeDocs(int familia, const TPagoCtaParamRec& parametros, std::vector<TPagoCtaRec>& cuotas,
                 const TCalcDocsRec& documentos) {
  // A family that is not found still gets its printout, with its number and no name.
  const std::optional<RFliaTipo> ficha = Flia.Busca(familia);
  Println(CondOff + EliteOn + "CALCULO DE DOCUMENTOS  --  " + UsingS(RMaster.Nombre, 47) + " --  " +
          MFecha(GetFecha()));
  Raya(kAncho);
  Println("  Familia: (" + StrL(familia) + ")  " + (ficha ? ficha->ResponsableNombre() : ""));
  Deudas(parametros, cuotas);
  Documentos(documentos);
  CalcIntxDoc(cuotas, documentos.Intereses, RConfig.Decimales);
  Prorrateo(parametros, cuotas);
}

void CalcDocs(int familia, const TPagoCtaParamRec& parametros, std::vector<TPagoCtaRec>& cuotas) {
  TCalcDocsRec documentos{.Neto = GetImpTotal(cuotas), .Fecha = parametros.AFecha};
  if (!CalculaDocs(documentos)) return;
  const Impresion impresion = ResetImpre();
  if (impresion) ImprimeDocs(familia, parametros, cuotas, documentos);
}

}  // namespace tizaro
