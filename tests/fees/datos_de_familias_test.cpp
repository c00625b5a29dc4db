/*
 * Checks the export of the families with charged fees to FAMILIAS.TXT, a comma-separated file, and
 * the control list printed with it. The text helpers are tested first, then a line built from a
 * family in memory, and last the whole run from the menu over a populated school. The columns of a
 * line must match the header in number and order.
 */
#include "fees/debits/datos_de_familias.h"

#include <gmock/gmock.h>

#include "platform/archivos.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kEncabezado =
    R"("APELLIDO","NOMBRE","CALLE","NUMERO","PISO","DPTO","COD POSTAL","LOCALIDAD","TELEFONO","TIPO DOC","NRO DOC",)"
    R"("SEXO","EST CIVIL","FECHA NACIM")"
    "\r\n";

TEST(CheqLetras, CapitalsWithoutAccentsAndPunctuationAsBlanks) {
  EXPECT_EQ(CheqLetras("Av. Colón 1.234"_cp, false), "AV  COLON 1 234");
  EXPECT_EQ(CheqLetras("(á é í ó ú Ü)[-/;:]"_cp, false), " A E I O U U       ");
  // The ñ and the lower-case ü are not among the letters that the services fold.
  EXPECT_EQ(CheqLetras("peña, güiro"_cp, false),
            "PE\xA4"
            "A, G\x81IRO");
  // With true the comma becomes a blank too. The expected text is cut after \xA4 because the A
  // that follows would otherwise be read as one more hexadecimal digit.
  EXPECT_EQ(CheqLetras("peña, güiro"_cp, true),
            "PE\xA4"
            "A  G\x81IRO");
}

TEST(Iniciales, WholeWordsWhileTheyFitThenInitials) {
  struct Caso {
    std::string_view apellido, nombres, esperado;
  };
  // Beside a surname of nine letters MARIA stays whole when one initial follows, but shrinks to M
  // when three do: the room for the later initials counts too. Repeated blanks between names
  // collapse into one.
  for (const Caso& caso :
       {Caso{"RODRIGUEZ", "MARIA JOSEFINA", "MARIA J"}, Caso{"GARCIA", "PEDRO ANTONIO LUIS", "PEDRO A L"},
        Caso{"FERNANDEZ", "MARIA DE LOS ANGELES", "M D L A"}, Caso{"PAZ", "  ANA   BELEN  ", "ANA BELEN"}})
    EXPECT_EQ(Iniciales(caso.apellido, caso.nombres), caso.esperado) << caso.apellido;
}

TEST(LineaDeDatosFlia, TheHolderIsTheFatherForPAndOtherwiseTheMother) {
  RFliaTipo familia{.Numero = 4, .Responsable = 'P'};
  // Te is left empty, so the line shows TeLab as the telephone.
  familia.Padre = {.Apellido = "Gómez"_cp,
                   .Nombres = "Pedro",
                   .Nacimiento = {.Fecha = 19750304},
                   .Doc = {kDocDni, 20123456},
                   .EstadoCivil = 1,
                   .Dir_Calle = "Av. Colón"_cp,
                   .Dir_Nro = "1.234",
                   .Dir_Piso = "2",
                   .Dir_Depto = "b",
                   .CPostal = 9517,
                   .Localidad = "Puerto Almena",
                   .TeLab = "4412-000"};
  familia.Madre = {.Apellido = "FERNANDEZ",
                   .Nombres = "MARIA DE LOS ANGELES",
                   .Dir_Calle = R"(Calle "B")",
                   .Dir_Nro = "10,5",
                   .CPostal = 50,
                   .Te = "15-555"};
  familia.Madre.Doc = {5, 0};
  EXPECT_EQ(LineaDeDatosFlia(familia),
            R"("GOMEZ","PEDRO","AV  COLON",1 234,"2","B",9517,"PUERTO ALMENA","4412 000",1,20123456,"M","C",04 03 75)");
  // A quote or a comma of the data would shift the columns; a document type the services do not know is left empty.
  familia.Responsable = 'M';
  // The house number, postal code and document go out without quotes, so a comma in 10,5 would
  // open a new column. The postal code is padded to four places, and a birth date that is not set
  // leaves eight blanks.
  EXPECT_EQ(LineaDeDatosFlia(familia),
            R"("FERNANDEZ","M D L A","CALLE  B ",10 5,"","",  50,"","15 555",,0,"F"," ",        )");
}

// Ana and Beto (family 1) were charged March; Carla (family 2) only May of last year, when she had no level; Dario's
// family 3 was charged March but is missing from the families.
class DatosDeFamilias : public testing::Test {
 protected:
  DatosDeFamilias() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(3, 2026), 100);
    escuela.Debita(kBeto, Cuota(3, 2026), 100);
    // May 2025 lies inside the range 3/25..3/26 exported below, so what keeps Carla out is her
    // missing level and not the date of the fee.
    escuela.Debita(kCarla, Cuota(5, 2025), 100);
    escuela.Debita(kDario, Cuota(3, 2026), 100);
    EXPECT_TRUE(Flia.Borra(Flia.Busca(3).value()));
  }

  std::string Exporta(std::string_view cuotas) {
    Puesto puesto(escuela);
    puesto.Menu(1449).Escribe(cuotas).Tecla(CSave).Escribe("1");
    impreso = puesto.LineasImpresas();
    // A file that was not written reads as "missing", which no test can mistake for an empty one.
    return LeeArchivo(RutaReal("FAMILIAS.TXT")).value_or("missing");
  }

  Escuela escuela;
  std::vector<std::string> impreso;
};

// Ana and Beto both have a fee in the range, yet their family gives one line. Document type 4 goes
// to the file as a number and to the list as CI, and the unset birth date prints there as bare
// slashes.
TEST_F(DatosDeFamilias, EachDebitedFamilyIsWrittenOnceAndListed) {
  EXPECT_EQ(
      Exporta("3/25..3/26"),
      Junta({kEncabezado, R"("ALVAREZ","JUAN","MITRE",1,"","",8432,"VILLA ARAUCO","",4,0,"M"," ",        )", "\r\n"}));
  const std::string raya(136, '-');
  EXPECT_THAT(impreso,
              ElementsAre(Junta({"CONTROL DE DEBITOS PARA TARJETAS DE CREDITO  --  ", "COLEGIO DE PRUEBA", Blancos(28),
                                 " --  16/03/26  Hoja Nro.: 1"}),
                          raya,
                          "Flia Apellido y Nombre    Domicilio                                  "
                          "C.P. Localidad             Teléfono       Documento      EC F.Nac.",
                          raya,
                          Junta({"   1 ALVAREZ JUAN", Blancos(9), "MITRE", Blancos(25), " 1", Blancos(11), "8432 ",
                                 Izq("VILLA ARAUCO", 22), Blancos(15), "CI ", Blancos(10), "0", "   ", "  /  /  "}),
                          "\f"));
}

TEST_F(DatosDeFamilias, AnEmptyRangeWritesOnlyTheHeader) {
  // The range runs backwards, from March to January 2027, so no fee falls within it. The file is
  // still created with its header, but nothing is printed, not even the heading of the list.
  EXPECT_EQ(Exporta("3/27..1/27"), kEncabezado);
  EXPECT_THAT(impreso, testing::IsEmpty());
}

}  // namespace
}  // namespace tizaro
