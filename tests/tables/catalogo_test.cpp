/*
 * Opens bases in fresh folders and checks the catalogue of tables, the files it leads to and the
 * form of the stored values. The first two tests go from catalogue to disk: what LeeTablas
 * returns, or what GrabaTablas wrote beforehand, decides where each .DB file must turn up. The
 * third damages a written catalogue and expects a fatal error that carries a status. The last
 * writes through the table objects but reads through a bare cursor, so it sees the columns without
 * the conversions that the tables make.
 */
#include "tables/catalogo.h"

#include <gmock/gmock.h>

#include "engine/cursor.h"
#include "platform/error.h"
#include "support/escuela.h"
#include "tables/accounting/bancos.h"
#include "tables/diseno.h"
#include "tables/staff/usuarios.h"
#include "tables/students/grados.h"
#include "tables/todas.h"

namespace tizaro {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Catalogo, AnEmptyFolderGetsEveryTable) {
  const Escuela escuela;
  // The keys join folder and name with the capitals of the catalogue, so a table that moved,
  // changed its name or gained a field fails the comparison.
  const std::map<std::string, size_t> campos = {{"ALUMCL", 35},
                                                {"ALUMDAT", 21},
                                                {"ALUMNO", 7},
                                                {"AlumReq", 5},
                                                {"ALUMVAC", 9},
                                                {"ANALITIC", 9},
                                                {"ANOS", 5},
                                                {"ASIG", 4},
                                                {"ASISTE", 152},
                                                {"CARGOS", 10},
                                                {"CITAS", 5},
                                                {"DOCENTES", 20},
                                                {"FAMILIAS", 81},
                                                {"GRADOS", 5},
                                                {"PROME", 4},
                                                {"REQUERI", 4},
                                                {"USUARIOS", 7},
                                                {"Vacunas", 3},
                                                {"ARANCEL", 18},
                                                {"CTAALIAS", 3},
                                                {"CTACTE", 9},
                                                {"FCTACTE", 8},
                                                {"LOGCC", 14},
                                                {"MATERIAS", 18},
                                                {"VENCTO", 10},
                                                {"CAJA", 6},
                                                {"CLAVES", 2},
                                                {"COMPRAS\\BANCOS", 2},
                                                {"COMPRAS\\BCOCODI", 5},
                                                {"COMPRAS\\CONTAB", 9},
                                                {"COMPRAS\\COPERA", 9},
                                                {"COMPRAS\\CUENTAS", 10},
                                                {"COMPRAS\\DVTOS", 5},
                                                {"COMPRAS\\HEADER", 8},
                                                {"COMPRAS\\INFORMES", 16},
                                                {"COMPRAS\\PROVE", 15},
                                                {"COMPRAS\\PROVEVS", 3},
                                                {"COMPRAS\\TCOMPROS", 4},
                                                {"COMPRAS\\VALORES", 11}};
  const TTablas catalogo = LeeTablas();
  std::map<std::string, size_t> catalogados;
  for (const TTabla& tabla : catalogo.Tablas)
    catalogados[catalogo.CarpetaDe(tabla) + tabla.TblName] = tabla.TblDesc.size();
  EXPECT_EQ(catalogados, campos);
  for (const auto& [tabla, cantidad] : campos) EXPECT_TRUE(exists(RutaReal(tabla + ".DB"))) << tabla;
  for (TPxEstado* tabla : TodasLasTablas()) EXPECT_EQ(tabla->Cant(), 0) << tabla->Nombre();

  using Campos = PxIndice;
  // Each index is a list of column numbers counted from 0, and both the columns and the indexes
  // must come in this order. Asking for the name in lower case shows that the search ignores case.
  EXPECT_THAT(catalogo.Busca("ctacte")->IdxDesc,
              ElementsAre(Campos{0, 1, 2, 3}, Campos{4, 1, 2}, Campos{1, 2}, Campos{0, 3, 2}, Campos{3}));
  // Columns 79 and 80 are the last two of the 81; the parents' names are stored there, as the test
  // of the columns shows.
  EXPECT_THAT(catalogo.Busca("FAMILIAS")->IdxDesc, ElementsAre(Campos{0}, Campos{79}, Campos{80}));
  EXPECT_THAT(catalogo.Busca("ARANCEL")->IdxDesc, ElementsAre(Campos{0, 1, 2}));
}

TEST(Catalogo, ItSaysWhereATableLiesAndNeedNotListThemAll) {
  const CarpetaTemporal carpeta;
  const auto listada = [](const TPxEstado& tabla, const char* nombre, int numeroDeCarpeta) {
    // Fields and indexes are taken from the table object, so an entry can differ from it in name
    // and folder but not in layout.
    return TTabla{nombre, numeroDeCarpeta, tabla.Columnas().Campos(), tabla.Columnas().Indices()};
  };
  // The catalogue has to be on disk before the base is opened, because it decides where the files
  // are created. Number 4 leads to DATOS, while number 0 has no folder in the list.
  GrabaTablas({{listada(Grado, "Grados", 4), listada(Banco, "BANCOS", 0)}, {{4, "DATOS\\"}}});
  {
    // The inner scope closes this base before another one is opened below, so the last search must
    // find the row in the files.
    const BaseAbierta base;
    EXPECT_TRUE(Grado.Graba({.Codigo = 101}));
    // Claves is not in the catalogue written above, and still has to take a row.
    EXPECT_TRUE(Claves.Graba({"ANA", "hash"}));
  }
  EXPECT_TRUE(exists(RutaReal("DATOS\\GRADOS.DB")));
  EXPECT_TRUE(exists(RutaReal("BANCOS.DB")));  // its folder is not listed
  EXPECT_TRUE(exists(RutaReal("COMPRAS\\HEADER.DB")));
  const BaseAbierta base;
  EXPECT_TRUE(Grado.Busca(101));
}

