/*
 * Fixes the byte layout of the data files and what happens when one is missing, short, damaged or
 * cannot be written. Most tests save a record, compare bytes at known offsets and read the record
 * back, so a change of layout shows even when writing and reading still agree with each other.
 * Text is stored behind a length byte, in a field of fixed size, and words are stored low byte
 * first. The fixture empties the global paths, so that the files land in its temporary folder.
 */
#include "util/registro.h"

#include <gmock/gmock.h>

#include <cerrno>

#include "support/carpeta_temporal.h"
#include "util/flujo.h"
#include "util/memo.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class ArchivosDeDatos : public testing::Test {
 protected:
  ArchivosDeDatos() {
    EPath = UserPath = "";
    std::filesystem::create_directory(carpeta / "COMPRAS");
  }
  // The disk hook is global; left set, it would make later tests fail.
  ~ArchivosDeDatos() override { FallaDeDisco = nullptr; }

  CarpetaTemporal carpeta;
};

TEST(Real48, HasItsLayoutAndGivesBackWhatWasTyped) {
  // One description of the layout serves both directions, because the generic lambda takes a
  // writer or a reader.
  const auto formato = [](auto& bytes, auto& real) { bytes.Real48(real); };
  EXPECT_EQ(Codifica(0.0, formato), "\0\0\0\0\0\0"s);
  EXPECT_EQ(Codifica(1.0, formato), "\x81\0\0\0\0\0"s);
  // The exponent byte is 0x81 + 6. The last byte holds 0.5625 * 128 = 0x48, with 0x80 added for
  // the minus sign.
  EXPECT_EQ(Codifica(-100.0, formato), "\x87\0\0\0\0\xC8"s);  // 1.5625 * 2^6
  // Too close to 2 for the bits available: the fraction rounds up and carries into the exponent.
  EXPECT_EQ(Codifica(2 - 1e-14, formato), "\x82\0\0\0\0\0"s);
  // Six bytes hold less than a double does, so reading has to find the decimal again and not just
  // the nearest stored value.
  for (const double real : {33.33, -0.1, 999999999.99})
    EXPECT_EQ(Decodifica<double>(Codifica(real, formato), formato), real);
}

TEST_F(ArchivosDeDatos, AMissingFileIsCreatedAndGivesTheDefaults) {
  const RConfigTipo config = LeeConfig();
  EXPECT_EQ(std::tie(config.Decimales, config.Slp_Tiempo, config.Slp_Tipo), std::tuple(2, 2, 4));
  EXPECT_EQ(LeeMaster().Local, "Puerto Almena");
  EXPECT_EQ(LeeCMaster().CPostal, 9517);
  EXPECT_EQ(LeeCLectivo(), 0);
  LeeLuPago();
  EXPECT_EQ(carpeta.Lee("Tizaro.cfg") + carpeta.Lee("Master.dat") + carpeta.Lee("COMPRAS/Master.dat"), "");
  // Unlike the three files above, which are created empty, this one is filled out with zeros at
  // once.
  EXPECT_EQ(carpeta.Lee("LuPagos.dat"), std::string(210, '\0'));
}

TEST_F(ArchivosDeDatos, AFileThatCannotBeReadOrWrittenIsReportedAndKept) {
  // A folder standing under the file's name cannot be read as a file, and that must not pass for a
  // missing one.
  std::filesystem::create_directory(carpeta / "Becas.dat");
  EXPECT_THROW(LeeBeca(), ErrorArchivo);

  GrabaCLectivo(2026);
  FallaDeDisco = [](OperacionDeDisco, const Ruta&) { return ENOSPC; };
  EXPECT_THROW(GrabaCLectivo(2027), ErrorArchivo);
  // 2026 is 0x07EA, so the year saved before the fault is still whole.
  EXPECT_EQ(carpeta.Lee("Ciclo.Lec"), "\xEA\x07");
}

