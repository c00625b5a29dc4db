// What goes beside a level or a grade field:
//
//   form.Add<FByte>({2, 2}, " Nivel : ", nivel, 1, 4).Describe(FNivel);
#pragma once

#include <string>

namespace tizaro {

// The level's name, two columns further right; blanks for level 0.
std::string FNivel(int nivel);

// The grade's division and description, likewise; blanks when there is no such grade.
std::string FGrado(int codigo);

}  // namespace tizaro
