/*
 * Reads and writes the catalogue as a stream of nested objects and lists, adds the program's
 * tables that it lacks and creates in the engine those that do not exist. LectorDeCatalogo and the
 * Escribe functions go through the same fields in the same order, so a change to one needs its
 * match in the other. A table names its folder by number, which CarpetaDe turns into the path used
 * by InitTablas. BaseAbierta calls LeeTablas, CompletaCatalogo and InitTablas in that order.
 */
#include "tables/catalogo.h"

#include <algorithm>
#include <array>

#include "platform/archivos.h"
#include "tables/diseno.h"
#include "tables/todas.h"
#include "util/carpetas.h"
#include "util/flujo.h"
#include "util/texto.h"

namespace tizaro {

namespace {

enum TipoDeObjeto { kCampo = 150, kIndice, kTabla, kCatalogo, kCarpeta, kCarpetas };
enum ClaseDeIndice { pxPrimary, pxSecondary, pxIncSecondary };
// These numbers go into the file as bytes, so moving or inserting a name would change what
// catalogues already written mean.
enum TipoDeCampo { fldChar, fldShort, fldLong, fldDouble, fldDate, fldBlob };
enum SubtipoDeCampo { fldstNone, fldstMoney, fldstMemo };

constexpr int kLargoDeNombre = 32;
constexpr int kMaxCamposDeIndice = 10;
constexpr int kEstadoDeDatoInvalido = -5;

struct TipoEnCatalogo {
  PxTipo tipo;
  int fldType;
  int fldSubtype;
};
// Order matters: Entero and Palabra share a pair, and a search by pair takes the first, so both
// are read back as Entero.
constexpr std::array<TipoEnCatalogo, 7> kTipos{{
    {PxTipo::Texto, fldChar, fldstNone},
    {PxTipo::Entero, fldShort, fldstNone},
    {PxTipo::Palabra, fldShort, fldstNone},
    {PxTipo::Numero, fldDouble, fldstNone},
    {PxTipo::Moneda, fldDouble, fldstMoney},
    {PxTipo::Fecha, fldDate, fldstNone},
    {PxTipo::Memo, fldBlob, fldstMemo},
}};

class LectorDeCatalogo {
 public:
  explicit LectorDeCatalogo(LectorDeFlujo& flujo) : flujo_(flujo) {}

  TTablas Catalogo() {
    TTablas catalogo;
    flujo_.Objeto(kCatalogo);
    flujo_.Coleccion(kTabla, [&] { catalogo.Tablas.push_back(UnaTabla()); });
    if (flujo_.Int32() == 0) return catalogo;
    flujo_.Objeto(kCarpetas);
    flujo_.Coleccion(kCarpeta, [&] {
      // The name comes before the number in the file, and C++ does not fix the order in which
      // arguments are evaluated, so it is read in a statement of its own.
      std::string nombre = Nombre();
      catalogo.PathNames.emplace(flujo_.Byte(), std::move(nombre));
    });
    return catalogo;
  }

 private:
  // A file that ends early reads as zeros, and is reported as such when it has been read.
  void Exige(bool condicion) const {
    if (!condicion && !flujo_.Faltaron())
      throw ErrorFatal(FormatStr("Error leyendo TABLAS.DAT.  Status: %d", kEstadoDeDatoInvalido));
  }

  std::string Nombre() {
    const int largo = flujo_.Byte();
    Exige(largo <= kLargoDeNombre);
    // All 32 characters are in the file whatever the length, so all are read to leave the stream
    // at the next field.
    std::string nombre(kLargoDeNombre, '\0');
    for (char& letra : nombre) flujo_.Byte(letra);
    return nombre.substr(0, largo);
  }

