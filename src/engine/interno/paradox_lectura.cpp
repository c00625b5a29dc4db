#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/interno/bytes.h"
#include "engine/interno/paradox.h"
#include "engine/interno/pxlib.h"
#include "platform/cp437.h"
#include "platform/paginas_de_codigos.h"

namespace tizaro::motor {
namespace {

// A number in the header of a .DB.
struct Dato {
  size_t posicion;
  size_t ancho;
};
constexpr Dato kLargoDeFila = {0x00, 2};
constexpr Dato kLargoDeCabecera = {0x02, 2};
constexpr Dato kClase = {0x04, 1};
constexpr Dato kKilobytesPorBloque = {0x05, 1};
constexpr Dato kFilas = {0x06, 4};
constexpr Dato kBloques = {0x0C, 2};
constexpr Dato kPrimerBloque = {0x0E, 2};
constexpr Dato kUltimoBloque = {0x10, 2};
constexpr Dato kCampos = {0x21, 2};
constexpr Dato kCamposDeClave = {0x23, 2};
constexpr Dato kOrden = {0x29, 1};
constexpr Dato kVersion = {0x39, 1};
constexpr Dato kPaginaDeCodigos = {0x6A, 2};  // from release 4.0 on

// The version byte of the format's releases 3.0, 4.0 and 7.0.
constexpr size_t kVersion3 = 3, kVersion4 = 5, kVersion7 = 12;
constexpr size_t kCabeceraFija = 0x58;  // of release 3.0; later ones add a part up to the field types
constexpr size_t kMayorBloque = 32 * kKilobyte;
constexpr size_t kMayorNombre = 255;
constexpr size_t kOrdenAscii = 0;  // the rows in the byte order of their keys
// Text as it is kept in memory. A table that names no code page is taken as written in this one.
constexpr size_t kPaginaPropia = 437, kSinPagina = 0;
// Dates count days from 1 January of year 1, which is day 1, to 31 December 9999.
constexpr int32_t kUltimoDia = 3'652'059;

size_t Valor(const Leido& archivo, Dato dato) { return NumeroEn(archivo.bytes, dato.posicion, dato.ancho); }

void Exige(bool condicion, const Leido& archivo, const char* parte) {
  if (!condicion) throw ErrorDeDatos(archivo.ruta, std::string("está dañado ("_cp) + parte + ")");
}

std::optional<PxCampo> CampoDe(std::string_view nombre, char codigo, int ancho) {
  using enum PxTipo;
  for (const PxTipo tipo : {Texto, Entero, Numero, Moneda, Fecha, Memo})
    if (CodigoDe(tipo) == codigo) return PxCampo{std::string(nombre), tipo, tipo == Memo ? ancho - kColaDeMemo : ancho};
  return std::nullopt;
}

// After the fixed part of the header come a type and a width for each field, a pointer for the table's name and for
// each field's, the table's name and the fields' names.
std::vector<PxCampo> CamposDe(const Leido& datos) {
  const std::string_view cabecera(datos.bytes.data(), Valor(datos, kLargoDeCabecera));
  const size_t cantidad = Valor(datos, kCampos);
  size_t tipo = Valor(datos, kVersion) >= kVersion4 ? 0x78 : kCabeceraFija;
  size_t nombre = tipo + 2 * cantidad + 4 * (cantidad + 1) + (Valor(datos, kVersion) == kVersion7 ? 261 : 79);
  Exige(nombre < cabecera.size(), datos, "cabecera");

  std::vector<PxCampo> campos;
  for (; campos.size() < cantidad; tipo += 2) {
    const size_t fin = cabecera.find('\0', nombre);
    Exige(fin != std::string_view::npos && fin - nombre <= kMayorNombre, datos, "campos");
    auto campo = CampoDe(cabecera.substr(nombre, fin - nombre), cabecera[tipo], NumeroEn(cabecera, tipo + 1, 1));
    Exige(campo.has_value(), datos, "campos");
    campos.push_back(std::move(*campo));
    nombre = fin + 1;
  }
  return campos;
}

// The code page of a table's texts, unless it is the program's own.
std::optional<DePaginaDeCodigos> ConversorDe(const Leido& datos) {
  const size_t pagina = Valor(datos, kVersion) >= kVersion4 ? Valor(datos, kPaginaDeCodigos) : kSinPagina;
  if (pagina == kPaginaPropia || pagina == kSinPagina) return std::nullopt;
  auto conversor = DePaginaDeCodigos::Abre(static_cast<int>(pagina));
  if (!conversor)
    throw ErrorDeDatos(datos.ruta, "está escrito en la página de códigos "_cp + std::to_string(pagina) +
                                       ", que no se puede convertir");
  return conversor;
}

// Reads a table whose header was checked, checking each block, row and memo before it is used.
class Lector {
 public:
  Lector(const PxEstructura& estructura, Leido datos, Leido memos)
      : estructura_(estructura), datos_(std::move(datos)), memos_(std::move(memos)), conversor_(ConversorDe(datos_)) {
    for (int campo = 0; campo < static_cast<int>(estructura_.Campos().size()); ++campo) {
      const PxEstructura::Lugar lugar = estructura_.LugarDe(campo);
      if (lugar.tipo == PxTipo::Fecha) fechas_.push_back(lugar.inicio);
      if (lugar.tipo == PxTipo::Texto) textos_.push_back(lugar);
    }
  }

