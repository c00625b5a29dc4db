/*
 * Lets the user pick a teacher and edit that teacher's posts and leaves as a list in memory.
 * AbmCargo finds and locks the teacher, then AtiendeDocente loads the stored rows into lines that
 * carry the record as edited, the record as stored and a state. EditaCargo changes a line,
 * CambioDe turns it into an insertion, update or deletion, and GrabaCargo handles insertions. The
 * seniority window and the printed report both work from these lines, through Vigentes and
 * GetAntig, so they reflect edits before they are saved.
 */
#include "school/staff/cargos.h"

#include <optional>
#include <vector>

#include "school/staff/antiguedad.h"
#include "school/staff/docentes.h"
#include "shapes/avisos.h"
#include "shapes/cambios.h"
#include "tables/staff/docentes.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/lista.h"
#include "ui/mensajes.h"
#include "util/nombres.h"
#include "util/numeros.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

enum EstadoDeCargo { esNormal, esModificada, esBorrada };

constexpr TablaDeNombres<tcSUB, tcNSBLE> TipoStr = {{"SUB  ", "NSUB ", "NSBLE"}};
constexpr TablaDeNombres<clCargo, clLicencia> CLStr = {{"   ", "LIC"}};
constexpr const char* kAyudaDeLista =
    " ~↑↓~: Mueve  ~ENTER~: Edita  ~Ins~: Nuevo  ~F8~: Ant. ~F9~: Imp. ~ESC~ : Sale"_cp;
constexpr int kFilaDeAyuda = 21;

// An empty RecOld marks a post not yet in the table. A deleted line stays in the list with its
// state changed, so that CambioDe can still find the stored record to remove.
struct LineaDeCargo {
  RCargoTipo Rec;                    // as edited
  std::optional<RCargoTipo> RecOld;  // as stored
  int Estado = esNormal;
};

struct Renglon {
  const char* nombre;
  std::set<int> tipos;
};
// The combined rows are worked out afresh from their set of kinds, not summed from the rows above:
// a month held in a SUB and an NSUB post at once shows in both of those rows but counts once under
// SUB/NSUB.
const Renglon kRenglones[] = {{"SUB", {tcSUB}},
                              {"NSUB", {tcNSUB}},
                              {"NSBLE", {tcNSBLE}},
                              {"SUB/NSUB", {tcSUB, tcNSUB}},
                              {"General", {tcSUB, tcNSUB, tcNSBLE}}};

std::string TextoDeCargo(const RCargoTipo& cargo, int anchoDeSituacion) {
  const Fecha hoy = GetFecha();
  std::string texto = cargo.FAlta ? MFecha(cargo.FAlta) + " " : Spc(9);
  // A post without an end date shows question marks if it has yet to start and blanks otherwise;
  // both fill nine columns, which keeps the next column in place.
  texto += cargo.FBaja ? MFecha(cargo.FBaja) + " " : hoy < cargo.FAlta ? "???????? " : Spc(9);
  return texto + CLStr[cargo.Cargo_Lic] + " " + UsingS(cargo.Cargo, 5) + TipoStr[cargo.Tipo] + " " +
         UsingS(cargo.Situacion_1, anchoDeSituacion);
}

std::string TextoDeLinea(const LineaDeCargo& linea) {
  return TextoDeCargo(linea.Rec, 35) + (linea.Estado == esBorrada ? " *" : "  ");
}

// An end date, which may not come before the start date in the field before it.
class THDate : public FDate {
 public:
  // `alta` is kept by reference, so the check sees the start date as last entered on the form; the
  // object it refers to must outlive the field.
  THDate(Punto lugar, std::string_view titulo, Fecha& valor, const Fecha& alta)
      : FDate(lugar, titulo, valor), alta_(alta) {}

