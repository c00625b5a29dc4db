/*
 * Rewrites fee codes, strings of up to 15 items, for many students at once. AutoCodigo builds the
 * code of one fee from another through CvtCodigo, cell by cell, for a range of legajos of one
 * level; AutoCopia copies a fee's code from the fee before it without asking for a level. Both run
 * through CorreCambio and, in the mode acSinDebito, pass over students whose target fee has
 * already been charged.
 */
#include "school/yearly/codigos.h"

#include <charconv>

#include "school/grades/campos.h"
#include "school/yearly/cambio_masivo.h"
#include "tables/students/alumnos.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// "C" is not among these, so a lone "C" in a cell is no code, and Origen turns it down too for
// want of a number.
constexpr std::string_view kCodigosValidos = "0123456789PIADE";

// Item n of the source that a "Cn" cell names, counted from 1.
std::optional<int> Origen(std::string_view celda) {
  if (celda.size() < 2 || UpCase(celda.front()) != 'C') return std::nullopt;
  int item = 0;
  const std::string_view numero = celda.substr(1);
  // The whole remainder must be a number: "C10" gives 10, while "C1x", "C0" and "C16" give nothing
  // and leave the item as it was.
  const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), item);
  if (error != std::errc() || fin != numero.data() + numero.size() || item < 1 || item > kCeldasDeCodigo)
    return std::nullopt;
  return item;
}

struct ParamDeCodigo {
  int Nivel = 0;
  int LInicial = 0;
  int LFinal = 0;
  // Both fees start at number 0 of the current cycle; left so, the code is rewritten from itself.
  Cuota DCuota = Cuota::DelCiclo(0, Ciclo_Actual);
  Cuota ACuota = Cuota::DelCiclo(0, Ciclo_Actual);
  CeldasDeCodigo Codigo;
  int Modo = acSinDebito;
};

void DibujaGrilla() {
  WriteStr({1, 10}, "     ╒═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╕"_cp);
  WriteStr({1, 11}, "     │ 1 │ 2 │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │ 10│ 11│ 12│ 13│ 14│ 15│"_cp);
  WriteStr({1, 12}, "     ├───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤"_cp);
  WriteStr({1, 13}, "     │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │"_cp);
  WriteStr({1, 14}, "     ╘═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╛"_cp);
}

bool CambiaCodigos(CambioMasivo& corrida, const ParamDeCodigo& p) {
  const LecturaDeAlumno lectura{Al_Parcial, Ciclo_Actual};
  for (const TAlumno& alumno : Alumno.DeLegajos(p.Nivel, p.LInicial, p.LFinal, lectura).Lista()) {
    // The debit that counts is that of the fee being written, not of the source fee.
    if (p.Modo != acTodos && ExisteDebito(alumno.Doc, p.ACuota)) continue;
    const bool hecho = corrida.Cambia(alumno, [&p](TAlumno& cambiado) {
      // Read from the stored student inside the change, so the source is as current as the row
      // being rewritten.
      const std::string fuente = cambiado.Info(p.DCuota.Ciclo()).Codigo[p.DCuota.Nro()];
      cambiado.Info(p.ACuota.Ciclo()).Codigo[p.ACuota.Nro()] = CvtCodigo(fuente, p.Codigo);
    });
    if (!hecho) return false;
    corrida.MuestraAvance(" Actual. Legajo Nro.: ", alumno.Info(Ciclo_Actual).Legajo);
  }
  return true;
}

bool CopiaCodigos(CambioMasivo& corrida, int nro, int modo) {
  const Cuota cuota = Cuota::DelCiclo(nro, Ciclo_Actual);
  for (const TAlumno& alumno : Alumno.Todos(AlumnoNivel, {Al_Parcial, Ciclo_Actual}).Lista()) {
    if (modo != acTodos && ExisteDebito(alumno.Doc, cuota)) continue;
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    corrida.MuestraAvance(" Actualizando Legajo Nro.: ", info.Legajo, "   " + NombreDeNivel(info.Nivel));
    const bool hecho = corrida.Cambia(alumno, [nro](TAlumno& cambiado) {
      TCLInfoRec& suyo = cambiado.Info(Ciclo_Actual);
      // With `nro` 3, the code of fee 2 is copied to fee 3, cut to 15 items but, unlike in
      // CvtCodigo, not padded. The form's range starts at 2, so there is a fee before it.
      suyo.Codigo[nro] = suyo.Codigo[nro - 1].substr(0, kCeldasDeCodigo);
    });
    if (!hecho) return false;
  }
  return true;
}