  std::shared_ptr<Filas> Lee() {
    const size_t declaradas = Valor(datos_, kFilas), bloques = Valor(datos_, kBloques);
    const size_t ultimo = Valor(datos_, kUltimoBloque);
    Exige(bloques == 0 || InicioDeBloque(bloques) + kCabeceraDeBloque <= datos_.bytes.size(), datos_,
          "cantidad de bloques");
    size_t bloque = bloques == 0 ? 0 : Valor(datos_, kPrimerBloque);
    AbreDatos();
    if (!estructura_.Memos().empty()) AbreMemos();

    // A block is reached only from the one that it names as its previous, so the chain cannot loop.
    size_t anterior = 0;
    while (bloque != 0) {
      Exige(bloque <= bloques, datos_, "cadena de bloques");
      anterior = std::exchange(bloque, LeeBloque(bloque, anterior));
    }
    Exige(anterior == 0 || anterior == ultimo, datos_, "cadena de bloques");
    Exige(filas_->Cantidad() == declaradas, datos_, "cantidad de filas");
    return filas_;
  }

 private:
  // pxlib would follow the chain of blocks blindly on opening, so it is shown a table without any.
  void AbreDatos() {
    for (const Dato dato : {kFilas, kBloques, kPrimerBloque, kUltimoBloque})
      datos_.bytes.replace(dato.posicion, dato.ancho, dato.ancho, '\0');
    Exige(PX_open_fp(documento_, archivoDeDatos_) >= 0 && !documento_.HuboError(), datos_, "cabecera");
  }

  // pxlib aborts on a memo file of whole blocks. With one byte more it only complains, and reads well.
  void AbreMemos() {
    Exige(largoDeMemos_ > 0, memos_, "cabecera");
    memos_.bytes.resize(RedondeaA(kBloqueDeMemos, largoDeMemos_) + 1);
    Exige(PX_set_blob_fp(documento_, archivoDeMemos_) >= 0, memos_, "cabecera");
    documento_.HuboError();
  }

  size_t InicioDeBloque(size_t numero) const { return Valor(datos_, kLargoDeCabecera) + (numero - 1) * bloque_.size(); }

