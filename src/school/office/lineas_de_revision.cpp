/*
 * Builds, names, sorts and prints the lines for the fees charged to a family. CuotasCargadas gives
 * one line for each fee found in the account, and EstadoDeCuota tells whether it is still owed.
 * NombraLineas must run before LineaDeCuota, which picks its layout by the level that NombraLineas
 * fills in.
 */
#include "school/office/lineas_de_revision.h"

#include <algorithm>
#include <tuple>

#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "util/fechas.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {

std::string EstadoStr(EstadoDeLinea estado) {
  // Indexed by the enum, so both must keep the same order.
  constexpr const char* kTextos[] = {"Pospuesta", "Vencida", "Impaga", "Parcial", "Borrada"};
  return kTextos[estado];
}

std::vector<TListRecord> CuotasCargadas(int familia) {
  std::vector<TListRecord> lineas;
  for (const RCCTipo& movimiento : CC.Por(IdxCCFlia).Con(familia)) {
    if (movimiento.Codigo != ccDebito || movimiento.Importe == 0) continue;
    lineas.push_back({.Rec = {.NFlia = movimiento.Flia, .Doc = movimiento.Doc, .Cuota = movimiento.Cuota}});
  }
  // Sort and unique share this key because unique drops only neighbours: three charges of one fee
  // to one student come together first, and then become one line.
  const auto clave = [](const TListRecord& l) { return std::tuple(l.Rec.Doc, l.Rec.Cuota); };
  std::ranges::sort(lineas, {}, clave);
  const auto repetidas = std::ranges::unique(lineas, {}, clave);
  lineas.erase(repetidas.begin(), repetidas.end());
  return lineas;
}

std::optional<EstadoDeLinea> EstadoDeCuota(DocTipo alumno, Cuota cuota) {
  const auto hay = [&](int codigo) { return CC.Por(IdxCCCodi).Busca(alumno, cuota, codigo).has_value(); };
  // A full or balance payment outweighs any part payment, so a fee with both ccParcial and ccSaldo
  // is no longer owed.
  if (hay(ccPago) || hay(ccSaldo)) return std::nullopt;
  return hay(ccParcial) ? esParcial : esImpaga;
}

void NombraLineas(std::vector<TListRecord>& lineas, int ciclo) {
  for (TListRecord& linea : lineas) {
    const auto alumno = Alumno.Busca(linea.Rec.Doc, {Al_Parcial, Ciclo_Actual});
    if (!alumno) {
      // The line is kept, with the notice in place of the name. Its level stays 0, so LineaDeCuota
      // shows the document number.
      linea.Nom = "*** ERROR !!: NO EXISTE ***";
      continue;
    }
    const TCLInfoRec& info = alumno->Info(ciclo);
    linea.Niv = info.Nivel;
    linea.Leg = info.Legajo;
    linea.Nom = alumno->Nombre;
  }
}

void OrdenaLineas(std::vector<TListRecord>& lineas) {
  std::ranges::stable_sort(lineas, {},
                           [](const TListRecord& l) { return std::tuple(l.Estado, l.Rec.Doc, l.Rec.Cuota); });
}

std::string LineaDeCuota(const TListRecord& l) {
  const Cuota cuota = l.Rec.Cuota;
  const std::string fecha = l.Rec.Fecha != 0 ? MFecha(l.Rec.Fecha) : "";
  // Without a level the document number takes the place of level and number. Both openings are 11
  // characters wide for numbers of up to nine digits, which keeps the names in column.
  if (l.Niv == 0)
    return FormatStr(" %9d %-30s  %s  %8s %-10s ", l.Rec.Doc.Numero, l.Nom, NroYCiclo(cuota), fecha,
                     EstadoStr(l.Estado));
  return FormatStr("  %1d  %4d  %-30s  %s  %8s %-10s ", l.Niv, l.Leg, l.Nom, NroYCiclo(cuota), fecha,
                   EstadoStr(l.Estado));
}

}  // namespace tizaro