  bool PutStr(std::string& texto) override {
    // The text is first tried on a throwaway field, so a refused date never reaches the bound
    // value. Zero means no end date and skips the comparison.
    Fecha baja = 0;
    FDate prueba(Lugar, Title, baja);
    if (!prueba.PutStr(texto)) return false;
    if (baja != 0 && baja < alta_) {
      Mensaje(" ERROR !! ", "La fecha de baja debe ser posterior a la de Alta.");
      return false;
    }
    return FDate::PutStr(texto);
  }

 private:
  const Fecha& alta_;
};

bool EditaCargo(LineaDeCargo& linea) {
  const Ventana ventana({8, 5, 73, 23}, " Ingreso/Modificación de Cargos "_cp, kInverso, kInverso | kMarcoSimple);
  // Edits go to a copy, so Esc leaves the line untouched.
  RCargoTipo cargo = linea.Rec;
  Form form;
  form.Add<FDate>({2, 2}, " Fecha de Alta  : ", cargo.FAlta);
  form.Add<THDate>({2, 3}, " Fecha de Baja  : ", cargo.FBaja, cargo.FAlta);
  form.Add<TRadio>({2, 5}, " Tipo de Novedad: ", cargo.Cargo_Lic, 1, Opciones({"Cargo", "Licencia"}, 0));
  form.Add<FStr>({2, 7}, " Cargo          : ", cargo.Cargo, 4);
  form.Add<FStr>({2, 10}, " ", cargo.Situacion_1, 60);
  form.Add<FStr>({2, 11}, " ", cargo.Situacion_2, 60);
  form.Add<TRadio>({2, 13}, " Tipo de Cargo  : ", cargo.Tipo, 1, Opciones({"SUB", "NSUB", "NSBLE"}, 0));
  form.Add<TCheck>({2, 15}, " Otro Colegio   : ", cargo.Otro_Colegio, TCheck::kTrasElTitulo);
  WriteStr({2, 9}, " Situación que reviste:"_cp, TextAttr());
  WriteStr({12, 17}, "F2: Graba      F10: Borra         Esc: Sale", TextAttr());
  form.Show();
  const char tecla = form.EditaHasta({CBorra, CSave, CEsc});
  if (tecla == CEsc) return false;
  linea.Rec = cargo;
  // F10 only marks the line; opening it again and saving with F2 makes it esModificada, which
  // takes the mark back.
  linea.Estado = tecla == CBorra ? esBorrada : esModificada;
  return true;
}

// Drops the lines marked for deletion, so seniority and the report already leave them out.
std::vector<RCargoTipo> Vigentes(const std::vector<LineaDeCargo>& lineas) {
  std::vector<RCargoTipo> cargos;
  for (const LineaDeCargo& linea : lineas)
    if (linea.Estado != esBorrada) cargos.push_back(linea.Rec);
  return cargos;
}

// Years, months and days in the columns of the seniority table, or ERROR in each.
std::string Columnas(const std::optional<Lapso>& lapso, bool enPantalla) {
  if (!lapso) return enPantalla ? "ERROR │ ERROR │ ERROR "_cp : "ERROR | ERROR | ERROR ";
  const std::string separador = enPantalla ? "  │  "_cp : "  |  ";
  return " " + StrL(lapso->anios, 3) + separador + StrL(lapso->meses, 3) + separador + StrL(lapso->dias, 3);
}