  // Answers the number of the next block.
  size_t LeeBloque(size_t numero, size_t anterior) {
    std::string& bloque = bloque_;
    const size_t inicio = InicioDeBloque(numero);
    Exige(inicio + kCabeceraDeBloque <= datos_.bytes.size(), datos_, "incompleto");
    documento_->seek(documento_, documento_->px_stream, inicio, SEEK_SET);
    documento_->read(documento_, documento_->px_stream, bloque.size(), bloque.data());
    Exige(!documento_.HuboError() && NumeroEn(bloque, 2, 2) == anterior, datos_, "cadena de bloques");

    // An empty block puts its last row one before the first. The file's last block may be short.
    const size_t largo = estructura_.LargoDeFila();
    const size_t ocupado = static_cast<uint16_t>(NumeroEn(bloque, 4, 2) + largo);
    const size_t fin = kCabeceraDeBloque + ocupado;
    Exige(ocupado % largo == 0 && fin <= bloque.size(), datos_, "largo de un bloque");
    Exige(inicio + fin <= datos_.bytes.size(), datos_, "incompleto");
    for (size_t fila = kCabeceraDeBloque; fila < fin; fila += largo) AgregaFila(&bloque[fila]);
    return NumeroEn(bloque, 0, 2);
  }

  void AgregaFila(char* fila) {
    RevisaFila(fila);
    Memos memos;
    for (const int campo : estructura_.Memos()) {
      const PxEstructura::Lugar lugar = estructura_.LugarDe(campo);
      memos.push_back(LeeMemo({fila + lugar.inicio, lugar.ancho}));
      std::fill_n(fila + lugar.inicio, lugar.ancho, '\0');
      if (conversor_) memos.back() = conversor_->A437(memos.back());
    }
    if (conversor_) ConvierteTextos(fila);
    filas_->Agrega(fila, std::move(memos));
  }

