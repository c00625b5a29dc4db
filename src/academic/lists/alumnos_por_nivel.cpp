/*
 * Prints the students of a range of grades or of one level, with optional columns and extra blocks
 * below each student. Selecciona makes a light pass to filter by legajo and note the grades found,
 * sorts, and then reads each student again in that order with as much detail as the options need.
 * ListaDeAlumnos walks the result and writes through Listado, which calls back Encabeza for a new
 * page; the heading therefore shows the grade that Imprime has set just before. ListaAlumnos2
 * repeats the whole round with fresh options until the form is given up or the printer can't be
 * opened.
 */
#include <map>
#include <set>

#include "academic/lists/datos_de_familia.h"
#include "academic/lists/listas.h"
#include "school/grades/campos.h"
#include "tables/students/familias.h"
#include "tables/students/grados.h"
#include "tables/students/lista_de_alumnos.h"
#include "tables/students/requisitos.h"
#include "tables/students/vacunas.h"
#include "ui/impresion/listado.h"
#include "util/fechas.h"
#include "util/memo.h"
#include "util/rangos.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The char options are check boxes, read through isCheck: the defaults use 'X' and blank, while
// PideOpciones also writes 'N' for off. IGrado has two meanings: in the list by grade it groups
// the students, in the list by level it adds a column.
struct OpcionesDeLista {
  int DGrado = 0;
  int HGrado = 0;
  int Niv = 0;
  int Orden = 0;
  std::string Legajos = "0..9999";
  char IObs = 'X';
  char IFlia = ' ';
  char ICodigo = ' ';
  int Cuota = 1;
  char IBajas = ' ';
  Fecha FBaja = GetFecha();
  char IDirTel = ' ';
  char IDetallada = ' ';
  char IVacunas = ' ';
  char IRequeri = ' ';
  char Doble = ' ';
  char IDFlia = ' ';
  char IGrado = ' ';
  char ISoloObs = ' ';
};

bool PideOpciones(FiltroDeLista filtro, OpcionesDeLista& p) {
  const bool porGrado = filtro == LF_Grado;
  if (porGrado) p.IGrado = 'X';
  Form form;
  if (porGrado) {
    FWord& desde = form.Add<FWord>({2, 2}, " Desde Grado     : ", p.DGrado, 100, 999).Describe(FGrado);
    FWord& hasta = form.Add<FWord>({2, 3}, " Hasta Grado     : ", p.HGrado, 100, 999).Describe(FGrado);
    // One grade is the usual list: the range ends where it begins.
    desde.Valida([&](int codigo) {
      // Only an end still at 0 is filled: with 305 typed first the range is 305 to 305, and
      // changing the start to 301 then gives 301 to 305.
      if (p.HGrado == 0) {
        p.HGrado = codigo;
        hasta.Show();
      }
      return true;
    });
    // These choices and those of the level below must keep the sequence of the arrays in
    // OrdenElegido, which are indexed by p.Orden.
    form.Add<TRadio>({2, 4}, " Ordenado por    : ", p.Orden, 2, Opciones({"Legajo", "ABC", "Sex-ABC", "Familia"}, 0));
  } else {
    form.Add<FByte>({2, 2}, " Nivel Nro.      : ", p.Niv, 1, 4).Describe(FNivel);
    form.Add<TRadio>({2, 4}, " Ordenado por    : ", p.Orden, 1, Opciones({"Legajo", "ABC", "Familia"}, 0));
  }
  form.Add<FRango>({2, 6}, " Legajos : ", p.Legajos, 40).Entre(0, 9999);
  const auto caja = [&](int fila, std::string_view titulo, char& valor) -> TCheck& {
    return form.Add<TCheck>({2, fila}, titulo, valor, TCheck::kTrasElTitulo);
  };
  caja(8, " Imprime Observaciones .. ", p.IObs);
  caja(9, " Imprime Nro. de Familia  ", p.IFlia);
  caja(10, " Imprime Código ......... "_cp, p.ICodigo);
  form.Add<FByte>({32, 10}, " Cuota Nro : ", p.Cuota, 0, 14);
  TCheck& bajas = caja(11, " Imprime Bajas .......... ", p.IBajas);
  FDate& fechaDeBaja = form.Add<FDate>({32, 11}, " a Fecha   : ", p.FBaja);
  caja(12, " Impreme Driección y Tel. "_cp, p.IDirTel);
  caja(13, " Impresión detallada .... "_cp, p.IDetallada);
  caja(14, " Imprime Vacunas ........ ", p.IVacunas);
  caja(15, " Imprime Requerimientos . ", p.IRequeri);
  caja(16, " Doble Espacio .......... ", p.Doble);
  caja(17, " Imprime Datos de Familia ", p.IDFlia);
  caja(18, porGrado ? " Agrupa por Grado ....... " : " Imprime Grado .......... ", p.IGrado);
  caja(19, " Imprime sólo Alumnos con detalle de Observaciones ... "_cp, p.ISoloObs);
  // Without a date there are no leavings to print.
  form.PostEdit = [&](Field& campo, char&) {
    if (&campo == &fechaDeBaja && p.FBaja == 0) {
      p.IBajas = 'N';
      bajas.Show();
    }
  };
  if (!PideParametros(form, {.x = 14, .y = 21})) return false;
  // The detailed sheet states the family and the grade itself, and each student takes a page, so
  // neither the column nor the grouping applies.
  if (isCheck(p.IDetallada)) p.IGrado = p.IFlia = 'N';
  // A selection left at 0 counts as giving up, which ends the loop in ListaAlumnos2.
  return porGrado ? p.DGrado != 0 : p.Niv != 0;
}

