/*
 * Keeps the daily attendance sheets, one for each level and date. PideClave finds the stored sheet
 * or prepares a new one, and EditaHoja then edits the present counts until the sheet is saved,
 * deleted or left. The fields are bound to hoja_, while guardada_ and existe_ record what the
 * table held, so that saving can tell a new sheet from a changed one.
 */
#include "academic/asistencias.h"

#include <map>

#include "school/grades/campos.h"
#include "shapes/avisos.h"
#include "tables/students/alumnos.h"
#include "tables/students/grados.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int kLineasPorPagina = 15;
constexpr const char* kPieDeLaClave = "                                 ~ESC~: Sale";
constexpr const char* kPieDeLaHoja =
    " ~^←~:Ant ~^→~:Próx ~F2~:Graba ~F8~:Alumnos ~F10~:Borra ~PgUp/PgDn~: Pág. ~ESC~:Sale"_cp;

// A date of 0 sets no limit, and the days of entry and of leaving both count as enrolled. A
// student without a grade in the current school year is left out.
bool Inscripto(const TAlumno& alumno, Fecha fecha) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  return info.Legajo != 0 && info.Grado != 0 && (alumno.FIngreso == 0 || alumno.FIngreso <= fecha) &&
         (alumno.FEgreso == 0 || alumno.FEgreso >= fecha);
}

// The sheet just before this key in the order of level and date, whatever its level.
std::optional<RAsisTipo> Anterior(int nivel, Fecha fecha) {
  RAsisTipo hoja{nivel, fecha};
  // This read only places the index at the key, whether or not such a sheet exists. It may also
  // change the record, so the key is set again before stepping back.
  Asis.Lee(hoja, IxLectura::Key);
  hoja = {nivel, fecha};
  // The comparison rejects a record that does not come strictly before the key.
  if (!Asis.Lee(hoja, IxLectura::Previous) || std::pair(hoja.Nivel, hoja.Fecha) >= std::pair(nivel, fecha))
    return std::nullopt;
  return hoja;
}

std::string NombreDeGrado(int codigo) {
  const auto grado = Grado.Busca(codigo);
  // The blanks for an unknown grade cover a name shown there before.
  return " " + (grado ? grado->NroLetraTurno : std::string(15, ' '));
}

// One page's lines in three forms, of which only the present counts are typed.
struct PaginaDeAsistencia {
  Form grados, inscriptos, presentes;
};

class PantallaDeAsistencias {
 public:
  PantallaDeAsistencias();
  void Run();

 private:
  bool PideClave();
  void EditaHoja();
  bool Graba();
  void Pasa(bool adelante);
  void Muestra();

  // The fields of the forms refer into this record, so another sheet is loaded by assigning to it.
  RAsisTipo hoja_;
  RAsisTipo guardada_;  // as the table had it when it was read
  // Whether guardada_ holds a stored sheet; it chooses between update and insert and permits
  // deletion.
  bool existe_ = false;
  int pagina_ = 1;
  Form clave_{Fin_Enter};
  PaginaDeAsistencia paginas_[2];
};

PantallaDeAsistencias::PantallaDeAsistencias() {
  clave_.Add<FByte>({2, 1}, " Nivel  : ", hoja_.Nivel, 1, 4).Describe(FNivel);
  clave_.Add<FDate>({40, 1}, " Fecha  : ", hoja_.Fecha);
  for (int linea = 1; linea <= MaxGrados; ++linea) {
    PaginaDeAsistencia& pagina = paginas_[(linea - 1) / kLineasPorPagina];
    const int fila = (linea - 1) % kLineasPorPagina + 5;
    RGr_Asis& grado = hoja_.Grados[linea];
    pagina.grados.Add<FWord>({3, fila}, "", grado.Grado, 0, 999).Describe(NombreDeGrado);
    pagina.inscriptos.Add<FWord>({30, fila}, "", grado.V_Ins, 0, 99);
    pagina.inscriptos.Add<FWord>({36, fila}, "", grado.M_Ins, 0, 99);
    pagina.presentes.Add<FWord>({48, fila}, "", grado.V_Pres, 0, 99);
    pagina.presentes.Add<FWord>({54, fila}, "", grado.M_Pres, 0, 99);
  }
}

void PantallaDeAsistencias::Muestra() {
  clave_.Show();
  // The empty grid is drawn first, so nothing of the page or sheet shown before remains.
  for (int fila = 5; fila < 5 + kLineasPorPagina; ++fila)
    WriteStr({1, fila}, "                          │     │     │     │     │     │      "_cp);
  PaginaDeAsistencia& pagina = paginas_[pagina_ - 1];
  for (Form* form : {&pagina.grados, &pagina.inscriptos, &pagina.presentes}) form->Show();
  WriteStr({68, 20}, pagina_ == 1 ? " 1/2 " : " 2/2 ", kBrillante);
}

void PantallaDeAsistencias::Run() {
  const Ventana ventana({4, 2, 77, 24}, " Fichas de Asistencia Diaria ");
  Regla(2);
  WriteStr({1, 3}, " Sala/Grado               │V.Ins│M.Ins│     │V.Pre│M.Pre│      "_cp);
  WriteStr({1, 4}, "──────────────────────────┼─────┼─────┼─────┼─────┼─────┼───────────────"_cp);
  Regla(20);
  while (PideClave()) EditaHoja();
}

