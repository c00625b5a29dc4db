/*
 * Produces two attendance reports for a level and a range of dates: a daily sheet and a summary of
 * the period. Both ask for the parameters first and open the print job only once they are given.
 * The daily report prints each sheet as it reads it, while the summary loads them all, has Analiza
 * add them up by grade and then prints the totals. The two share the grade labels and the cell
 * formatting, whose widths match the headings.
 */
#include "academic/informes_de_asistencia.h"

#include <optional>
#include <vector>

#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

struct RParamTipo {
  int Nivel = 0;
  Fecha FInicial = 0;
  Fecha FFinal = 0;
};

std::optional<RParamTipo> InParametros() {
  RParamTipo parametros;
  Form form;
  form.Add<FByte>({2, 2}, " Nivel         : ", parametros.Nivel, 1, 4).Describe(FNivel);
  form.Add<FDate>({2, 4}, " Desde Fecha   : ", parametros.FInicial);
  form.Add<FDate>({2, 5}, " Hasta Fecha   : ", parametros.FFinal);
  // A final date of 0 counts as giving up, just like leaving the form. An initial date of 0 is let
  // through and passed on as the start of the range.
  if (!PideParametros(form, {.x = 15, .y = 8, .separacion = 13}) || parametros.FFinal == 0) return std::nullopt;
  return parametros;
}

struct Etiqueta {
  std::string nombre;
  std::string descripcion;
};

Etiqueta EtiquetaDeGrado(int codigo) {
  const auto grado = Grado.Busca(codigo);
  // A grade that is no longer in the table still gets its line, under an error label, so its
  // numbers stay visible and the totals agree with the lines.
  return grado ? Etiqueta{grado->NroLetraTurno, grado->Desc} : Etiqueta{"Error !!!", ""};
}

std::string Cuentas(std::initializer_list<int> numeros, int ancho) {
  std::string texto;
  // Each cell is ancho + 2 columns wide, bar included, so width 3 fits the five-column titles such
  // as "  V |".
  for (const int numero : numeros) texto += StrL(numero, ancho) + " |";
  return texto;
}

// The boys, girls and both enrolled, present and absent.
std::string Nueve(int vIns, int mIns, int vPres, int mPres) {
  // With 15 boys and 12 girls enrolled, 14 and 10 present, the cells read 15, 12, 27, then 14, 10,
  // 24, then 1, 2, 3. The absences are always worked out and not stored.
  return Cuentas(
      {vIns, mIns, vIns + mIns, vPres, mPres, vPres + mPres, vIns - vPres, mIns - mPres, vIns + mIns - vPres - mPres},
      3);
}

void ImprimeDia(const RAsisTipo& hoja, int& medias) {
  // Counts half sheets for the caller, which needs the sum over all days to know where the paper
  // stands.
  ++medias;
  Print(EliteOn + CondOff + SetForm(6));
  Print("DIARIO DE ASISTENCIA - " + UsingS(RMaster.Nombre, 30));
  Print(" - Nivel: " + UsingS(NombreDeNivel(hoja.Nivel), 15));
  Println(" - Fecha: " + MFecha(hoja.Fecha) + PicaOn);
  Println(std::string(80, '='));
  Println("                 |  Inscriptos  |  Presentes   |   Ausentes   |  ");
  Println("   G R A D O S   |--------------|--------------|--------------| OBSERVACIONES");
  Println("                 |  V |  M |  T |  V |  M |  T |  V |  M |  T |");
  int lineas = 0;
  RGr_Asis total;
  for (int numero = 1; numero <= MaxGrados; ++numero) {
    const RGr_Asis& linea = hoja.Grados[numero];
    // Slots with grade 0 are unused; they neither print nor count towards the length of the sheet.
    if (linea.Grado == 0) continue;
    const Etiqueta grado = EtiquetaDeGrado(linea.Grado);
    Println(std::string(80, numero == 1 ? '=' : '-'));
    Println(" " + UsingS(grado.nombre, 16) + "|" + Nueve(linea.V_Ins, linea.M_Ins, linea.V_Pres, linea.M_Pres) +
            grado.descripcion);
    ++lineas;
    total.V_Ins += linea.V_Ins;
    total.M_Ins += linea.M_Ins;
    total.V_Pres += linea.V_Pres;
    total.M_Pres += linea.M_Pres;
  }
  Println(std::string(80, '='));
  Println(" T O T A L E S   |" + Nueve(total.V_Ins, total.M_Ins, total.V_Pres, total.M_Pres));
  Print(std::string(80, '=') + FF);
  // A long sheet takes the whole form.
  if (lineas > 12) ++medias;
}