// With the second choice, ABC, a grouped list by grade gets OA_GradoABC and an ungrouped one
// OA_ABC. at() throws on a position outside the array, such as 3 for a level.
OrdenDeLista OrdenElegido(FiltroDeLista filtro, const OpcionesDeLista& p) {
  if (filtro == LF_Nivel) return std::array{OA_Legajo, OA_ABC, OA_Flia}.at(p.Orden);
  if (isCheck(p.IGrado)) return std::array{OA_Grado, OA_GradoABC, OA_SexABC, OA_GradoFlia}.at(p.Orden);
  return std::array{OA_Legajo, OA_ABC, OA_SexABC, OA_Flia}.at(p.Orden);
}

// A memo that the editor left with empty lines holds nothing.
bool TieneObservaciones(DocTipo documento) {
  for (const std::string& linea : LineasDeMemo(LeeObsAlumno(documento)))
    if (!Trim(linea).empty()) return true;
  return false;
}

// Each empty text is a line to fill in by hand.
std::string CStr(std::string_view texto, int ancho) {
  return texto.empty() ? Cadena(ancho, '_') : UsingS(texto, ancho);
}

class ListaDeAlumnos {
 public:
  // Holds p by reference, and Imprime keeps pointers into its arguments, so all of them must
  // outlive the printing. The width is 96 only in the list by level, when the grade and code
  // columns come with observations or the family number.
  ListaDeAlumnos(FiltroDeLista filtro, const OpcionesDeLista& p)
      : porGrado_(filtro == LF_Grado),
        p_(p),
        ancho_(!porGrado_ && isCheck(p.IGrado) && isCheck(p.ICodigo) && (isCheck(p.IObs) || isCheck(p.IFlia)) ? 96
                                                                                                              : 80) {}

