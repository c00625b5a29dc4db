#include "school/grades/campos.h"

#include "tables/students/grados.h"
#include "util/texto.h"
#include "workstation/master.h"

namespace tizaro {

// Both are padded to their longest, so that a short name leaves nothing of the one before it.

std::string FNivel(int nivel) { return "  " + UsingS(NombreDeNivel(nivel), 15); }

std::string FGrado(int codigo) {
  const auto grado = Grado.Busca(codigo);
  return "  " + UsingS(grado ? grado->NroLetraTurno + " - " + grado->Desc : "", 33);
}

}  // namespace tizaro
