// The top of the screens that ask for a student and then show a form about that student.
#pragma once

#include "shapes/browse/pedido_de_alumno.h"

namespace tizaro {

inline constexpr int kFilaDeTeclas = 19;

// Writes the name's label and a rule under it, and answers where the question goes.
inline FormaDePedido EncabezadoDeAlumno(int filaDeRegla) {
  WriteStr({2, 8}, " Apellido y Nom. : ");
  Regla(filaDeRegla);
  return {
      .legajo = {2, 5}, .marca = Punto{59, 2}, .nombre = Punto{21, 8}, .filaDeAyuda = kFilaDeTeclas, .porLegajo = true};
}

// Puts the form's key help in place of the question's.
inline void MuestraTeclasDeLaForma(std::string_view teclas) {
  BorraFila(kFilaDeTeclas);
  WriteCStr({1, kFilaDeTeclas}, teclas);
}

}  // namespace tizaro
