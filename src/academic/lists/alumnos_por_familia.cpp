/*
 * Prints the students grouped by family, each group under a block with the parents' data.
 * Recolecta reads the students once in family order and keeps one entry per family, or per student
 * without one; the entries are sorted by name or number, and ListaPorFamilia reads each family
 * again to print it. Attendance is tested again there, and the level for the first time, so a
 * family kept by the first pass may print nothing. The options belong to Lista_Familias and the
 * steps share them by reference.
 */
#include "academic/lists/listas.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/orden.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// Printed condensed after a six-character prefix, so a full line takes 136 columns.
constexpr int kAnchoDeBloque = 130;

struct OpcionesPorFamilia {
  char SoloConcurren = 'S';
  int Niveles = 0;
  char Detallado = 'N';
  char Dir = 'S';
  char Tel = 'S';
  char TelAlt = 'N';
  char ImpDoc = 'N';
  char Datos_Incompletos = 'N';
  char Orden = 'A';
};

// One family to list, by its representative student. A student without a family stands alone.
struct FamiliaALeer {
  int Flia;
  // Used to find the student again when Flia is 0.
  DocTipo Doc;
  int Nivel;
  int Grado;
  TextoFijo<30> Nombre;
};

bool Concurre(const TAlumno& alumno) { return alumno.FEgreso == 0 && alumno.Info(Ciclo_Actual).Nivel != 0; }

// Relies on the family order, which puts siblings together: an entry is written when the family
// changes. Family numbers 0, 0, 7, 7, 9 give four entries, since each 0 is a student alone.
void Recolecta(const OpcionesPorFamilia& op, TSortTempo<FamiliaALeer>& familias) {
  const auto entra = [&](const TAlumno& representante) {
    if (op.SoloConcurren == 'S' && !Concurre(representante)) return;
    const TCLInfoRec& info = representante.Info(Ciclo_Actual);
    familias.Write({representante.NFlia, representante.Doc, info.Nivel, info.Grado, representante.Nombre});
  };
  WriteStr({2, 16}, " Analizando Familias ....");
  // At least 1, because the percentage divides by it.
  const int total = std::max(Alumno.Cant(), 1);
  int leidos = 0;
  std::optional<TAlumno> representante;
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Parcial, Ciclo_Actual})) {
    // Leaves the list partial; the caller checks ImpreCancelada before sorting it.
    if (ImpreParada()) return;
    WriteStr({30, 16}, StrL(++leidos * 100 / total, 3) + " %");
    if (!representante || alumno.NFlia != representante->NFlia || alumno.NFlia == 0) {
      if (representante) entra(*representante);
      representante = alumno;
    } else if (op.SoloConcurren == 'S' && !Concurre(*representante) && Concurre(alumno)) {
      // A sibling who attends stands for the family, whoever of them left.
      representante = alumno;
    }
  }
  // No change of family follows the last one, so it is written here.
  if (representante) entra(*representante);
}

std::string TextoDeProgenitor(std::string_view quien, const MadrePadreInfoTipo& p, const OpcionesPorFamilia& op) {
  const bool detallado = op.Detallado == 'S';
  const std::string nombre = p.Nombre();
  std::string texto(quien);
  // TextosDeFamilia drops an empty text, so a parent without a name takes no line unless the list
  // is detailed.
  if (nombre.empty()) return detallado ? texto.append("Sin Datos ") : "";
  texto += nombre;
  const std::string direccion = p.Direccion();
  if (!direccion.empty() && (op.Dir == 'S' || detallado)) texto += ", " + direccion;
  if (direccion.empty() && detallado) texto += ", S/Dirección   "_cp;
  if ((op.Tel == 'S' || detallado) && !p.Te.empty()) {
    texto += ", Te: " + p.Te + ".";
  } else {
    texto += detallado ? ", S/Teléfono."_cp : ".";
  }
  if (op.ImpDoc == 'S' || detallado)
    texto += ", Doc: " + DocumentoStr(p.Doc) + ", F.Nac: " + MFecha(p.Nacimiento.Fecha) + ".";
  if (detallado) {
    if (p.DomicLaboral.empty() && p.TeLab.empty()) {
      texto += " S/Datos Lab.";
    } else {
      texto += p.DomicLaboral.empty() ? "S/Domic.Lab." : " Dom.Lab.: " + p.DomicLaboral + ".";
      texto += p.TeLab.empty() ? "S/Te.Lab." : " Te.Lab.: " + p.TeLab + ".";
    }
  }
  return texto;
}

