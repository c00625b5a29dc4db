/*
 * Walks the students in family order and, for each family with a student charged for one of the
 * chosen fees, adds a line to a comma-separated text and another to a printed control list.
 * TieneDebito answers for one student; ExportaDatosFlia gathers the answers of the siblings and
 * exports a family once the walk has left it. Both lines are built from a Titular, so file and
 * list show the same holder under the same folded and shortened name. The text grows in memory and
 * is written in one go after the walk.
 */
#include "fees/debits/datos_de_familias.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "fees/calc/rango_de_cuotas.h"
#include "fees/debits/debitos_adicionales.h"
#include "platform/archivos.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/texto.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr std::string_view kArchivo = "FAMILIAS.TXT";
constexpr std::string_view kEncabezadoDelArchivo =
    R"("APELLIDO","NOMBRE","CALLE","NUMERO","PISO","DPTO","COD POSTAL","LOCALIDAD","TELEFONO","TIPO DOC","NRO DOC",)"
    R"("SEXO","EST CIVIL","FECHA NACIM")";
constexpr std::string_view kEstadoCivil = " CSDVF";  // none, married, single, divorced, widowed, deceased

// The services' own numbering of the document types, and the names of the control list.
std::string CodigoDeDocumento(int tipo) {
  // Indexed by the same document type as kNombres in NombreDeDocumento: type 2 goes to the file as
  // "1" and to the list as "DNI". A type outside the table leaves the field empty.
  constexpr std::string_view kCodigos = "45132";
  return tipo >= 0 && tipo < Largo(kCodigos) ? std::string(1, kCodigos[tipo]) : "";
}

std::string NombreDeDocumento(int tipo) {
  constexpr std::string_view kNombres[] = {"CI ", "PS ", "DNI", "LC ", "LE "};
  return tipo >= 0 && tipo < std::ssize(kNombres) ? std::string(kNombres[tipo]) : "   ";
}

char EstadoCivil(int estado) { return estado >= 0 && estado < Largo(kEstadoCivil) ? kEstadoCivil[estado] : ' '; }

// A double quote inside a field would end it early, and a comma in an unquoted one would start another.
std::string SinComillas(std::string_view texto, bool sinComas = false) {
  std::string limpio(texto);
  for (char& c : limpio)
    if (c == '"' || (sinComas && c == ',')) c = ' ';
  return limpio;
}

std::string Entrecomillado(std::string_view texto) { return '"' + SinComillas(texto) + '"'; }

// The holder's names, folded, with the first names shortened when the full name is long.
struct Titular {
  // Refers into the family given to the constructor, which must outlive the Titular. It stays the
  // first member because members are initialized in this order and the others read it.
  const MadrePadreInfoTipo& datos;
  std::string apellido;
  std::string nombres;
  std::string telefono;

  explicit Titular(const RFliaTipo& familia)
      : datos(TitularDelDebito(familia)),
        apellido(CheqLetras(datos.Apellido, true)),
        nombres(CheqLetras(datos.Nombres, true)),
        telefono(Trim(datos.Te).empty() ? datos.TeLab : datos.Te) {
    if (Largo(datos.Nombre()) > 18) nombres = Iniciales(apellido, nombres);
  }
};

std::vector<std::string> Palabras(std::string_view texto) {
  std::vector<std::string> palabras;
  size_t inicio = 0;
  while ((inicio = texto.find_first_not_of(' ', inicio)) != std::string_view::npos) {
    // The last word has no blank after it; min turns that npos into the end of the text. Runs of
    // blanks yield no empty words.
    const size_t fin = std::min(texto.find(' ', inicio), texto.size());
    palabras.emplace_back(texto.substr(inicio, fin - inicio));
    inicio = fin;
  }
  return palabras;
}

std::string LineaDeControl(const RFliaTipo& familia) {
  const Titular titular(familia);
  const MadrePadreInfoTipo& datos = titular.datos;
  return StrL(familia.Numero, 4) + " " + UsingS(titular.apellido + " " + titular.nombres, 21) +
         UsingS(datos.Dir_Calle, 30) + " " + UsingS(datos.Dir_Nro + " " + datos.Dir_Piso + " " + datos.Dir_Depto, 12) +
         StrL(datos.CPostal, 4) + " " + UsingS(datos.Localidad, 22) + UsingS(titular.telefono, 15) +
         NombreDeDocumento(datos.Doc.Tipo) + std::string(Using(datos.Doc.Numero, 11, 0)) + " " +
         EstadoCivil(datos.EstadoCivil) + " " + MFecha(datos.Nacimiento.Fecha);
}

void Encabeza(int hoja) {
  Println("CONTROL DE DEBITOS PARA TARJETAS DE CREDITO  --  " + UsingS(RMaster.Nombre, 45) + " --  " +
          MFecha(GetFecha()) + "  Hoja Nro.: " + StrL(hoja));
  EntreRayas(136, {"Flia Apellido y Nombre    Domicilio                                  "
                   "C.P. Localidad             Teléfono       Documento      EC F.Nac."_cp});
}

// Whether one of the student's fees in the ranges was charged to him, in a school year in which he had a level.
bool TieneDebito(const TAlumno& alumno, const std::vector<Cuota>& cuotas) {
  // The account is searched only for a fee whose school year gave the student a level, and the
  // search ends at the first charge found.
  return std::ranges::any_of(cuotas, [&alumno](Cuota cuota) {
    return alumno.Info(cuota.Ciclo()).Nivel != 0 && CC.Por(IdxCCCodi).Busca(alumno.Doc, cuota, int{ccDebito});
  });
}

}  // namespace