  // The program keeps the rows of a table in the byte order of their keys, so one that breaks it is damage. Another
  // program's sort order is its own business: there only a key used twice is damage, which the index finds.
  void RevisaFila(const char* fila) {
    const size_t largoDeClave = estructura_.LargoDeClave();
    if (enOrdenAscii_) {
      Exige(filas_->Cantidad() == 0 || std::memcmp(claveAnterior_.data(), fila, largoDeClave) < 0, datos_,
            "orden de las claves");
      claveAnterior_.assign(fila, largoDeClave);
    }
    for (const size_t fecha : fechas_) {
      const uint32_t guardada = NumeroEnOrden(fila + fecha);
      const auto dia = static_cast<int32_t>(guardada ^ 0x8000'0000U);
      Exige(guardada == 0 || (dia >= 1 && dia <= kUltimoDia), datos_, "una fecha");
    }
  }

  static uint32_t NumeroEnOrden(const char* bytes) {
    uint32_t numero = 0;
    for (int byte = 0; byte < 4; ++byte) numero = numero << 8 | static_cast<uint8_t>(bytes[byte]);
    return numero;
  }

  void ConvierteTextos(char* fila) {
    for (const PxEstructura::Lugar lugar : textos_) {
      char* const inicio = fila + lugar.inicio;
      const std::string_view texto(inicio, std::find(inicio, inicio + lugar.ancho, '\0') - inicio);
      const std::string convertido = conversor_->A437(texto).substr(0, lugar.ancho);
      std::fill(std::copy(convertido.begin(), convertido.end(), inicio), inicio + lugar.ancho, '\0');
    }
  }

  std::string LeeMemo(std::string_view campo) {
    const size_t cola = campo.size() - kColaDeMemo;
    const size_t lugar = NumeroEn(campo, cola, 4), largo = NumeroEn(campo, cola + 4, 4);
    if (largo <= cola) return std::string(campo.substr(0, largo));
    Exige(InicioDeMemo(lugar) + largo <= largoDeMemos_, memos_, "incompleto");

    int contador = 0, leidos = 0;
    char* texto = nullptr;
    const int resultado = PX_get_data_blob(documento_, campo.data(), campo.size(), &contador, &leidos, &texto);
    // pxlib answers success to some memos that it could not read.
    Exige(resultado > 0 && texto != nullptr && static_cast<size_t>(leidos) == largo, memos_, "un memo");
    std::string memo(texto, largo);
    documento_->free(documento_, texto);
    return memo;
  }

  // A place is a block and, in its low byte, an entry of the block's directory, unless the memo has blocks of its own.
  size_t InicioDeMemo(size_t lugar) {
    constexpr size_t kPropio = 0xFF, kCabeceraPropia = 9;
    constexpr size_t kDirectorio = 12, kEntradas = 64, kLargoDeEntrada = 5, kParrafo = 16;
    const size_t entrada = lugar & 0xFF, bloque = lugar - entrada;
    Exige(bloque > 0 && bloque % kBloqueDeMemos == 0 && bloque < largoDeMemos_, memos_, "lugar de un memo");
    if (entrada == kPropio) return bloque + kCabeceraPropia;

    Exige(entrada < kEntradas, memos_, "lugar de un memo");
    pxblob_t* const archivo = documento_->px_blob;
    uint8_t parrafo = 0;
    archivo->seek(archivo, archivo->mb_stream, bloque + kDirectorio + entrada * kLargoDeEntrada, SEEK_SET);
    archivo->read(archivo, archivo->mb_stream, 1, &parrafo);
    return bloque + parrafo * kParrafo;
  }

  const PxEstructura& estructura_;
  Leido datos_;
  Leido memos_;
  std::optional<DePaginaDeCodigos> conversor_;
  std::vector<size_t> fechas_;               // where each date field lies in a row
  std::vector<PxEstructura::Lugar> textos_;  // and each text field
  const bool enOrdenAscii_ = Valor(datos_, kOrden) == kOrdenAscii;
  std::string claveAnterior_;
  std::string bloque_ = std::string(Valor(datos_, kKilobytesPorBloque) * kKilobyte, '\0');
  const size_t largoDeMemos_ = memos_.bytes.size();
  ArchivoEnMemoria archivoDeDatos_{datos_.bytes};
  ArchivoEnMemoria archivoDeMemos_{memos_.bytes};
  Documento documento_;
  std::shared_ptr<Filas> filas_ = std::make_shared<Filas>(estructura_.LargoDeFila());
};

}  // namespace

// Any header size and block size will do, as long as the fields fit in the one and a row in the other.
PxEstructura EstructuraDeParadox(const std::string& nombre, const Leido& datos) {
  Exige(datos.bytes.size() >= kCabeceraFija, datos, "incompleto");
  const size_t cabecera = Valor(datos, kLargoDeCabecera), bloque = Valor(datos, kKilobytesPorBloque) * kKilobyte;
  Exige(cabecera >= kCabeceraFija && cabecera <= datos.bytes.size(), datos, "cabecera");
  Exige(Valor(datos, kClase) == pxfFileTypIndexDB, datos, "no es una tabla con clave");
  Exige(Valor(datos, kVersion) >= kVersion3 && Valor(datos, kVersion) <= kVersion7, datos, "versión"_cp);
  Exige(bloque >= kCabeceraDeBloque + Valor(datos, kLargoDeFila) && bloque <= kMayorBloque, datos, "cabecera");

  std::vector<PxCampo> campos = CamposDe(datos);
  PxIndice clave;
  while (clave.size() < Valor(datos, kCamposDeClave)) clave.push_back(clave.size());
  std::optional<PxEstructura> estructura;
  try {
    estructura.emplace(nombre, std::move(campos), std::vector<PxIndice>{clave});
  } catch (const ErrorFatal&) {
    // Reported below, with the file's name.
  }
  Exige(estructura && estructura->LargoDeFila() == Valor(datos, kLargoDeFila), datos, "campos");
  return *estructura;
}

std::shared_ptr<Filas> FilasDeParadox(const PxEstructura& estructura, Leido datos, Leido memos) {
  if (!estructura.MismasFilas(EstructuraDeParadox(estructura.Nombre(), datos)))
    throw ErrorDeDatos(datos.ruta, "sus campos no son los de la tabla");
  return Lector(estructura, std::move(datos), std::move(memos)).Lee();
}

}  // namespace tizaro::motor
