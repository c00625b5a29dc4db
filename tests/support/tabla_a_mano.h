// Table files laid out byte by byte, as other Paradox programs write them: in any release of the format, block size,
// code page and row order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

struct TablaAMano {
  struct Campo {
    std::string nombre;
    char tipo;  // the format's code: 0x01 text, 0x02 date, 0x03 short, 0x05 money, 0x06 number, 0x0C memo
    int ancho;  // in the row
  };

  // The version byte: 3 for the format's release 3.0, 5 for 4.0, 12 for 7.0.
  int version = 12;
  int kilobytesPorBloque = 16;
  int cabecera = 0;  // header size; 0 is as small as its fields allow
  int paginaDeCodigos = 437;
  bool ascii = true;  // the sort order
  std::vector<Campo> campos;
  int camposDeClave = 1;
  std::vector<std::string> filas;  // as stored, in the order of the blocks

  // The fields, the rows and the form of a table file; the rows in the order of its chain of blocks.
  static TablaAMano De(std::string_view datos);
  std::string Bytes() const;

  // Where a field begins in a row.
  size_t Inicio(int campo) const;

  // Values as a row stores them.
  static std::string Corto(int valor);
  static std::string Fecha(int diaDesdeElAnio1);
  static std::string Doble(double valor);
  static std::string Texto(std::string_view texto, int ancho);
};

}  // namespace tizaro
