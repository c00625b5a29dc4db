/*
 * Reads a Paradox table file into a TablaAMano and writes one back as bytes, without the program's
 * own table code. De takes the version and the field count first, because they decide where types
 * and names lie, and then follows the chain of blocks to gather the rows. Bytes goes the other
 * way: it lays out the header, stamps sizes and counts into it and appends the blocks. Those
 * sizes, counts and links are little-endian, whereas numbers inside rows are big-endian with the
 * sign adjusted, so that comparing bytes compares values.
 */
#include "support/tabla_a_mano.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace tizaro {
namespace {

// Three two-byte numbers: the next block, the previous one and the offset of the block's last row.
constexpr size_t kCabeceraDeBloque = 6;
constexpr int kVersion4 = 5, kVersion7 = 12;
constexpr char kOrdenAscii = 0, kOrdenInternacional = 0x62;

// Little-endian: the loop starts at the highest byte, so 34 12 reads as 0x1234. A position past
// the end throws, because of at().
uint32_t Numero(std::string_view bytes, size_t posicion, size_t ancho) {
  uint32_t numero = 0;
  while (ancho-- > 0) numero = numero << 8 | static_cast<uint8_t>(bytes.at(posicion + ancho));
  return numero;
}

// Never grows the string, so bytes must already reach posicion + ancho.
void Pon(std::string& bytes, size_t posicion, size_t ancho, uint32_t numero) {
  for (size_t byte = 0; byte < ancho; ++byte) bytes[posicion + byte] = static_cast<char>(numero >> (8 * byte));
}

std::string EnOrden(uint32_t numero, size_t ancho) {
  std::string bytes(ancho, '\0');
  for (size_t byte = 0; byte < ancho; ++byte) bytes[ancho - 1 - byte] = static_cast<char>(numero >> (8 * byte));
  return bytes;
}

// The field types follow the fixed part of the header; then a pointer for the table's name and one for each field's
// name, the table's name in a room of its own, and the fields' names.
size_t InicioDeTipos(int version) { return version >= kVersion4 ? 0x78 : 0x58; }
size_t LargoDelNombre(int version) { return version == kVersion7 ? 261 : 79; }

}  // namespace

TablaAMano TablaAMano::De(std::string_view datos) {
  TablaAMano tabla;
  tabla.version = Numero(datos, 0x39, 1);
  tabla.kilobytesPorBloque = Numero(datos, 0x05, 1);
  tabla.cabecera = Numero(datos, 0x02, 2);
  tabla.paginaDeCodigos = tabla.version >= kVersion4 ? Numero(datos, 0x6A, 2) : 437;
  tabla.ascii = datos[0x29] == kOrdenAscii;
  tabla.camposDeClave = Numero(datos, 0x23, 2);
  const size_t cantidad = Numero(datos, 0x21, 2);
  const size_t tipos = InicioDeTipos(tabla.version);
  // Steps over two bytes per field, cantidad + 1 pointers and the table's name. With three fields
  // in version 12 the first name is at 120 + 6 + 16 + 261 = 403.
  size_t nombre = tipos + 2 * cantidad + 4 * (cantidad + 1) + LargoDelNombre(tabla.version);
  for (size_t campo = 0; campo < cantidad; ++campo) {
    const size_t fin = datos.find('\0', nombre);
    tabla.campos.push_back({std::string(datos.substr(nombre, fin - nombre)), datos[tipos + 2 * campo],
                            static_cast<int>(Numero(datos, tipos + 2 * campo + 1, 1))});
    nombre = fin + 1;
  }

  const size_t largo = Numero(datos, 0x00, 2), bloque = tabla.kilobytesPorBloque * 1024;
  // Block numbers count from 1, and 0 ends the chain.
  for (size_t numero = Numero(datos, 0x0C, 2) == 0 ? 0 : Numero(datos, 0x0E, 2); numero != 0;) {
    const size_t inicio = tabla.cabecera + (numero - 1) * bloque;
    // A block stores the offset of its last row, not its length: three rows of 10 bytes store 20,
    // and 20 + 10 is the 30 in use. If it stores minus the row length, here 0xFFF6, the cut to 16
    // bits makes the sum 0 and no row is read.
    const size_t ocupado = static_cast<uint16_t>(Numero(datos, inicio + 4, 2) + largo);
    for (size_t fila = 0; fila < ocupado; fila += largo)
      tabla.filas.emplace_back(datos.substr(inicio + kCabeceraDeBloque + fila, largo));
    numero = Numero(datos, inicio, 2);
  }
  return tabla;
}