  void Imprime(const std::vector<TAlumno>& alumnos, const std::set<int>& grados) {
    grados_ = &grados;
    for (size_t i = 0; i < alumnos.size(); ++i) {
      if (ImpreParada()) break;
      actual_ = &alumnos[i];
      const int grado = actual_->Info(Ciclo_Actual).Grado;
      // Set before a page can start, since Encabeza prints it. A code without a record keeps its
      // number and shows DESCONOCIDO.
      grado_ = Grado.Busca(grado).value_or(RGradoTipo{.Codigo = grado, .NroLetraTurno = "DESCONOCIDO"});
      // gradoAnterior_ starts at 0, so grades 101, 101, 102 open a page for the first and the
      // third student.
      if (porGrado_ && isCheck(p_.IGrado) && grado != gradoAnterior_) {
        listado_.NuevaHoja();
      } else {
        listado_.HaceLugar();
      }
      gradoAnterior_ = grado;
      // True at the end of each run of equal family numbers: 7, 7, 9 marks the second and the
      // third. In an order that separates siblings, 7, 9, 7 marks all three, and with IDFlia on
      // the data of family 7 print twice.
      const bool ultimoDeFamilia = i + 1 == alumnos.size() || alumnos[i + 1].NFlia != actual_->NFlia;
      ImprimeAlumno(*actual_, ultimoDeFamilia);
    }
    Print(PicaOn + FF + TOF12);
  }

 private:
  void ImprimeAlumno(const TAlumno& alumno, bool ultimoDeFamilia) {
    const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
    std::string linea = StrL(info.Legajo, 4) + (isCheck(p_.IFlia) ? StrL(alumno.NFlia, 5) : "") + " " +
                        UsingS(alumno.Nombre, 31) + " " + StrL(alumno.Doc.Numero, 9) + " ";
    // A date after FBaja doesn't count yet as leaving, so that student gets the ordinary columns.
    if (alumno.FEgreso != 0 && isCheck(p_.IBajas) && alumno.FEgreso <= p_.FBaja) {
      linea += "BAJA - " + MFecha(alumno.FEgreso);
    } else {
      // Tells whether a column already took part of the line; the dots for observations are then
      // fewer.
      bool columna = false;
      if (isCheck(p_.ICodigo)) {
        linea += UsingS(info.Codigo[p_.Cuota], 15) + " ";
        columna = true;
      }
      if (!porGrado_ && isCheck(p_.IGrado) && !isCheck(p_.IDetallada)) {
        linea += UsingS(grado_.NroLetraTurno, 16);
        columna = true;
      }
      if (isCheck(p_.IObs))
        linea += !columna ? "    ........................" : isCheck(p_.IFlia) ? "............" : "...............";
    }
    listado_.Sigue(linea);

    if (isCheck(p_.IDirTel)) ImprimeDireccion(alumno);
    if (isCheck(p_.IVacunas)) ImprimeVacunas(alumno);
    if (isCheck(p_.IRequeri)) ImprimeRequerimientos(alumno);
    // These three exclude each other in this order: a detailed sheet leaves out the family data,
    // and either leaves out double spacing.
    if (isCheck(p_.IDetallada)) {
      ImprimeDetalle(alumno);
      listado_.LlenaHoja();
    } else if (isCheck(p_.IDFlia)) {
      if (ultimoDeFamilia) ImprimeFamilia(alumno.NFlia);
    } else if (isCheck(p_.Doble)) {
      listado_.Sigue();
    }
  }

