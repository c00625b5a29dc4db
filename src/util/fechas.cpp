/*
 * Does calendar arithmetic on packed dates by way of a running day number. CantDias turns a date
 * into that number and DiasToFecha turns it back; weekdays, differences and working days are
 * computed on it. Incfecha and Decfecha step the packed integer itself and rebuild it only at the
 * edge of a month. The leap rule stands in both DiasDelMes and CantDias, and the two must agree.
 */
#include "util/fechas.h"

#include <algorithm>
#include <array>

#include "platform/reloj.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kPrimerAnio = 1920;
constexpr int kMeses = 12;
constexpr std::array<int, kMeses + 1> kDiasAntesDelMes = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool EsMes(int mes) { return mes >= 1 && mes <= kMeses; }

// A day of the month before the given one. The day need not exist in it.
Fecha DelMesAnterior(int anio, int mes, int dia) {
  return mes == 1 ? PutAMD(anio - 1, kMeses, dia) : PutAMD(anio, mes - 1, dia);
}

}  // namespace

Fecha GetFecha() { return FechaDelSistema(); }

int AnioDeDosDigitos(int digitos) {
  const int limite = GetFAnio(FechaDeLaMaquina()) + 10;
  // With a limit of 2034, 34 gives 2034 - 0 and 35 gives 2034 - 99, which is 1935.
  return limite - (limite - digitos) % 100;
}

int DiasDelMes(int anio, int mes) {
  if (!EsMes(mes)) return 0;
  return kDiasAntesDelMes[mes] - kDiasAntesDelMes[mes - 1] + (mes == 2 && anio % 4 == 0 ? 1 : 0);
}

bool FechaValida(Fecha fecha) {
  const auto [anio, mes, dia] = GetAMD(fecha);
  return dia >= 1 && dia <= DiasDelMes(anio, mes);
}

std::string MFecha(Fecha fecha) {
  if (fecha == 0) return "  /  /  ";
  const auto [anio, mes, dia] = GetAMD(fecha);
  return StrLCero(dia, 2) + '/' + StrLCero(mes, 2) + '/' + StrLCero(anio % 100, 2);
}

std::string MHora(int hora) { return StrLCero(hora / 100, 2) + ':' + StrLCero(hora % 100, 2); }

int CantDias(Fecha fecha) {
  const auto [anio, mes, dia] = GetAMD(fecha);
  if (!EsMes(mes)) return 0;
  // This year's leap day is added only from March on; before that, `dia` already covers it.
  const int ultimoFebrero = mes > 2 ? anio : anio - 1;
  const int bisiestos = ultimoFebrero / 4 - (kPrimerAnio - 1) / 4;
  return (anio - kPrimerAnio) * 365 + bisiestos + kDiasAntesDelMes[mes - 1] + dia;
}

Fecha DiasToFecha(int dias) {
  // Dividing by 366 can guess a year too early but not too late, so the loop below only walks
  // forward. Day 367 gives 1921 at once, and day 0 or less gives 1 January 1920.
  int anio = kPrimerAnio + std::max(dias - 1, 0) / 366;
  int dia = std::max(dias - CantDias(PutAMD(anio, 1, 1)), 0) + 1;
  int mes = 1;
  while (dia > DiasDelMes(anio, mes)) {
    dia -= DiasDelMes(anio, mes);
    anio += mes / kMeses;
    mes = mes % kMeses + 1;
  }
  return PutAMD(anio, mes, dia);
}

int Ndia(Fecha fecha) {
  constexpr int kMiercoles = 3;  // the weekday of day 0
  return (CantDias(fecha) % 7 + 7 + kMiercoles) % 7;
}

int RestaDias(Fecha hasta, Fecha desde) { return hasta == 0 || desde == 0 ? 0 : CantDias(hasta) - CantDias(desde); }

void Incfecha(Fecha& fecha) {
  const auto [anio, mes, dia] = GetAMD(fecha);
  if (dia < DiasDelMes(anio, mes))
    ++fecha;
  else
    fecha = mes < kMeses ? PutAMD(anio, mes + 1, 1) : PutAMD(anio + 1, 1, 1);
}

void Decfecha(Fecha& fecha) {
  const auto [anio, mes, dia] = GetAMD(fecha);
  if (dia > 1)
    --fecha;
  else
    fecha = DelMesAnterior(anio, mes, DiasDelMes(anio, mes == 1 ? kMeses : mes - 1));
}

Fecha DiaHabil(Fecha fecha, int dias) {
  constexpr int kDomingo = 0;
  constexpr int kSabado = 6;
  if (fecha == 0) return 0;
  fecha = DiasToFecha(CantDias(fecha) + dias);
  while (Ndia(fecha) == kSabado || Ndia(fecha) == kDomingo) Incfecha(fecha);
  return fecha;
}

int Edad(Fecha nacimiento, Fecha fecha) {
  // Compares month and day as MMDD, so someone born on 29 February turns a year older on 1 March
  // of a common year.
  const bool yaCumplio = fecha % 10000 >= nacimiento % 10000;
  return GetFAnio(fecha) - GetFAnio(nacimiento) - (yaCumplio ? 0 : 1);
}

Lapso RestaFechas(Fecha hasta, Fecha desde) {
  Incfecha(hasta);
  const AMD inicio = GetAMD(desde);
  AMD fin = GetAMD(hasta);
  int dias = fin.dia - inicio.dia;
  // From 15/01/24 to 14/03/24, `hasta` is by now 15 March and the difference is 0, so the days run
  // from 15 February: 29, after one whole month.
  if (dias <= 0) {
    const Fecha ultimoMes = DelMesAnterior(fin.anio, fin.mes, inicio.dia);
    // Day 31 of a short February counts as a day in March and can pass `hasta`, hence the floor of
    // 0.
    dias = std::max(RestaDias(hasta, ultimoMes), 0);
    fin = GetAMD(ultimoMes);
  }
  const int meses = fin.mes - inicio.mes;
  if (meses < 0) return {fin.anio - inicio.anio - 1, meses + kMeses, dias};
  return {fin.anio - inicio.anio, meses, dias};
}

}  // namespace tizaro
