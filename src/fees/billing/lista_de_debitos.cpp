/*
 * Stores a billing run in Liq.inf and later answers which debit number it gave a student.
 * GrabaLiqInfo writes a header and one entry per student; LiquidacionDe reads the same fields in
 * the same order, so both must change together. ListaDeDebitos::Abre loads the file, shows its fee
 * and date, and indexes the entries by the key that NLegDe builds, which GetDebito then looks up.
 */
#include "fees/billing/lista_de_debitos.h"

#include "fees/calc/tarifario.h"
#include "platform/archivos.h"
#include "shapes/avisos.h"
#include "tables/students/alumnos.h"
#include "ui/mensajes.h"
#include "util/bytes.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Keeps level and number apart in one value: level 2 with number 345 gives 20345. A number of
// 10000 or more would run into the next level's.
constexpr int kLegajosPorNivel = 10'000;
// Four bytes of date, then two each for hour, minute, fee, entry count and room: 4 + 5 * 2 = 14.
// An entry is 2 + 4 = 6.
constexpr int kLargoDeCabecera = 14;
constexpr int kLargoDeEntrada = 6;

Ruta RutaDeLiquidacion() { return RutaReal(EPath + "Liq.inf"); }

// Nothing when some bytes are missing.
std::optional<RLiqInfo> LiquidacionDe(std::string_view archivo) {
  LectorDeBytes bytes(archivo);
  // Braced initializers run from left to right, so the reads follow the order of the bytes in the
  // file; the entries below rely on it too.
  RLiqInfo liquidacion{.Fecha = bytes.Int32(), .Hora = bytes.Word(), .Min = bytes.Word()};
  bytes.Word(liquidacion.Cuota);
  liquidacion.RDeb.resize(bytes.Word());
  bytes.Relleno(2);  // the room that the run had
  for (RDebTipo& entrada : liquidacion.RDeb) entrada = {.NLeg = bytes.Word(), .Debito = bytes.Int32()};
  if (bytes.Faltaron()) return std::nullopt;
  return liquidacion;
}

std::optional<RLiqInfo> LeeLiqInfo() {
  std::optional<std::string> archivo;
  if (!IntentaConArchivos([&] { archivo = LeeArchivo(RutaDeLiquidacion()); })) return std::nullopt;
  if (!archivo) {
    Mensaje(kAtencion, "No hay una Liquidación hecha. Realice primero la Liquidación de Aranceles."_cp);
    return std::nullopt;
  }
  std::optional<RLiqInfo> liquidacion = LiquidacionDe(*archivo);
  if (!liquidacion) Mensaje(kAtencion, "El archivo Liq.inf está incompleto. Repita la Liquidación de Aranceles."_cp);
  return liquidacion;
}

void PrintLiqInfo(const RLiqInfo& liquidacion) {
  WriteStr({1, 1}, "  Cuota Número         : "_cp + MCuota(liquidacion.Cuota));
  WriteStr({1, 2}, FormatStr("  Fecha de Liquidación : %s  %2d:%d"_cp, MFecha(liquidacion.Fecha), liquidacion.Hora,
                             liquidacion.Min));
}

bool ComparteLegajo(const TAlumno& alumno) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  // The range begins and ends at the student's own number, so a second hit means that somebody
  // else has it as well.
  return Alumno.DeLegajos(info.Nivel, info.Legajo, info.Legajo, {Al_Parcial | AL_CicloActual, Ciclo_Actual})
             .Lista()
             .size() > 1;
}

}  // namespace

int NLegDe(const TAlumno& alumno) {
  return alumno.Info(Ciclo_Actual).Nivel * kLegajosPorNivel + alumno.Info(Ciclo_Actual).Legajo;
}

bool CursaEl(const TAlumno& alumno, Fecha fechaDeDebito) {
  return alumno.FIngreso <= fechaDeDebito && (alumno.FEgreso == 0 || alumno.FEgreso > fechaDeDebito);
}

void GrabaLiqInfo(const RLiqInfo& liquidacion, int alumnos) {
  EscritorDeBytes bytes;
  bytes.Int32(liquidacion.Fecha);
  bytes.Word(liquidacion.Hora);
  bytes.Word(liquidacion.Min);
  bytes.Word(liquidacion.Cuota);
  bytes.Word(static_cast<int>(liquidacion.RDeb.size()));
  // For a school of 100 students this is 14 + 6 * 100 = 614, however few were billed; the reader
  // skips it.
  bytes.Word(kLargoDeCabecera + kLargoDeEntrada * alumnos);
  for (const RDebTipo& entrada : liquidacion.RDeb) {
    bytes.Word(entrada.NLeg);
    bytes.Int32(entrada.Debito);
  }
  ReemplazaArchivo(RutaDeLiquidacion(), bytes.Bytes());
}

std::optional<ListaDeDebitos> ListaDeDebitos::Abre() {
  const std::optional<RLiqInfo> liquidacion = LeeLiqInfo();
  if (!liquidacion) return std::nullopt;
  PrintLiqInfo(*liquidacion);
  return ListaDeDebitos(*liquidacion);
}

// cuota_ is initialized first because the date lookup reads it. Should two entries have the same
// NLeg, try_emplace keeps the first.
ListaDeDebitos::ListaDeDebitos(const RLiqInfo& liquidacion)
    : cuota_(liquidacion.Cuota), fechaDeDebito_(LeeVcto(cuota_)[kFechaDeDebito].Fecha) {
  for (const RDebTipo& entrada : liquidacion.RDeb) debitos_.try_emplace(entrada.NLeg, entrada.Debito);
}

// A student whose dates do not fit still gets the number when nobody shares the key, so a date
// changed after the run does not lose the debit.
int ListaDeDebitos::GetDebito(const TAlumno& alumno) const {
  const auto debito = debitos_.find(NLegDe(alumno));
  if (debito == debitos_.end()) return 0;
  // Student numbers repeat (0 is "none yet"), and the entry is then not that of one whom the run left out.
  if (!CursaEl(alumno, fechaDeDebito_) && ComparteLegajo(alumno)) return 0;
  return debito->second;
}

void MuestraAvance(std::string_view tarea, const TAlumno& alumno) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  WriteCStr({2, 7}, FormatStr("%s~%4d  %-20s", tarea, info.Legajo, NombreDeNivel(info.Nivel)));
}

}  // namespace tizaro
