// The table files, as other software reads and writes them.
#include <cstring>
#include <random>
#include <ranges>

#include "agenda.h"
#include "engine/interno/pxlib.h"
#include "platform/cp437.h"

namespace tizaro::agenda {
namespace {

using motor::Documento;  // a pxlib handle that frees all that it hands out
using testing::ElementsAre;

// Where kAgenda's fields lie in a row.
constexpr int kEnNombre = 2, kEnCuota = 14, kEnFecha = 16, kEnImporte = 20, kEnNotas = 28, kLargo = 48;
constexpr long kDiaJulianoDelCero = 1721425;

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
  if (PX_get_data_blob(tabla, fila + kEnNotas, 20, &contador, &largo, &notas) > 0) ficha.notas.assign(notas, largo);
  ficha.codigo = codigo;
  ficha.nombre = nombre;
  ficha.cuota = static_cast<uint16_t>(cuota);
  ficha.fecha = anio * 10000 + mes * 100 + diaDelMes;
  return ficha;
}

// Codes and notes only; the other fields stay blank.
void EscribeConPxlib(const Ruta& carpeta, int kilobytes, std::vector<Ficha> fichas) {
  const pxfield_t modelo[] = {{strdup("CODIGO"), pxfShort, 2, 0},     {strdup("NOMBRE"), pxfAlpha, 12, 0},
                              {strdup("CUOTA"), pxfShort, 2, 0},      {strdup("FECHA"), pxfDate, 4, 0},
                              {strdup("IMPORTE"), pxfCurrency, 8, 0}, {strdup("NOTAS"), pxfMemoBLOb, 20, 0}};
  auto* campos = static_cast<pxfield_t*>(std::memcpy(std::malloc(sizeof modelo), modelo, sizeof modelo));
  Documento tabla;
  PX_create_file(tabla, campos, std::size(modelo), (carpeta / "agenda.db").c_str(), pxfFileTypIndexDB);
  tabla->px_head->px_maxtablesize = kilobytes;
  PX_set_value(tabla, "numprimkeys", 1);
  PX_set_blob_file(tabla, (carpeta / "agenda.mb").c_str());
  for (Ficha& ficha : fichas) {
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
  for (int codigo = 1; codigo <= cantidad; ++codigo)
    fichas.push_back({codigo, "", 32768, 0, 0, std::string(codigo == 2 ? 3000 : codigo % 30, 'a' + codigo % 26)});
  return fichas;
}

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
  fichas[8].notas.assign(2048, '\0');
  {
    Estacion estacion;
    Transaccion transaccion(estacion.base);
    for (const Ficha& ficha : fichas | std::views::reverse) estacion.agenda.Alta(ficha);
    transaccion.Commit();
  }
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
    char entrada[8];
    PX_get_data_short(indice, PX_get_record(indice, numero, entrada), 2, &primeras[numero]);
  }
  EXPECT_THAT(primeras, ElementsAre(-300, 41, 382));
}

TEST(Paradox, AWideTableKeepsMemosOfEveryAwkwardLength) {
  const CarpetaTemporal carpeta;
  std::vector<PxCampo> campos = {{"LARGO", PxTipo::Numero}, {"UNO", PxTipo::Memo, 1}, {"OTRO", PxTipo::Memo, 240}};
  while (campos.size() < 255)
    campos.push_back({"UN_NOMBRE_BIEN_LARGO_" + std::to_string(campos.size()), PxTipo::Texto, 5});
  const PxEstructura ancha("ANCHA", campos, {{0}});
  std::vector<int> largos;
  for (const int borde : {10, 240, 2048, 4090, 8186})
    for (int largo = borde - 10; largo <= borde + 10; ++largo) largos.push_back(largo);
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
    EscribeConPxlib(carpeta.Nombre(), kilobytes, {fichas.rbegin(), fichas.rend()});
    // Such files may end with their last row.
    const std::string datos = carpeta.Lee("agenda.db");
    carpeta.Escribe("agenda.db", datos.substr(0, datos.find_last_not_of('\0') + kLargo));
    EXPECT_EQ(LeeTodas(), fichas) << kilobytes;

    fichas.push_back({101});
    Estacion().agenda.Alta(fichas.back());
    EXPECT_EQ(LeeTodas(), fichas) << kilobytes;
    EXPECT_FALSE(std::filesystem::exists(carpeta / "AGENDA.DB"));
  }
}

class TablaDanada : public testing::Test {
 protected:
  TablaDanada() {
    EscribeConPxlib(carpeta.Nombre(), 1, Ajenas(60));
    datos = carpeta.Lee("agenda.db");
    memos = carpeta.Lee("agenda.mb");
  }

  static std::string Con(std::string bytes, size_t posicion, char valor) {
    bytes[posicion] = valor;
    return bytes;
  }

  CarpetaTemporal carpeta;
  std::string datos, memos;
};

TEST_F(TablaDanada, IsReportedOnFirstUseAndNeverOverwritten) {
  constexpr size_t kBloque1 = 2048, kBloque2 = 3072;
  struct Caso {
    const char* dano;
    const char* archivo;
    std::string bytes;
  };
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
                                             {"no memos", "agenda.mb", ""},
                                             {"cut memo", "agenda.mb", memos.substr(0, memos.find_last_not_of('\0'))},
                                             {"memo block", "agenda.mb", Con(memos, 4096, 9)}}) {
    SCOPED_TRACE(dano);
    carpeta.Escribe("agenda.db", datos);
    carpeta.Escribe("agenda.mb", memos);
    carpeta.Escribe(archivo, bytes);
    {
      Estacion estacion;
      EXPECT_THAT([&] { estacion.agenda.Primero(); }, FallaNombrando(archivo));
      EXPECT_THAT([&] { estacion.agenda.Alta({99}); }, FallaNombrando(archivo));
      EXPECT_EQ(estacion.copia.Alta({estacion.copia.Cantidad()}), kPxOk);
    }
    EXPECT_TRUE(carpeta.Lee(archivo) == bytes);
  }
}

TEST_F(TablaDanada, MemosThatLostTheirTableAreNotOverwritten) {
  std::filesystem::remove(carpeta / "agenda.db");
  EXPECT_THAT([] { BaseDeDatos().CreaTabla(kAgenda); }, FallaNombrando("agenda.mb"));
  EXPECT_TRUE(carpeta.Lee("agenda.mb") == memos);
}

// The format has no checksums, so damage to a value cannot be seen. Rows must not vanish, nor the program fall.
TEST_F(TablaDanada, RandomDamageIsAnErrorOrLeavesEveryRow) {
  std::mt19937 azar(11);
  for (int intento = 0; intento < 1500; ++intento) {
    const size_t enDatos[] = {azar() % 0x90, azar() % 0x200, 2048 + azar() % 3 * 1024 + azar() % 6,
                              azar() % datos.size()};
    const size_t enMemos = azar() % 3 * 4096 + azar() % 340;
    const bool aMemos = intento % 5 == 4;
    carpeta.Escribe("agenda.db", aMemos ? datos : Con(datos, enDatos[intento % 5], azar()));
    carpeta.Escribe("agenda.mb", aMemos ? Con(memos, enMemos, azar()) : memos);
    try {
      BaseDeDatos base;
      ASSERT_EQ(Fichero(base).Cantidad(), 60) << intento;
    } catch (const ErrorFatal& error) {
      ASSERT_THAT(error.what(), testing::HasSubstr("agenda."));
    }
  }
}

}  // namespace
}  // namespace tizaro::agenda
