/*
 * Drives the printing of a transcript's year blocks and leaves their look to the virtual methods
 * of the derived sheet. ImprimeBloques walks the results in order, opens a block at each change of
 * Ciclo, prints a line per subject and closes the block with fillers and the result. The block
 * number, the line count and the state of the last line are members that the overrides read or
 * that the next line depends on.
 */
#include "academic/hoja_de_analitico.h"

#include <cmath>
#include <optional>

#include "academic/campos_de_calificacion.h"
#include "ui/impresion/impresion.h"
#include "util/numeros.h"
#include "util/traductor.h"

namespace tizaro {
namespace {

constexpr const char* kEsteEstablecimiento = "En_este_Establecimiento";
constexpr const char* kNoEsDePromocion = "No_es_de_Promoción"_cp;
// Two characters for each mark from 11 to 17, with "_" before the single letters.
constexpr const char* kLetrasDeLaNota = "_M_R_BMB_A_B_C";

constexpr std::array<const char*, 12> kMeses = {"ENERO", "FEBRERO", "MARZO",   "ABRIL",   "MAYO",    "JUNIO",
                                                "JULIO", "AGOSTO",  "SETIEM.", "OCTUBRE", "NOVIEM.", "DICIEM."};

std::string MesCorto(Fecha fecha) {
  const int mes = GetFMes(fecha);
  return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
}

}  // namespace

bool HojaDeAnalitico::ImprimeBloques(const TLineCol& lineas) {
  lineas_ = &lineas;
  std::optional<int> ciclo;
  // Each school year opens its own block, even one whose first subject is not number 1.
  for (const RAnaliTipo& fila : lineas) {
    // The empty optional differs from any value, so the first row opens a block too. Rows of one
    // Ciclo must stand together, or it would get a second block.
    if (fila.Ciclo != ciclo) {
      if (bloque_ > 0) FinalAsig();
      ciclo = fila.Ciclo;
      const auto ano = Anos.Busca(fila.Ciclo, fila.Ano);
      AbreBloque(fila.Ciclo, fila.Ano, ano ? ano->ANALITICO : "");
    }
    if (!ImpreParada()) ImpreAsig(fila);
  }
  if (ImpreCancelada()) return false;
  if (bloque_ > 0) FinalAsig();
  while (bloque_ < bloques_ && !ImpreCancelada()) {
    AbreBloque(0, 0, NombreVacio(bloque_ + 1));
    FinalAsig();
  }
  return !ImpreCancelada();
}

void HojaDeAnalitico::AbreBloque(int ciclo, int ano, std::string nombre) {
  ++bloque_;
  contador_ = 0;
  // The heading runs with the new block number but before the year, subjects and name are set; an
  // override that used NombreDelAno() here would get the previous block's.
  EncabAsig();
  ciclo_ = ciclo;
  ano_ = ano;
  asignaturas_ = ciclo == 0 ? TAsigCol{} : LeeAsignaturas(ciclo, ano);
  nombre_ = std::move(nombre);
}

void HojaDeAnalitico::FinalAsig() {
  // A block with more subjects than lines gets no filler and simply grows.
  while (contador_ < lineasPorBloque_ && !ImpreParada()) {
    Relleno();
    ultimoEstado_ = -1;
    ++contador_;
  }
  Resultado();
}

std::string HojaDeAnalitico::TextoDelResultado() const {
  if (!Cursado(*lineas_, ciclo_, ano_)) return "CURSO ...................│           │  PROMEDIO:    │             "_cp;
  if (!CursoCompleto(*lineas_, ciclo_, ano_))
    return "CURSO INCOMPLETO.........│           │  PROMEDIO:    │  -----------"_cp;
  const double promedio = Promedio(*lineas_, ciclo_, ano_);
  if (promedio <= 0) return "CURSO COMPLETO...........│           │  PROMEDIO:    │  -----------"_cp;
  return "CURSO COMPLETO...........│           │  PROMEDIO:    │  "_cp + Using(promedio, 5, 2) + " (" +
         LTrim(Traductor(promedio, 2)) + ")";
}

void HojaDeAnalitico::ImpreAsig(const RAnaliTipo& fila) {
  // Subject 0 stands for a struck-out line and counts as one; a negative number prints nothing and
  // takes no line.
  if (fila.Asignatura == 0) {
    Relleno();
    ultimoEstado_ = -1;
    ++contador_;
    return;
  }
  if (fila.Asignatura < 0) return;

  // A ruling's text stands above the line, from column 71 on.
  if (fila.Estado == anSt_DictInterno) Print(Spc(70) + fila.Extra + CR);
  std::string linea = Condicion(fila.Condicion);
  linea += fila.Condicion == cdAdeuda ? MesYAnoAdeudado()
                                      : "│_"_cp + Using_(MesCorto(fila.Fecha_Aprob), 8) + "│   "_cp +
                                            StrLCero(GetFAnio(fila.Fecha_Aprob), 4) + "  ";
  const auto asignatura = asignaturas_.find(fila.Asignatura);
  linea += ColumnaDeAsignatura(asignatura != asignaturas_.end() ? &asignatura->second : nullptr);

  bool enLetras = false;
  if (fila.Estado == anSt_DictInterno) {
    linea += "│___________│_______________"_cp;
  } else if (fila.Condicion == cdAdeuda) {
    linea += NotaAdeudada();
  } else if (isCero(fila.Calif)) {
    linea += "│_-----_____│_-----------___"_cp;
  } else if (fila.Calif > 10) {
    enLetras = true;
    // Mark 14 gives 4, and the two characters from position 6 are "MB"; mark 11 gives 1 and "_M".
    const int letra = static_cast<int>(std::trunc(fila.Calif)) - 10;
    linea += "│____"_cp + std::string(kLetrasDeLaNota).substr(letra * 2 - 2, 2) + "_____│_"_cp +
             Using_(CalifTxt(fila.Calif), 14);
  } else {
    linea += "│_"_cp + Using(fila.Calif, 5, 2) + "_____│_"_cp + Using_(CalifTxt(fila.Calif), 14);
  }

  if (enLetras) {
    linea += "│__"_cp + Using_(kNoEsDePromocion, 31);
  } else if (fila.Estado == anSt_EsteColegio) {
    // The full text is printed only at the start of a run. Fillers set ultimoEstado_ to -1, so it
    // appears again after them.
    linea += "│__"_cp + (ultimoEstado_ != anSt_EsteColegio ? Using_(kEsteEstablecimiento, 31) : std::string(31, '_'));
  } else if (fila.Estado == anSt_OtroColegio) {
    linea += "│__"_cp + Using_(Fill_(fila.Extra), 31);
  } else {
    linea += "│__"_cp + std::string(31, '_');
  }
  Println(linea);
  ultimoEstado_ = fila.Estado;
  ++contador_;
}

}  // namespace tizaro