Opciones Modos() { return Opciones({"Sólo Alumnos sin debitar"_cp, "Todos"}, acSinDebito); }

}  // namespace

std::string CvtCodigo(std::string_view codAnt, const CeldasDeCodigo& celdas) {
  std::string anterior(codAnt.substr(0, kCeldasDeCodigo));
  anterior.resize(kCeldasDeCodigo, 'I');
  // `anterior` stays untouched while `codigo` changes. A source "5P" is read as "5P" and thirteen
  // "I"; with "C2" in cell 1 and "C1" in cell 2 the result starts with "P5".
  std::string codigo = anterior;
  for (int item = 1; item <= kCeldasDeCodigo; ++item) {
    std::string_view celda = celdas[item];
    // A cell typed with a blank before its code.
    if (celda.size() == 2 && celda.front() == ' ') celda.remove_prefix(1);
    if (celda.size() == 1 && kCodigosValidos.find(UpCase(celda.front())) != std::string_view::npos) {
      codigo[item - 1] = UpCase(celda.front());
    } else if (const auto origen = Origen(celda)) {
      codigo[item - 1] = anterior[*origen - 1];
    }
  }
  return codigo;
}

void AutoCodigo() {
  const Ventana ventana({4, 2, 77, 24}, " Carga Automática de Códigos x Cuota "_cp);
  ParamDeCodigo p;
  while (true) {
    DibujaGrilla();
    Form form;
    form.Add<FByte>({2, 2}, " Nivel Nro.         : ", p.Nivel, 1, kNiveles).Describe(FNivel);
    form.Add<FWord>({2, 3}, " Desde Legajo Nro.  : ", p.LInicial, 1, 9999);
    form.Add<FWord>({2, 4}, " Hasta Legajo Nro.  : ", p.LFinal, 1, 9999);
    form.Add<TCuota>({2, 6}, " Desde Cuota Nro.   : ", p.DCuota);
    form.Add<TCuota>({2, 7}, " A Cuota Nro.       : ", p.ACuota);
    // Places each cell under its number in the grid: item 1 at column 7, item 15 at column 63.
    for (int item = 1; item <= kCeldasDeCodigo; ++item) form.Add<FStr>({4 * item + 3, 13}, "", p.Codigo[item], 3);
    form.Add<TRadio>({2, 16}, " Actualiza a ...... : ", p.Modo, 2, Modos());
    if (!PideCambio(form, "           ~F2~: Comienza                ~ESC~:Sale", {1, 21}) || p.Nivel == 0) return;
    // After a run the window asks for the next one; a run that a file failed keeps what was typed.
    if (CorreCambio({2, 19}, [&p](CambioMasivo& corrida) { return CambiaCodigos(corrida, p); })) p = {};
  }
}

void AutoCopia() {
  const Ventana ventana({9, 11, 71, 23}, " Copia Códigos desde la Cuota Anterior "_cp);
  WriteStr({2, 2}, FormatStr(" Ciclo Lectivo %d.", AnioDe(Ciclo_Actual)));
  int cuota = 1;
  int modo = acSinDebito;
  Form form;
  form.Add<FByte>({2, 4}, " Cuota a Actualizar : ", cuota, 2, kMaxNroCuota);
  form.Add<TRadio>({2, 6}, " Actualiza a ...... : ", modo, 2, Modos());
  // Only a file failure reopens the form; a finished or refused run leaves.
  while (PideCambio(form, kPieDeCambio, {1, 11}) &&
         !CorreCambio({2, 9}, [&](CambioMasivo& corrida) { return CopiaCodigos(corrida, cuota, modo); })) {
  }
}

}  // namespace tizaro