// The divisor must not be 0; Resumen_Asistencias prints only when at least one day was read. A sum
// of 90 over 4 days gives 22.5.
std::string Media(int suma, int dias) { return Using(static_cast<double>(suma) / dias, 5, 1) + " |"; }
std::string Porcentaje(int presentes, int inscriptos) {
  // A group without enrolment gets a blank cell of the same seven columns instead of a division by
  // zero.
  return inscriptos == 0 ? "      |" : Using(presentes * 100.0 / inscriptos, 5, 1) + " |";
}

// Enrolment, attendances, absences, the mean daily attendance and its percentage, for boys, girls and both.
std::string Quince(const RGr_Asis_Acum& grado, int dias) {
  const RGr_Asis& suma = grado.Gr;
  // The enrolment shown is the one of the last sheet, while absences and percentages use the
  // enrolment added up over the days, which is what the summed attendances compare with. The cells
  // take 15 + 36 + 42 = 93 columns and the label 19, which gives the 112 of the rules.
  return Cuentas({grado.Insc_V, grado.Insc_M, grado.Insc_V + grado.Insc_M}, 3) +
         Cuentas({suma.V_Pres, suma.M_Pres, suma.V_Pres + suma.M_Pres, suma.V_Ins - suma.V_Pres,
                  suma.M_Ins - suma.M_Pres, suma.V_Ins + suma.M_Ins - suma.V_Pres - suma.M_Pres},
                 4) +
         Media(suma.V_Pres, dias) + Media(suma.M_Pres, dias) + Media(suma.V_Pres + suma.M_Pres, dias) +
         Porcentaje(suma.V_Pres, suma.V_Ins) + Porcentaje(suma.M_Pres, suma.M_Ins) +
         Porcentaje(suma.V_Pres + suma.M_Pres, suma.V_Ins + suma.M_Ins);
}

void ImprimeResumen(const RParamTipo& parametros, const ResumenDeAsistencias& resumen) {
  const std::string raya(112, '=');
  Print(PicaOn + CondOn + TOF12);
  Print("RESUMEN DE ASISTENCIAS - " + UsingS(RMaster.Nombre, 30));
  Print(" - Nivel: " + UsingS(NombreDeNivel(parametros.Nivel), 15));
  Println(" - Período: "_cp + MFecha(parametros.FInicial) + " al " + MFecha(parametros.FFinal));
  Println(raya);
  Println(
      "|                 |  Inscriptos  |Suma Asistencias |Suma Inasistenc. |    Asist.Media     |     % de "
      "Asist.    |");
  Println(
      "|   G R A D O S   |--------------|-----------------|-----------------|--------------------|-----------"
      "---------|");
  Println(
      "|                 |  V |  M |  T |  V  |  M  |  T  |  V  |  M  |  T  |   V  |   M  |   T  |   V  |   "
      "M  |   T  |");
  // The totals are added as sums and go through Quince like a grade, so the overall percentage is
  // weighted by enrolment and is not a mean of the grades' percentages.
  RGr_Asis_Acum total;
  bool primero = true;
  for (const auto& [codigo, grado] : resumen.Grados) {
    const Etiqueta etiqueta = EtiquetaDeGrado(codigo);
    Println(std::exchange(primero, false) ? raya : std::string(112, '-'));
    Println("| " + UsingS(etiqueta.nombre, 16) + "|" + Quince(grado, resumen.Dias) + etiqueta.descripcion);
    total.Gr.V_Ins += grado.Gr.V_Ins;
    total.Gr.M_Ins += grado.Gr.M_Ins;
    total.Gr.V_Pres += grado.Gr.V_Pres;
    total.Gr.M_Pres += grado.Gr.M_Pres;
    total.Insc_V += grado.Insc_V;
    total.Insc_M += grado.Insc_M;
  }
  Println(raya);
  Println("| T O T A L E S   |" + Quince(total, resumen.Dias));
  Print(raya + FF);
}

