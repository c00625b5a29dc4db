// What the yearly bulk changes share: their run over the students, their parameters and their progress line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/candado.h"
#include "tables/students/alumno.h"
#include "ui/forms/form.h"
#include "util/cuota.h"

namespace tizaro {

// The students that one run rewrites. Each is kept from other workstations until the run ends. The run tells how far it
// has come on one line of its window.
class CambioMasivo {
 public:
  explicit CambioMasivo(Punto avance) : avance_(avance) {}

  // Makes the change on the student as it is stored once it is held, since another workstation may have changed it
  // after the run read it; one deleted meanwhile is passed over. False when another workstation holds the student, or
  // a table refused it; the run must then stop.
  bool Cambia(const TAlumno& leido, const std::function<void(TAlumno&)>& cambio);
  const std::string& Ocupante() const { return ocupante_; }

  // The legajo that the run has reached: the text in low intensity, the number in high.
  void MuestraAvance(std::string_view texto, int legajo, std::string_view resto = "") const;
  // The student that the run has reached, by name.
  void MuestraAlumno(const TAlumno& alumno) const;

 private:
  Punto avance_;
  std::vector<Candado> candados_;
  std::string ocupante_;
};

// Runs the change as one transaction, so that it is done for every student or for none, with its progress at
// `avance`. `cambio` answers false when it stopped at a refused student: nothing of the run is then kept, and the user
// is shown who holds that student. False when a file failed: nothing was kept either, the user was told which, and
// the run may be asked for again. A run undone takes its progress line away, since none of it is stored.
bool CorreCambio(Punto avance, const std::function<bool(CambioMasivo&)>& cambio);

// Runs the parameter form until F2 (true) or ESC. While `falta` gives a field that still needs a value, F2 beeps and
// takes the cursor there.
bool PideCambio(Form& form, std::string_view pie, Punto lugarDelPie, const std::function<Field*()>& falta = {});

// Whether the current account has charged the student that fee.
bool ExisteDebito(DocTipo alumno, Cuota cuota);

inline constexpr const char* kPieDeCambio = "           ~F2~:Comienza Listado         ~ESC~:Sale";
inline constexpr const char* kPieDeAsignacion = "             ~F2~:Comienza Listado              ~ESC~:Sale";

// Which students a debit-dependent change reaches.
enum ModoDeCambio { acSinDebito, acTodos };

}  // namespace tizaro