  void Encabeza() {
    const bool elite = ancho_ == 96;
    Println(CondOff + SetForm(isCheck(p_.IDetallada) ? 6 : 12) + (elite ? EliteOn : PicaOn) +
            TituloDeLista("LISTADO DE ALUMNOS  --  ", listado_.Hoja()));
    Raya(ancho_);
    if (!isCheck(p_.IDetallada)) {
      if (!porGrado_) {
        const std::string nivel = NombreDeNivel(p_.Niv);
        // Centres the line in 80 columns: the label takes 8, so a name of 10 gets 31 blanks before
        // its 18 characters and 31 remain after.
        Println(Spc(36 - Largo(nivel) / 2) + "Nivel : " + nivel);
      } else if (isCheck(p_.IGrado) || p_.DGrado == p_.HGrado) {
        Println("Sala/Grado/Año : "_cp + grado_.NroLetraTurno + " - " + grado_.Desc + " Docente : " + grado_.Docente);
      } else {
        // Many grades go condensed, to fit in the line.
        const std::string grados = NombresDeGrados();
        // The label takes 17 columns, so in a width of 80 names longer than 63 go condensed.
        Println((Largo(grados) > ancho_ - 17 ? CondOn : "") + "Sala/Grado/Año : "_cp + grados + CondOff);
      }
      Raya(ancho_);
    }
    if (isCheck(p_.ISoloObs)) {
      Println("Alumnos que tienen algun tipo de Observaciones.");
      Raya(ancho_);
      // The notice and its rule appear only with this option, so the two lines are added to the
      // page's count.
      listado_.Cuenta(2);
    }
    std::string columnas = "Leg. ";
    if (isCheck(p_.IFlia)) columnas += "Flia ";
    columnas += "Apellido y Nombre               Documento     ";
    if (isCheck(p_.ICodigo)) columnas += "Código  "_cp + Spc(!porGrado_ && isCheck(p_.IGrado) ? 7 : 0);
    if (!porGrado_ && isCheck(p_.IGrado)) columnas += "Grado   ";
    if (isCheck(p_.IObs)) columnas += isCheck(p_.IFlia) ? "      Observ." : "      Observaciones";
    Println(columnas);
    Raya(ancho_);
  }

  // The names of the grades found, in the order of their codes.
  std::string NombresDeGrados() {
    // Built for the first heading that asks and kept for the rest. Codes without a record are left
    // out.
    if (nombresDeGrados_.empty()) {
      for (const int codigo : *grados_)
        if (const auto grado = Grado.Busca(codigo))
          nombresDeGrados_ += (nombresDeGrados_.empty() ? "" : ", ") + grado->NroLetraTurno;
    }
    return nombresDeGrados_;
  }

  void ImprimeDireccion(const TAlumno& alumno) {
    const auto familia = Flia.Busca(alumno.NFlia);
    listado_.Sigue(!familia ? "NO EXISTEN DATOS DE LA FAMILIA !!!"
                            : "     Dir.: " + UsingS(familia->ResponsableDireccion(), 40) +
                                  "  Tel.: " + familia->ResponsableTelefono());
  }

  void ImprimeVacunas(const TAlumno& alumno) {
    // Printed with the first incomplete vaccine and then replaced by 26 blanks, its width, so a
    // student with all complete prints nothing.
    std::string titulo = EOn + "    Vacunas Incompletas : " + EOff;
    for (int numero = 1; numero <= MaxVacunas; ++numero) {
      const auto vacuna = Vacunas.Busca(numero);
      if (!vacuna || !isCheck(vacuna->Activa)) continue;
      const auto tarjeta = AlumVac.Busca(alumno.Doc, numero, alumno.Info(Ciclo_Actual).Nivel);
      // A missing card also counts as incomplete, and its line then has no dates.
      if (tarjeta && isCheck(tarjeta->Completa)) continue;
      std::string linea = std::exchange(titulo, Spc(26)) + UsingS(vacuna->Descripcion, 16);
      if (tarjeta)
        for (const Fecha dosis : tarjeta->Dosis)
          if (dosis != 0) linea += MFecha(dosis) + " ";
      listado_.Linea(linea);
    }
  }

