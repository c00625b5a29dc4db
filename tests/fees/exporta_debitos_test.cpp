/*
 * Runs the export of automatic debits through the workstation's keys and checks the printed list,
 * the fixed-column file left in the start folder and its copy on the disk. The fixture sets up
 * families that pay by card, by bank account or not by debit, one that owes only an extra and one
 * in credit. Exporta fills in the form and reads the file back, while EnDisco reads the copy. The
 * ArchivoDeTarjeta tests call the file builders directly with records made by hand, to reach batch
 * sizes and amounts that the fixture does not.
 */
#include "fees/debits/exporta_debitos.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "fees/debits/debitos_adicionales.h"
#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::HasSubstr;

const Cuota kMarzo(3, 2026);

// March costs 10000, due on 10 March; Ana's code takes 500 off for paying on time. Family 1 (Ana, and Beto who paid
// 4000 of his March) pays by card since this month, with 250.50 extra; family 2 (Carla) by bank account; family 3
// (Dario) not at all, so its extra 100 is not debited. Family 4 owes only its extra 300, and family 5 is in credit.
class ExportaDebitos : public testing::Test {
 protected:
  ExportaDebitos() {
    escuela.Puebla();
    for (const int nivel : {1, 2, 3}) escuela.FijaArancel(kMarzo, nivel, {10000, 500});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
    // The charges below are posted at the full 10000, so the 500 that Ana's second code letter
    // earns is not yet in her balance. The export has to take it off itself: 10000 - 500 = 9500.
    escuela.Cambia(kAna, [](TAlumno& ana) { ana.Info(Ciclo_Actual).Codigo[3] = "PD"; });
    for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario}) escuela.Debita(alumno, kMarzo, 10000);
    escuela.Paga(kBeto, kMarzo, 4000);
    // The numbers are stored with dashes or blanks because the list and the files must carry their
    // digits alone.
    PagaConDebito(1, "4507-1234-5678-9012", "", 20260301);
    PagaConDebito(2, "", "12-345", 20250101);
    PagaConDebito(4, "4111 1111 1111 1111", "", 0);
    PagaConDebito(5, "4111 0000 0000 0005", "", 0);
    TDebAdic adicionales{};
    adicionales[0] = {1, 200};
    adicionales[1] = {3, 100};
    adicionales[2] = {4, 300};
    adicionales[3] = {5, -50};
    // Family 1 has a second entry far from its first, so its extra comes out right only if the
    // whole table is added up: 200 + 50.50 = 250.50.
    adicionales[299] = {1, 50.50};
    GrabaAdic(adicionales);
    // Each drive letter is mapped to a folder: A to one made just below, which starts empty, and B
    // to the start folder itself, which holds the school's data.
    GrabaAjustes({{"UnidadA", "DISQUETE"}, {"UnidadB", "."}});
    std::filesystem::create_directory(CarpetaInicial() / "DISQUETE");
  }

  void PagaConDebito(int numero, std::string tarjeta, std::string cliente, Fecha alta) {
    RFliaTipo familia = Flia.Busca(numero).value_or(escuela.AltaFamilia(numero, numero == 4 ? "FUNES" : "GOMEZ"));
    familia.Debito_Auto = 'X';
    familia.Debito_Tarjeta = std::move(tarjeta);
    familia.Debito_Cliente = std::move(cliente);
    familia.Debito_FAlta = alta;
    // ASSERT_TRUE returns from the function it stands in, so it needs a void helper and could not
    // be used in the constructor. After a failure the constructor still goes on to the next
    // family.
    ASSERT_TRUE(Flia.Guarda(familia));
  }

  // Runs the export for March with merchant `comercio`, presented on 20 March, and answers the file left in the start
  // folder.
  // `disco` are the keys for the diskette's boxes.
  std::string Exporta(int genera, std::string_view comercio, char unidad = 'A', std::string_view disco = "") {
    // The keys follow the order of the form: fee, merchant, presentation date, file to generate
    // and drive. CSave accepts them, and the keys in `disco` can only come after the list has been
    // sent on its way.
    puesto.Menu(1448).Escribe("3/26\r").Escribe(comercio).Escribe("\r200326\r");
    puesto.Escribe(StrL(genera) + "\r" + unidad).Tecla(CSave).Escribe("1");
    puesto.Escribe(disco);
    // With `genera` 0 only the list matters, and its test ignores the answer.
    const char* nombre = genera == 1 ? "VISAMOV" : "VELMORA.TXT";
    return LeeArchivo(RutaReal(nombre)).value_or("missing");
  }

  static std::string EnDisco(std::string_view nombre) {
    return LeeArchivo(CarpetaInicial() / "DISQUETE" / std::string(nombre)).value_or("missing");
  }

  Escuela escuela;
  // Built from `escuela`, so it must be declared after it. It also exists before the constructor's
  // body fills the school and writes the settings.
  Puesto puesto{escuela};
};

