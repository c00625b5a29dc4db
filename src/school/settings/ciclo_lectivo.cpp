/*
 * Stores the school year chosen on a small form, or the calendar year when none is stored, and
 * turns it into Ciclo_Actual.
 */
#include "school/settings/ciclo_lectivo.h"

#include "ui/forms/form.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

// The years that two digits can tell apart.
constexpr int kPrimerAnio = 1990;
constexpr int kUltimoAnio = 2089;

}  // namespace

void Set_CLectivo() {
  Ventana ventana({20, 13, 60, 20}, " Ciclo Lectivo ");
  WriteCStr({2, 5}, "      ~F2~: Confirma         ~ESC~: Sale");
  int anio = LeeCLectivo();
  Form form;
  form.Add<FWord>({2, 2}, " Ciclo Lectivo : ", anio, kPrimerAnio, kUltimoAnio);
  if (form.Confirma()) GrabaCLectivo(anio);
  ventana.Cierra();
  Muestra_CLectivo();
}

void Muestra_CLectivo() {
  int anio = LeeCLectivo();
  if (anio <= 0) {
    anio = GetFAnio(GetFecha());
    GrabaCLectivo(anio);
  }
  const int digitos = anio % 100;
  // With CicloDe(1990) at 90, 1995 gives 95, while 2024 gives 24, which is below 90 and becomes
  // 124, so later years compare higher.
  Ciclo_Actual = digitos < CicloDe(kPrimerAnio) ? digitos + 100 : digitos;
  PrintMsg({36, 1}, " Ciclo Lectivo : " + StrL(anio, 4), kInverso);
}

}  // namespace tizaro