// A file that starts empty is only created, so reading it for the first time works on a full disk.
TEST_F(ArchivosDeDatos, AMissingFileIsReadOnAFullDisk) {
  FallaDeDisco = [](OperacionDeDisco, const Ruta&) { return ENOSPC; };
  EXPECT_EQ(LeeBeca().FBecas[1], Beca{});
  EXPECT_EQ(carpeta.Lee("Becas.dat"), "");
}

TEST_F(ArchivosDeDatos, TheConfigurationHidesItsFolder) {
  RConfigTipo config{.Path = "DATOS\\", .Centavos = 'N', .TipoRecibo = 3, .TipoAviso = 0, .Slp_Tiempo = 15};
  GrabaConfig(config);
  // Saving derives this from Centavos and sets it in the caller's record too: N means no decimals.
  EXPECT_EQ(config.Decimales, 0);
  const std::string bytes = carpeta.Lee("Tizaro.cfg");
  // The fourth byte is the length of the folder name, 6 with its backslash; the name itself is not
  // readable in the file.
  EXPECT_EQ(bytes.substr(0, 4), "\0\0\0\6"s);
  EXPECT_EQ(bytes.substr(259), "\0\0\0\0N\3\0\x0F\0\4"s);
  EXPECT_EQ(bytes.find("DATOS"), std::string::npos);
  // The 0 that was saved comes back as kAvisoEnBlanco, so the expected record is adjusted before
  // comparing.
  config.TipoAviso = kAvisoEnBlanco;
  EXPECT_EQ(LeeConfig(), config);
}

TEST_F(ArchivosDeDatos, TheMasterRecordHasItsLayout) {
  RMasterTipo master;
  master.Banco_2 = "Sur";
  master.NivelInfo[4] = {.Desc = "Polimodal", .PSub = 1, .Cta = "77"};
  master.Decimales = 9;
  GrabaMaster(master);
  std::string bytes = carpeta.Lee("Master.dat");
  // 0x252D is 9517, and 0x0D is the length of Puerto Almena.
  EXPECT_EQ(bytes.substr(62, 4), "\x2D\x25\x0DP");
  EXPECT_EQ(bytes.substr(161, 4), "\3Sur");
  // The octal escape ends after three digits, so this is a length of 2 followed by 77. The 0x81
  // before it is the first byte of the real 1.
  EXPECT_EQ(bytes.substr(512, 2) + bytes[512 + 24] + bytes.substr(512 + 83, 3), "\x09P\x81\00277");
  EXPECT_EQ(bytes.substr(616), "\x09");
  EXPECT_EQ(LeeMaster(), master);

  // A length of 255 in a field of 30 must not carry the reading into the next field.
  bytes.replace(0, 31, "\xFF" + std::string(30, 'x'));
  carpeta.Escribe("Master.dat", bytes);
  EXPECT_EQ(LeeMaster().Nombre, std::string(30, 'x'));
}

TEST_F(ArchivosDeDatos, TheOlderCompanyRecordIsUpgraded) {
  // The older record ends in the words 5, 7 and 30. The newer one puts 30 first, then 5 and 7, and
  // has three more words, the last of them Leg_Cierre_3.
  carpeta.Escribe("COMPRAS/Master.dat", std::string(122, '\0') + "\5\0\7\0\x1E\0"s);
  RCMasterTipo master = LeeCMaster();
  EXPECT_EQ(master.Cierre.Leg(2), 7);
  master.Cierre.Leg_Cierre_3 = 9;
  GrabaCMaster(master);
  EXPECT_EQ(carpeta.Lee("COMPRAS/Master.dat").substr(122), "\x1E\0\5\0\7\0\0\0\0\0\x09\0"s);
  EXPECT_EQ(LeeCMaster(), master);
}

