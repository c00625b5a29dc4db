// The table files, as other software reads and writes them.
#include <chrono>
#include <cstring>
#include <random>
#include <ranges>

#include "agenda.h"
#include "engine/interno/pxlib.h"
#include "platform/cp437.h"
#include "support/tabla_a_mano.h"

namespace tizaro::agenda {
namespace {

using motor::Documento;  // a pxlib handle that frees all that it hands out
using testing::ElementsAre;

// Where kAgenda's fields lie in a row.
constexpr int kEnNombre = 2, kEnCuota = 14, kEnFecha = 16, kEnImporte = 20, kEnNotas = 28, kLargo = 48;
// Added to a stored day it gives pxlib's serial day number: day 1 becomes 1721426, which is 1
// January of year 1.
constexpr long kDiaJulianoDelCero = 1721425;

// Reads a row field by field through pxlib, without the engine under test, so that an error made
// alike in the engine's reading and writing still shows. `numero` counts from 0.
Ficha LeeConPxlib(pxdoc_t* tabla, int numero) {
  char fila[kLargo];
  PX_get_record(tabla, numero, fila);
  short codigo = 0, cuota = 0;
  long dia = 0;
  char *nombre = nullptr, *notas = nullptr;
  int anio = 0, mes = 0, diaDelMes = 0, contador = 0, largo = 0;
  Ficha ficha;
  PX_get_data_short(tabla, fila, 2, &codigo);
  PX_get_data_alpha(tabla, fila + kEnNombre, 12, &nombre);
  PX_get_data_short(tabla, fila + kEnCuota, 2, &cuota);
  PX_get_data_long(tabla, fila + kEnFecha, 4, &dia);
  PX_SdnToGregorian(dia + kDiaJulianoDelCero, &anio, &mes, &diaDelMes);
  PX_get_data_double(tabla, fila + kEnImporte, 8, &ficha.importe);
  // The memo is copied by its length, as it may hold zero bytes; a result of 0 or less leaves
  // `notas` empty.
  if (PX_get_data_blob(tabla, fila + kEnNotas, 20, &contador, &largo, &notas) > 0) ficha.notas.assign(notas, largo);
  ficha.codigo = codigo;
  ficha.nombre = nombre;
  // A quota of 40000 comes out of the signed short as -25536, and the cast turns it back into
  // 40000.
  ficha.cuota = static_cast<uint16_t>(cuota);
  ficha.fecha = anio * 10000 + mes * 100 + diaDelMes;
  return ficha;
}

// Codes and notes only; the other fields stay blank.
void EscribeConPxlib(const Ruta& carpeta, int kilobytes, std::vector<Ficha> fichas) {
  // pxlib keeps the array and its names and frees them with the document, so they come from malloc
  // and strdup and are not freed here.
  const pxfield_t modelo[] = {{strdup("CODIGO"), pxfShort, 2, 0},     {strdup("NOMBRE"), pxfAlpha, 12, 0},
                              {strdup("CUOTA"), pxfShort, 2, 0},      {strdup("FECHA"), pxfDate, 4, 0},
                              {strdup("IMPORTE"), pxfCurrency, 8, 0}, {strdup("NOTAS"), pxfMemoBLOb, 20, 0}};
  auto* campos = static_cast<pxfield_t*>(std::memcpy(std::malloc(sizeof modelo), modelo, sizeof modelo));
  Documento tabla;
  PX_create_file(tabla, campos, std::size(modelo), (carpeta / "agenda.db").c_str(), pxfFileTypIndexDB);
  // The block size has to be set before the first row is put, since it decides how many rows go in
  // each block.
  tabla->px_head->px_maxtablesize = kilobytes;
  PX_set_value(tabla, "numprimkeys", 1);
  PX_set_blob_file(tabla, (carpeta / "agenda.mb").c_str());
  for (Ficha& ficha : fichas) {
    // Zero bytes are how Paradox stores a blank, so the fields that are not put below read as
    // blanks.
    char fila[kLargo] = {};
    PX_put_data_short(tabla, fila, 2, ficha.codigo);
    PX_put_data_blob(tabla, fila + kEnNotas, 20, ficha.notas.data(), ficha.notas.size());
    PX_put_record(tabla, fila);
  }
  PX_close(tabla);
}

// What a table with blank fields reads as, with memos in the row, in shared blocks and in blocks of their own.
std::vector<Ficha> Ajenas(int cantidad) {
  std::vector<Ficha> fichas;
  // Ten letters still fit in the 20-byte field beside its 10-byte reference. So code 10 keeps its
  // memo in the row, code 11 sends 11 letters to a shared block, code 30 has none, and the 3000
  // letters of code 2 need blocks of their own.
  for (int codigo = 1; codigo <= cantidad; ++codigo)
    fichas.push_back({codigo, "", 32768, 0, 0, std::string(codigo == 2 ? 3000 : codigo % 30, 'a' + codigo % 26)});
  return fichas;
}

// Opens a new database for each reading, so the rows come from the files and not from what an
// earlier station held in memory.
std::vector<Ficha> LeeTodas() {
  BaseDeDatos base;
  return Fichero(base).Todas();
}

TEST(Paradox, AfterTheLastWorkstationLeavesPxlibReadsEverything) {
  const CarpetaTemporal carpeta;
  std::vector<Ficha> fichas;
  for (int codigo = -300; codigo < 500; ++codigo)
    fichas.push_back(
        {codigo, "Muñoz"_cp, 40000 + codigo, 20240229, codigo / 4.0, std::string((codigo + 300) % 97, 'x')});
  fichas[7].notas.assign(kLargoMaximoDeMemo, '\xA4');
  // A memo of nothing but zero bytes shows that lengths are stored and not worked out from the
  // contents.
  fichas[8].notas.assign(2048, '\0');
  {
    Estacion estacion;
    Transaccion transaccion(estacion.base);
    // The rows go in from the highest code to the lowest, so the ascending order found below is
    // the table's doing.
    for (const Ficha& ficha : fichas | std::views::reverse) estacion.agenda.Alta(ficha);
    transaccion.Commit();
  }
  // Compared inside EXPECT_TRUE so that a failure does not print 800 rows and the longest memo.
  EXPECT_TRUE(LeeTodas() == fichas);

  Documento tabla, indice;
  ASSERT_EQ(PX_open_file(tabla, (carpeta / "Agenda.DB").c_str()), 0);
  EXPECT_EQ(tabla->px_head->px_doscodepage, 437);
  EXPECT_EQ(tabla->px_head->px_primarykeyfields, 1);
  EXPECT_STREQ(PX_get_field(tabla, kImporte)->px_fname, "IMPORTE");
  EXPECT_THAT(carpeta.Lee("Agenda.DB").substr(0, 2048), testing::HasSubstr("ascii"));
  // pxlib cannot open a memo file of whole blocks, as they should be.
  ASSERT_EQ(carpeta.Lee("Agenda.MB").size() % 4096, 0);
  carpeta.Escribe("legible.MB", carpeta.Lee("Agenda.MB") + '\0');
  PX_set_blob_file(tabla, (carpeta / "legible.MB").c_str());
  ASSERT_EQ(PX_get_num_records(tabla), fichas.size());
  for (size_t numero = 0; numero < fichas.size(); ++numero) ASSERT_EQ(LeeConPxlib(tabla, numero), fichas[numero]);

  // The index has the first key of each block, and 341 rows fit in one.
  ASSERT_EQ(PX_open_file(indice, (carpeta / "Agenda.PX").c_str()), 0);
  std::vector<short> primeras(PX_get_num_records(indice));
  for (size_t numero = 0; numero < primeras.size(); ++numero) {
    // An index entry is the 2-byte key followed by three 2-byte numbers about its block, 8 bytes
    // in all.
    char entrada[8];
    PX_get_data_short(indice, PX_get_record(indice, numero, entrada), 2, &primeras[numero]);
  }
  // A block of 16 KB less its 6-byte header holds 341 rows of 48 bytes. The blocks therefore start
  // at -300, -300 + 341 = 41 and 41 + 341 = 382, and the last one has the remaining 118 rows.
  EXPECT_THAT(primeras, ElementsAre(-300, 41, 382));
}

TEST(Paradox, AWideTableKeepsMemosOfEveryAwkwardLength) {
  const CarpetaTemporal carpeta;
  std::vector<PxCampo> campos = {{"LARGO", PxTipo::Numero}, {"UNO", PxTipo::Memo, 1}, {"OTRO", PxTipo::Memo, 240}};
  // 255 fields are the most that a Paradox table can have.
  while (campos.size() < 255)
    campos.push_back({"UN_NOMBRE_BIEN_LARGO_" + std::to_string(campos.size()), PxTipo::Texto, 5});
  const PxEstructura ancha("ANCHA", campos, {{0}});
  std::vector<int> largos;
  // Each edge gives 21 lengths, such as 0 to 20 around 10. The ranges do not overlap and go
  // upwards, so each length can serve as the key and the later walk meets them in this same order.
  for (const int borde : {10, 240, 2048, 4090, 8186})
    for (int largo = borde - 10; largo <= borde + 10; ++largo) largos.push_back(largo);
  // The letter depends on the length and on the field, so a memo that is read from the
  // neighbouring field or row does not match.
  const auto memo = [](int largo, int campo) { return std::string(largo, 'A' + (largo + campo) % 50); };

  PxFila fila(ancha);
  {
    BaseDeDatos base;
    Fichero cursor(base, ancha);
    Transaccion transaccion(base);
    for (const int largo : largos) {
      fila.PonNumero(0, largo);
      for (const int campo : {1, 2}) fila.PonMemo(campo, memo(largo, campo));
      cursor.Inserta(fila);
    }
    transaccion.Commit();
  }
  BaseDeDatos base;
  // A new cursor stands before the first row, so the first Siguiente reads the shortest memo.
  Fichero cursor(base, ancha);
  for (const int largo : largos) {
    ASSERT_EQ(cursor.Siguiente(), kPxOk);
    for (const int campo : {1, 2}) ASSERT_TRUE(cursor.LeeMemo(campo) == memo(largo, campo)) << largo;
  }
}

TEST(Paradox, ATableOfOtherSoftwareOpensWhateverItsBlocksAndOrder) {
  for (const int kilobytes : {1, 2, 32}) {
    const CarpetaTemporal carpeta;
    std::vector<Ficha> fichas = Ajenas(100);
    // pxlib stores the rows as they are given, here from 100 down to 1, but they must be read by
    // ascending code.
    EscribeConPxlib(carpeta.Nombre(), kilobytes, {fichas.rbegin(), fichas.rend()});
    // Such files may end with their last row.
    const std::string datos = carpeta.Lee("agenda.db");
    // The last byte that is not zero lies within the last row, beyond its start, so keeping one
    // row length from there drops padding but never part of that row.
    carpeta.Escribe("agenda.db", datos.substr(0, datos.find_last_not_of('\0') + kLargo));
    EXPECT_EQ(LeeTodas(), fichas) << kilobytes;

    fichas.push_back({101});
    // The temporary station closes at the end of this statement, before the files are read again.
    Estacion().agenda.Alta(fichas.back());
    EXPECT_EQ(LeeTodas(), fichas) << kilobytes;
    // The new row went into the file that was there under its own spelling, and no second one was
    // made beside it.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "AGENDA.DB"));
  }
}

// The agenda as another program may have written it, in a release, block size and code page of its choosing.
struct Forma {
  const char* nombre;
  int version, kilobytes, cabecera, pagina;
  std::string nombreEnSuPagina, notasEnSuPagina;  // what is stored
  std::string nombreLeido, notasLeidas;           // and what it reads as
};

namespace chrono = std::chrono;

// The rows are dated from 2 February 2024 on, one a day; day 1 is 1 January of year 1.
constexpr chrono::sys_days kPrimerDia = chrono::year(2024) / chrono::February / 2;
// Counting from 31 December of year 0 makes 1 January of year 1 day 1, and 2 February 2024 day
// 738918.
constexpr int kDiasHastaElPrimero = (kPrimerDia - chrono::sys_days(chrono::year(0) / chrono::December / 31)).count();

// Goes through the calendar instead of adding to the digits: row 28 is 20240229 and row 29 is
// 20240301.
int FechaDeLaFila(int codigo) {
  const chrono::year_month_day dia = kPrimerDia + chrono::days(codigo - 1);
  return int{dia.year()} * 10000 + unsigned{dia.month()} * 100 + unsigned{dia.day()};
}

// A memo short enough to live in its row: its text, then place 0, its length and a counter.
std::string MemoEnLaFila(std::string_view texto) {
  // The text takes 10 bytes and the reference the other 10. The length starts at byte 14, after
  // the 4 bytes of the place, and its low byte is enough for a text of up to 10.
  std::string memo = TablaAMano::Texto(texto, 10) + std::string(10, '\0');
  memo[14] = static_cast<char>(texto.size());
  return memo;
}

TablaAMano AgendaAjena(const Forma& forma, int cantidad) {
  TablaAMano tabla{.version = forma.version,
                   .kilobytesPorBloque = forma.kilobytes,
                   .cabecera = forma.cabecera,
                   .paginaDeCodigos = forma.pagina,
                   .campos = {{"CODIGO", pxfShort, 2},
                              {"NOMBRE", pxfAlpha, 12},
                              {"CUOTA", pxfShort, 2},
                              {"FECHA", pxfDate, 4},
                              {"IMPORTE", pxfCurrency, 8},
                              {"NOTAS", pxfMemoBLOb, 20}}};
  // The values follow the same formulas as in FichasDe, which says how these rows must read, so
  // the two have to change together.
  for (int codigo = 1; codigo <= cantidad; ++codigo)
    tabla.filas.push_back(TablaAMano::Corto(codigo) + TablaAMano::Texto(forma.nombreEnSuPagina, 12) +
                          TablaAMano::Corto(codigo) + TablaAMano::Fecha(kDiasHastaElPrimero + codigo - 1) +
                          TablaAMano::Doble(-codigo / 4.0) + MemoEnLaFila(forma.notasEnSuPagina));
  return tabla;
}

std::vector<Ficha> FichasDe(const Forma& forma, int cantidad) {
  std::vector<Ficha> fichas;
  for (int codigo = 1; codigo <= cantidad; ++codigo)
    fichas.push_back({codigo, forma.nombreLeido, codigo, FechaDeLaFila(codigo), -codigo / 4.0, forma.notasLeidas});
  return fichas;
}

// Letters that code page 437 lacks are folded ("Ã" is "A"), and what it cannot show at all becomes "?".
const Forma kFormas[] = {
    {"release 3.0, small header, 1 KB blocks", 3, 1, 0, 437, "Mu\xA4oz",
     "Pe\xA4"
     "a",
     "Muñoz"_cp, "Peña"_cp},
    {"release 4.0, 2 KB blocks, code page 850", 5, 2, 2048, 850,
     "Jo\xC7o Pe\xA4"
     "a",
     "\x82t\xA0", "JoAo Peña"_cp, "étá"_cp},
    {"release 7.0, code page 1252", 12, 4, 2048, 1252, "San Jos\xE9", "Ni\xF1o \x80\x81", "San José"_cp, "Niño ??"_cp},
};

TEST(Paradox, ATableOfAnyReleaseBlockSizeAndCodePageOpensAndIsWrittenBackInOurForm) {
  for (const Forma& forma : kFormas) {
    SCOPED_TRACE(forma.nombre);
    const CarpetaTemporal carpeta;
    BaseDeDatos().CreaTabla(kAgenda);  // for its empty memo file
    carpeta.Escribe("Agenda.DB", AgendaAjena(forma, 60).Bytes());
    std::vector<Ficha> fichas = FichasDe(forma, 60);
    EXPECT_EQ(LeeTodas(), fichas);

    // One row is changed to make the engine write the table. The other 59 must still read the
    // same, though their text has moved to another code page.
    fichas[7].nombre = "Ñandú"_cp;
    {
      Estacion estacion;
      ASSERT_EQ(estacion.agenda.Ubica(fichas[7]), kPxOk);
      ASSERT_EQ(estacion.agenda.Cambia(fichas[7]), kPxOk);
    }
    EXPECT_EQ(LeeTodas(), fichas);
    // The header is read back by hand: whatever the form it came in, the table now has the
    // engine's own release, code page, block size and order.
    const TablaAMano escrita = TablaAMano::De(carpeta.Lee("Agenda.DB"));
    EXPECT_EQ(escrita.version, 12);
    EXPECT_EQ(escrita.paginaDeCodigos, 437);
    EXPECT_EQ(escrita.kilobytesPorBloque, 16);
    EXPECT_TRUE(escrita.ascii);
  }
}

TEST(Paradox, ATableInACodePageThatCannotBeConvertedIsRefusedNamingIt) {
  const CarpetaTemporal carpeta;
  BaseDeDatos().CreaTabla(kAgenda);
  Forma forma = kFormas[2];
  forma.pagina = 4711;
  const std::string bytes = AgendaAjena(forma, 3).Bytes();
  carpeta.Escribe("Agenda.DB", bytes);
  // Opening the station does not fail; the table is refused when it is first used.
  Estacion estacion;
  EXPECT_THAT([&] { estacion.agenda.Primero(); }, testing::ThrowsMessage<ErrorFatal>(testing::AllOf(
                                                      testing::HasSubstr("Agenda.DB"), testing::HasSubstr("4711"))));
  // A refused table must keep its bytes, as a rewrite would lose text that could not be converted.
  EXPECT_TRUE(carpeta.Lee("Agenda.DB") == bytes);
}

class TablaDanada : public testing::Test {
 protected:
  // Keeps the bytes of both files as they were before any damage, for the tests to spoil copies
  // of. With 21 rows to a 1 KB block, the 60 rows fill three blocks.
  TablaDanada() {
    EscribeConPxlib(carpeta.Nombre(), 1, Ajenas(60));
    datos = carpeta.Lee("agenda.db");
    memos = carpeta.Lee("agenda.mb");
  }

