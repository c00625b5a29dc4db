/*
 * Lets the user turn the report marks of families on and off in a list, which a report's form
 * opens with F7. Each choice goes through InvierteMarca, which stores it under a lock, so leaving
 * the list undoes nothing.
 */
#include "school/families/marca_de_familias.h"

#include "shapes/browse/busqueda.h"
#include "tables/students/familias.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

std::string LineaDeFamilia(const RFliaTipo& familia) {
  // Two blanks, five columns of number and one blank put the name under its heading in MarcaFlia.
  return FormatStr("  %-5d %-40s %c  ", familia.Numero, familia.ResponsableNombre(), familia.Marca);
}

void InvierteMarca(RFliaTipo& familia) {
  // A family that another workstation holds keeps its mark.
  const Candado candado = Flia.LockReg(familia);
  if (!candado) return Beep();
  familia.Marca = isCheck(familia.Marca) ? ' ' : 'X';
  if (!Flia.Refo(familia)) Beep();
}

}  // namespace

void MarcaFlia() {
  const Busqueda<RFliaTipo> familias{.tabla = Flia,
                                     .indice = FliaNumero,
                                     .titulo = " Selección de Familias para el Informe "_cp,
                                     .encabezado = " Número Nombre del Responsable                Marca"_cp,
                                     .linea = LineaDeFamilia,
                                     .alElegir = InvierteMarca};
  familias.Elige();
}

bool PideConMarcas(Form& form, bool& filtro) {
  form.Show();
  char tecla;
  while ((tecla = form.EditaHasta({CSave, CEsc, CF7})) == CF7) {
    MarcaFlia();
    // Set even when the user closed the list without changing a mark.
    filtro = true;
    form.Show();
  }
  return tecla == CSave;
}

}  // namespace tizaro
