/*
 * Prints the Polimodal transcript on the two sides of one sheet and sets up the screen where its
 * texts are edited. PantallaDeCertificado takes Prepara, Arma and Imprime as callbacks, all
 * working on a TParam: Prepara fills the texts, Arma ties form fields to them and Imprime reads
 * them. Imprime sends the heading, the year blocks through HojaPolimodal, the average and, once
 * the user has turned the sheet, Dorso. Printer modes set in one step stay in force for the next,
 * so the order of the steps matters.
 */
#include "academic/certificados.h"
#include "academic/hoja_de_analitico.h"
#include "academic/pantalla_de_certificado.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "util/documento.h"
#include "util/numeros.h"
#include "util/traductor.h"

namespace tizaro {
namespace {

constexpr int kBloques = 3;
constexpr int MaxLineasxAno = 18;

constexpr std::array<const char*, 3> kNombresVacios = {"PRIMER AÑO"_cp, "SEGUNDO AÑO"_cp, "TERCER AÑO"_cp};
constexpr std::array<const char*, 12> kMeses2 = {"ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
                                                 "JULIO", "AGOSTO",  "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE."};
// The condition code is the index, so the order must follow the codes from cdAdeuda to cdEqui.
constexpr std::array<const char*, 5> kCondiciones = {"NO ACREDITA", "REGULAR", "REG.RECUP.", "LIBRE", "EQUIVALENCIA"};

std::string MesLargo(Fecha fecha) {
  // A date whose month is outside 1 to 12 gives an empty text instead of reading past the table.
  // Month 9 takes entry 8, "SETIEMBRE".
  const int mes = GetFMes(fecha);
  return mes >= 1 && mes <= 12 ? kMeses2[mes - 1] : "";
}

class HojaPolimodal : public HojaDeAnalitico {
 public:
  HojaPolimodal() : HojaDeAnalitico(kBloques, MaxLineasxAno) {}

 private:
  void EncabAsig() override {
    // The base class calls this for each block, but the three blocks run on down one side, so a
    // single set of column titles serves them.
    if (Bloque() != 1) return;
    Println(
        "─────────────────┬─────────┬─────────┬───────────────────────────────┬───────────────────────────┬"
        "─────────────────────────────────"_cp);
    Print(
        "    CONDICION    |   MES   |   AÑO   |    ESPACIO CURRICULAR         |       CALIFICACION        |"
        "        ESTABLECIMIENTO          "_cp);
    Print(Avance(18) + CR);
    Println(kSeparacionDeBloques);
  }

  void Relleno() override {
    // Print leaves the line open and the CR that starts the next text goes back to its left edge,
    // so the hyphens strike through the ruled blank line. Both are 131 columns wide; a change to
    // one width needs the same change in the other.
    Print(std::string(131, '-'));
    Println(CR + "_________________│_________│_________│"_cp +
            "_______________________________│___________│_______________│_________________________________"_cp);
  }

  // The year's name stands centred on its result.
  void Resultado() override {
    // The name spans the first three cells, 17 + 1 + 9 + 1 + 9 = 37 columns, so the bar after it
    // falls where the subject column begins.
    Print(UsingS(Centrado(NombreDelAno(), 37), 37) + "│      "_cp + TextoDelResultado());
    // Block 3 ends the side and gets the closing rule. Blocks 1 and 2 get a line of underscores
    // that keeps the wide first cell open, without the two inner bars.
    if (Bloque() % kBloques == 0) {
      Println();
      Println(
          "─────────────────────────────────────┴───────────────────────────────┴───────────┴───────────────┴"
          "─────────────────────────────────"_cp);
    } else {
      Print(Avance(18) + CR);
      Println(
          "_____________________________________│_______________________________│___________│_______________│"
          "_________________________________"_cp);
    }
  }

  std::string NombreVacio(int bloque) const override {
    // Blocks count from 1, and a number above kBloques gives an empty name.
    return bloque <= kBloques ? std::string(kNombresVacios[bloque - 1]) : "";
  }