void MuestraAntig(const std::vector<LineaDeCargo>& lineas) {
  const Ventana ventana({5, 9, 76, 21}, " AntigÜedad "_cp, kInverso, kInverso | kMarcoSimple);
  const std::vector<RCargoTipo> cargos = Vigentes(lineas);
  const Atributo texto = TextAttr();
  WriteStr({2, 2}, "                    │En este Establecimiento║   Total Acumulado     "_cp, texto);
  WriteStr({2, 3}, " Cargos             │ Años  │ Meses │ Días  ║ Años  │ Meses │ Días  "_cp, texto);
  Regla(4);
  for (int j = 0; j < std::ssize(kRenglones); ++j) {
    const Renglon& renglon = kRenglones[j];
    const auto aqui = GetAntig(cargos, renglon.tipos, false, GetFecha());
    const auto total = GetAntig(cargos, renglon.tipos, true, GetFecha());
    WriteStr({2, 5 + j}, " " + UsingS(renglon.nombre, 19) + "│ "_cp, texto);
    // The figures take 20 columns (1 + 3 + 5 + 3 + 5 + 3) and the ERROR text 22, so two extra
    // blanks keep the double rule aligned.
    WriteStr({24, 5 + j}, Columnas(aqui, true) + (aqui ? "  ║ "_cp : "║ "_cp), texto);
    WriteStr({48, 5 + j}, Columnas(total, true), texto);
  }
  Regla(10);
  WriteStr({30, 11}, "ESC: Sale", texto);
  EsperaUnaDe({CEsc});
}

void ImpreAntig(const std::vector<RCargoTipo>& cargos) {
  Println("AntigÜedad"_cp);
  Println(Cadena(80, '-'));
  Println(Spc(6) + "                    |En este Establecimiento||   Total Acumulado     ");
  Println(Spc(6) + " Cargos             | Años  | Meses | Días  || Años  | Meses | Días  "_cp);
  Println(Cadena(80, '-'));
  for (const Renglon& renglon : kRenglones) {
    const auto aqui = GetAntig(cargos, renglon.tipos, false, GetFecha());
    const auto total = GetAntig(cargos, renglon.tipos, true, GetFecha());
    Println(Spc(6) + " " + UsingS(renglon.nombre, 19) + "| " + Columnas(aqui, false) + (aqui ? "  || " : "|| ") +
            Columnas(total, false));
  }
  Println(Cadena(80, '-'));
}

void ImprimeDocente(int legajo, const std::vector<LineaDeCargo>& lineas) {
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  // A number with no stored teacher still prints, with just that number filled in.
  const RDocenTipo docente = Docen.Busca(legajo).value_or(RDocenTipo{.Legajo = legajo});
  Println(PicaOn + CondOff + "CARGOS Y ANTIGÜEDAD DE DOCENTES - "_cp + UsingS(RMaster.Nombre, 31) + "- " +
          MFecha(GetFecha()));
  Println(Cadena(80, '-'));
  Println("Docente   : (" + StrL(docente.Legajo, 4) + ") " + docente.Nombre);
  Println("Documento : " + DocStr[docente.Doc.Tipo] + " / " + std::string(Using(docente.Doc.Numero, 10, 0)) +
          "   C.U.I.L.: " + docente.Cuil);
  Println("Registro  : " + std::to_string(docente.Registro));
  Println();
  Println("Fecha de Nacimiento : " + MFecha(docente.Nac.Fecha));
  Println("Lugar de Nacimiento : " + docente.Nac.Ciudad + ", " + docente.Nac.Pcia + ", " + docente.Nac.Pais);
  Println();
  Println("Domicilio : " + UsingS(docente.Domicilio, 33) + "Tel.: " + docente.Telefono);
  Println();
  Println(Cadena(80, '-'));
  Println("  Título(s) obtenido(s)          |  Fecha   |  Entidad que lo otorgó"_cp);
  Println(Cadena(80, '-'));
  for (int j = 1; j <= MaxTitulo; ++j) {
    const TituloRec& titulo = docente.Titulos[j];
    Println("  " + UsingS(titulo.Desc, 31) + "| " + MFecha(titulo.Fecha) + " | " + titulo.Lugar);
  }
  Println(Cadena(80, '-'));
  Println();
  // Elite fits 96 characters in the width where pica fits 80, which gives the situation 60 columns
  // here against 35 on the screen; pica returns before the seniority table.
  Println(EliteOn + "Cargos");
  Println(Cadena(96, '-'));
  Println(" Alta     Baja      C/L Cargo    Situación  que reviste"_cp);
  Println(Cadena(96, '-'));
  for (const RCargoTipo& cargo : Vigentes(lineas)) {
    Println(TextoDeCargo(cargo, 60));
    // The second line starts under the first: two dates of 9 columns, C/L with its blank 4, post
    // 5, kind 5 and a blank make 33.
    if (!cargo.Situacion_2.empty()) Println(Spc(33) + cargo.Situacion_2);
  }
  Println(Cadena(96, '-'));
  Println();
  Print(PicaOn);
  ImpreAntig(Vigentes(lineas));
  Print(FF);
}

