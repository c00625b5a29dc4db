/*
 * Runs the loop that asks for a student by either of two keys. Both fields are bound to this
 * object's own key members, so the code sets those members and then calls Show to bring the screen
 * up to date. Pide clears the form, lets EditaClave return a key that ends the editing, and then
 * either runs that key's action or looks the student up with Busca.
 */
#include "shapes/browse/pedido_de_alumno.h"

#include <utility>

#include "tables/students/alumnos.h"
#include "tables/students/grados.h"
#include "workstation/globales.h"

namespace tizaro {

namespace {

constexpr int kLargoDeNombre = 30;

std::string GradoDe(const TAlumno& alumno) {
  const std::optional<RGradoTipo> grado = Grado.Busca(alumno.Info(Ciclo_Actual).Grado);
  return grado ? grado->NroLetraTurno + ", " + grado->Desc + ", " + grado->Docente : "Sin Grado !!!";
}

}  // namespace

PedidoDeAlumno::PedidoDeAlumno(FormaDePedido forma)
    : forma_(std::move(forma)),
      campoDeDocumento_(forma_.documento, " Documento (T-NN): ", documento_),
      campoDeLegajo_(forma_.legajo, " Nivel-Legajo    : ", nivel_, legajo_) {}

std::optional<TAlumno> PedidoDeAlumno::Pide() {
  for (bool limpia = true;;) {
    // The flag goes back to true as it is read, so a kept key skips the clearing for one round
    // only.
    if (std::exchange(limpia, true)) Limpia();
    const char tecla = EditaClave();
    // ESC and F6 are tested before the actions, so an action given to either of them never runs.
    if (tecla == CEsc) return std::nullopt;
    if (tecla == CBusca) {
      // The choice is stored in `forma_`, which is why it holds for later calls of Pide too.
      forma_.porLegajo = !forma_.porLegajo;
      continue;
    }
    const auto accion = acciones_.find(tecla);
    if (std::optional<TAlumno> alumno = accion == acciones_.end() ? Busca() : accion->second()) {
      Muestra(*alumno);
      return alumno;
    }
    // An action that brings no student is not a failed search: there is no beep, and the form is
    // cleared before asking again.
    if (accion != acciones_.end()) continue;
    Beep();
    limpia = !forma_.conservaClave;
  }
}

void PedidoDeAlumno::Muestra(const TAlumno& alumno) {
  documento_ = alumno.Doc;
  nivel_ = alumno.Info(Ciclo_Actual).Nivel;
  legajo_ = alumno.Info(Ciclo_Actual).Legajo;
  campoDeDocumento_.Show();
  campoDeLegajo_.Show();
  MuestraNombre(forma_.conGrado ? alumno.Nombre + ", " + GradoDe(alumno) : alumno.Nombre);
}

void PedidoDeAlumno::Borra() {
  documento_ = {};
  nivel_ = legajo_ = 0;
  campoDeDocumento_.Show();
  campoDeLegajo_.Show();
  MuestraNombre("");
}

void PedidoDeAlumno::Limpia() {
  Borra();
  if (forma_.marca) WriteStr(*forma_.marca, forma_.porLegajo ? "[ Niv./Leg. ]" : "[ Documento ]", kInverso);
  BorraFila(forma_.filaDeAyuda);
  WriteCStr({1, forma_.filaDeAyuda}, forma_.ayuda);
}

void PedidoDeAlumno::MuestraNombre(const std::string& texto) const {
  if (forma_.nombre) WriteStr(*forma_.nombre, UsingS(texto, forma_.conGrado ? kColumnas : kLargoDeNombre), kBrillante);
}

char PedidoDeAlumno::EditaClave() {
  TVal& campo = forma_.porLegajo ? static_cast<TVal&>(campoDeLegajo_) : campoDeDocumento_;
  while (true) {
    const char tecla = campo.Edit();
    // Any other key that ends Edit puts the user back in the same field, with the key members
    // untouched.
    if (tecla == CEnter || tecla == CSave || tecla == CBusca || tecla == CEsc || acciones_.contains(tecla))
      return tecla;
  }
}

std::optional<TAlumno> PedidoDeAlumno::Busca() const {
  std::optional<TAlumno> alumno = forma_.porLegajo ? Alumno.BuscaPorLegajo(nivel_, legajo_, {Al_Completo, Ciclo_Actual})
                                                   : Alumno.Busca(documento_, {Al_Completo, Ciclo_Actual});
  // The student may exist and still be refused, when `CLInfo` has no entry for the current year.
  if (alumno && forma_.exigeNivel && !alumno->CLInfo.contains(Ciclo_Actual)) return std::nullopt;
  return alumno;
}

}  // namespace tizaro