  void ImprimeRequerimientos(const TAlumno& alumno) {
    // Filled in two passes: each requirement that applies this cycle enters as a fresh record with
    // just the document, number and cycle, then the student's own rows replace those entries. A
    // requirement 3 without a row is therefore taken as owed, and with a row marked complete it
    // isn't printed. The map also puts them in the order of their numbers.
    std::map<int, RAlumReqTipo> debidos;
    std::map<int, TRequeriRec> catalogo;
    for (const TRequeriRec& requisito : Requeri.Todos()) {
      catalogo[requisito.Numero] = requisito;
      if (RequisitoValido(requisito, Ciclo_Actual, alumno.Nacimiento.Fecha, Ciclo_Actual))
        debidos[requisito.Numero] = {.Doc = alumno.Doc, .ReqNro = requisito.Numero, .Ciclo = Ciclo_Actual};
    }
    // A row is judged by its own cycle, so one from another cycle can add a requirement that the
    // first pass left out.
    for (const RAlumReqTipo& fila : AlumReq.Con(alumno.Doc)) {
      const auto requisito = catalogo.find(fila.ReqNro);
      if (fila.ReqNro <= MaxRequeri && requisito != catalogo.end() &&
          RequisitoValido(requisito->second, fila.Ciclo, alumno.Nacimiento.Fecha, Ciclo_Actual))
        debidos[fila.ReqNro] = fila;
    }
    std::string titulo = EOn + "    Requerimientos incompletos : " + EOff;
    for (const auto& [numero, debido] : debidos) {
      if (isCheck(debido.Completo)) continue;
      // Both passes add only numbers that are in catalogo, so the [] here never creates an entry.
      listado_.Linea(std::exchange(titulo, Spc(33)) + UsingS(catalogo[numero].Descripcion, 30));
    }
  }

  // Needs the complete reading that Selecciona makes when IDetallada is on. Empty texts print as
  // underscores and no line is omitted, so each sheet has the same layout and can be filled in by
  // hand.
  void ImprimeDetalle(const TAlumno& a) {
    const auto linea = [&](const std::string& texto = "") { listado_.Sigue(texto); };
    const NacimientoTipo& nac = a.Nacimiento;
    const PediatraInfoTipo& ped = a.PediatraInfo;
    linea(Cadena(ancho_, '-'));
    linea(" Familia: " + StrL(a.NFlia, 5) + "        Nivel: " + StrL(a.Info(Ciclo_Actual).Nivel) +
          "        Sala/Grado/Año: "_cp + UsingS(grado_.NroLetraTurno, 16));
    linea(Cadena(ancho_, '-'));
    linea();
    linea(" Fecha de nacimiento ......... : " + MFecha(nac.Fecha));
    linea(" Lugar de Nacimiento a) Ciudad : " + CStr(nac.Ciudad, 15));
    linea("                     b) Pcia.  : " + CStr(nac.Pcia, 15));
    linea("                     c) Pais   : " + CStr(nac.Pais, 15));
    linea();
    linea(" Colegio Anterior    a) Nombre    : " + CStr(a.ColegioAnt.Nombre, 20));
    linea("                     b) Domicilio : " + CStr(a.ColegioAnt.Domicilio, 20));
    linea();
    linea(" Obra Social: " + CStr(a.OSocial, 66));
    linea(" N. Afiliado: " + CStr(a.NAfiliado, 15));
    linea();
    linea(" Pediatra  : " + CStr(ped.Nombre, 50));
    linea(" Domicilio : " + CStr(ped.Domicilio, 25) + " Tel.: " + CStr(ped.Tel, 20));
    linea(" Urgencias : " + CStr(ped.Urgencias, 50));
    linea();
    linea(" Enfermedades: " + CStr(a.Enfermedad1, 50));
    linea(" Otras Enf.  : " + CStr(a.Enfermedad2, 50));
    linea();
    linea(" Bautizado en : " + CStr(a.Bautismo.Lugar, 25));
    linea("    Localidad : " + CStr(a.Bautismo.Local, 25) + "      Fecha: " + MFecha(a.Bautismo.Fecha));
    linea("    Padrino   : " + CStr(a.Bautismo.Padrino, 30));
    linea("    Madrina   : " + CStr(a.Bautismo.Madrina, 30));
  }