// A post whose key is taken by another of the same day takes the next free line number.
bool GrabaCargo(RCargoTipo& cargo) {
  // `cargo` is changed in place, so the caller's record ends up with the line number that was
  // stored. After 1000 failed attempts it gives up, whatever the cause of the failures.
  for (int intentos = 0; intentos < 1000; ++intentos, ++cargo.Linea)
    if (Cargo.Graba(cargo)) return true;
  return false;
}

std::optional<Cambio<RCargoTipo>> CambioDe(const LineaDeCargo& linea) {
  // A post added and deleted before saving has nothing stored, so it makes no change. Otherwise an
  // empty old side means insert, an empty new side delete, and both present an update.
  if (linea.Estado == esNormal || (linea.Estado == esBorrada && !linea.RecOld)) return std::nullopt;
  return Cambio<RCargoTipo>{linea.RecOld, linea.Estado == esBorrada ? std::nullopt : std::optional(linea.Rec)};
}

void AtiendeDocente(int legajo) {
  ListaEnMemoria<LineaDeCargo, RCargoTipo> cargos(Cargo, {.Y = 8, .MaxX = 72, .MaxY = 11}, TextoDeLinea, CambioDe);
  cargos.inserta = GrabaCargo;
  {
    const Ventana aviso = MensaBox("", "Leyendo Cargos ~~~");
    // Both copies start equal, and esNormal keeps an untouched line out of the save.
    for (const RCargoTipo& cargo : Cargo.Con(legajo)) cargos.lineas.push_back({cargo, cargo, esNormal});
  }
  cargos.lista.ConEdicion({
      .edita = EditaCargo,
      .antes = [](const LineaDeCargo& a, const LineaDeCargo& b) { return a.Rec.FAlta < b.Rec.FAlta; },
      .nuevo = [legajo] { return LineaDeCargo{.Rec = {.Legajo = legajo}}; },
  });
  cargos.lista.AlPulsar(CF8, [&] { MuestraAntig(cargos.lineas); });
  cargos.lista.AlPulsar(CF9, [&] { ImprimeDocente(legajo, cargos.lineas); });
  cargos.Edita();
}

}  // namespace

void AbmCargo() {
  const Ventana ventana({4, 2, 77, 24}, " A, B, M Cargos de Docentes ");
  Regla(5);
  WriteStr({1, 6}, " Alta     Baja      C/L Cargo    Situación  que reviste"_cp);
  Regla(7);
  Regla(20);
  int legajo = 0;
  FBusca campo({2, 2}, " Docente : ", legajo, 0, 9999, BuscaDocente());
  for (;;) {
    BorraFila(4);
    BorraFila(kFilaDeAyuda);
    WriteCStr({1, kFilaDeAyuda}, "                        ~ESC~: Sale           ");
    legajo = 0;
    campo.Show();
    if (campo.Edit() == CEsc) break;
    std::optional<RDocenTipo> docente = Docen.Busca(legajo);
    if (!docente) {
      Beep();
      continue;
    }
    WriteStr({3, 4}, docente->Nombre, kBrillante);
    // Held until the end of this turn of the loop, so it spans the whole edit in AtiendeDocente,
    // and taken before the posts are read.
    const Candado candado = Docen.LockReg(*docente);
    if (!MuestraCandado(candado)) continue;
    BorraFila(kFilaDeAyuda);
    WriteCStr({1, kFilaDeAyuda}, kAyudaDeLista);
    AtiendeDocente(legajo);
  }
}

}  // namespace tizaro