  TTabla UnaTabla() {
    // Initialisers in braces run from left to right, so the name is read before the folder's
    // number.
    TTabla tabla{.TblName = Nombre(), .TblPath = flujo_.Byte()};
    Exige(flujo_.Int32() != 0);
    Exige(flujo_.Int32() != 0);
    flujo_.Objeto(kTipoColeccion);
    flujo_.Coleccion(kCampo, [&] { tabla.TblDesc.push_back(UnCampo()); });
    flujo_.Objeto(kTipoColeccion);
    // The fields must be complete by now, because UnIndice checks its field numbers against them.
    flujo_.Coleccion(kIndice, [&] { tabla.IdxDesc.push_back(UnIndice(tabla)); });
    Exige(!tabla.TblName.empty() && !tabla.TblDesc.empty() && !tabla.IdxDesc.empty());
    return tabla;
  }

  PxCampo UnCampo() {
    flujo_.Word();  // its number, which is its place in the list
    PxCampo campo{.nombre = Nombre()};
    const int tipo = flujo_.Byte();
    const int subtipo = flujo_.Byte();
    campo.largo = flujo_.Int16();
    const auto conocido =
        std::ranges::find_if(kTipos, [&](const auto& uno) { return uno.fldType == tipo && uno.fldSubtype == subtipo; });
    Exige(conocido != kTipos.end());
    // When the file ended early, Exige lets an unknown pair pass, and end() must not be
    // dereferenced.
    if (conocido != kTipos.end()) campo.tipo = conocido->tipo;
    return campo;
  }

  PxIndice UnIndice(const TTabla& tabla) {
    Nombre();
    const bool primario = flujo_.Byte() == pxPrimary;
    flujo_.Byte();  // whether letter case counts, which it never does
    const int cantidad = flujo_.Word();
    // The first index, read while IdxDesc is still empty, must be the primary one, and no later
    // index may be.
    Exige(primario == tabla.IdxDesc.empty() && cantidad >= 1 && cantidad <= kMaxCamposDeIndice);
    PxIndice campos;
    // The file has ten places whatever the count, so the unused ones are read and dropped.
    for (int i = 0; i < kMaxCamposDeIndice; ++i) {
      const int campo = flujo_.Word();
      if (i >= cantidad) continue;
      // Fields count from 1 in the file and from 0 in memory, so a stored 3 becomes 2.
      campos.push_back(primario ? i : campo - 1);  // a primary key is always the first fields
      Exige(campo <= std::ssize(tabla.TblDesc) && campos.back() >= 0 && campos.back() < std::ssize(tabla.TblDesc));
    }
    flujo_.Word();  // a handle, of no use here
    return campos;
  }