// Families 3 and 5 must be missing. The totals add up the other three: 15500 + 10000 + 0 = 25500
// of fees and 250.50 + 300 = 550.50 of extras.
TEST_F(ExportaDebitos, TheListShowsWhatEachFamilyIsDebited) {
  Exporta(0, "");
  const std::string raya(96, '-');
  EXPECT_THAT(
      puesto.LineasImpresas(),
      testing::ElementsAre(
          Junta({"\x1bM\x12"
                 "DEBITOS CON TARJETA DE CREDITO -- COLEGIO DE PRUEBA",
                 Blancos(14), "-- 16/03/26 Hoja: 1"}),
          raya, "   Tarjeta        Cliente  Flia Apellido y Nombre               Importe     Adicional     Total", raya,
          // Ana at the on-time price, 9500, and Beto's 6000 still owed.
          Junta({"4507123456789012 ", Blancos(10), "    1 ALVAREZ JUAN", Blancos(15),
                 "   15.500,00      250,50   15.750,50"}),
          Junta({Blancos(17), "12345     ", "    2 CASTRO JUAN", Blancos(16), "   10.000,00", Blancos(12),
                 "   10.000,00"}),
          Junta({"4111111111111111 ", Blancos(10), "    4 FUNES JUAN", Blancos(17),
                 "        0,00      300,00      300,00"}),
          raya, Junta({"T O T A L", Blancos(51), "   25.500,00      550,50   26.050,50"}), std::string(96, '='), "\f"));
}

TEST_F(ExportaDebitos, TheCardFileHasABatchHeaderAndAFixedDetailPerFamily) {
  const std::string archivo = Exporta(1, "12345", 'A', "\n");
  const auto detalle = [](std::string_view tarjeta, std::string_view familia, std::string_view centavos,
                          std::string_view alta) {
    // The amount is in cents, fee and extra together, in 15 digits: 15750.50 becomes 1575050. The
    // closing "E" goes to family 1 alone, whose debit began on 1 March, within the month being
    // charged; family 2 began in 2025 and family 4 has no date.
    return Junta({"   ", tarjeta, " 0000000", familia, "200326", Blancos(8), centavos, Blancos(7), Blancos(14), familia,
                  alta, "\r\n"});
  };
  // The header announces what follows it: batch 0001, the merchant filled with zeros to ten
  // digits, 03 families and their sum, 15750.50 + 10000 + 300 = 26050.50.
  const std::string esperado = Junta({"0DB200326012203", "0001", Blancos(7), "0005", "0000012345", "03",
                                      "000000002605050", " 9952", Blancos(18), "\r\n"}) +
                               detalle("4507123456789012", "1", "000000001575050", "E") +
                               detalle("", "2", "000000001000000", " ") +
                               detalle("4111111111111111", "4", "000000000030000", " ");
  EXPECT_EQ(archivo, esperado);
  EXPECT_EQ(EnDisco("VISAMOV"), esperado);
}

TEST_F(ExportaDebitos, TheBankFileTakesTheCardOrElseTheCustomerNumber) {
  const std::string archivo = Exporta(2, "12", 'A', "\n");
  // The merchant and family, then the presentation's month and date.
  const auto linea = [](std::string_view familia, std::string_view tipo, std::string_view cuenta,
                        std::string_view centavos, std::string_view nombre) {
    // The type before the account is "01" for a card and "02" for a customer number. The amount
    // takes 18 digits here, against 15 in the card file.
    return Junta({"0012", familia, Blancos(4), "2603", "0", Blancos(4), "20260320", "80", tipo, "039", cuenta, centavos,
                  Izq(nombre, 30), "\r\n"});
  };
  EXPECT_EQ(archivo, linea("00001", "01", "4507123456789012", "000000000001575050", "Flia:    1 ALVAREZ JUAN") +
                         linea("00002", "02", "0012345", "000000000001000000", "Flia:    2 CASTRO JUAN") +
                         linea("00004", "01", "4111111111111111", "000000000000030000", "Flia:    4 FUNES JUAN"));
}

