#include "academic/calificaciones.h"

#include "academic/asignaturas.h"
#include "academic/campo_de_ano.h"
#include "academic/campos_de_calificacion.h"
#include "academic/renglones.h"
#include "shapes/browse/campos_de_alumno.h"
#include "tables/academic/asignaturas.h"
#include "tables/candado.h"
#include "tables/renglones.h"
#include "tables/students/alumnos.h"
#include "ui/forms/form.h"
#include "util/vector.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr int MaxAnali = 20;
constexpr Rect kVentana = {1, 4, 80, 23};
// The heading and the lines, on the whole screen.
constexpr Rect kAreaDeLineas = {kVentana.x1 + 1, kVentana.y1 + 5, kVentana.x2 - 1, kVentana.y1 + 17};

// The two views of the lines: the results, or the texts of other schools and rulings.
enum Modo { mfNormal = 1, mfExtra = 2 };

const Opciones kCondiciones({"ADE-Adeuda", "REG-Regular", "R.R-Reg. Rec.", "LIB-Libre", "EQU-Equival."}, 0);
const Opciones kEstablecimientos({"Este Est.", "Otro Col.", "Dict.Int."}, 0);

struct LineaDeNotas {
  int Condicion = cdAdeuda;
  Fecha Fecha_Aprob = 0;
  double Calif = 0;
  int Estado = anSt_EsteColegio;
  std::string Extra;
};

struct NotasDelCiclo {
  int Ano = 0;
  Vector<LineaDeNotas, 1, MaxAnali> Asig;
};

// What the lines know of the year of study on the form.
struct AnoElegido {
  TAsigCol asignaturas;
  Fecha finDeCiclo = 0;
  Modo modo = mfNormal;
};

// The condition, with the subject's name beside it in place of the option's.
class TCondicion : public TBList {
 public:
  TCondicion(Punto lugar, RefEntero valor) : TBList(lugar, "", valor, kCondiciones) {}
  void Show() override { FInt::Show(); }
};

// The text of another school's name is short; that of an internal ruling may take the whole line.
class TExtra : public FStr {
 public:
  TExtra(Punto lugar, LineaDeNotas& linea) : FStr(lugar, "", linea.Extra, 60), linea_(linea) {}

  char Edit() override {
    Len = linea_.Estado == anSt_DictInterno ? 60 : 33;
    const char tecla = FStr::Edit();
    Len = 60;
    return tecla;
  }

 private:
  LineaDeNotas& linea_;
};

struct CamposDeLinea {
  Field* condicion;
  Field* mes;
  Field* nota;
  Field* estado;
  Field* texto;
};

// Shows the condition's short name and the subject's. A subject still without a month passed gets the month in which
// the school year ends.
void MuestraAsignatura(const AnoElegido& ano, int numero, LineaDeNotas& linea, int condicion, Punto lugar) {
  std::string texto(30, ' ');
  if (const auto asignatura = ano.asignaturas.find(numero); asignatura != ano.asignaturas.end()) {
    texto = Corta(kCondiciones.Texto(condicion), 3) + " " + UsingS(asignatura->second, 25);
    if (linea.Fecha_Aprob == 0 && ano.finDeCiclo != 0) linea.Fecha_Aprob = ano.finDeCiclo - GetFDia(ano.finDeCiclo) + 1;
  }
  WriteStr(lugar, ano.modo == mfExtra ? texto.substr(0, 13) : texto, kBrillante);
}

void CambiaModo(AnoElegido& ano, const Vector<CamposDeLinea, 1, MaxAnali>& lineas, Modo modo) {
  ano.modo = modo;
  const bool normal = modo == mfNormal;
  for (const CamposDeLinea& campos : lineas) {
    campos.condicion->Enabled = normal;
    for (Field* campo : {campos.mes, campos.nota, campos.estado}) campo->Enabled = campo->Visible = normal;
    campos.texto->Enabled = campos.texto->Visible = !normal;
  }
}

NotasDelCiclo LeeNotas(DocTipo documento, int ciclo) {
  NotasDelCiclo notas;
  for (const RAnaliTipo& fila : Anali.Con(documento, ciclo)) {
    if (!notas.Asig.Tiene(fila.Asignatura)) continue;
    notas.Ano = fila.Ano;
    notas.Asig[fila.Asignatura] = {fila.Condicion, fila.Fecha_Aprob, fila.Calif, fila.Estado, fila.Extra};
  }
  return notas;
}

// Every subject of the year gets its row, and a row of a subject that the year no longer has goes.
bool GrabaNotas(DocTipo documento, int ciclo, const NotasDelCiclo& notas, const TAsigCol& asignaturas) {
  return GrabaRenglones<RAnaliTipo>(
      Anali, MaxAnali,
      [&](int n) {
        const LineaDeNotas& linea = notas.Asig[n];
        return RAnaliTipo{documento,         ciclo,       notas.Ano,    n,          linea.Condicion,
                          linea.Fecha_Aprob, linea.Calif, linea.Estado, linea.Extra};
      },
      [&](int n) { return asignaturas.contains(n); });
}

bool BorraNotas(DocTipo documento, int ciclo) {
  return GrabaRenglones<RAnaliTipo>(
      Anali, MaxAnali, [&](int n) { return RAnaliTipo{.Doc = documento, .Ciclo = ciclo, .Asignatura = n}; },
      [](int) { return false; });
}

class PantallaDeNotas {
 public:
  PantallaDeNotas();
  void Run();

 private:
  bool PideAlumno();
  bool PideCiclo();
  void EligeAno();
  char Edita();

