// Fields that identify a student, each of which can also find one by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/browse/campo_de_busqueda.h"
#include "tables/students/alumno.h"
#include "ui/forms/form.h"
#include "util/nombres.h"

namespace tizaro {

// A student's types of document, as lists show them.
inline constexpr TablaDeNombres<0, 2> T_Doc = {{"Ots", "PTE", "DNI"}};

// The window of all students by name, opening at the nearest to this one. The student comes without additional data.
std::optional<TAlumno> EligeAlumno(std::string_view nombre);

// A type, a dash and a number: "DNI-12345678". The type is typed as its digit or as the start of its name. A text
// without a dash opens the search.
class TVal : public FText {
 public:
  std::string GetStr() const override;
  bool PutStr(std::string& texto) override;
  void Show() override;

 protected:
  // The types are named from 0 on, in capitals.
  TVal(Punto lugar, std::string_view titulo, int& tipo, int& numero, std::vector<std::string> tipos, int max,
       Buscador buscador);

 private:
  std::string NombreDelTipo() const;
  std::optional<int> TipoEscrito(std::string_view texto) const;

  int& tipo_;
  int& numero_;
  std::vector<std::string> tipos_;
  int max_;
  Buscador buscador_;
};

class TDoc : public TVal {
 public:
  TDoc(Punto lugar, std::string_view titulo, DocTipo& documento);
};

// A level and a student number of the current school year: "2-15".
class TNivLeg : public TVal {
 public:
  TNivLeg(Punto lugar, std::string_view titulo, int& nivel, int& legajo);
};

// A family number, which can be found through one of the family's students.
class TFlia : public FBusca {
 public:
  TFlia(Punto lugar, std::string_view titulo, RefEntero familia, int min, int max);
};

// A family number of the reports, taken only when the family has a student, whose name then shows after it. The number
// 0 never is: it is how the user leaves such a report.
FWord& FNFlia(Form& form, Punto lugar, std::string_view titulo, RefEntero familia, int min, int max);

}  // namespace tizaro