  LectorDeFlujo& flujo_;
};

void EscribeCampo(EscritorDeFlujo& flujo, int numero, const PxCampo& campo) {
  // The result is used unchecked, so a type added to PxTipo needs its row in kTipos.
  const TipoEnCatalogo& tipo = *std::ranges::find(kTipos, campo.tipo, &TipoEnCatalogo::tipo);
  flujo.Word(numero);
  flujo.Texto(campo.nombre, kLargoDeNombre);
  flujo.Byte(tipo.fldType);
  flujo.Byte(tipo.fldSubtype);
  flujo.Int16(campo.largo);
}

void EscribeIndice(EscritorDeFlujo& flujo, const std::string& tabla, int numero, const PxIndice& campos) {
  // The name is the table's plus the index number, and the reader skips it.
  flujo.Texto(tabla + "_" + StrL(numero), kLargoDeNombre);
  flujo.Byte(numero == 0 ? pxPrimary : pxIncSecondary);
  flujo.Byte(false);
  flujo.Word(static_cast<int>(campos.size()));
  for (int i = 0; i < kMaxCamposDeIndice; ++i) flujo.Word(i < std::ssize(campos) ? campos[i] + 1 : 0);
  flujo.Word(0);
}

void EscribeTabla(EscritorDeFlujo& flujo, const TTabla& tabla) {
  flujo.Texto(tabla.TblName, kLargoDeNombre);
  flujo.Byte(tabla.TblPath);
  flujo.Int32(1);  // it has a list of fields
  flujo.Int32(1);  // and one of indexes
  // Fields are numbered from 1 and indexes from 0, which makes the first index the primary one.
  int campos = 0;
  flujo.Objeto(kTipoColeccion);
  flujo.Coleccion(kCampo, tabla.TblDesc, [&](const PxCampo& campo) { EscribeCampo(flujo, ++campos, campo); });
  int indices = 0;
  flujo.Objeto(kTipoColeccion);
  flujo.Coleccion(kIndice, tabla.IdxDesc,
                  [&](const PxIndice& indice) { EscribeIndice(flujo, tabla.TblName, indices++, indice); });
}

// The folder's number, listing it if need be under one that neither a folder nor a table has.
int NumeroDeCarpeta(TTablas& catalogo, const std::string& carpeta) {
  for (const auto& [numero, nombre] : catalogo.PathNames)
    if (nombre == carpeta) return numero;
  // With 0 and 1 listed and 2 used by a table alone, the result is 3. Listing 2 here would move
  // that table, which CarpetaDe now places in the start folder, to the new one.
  int libre = 0;
  while (catalogo.PathNames.contains(libre) || std::ranges::count(catalogo.Tablas, libre, &TTabla::TblPath) > 0)
    ++libre;
  catalogo.PathNames[libre] = carpeta;
  return libre;
}

}  // namespace

const TTabla* TTablas::Busca(std::string_view nombre) const {
  for (const TTabla& tabla : Tablas)
    if (std::ranges::equal(tabla.TblName, nombre, {}, UpCase, UpCase)) return &tabla;
  return nullptr;
}

std::string TTablas::CarpetaDe(const TTabla& tabla) const {
  const auto carpeta = PathNames.find(tabla.TblPath);
  return carpeta == PathNames.end() ? "" : carpeta->second;
}

TTablas LeeTablas() {
  TTablas catalogo;
  LeeFlujo(kArchivoDeTablas, [&](LectorDeFlujo& flujo) { catalogo = LectorDeCatalogo(flujo).Catalogo(); });
  return catalogo;
}

void CompletaCatalogo(TTablas& catalogo) {
  for (const TPxEstado* tabla : TodasLasTablas()) {
    // A table already listed keeps the folder, fields and indexes that the catalogue gives it.
    if (catalogo.Busca(tabla->Nombre())) continue;
    const Diseno& diseno = tabla->Columnas();
    const int carpeta = NumeroDeCarpeta(catalogo, diseno.EstaEnCompras() ? CPath : "");
    catalogo.Tablas.push_back({tabla->Nombre(), carpeta, diseno.Campos(), diseno.Indices()});
  }
}

void GrabaTablas() {
  TTablas catalogo;
  // Starting from an empty catalogue, this adds all the program's tables.
  CompletaCatalogo(catalogo);
  GrabaTablas(catalogo);
}

void GrabaTablas(const TTablas& catalogo) {
  EscritorDeFlujo flujo;
  flujo.Objeto(kCatalogo);
  flujo.Coleccion(kTabla, catalogo.Tablas, [&](const TTabla& tabla) { EscribeTabla(flujo, tabla); });
  // Catalogo reads this flag to learn whether a list of folders follows.
  flujo.Int32(!catalogo.PathNames.empty());
  if (!catalogo.PathNames.empty()) {
    flujo.Objeto(kCarpetas);
    flujo.Coleccion(kCarpeta, catalogo.PathNames, [&](const auto& carpeta) {
      flujo.Texto(carpeta.second, kLargoDeNombre);
      flujo.Byte(carpeta.first);
    });
  }
  ReemplazaArchivo(RutaReal(kArchivoDeTablas), flujo.Bytes());
}

void InitTablas(const TTablas& catalogo, BaseDeDatos& base) {
  for (const TTabla& tabla : catalogo.Tablas) {
    // The folder is empty or brings its own "\", so the name follows directly.
    const std::string ruta = catalogo.CarpetaDe(tabla) + tabla.TblName;
    if (base.ExisteTabla(ruta)) continue;
    const PxStatus estado = base.CreaTabla({ruta, tabla.TblDesc, tabla.IdxDesc});
    // Another workstation may have created it a moment ago.
    if (estado != kPxOk && estado != kPxTablaExistente)
      throw ErrorFatal(FormatStr(" Error al crear la tabla: %d\n Tabla: %s", estado, ruta));
  }
}

}  // namespace tizaro
