// The engine's cursor, reading and writing records in place of rows. It serves the table layer alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cursor.h"
#include "tables/estado.h"

namespace tizaro {

class TCursorNew {
 public:
  // Fatal when the table cannot be opened on that index.
  TCursorNew(BaseDeDatos& base, std::shared_ptr<const PxEstructura> estructura, const Diseno& diseno, int indice,
             std::string_view nombre);

  // Where the modes Num and Lock go.
  int NumReg = 0;
  std::string FilaBloqueada;

  int Indice() const { return indice_; }
  PxCursor& Motor() { return motor_; }

  // Key and SKey take their key from the record, which changes only when a row is read.
  PxStatus LeeTabla(void* registro, IxLectura modo);
  // Move without reading: by the record's key in this order, or by a primary key.
  PxStatus Busca(const void* registro);
  PxStatus VaA(std::string_view clave);

  // A walk between two keys, both included, of which only the first so many members count.
  void Acota(const void* desde, int miembrosDesde, const void* hasta, int miembrosHasta);
  bool Avanza(void* registro);

  PxStatus Inserta(const void* registro);
  PxStatus Modifica(const void* registro);
  // The table's first memo column.
  std::string LeeMemo();
  PxStatus GrabaMemo(std::string_view memo);

 private:
  PxStatus Mueve(const void* registro, IxLectura modo);
  PxStatus SeQueda();
  bool LeeTras(PxStatus movimiento);
  bool Empieza();

  std::shared_ptr<const PxEstructura> estructura_;
  const Diseno& diseno_;
  int indice_;
  PxCursor motor_;
  PxFila fila_;
  PxStatus ultimo_ = kPxOk;

  std::vector<double> desde_;
  std::vector<double> hasta_;
  bool empezado_ = false;
};

}  // namespace tizaro
