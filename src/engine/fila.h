#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/estructura.h"

namespace tizaro {

inline constexpr size_t kLargoMaximoDeMemo = 65520;

// The values of one row, held as the table stores them. Fields are counted from 0, and reading one allocates nothing.
// A blank reads as 0 or as empty text. Keep one row and use it again; its structure must outlive it.
class PxFila {
 public:
  explicit PxFila(const PxEstructura& estructura);  // every field blank

  int Entero(int campo) const;              // Entero or Palabra
  double Numero(int campo) const;           // Numero or Moneda
  int Fecha(int campo) const;               // YYYYMMDD
  std::string_view Texto(int campo) const;  // valid until the row changes

  void PonEntero(int campo, int valor);  // its low 16 bits
  void PonNumero(int campo, double valor);
  void PonFecha(int campo, int fecha);               // what is no date is stored blank
  void PonTexto(int campo, std::string_view texto);  // cut to the field
  // Cut to kLargoMaximoDeMemo. An update leaves alone the memos that were not put since the row was last read, cleared
  // or written. Memos are read from the cursor.
  void PonMemo(int campo, std::string_view texto);

  void Limpia();

 private:
  friend class PxCursor;

  const PxEstructura* estructura_;
  std::string bytes_;
  std::map<int, std::string> memos_;
};

}  // namespace tizaro