// The level's sheets of the period, unless the user abandons the reading with the pause key.
std::optional<std::vector<RAsisTipo>> LeeHojas(const RParamTipo& parametros) {
  std::vector<RAsisTipo> hojas;
  for (const RAsisTipo& hoja : Asis.Entre(parametros.Nivel, parametros.FInicial, parametros.FFinal)) {
    // Giving up discards what was read, since a summary of part of the period would look like a
    // complete one.
    if (Parada()) return std::nullopt;
    hojas.push_back(hoja);
  }
  return hojas;
}

}  // namespace

ResumenDeAsistencias Analiza(std::span<const RAsisTipo> hojas) {
  ResumenDeAsistencias resumen;
  for (const RAsisTipo& hoja : hojas) {
    // Counts sheets, so it equals the days when there is one sheet per day. The mean of each grade
    // is divided by this number, even if the grade is missing from some sheets.
    ++resumen.Dias;
    for (const RGr_Asis& linea : hoja.Grados) {
      if (linea.Grado == 0) continue;
      RGr_Asis_Acum& grado = resumen.Grados[linea.Grado];
      grado.Gr.Grado = linea.Grado;
      grado.Gr.V_Ins += linea.V_Ins;
      grado.Gr.M_Ins += linea.M_Ins;
      grado.Gr.V_Pres += linea.V_Pres;
      grado.Gr.M_Pres += linea.M_Pres;
      // Overwritten and not added, so the last sheet wins and the sheets should come in date
      // order. Two days with 30 and 32 boys enrolled leave 62 in V_Ins but 32 here; with 28 and 31
      // present, the mean is 29.5 and the percentage 59 of 62, or 95.2.
      grado.Insc_V = linea.V_Ins;
      grado.Insc_M = linea.M_Ins;
    }
  }
  return resumen;
}

void Diario_Asistencias() {
  const Ventana ventana({4, 12, 77, 23}, " Diario de Asistencias ");
  const auto parametros = InParametros();
  if (!parametros) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  int medias = 0;
  for (const RAsisTipo& hoja : Asis.Entre(parametros->Nivel, parametros->FInicial, parametros->FFinal)) {
    // Stopping here keeps the days already printed, and the closing form feed below still applies.
    if (Parada()) break;
    ImprimeDia(hoja, medias);
  }
  // The report ends at the top of a whole sheet, which holds two days.
  if (medias % 2 == 1) Print(FF);
}

void Resumen_Asistencias() {
  const Ventana ventana({4, 12, 77, 23}, " Resumen Mensual de Asistencias ");
  const auto parametros = InParametros();
  if (!parametros) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  const auto hojas = LeeHojas(*parametros);
  if (!hojas) {
    // Nothing has been printed yet, so the whole job is dropped.
    CancelImpre();
    return;
  }
  const ResumenDeAsistencias resumen = Analiza(*hojas);
  // A period without sheets prints nothing, which also keeps the means from dividing by zero.
  if (resumen.Dias > 0) ImprimeResumen(*parametros, resumen);
}

}  // namespace tizaro