  void ImprimeFamilia(int numero) {
    const auto familia = Flia.Busca(numero);
    if (!familia) {
      listado_.Sigue();
      listado_.Sigue("NO EXISTEN DATOS DE LA FAMILIA !!!");
    } else {
      const auto bloque = [&](std::string_view titulo, const std::vector<std::string>& lineas) {
        listado_.Sigue(titulo);
        for (const std::string& linea : lineas) listado_.Sigue(linea);
      };
      listado_.Sigue(Cadena(ancho_, '-'));
      bloque("Datos del Padre:", DatosDeProgenitor(familia->Padre));
      bloque("Datos del Madre:", DatosDeProgenitor(familia->Madre));
      bloque("Datos Alternativos:", DatosDeAlternativo(familia->Alt1));
      for (const std::string& linea : DatosDeAlternativo(familia->Alt2)) listado_.Sigue(linea);
    }
    // Done with or without a family record, so the next student begins on a new page.
    listado_.LlenaHoja();
  }

  bool porGrado_;
  const OpcionesDeLista& p_;
  int ancho_;
  const std::set<int>* grados_ = nullptr;
  const TAlumno* actual_ = nullptr;
  RGradoTipo grado_;
  int gradoAnterior_ = 0;
  std::string nombresDeGrados_;
  // The lambda holds this, so the object must not be copied or moved while it prints.
  Listado listado_{{.encabezado = [this](int) { Encabeza(); }}};
};

// The students of the level or of the grades whose legajo is asked for, in the order of the list, and the grades
// they are in.
std::vector<TAlumno> Selecciona(FiltroDeLista filtro, const OpcionesDeLista& p, std::set<int>& grados) {
  const LecturaDeAlumno parcial{Al_Parcial | AL_CicloActual, Ciclo_Actual};
  const TRangoCol legajos(p.Legajos);
  TAlumnos lista;
  {
    const Ventana aviso = ShowMsg("Leyendo Alumnos ~...~ ");
    auto alumnos =
        filtro == LF_Grado ? Alumno.DeGrados(p.DGrado, p.HGrado, parcial) : Alumno.DeNiveles(p.Niv, p.Niv, parcial);
    for (const TAlumno& alumno : alumnos) {
      if (ImpreParada()) break;
      if (!legajos.EnRango(alumno.Info(Ciclo_Actual).Legajo)) continue;
      lista.emplace_back(alumno, Ciclo_Actual);
      grados.insert(alumno.Info(Ciclo_Actual).Grado);
    }
  }
  Reordena(lista, OrdenElegido(filtro, p));

  // The detailed sheet, the requirements and the observations ask for the complete record; the
  // rest make do with the partial one.
  const bool completo = isCheck(p.IDetallada) || isCheck(p.IRequeri) || isCheck(p.ISoloObs);
  std::vector<TAlumno> elegidos;
  for (const TAlRec& entrada : lista) {
    auto alumno = Alumno.Busca(entrada.Doc, {completo ? Al_Completo : Al_Parcial, Ciclo_Actual});
    if (!alumno || alumno->Info(Ciclo_Actual).Nivel == 0) continue;
    if (isCheck(p.ISoloObs) && !TieneObservaciones(alumno->Doc)) continue;
    // With IBajas on, leavers stay whatever their date; ImprimeAlumno compares it with FBaja.
    if (alumno->FEgreso != 0 && !isCheck(p.IBajas)) continue;
    elegidos.push_back(std::move(*alumno));
  }
  return elegidos;
}

}  // namespace

void ListaAlumnos2(FiltroDeLista filtro) {
  const Ventana ventana({9, 2, 71, 24},
                        filtro == LF_Grado ? " Listado de Alumnos x Grado " : " Listado de Alumnos x Nivel ");
  while (true) {
    OpcionesDeLista p;
    if (!PideOpciones(filtro, p)) return;
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    std::set<int> grados;
    const std::vector<TAlumno> alumnos = Selecciona(filtro, p, grados);
    ListaDeAlumnos(filtro, p).Imprime(alumnos, grados);
  }
}

}  // namespace tizaro
