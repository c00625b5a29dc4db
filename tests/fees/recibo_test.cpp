// Receipts go on pre-printed forms: every blank, line feed and tab stop lands a text in its box.
#include "fees/billing/recibo.h"

#include <gmock/gmock.h>

#include "platform/cp437.h"
#include "support/consola.h"
#include "support/escuela.h"
#include "support/impreso.h"
#include "tables/students/grados.h"
#include "ui/impresion/impresion.h"
#include "util/traductor.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// Kept apart for the commands ESC B and ESC C: B and C are hexadecimal digits, so written straight
// after \x1b in one literal they would be read as part of the number.
const std::string kEscape = "\x1b";
const std::string kFinDeLinea = "\r\n";
// The last byte is the argument 18 of ESC J. It equals kNormal, but after ESC J it does not end
// condensed type.
const std::string kMedia = "\x1bJ\x12";  // ESC J 18
const std::string kElite = "\x1bM";
const std::string kPica = "\x1bP";
const std::string kCondensada = "\x0f";
const std::string kNormal = "\x12";
const std::string kDoble = "\x0e";

std::string Linea(const std::string& texto) { return texto + kFinDeLinea; }
// The zero byte says that the length is in inches and not in lines. It is added as a string of one
// character because a literal "\0" would convert to an empty string.
std::string Paginas(int pulgadas) { return kEscape + "C" + std::string(1, '\0') + static_cast<char>(pulgadas); }
// Sets the vertical tab stops, as line numbers in rising order closed by a zero byte. Each \v in
// the expected texts moves the paper to the next stop, so a stop too many or too few shifts every
// block after it.
std::string Topes(std::initializer_list<int> lineas) {
  std::string topes = kEscape + "B";
  for (const int linea : lineas) topes += static_cast<char>(linea);
  return topes + std::string(1, '\0');
}