TEST_F(ArchivosDeDatos, ShortParameterFilesReadAsFarAsTheyGo) {
  // The real is 1.5625 * 2^5 = 50, and the file stops right after the text. Letters are looked up
  // in either case.
  carpeta.Escribe("BECAS.DAT", std::string(170, '\0') + "\x86\0\0\0\0\x48\5Media"s);
  const RBecaTipo becas = LeeBeca();
  EXPECT_EQ(becas.Porc('q'), 50);
  EXPECT_EQ(becas.Desc('Q'), "Media");
  EXPECT_EQ(becas.Porc('P') + becas.Porc(' ') + becas.Porc('Z'), 0);
  GrabaBeca(becas);
  // Saving writes the record at its full size, whatever was missing when it was read.
  EXPECT_EQ(carpeta.Lee("BECAS.DAT").size(), 340);

  carpeta.Escribe("Ciclo.Lec", "\xEA");
  // Half a word is not used: the result is 0 and not 0xEA.
  EXPECT_EQ(LeeCLectivo(), 0);
}

TEST_F(ArchivosDeDatos, NamesAndReceiptLinesHaveFixedPlaces) {
  RCodigoTipo nombres;
  nombres[13] = "Anulado";
  GrabaCodigo(nombres);
  GrabaTexto({{"", "", "Tres"}});
  // Each name takes 21 bytes, a length and 20 characters, so number 13 starts at 13 * 21 = 273.
  EXPECT_EQ(carpeta.Lee("Codigos.dat").substr(273), "\7Anulado" + std::string(13, '\0'));
  // Each line takes 61 bytes, so the third starts at 122.
  EXPECT_EQ(carpeta.Lee("Recibo.Txt").substr(122), "\4Tres" + std::string(56, '\0'));
}

TEST_F(ArchivosDeDatos, AnObjectStreamTellsWhatIsWrongWithIt) {
  EscritorDeFlujo flujo;
  flujo.Objeto(kTipoColeccion);
  flujo.Coleccion(154, std::vector{7, 8}, [&](int numero) { flujo.Byte(numero); });
  std::vector<int> numeros;
  const auto lee = [&] {
    LeeFlujo("F.DAT", [&](LectorDeFlujo& lector) {
      lector.Objeto(kTipoColeccion);
      lector.Coleccion(154, [&] { numeros.push_back(lector.Byte()); });
    });
  };
  // The statuses differ by cause: -2 for a file that is not there, -3 for one that ends early and
  // -5 for contents that are not the expected object.
  EXPECT_THAT(lee, ThrowsMessage<ErrorFatal>(StrEq("Error leyendo F.DAT.  Status: -2")));
  carpeta.Escribe("F.DAT", flujo.Bytes());
  lee();
  EXPECT_THAT(numeros, ElementsAre(7, 8));
  carpeta.Escribe("F.DAT", flujo.Bytes().substr(0, 13));
  EXPECT_THAT(lee, ThrowsMessage<ErrorFatal>(StrEq("Error leyendo F.DAT.  Status: -3")));
  carpeta.Escribe("F.DAT", "texto");
  EXPECT_THAT(lee, ThrowsMessage<ErrorFatal>(StrEq("Error leyendo F.DAT.  Status: -5")));
}

TEST(Memo, IsItsLinesBehindTheirLengths) {
  EXPECT_EQ(MemoDeLineas(std::vector{"ab"s, ""s, "c"s}), "\2ab\0\1c"s);
  // The last length claims 127 characters where two are left, and the line is what there is.
  EXPECT_THAT(LineasDeMemo("\2ab\0\x7Fxy"s), ElementsAre("ab", "", "xy"));

  // Each long line takes 256 bytes with its length, so 256 of them would need 65536. The last long
  // one is left out, and the short one still fits after 255 * 256 = 65280.
  std::vector<std::string> demasiadas(256, std::string(255, 'x'));
  demasiadas.emplace_back("corta");
  const std::vector<std::string> guardadas = LineasDeMemo(MemoDeLineas(demasiadas));
  EXPECT_EQ(guardadas.size(), 256);
  EXPECT_EQ(guardadas.back(), "corta");
}

}  // namespace
}  // namespace tizaro
