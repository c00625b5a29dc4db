/*
 * Draws the row of due-date boxes, lets the user pick one with the arrow keys, and lays out the
 * charge lines and key line around them. Cajitas has to draw the frames before a choice, since
 * choosing writes only the totals inside them.
 */
#include "fees/cashier/cajas_de_vencimiento.h"

#include <algorithm>

#include "fees/cashier/avisos_de_cobro.h"
#include "platform/cp437.h"
#include "platform/pantalla.h"
#include "shapes/avisos.h"
#include "ui/teclas.h"
#include "ui/ventanas.h"

namespace tizaro {
namespace {

constexpr int kFilaDeTotales = 15;
constexpr int kLineasALaVista = 10;
constexpr int kPrimeraLinea = 3;

void WriteTotal(const CuotaLiquidada& liquidada, int caja, Atributo atributo) {
  const std::string texto = caja == kCajaDeAtraso ? "  ** ?? **  " : liquidada.TxVenc[caja].STotal + " ";
  // Boxes repeat every 18 columns and the text starts one column inside the frame: box 1 at column
  // 4, box 2 at 22, box 4 at 58.
  WriteStr({18 * caja - 14, kFilaDeTotales}, texto, atributo);
}

}  // namespace

void Cajitas() {
  WriteStr({1, 13}, " ╒══════════════╕  ╒══════════════╕  ╒══════════════╕  ╒══════════════╕"_cp);
  WriteStr({1, 14}, " │  Vencto. 1   │  │  Vencto. 2   │  │  Vencto. 3   │  │  F. Término  │"_cp);
  WriteStr({1, 15}, " │              │  │              │  │              │  │              │"_cp);
  WriteStr({1, 16}, " ╘══════════════╛  ╘══════════════╛  ╘══════════════╛  ╘══════════════╛"_cp);
}

std::optional<int> EligeVencimiento(const CuotaLiquidada& liquidada, bool conCajaDeAtraso) {
  const auto elegible = [&](int caja) {
    return caja == kCajaDeAtraso ? conCajaDeAtraso : liquidada.TxVenc[caja].RTotal != 0;
  };
  std::vector<int> cajas;
  for (int caja = 1; caja <= kCajaDeAtraso; ++caja) {
    if (!elegible(caja)) continue;
    cajas.push_back(caja);
    WriteTotal(liquidada, caja, kBrillante);
  }
  // Empty only when the late box is not offered, as that one needs no total.
  if (cajas.empty()) {
    AvisaImporteCero();
    return std::nullopt;
  }
  size_t elegida = 0;
  while (true) {
    WriteTotal(liquidada, cajas[elegida], kInverso);
    const char tecla = EsperaUnaDe({CRight, CLeft, CEnter, CEsc});
    if (tecla == CEsc) return std::nullopt;
    if (tecla == CEnter) return cajas[elegida];
    WriteTotal(liquidada, cajas[elegida], kBrillante);
    // Moves along the list, not the box numbers: with boxes 1, 3 and 4 listed, Left from index 0
    // gives (0 + 2) % 3 = 2, box 4. Adding size - 1 avoids taking 1 from an unsigned 0.
    elegida = (elegida + (tecla == CRight ? 1 : cajas.size() - 1)) % cajas.size();
  }
}

void AvisaImporteCero() { AvisaEnVentana(avisos::kImporteCero); }

int MuestraLineas(const LiqVecTipo& lineas) {
  int fila = kPrimeraLinea;
  for (const LineaDeCuota& linea : lineas) {
    // An empty breakdown answers 3, and ten lines or more answer 13.
    if (fila - kPrimeraLinea == kLineasALaVista) break;
    WriteStr({1, fila++}, "   " + UsingS(linea.Concepto, 27) + UsingD(linea.Imp100, kAnchoDeLinea) + "  " +
                              UsingS(linea.Beca, 15) + UsingD(linea.Importe, kAnchoDeLinea));
  }
  return fila;
}

void TeclasDeLaFormaDePago() {
  BorraFila(kFilaDeTeclasDePago);
  WriteCStr({1, kFilaDeTeclasDePago}, "                               ~ESC~: Sale");
}

std::optional<TAlumno> PideAlumnoDelPago(PedidoDeAlumno& pedido) {
  std::optional<TAlumno> alumno = pedido.Pide();
  if (alumno) {
    BorraFila(kFilaDeTeclasDePago);
    WriteCStr({1, kFilaDeTeclasDePago}, "                               ~ESC~: Sale                       ");
  }
  return alumno;
}

std::string ConCuota(const RCodigoTipo& nombres, int codigo, Cuota cuota) {
  // The padding goes after the fee and cannot turn negative: a name of 15 characters gets 6
  // blanks, one of 25 none.
  return nombres[codigo] + " " + MCuota(cuota) + Spc(std::max(0, 21 - Largo(nombres[codigo])));
}

}  // namespace tizaro