// Ana, of the second level, grade 201, pays March: a fee of 1000, the canteen at half and the insurance, 1150 by the
// 10th and 10 % more after it.
class Recibo : public testing::Test {
 protected:
  Recibo() {
    escuela.Puebla();
    // The 1500 is the grade's own amount. It is printed beside the grade and is not the 1150 that
    // the fee comes to.
    Grado.Guarda({201, "201 A", "GRADO 201", "DOCENTE 201", 1500});
    RFliaTipo familia = Flia.Busca(1).value();
    familia.Recibo_Nombre = "ALVAREZ JUAN";
    familia.Recibo_IVA = 1;
    familia.Recibo_CUIT = "20-12345678-9";
    familia.Recibo_Detalle = "MITRE 1";
    Flia.Guarda(familia);
    // Form 2 prints the Deno of both levels side by side; the others print only that of the fee's
    // level, 2.
    RMaster.NivelInfo[1].Deno = "B-0001";
    RMaster.NivelInfo[2].Deno = "A-1234";
    RMaster.NivelInfo[2].PSub = 40;
    RMaster.Banco_1 = "BANCO NACION CTA 1";
    RMaster.Banco_2 = "BANCO PROVINCIA CTA 2";

    Tarifa tarifa;
    tarifa.Arancel[1] = 1000;
    tarifa.Arancel[2] = 200;
    tarifa.Arancel[3] = 50;
    tarifa.Materia[1] = "ARANCEL";
    tarifa.Materia[2] = "COMEDOR";
    tarifa.Materia[3] = "SEGURO";
    tarifa.Vencimiento[1] = {20260310, 0};
    tarifa.Vencimiento[2] = {20260320, 10};
    RBecaTipo becas;
    becas.FBecas[1] = {50, "MEDIA BECA"};
    // The code has one character for each charge. The 0 in second place gives the canteen the 50 %
    // of MEDIA BECA, so the total is 1000 + 100 + 50 = 1150, and 1265 with the 10 % of the second
    // due date.
    cuota = CalcLiqui("P0P", tarifa, becas, kCuotaEntera, 2);
    // This is a copy: a test that changes the student's record has to read it again before
    // printing.
    alumno = Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}).value();
  }

  // What one receipt sends to the printer, in UTF-8.
  std::string Imprime(int formulario) {
    // The form is chosen by the configuration and not by an argument of Impre_Recibo.
    RConfig.TipoRecibo = formulario;
    Consola consola([&] {
      // Never used by name, but it has to live until the receipt has been printed.
      const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
      Impre_Recibo(alumno, cuota, datos);
    });
    // The name is the same for each print, so a test that prints again removes the file first.
    return AUtf8(escuela.Lee("IMPRESOS/000001.PRN"));
  }

  // The blocks that several forms share.
  std::string Cabecera() const {
    // A \n inside Linea leaves one more blank line, since the line's own ending follows it. The
    // closing \v brings the paper to a tab stop whatever the number of lines above.
    return Linea(Blancos(20) + "ALVAREZ ANA  (1)\n") +
           Linea(kElite + Blancos(5) + "PRIMARIO Leg.Nro.:   15  201 A GRADO 201  DOCENTE 201" + kPica + "\n") +
           Linea(Blancos(35) + "Cuota Nro. :  3/26   Vencimiento : 10/03/26") + "\n\n" + kCondensada +
           Linea(Blancos(44) + "LINEA UNO") + Linea(Blancos(44) + "LINEA DOS") + Linea(Blancos(44) + "LINEA TRES") +
           kNormal + "\v";
  }
  static std::string FechaYNivel() {
    // Double width lasts only to the end of its line, so no code switches it off.
    return Linea(Blancos(50) + kDoble + "16/03/26\n\n") +
           Linea(Blancos(11) + "A-1234" + kCondensada + "     Subvención: " + kNormal + " 40 %");
  }
  // The argument goes before the VAT line: form 4 passes a line feed to print it one line lower,
  // form 3 passes nothing.
  static std::string Destinatario(const std::string& antesDelIva) {
    return Linea("\v" + Blancos(6) + "ALVAREZ JUAN") +
           Linea(antesDelIva + Blancos(6) + Izq("Inscripto", 40) + "20-12345678-9") + Linea("MITRE 1");
  }
  // The words come from Traductor itself, so this checks their place on the form and not their
  // spelling.
  static std::string EnLetras() { return Blancos(12) + "PESOS " + AUtf8(Traductor(1150, 2)); }
  static std::string DelAlumno() {
    return Izq("ALVAREZ ANA", 32) + " 2   15 " + Izq("201 A", 16) + " 3/26" + Blancos(5) + "   1.500,00";
  }
  static std::string Cargos() {
    // Each row has 30 columns for the name, 10 for the price, 5 blank, 20 for the scholarship and
    // 10 for what is left to pay: 200 becomes 100 for the canteen.
    return Linea("ARANCEL" + Blancos(23) + "  1.000,00" + Blancos(5) + Blancos(20) + "  1.000,00") +
           Linea("COMEDOR" + Blancos(23) + "    200,00" + Blancos(5) + Izq("MEDIA BECA", 20) + "    100,00") +
           Linea("SEGURO" + Blancos(24) + "     50,00" + Blancos(5) + Blancos(20) + "     50,00");
  }
  static std::string Vencimientos() {
    // There is no third due date, but its 8 + 3 + 11 columns are still sent as blanks.
    return Linea("10/03/26" + Blancos(3) + "   1.150,00" + Blancos(5) + "20/03/26" + Blancos(3) + "   1.265,00" +
                 Blancos(5) + Blancos(8) + Blancos(3) + Blancos(11));
  }
  static std::string Cheque() {
    return "\n" + Blancos(35) + kCondensada + "***  Ch.: " + Izq("123456", 17) + "Bco.: " + Izq("GALICIA", 17) +
           " ***" + kNormal;
  }

  Escuela escuela;
  TAlumno alumno;
  CuotaLiquidada cuota;
  // Nro_Recibo holds branch and number together: 100,000,123 is printed as 0001-00000123.
  DatosDeRecibo datos{.Cuota = Cuota(3, kAnioDePrueba),
                      .Nivel = 2,
                      .Nro_Debito = 5001,
                      .Nro_Recibo = 100'000'123,
                      .Texto = {{"LINEA UNO", "LINEA DOS", "LINEA TRES"}},
                      .Observ = "PAGO PARCIAL",
                      .Cheque = "123456",
                      .Banco = "GALICIA"};
};

