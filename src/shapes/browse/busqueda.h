// The window in which the user looks through a table, in the order of one index, and picks a row.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tables/tabla.h"

namespace tizaro {

// The part that does not depend on the record. Its functions work on `registro`, which each read fills.
struct TBuscaGral {
  TPxEstado& tabla;
  int indice;
  void* registro;
  std::string_view titulo;
  std::string_view encabezado;
  int ancho;
  std::function<std::string()> linea;
  std::function<bool()> alElegir;  // true closes the window
  bool saleConF2 = false;          // as with ESC

  // True when `registro` holds the row chosen.
  bool Run() const;
};

//   const Busqueda<RDocenTipo> docentes{Docen, DocenNombre, " Búsqueda de Docentes "_cp, " Legajo  Apellido y Nombre",
//       [](const RDocenTipo& docente) { return FormatStr(" %4d  %-40s ", docente.Legajo, docente.Nombre); }};
//   if (const auto docente = docentes.Elige({.Nombre = "PER"})) ...
template <class R>
struct Busqueda {
  Tabla<R>& tabla;
  IndiceDe<R> indice;
  std::string titulo;
  std::string encabezado;
  // The window is as wide as the line of an empty record.
  std::function<std::string(const R&)> linea;
  // When given, Enter runs this on the row and the window stays open, showing the row as it is stored afterwards.
  // F2 then closes it, as ESC does.
  std::function<void(R&)> alElegir = nullptr;

  // Opens at the first row at or after the key of `desde`. The row chosen, as just read; nothing after ESC or when the
  // table is empty.
  std::optional<R> Elige(R desde = {}) const {
    R& registro = desde;
    const TBuscaGral ventana{tabla,
                             indice.numero,
                             &registro,
                             titulo,
                             encabezado,
                             static_cast<int>(linea(R{}).size()),
                             [&] { return linea(registro); },
                             [&] {
                               if (alElegir) alElegir(registro);
                               return !alElegir;
                             },
                             alElegir != nullptr};
    if (!ventana.Run()) return std::nullopt;
    return registro;
  }
};

}  // namespace tizaro
