/*
 * Builds a year-of-study field whose check and display both look the year up in the school year
 * current at that moment.
 */
#include "academic/campo_de_ano.h"

#include "tables/academic/asignaturas.h"

namespace tizaro {

FWord& AgregaCampoDeAno(Form& form, Punto lugar, std::string_view titulo, const int& ciclo, int& ano) {
  // Both functions keep a reference to `ciclo`, which must outlive the form.
  return form.Add<FWord>(lugar, titulo, ano, 1, MaxAno)
      .Valida([&ciclo](int valor) { return Anos.Busca(ciclo, valor).has_value(); })
      .AlMostrar([&ciclo](int valor, Punto donde) {
        GotoXY(donde);
        ClrEol();
        if (valor == 0) return;
        const auto fila = Anos.Busca(ciclo, valor);
        WriteStr(donde, " " + (fila ? fila->DESCRIPCION : std::string("NO EXISTE")));
      });
}

}  // namespace tizaro
