/*
 * Prints labels for the families of chosen students, in an order the user picks. The data passes
 * through fixed steps: the form fills the parameters, Selecciona builds the list, DepuraPorFlia
 * may cut it to one student for each family, Reordena sorts it, ConfiMarca lets the user unmark
 * entries, and ImprimeEtiquetas prints those still marked. The list is held in memory and each
 * step works on the result of the one before.
 */
#include "academic/lists/etiquetas.h"
#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "tables/students/lista_de_alumnos.h"
#include "ui/impresion/listado.h"
#include "ui/lista.h"
#include "util/rangos.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// What the upper name is proposed as: it means no upper limit.
constexpr const char* kSinLimite = "zzzzzzzzzzzzzz";

// The letters belong to check boxes and are read through isCheck; 'S' is their marked state.
// Legajos and Familias stay as text until Selecciona parses them.
struct ParametrosDeEtiquetas {
  int Niv = 0;
  int DGrdo = 0;
  int HGrdo = 999;
  std::string Legajos = "1..9999";
  std::string Familias = "1..9999";
  std::string DNombre;
  std::string HNombre = kSinLimite;
  int Orden = 0;
  char ImpPadre = 'S';
  char ImpDir = 'S';
  char ImpGrado = 'S';
  char UnoxFlia = 'S';
};

bool PideEtiquetas(ParametrosDeEtiquetas& p) {
  Form form;
  form.Add<FByte>({2, 2}, " Nivel Número    (0: Todos) : "_cp, p.Niv, 0, 4).Describe(FNivel);
  form.Add<FWord>({2, 4}, " Desde Grado ...            : ", p.DGrdo, 0, 999).Describe(FGrado);
  form.Add<FWord>({2, 5}, " Hasta Grado ...            : ", p.HGrdo, 0, 999).Describe(FGrado);
  form.Add<FRango>({2, 7}, " Legajos   : ", p.Legajos, 40).Entre(0, 9999);
  form.Add<FRango>({2, 8}, " Familias  : ", p.Familias, 40).Entre(0, 9999);
  form.Add<FStr>({2, 10}, " Desde Nombre ...           : ", p.DNombre, 30);
  form.Add<FStr>({2, 11}, " Hasta Nombre ...           : ", p.HNombre, 30);
  // The position chosen here indexes the array in Etiq_Flia, so both must keep the same order:
  // "Grado-Sex" is 2 and picks OA_SexABC. Adding an option means adding its order there too.
  form.Add<TRadio>({2, 13}, " Ordena por: ", p.Orden, 2,
                   Opciones({"Legajo", "ABC", "Grado-Sex", "Grado-Legajo", "Grado-ABC", "Familia"}, 0));
  form.Add<TCheck>({2, 16}, " Imprime Nombre del Padre ", p.ImpPadre, TCheck::kTrasElTitulo);
  form.Add<TCheck>({2, 17}, " Imprime Dirección ...    "_cp, p.ImpDir, TCheck::kTrasElTitulo);
  form.Add<TCheck>({35, 16}, " Imprime Grado ...        ", p.ImpGrado, TCheck::kTrasElTitulo);
  form.Add<TCheck>({35, 17}, " Una Etiqueta por Familia ", p.UnoxFlia, TCheck::kTrasElTitulo);
  return PideParametros(form, {.x = 14, .y = 19});
}

TAlumnos Selecciona(const ParametrosDeEtiquetas& p) {
  const TRangoCol legajos(p.Legajos);
  const TRangoCol familias(p.Familias);
  // Every name that begins with the upper limit is within it, whatever letters follow.
  const std::string hasta = p.HNombre == kSinLimite ? "" : p.HNombre + std::string(30 - Largo(p.HNombre), '\xff');
  const LecturaDeAlumno lectura{Al_Parcial | AL_CicloActual, Ciclo_Actual};
  TAlumnos lista;
  const Ventana aviso = ShowMsg("Leyendo Alumnos ~...~ ");
  auto alumnos = p.Niv != 0 ? Alumno.DeNiveles(p.Niv, p.Niv, lectura) : Alumno.Todos(AlumnoNivel, lectura);
  for (const TAlumno& alumno : alumnos) {
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    if (info.Nivel == 0 || alumno.FEgreso != 0 || !legajos.EnRango(info.Legajo)) continue;
    if (info.Grado < p.DGrdo || info.Grado > p.HGrdo || !familias.EnRango(alumno.NFlia)) continue;
    // Both limits are included, and an empty hasta means no upper one. With "GOM" as the upper
    // limit, hasta is GOM followed by 27 \xff characters: GOMEZ compares below it and stays, while
    // GONZALEZ is above it at the third letter and goes.
    if (alumno.Nombre < p.DNombre || (!hasta.empty() && alumno.Nombre > hasta)) continue;
    lista.emplace_back(alumno, Ciclo_Actual);
  }
  return lista;
}

