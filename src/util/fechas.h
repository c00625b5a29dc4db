// Dates as the integer YYYYMMDD and times as HHMM. Every fourth year is a leap year, which holds from 1901 to 2099.
#pragma once

#include <cstdint>
#include <string>

namespace tizaro {

using Fecha = int32_t;    // 0 is "no date"
using FechaTipo = Fecha;  // for a record whose member is itself called Fecha

struct AMD {
  int anio, mes, dia;
};
constexpr AMD GetAMD(Fecha fecha) { return {fecha / 10000, fecha / 100 % 100, fecha % 100}; }
constexpr Fecha PutAMD(int anio, int mes, int dia) { return anio * 10000 + mes * 100 + dia; }
constexpr int GetFAnio(Fecha fecha) { return GetAMD(fecha).anio; }
constexpr int GetFMes(Fecha fecha) { return GetAMD(fecha).mes; }
constexpr int GetFDia(Fecha fecha) { return GetAMD(fecha).dia; }

// Today, as confirmed at start-up.
Fecha GetFecha();

// The year that two typed digits mean: the latest one that is at most ten years ahead of the machine's.
int AnioDeDosDigitos(int digitos);

// 0 for a month outside 1 to 12.
int DiasDelMes(int anio, int mes);
bool FechaValida(Fecha fecha);

// "DD/MM/YY", or "  /  /  " for no date.
std::string MFecha(Fecha fecha);
// "HH:MM".
std::string MHora(int hora);

// Days are numbered from 1 January 1920, which is 1. No date is 0.
int CantDias(Fecha fecha);
Fecha DiasToFecha(int dias);
// The weekday, from 0 for Sunday.
int Ndia(Fecha fecha);
// Days from `desde` to `hasta`, negative when `hasta` is earlier; 0 when either is no date.
int RestaDias(Fecha hasta, Fecha desde);

void Incfecha(Fecha& fecha);
void Decfecha(Fecha& fecha);
// So many calendar days later; a Saturday or a Sunday moves on to Monday. No date stays no date.
Fecha DiaHabil(Fecha fecha, int dias = 0);

// In whole years.
int Edad(Fecha nacimiento, Fecha fecha);

struct Lapso {
  int anios = 0, meses = 0, dias = 0;
  bool operator==(const Lapso&) const = default;
};
// Seniority: both end days count, and the last month is told in days even when it is complete.
Lapso RestaFechas(Fecha hasta, Fecha desde);

}  // namespace tizaro
