// The installation's database. Writes that belong together go inside a Transaccion(*Db).
#pragma once

#include <memory>

#include "engine/base_de_datos.h"

namespace tizaro {

inline std::unique_ptr<BaseDeDatos> Db;

// While this lives, Db is the database of the start folder and every table can be used. It reads the catalogue and
// creates the tables that are missing. A database that was open before is closed.
class BaseAbierta {
 public:
  explicit BaseAbierta(PxOpciones opciones = {});
  BaseAbierta(const BaseAbierta&) = delete;
  BaseAbierta& operator=(const BaseAbierta&) = delete;
  ~BaseAbierta();
};

}  // namespace tizaro
