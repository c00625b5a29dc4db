// The step with which a screen asks whom it is about: by document, or by level and student number, F6 between them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shapes/browse/campos_de_alumno.h"

namespace tizaro {

// Places are in the screen's window.
struct FormaDePedido {
  Punto documento = {2, 2};
  Punto legajo = {37, 2};
  std::optional<Punto> marca;   // of "[ Documento ]" or "[ Niv./Leg. ]", which says what is being asked
  std::optional<Punto> nombre;  // of the student's name, in 30 columns; the screen writes any label for it
  bool conGrado = false;        // the name is followed by the grade and its teacher, and takes the rest of the row
  int filaDeAyuda = 0;          // the screen writes its own key help there once it has a student
  std::string ayuda = "             ~F6~: Cambia Clave de Entrada          ~ESC~: Sale           ";
  bool porLegajo = false;      // what is asked first; the user's choice then lasts
  bool exigeNivel = false;     // one who is not in the current school year counts as not found
  bool conservaClave = false;  // a key that finds nobody stays in its field, to be corrected
};

//   PedidoDeAlumno pedido({.legajo = {2, 5}, .marca = Punto{59, 2}, .nombre = Punto{21, 8}, .filaDeAyuda = 19});
//   while (const std::optional<TAlumno> alumno = pedido.Pide()) Atiende(*alumno);
class PedidoDeAlumno {
 public:
  explicit PedidoDeAlumno(FormaDePedido forma);

  // Asks until a student is found, and shows that student, read whole. Nothing after ESC.
  std::optional<TAlumno> Pide();

  // Shows a student who was found some other way.
  void Muestra(const TAlumno& alumno);
  // Empties both keys and the name, for a screen that goes on to its next case before it asks again.
  void Borra();

  // Gives another key a meaning. The action may come up with the student; otherwise the question is asked again.
  void AlPulsar(char tecla, std::function<std::optional<TAlumno>()> accion) { acciones_[tecla] = std::move(accion); }

 private:
  void Limpia();
  void MuestraNombre(const std::string& texto) const;
  char EditaClave();
  std::optional<TAlumno> Busca() const;

  FormaDePedido forma_;
  DocTipo documento_;
  int nivel_ = 0;
  int legajo_ = 0;
  TDoc campoDeDocumento_;
  TNivLeg campoDeLegajo_;
  std::map<char, std::function<std::optional<TAlumno>()>> acciones_;
};

}  // namespace tizaro