TEST_F(Recibo, Form12x25HasAStubForTheBank) {
  // The stub has two halves. The charges take the left 50 columns, 26 for the name, 14 for the
  // scholarship and 10 for the amount, while the student, number, fee and due date go to their
  // right. Rows below the last charge still send 50 blanks, which keep the right half in its
  // column.
  const std::string talon =
      Linea(Blancos(32) + kElite + "RECIBO: 0001-00000123" + kPica) +
      Linea(Izq("ALVAREZ ANA", 32) + kElite + "DEBITO: " + Blancos(9) + "5001" + kPica + "\n\n") +
      Linea("    2" + Blancos(10) + "15" + Blancos(7) + " 3/26" + Blancos(6) + " 2 / 45.000.015" + kCondensada +
            Blancos(8) + "BANCO NACION CTA 1") +
      Linea(kCondensada + Blancos(94) + "BANCO PROVINCIA CTA 2" + kNormal) + Linea("") +
      Linea("ARANCEL" + Blancos(19) + Blancos(14) + "  1.000,00") +
      Linea("COMEDOR" + Blancos(19) + Izq("MEDIA BECA", 14) + "    100,00" + Blancos(5) + "ALVAREZ ANA") +
      Linea("SEGURO" + Blancos(20) + Blancos(14) + "     50,00") + Linea(Blancos(50)) +
      Linea(Blancos(50) + Blancos(8) + "  15" + Blancos(6) + " 3/26") + Linea(Blancos(50)) + Linea(Blancos(50)) +
      Linea(Blancos(50)) + Linea(Blancos(50) + Blancos(6) + "10/03/26" + Blancos(3) + "   1.150,00") +
      Linea(Izq("PAGO PARCIAL", 50)) + Linea(Blancos(56) + "20/03/26" + Blancos(3) + "   1.265,00" + "\n") +
      Linea("10/03    1.150,00  20/03    1.265,00" + Blancos(2) + Blancos(5) + " " + Blancos(11) + Blancos(2) +
            Blancos(2) + Blancos(8) + Blancos(3) + Blancos(11)) +
      "\n" + Blancos(4) + Izq("123456", 19) + "GALICIA" + "\f";
  // This form sends no page length, only its tab stops. It lacks the stop at 18 that form 4 has,
  // as it prints no block with the family's name and VAT category.
  EXPECT_EQ(Imprime(1), Topes({13, 23, 27, 39, 47, 55, 67}) + Cabecera() + FechaYNivel() + "\v" + EnLetras() + "\v" +
                            Linea(DelAlumno() + "\n\n") + Cargos() + Linea("\vPAGO PARCIAL\n\n") + Vencimientos() +
                            Cheque() + "\v" + talon);
}

