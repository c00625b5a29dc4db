// The screen on which a transcript is asked for: the student, then the texts of the sheet, which start from the
// school's defaults file and may be changed before printing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "academic/analitico.h"
#include "tables/students/alumno.h"
#include "ui/forms/form.h"

namespace tizaro {

struct FormaDeCertificado {
  // Adds the fields of the texts after those of the registration, which both have.
  std::function<void(Form& form, TParam& textos)> arma;
  // Where the rules between the texts lie, the heading's and the foot's among them, and the key help.
  std::vector<int> reglas;
  int filaDelEncabezado = 0;
  int filaDelPie = 0;
  int filaDeAyuda = 0;
  // Fills the texts for this student, the defaults file's lines given (empty when there is none).
  std::function<void(TParam& textos, const TAlumno& alumno, const TLineCol& lineas,
                     const std::vector<std::string>& defaults)>
      prepara;
  std::function<void(const TParam& textos, const TAlumno& alumno, const TLineCol& lineas)> imprime;
  std::function<void(const TAlumno& alumno)> muestraAlumno;  // beside the texts, once the student is known
  std::string defaults;                                      // the file's name in the secondary folder
};

void PantallaDeCertificado(const FormaDeCertificado& forma);

// The pieces that both transcripts print alike.
bool EsMujer(const TAlumno& alumno);
std::string LineasDelColegio(const TParam& textos);    // the two lines that name the school, each with its line end
std::string NumeroDeDocumento(const TAlumno& alumno);  // "D.N.I. Nº " and the number
std::string DiaEnLetras(int dia);
std::string AnioEnLetras(int anio);
// Replaces every occurrence.
std::string Reemplaza(std::string texto, std::string_view marca, std::string_view por);

}  // namespace tizaro