TEST(Catalogo, AnUnsoundFileIsFatal) {
  const CarpetaTemporal carpeta;
  // The whole message is compared, so the status tells the causes apart: -2 for no file, -3 for a
  // file cut short, -5 for contents that do not hold together.
  const auto falla = [](int estado) {
    return ThrowsMessage<ErrorFatal>(StrEq("Error leyendo TABLAS.DAT.  Status: " + std::to_string(estado)));
  };
  EXPECT_THAT(LeeTablas, falla(-2));

  // The smallest useful catalogue: one table with one whole-number field and one index on that
  // field. It has to load before the damage below can prove anything.
  GrabaTablas({{{"T", 0, {{"A", PxTipo::Entero}}, {{0}}}}});
  const std::string sano = carpeta.Lee(kArchivoDeTablas);
  // Each object and each list is headed by its type (2); a list, also by its count, capacity and step (6).
  constexpr size_t kTabla = 2 + 6 + 2, kCampo = kTabla + 42 + 2 + 6 + 2, kIndice = kCampo + 39 + 2 + 6 + 2;
  // The offsets come to 10 for the table, 62 for the field and 111 for the index, in a file of 174
  // bytes. The test stops here if the size differs, since the bytes changed below would no longer
  // be the intended ones.
  ASSERT_EQ(sano.size(), kIndice + 59 + 4);
  EXPECT_EQ(LeeTablas().Tablas.at(0).TblDesc.at(0).nombre, "A");

  // Each case overwrites one byte of the sound file. The last, for example, puts 2 at offset 111 +
  // 37 = 148, a field number that a table of one field cannot have.
  const struct {
    const char* que;
    size_t lugar;
    char valor;
  } danos[] = {{"not a catalogue", 0, 50},     {"name too long", kTabla, 33},     {"no fields", kTabla + 34, 0},
               {"no indexes", kTabla + 38, 0}, {"unknown type", kCampo + 35, 9},  {"no key fields", kIndice + 35, 0},
               {"eleven", kIndice + 35, 11},   {"no such field", kIndice + 37, 2}};
  for (const auto& dano : danos) {
    // A new copy for each case keeps the damages from adding up.
    std::string danado = sano;
    danado[dano.lugar] = dano.valor;
    carpeta.Escribe(kArchivoDeTablas, danado);
    EXPECT_THAT(LeeTablas, falla(-5)) << dano.que;
  }
  // The lengths run 0, 7, 14 up to 168, all short of the 174 bytes. An empty file therefore counts
  // as cut short, not as absent.
  for (size_t largo = 0; largo < sano.size(); largo += 7) {
    carpeta.Escribe(kArchivoDeTablas, sano.substr(0, largo));
    EXPECT_THAT(LeeTablas, falla(-3)) << largo;
  }
}

// Other programs read these files, so a value must lie in its column as the format says.
TEST(Columnas, HoldTheValuesInTheirStoredForm) {
  Escuela escuela;
  escuela.Inscribe({2, 12345678}, "FERNANDEZ DE LA TORRE MARIA EUGENIA", 7, 201, 1);
  escuela.Debita({2, 12345678}, Cuota(3, 2006), 1500.5, 20060301);
  escuela.FijaArancel(Cuota(3, 2006), 2, {10});
  RFliaTipo familia{.Numero = 1,
                    .Padre = {.Apellido = "PEREZ", .Estudio = {{'X', ' ', ' ', 'X'}}},
                    .Madre = {"DOMINGUEZ", "ANA LAURA"}};
  ASSERT_TRUE(Flia.Graba(familia));
  EXPECT_EQ(Flia.Busca(1), familia);

  // The assertions return from the lambda, not from the test, so it must return void. If one
  // fails, the checks on the row are skipped and the test goes on to the next table.
  const auto primeraFila = [](const TPxEstado& tabla, const std::function<void(const PxFila&)>& comprueba) {
    const PxEstructura estructura = tabla.Columnas().Estructura(tabla.Nombre());
    PxCursor cursor;
    PxFila fila(estructura);
    ASSERT_EQ(cursor.Abre(*Db, estructura), kPxOk);
    cursor.Primero();
    ASSERT_EQ(cursor.Lee(fila), kPxOk);
    comprueba(fila);
  };
  primeraFila(CC, [](const PxFila& fila) {
    // The kind of document is put before ten digits of number: 2 * 10,000,000,000 + 12345678.
    EXPECT_EQ(fila.Numero(0), 20012345678.0);
    // The high byte holds the years since 1900 and the low byte the fee: 2006 gives 106, so fee 3
    // is stored as 27139.
    EXPECT_EQ(fila.Entero(3), 106 * 256 + 3);
    EXPECT_EQ(fila.Entero(4), 7);
    EXPECT_EQ(fila.Numero(7), 1500.5);
  });
  primeraFila(Arancel, [](const PxFila& fila) {
    EXPECT_THAT((std::array{fila.Entero(0), fila.Entero(1), fila.Entero(2)}), ElementsAre(2006, 3, 2));
  });
  primeraFila(Flia, [](const PxFila& fila) {
    // The four marks become bits: the first and the fourth are set, giving 1 + 8 = 9.
    EXPECT_EQ(fila.Entero(18), 9);
    EXPECT_EQ(fila.Texto(79), "PEREZ");
    // Surname and first names are joined by a blank and cut to 15 characters, so ANA LAURA loses
    // all but the L of its second name. With no first names, as for PEREZ, no blank is left
    // behind.
    EXPECT_EQ(fila.Texto(80), "DOMINGUEZ ANA L");
  });
}

}  // namespace
}  // namespace tizaro