TEST_F(Recibo, Form6x25F1IsPrintedTwiceWithTheFirstTwoNamesPreprinted) {
  // The rows of the first two charges start with 30 blanks in place of the name. The third prints
  // its own: 19 blanks, SEGURO and 5 more make the same 30. At the foot the cheque number 123456
  // is cut to five digits.
  const std::string hoja =
      Paginas(6) + Topes({4, 11, 26}) + kPica + kNormal + "\v" + Linea(Blancos(50) + kDoble + "16/03/26") +
      Linea("\v" + Blancos(20) + "B-0001" + Blancos(34) + "A-1234" + "\n") +
      Linea(Blancos(8) + Izq("ALVAREZ ANA", 45) + " 3/26" + Blancos(5)) +
      Linea(Blancos(8) + "Doc.:  2 / 45.000.015" + Blancos(24) + Izq("201 A", 18) + "2-  15") +
      Linea(Blancos(53) + "PRIMARIO") + Linea("") +
      Linea(Blancos(30) + "  1.000,00" + Blancos(5) + Blancos(20) + "  1.000,00") +
      Linea(Blancos(30) + "    200,00" + Blancos(5) + Izq("MEDIA BECA", 20) + "    100,00") +
      Linea(Blancos(19) + "SEGURO" + Blancos(5) + "     50,00" + Blancos(5) + Blancos(20) + "     50,00") +
      Linea("\v" + Blancos(16) + "   1.150,00") + Linea("\nPAGO PARCIAL") + Blancos(14) + "$   1.500,00" + Blancos(12) +
      "| Ch: 12345 Bco: GALICIA" + "\f";
  // The second copy repeats everything, page length and tab stops included.
  EXPECT_EQ(Imprime(2), hoja + hoja);
}

TEST_F(Recibo, Form6x25F2HasTwoCopiesOnOneSheet) {
  const std::string copia = "\v" + kMedia + FechaYNivel() + Destinatario("") + Linea(EnLetras()) + Linea("LINEA UNO") +
                            Linea("LINEA DOS") + Linea("LINEA TRES") + "\v" + kMedia +
                            Linea(DelAlumno() + kMedia + "\n") + Cargos() + Linea("\vPAGO PARCIAL\n" + kMedia) +
                            Linea(Izq("123456, GALICIA", 46) + " 10/03/26 " + Blancos(8) + "   1.150,00");
  // Each copy uses four stops, and those of the second are 36 lines below those of the first: 1,
  // 7, 15 and 28 become 37, 43, 51 and 64. That is half of a 12 inch sheet of 72 lines, so one
  // form feed at the end is enough.
  EXPECT_EQ(Imprime(3),
            Paginas(12) + Paginas(12) + kPica + kNormal + Topes({1, 7, 15, 28, 37, 43, 51, 64}) + copia + copia + "\f");

  std::filesystem::remove(escuela / "IMPRESOS/000001.PRN");
  datos.Tarjeta = "VISA";  // a card wins over the cheque
  // The line ending in front ties the text to the start of its line.
  EXPECT_THAT(Imprime(3),
              HasSubstr(kFinDeLinea + Linea(Izq("PAGADO CON VISA", 46) + " 10/03/26 " + Blancos(8) + "   1.150,00")));
}

TEST_F(Recibo, Form8x25HasTwoCopiesOnSheetsOfTheirOwn) {
  const std::string copia = Cabecera() + FechaYNivel() + Destinatario("\n") + "\v" + EnLetras() + "\v" +
                            Linea(DelAlumno() + "\n\n") + Cargos() + Linea("\vPAGO PARCIAL\n\n") + Vencimientos() +
                            Cheque() + "\f";
  // Here the page length and the stops are sent once for both copies, and each copy ends with its
  // own form feed.
  EXPECT_EQ(Imprime(4), Paginas(8) + Topes({13, 18, 23, 27, 39, 47, 55, 67}) + copia + copia);
}

TEST_F(Recibo, AnUnknownFormPrintsNothing) {
  for (const int formulario : {0, 5}) {
    RConfig.TipoRecibo = formulario;
    Consola consola([&] {
      const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
      Impre_Recibo(alumno, cuota, datos);
    });
    // Imprime would try to read the file, so the printing is repeated here. Preparing the printer
    // does not create the file by itself.
    EXPECT_FALSE(std::filesystem::exists(escuela / "IMPRESOS/000001.PRN")) << formulario;
  }
}

