// The cycle of a student's card: ask for the student, show the card, save it (F2) or clear it (F10), and ask again.
// A student whom another workstation holds can only be looked at.
#pragma once

#include <functional>
#include <string>

#include "tables/students/alumno.h"
#include "ui/forms/form.h"

namespace tizaro {

struct FichaDeAlumno {
  Form& form;                                             // bound to the card
  std::function<void()> limpia;                           // empties the card
  std::function<void(const TAlumno&)> lee;                // fills it
  std::function<void(const TAlumno&, bool borra)> graba;  // one transaction
  std::string preguntaDeBorrado;
};

// Until ESC at the student prompt.
void AtiendeFichas(const FichaDeAlumno& ficha);

}  // namespace tizaro