// Returns true with hoja_ filled and the first page chosen, or false when the user leaves with
// Esc.
bool PantallaDeAsistencias::PideClave() {
  while (true) {
    hoja_ = {};
    BorraFila(21);
    WriteCStr({1, 21}, kPieDeLaClave);
    Muestra();
    if (clave_.Edit() == CEsc) return false;
    // A sheet needs a date; without one the key is asked for again from blank.
    if (hoja_.Fecha == 0) continue;
    // A copy, since hoja_ is overwritten by the sheet found or made for this key.
    const RAsisTipo clave = hoja_;
    if (const auto guardada = Asis.Busca(clave.Nivel, clave.Fecha)) {
      hoja_ = guardada_ = *guardada;
      existe_ = true;
    } else {
      hoja_ = HojaNueva(clave.Nivel, clave.Fecha);
      existe_ = false;
    }
    BorraFila(21);
    WriteCStr({1, 21}, kPieDeLaHoja);
    pagina_ = 1;
    return true;
  }
}

void PantallaDeAsistencias::EditaHoja() {
  while (true) {
    // Drawn again on each pass, as the keys below may change the sheet or the page.
    Muestra();
    switch (paginas_[pagina_ - 1].presentes.Edit()) {
      case CEsc: return;
      case CSave:
        // When saving does not succeed the loop goes on, with the typed counts still in hoja_.
        if (GrabaOAvisa([this] { return Graba(); })) return;
        break;
      case CAnt: Pasa(false); break;
      case CSig: Pasa(true); break;
      case CBorra:
        // A sheet not yet stored has nothing to delete.
        if (!existe_) {
          Beep();
        } else if (ConfiBorra() && IntentaConArchivos([this] { Asis.Borra(guardada_); })) {
          return;
        }
        break;
      case CF8: {
        // The recount replaces the lines whole, so present counts already typed return to 0. The
        // key and existe_ stay, and the table changes only on saving.
        const RAsisTipo recuento = CargaInscriptos(hoja_.Nivel, hoja_.Fecha);
        hoja_.Grados = recuento.Grados;
        break;
      }
      case CPgDn:
        if (pagina_ == 2) Beep();
        pagina_ = 2;
        break;
      case CPgUp:
        if (pagina_ == 1) Beep();
        pagina_ = 1;
        break;
      default: break;
    }
  }
}

// A sheet stored meanwhile by another workstation, or deleted by one, is not overwritten: the user is told and the
// counts stay on the screen.
bool PantallaDeAsistencias::Graba() {
  const Ventana aviso = ShowActual();
  // Refo receives the sheet as read along with the new one, which lets it detect a change made in
  // between.
  if (!(existe_ ? Asis.Refo(guardada_, hoja_) : Asis.Graba(hoja_))) return false;
  guardada_ = hoja_;
  existe_ = true;
  return true;
}

// Steps to the sheet before or after in the order of level and date, whatever its level. What was typed is dropped.
void PantallaDeAsistencias::Pasa(bool adelante) {
  const std::optional<RAsisTipo> vecina =
      adelante ? Asis.Desde(hoja_.Nivel, hoja_.Fecha + 1).Primero() : Anterior(hoja_.Nivel, hoja_.Fecha);
  if (!vecina) {
    Beep();
    return;
  }
  // Both copies are set, so that a later save is compared with this sheet and not with the one
  // just left.
  hoja_ = guardada_ = *vecina;
  existe_ = true;
}

}  // namespace

RAsisTipo CargaInscriptos(int nivel, Fecha fecha) {
  const Ventana aviso = MensaBox("", "Recontando Alumnos x Grado, un momento por favor ~~~");
  // The map gathers students by grade and yields the grades in ascending code.
  std::map<int, RGr_Asis> porGrado;
  for (const TAlumno& alumno : Alumno.DeNiveles(nivel, nivel, {Al_Parcial | AL_CicloActual, Ciclo_Actual})) {
    if (!Inscripto(alumno, fecha)) continue;
    RGr_Asis& linea = porGrado[alumno.Info(Ciclo_Actual).Grado];
    linea.Grado = alumno.Info(Ciclo_Actual).Grado;
    // Sex M, in either case, adds to the boys; anything else adds to the girls.
    ++(UpCase(alumno.Sexo) == 'M' ? linea.V_Ins : linea.M_Ins);
  }
  RAsisTipo hoja{nivel, fecha};
  int numero = 1;
  for (const auto& [grado, linea] : porGrado) {
    if (numero > MaxGrados) break;
    hoja.Grados[numero++] = linea;
  }
  return hoja;
}

RAsisTipo HojaNueva(int nivel, Fecha fecha) {
  std::optional<RAsisTipo> anterior = Anterior(nivel, fecha);
  // The sheet before may belong to a lower level, as happens with a level's first sheet, and its
  // grades would not serve.
  if (!anterior || anterior->Nivel != nivel) return CargaInscriptos(nivel, fecha);
  // Grades and enrolled counts carry over from the earlier day; F8 on the screen recounts them.
  anterior->Fecha = fecha;
  for (RGr_Asis& linea : anterior->Grados) linea.V_Pres = linea.M_Pres = 0;
  return *anterior;
}

void AbmAsistencias() { PantallaDeAsistencias().Run(); }

}  // namespace tizaro