size_t TablaAMano::Inicio(int campo) const {
  size_t inicio = 0;
  for (int anterior = 0; anterior < campo; ++anterior) inicio += campos[anterior].ancho;
  return inicio;
}

std::string TablaAMano::Bytes() const {
  const size_t cantidad = campos.size();
  std::string bytes(InicioDeTipos(version), '\0');
  for (const Campo& campo : campos) bytes += {campo.tipo, static_cast<char>(campo.ancho)};
  bytes.append(4 * (cantidad + 1), '\0');
  bytes += Texto("TABLA", LargoDelNombre(version));
  for (const Campo& campo : campos) bytes += campo.nombre + '\0';
  if (version >= kVersion4) {
    for (size_t numero = 1; numero <= cantidad; ++numero) bytes += EnOrden(numero, 2);
    bytes += std::string(ascii ? "ascii" : "ANSIINTL") + '\0';
  }
  if (static_cast<size_t>(cabecera) < bytes.size() && cabecera != 0) throw std::logic_error("the header is too small");
  bytes.resize(std::max<size_t>(cabecera, bytes.size()), '\0');

  const size_t largo = Inicio(cantidad), bloque = kilobytesPorBloque * 1024;
  // Rows are not split between blocks. With 16 KB blocks and 100-byte rows, (16384 - 6) / 100
  // gives 163 per block, so 200 rows round up to 2 blocks.
  const size_t porBloque = (bloque - kCabeceraDeBloque) / largo;
  const size_t bloques = (filas.size() + porBloque - 1) / porBloque;
  Pon(bytes, 0x00, 2, largo);
  Pon(bytes, 0x02, 2, bytes.size());
  Pon(bytes, 0x05, 1, kilobytesPorBloque);
  Pon(bytes, 0x06, 4, filas.size());
  Pon(bytes, 0x0A, 2, bloques);
  Pon(bytes, 0x0C, 2, bloques);
  Pon(bytes, 0x0E, 2, bloques == 0 ? 0 : 1);
  Pon(bytes, 0x10, 2, bloques);
  Pon(bytes, 0x21, 2, cantidad);
  Pon(bytes, 0x23, 2, camposDeClave);
  bytes[0x29] = ascii ? kOrdenAscii : kOrdenInternacional;
  Pon(bytes, 0x39, 1, version);
  if (version >= kVersion4) Pon(bytes, 0x6A, 2, paginaDeCodigos);

  for (size_t numero = 1; numero <= bloques; ++numero) {
    const size_t primera = (numero - 1) * porBloque, enEste = std::min(porBloque, filas.size() - primera);
    std::string cuerpo(bloque, '\0');
    Pon(cuerpo, 0, 2, numero == bloques ? 0 : numero + 1);
    Pon(cuerpo, 2, 2, numero - 1);
    Pon(cuerpo, 4, 2, (enEste - 1) * largo);
    // A row must be exactly largo bytes; otherwise replace would change the block's size and shift
    // what follows.
    for (size_t fila = 0; fila < enEste; ++fila)
      cuerpo.replace(kCabeceraDeBloque + fila * largo, largo, filas[primera + fila]);
    bytes += cuerpo;
  }
  return bytes;
}

// Flipping the sign bit puts negatives first: -1 becomes 7F FF, 0 becomes 80 00 and 1 becomes 80
// 01.
std::string TablaAMano::Corto(int valor) { return EnOrden(static_cast<uint16_t>(valor) ^ 0x8000, 2); }
std::string TablaAMano::Fecha(int diaDesdeElAnio1) {
  return EnOrden(static_cast<uint32_t>(diaDesdeElAnio1) ^ 0x80000000, 4);
}

// Negatives have their bits inverted, so that a larger magnitude sorts lower; the rest get the top
// bit set. Thus -2.0 starts with 3F FF, -1.0 with 40 0F and 1.0 with BF F0.
std::string TablaAMano::Doble(double valor) {
  const auto bits = std::bit_cast<uint64_t>(valor);
  const uint64_t guardado = valor < 0 ? ~bits : bits | uint64_t{1} << 63;
  return EnOrden(guardado >> 32, 4) + EnOrden(static_cast<uint32_t>(guardado), 4);
}

std::string TablaAMano::Texto(std::string_view texto, int ancho) {
  std::string bytes(texto.substr(0, ancho));
  bytes.resize(ancho, '\0');
  return bytes;
}

}  // namespace tizaro
