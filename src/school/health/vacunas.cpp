/*
 * Keeps the table of vaccines and each student's card, a grid of vaccine by level whose cells hold
 * the dose dates and a complete mark. AbmAlumVac builds the paged form once over a single Ficha.
 * AtiendeFichas then gets callbacks that clear that grid, load it for a student or save it, all on
 * the same object, because the fields refer to its cells.
 */
#include "school/health/vacunas.h"

#include <algorithm>
#include <array>
#include <optional>

#include "school/health/catalogo.h"
#include "school/health/ficha_de_alumno.h"
#include "shapes/pantalla_de_parametros.h"
#include "tables/students/vacunas.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Two vaccines to a page, so MaxVacunas has to be even for the last one to have a page.
constexpr int kPaginas = MaxVacunas / 2;

struct Celda {
  Vector<Fecha, 1, MaxDosis> Dosis;
  char Completa = ' ';

  bool TieneDatos() const {
    return isCheck(Completa) || std::ranges::any_of(Dosis, [](Fecha dosis) { return dosis != 0; });
  }
};

// Cell [vacuna][nivel], both from 1.
using Ficha = std::array<std::array<Celda, kNiveles + 1>, MaxVacunas + 1>;

// A stored row whose vaccine or level falls outside the grid is skipped, as it would index past
// the arrays. Cells without a row stay empty.
Ficha LeeFicha(DocTipo documento) {
  Ficha ficha{};
  for (const RAlumVacTipo& fila : AlumVac.Con(documento))
    if (fila.Vacuna >= 1 && fila.Vacuna <= MaxVacunas && fila.Nivel >= 1 && fila.Nivel <= kNiveles)
      ficha[fila.Vacuna][fila.Nivel] = {fila.Dosis, fila.Completa};
  return ficha;
}

// A row is kept only while it has a dose or the complete mark, and its vaccine is still in the catalogue.
void GrabaFicha(DocTipo documento, const Ficha& ficha, const std::vector<TVacunasRec>& vacunas, bool borra) {
  Transaccion transaccion(*Db);
  for (int vacuna = 1; vacuna <= MaxVacunas; ++vacuna) {
    for (int nivel = 1; nivel <= kNiveles; ++nivel) {
      const Celda& celda = ficha[vacuna][nivel];
      const RAlumVacTipo fila{documento, vacuna, nivel, celda.Dosis, celda.Completa};
      // The whole grid is walked, so emptying a cell on the screen deletes its stored row. Saving
      // also deletes the rows of a vaccine that has left the catalogue, even when nobody touched
      // them.
      if (borra || !celda.TieneDatos() || !EnCatalogo(vacunas, vacuna)) {
        AlumVac.Borra(fila);
      } else {
        AlumVac.Guarda(fila);
      }
    }
  }
  transaccion.Commit();
}

// A level without a description in RMaster is shown by its number: a blank one for level 2 gives
// "NIVEL 2".
std::string NombreDeNivel(int nivel) {
  const std::string& nombre = RMaster.NivelInfo[nivel].Desc;
  return Trim(nombre).empty() ? "NIVEL " + std::to_string(nivel) : nombre;
}

// The fields keep references to the cells and InitPagina keeps one to vacunas, so both must
// outlive the form.
void ArmaFicha(Form& form, Ficha& ficha, const std::vector<TVacunasRec>& vacunas) {
  form.AutoPaginado = true;
  for (int pagina = 1; pagina <= kPaginas; ++pagina) {
    form.AddPag(pagina);
    for (int k = 0; k < 2; ++k) {
      // Page 3 shows vaccines 5 (k = 0) and 6 (k = 1). InitPagina repeats this sum and must agree
      // with it.
      const int vacuna = 2 * pagina - 1 + k;
      for (int nivel = 1; nivel <= kNiveles; ++nivel) {
        Celda& celda = ficha[vacuna][nivel];
        const int fila = 8 + 5 * k + nivel;
        // Dose 1 starts at column 20, dose 2 at 29, and so on every 9 columns.
        for (int dosis = 1; dosis <= MaxDosis; ++dosis) form.Add<FDate>({11 + 9 * dosis, fila}, "", celda.Dosis[dosis]);
        form.Add<TCheck>({67, fila}, "", celda.Completa);
      }
    }
  }
  form.InitPagina = [&vacunas](int pagina) {
    for (int k = 0; k < 2; ++k) {
      const int vacuna = 2 * pagina - 1 + k;
      const bool existe = EnCatalogo(vacunas, vacuna);
      // A number that is not in the catalogue is written as blanks, so that the names of another
      // page do not remain.
      WriteStr({2, 8 + 5 * k}, UsingS(existe ? vacunas[vacuna].Descripcion : "", 20));
      for (int nivel = 1; nivel <= kNiveles; ++nivel)
        WriteStr({4, 8 + 5 * k + nivel}, UsingS(existe ? NombreDeNivel(nivel) : "", 15));
    }
    WriteStr({66, 18}, StrL(pagina, 2) + "/" + std::to_string(kPaginas) + " ");
  };
}

}  // namespace

void AmVacunas() {
  PantallaDeParametros pantalla({9, 10, 70, 22}, " Tabla de descripción de Vacunas "_cp, 10,
                                "               ~F2~:Graba                 ~ESC~:Sale", EPath + "Vacunas.DAT");
  WriteStr({1, 2}, "   Descripción        Activa  │  Descripción        Activa "_cp);
  Regla(3);
  Regla(9);
  std::vector<TVacunasRec> vacunas = LeeCatalogo(Vacunas, MaxVacunas);
  Form form;
  for (int j = 1; j <= MaxVacunas; ++j) {
    const bool izquierda = j <= MaxVacunas / 2;
    const int columna = izquierda ? 0 : 30;
    const int fila = izquierda ? j + 3 : j - 2;
    form.Add<FStr>({columna + 1, fila}, (izquierda ? "  " : "│ "_cp) + StrL(j, 2) + ": ", vacunas[j].Descripcion, 15);
    form.Add<TCheck>({columna + 25, fila}, "", vacunas[j].Activa, TCheck::kTrasElTitulo);
  }
  pantalla.Edita(form, [&] { return GrabaCatalogo(Vacunas, vacunas); });
}

void AbmAlumVac() {
  const Ventana ventana({4, 3, 77, 23}, " Vacunas ");
  WriteStr({1, 6}, " Vacuna/Nivel              Fecha de las Dosis                  Completa");
  for (const int fila : {5, 7, 18}) Regla(fila);
  const std::vector<TVacunasRec> vacunas = LeeCatalogo(Vacunas, MaxVacunas);
  // Declared before the form, which refers to its cells.
  Ficha ficha{};
  Form form;
  ArmaFicha(form, ficha, vacunas);
  AtiendeFichas({
      .form = form,
      .limpia = [&] { ficha = {}; },
      .lee = [&](const TAlumno& alumno) { ficha = LeeFicha(alumno.Doc); },
      .graba = [&](const TAlumno& alumno, bool borra) { GrabaFicha(alumno.Doc, ficha, vacunas, borra); },
      .preguntaDeBorrado = "Confirma el borrado de las Vacunas.",
  });
}

}  // namespace tizaro
