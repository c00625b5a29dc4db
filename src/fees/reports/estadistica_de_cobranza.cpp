#include "fees/reports/estadistica_de_cobranza.h"

#include <array>
#include <map>

#include "fees/calc/rango_de_cuotas.h"
#include "platform/archivos.h"
#include "tables/fees/cuenta_corriente.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kCodigos = 16;
constexpr char kTotal = 'T';
const Punto kDia{23, 9};

struct Parametros {
  RangoCs Cuotas;
  Fecha FInicial = 0;
  Fecha FFinal = 0;  // none: nothing to do
  char Tipo = kTotal;
};

// What one fee's movements of one day add up to, by movement code.
using TotxCod = std::array<double, kCodigos>;
using Dia = std::map<Cuota, TotxCod>;

double Suma(const TotxCod& totales, int desde, int hasta) {
  double suma = 0;
  for (int codigo = desde; codigo <= hasta; ++codigo) suma += totales[codigo];
  return suma;
}

// A fee's collection in a day counts its payments; its share counts every credit, less the surcharges.
double Cobrado(const TotxCod& totales) { return Suma(totales, ccPago, ccSaldo); }
double CobroNeto(const TotxCod& totales) {
  return Suma(totales, ccPago, kCodigos - 1) - Suma(totales, ccRec1Vto, ccIntxDoc);
}

struct Cobranza {
  std::map<Fecha, Dia> dias;
  std::map<Cuota, double> debitos;  // the fee's charges over the whole range: its columns
};

// The user may stop the walk; what was counted until then is written.
Cobranza Recorre(const Parametros& parametros) {
  WriteStr({2, 9}, " Analizando en Día : "_cp);
  Cobranza cobranza;
  for (const RCCTipo& movimiento : CC.Por(IdxCCFecha).Entre(parametros.FInicial, parametros.FFinal)) {
    if (Parada()) break;
    if (movimiento.Importe == 0 || !EnRango(movimiento.Cuota, parametros.Cuotas)) continue;
    WriteStr(kDia, MFecha(movimiento.Fecha), kBrillante);
    if (movimiento.Codigo < 0 || movimiento.Codigo >= kCodigos) continue;
    cobranza.dias[movimiento.Fecha][movimiento.Cuota][movimiento.Codigo] += movimiento.Importe;
    double& debitos = cobranza.debitos[movimiento.Cuota];
    if (movimiento.Codigo == ccDebito) debitos += movimiento.Importe;
  }
  return cobranza;
}

std::string Exportacion(const Cobranza& cobranza, char tipo) {
  std::string texto = "\"Fecha\"";
  for (const auto& [cuota, debitos] : cobranza.debitos) texto += ",\"" + MCuota(cuota) + "\"";
  texto += "\r\n";
  // The share is of the range's charges, and grows from the first day; a fee without movements keeps its last one.
  std::map<Cuota, double> acumulado;
  for (const auto& [fecha, dia] : cobranza.dias) {
    texto += MFecha(fecha);
    for (const auto& [cuota, debitos] : cobranza.debitos) {
      const auto movimientos = dia.find(cuota);
      double valor = 0;
      if (tipo == kTotal) {
        if (movimientos != dia.end()) valor = Cobrado(movimientos->second);
      } else {
        double& neto = acumulado[cuota];
        if (movimientos != dia.end()) neto += CobroNeto(movimientos->second);
        valor = debitos > 0.001 ? neto / debitos : 0;
      }
      texto += "," + StrReal(valor, 0, RConfig.Decimales);
    }
    texto += "\r\n";
  }
  return texto;
}

}  // namespace

void St_Cobros() {
  const Ventana ventana({4, 10, 77, 23}, " Estadística sobre Cobranza de Cuotas "_cp);
  Parametros parametros{.Cuotas = {{Cuota::DelCiclo(0, Ciclo_Actual), Cuota::DelCiclo(11, Ciclo_Actual)}}};
  Form form;
  form.Add<FRangoC>({2, 2}, " Cuotas       : ", parametros.Cuotas);
  form.Add<FDate>({2, 4}, " Desde Fecha  : ", parametros.FInicial);
  form.Add<FDate>({2, 5}, " Hasta Fecha  : ", parametros.FFinal);
  form.Add<FChar>({2, 7}, " Tipo (T: Total cobrado, P: Porc. cobrado) : ", parametros.Tipo, "TP");
  if (!PideParametros(form, {.x = 15, .y = 12, .separacion = 13}) || parametros.FFinal == 0) return;

  const std::string texto = Exportacion(Recorre(parametros), parametros.Tipo);
  try {
    ReemplazaArchivo(RutaReal(EPath + "Exporta.prn"), texto);
  } catch (const ErrorArchivo&) {
    Mensaje(" ERROR ", "No se pudo crear Exporta.prn.");
  }
}

}  // namespace tizaro