std::string TextoDeAlternativo(const Alternativo& a) {
  std::string texto = " Alter.: " + a.Nombre;
  if (!a.Referencia.empty()) texto += " (" + a.Referencia + ")";
  if (!a.Direccion.empty()) texto += ", " + a.Direccion;
  if (!a.Te.empty()) texto += ", Te: " + a.Te + ".";
  return texto;
}

std::vector<std::string> TextosDeFamilia(int numero, const OpcionesPorFamilia& op) {
  const auto familia = Flia.Busca(numero);
  if (!familia) return {" SIN FICHA  !!!"};
  std::vector<std::string> textos;
  const auto agrega = [&](std::string texto) {
    if (!texto.empty()) textos.push_back(std::move(texto));
  };
  agrega(TextoDeProgenitor(" Padre : ", familia->Padre, op));
  agrega(TextoDeProgenitor(" Madre : ", familia->Madre, op));
  // The detailed list gives both alternatives in full, so TelAlt counts only without it.
  if (op.Detallado == 'S') {
    for (const Alternativo* a : {&familia->Alt1, &familia->Alt2})
      if (!a->Nombre.empty() || !a->Direccion.empty() || !a->Te.empty()) agrega(TextoDeAlternativo(*a));
  } else if (op.TelAlt == 'S' && (!familia->Alt1.Te.empty() || !familia->Alt2.Te.empty())) {
    const bool ambos = !familia->Alt1.Te.empty() && !familia->Alt2.Te.empty();
    agrega(" (Te.Alt.: " + familia->Alt1.Te + (ambos ? " / " : "") + familia->Alt2.Te + ").");
  }
  return textos;
}

// A text too long for a line goes on in the next one, cut at a blank where there is one.
std::vector<std::string> Parte(const std::vector<std::string>& textos) {
  std::vector<std::string> partes;
  for (std::string resto : textos) {
    while (Largo(resto) > kAnchoDeBloque) {
      // A blank at index 130 still leaves a piece of 130. The blank stays at the start of resto,
      // so a later search may find only that one, at 0; cutting there would remove nothing and
      // loop forever, hence the hard cut at 130.
      const size_t blanco = resto.rfind(' ', kAnchoDeBloque);
      const size_t corte = blanco == std::string::npos || blanco == 0 ? kAnchoDeBloque : blanco;
      partes.push_back(resto.substr(0, corte));
      resto.erase(0, corte);
    }
    partes.push_back(resto);
  }
  return partes;
}

