/*
 * Prints the six-year secondary transcript, three years on each side of the sheet, and sets up the
 * screen for its texts. PantallaDeCertificado takes Prepara to fill the TParam, Arma to tie form
 * fields to it and Imprime to print it. Imprime sends the heading, the blocks through
 * HojaSecundaria and the closing text. The change of side happens inside the blocks, when the
 * heading of block 4 is asked for, so a refusal there reaches Imprime as a false result from
 * ImprimeBloques.
 */
#include "academic/certificados.h"
#include "academic/hoja_de_analitico.h"
#include "academic/pantalla_de_certificado.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "util/numeros.h"
#include "util/traductor.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kBloques = 6;
constexpr int kLineasPorBloque = 20;

constexpr std::array<const char*, 6> kNombresVacios = {"PRIMER AÑO"_cp, "SEGUNDO AÑO"_cp, "TERCER AÑO"_cp,
                                                       "CUARTO AÑO"_cp, "QUINTO AÑO"_cp,  "SEXTO AÑO"_cp};
constexpr std::array<const char*, 12> kMeses2 = {"ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
                                                 "JULIO", "AGOSTO",  "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
// Entry 0 is empty because Condicion deals with cdAdeuda before it looks here. The other entries
// are found by their condition code.
constexpr std::array<const char*, 5> kCondiciones = {"", "REGULAR", "REG.RECUP.", "LIBRE", "EQUIVALENCIA"};

std::string MesLargo(Fecha fecha) {
  const int mes = GetFMes(fecha);
  return mes >= 1 && mes <= 12 ? kMeses2[mes - 1] : "";
}

class HojaSecundaria : public HojaDeAnalitico {
 public:
  HojaSecundaria() : HojaDeAnalitico(kBloques, kLineasPorBloque) {}

 private:
  void EncabAsig() override {
    // Only blocks 1 and 4 open a side of the sheet and need the column titles.
    if (Bloque() != 1 && Bloque() != 4) return;
    // The note closes the front, which is ejected and handed over before the user is asked to turn
    // it. ImprimeBloques fills up to six blocks even for a student with fewer years, so this step
    // also comes in a short transcript.
    if (Bloque() == 4) {
      Print("(1) Reservado p/uso de la D.I.E.G.E.P./D.E.M.T y A." + FF);
      EntregaImpre();
      if (!MensajeConf(" ATENCION !!! ", "De vuelta la hoja y presione [S] para continuar")) {
        // The titles are left out after a refusal; ImprimeBloques finds the job cancelled and
        // returns false.
        CancelImpre();
        return;
      }
      Print(Avance(54));
    }
    Println(
        "─────────────────┬─────────┬─────────┬───────────────────────────────┬───────────────────────────┬"
        "─────────────────────────────────"_cp);
    Print(
        "                 │         │         │                               │      CALIFICACIONES       │"
        "                                 "_cp);
    Print(Avance(15) + CR);
    // The titles are built from three texts, each left open by Print and followed by its own
    // Avance and CR, so that the spacing between them can differ from the normal line spacing.
    Print(
        "    CONDICION        MES       AÑO          ASIGNATURA                ───────────────────────────"
        "         ESTABLECIMIENTO          "_cp);
    Print(Avance(21) + CR);
    Print(
        "                 │         │         │                               │   En Nº   │   En Letras   │"
        "                                 "_cp);
    Print(Avance(18) + CR);
    Println(kSeparacionDeBloques);
  }

  // The year's name on transcripts reads downwards from the block's third line.
  std::string LetraDelNombre() const {
    // Contador() holds the lines already printed in the block, so it is 2 on the third line and
    // gives letter 1. "PRIMER AÑO" has 10 characters and runs from the third line to the twelfth.
    // A name longer than 18 loses its end in a block of 20 lines.
    const int letra = Contador() - 1;
    if (Contador() > 1 && letra <= Largo(NombreDelAno())) return std::string(1, NombreDelAno()[letra - 1]);
    return "";
  }

  void Relleno() override {
    // The hyphens and the ruled line share one print line through the CR, which strikes the blank
    // out. The letter of the year's name is kept here too, since the name may run on past the last
    // subject.
    Print(std::string(131, '-'));
    const std::string letra = LetraDelNombre();
    Println(CR + "_________________│_________│___19....│ "_cp + (letra.empty() ? " " : letra) +
            "    _________________________│___________│_______________│_________________________________"_cp);
  }

  void Resultado() override {
    Print("                 │         │         │      "_cp + TextoDelResultado());
    // Blocks 3 and 6 are the last of their sides and close with a rule; the others end in the
    // separator that leads into the next block.
    if (Bloque() % 3 == 0) {
      Println();
      Println(
          "─────────────────┴─────────┴─────────┴───────────────────────────────┴───────────┴───────────────┴"
          "─────────────────────────────────"_cp);
    } else {
      Print(Avance(18) + CR);
      Println(kSeparacionDeBloques);
    }
  }

  std::string NombreVacio(int bloque) const override {
    return bloque <= kBloques ? std::string(kNombresVacios[bloque - 1]) : "";
  }

  std::string Condicion(int condicion) const override {
    // A pending subject shows dashes instead of a condition. The test has to come first, as the
    // table has no text for it.
    if (condicion == cdAdeuda) return "_" + Using_("----------", 16);
    return "_" + Using_(condicion > 0 && condicion <= cdEqui ? kCondiciones[condicion] : "", 16);
  }
  std::string MesYAnoAdeudado() const override { return "│_"_cp + Using_("-------", 8) + "│   19...."_cp; }
  std::string NotaAdeudada() const override { return "│_ADEUDA____│_-----------___"_cp; }

  std::string ColumnaDeAsignatura(const std::string* descripcion) const override {
    const std::string letra = LetraDelNombre();
    // Both forms take 7 columns before the description, bar included: 1 + 6 without a letter, 1 +
    // 1 + 1 + 4 with one. With the 25 of the description that makes 32, the width the titles give
    // this column.
    return (letra.empty() ? "│      "_cp : "│ "_cp + letra + "    ") +
           (descripcion ? Using_(*descripcion, 25) : std::string(25, '_'));
  }
};

void LineaDeNacimiento(const NacimientoTipo& nacimiento) {
  // City and province share 30 columns. A city of 20 letters leaves 10 for the province, so the
  // rest of the line starts at the same place as with the usual 15 and 15.
  if (Largo(nacimiento.Ciudad) <= 15) {
    Print("en " + Using_(nacimiento.Ciudad, 15) + " Pcia. " + Using_(nacimiento.Pcia, 15));
  } else {
    Print("en " + nacimiento.Ciudad + " Pcia. " + Using_(nacimiento.Pcia, 30 - Largo(nacimiento.Ciudad)));
  }
  Print(" el día "_cp + Using_(std::to_string(GetFDia(nacimiento.Fecha)), 2));
  Print(" de " + Using_(MesLargo(nacimiento.Fecha), 9));
  Println(" del año "_cp + StrLCero(GetFAnio(nacimiento.Fecha), 4));
}

void Encabezamiento(const TParam& textos, const TAlumno& alumno) {
  Print(PicaOn + CondOff + Interlineado6);
  Print(Avance(72));
  Println(LQOn + EOn + "PROVINCIA DE BUENOS AIRES" + EOff + LQOff);
  Println(CondOn + "DIRECCION GENERAL DE CULTURA Y EDUCACION");
  Print(Interlineado72(18));
  Println(Spc(105) + "Serie ...: " + Using_(textos.Serie, 10));
  Println(Spc(105) + "R.E. ....: " + Using_(textos.RE, 10));
  Println(Spc(105) + "L.M.Nº ..: "_cp + Using_(textos.LMNro, 10));
  Println(Spc(105) + "L.M.Folio: " + Using_(textos.LMFolio, 10));
  Println();
  Print(CondOff + LQOn);
  Print(LineasDelColegio(textos));
  Print("Certifica que " + Using_(textos.Nombre, 55) + " ");
  Println(EsMujer(alumno) ? "nacida" : "nacido");
  // The birth line is built from the student's record at this point, not from the TParam, so it is
  // not among the texts that Arma lets the user change.
  LineaDeNacimiento(alumno.Nacimiento);
  Println("Cédula de Identidad de la Policía de ___----------------____ Nº___--------__"_cp);
  Print(NumeroDeDocumento(alumno));
  Println("__ D.M. --- aprobó las materias que, con sus respectivas"_cp);
  // The fixed words take 26 columns and Enc1 up to 50, which makes the 76 of the line. The label
  // in Arma is 26 wide as well, so the screen shows the text as it will fall.
  Println(Using_("notas, abajo se expresan: " + textos.Enc1, 76));
  Println(Using_(textos.Enc2, 76));
  // The blocks rely on the condensed type and the line spacing set here, as HojaSecundaria does
  // not set them.
  Println(LQOff + CondOn + Interlineado216(34));
}

void Pie(const TParam& textos, const TAlumno& alumno) {
  const Fecha hoy = GetFecha();
  // Goes back to the type of the 76-column text after the condensed blocks.
  Print(CondOff + LQOn + Interlineado6);
  Println(Avance(18) + "OBSERVACIONES: " + Using_(textos.Pie1, 61));
  Println(Using_(textos.Pie2, 76));
  Print(Interlineado72(18));
  Println(Using_(textos.Pie3, 76));
  Println("   Estudios con validez establecida por el Decreto Ley Nacional Nº 19.988/72"_cp);
  Println("y regímenes provinciales concordantes."_cp);
  Println("   En fe de lo cual, se extiende el presente certificado, sin raspaduras ni");
  Println("enmiendas, en Puerto Almena, Pcia. de Buenos Aires a los" + Using_(DiaEnLetras(GetFDia(hoy)), 19));
  Println(Using_(
      "días del mes de "_cp + Using_(MesLargo(hoy), 12) + " del año"_cp + AnioEnLetras(GetFAnio(hoy)) + " para", 76));
  Println(Using_("ser presentado ante quien corresponda.", 76));
  Println();
  // The name is left without a line end; Avance and CR set where the document number begins.
  Print(textos.Nombre + Avance(36) + CR);
  Print(NumeroDeDocumento(alumno));
  Println("                                    ___________________");
  Println("    Interesad" + std::string(EsMujer(alumno) ? "a" : "o") +
          "                     Sello                      Empleado");
  Println();
  Println("___________________        ______________________       ___________________");
  Println("    Secretaria             Regente o Vicedirector             Directora");
  Print(LQOff + CondOn + "(1) Certifico que las firmas que anteceden son auténticas"_cp);
  // Restores the normal width and spacing and ejects the back of the sheet.
  Print(CondOff + Interlineado6 + FF);
}

void Imprime(const TParam& textos, const TAlumno& alumno, const TLineCol& lineas) {
  Encabezamiento(textos, alumno);
  // A stopped or cancelled sheet must not get the closing text, which carries the date and the
  // signatures. The sheet object is new for each print because its block counter is not set back.
  if (!HojaSecundaria().ImprimeBloques(lineas)) return;
  Pie(textos, alumno);
}

// The defaults file gives, line by line, the two lines of the school, the two of the title and the three of the
// observations. A file of less than two lines is not the school's.
void Prepara(TParam& textos, const TAlumno& alumno, const TLineCol& lineas, const std::vector<std::string>& defaults) {
  const std::string promedio = Traductor(PromedioGral(lineas), 2);
  const std::string a = EsMujer(alumno) ? "a" : "";
  // The built-in title takes the place of the missing lines, and a single line, if there is one,
  // is still used for the school. ColeLinea2 and Pie3 keep what they had.
  if (defaults.size() < 2) {
    textos.ColeLinea1 = Corta(defaults.empty() ? "" : defaults[0], 76);
    textos.Enc1 = Corta("haciéndose acreedor"_cp + a + " al título de BACHILLER"_cp, 50);
    textos.Enc2 = "CONTABLE.";
    textos.Pie1 = "Ha obtenido el título de BACHILLER CONTABLE. Plan aprobado"_cp;
    textos.Pie2 = Corta("por RM 2265/79 con promedio general " + promedio + ".", 76);
    return;
  }
  // Lines beyond the end of the file count as empty, so a file of two to six lines is accepted.
  const auto linea = [&](size_t n) { return n < defaults.size() ? defaults[n] : std::string(); };
  textos.ColeLinea1 = Corta(linea(0), 76);
  textos.ColeLinea2 = Corta(linea(1), 76);
  // Only the title knows "@S" and only the first two observations know "@P"; in the other lines
  // such marks would be printed as they are. Cutting after the replacement keeps the result within
  // the field.
  textos.Enc1 = Corta(Reemplaza(linea(2), "@S", a), 50);
  textos.Enc2 = Corta(Reemplaza(linea(3), "@S", a), 76);
  textos.Pie1 = Corta(Reemplaza(linea(4), "@P", promedio), 61);
  textos.Pie2 = Corta(Reemplaza(linea(5), "@P", promedio), 76);
  textos.Pie3 = Corta(linea(6), 76);
}

void Arma(Form& form, TParam& textos) {
  // The widths are the limits used in Prepara and on paper, so a change here has to be made there
  // too.
  form.Add<FStr>({1, 8}, "", textos.ColeLinea1, 76);
  form.Add<FStr>({1, 9}, "", textos.ColeLinea2, 76);
  form.Add<FStr>({1, 10}, "Certifica que ", textos.Nombre, 55);
  form.Add<FStr>({1, 11}, "...  , abajo se expresan: ", textos.Enc1, 50);
  form.Add<FStr>({1, 12}, "", textos.Enc2, 76);
  form.Add<FStr>({1, 15}, "OBSERVACIONES: ", textos.Pie1, 61);
  form.Add<FStr>({1, 16}, "", textos.Pie2, 76);
  form.Add<FStr>({1, 17}, "", textos.Pie3, 76);
}

}  // namespace

void Analiticos() {
  // The fields of Arma fill rows 8 to 12 and 15 to 17, and the rules take the rows around them: 7,
  // 13, 14 and 18.
  PantallaDeCertificado({.arma = Arma,
                         .reglas = {7, 13, 14, 18},
                         .filaDelEncabezado = 7,
                         .filaDelPie = 14,
                         .filaDeAyuda = 20,
                         .prepara = Prepara,
                         .imprime = Imprime,
                         .defaults = "ANALITIC.TXT"});
}

}  // namespace tizaro
