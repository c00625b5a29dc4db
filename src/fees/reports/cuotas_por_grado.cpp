/*
 * Asks for the run of fees and the range of grades, then turns the answers into the list of fees,
 * the test for each student, the beginning of each line and the heading's text.
 */
#include "fees/reports/cuotas_por_grado.h"

#include "school/grades/campos.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// Must agree with the default of HGrado, or an untouched form would no longer be headed "Listado
// General".
constexpr int kUltimoGrado = 999;

// With grades 10, 20 and 30, code 15 gives the name of 20 under ElSiguiente and that of 30 under
// ElUltimo. The name is empty only when there are no grades or the one found has none.
std::string NombreDeGrado(int codigo, HastaSinGrado sinGrado = HastaSinGrado::ElSiguiente) {
  std::optional<RGradoTipo> grado =
      sinGrado == HastaSinGrado::ElSiguiente ? Grado.Desde(codigo).Primero() : Grado.Busca(codigo);
  if (!grado) grado = Grado.Ultimo();
  return grado ? grado->NroLetraTurno : "";
}

}  // namespace

bool InParametros(ParametrosDeCuotas& parametros, const FormaDeCuotas& forma) {
  Form form;
  form.Add<TCuota>({2, 2}, " Desde Cuota Nro.   : ", parametros.DCuota);
  form.Add<TCuota>({2, 3}, " Hasta Cuota Nro.   : ", parametros.HCuota);
  form.Add<FWord>({2, 5}, " Desde Grado        : ", parametros.DGrado, 0, kUltimoGrado).Describe(FGrado);
  form.Add<FWord>({2, 6}, " Hasta Grado        : ", parametros.HGrado, 0, kUltimoGrado).Describe(FGrado);
  if (forma.conDeudores)
    form.Add<TCheck>({2, 8}, " Incluye Deudores ... ", parametros.ListaDeudores, TCheck::kTrasElTitulo);
  // The form comes back with what was typed until the years agree. avisaCiclos must be set, since
  // calling an empty std::function throws.
  while (PideParametros(form, {.x = 13, .y = 11, .separacion = 20})) {
    if (parametros.DCuota.Ciclo() == parametros.HCuota.Ciclo()) return true;
    forma.avisaCiclos();
  }
  return false;
}

bool EnGrados(const TAlumno& alumno, const ParametrosDeCuotas& parametros) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  return info.Nivel != 0 && info.Grado >= parametros.DGrado && info.Grado <= parametros.HGrado;
}

std::vector<Cuota> CuotasPedidas(const ParametrosDeCuotas& parametros) {
  std::vector<Cuota> cuotas;
  // A first number above the last is not refused by the form; it gives an empty list here.
  for (int nro = parametros.DCuota.Nro(); nro <= parametros.HCuota.Nro(); ++nro)
    cuotas.push_back(Cuota::DelCiclo(nro, parametros.DCuota.Ciclo()));
  return cuotas;
}

std::string ComienzoDeRenglon::operator()(const TAlumno& alumno, int ancho) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  // Compares with the previous call only, so a family's students must come one after another.
  std::string comienzo = alumno.NFlia != familia_ ? StrL(alumno.NFlia, 4) : Spc(4);
  familia_ = alumno.NFlia;
  comienzo += StrL(info.Nivel, 3) + StrL(info.Legajo, 5) + " " + alumno.Nombre;
  return comienzo + Spc(ancho - Largo(comienzo));
}

std::string DHGradoStr(int desde, int hasta, HastaSinGrado sinGrado) {
  if (desde == 0 && hasta == kUltimoGrado) return "Listado General";
  if (desde == hasta) return "Grado : " + NombreDeGrado(desde);
  return "Desde Grado : " + NombreDeGrado(desde) + " hasta : " + NombreDeGrado(hasta, sinGrado);
}

}  // namespace tizaro