// Short texts share a line.
void Junta(std::vector<std::string>& textos) {
  // i moves on only when the next text doesn't fit, so a line can take several: lengths 60, 50 and
  // 40 give 110 and 40, as 150 exceeds 130. Writing the bound as i + 1 keeps an empty vector from
  // wrapping below zero.
  for (size_t i = 0; i + 1 < textos.size();) {
    if (Largo(textos[i]) + Largo(textos[i + 1]) < kAnchoDeBloque + 1) {
      textos[i] += textos[i + 1];
      textos.erase(textos.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
}

class ListaPorFamilia {
 public:
  // Keeps a reference, so the options must outlive the object.
  explicit ListaPorFamilia(const OpcionesPorFamilia& op) : op_(op) {}

  void Imprime(const FamiliaALeer& familia) {
    if (op_.Datos_Incompletos == 'S' && !Flia_Datos_Incompletos(familia.Flia)) return;
    // The number 0 is shared by unrelated students, so such a student is looked up by document. A
    // failed search becomes an empty TAlumno, which the loop skips by its empty document.
    const auto alumnos =
        familia.Flia != 0
            ? Alumno.DeFamilia(familia.Flia, {Al_Parcial, Ciclo_Actual}).Lista()
            : std::vector<TAlumno>{Alumno.Busca(familia.Doc, {Al_Parcial, Ciclo_Actual}).value_or(TAlumno{})};
    for (const TAlumno& alumno : alumnos) {
      if (alumno.Doc == DocTipo{} || (op_.SoloConcurren == 'S' && !Concurre(alumno))) continue;
      if (op_.Niveles != 0 && alumno.Info(Ciclo_Actual).Nivel != op_.Niveles) continue;
      ImprimeAlumno(alumno);
    }
  }

  void Termina() {
    if (listado_.Empezado()) Print(FF);
  }

 private:
  // The block waits for the first student that passes the filters, so a family with none prints no
  // heading.
  void ImprimeAlumno(const TAlumno& alumno) {
    listado_.HaceLugar();
    if (!anterior_ || *anterior_ != alumno.NFlia) ImprimeBloque(alumno.NFlia);
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    const auto grado = Grado.Busca(info.Grado);
    const char division = grado && !grado->NroLetraTurno.empty() ? grado->NroLetraTurno.front() : ' ';
    listado_.Sigue(StrL(info.Nivel, 2) + " " + StrL(info.Legajo, 4) + " " + UsingS(alumno.Nombre, 30) + " " +
                   StrL(alumno.Doc.Numero, 9) + " " + division +
                   (Concurre(alumno) ? " ............." : " NO CONCURRE !"));
  }

  void ImprimeBloque(int numero) {
    anterior_ = numero;
    const std::string puntos = Cadena(80, "- ");
    // A page that has no lines yet needs no separator.
    if (listado_.Lineas() != 0) listado_.Sigue(puntos);
    std::vector<std::string> textos = Parte(TextosDeFamilia(numero, op_));
    if (op_.Detallado != 'S') Junta(textos);
    // Only the first line carries the number; the next ones get six blanks, the width of the
    // brackets and four digits. Without texts only the dashed line prints.
    std::string prefijo = CondOn + "[" + StrL(numero, 4) + "]";
    for (const std::string& texto : textos) {
      listado_.Sigue(prefijo + Corta(texto, kAnchoDeBloque));
      prefijo = Spc(6);
    }
    listado_.Sigue(CondOff + puntos);
  }

  const OpcionesPorFamilia& op_;
  // Empty until the first block, so that a family number of 0 is also seen as a change.
  std::optional<int> anterior_;
  Listado listado_{{.encabezado = [](int hoja) {
    Println(CondOff + EliteOn +
            FormatStr("LISTADO DE ALUMNOS POR FAMILIA -- %-30s-- %s -- Hoja Nro.: %d", RMaster.Nombre,
                      MFecha(GetFecha()), hoja) +
            PicaOn);
    EntreRayas(80, {"Flia/Niv/Leg. Apellido y Nombre          Documento   Grado       Observaciones"});
  }}};
};

bool PideOpciones(OpcionesPorFamilia& op) {
  Form form;
  form.Add<FChar>({2, 2}, " Lista sólo alumnos que concurren ...   (S/N)?: "_cp, op.SoloConcurren, "SN");
  form.Add<FByte>({2, 4}, " Lista sólo Nivel  ........        (0: Todos)?: "_cp, op.Niveles, 0, 4);
  form.Add<FChar>({2, 6}, " Lista detallado (Nombre, Direc., Tel., Datos Alter. y Labor. (S/N)?: ", op.Detallado, "SN");
  form.Add<FChar>({2, 8}, " Lista direcciones  ...                 (S/N)?: ", op.Dir, "SN");
  form.Add<FChar>({2, 9}, " Lista teléfonos  ...                   (S/N)?: "_cp, op.Tel, "SN");
  form.Add<FChar>({2, 10}, " Lista teléfonos alternativos ...       (S/N)?: "_cp, op.TelAlt, "SN");
  form.Add<FChar>({2, 11}, " Lista Documento y fecha nacimiento     (S/N)?: ", op.ImpDoc, "SN");
  form.Add<FChar>({2, 13}, " Lista sólo Flias con datos incompletos (S/N)?: "_cp, op.Datos_Incompletos, "SN");
  form.Add<FChar>({2, 14}, " Ordena x Numero de Flamilia o ABC ...  (N/A)?: ", op.Orden, "NA");
  return PideParametros(form, {.x = 13, .y = 19, .separacion = 20});
}

}  // namespace

// A family without a record counts as incomplete, as does one for which the check returns null.
bool Flia_Datos_Incompletos(int numero) {
  const auto familia = Flia.Busca(numero);
  return !familia || Get_Flia_Datos(*familia, mfCheck) == nullptr;
}

void Lista_Familias() {
  const Ventana ventana({3, 3, 78, 24}, " Listado de Alumnos por Familias ");
  OpcionesPorFamilia op;
  if (!PideOpciones(op)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  TSortTempo<FamiliaALeer> familias;
  Recolecta(op, familias);
  if (ImpreCancelada()) return;
  // Sorts by the representative's name, so the sibling chosen in Recolecta decides the family's
  // place.
  const int error = familias.TurboSort([&](const FamiliaALeer& a, const FamiliaALeer& b) {
    return op.Orden == 'A' ? a.Nombre < b.Nombre : a.Flia < b.Flia;
  });
  if (!Ordenado(error)) return;
  ListaPorFamilia lista(op);
  for (const FamiliaALeer& familia : familias) {
    if (ImpreParada()) break;
    lista.Imprime(familia);
  }
  // Reached after a stop as well; ejects the page only if one was begun.
  lista.Termina();
}

}  // namespace tizaro