TEST_F(Recibo, WhatIsMissingLeavesItsBoxBlank) {
  // No student number, no level for the fee, a VAT category out of the list and no cheque.
  escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Legajo = 0; });
  alumno = Alumno.Busca(kAna, {Al_Completo, Ciclo_Actual}).value();
  RFliaTipo familia = Flia.Busca(1).value();
  familia.Recibo_IVA = 9;
  // Saved after the student was read, and the receipt still shows it: the family is looked up at
  // the time of printing.
  Flia.Guarda(familia);
  datos.Nivel = 0;
  datos.Cheque = datos.Banco = "";

  const std::string cuatro = Imprime(4);
  // Without a student number the grade goes blank too: 5 columns for the number, 1 between them
  // and 16 for the grade make the 22. The level 2 is still printed, so it does not come from
  // datos.Nivel.
  EXPECT_THAT(cuatro, HasSubstr("\v" + Linea(Izq("ALVAREZ ANA", 32) + " 2" + Blancos(22) + " 3/26" + Blancos(5) +
                                             Der("1.500,00", 11) + "\n\n")));
  EXPECT_THAT(cuatro, HasSubstr(Linea("\n" + Blancos(6) + Blancos(40) + "20-12345678-9")));
  EXPECT_THAT(cuatro, HasSubstr(Linea(Blancos(50) + kDoble + "16/03/26\n\n") + Linea(Blancos(11))));
  // The heading differs from the row above: it prints the missing number as 0 and keeps the grade.
  EXPECT_THAT(cuatro, HasSubstr(Linea(Blancos(20) + "ALVAREZ ANA  (1)\n") +
                                Linea(Blancos(6) + " Leg.Nro.:    0  201 A GRADO 201  DOCENTE 201\n")));
  std::filesystem::remove(escuela / "IMPRESOS/000001.PRN");

  const std::string dos = Imprime(2);
  EXPECT_THAT(dos, HasSubstr(Linea(Blancos(8) + "Doc.:  2 / 45.000.015") + Linea("") + Linea("")));
  // The amount is followed at once by the form feed, so the bar before the cheque is gone as well.
  EXPECT_THAT(dos, HasSubstr(kFinDeLinea + Blancos(14) + "$" + Der("1.500,00", 11) + "\f"));
  std::filesystem::remove(escuela / "IMPRESOS/000001.PRN");
  // The 46 columns of the cheque stay as blanks, or the due date would move to the left.
  EXPECT_THAT(Imprime(3), HasSubstr(kFinDeLinea + Linea(Blancos(46) + " 10/03/26 " + Blancos(8) + "   1.150,00")));
}

TEST_F(Recibo, TheLevelLineTakesTheLargestTypeInWhichItFits) {
  const std::string resto = " Leg.Nro.:   15  201 A GRADO 201  DOCENTE 201";  // 45 with the level's name
  // With the level's name the lines have 45, 53, 63 and 78 characters. The first fits in pica, the
  // second needs elite and the third condensed. The last fits in none and is left out with its
  // blank line; the \v that ends the heading makes up for the missing lines.
  const struct {
    std::string nivel, linea;
  } casos[] = {
      {"", Linea(Blancos(6) + resto + "\n")},
      {"PRIMARIO", Linea(kElite + Blancos(5) + "PRIMARIO" + resto + kPica + "\n")},
      {"EDUCACION PRIMARIA", Linea(kCondensada + Blancos(17) + "EDUCACION PRIMARIA" + resto + kNormal + "\n")},
      {"EDUCACION PRIMARIA SUPERIOR TURNO", ""},
  };
  for (const auto& caso : casos) {
    RMaster.NivelInfo[2].Desc = caso.nivel;
    const std::string recibo = Imprime(1);
    // The lines before and after are part of the match, so the empty case proves that nothing is
    // printed between them.
    EXPECT_THAT(recibo, HasSubstr(Linea(Blancos(20) + "ALVAREZ ANA  (1)\n") + caso.linea +
                                  Linea(Blancos(35) + "Cuota Nro. :  3/26   Vencimiento : 10/03/26")))
        << caso.nivel;
    std::filesystem::remove(escuela / "IMPRESOS/000001.PRN");
  }
}

}  // namespace
}  // namespace tizaro