std::string CheqLetras(std::string_view texto, bool sinComas) {
  std::string doblado;
  for (const char c : texto) {
    // Without the cast, a signed char would make 160 or 130 negative and the accented letters
    // would miss their cases. One byte in gives one byte out, so the length is kept.
    switch (static_cast<unsigned char>(c)) {
      case 160: doblado += 'A'; break;
      case 130: doblado += 'E'; break;
      case 161: doblado += 'I'; break;
      case 162: doblado += 'O'; break;
      case 163:
      case 154: doblado += 'U'; break;
      case '.':
      case '(':
      case ')':
      case '[':
      case ']':
      case '-':
      case '/':
      case ';':
      case ':': doblado += ' '; break;
      case ',': doblado += sinComas ? ' ' : ','; break;
      default: doblado += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return doblado;
}

std::string Iniciales(std::string_view apellido, std::string_view nombres) {
  const std::vector<std::string> palabras = Palabras(nombres);
  // The room left after the surname and a blank. An 8-letter surname leaves 9: of "MARIA
  // FERNANDA", MARIA fits and leaves 4, the blank leaves 3, FERNANDA shrinks to F, and the result
  // is "MARIA F".
  int lugar = 18 - Largo(apellido) - 1;
  std::string abreviado;
  std::string soloIniciales;
  for (const std::string& palabra : palabras) {
    if (!abreviado.empty()) {
      abreviado += ' ';
      soloIniciales += ' ';
      --lugar;
    }
    const bool cabe = Largo(palabra) <= lugar;
    abreviado += cabe ? palabra : palabra.substr(0, 1);
    lugar -= cabe ? Largo(palabra) : 1;
    soloIniciales += palabra.substr(0, 1);
  }
  // With an 11-letter surname, CARLOS just fills the 6 places, but " A" for ALBERTO brings the
  // total to 20, so "C A" is returned instead.
  return Largo(apellido) + 1 + Largo(abreviado) > 18 ? soloIniciales : abreviado;
}

std::string LineaDeDatosFlia(const RFliaTipo& familia) {
  const Titular titular(familia);
  const MadrePadreInfoTipo& datos = titular.datos;
  // The 14 fields must keep the order of kEncabezadoDelArchivo. Dir_Nro is a text written without
  // quotes, so it has to lose its commas as well.
  const std::string linea =
      Entrecomillado(titular.apellido) + "," + Entrecomillado(titular.nombres) + "," + Entrecomillado(datos.Dir_Calle) +
      "," + SinComillas(datos.Dir_Nro, true) + "," + Entrecomillado(datos.Dir_Piso) + "," +
      Entrecomillado(datos.Dir_Depto) + "," + StrL(datos.CPostal, 4) + "," + Entrecomillado(datos.Localidad) + "," +
      Entrecomillado(titular.telefono) + "," + CodigoDeDocumento(datos.Doc.Tipo) + "," + StrL(datos.Doc.Numero) + "," +
      Entrecomillado(familia.Responsable == 'P' ? "M" : "F") + "," +
      Entrecomillado(std::string(1, EstadoCivil(datos.EstadoCivil))) + "," + MFecha(datos.Nacimiento.Fecha);
  // Folds the address fields too, which Titular left as they were. The commas must survive here,
  // as they now separate the fields.
  return CheqLetras(linea, false);
}

void ExportaDatosFlia() {
  const Ventana ventana({7, 13, 71, 23}, " Exporta Datos de Flias. ");
  RangoCs rangos{{Cuota(0, AnioDe(Ciclo_Actual)), Cuota(0, AnioDe(Ciclo_Actual))}};
  WriteStr({2, 2}, " Exporta datos de familias con débitos realizados en la"_cp);
  WriteCStr({1, 8}, "    ~F2~:Comienza Exportación                    ~ESC~:Sale"_cp);
  Form form;
  form.Add<FRangoC>({2, 3}, " cuota : ", rangos);
  if (!form.Confirma()) return;
  const Impresion impresion = ResetImpre(Dispositivo::Pregunta);
  if (!impresion) return;

  WriteStr({2, 5}, " Analizando familia nro. : ");
  const std::vector<Cuota> cuotas = CuotasDe(rangos);
  std::string archivo(kEncabezadoDelArchivo);
  archivo.append("\r\n");
  Listado listado({.lineas = 60, .encabezado = Encabeza});
  const auto exporta = [&](int numero) {
    const std::optional<RFliaTipo> familia = Flia.Busca(numero);
    if (!familia) return;
    archivo += LineaDeDatosFlia(*familia) + "\r\n";
    listado.Linea(LineaDeControl(*familia));
  };

  std::optional<int> anterior;
  bool debitada = false;
  for (const TAlumno& alumno : Alumno.Todos(AlumnoFlia, {Al_Completo, Ciclo_Actual})) {
    if (ImpreParada()) break;
    if (alumno.NFlia != anterior) {
      // The previous family is complete only when another number turns up, which relies on the
      // AlumnoFlia order keeping siblings together. At the first student `anterior` is empty and
      // nothing is exported.
      if (anterior && debitada) exporta(*anterior);
      anterior = alumno.NFlia;
      debitada = false;
      WriteStr({30, 5}, StrL(alumno.NFlia, 5));
    }
    debitada = debitada || TieneDebito(alumno, cuotas);
  }
  // No further student follows to trigger the last family's export. After a stop it is left out,
  // since its students may not all have been seen.
  if (!Parada() && anterior && debitada) exporta(*anterior);
  if (listado.Empezado()) Print(FF);
  ReemplazaArchivo(RutaReal(std::string(kArchivo)), archivo);
}

}  // namespace tizaro
