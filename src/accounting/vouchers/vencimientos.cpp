/*
 * Splits a voucher's total into dated instalments, lets the user edit them and shows the stored
 * ones. EditVtos turns the typed days into numbers with DiasDe, and ReparteVencimientos makes of
 * them the rows of the form, where they can be changed by hand. The caller's record changes only
 * on confirmation; VencimientosAGrabar picks the rows to store from such a record. MuestraVtos
 * stands apart: it reads CDVto and edits nothing.
 */
#include "accounting/vouchers/vencimientos.h"

#include <algorithm>
#include <set>

#include "platform/cp437.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "util/rangos.h"
#include "workstation/config.h"

namespace tizaro {
namespace {

constexpr int kDecimales = 2;
constexpr const char* kEncabezado = "  Fecha    Importe     │  Fecha    Importe"_cp;

// A range counts once, by its lower end, so it makes one instalment however wide it is.
std::vector<int> DiasDe(std::string_view texto) {
  std::vector<int> dias;
  const TRangoCol lista(texto);
  for (const TRango& rango : lista.Rangos()) dias.push_back(static_cast<int>(rango.Min));
  return dias;
}

bool FechasDuplicadas(const TDVtosRec& vtos) {
  std::set<Fecha> vistas;
  return std::ranges::any_of(vtos.Vtos,
                             [&](const TVtoRec& vto) { return vto.Fecha != 0 && !vistas.insert(vto.Fecha).second; });
}

}  // namespace

std::vector<TVtoRec> ReparteVencimientos(double total, Fecha base, std::span<const int> dias) {
  std::vector<TVtoRec> vtos;
  if (dias.empty()) return vtos;
  const double cuota = FRd(total / static_cast<double>(dias.size()), kDecimales);
  double repartido = 0;
  for (size_t i = 0; i < dias.size(); ++i) {
    const bool ultima = i + 1 == dias.size();
    // A total of 100 over three dates gives 33.33, 33.33 and 100 - 66.66 = 33.34.
    const double importe = ultima ? FRd(total - repartido, kDecimales) : cuota;
    repartido += importe;
    vtos.push_back({DiaHabil(base, dias[i]), importe});
  }
  return vtos;
}

std::vector<TVtoRec> VencimientosAGrabar(const TDVtosRec& vtos) {
  std::vector<TVtoRec> grabar;
  if (vtos.Cantidad == 0) return grabar;
  for (int i = 0; i < kMaxVencimientos; ++i)
    if (i < vtos.Cantidad || vtos.Vtos[i].Fecha != 0) grabar.push_back(vtos.Vtos[i]);
  return grabar;
}

bool EditVtos(TDVtosRec& vtos, double total, Fecha fecha) {
  const Ventana ventana({25, 9, 74, 23}, " Detalle de Vencimientos ", kBrillante, kInverso);
  // Editing works on a copy that starts as one payment of the whole total on the voucher's date.
  // What `vtos` held is not read, and ESC leaves it as it was.
  TDVtosRec r{.Vtos = {TVtoRec{fecha, total}}};
  WriteStr({2, 2}, " Total : " + std::string(Using(total, 10, RConfig.Decimales)), kInverso);
  WriteStr({2, 5}, kEncabezado, kInverso);
  WriteStr({2, 6}, Cadena(50, U'─'_cp), kInverso);
  WriteStr({2, 13}, "         F2: Acepta                ESC: Sale", kInverso);

  Form form;
  // The limit matters: PostEdit copies one row for each number into an array of that size.
  Field& dias = form.Add<FRango>({2, 3}, " Dias  : ", r.Dias, 30).Entre(0, 999).SoloNumeros(kMaxVencimientos);
  // Five pairs on the left, and five more to the right of a bar.
  for (int i = 0; i < kMaxVencimientos; ++i) {
    const bool izquierda = i < kMaxVencimientos / 2;
    const int fila = 7 + i % (kMaxVencimientos / 2);
    form.Add<FDate>({izquierda ? 3 : 25, fila}, izquierda ? "" : "│ "_cp, r.Vtos[i].Fecha);
    form.Add<FImporte>({izquierda ? 12 : 34, fila}, "", r.Vtos[i].Importe, 12, kDecimales);
  }
  form.PostEdit = [&](Field& campo, char& tecla) {
    if (&campo == &dias && tecla != CEsc && !r.Dias.empty()) {
      const std::vector<int> lista = DiasDe(r.Dias);
      // Cleared first, or a shorter list would leave rows of the previous one. Changes made by
      // hand are lost here as well.
      r.Vtos = {};
      std::ranges::copy(ReparteVencimientos(total, fecha, lista), r.Vtos.begin());
      form.Show();
    }
    // Days 30 and 31 can fall on a Saturday and a Sunday and both move to the same Monday, so
    // duplicates need not be typed.
    if (tecla == CSave && FechasDuplicadas(r)) {
      Mensaje(" Error ! ", "No deben ingresarse vencimientos con igual fecha. ");
      tecla = CSkip;
    }
  };
  if (!form.Confirma()) return false;
  // Counts the days typed, not the rows filled; VencimientosAGrabar finds a row added below them
  // by its date.
  r.Cantidad = static_cast<int>(DiasDe(r.Dias).size());
  vtos = r;
  return true;
}

void MuestraVtos(int codigo) {
  const Ventana ventana({25, 11, 74, 22}, " Detalle de Vencimientos ", kBrillante, kInverso);
  WriteStr({2, 2}, kEncabezado, kInverso);
  WriteStr({2, 3}, Cadena(50, U'─'_cp), kInverso);
  WriteStr({2, 10}, "                   ESC: Sale", kInverso);
  int indice = 0;
  for (const RCDVtoTipo& vto : CDVto.Con(codigo)) {
    if (indice == kMaxVencimientos) break;
    const Punto lugar = {indice < 5 ? 3 : 25, 4 + indice % 5};
    const std::string texto = MFecha(vto.Fecha) + " " + std::string(Using(vto.Importe, 12, RConfig.Decimales));
    WriteStr(lugar, indice < 5 ? texto : "│ "_cp + texto, kInverso);
    ++indice;
  }
  EsperaUnaDe({CEsc});
}

}  // namespace tizaro