  std::string Condicion(int condicion) const override {
    // The leading "_" and the 16 columns fill the 17 of the first cell. A code outside the table
    // leaves the cell without a text.
    return "_" + Using_(condicion >= cdAdeuda && condicion <= cdEqui ? kCondiciones[condicion] : "", 16);
  }
  std::string MesYAnoAdeudado() const override { return "│_"_cp + Using_("-------", 8) + "│___----__"_cp; }
  std::string NotaAdeudada() const override { return "│NO ACREDITA│_-----------___"_cp; }
  std::string ColumnaDeAsignatura(const std::string* descripcion) const override {
    // A null description, for a subject that the year's list does not hold, leaves a blank of the
    // same 30 columns so that the later cells keep their place.
    return "│_"_cp + (descripcion ? Using_(*descripcion, 30) : std::string(30, '_'));
  }
};

void Encabezamiento(const TParam& textos, const TAlumno& alumno) {
  Print(PicaOn + CondOff + Interlineado6);
  Print(Avance(72));
  Println(LQOn + EOn + "REPUBLICA ARGENTINA" + EOff + LQOff);
  Print(LQOn + EOn + UsingS("PROVINCIA DE BUENOS AIRES", 60) + EOff);
  Println(LQOff + CondOn + "Serie:" + Using_(textos.Serie, 8) + "RE: " + Using_(textos.RE, 8));
  Print(CondOn + UsingS("DIRECCION GENERAL DE CULTURA Y EDUCACION", 103));
  Println("LM: " + Using_(textos.LMNro, 10) + "F°: "_cp + Using_(textos.LMFolio, 8));
  Println(CondOn + "DIRECCION PROVINCIAL DE EDUCACION DE GESTION PRIVADA");
  Println();
  Print(CondOff + LQOn);
  Print(LineasDelColegio(textos));
  Print("Certifica que " + Using_(textos.Nombre, 55) + " ");
  Println(EsMujer(alumno) ? "nacida" : "nacido");
  Println(Using_(textos.Nacimiento, 76));
  Print(NumeroDeDocumento(alumno));
  Println("_ cursó los estudios que a continuación se expresan, con"_cp);
  Println("validez conferida por la Ley Federal de Educación Nº 24.195,  Ley Provincial"_cp);
  Println("de Educación Nº 11.612, Decreto  1276/96, y resolución Nº 4061/01."_cp);
  Println(" ");
  Println(EOn + "NIVEL DE EDUCACION POLIMODAL" + EOff);
  // Leaves the printer in condensed type with the line spacing of the blocks. HojaPolimodal sets
  // neither, and its 131-column lines count on them.
  Print(LQOff + CondOn + Interlineado216(34));
}

void Dorso(const TParam& textos, const TAlumno& alumno) {
  const Fecha hoy = GetFecha();
  // The front ended in condensed draft type, so the modes for the 76-column text have to be set
  // again here.
  Print(CondOff + LQOn + Interlineado6);
  Print(Interlineado72(18));
  Print(LF + LF + LF + LF);
  // The label takes 15 columns, which is why this first line of the observations holds 61 and the
  // others 76.
  Println(Avance(18) + "OBSERVACIONES: " + Using_(textos.Pie1, 61));
  for (const std::string* pie : {&textos.Pie2, &textos.Pie3, &textos.Pie4, &textos.Pie5}) Println(Using_(*pie, 76));
  Println("Se extiende el presente certificado, sin raspaduras ni enmiendas, en _______");
  Println("Puerto Almena, Pcia. de Buenos Aires a los" + Using_(DiaEnLetras(GetFDia(hoy)), 19) + "días del mes de"_cp);
  Println(Using_(Using_(MesLargo(hoy), 12) + " del año"_cp + AnioEnLetras(GetFAnio(hoy)) + ".", 76));
  Println(LF + LF + EliteOn);
  // No line end follows the name: Avance and CR place the document number that comes next.
  Print(textos.Nombre + Avance(36) + CR);
  Print(NumeroDeDocumento(alumno));
  Println("                                    ________________   ________________");
  Println("    Interesad" + std::string(EsMujer(alumno) ? "a" : "o") +
          "                     Sello                  Secretario/a        Director/a");
  for (int i = 0; i < 3; ++i) Println();
  Println(EliteOn + "CERTIFICO que las firmas que anteceden (Secretario/a, Director/a) son auténticas"_cp);
  Println(std::string(13, '\n') + PicaOn);
  Println("CERTIFICO que las firmas de los funcionarios que expiden");
  Println("este título coinciden con las originales obrantes en nuestros"_cp);
  Println("registros.");
  Println();
  Println("La Plata.................................");
  Println("Dirección Provincial de Educación de Gestión Privada."_cp);
  Print(LQOff + Interlineado6 + FF);
}

void Imprime(const TParam& textos, const TAlumno& alumno, const TLineCol& lineas) {
  Encabezamiento(textos, alumno);
  // The block counter of a sheet object only goes up, so each print needs a new object to start
  // from block 1.
  const bool completo = HojaPolimodal().ImprimeBloques(lineas);
  Println(textos.TextoPromedio);
  Print(std::string(131, U'─'_cp));
  if (!completo) return;
  // The front is ejected and handed over before the question is put, because the user must have
  // that sheet in hand to turn it. A refusal cancels the job and the back is not sent.
  Print(FF);
  EntregaImpre();
  if (!MensajeConf(" ATENCION !!! ", "De vuelta la hoja y presione [S] para continuar")) {
    CancelImpre();
    return;
  }
  Dorso(textos, alumno);
}

std::string TextoDeNacimiento(const NacimientoTipo& nacimiento) {
  // The pieces add up to exactly 76 columns: 3 + 15 + 7 + 14 + 8 + 2 + 4 + 10 + 9 + 4. Widening
  // one of them makes Corta take the end of the year away.
  return Corta("en " + Using_(nacimiento.Ciudad, 15) + " Pcia. " + Using_(nacimiento.Pcia, 14) + " el día "_cp +
                   Using_(std::to_string(GetFDia(nacimiento.Fecha)), 2) + " de " +
                   Using_(MesLargo(nacimiento.Fecha), 10) + " del año "_cp + StrLCero(GetFAnio(nacimiento.Fecha), 4),
               76);
}

// The defaults file gives the two lines of the school and the five of the observations, in which the student and
// the average may be named.
void Prepara(TParam& textos, const TAlumno& alumno, const TLineCol& lineas, const std::vector<std::string>& defaults) {
  const double general = PromedioGral(lineas);
  const std::string promedio = Traductor(general, 2);
  textos.Nacimiento = TextoDeNacimiento(alumno.Nacimiento);
  // With fewer than two lines there is no full school heading, so the built-in title is used.
  // ColeLinea2 and Pie3 to Pie5 are left as they came.
  if (defaults.size() < 2) {
    textos.ColeLinea1 = Corta(defaults.empty() ? "" : defaults[0], 76);
    textos.Pie1 = "Ha obtenido el título de BACHILLER CONTABLE. Plan aprobado"_cp;
    textos.Pie2 = Corta("por RM 2265/79 con promedio general " + promedio + ".", 76);
  } else {
    const bool mujer = EsMujer(alumno);
    // Gives line n of the defaults, or an empty text when the file is shorter, with its marks
    // filled in. For a girl "@A" becomes "La alumna" and "acreedor@S" becomes "acreedora"; for a
    // boy the "@S" simply goes. The cut comes last, as the replacements change the length.
    const auto linea = [&](size_t n, int largo) {
      std::string texto = n < defaults.size() ? defaults[n] : std::string();
      texto = Reemplaza(texto, "@P", promedio);
      texto = Reemplaza(texto, "@S", mujer ? "a" : "");
      texto = Reemplaza(texto, "@A", mujer ? "La alumna" : "El alumno");
      texto = Reemplaza(texto, "@N", alumno.Nombre);
      texto = Reemplaza(texto, "@D", DocumentoStr(alumno.Doc));
      return Corta(Reemplaza(texto, "@P", promedio), largo);
    };
    textos.ColeLinea1 = Corta(defaults[0], 76);
    textos.ColeLinea2 = Corta(defaults[1], 76);
    textos.Pie1 = linea(2, 61);
    textos.Pie2 = linea(3, 76);
    textos.Pie3 = linea(4, 76);
    textos.Pie4 = linea(5, 76);
    textos.Pie5 = linea(6, 76);
  }
  textos.TextoPromedio = " PROMEDIO GENERAL: ";
  // Without an average above 0 only the label stays, and the user can complete it in the form.
  if (general > 0) textos.TextoPromedio += Using(general, 5, 2) + " (" + promedio + ")";
  textos.TextoPromedio = Corta(textos.TextoPromedio, 76);
}

void Arma(Form& form, TParam& textos) {
  // Each width repeats the limit that Prepara cuts the same text to, and the space Imprime gives
  // it on paper. Change the three together.
  form.Add<FStr>({1, 7}, "", textos.ColeLinea1, 76);
  form.Add<FStr>({1, 8}, "", textos.ColeLinea2, 76);
  form.Add<FStr>({1, 9}, "Certifica que ", textos.Nombre, 55);
  form.Add<FStr>({1, 10}, "", textos.Nacimiento, 76);
  form.Add<FStr>({1, 12}, "", textos.TextoPromedio, 76);
  form.Add<FStr>({1, 14}, "OBSERVACIONES: ", textos.Pie1, 61);
  form.Add<FStr>({1, 15}, "", textos.Pie2, 76);
  form.Add<FStr>({1, 16}, "", textos.Pie3, 76);
  form.Add<FStr>({1, 17}, "", textos.Pie4, 76);
  form.Add<FStr>({1, 18}, "", textos.Pie5, 76);
}

}  // namespace

void AnaliticosPolimodal() {
  // The rules stand on the rows that Arma leaves free: 6 above the heading, 11 and 13 around the
  // average, 19 below the observations. Moving a field means checking these rows.
  PantallaDeCertificado({.arma = Arma,
                         .reglas = {6, 11, 13, 19},
                         .filaDelEncabezado = 6,
                         .filaDelPie = 13,
                         .filaDeAyuda = 21,
                         .prepara = Prepara,
                         .imprime = Imprime,
                         .muestraAlumno =
                             [](const TAlumno& alumno) {
                               // On the row of the name, the label takes columns 1 to 14 and the
                               // field 15 to 69, so column 71 follows after one blank.
                               WriteStr({71, 9}, EsMujer(alumno) ? "nacida" : "nacido");
                             },
                         .defaults = "ANA_POLI.TXT"});
}

}  // namespace tizaro