  DocTipo documento_;
  int ciclo_ = 0;
  NotasDelCiclo notas_;      // what the form shows and edits
  NotasDelCiclo guardadas_;  // the page as read or last saved, which each pass of the editing starts from
  AnoElegido ano_;
  TDoc campoDeDocumento_{{2, 2}, " Documento (T-NN): ", documento_};
  FWord campoDeCiclo_{{2, 3}, " Ciclo Lectivo   : ", ciclo_, 1980, 2089};
  Form form_;
  Field* campoDeAno_ = nullptr;
  Vector<CamposDeLinea, 1, MaxAnali> lineas_{};
};

PantallaDeNotas::PantallaDeNotas() {
  campoDeAno_ = &AgregaCampoDeAno(form_, {35, 3}, " Año : "_cp, ciclo_, notas_.Ano);
  for (int n = 1; n <= MaxAnali; ++n) {
    form_.AddPag((n - 1) / 10 + 1);
    const int fila = (n - 1) % 10 + 7;
    LineaDeNotas& linea = notas_.Asig[n];
    CamposDeLinea& campos = lineas_[n];
    campos.condicion =
        &form_.Add<TCondicion>({2, fila}, linea.Condicion).AlMostrar([this, n, &linea](int condicion, Punto lugar) {
          MuestraAsignatura(ano_, n, linea, condicion, lugar);
        });
    campos.mes = &form_.Add<TFAprob>({35, fila}, "", linea.Fecha_Aprob);
    campos.nota = &form_.Add<TCalif>({45, fila}, "", linea.Calif);
    campos.estado = &form_.Add<TWList>({55, fila}, "", linea.Estado, kEstablecimientos);
    campos.texto = &form_.Add<TExtra>({18, fila}, linea);
  }
  form_.AutoPaginado = true;
  form_.InitPagina = [this](int) {
    WriteStr({1, 5}, ano_.modo == mfNormal ? " Cond.    Asignatura            Aprobada   Calif.  Estabecimiento"
                                           : " Cond.    Asignatura     Texto Otro Colegio o Dict. Interno      ");
    Regla(6);
    Regla(17);
  };
  form_.PostEdit = [this](Field& campo, char& tecla) {
    if (&campo == campoDeAno_) EligeAno();
    if (tecla != CBusca) {
      if (&campo == campoDeAno_) form_.Show();
      return;
    }
    CambiaModo(ano_, lineas_, ano_.modo == mfNormal ? mfExtra : mfNormal);
    form_.Show(kAreaDeLineas);
    // On a line, editing goes on in the other view; on the year, the page starts again as last saved.
    if (&campo != campoDeAno_) tecla = CEnter;
  };
  CambiaModo(ano_, lineas_, mfNormal);
}

void PantallaDeNotas::EligeAno() {
  const auto ano = Anos.Busca(ciclo_, notas_.Ano);
  ano_.asignaturas = ano ? LeeAsignaturas(ciclo_, notas_.Ano) : TAsigCol{};
  ano_.finDeCiclo = ano ? ano->FFIN_CICLO : 0;
}

void PantallaDeNotas::Run() {
  const Ventana ventana(kVentana, " Calificaciones ");
  WriteCStr({1, 18}, "   ~F2~:Graba     ~F6~:Cambia Texto/Calif.     ~F10~:Borra      ~ESC~:Sale");
  const Candado candado = LockFile("Anali.DB");
  while (PideAlumno()) {
    while (PideCiclo()) {
      EditaRenglones({.bloqueado = !candado,
                      .edita = [this] { return Edita(); },
                      .graba =
                          [this] {
                            guardadas_ = notas_;
                            return GrabaNotas(documento_, ciclo_, notas_, ano_.asignaturas);
                          },
                      .pregunta = "Confirma el borrado de las Calificaciones.",
                      .borra = [this] { return BorraNotas(documento_, ciclo_); }});
    }
  }
}

bool PantallaDeNotas::PideAlumno() {
  ciclo_ = 0;
  notas_ = {};
  EligeAno();
  campoDeDocumento_.Show();
  campoDeCiclo_.Show();
  form_.SetPagina(1);
  form_.Show(kAreaDeLineas);
  while (true) {
    WriteStr({40, 2}, Spc(30));
    char tecla = CSkip;
    while (tecla != CSave && tecla != CEnter && tecla != CEsc) tecla = campoDeDocumento_.Edit();
    if (tecla == CEsc) return false;
    if (const auto alumno = Alumno.Busca(documento_, {Al_Parcial, Ciclo_Actual})) {
      WriteStr({40, 2}, UsingS(alumno->Nombre, 30), kBrillante);
      return true;
    }
    Beep();
    documento_ = {};
  }
}

bool PantallaDeNotas::PideCiclo() {
  notas_ = guardadas_ = {};
  CambiaModo(ano_, lineas_, mfNormal);
  EligeAno();
  form_.SetPagina(1);
  form_.Show(kAreaDeLineas);
  campoDeCiclo_.Show();
  char tecla = CSkip;
  while (tecla != CSave && tecla != CEnter && tecla != CEsc) tecla = campoDeCiclo_.Edit();
  if (tecla == CEsc) return false;
  guardadas_ = LeeNotas(documento_, ciclo_);
  return true;
}

// Each pass shows the page as it was read or last saved: what was typed and not saved with F2 is gone. A year of study
// without subjects has nothing to save, and F2 leaves its stored marks alone.
char PantallaDeNotas::Edita() {
  notas_ = guardadas_;
  EligeAno();
  form_.SetPagina(1);
  while (true) {
    campoDeDocumento_.Show();
    campoDeCiclo_.Show();
    form_.Show(kAreaDeLineas);
    const char tecla = form_.Edit();
    if (tecla != CSave || !ano_.asignaturas.empty()) return tecla;
    Beep();
  }
}

}  // namespace

void AbmAnali() { PantallaDeNotas().Run(); }

}  // namespace tizaro
