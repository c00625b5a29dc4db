/*
 * Prints the pending payment documents that fall due between two dates, with their total.
 * ListaDocs asks for the dates and hands them to Imprime, which walks the index by due date,
 * prints a line for each document that qualifies and adds up its amount. After a listing the dates
 * are asked for again, until the user leaves.
 */
#include "fees/documents/lista_de_documentos.h"

#include "tables/fees/documentos.h"
#include "tables/students/familias.h"
#include "ui/impresion/listado.h"
#include "workstation/config.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAncho = 80;

void Encabezado(Fecha desde, Fecha hasta, int hoja) {
  Println(PicaOn + CondOff + "DOCUMENTOS A VENCER  -  " + UsingS(RMaster.Nombre, 31) + "-  " + MFecha(GetFecha()) +
          "  -  Hoja: " + StrL(hoja, 2));
  Raya(kAncho);
  Println(" Desde el " + MFecha(desde) + " hasta el " + MFecha(hasta) + ".");
  EntreRayas(kAncho, {" Fecha    Emitido    Número        Familia                              Importe"_cp});
}

// A family that is gone still has its document listed, without a name.
std::string Fila(const RFCCTipo& documento) {
  const std::optional<RFliaTipo> familia = Flia.Busca(documento.FLIA);
  return MFecha(documento.FACREDITACION) + "  " + MFecha(documento.FEMISION) + "  " + Using(documento.COMPNRO, 8, 0) +
         "  " + StrL(documento.FLIA, 4) + " " + UsingS(familia ? familia->ResponsableNombre() : "", 29) + " " +
         Using(documento.IMPORTE, 15, RConfig.Decimales);
}

void Imprime(Fecha desde, Fecha hasta) {
  Listado listado({.encabezado = [&](int hoja) { Encabezado(desde, hasta, hoja); }});
  double total = 0;
  // A reversed range reads nothing, and so prints nothing.
  if (desde <= hasta) {
    for (const RFCCTipo& documento : FCC.Por(IdxFCCFecha).Entre(desde, hasta)) {
      // The table also holds payments and documents already paid, which the index by date does not
      // leave out.
      if (documento.TIPO != tfDocumento || documento.ESTADO != efPendiente) continue;
      // When the printing is stopped, the total below covers the lines printed so far.
      if (ImpreParada()) break;
      listado.Linea(Fila(documento));
      total += documento.IMPORTE;
    }
  }
  // With no line printed, neither a total nor a form feed goes out.
  if (!listado.Empezado()) return;
  Raya(kAncho);
  Println(UsingS("TOTAL A COBRAR", 60) + Using(total, 20, RConfig.Decimales));
  Raya(kAncho, "=");
  Print(FF);
}

}  // namespace

void ListaDocs() {
  const Ventana ventana({4, 12, 77, 22}, " Listado de Documentos a Cobrar ");
  while (true) {
    Fecha desde = 0;
    Fecha hasta = 0;
    Form form;
    form.Add<FDate>({2, 2}, " Desde Fecha   : ", desde);
    form.Add<FDate>({2, 4}, " Desde Hasta   : ", hasta);
    if (!PideParametros(form, {.x = 14, .y = 8})) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    Imprime(desde, hasta);
  }
}

}  // namespace tizaro