// The file would hold only the families walked so far, so an interrupted list must leave nothing
// in the start folder or on the disk.
TEST_F(ExportaDebitos, AWalkCutShortWritesNoFile) {
  puesto.Menu(1448).Escribe("3/26\r1\r200326\r1\rA").Tecla(CSave).Interrumpe(CParada, 1).Escribe("1");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Impresora Parada"));
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Se interrumpió el listado"));
  puesto.Tecla(CEsc);
  EXPECT_EQ(LeeArchivo(RutaReal("VISAMOV")), std::nullopt);
  EXPECT_EQ(EnDisco("VISAMOV"), "missing");
}

TEST_F(ExportaDebitos, ADiskWithFilesIsErasedOnlyAfterTheWarning) {
  const Ruta disco = CarpetaInicial() / "DISQUETE";
  std::filesystem::create_directories(disco / "VIEJO");
  // The file sits in a subfolder, so the disk counts as not empty even with no file at its top
  // level.
  ReemplazaArchivo(disco / "VIEJO" / "NOTAS.TXT", "x");
  Exporta(1, "1", 'A', "\n");
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("El disco no está vacío"));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(std::filesystem::exists(disco / "VIEJO" / "NOTAS.TXT"));
  EXPECT_EQ(EnDisco("VISAMOV"), "missing");
}

TEST_F(ExportaDebitos, TheStartFolderIsNeverTakenForADisk) {
  Exporta(1, "1", 'B');  // the folder of drive B is the start folder
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Coloque el disco a generar en el DRIVE B:"));
  // Accepting the box again only brings it back, and Esc is the way out. Taking this folder for a
  // disk would put the school's own data at risk of being erased.
  puesto.Tecla(CSave);
  EXPECT_THAT(puesto.Pantalla(), HasSubstr("Coloque el disco a generar en el DRIVE B:"));
  puesto.Tecla(CEsc);
  EXPECT_TRUE(std::filesystem::exists(RutaReal(EPath + "DEBADIC.DAT")));
}

}  // namespace
}  // namespace tizaro

namespace tizaro {
namespace {

// The hundredth family opens a second batch, so the file has 2 headers and 100 details, 102
// records of 80 columns plus the line end.
TEST(ArchivoDeTarjeta, ABatchHoldsNinetyNineFamiliesUnderItsOwnHeader) {
  std::vector<TExportRec> familias;
  for (int numero = 1; numero <= 100; ++numero)
    familias.push_back({.NFlia = numero, .Tarjeta = "4111111111111111", .Importe = 1, .Adic = 0.005});
  const std::string archivo = ArchivoDeTarjeta(familias, "7", 20260320).value();
  ASSERT_EQ(archivo.size(), 102u * 82);
  // 99 families of 1.005, which round to 101 cents each, and then one more.
  EXPECT_EQ(archivo.substr(0, 62), "0DB2003260122030001       0005000000000799000000000009999 9952");
  EXPECT_EQ(archivo.substr(100 * 82, 62), "0DB2003260122030002       0005000000000701000000000000101 9952");
  // Record 101 is the only detail of the second batch. Its family number starts at column 20,
  // after three blanks, 16 card digits and another blank.
  EXPECT_EQ(archivo.substr(101 * 82 + 20, 8), "00000100");
}

TEST(ArchivoDeTarjeta, AnAmountTooLargeForItsFieldStopsTheFile) {
  // Above 21.474.836,47 the cents no longer fit 32 bits, but they still fit the field.
  const std::vector<TExportRec> grande = {{.NFlia = 1, .Tarjeta = "1", .Importe = 30'000'000}};
  EXPECT_THAT(ArchivoDeTarjeta(grande, "7", 20260320).value(), HasSubstr(" 00000001200326        000003000000000 "));
  const std::vector<TExportRec> enorme = {{.NFlia = 1, .Tarjeta = "1", .Importe = 1e13}};
  // 1e13 is 1e15 cents, 16 digits for a field of 15. In the bank file 1e16 is 1e18 cents, 19
  // digits for 18. The answer is no file at all, rather than a cut amount.
  EXPECT_EQ(ArchivoDeTarjeta(enorme, "7", 20260320), std::nullopt);
  EXPECT_EQ(ArchivoDeBanco({{.NFlia = 1, .Importe = 1e16}}, "7", 20260320), std::nullopt);
}

}  // namespace
}  // namespace tizaro