// Keeps the student with the lowest document of each family.
void DepuraPorFlia(TAlumnos& lista) {
  // unique only removes neighbours, so the students of a family must first stand together. This
  // replaces any earlier order, which is why the user's order is applied afterwards.
  Reordena(lista, OA_Flia);
  // unique keeps the first of each run and returns the leftover tail, which still has to be
  // erased. As the list is already filtered, the one kept is the first among the selected
  // students, not among the whole family.
  const auto repetidos = std::ranges::unique(lista, {}, &TAlRec::NFlia);
  lista.erase(repetidos.begin(), repetidos.end());
}

std::string LineaDeSeleccion(const TAlRec& r) {
  // Both forms are 42 characters wide and start the name after 11, so names line up whichever one
  // a row uses.
  if (r.Nivel != 0) return FormatStr("  %1d  %4d  %-30s ", r.Nivel, r.Legajo, r.Nombre);
  return FormatStr(" %9d %-30s ", r.Doc.Numero, r.Nombre);
}

// Every label starts marked. True when the user chose to print.
bool ConfiMarca(TAlumnos& lista) {
  const Ventana ventana({10, 2, 60, 24}, " Selección de etiq. a imprimir"_cp);
  for (TAlRec& r : lista) r.Marca = true;
  WriteStr({1, 2}, "Niv/Legajo   Apellido y Nombre        ");
  for (const int fila : {3, 19}) WriteStr({1, fila}, Cadena(49, "─"_cp));
  WriteCStr({1, 20}, " ~\x18\x19 PgUp PgDn~: Mueve  ~ESPACIO~: Marca/Desmarca", kNormal);
  WriteCStr({1, 21}, " ~+/-~: Marca/desm.Todos ~ENTER~: Imprime ~ESC~ : Sale", kNormal);
  Lista<TAlRec> caja({.Y = 4, .MaxX = 46, .MaxY = 14}, lista, LineaDeSeleccion);
  // The marks live in the records' own Marca field, where ImprimeEtiquetas looks for them later.
  caja.ConMarcas(&TAlRec::Marca);
  caja.AceptaCon(CEnter);
  return caja.Edita();
}

struct Destinatario {
  std::string Nombre;
  std::string Direccion;
};

// The parent who gets the school's mail; without one, the family by its number.
Destinatario DestinatarioDe(int numero) {
  // Either failure, no family record or no parent for the mail, falls through to the line with the
  // family's number, which carries no address.
  if (const auto familia = Flia.Busca(numero))
    if (const MadrePadreInfoTipo* padre = Get_Flia_Datos(*familia, mfCorreo))
      return {padre->Nombre(), padre->Direccion()};
  return {"FAMILIA NRO " + Using(numero, 5, 0), ""};
}

Etiqueta EtiquetaDeFamilia(const ParametrosDeEtiquetas& p, const TAlRec& r, const RGradoTipo& grado) {
  const Destinatario a = DestinatarioDe(r.NFlia);
  const bool padre = isCheck(p.ImpPadre);
  const bool conGrado = isCheck(p.ImpGrado);
  // An option switched off leaves an empty line instead of shortening the label, so the code line
  // stays sixth. With the parent's name on, the student moves from the first line to the third.
  return {padre ? a.Nombre : r.Nombre,
          isCheck(p.ImpDir) ? a.Direccion : "",
          padre ? r.Nombre : "",
          conGrado ? grado.NroLetraTurno + grado.Desc : "",
          conGrado ? grado.Docente : "",
          LineaDeCodigos(r.Nivel, r.Legajo, r.Grado, r.NFlia),
          ""};
}

void ImprimeEtiquetas(const ParametrosDeEtiquetas& p, const TAlumnos& lista) {
  HojaDeEtiquetas hoja;
  RGradoTipo grado;
  for (const TAlRec& r : lista) {
    if (ImpreParada()) break;
    // Unmarked students are passed over before the grade is looked up, so they cost no search and
    // leave no gap on the sheet.
    if (!r.Marca) continue;
    if (grado.Codigo != r.Grado) grado = GradoDeEtiqueta(r.Grado);
    hoja.Inserta(EtiquetaDeFamilia(p, r, grado));
  }
  hoja.Flush();
}

}  // namespace

void Etiq_Flia() {
  const Ventana ventana({4, 3, 77, 23}, " Impresión de Etiquetas x Nivel x Familia "_cp);
  while (true) {
    ParametrosDeEtiquetas p;
    if (!PideEtiquetas(p)) return;
    TAlumnos lista = Selecciona(p);
    // This has to come before the chosen order, because it leaves the list sorted by family.
    if (isCheck(p.UnoxFlia)) DepuraPorFlia(lista);
    // at() checks the position and throws for anything outside 0 to 5.
    Reordena(lista, std::array{OA_Legajo, OA_ABC, OA_SexABC, OA_Grado, OA_GradoABC, OA_Flia}.at(p.Orden));
    // Leaving the selection goes back to a new form with the default values, and the printer is
    // not touched.
    if (!ConfiMarca(lista)) continue;
    const Impresion impresion = ResetImpre();
    // Without a printer the loop also goes back to the form; only leaving the form ends it.
    if (impresion) ImprimeEtiquetas(p, lista);
  }
}

}  // namespace tizaro