  // Takes the bytes by value and returns the changed copy, so the original stays whole and calls
  // can be nested.
  static std::string Con(std::string bytes, size_t posicion, char valor) {
    bytes[posicion] = valor;
    return bytes;
  }

  CarpetaTemporal carpeta;
  std::string datos, memos;
};

TEST_F(TablaDanada, IsReportedOnFirstUseAndNeverOverwritten) {
  // The blocks follow a header of 2048 bytes, and each begins with 6 bytes of its own. The date of
  // the first row is thus at 2048 + 6 + 16 = 2070.
  constexpr size_t kBloque1 = 2048, kBloque2 = 3072, kFecha1 = kBloque1 + 6 + kEnFecha;
  // The first two rows, codes 1 and 2, swapped if asked, in a table that declares the byte order of its keys.
  const auto EnOrdenAscii = [](std::string bytes, bool cambiadas) {
    bytes[0x29] = 0;
    // The code is stored with its high byte first, so its low byte is at 6 + 1 = 7 in the block,
    // and that of the second row is 48 bytes further on.
    if (cambiadas) bytes = Con(Con(bytes, kBloque1 + 7, 2), kBloque1 + 7 + kLargo, 1);
    return bytes;
  };
  ASSERT_TRUE(datos[0x29] != 0);  // pxlib's own order, which is not that
  // The declared order alone must be accepted, so that the later case fails for its swapped keys
  // and not for this byte.
  carpeta.Escribe("agenda.db", EnOrdenAscii(datos, false));
  EXPECT_EQ(Estacion().agenda.Cantidad(), 60);
  struct Caso {
    const char* dano;
    const char* archivo;
    std::string bytes;
  };
  // The dates are blank, and stored days have their top bit flipped. A first byte of 0x7F
  // therefore gives a negative day, and 0x81 gives day 16777216, far past the end of year 9999,
  // which is day 3652059.
  for (const auto& [dano, archivo, bytes] : {Caso{"empty", "agenda.db", ""},
                                             {"cut between blocks", "agenda.db", datos.substr(0, kBloque2)},
                                             {"cut in a row", "agenda.db", datos.substr(0, kBloque2 + 1024 + 100)},
                                             {"row count", "agenda.db", Con(datos, 0x06, 59)},
                                             {"block size", "agenda.db", Con(datos, 0x05, 0)},
                                             {"another key", "agenda.db", Con(datos, 0x23, 2)},
                                             {"another type", "agenda.db", Con(datos, 0x78 + 2 * kImporte, pxfNumber)},
                                             {"a loop", "agenda.db", Con(datos, kBloque2, 1)},
                                             {"block length", "agenda.db", Con(datos, kBloque1 + 5, 0x70)},
                                             {"repeated key", "agenda.db", Con(datos, kBloque1 + 7, 2)},
                                             {"keys out of byte order", "agenda.db", EnOrdenAscii(datos, true)},
                                             {"a date before year 1", "agenda.db", Con(datos, kFecha1, 0x7F)},
                                             {"a date after year 9999", "agenda.db", Con(datos, kFecha1, '\x81')},
                                             {"last block", "agenda.db", Con(datos, 0x10, 2)},
                                             {"more blocks than it has", "agenda.db", Con(datos, 0x0C, 4)},
                                             {"no memos", "agenda.mb", ""},
                                             {"cut memo", "agenda.mb", memos.substr(0, memos.find_last_not_of('\0'))},
                                             {"memo block", "agenda.mb", Con(memos, 4096, 9)}}) {
    SCOPED_TRACE(dano);
    // Both files are restored before one of them is spoilt, so no case inherits the damage of the
    // one before.
    carpeta.Escribe("agenda.db", datos);
    carpeta.Escribe("agenda.mb", memos);
    carpeta.Escribe(archivo, bytes);
    {
      Estacion estacion;
      EXPECT_THAT([&] { estacion.agenda.Primero(); }, FallaNombrando(archivo));
      // Writing must fail as reading does, even after the first error was caught.
      EXPECT_THAT([&] { estacion.agenda.Alta({99}); }, FallaNombrando(archivo));
      // The other table of the station stays usable. Its row count serves as the new code, which
      // is free because the codes added so far run from 0 to one less.
      EXPECT_EQ(estacion.copia.Alta({estacion.copia.Cantidad()}), kPxOk);
    }
    // Checked after the station has closed, so that writes made on closing would show too.
    EXPECT_TRUE(carpeta.Lee(archivo) == bytes);
  }
}

TEST_F(TablaDanada, MemosThatLostTheirTableAreNotOverwritten) {
  std::filesystem::remove(carpeta / "agenda.db");
  // A new table would start with an empty memo file, so creating it is refused while one with
  // contents is there.
  EXPECT_THAT([] { BaseDeDatos().CreaTabla(kAgenda); }, FallaNombrando("agenda.mb"));
  EXPECT_TRUE(carpeta.Lee("agenda.mb") == memos);
}

// The format has no checksums, so damage to a value cannot be seen. Rows must not vanish, nor the program fall.
TEST_F(TablaDanada, RandomDamageIsAnErrorOrLeavesEveryRow) {
  std::mt19937 azar(11);
  for (int intento = 0; intento < 1500; ++intento) {
    // The first four tries in five spoil the start of the header, a wider part of it, the 6 bytes
    // that open one of the three blocks, or any byte of the file.
    const size_t enDatos[] = {azar() % 0x90, azar() % 0x200, 2048 + azar() % 3 * 1024 + azar() % 6,
                              azar() % datos.size()};
    const size_t enMemos = azar() % 3 * 4096 + azar() % 340;
    // Every fifth try goes to the memo file, so the index into the four positions above stays
    // between 0 and 3.
    const bool aMemos = intento % 5 == 4;
    carpeta.Escribe("agenda.db", aMemos ? datos : Con(datos, enDatos[intento % 5], azar()));
    carpeta.Escribe("agenda.mb", aMemos ? Con(memos, enMemos, azar()) : memos);
    try {
      BaseDeDatos base;
      // The random byte may equal the old one or fall in a value, so opening without an error is
      // fine as long as all 60 rows are there.
      ASSERT_EQ(Fichero(base).Cantidad(), 60) << intento;
    } catch (const ErrorFatal& error) {
      // "agenda." fits both the table and its memo file, as damage to one may be noticed while
      // reading the other.
      ASSERT_THAT(error.what(), testing::HasSubstr("agenda."));
    }
  }
}

}  // namespace
}  // namespace tizaro::agenda
