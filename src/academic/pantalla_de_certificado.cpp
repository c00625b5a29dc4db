/*
 * Runs the screen shared by the transcripts and holds the wording they have in common.
 * PantallaDeCertificado builds the form once, then for each student goes from the document to the
 * grade lines, the prepared texts, their editing and the printing. What differs between
 * transcripts comes in through FormaDeCertificado, whose arma, prepara and imprime are called
 * without a check and so must be set; muestraAlumno may be left empty. The form's fields are bound
 * to one TParam that lives as long as the loop.
 */
#include "academic/pantalla_de_certificado.h"

#include "platform/archivos.h"
#include "platform/rutas.h"
#include "shapes/browse/campos_de_alumno.h"
#include "tables/students/alumnos.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "util/traductor.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// A document that only a student's may be; the student's name is written after it.
class TInDoc : public TDoc {
 public:
  TInDoc(Punto lugar, std::string_view titulo, DocTipo& documento)
      : TDoc(lugar, titulo, documento), documento_(documento) {}

  // The base class works on the same variable as documento_, so the earlier value is kept and put
  // back when the new document belongs to no student. An empty document is accepted, which lets
  // the field be cleared.
  bool PutStr(std::string& texto) override {
    const DocTipo antes = documento_;
    if (!TDoc::PutStr(texto)) return false;
    if (documento_ == DocTipo{} || Alumno.Busca(documento_, {Al_Parcial, Ciclo_Actual})) return true;
    documento_ = antes;
    return false;
  }

  void Show() override {
    TDoc::Show();
    // The position is taken before the line is cleared, so the name of the previous student
    // disappears even when no new one is found.
    const Punto fin = WhereXY();
    ClrEol();
    if (const auto alumno = Alumno.Busca(documento_, {Al_Parcial, Ciclo_Actual})) WriteStr(fin, "  " + alumno->Nombre);
  }

 private:
  DocTipo& documento_;
};

std::vector<std::string> LeeDefaults(const std::string& nombre) {
  const auto texto = LeeArchivo(RutaReal(SecuPath + nombre));
  return texto ? LineasDe(*texto) : std::vector<std::string>{};
}

// The series and numbers of the sheet and of its registration, which both transcripts have.
void AgregaRegistro(Form& form, TParam& textos) {
  form.Add<FStr>({2, 4}, " Serie      : ", textos.Serie, 6);
  form.Add<FStr>({2, 5}, " R.E.       : ", textos.RE, 6);
  form.Add<FStr>({30, 4}, " L.M. Nº    : "_cp, textos.LMNro, 6);
  form.Add<FStr>({30, 5}, " L.M. Folio : ", textos.LMFolio, 6);
}

}  // namespace

bool EsMujer(const TAlumno& alumno) { return UpCase(alumno.Sexo) != 'M'; }

std::string LineasDelColegio(const TParam& textos) {
  const auto linea = [](const std::string& texto, const char* siVacia) {
    return (Trim(texto).empty() ? std::string(siVacia) : texto) + "\r\n";
  };
  return linea(textos.ColeLinea1, "La Dirección de la Escuela de Enseñanza Media MONTE ALBORADA (DIEGEP________"_cp) +
         linea(textos.ColeLinea2, "Nº 8263). General Quillamedo (152). Puerto Almena, Pcia. de Buenos Aires.___"_cp);
}

std::string NumeroDeDocumento(const TAlumno& alumno) { return "D.N.I. Nº "_cp + Using(alumno.Doc.Numero, 10, 0); }

std::string DiaEnLetras(int dia) {
  // Only the word standing alone is shortened, for use before a noun. The leading blank stays, and
  // callers get it too.
  const std::string palabras = Corta(Traductor(dia, 0), 20);
  return palabras == " UNO" ? " UN" : palabras;
}

std::string AnioEnLetras(int anio) {
  const std::string palabras = Traductor(anio, 0);
  // Dropping three characters turns " UN MIL NOVECIENTOS" into " MIL NOVECIENTOS", with the
  // leading blank kept.
  return palabras.starts_with(" UN M") ? palabras.substr(3) : palabras;
}

std::string Reemplaza(std::string texto, std::string_view marca, std::string_view por) {
  // The search resumes after the inserted text, so a replacement that contains the mark is not
  // replaced again: "N" by "NN" ends after one step. The mark must not be empty, since an empty
  // one is found at every position.
  for (size_t donde = texto.find(marca); donde != std::string::npos; donde = texto.find(marca, donde + por.size()))
    texto.replace(donde, marca.size(), por);
  return texto;
}

void PantallaDeCertificado(const FormaDeCertificado& forma) {
  DocTipo documento;
  TParam textos;
  TInDoc campoDeDocumento({2, 2}, " Documento (T-NN): ", documento);
  Form form;
  AgregaRegistro(form, textos);
  forma.arma(form, textos);

  const Ventana ventana({2, 2, 79, 24}, " Impresión de Certificados "_cp);
  WriteCStr({1, forma.filaDeAyuda}, "            ~F2~:Imprime Certificado                 ~ESC~:Sale");
  for (const int fila : forma.reglas) Regla(fila);
  WriteStr({32, forma.filaDelEncabezado}, " Encabezado ");
  WriteStr({36, forma.filaDelPie}, " Pie ");
  while (true) {
    // Each turn starts from blank texts, also after a cancelled or finished print. Assigning in
    // place keeps the fields bound to these same variables.
    textos = {};
    documento = {};
    campoDeDocumento.Show();
    form.Show();
    char tecla = CSkip;
    while (tecla != CSave && tecla != CEnter && tecla != CEsc) tecla = campoDeDocumento.Edit();
    if (tecla == CEsc) return;
    const auto alumno = Alumno.Busca(documento, {Al_Completo, Ciclo_Actual});
    if (!alumno) continue;

    TLineCol lineas;
    {
      const Ventana aviso = ShowMsg("Analizando calificaciones ~...~");
      lineas = LeeLineas(documento);
    }
    if (lineas.empty()) {
      Mensaje(" ERROR !! ", "El alumno solicitado no tiene información de calificaciones."_cp);
      continue;
    }
    // The name is set before prepara runs, so prepara finds it there and has the last word on it.
    textos.Nombre = alumno->Nombre;
    forma.prepara(textos, *alumno, lineas, LeeDefaults(forma.defaults));
    if (forma.muestraAlumno) forma.muestraAlumno(*alumno);
    form.Show();
    if (form.EditaHasta({CSave, CEsc}) != CSave) continue;
    Impresion impresion = ResetImpre();
    if (!impresion) continue;
    forma.imprime(textos, *alumno, lineas);
    impresion.FinImpre();
  }
}

}  // namespace tizaro
