// A small table with a field of every type, and a workstation that has it open.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/cursor.h"
#include "platform/error.h"
#include "support/carpeta_temporal.h"

namespace tizaro::agenda {

// These values are column positions, so their order must match the field list in Estructura.
enum { kCodigo, kNombre, kCuota, kFecha, kImporte, kNotas };
// Positions in the index list of Estructura; the third index joins two fields, CUOTA and then
// FECHA.
enum { kPorCodigo, kPorNombre, kPorCuotaYFecha, kPorImporte };

inline PxEstructura Estructura(std::string nombre) {
  using enum PxTipo;
  return {std::move(nombre),
          {{"CODIGO", Entero},
           {"NOMBRE", Texto, 12},
           {"CUOTA", Palabra},
           {"FECHA", Fecha},
           {"IMPORTE", Moneda},
           {"NOTAS", Memo, 10}},
          {{kCodigo}, {kNombre}, {kCuota, kFecha}, {kImporte}}};
}

inline const PxEstructura kAgenda = Estructura("Agenda");
// Same layout under another name and in a subfolder, so rows built for kAgenda fit this table too.
inline const PxEstructura kCopia = Estructura("COMPRAS\\COPIA");

struct Ficha {
  int codigo = 0;
  std::string nombre;
  int cuota = 0;
  int fecha = 0;
  double importe = 0;
  std::string notas;

  bool operator==(const Ficha&) const = default;
  // Makes test failures readable. Notes are shown by length only, so two records that differ just
  // in the text of their notes print alike.
  friend std::ostream& operator<<(std::ostream& salida, const Ficha& ficha) {
    return salida << ficha.codigo << '/' << ficha.nombre << '/' << ficha.cuota << '/' << ficha.fecha << '/'
                  << ficha.importe << '/' << ficha.notas.size();
  }
};

// Empty notes are not put.
inline PxFila FilaDe(const Ficha& ficha) {
  PxFila fila(kAgenda);
  fila.PonEntero(kCodigo, ficha.codigo);
  fila.PonTexto(kNombre, ficha.nombre);
  fila.PonEntero(kCuota, ficha.cuota);
  fila.PonFecha(kFecha, ficha.fecha);
  fila.PonNumero(kImporte, ficha.importe);
  if (!ficha.notas.empty()) fila.PonMemo(kNotas, ficha.notas);
  return fila;
}

class Fichero : public PxCursor {
 public:
  // A constructor cannot use the ASSERT macros, so a failed open is thrown and ends the test
  // instead of leaving a closed cursor.
  explicit Fichero(BaseDeDatos& base, const PxEstructura& estructura = kAgenda, int indice = kPorCodigo) {
    base.CreaTabla(estructura);
    if (Abre(base, estructura, indice) != kPxOk) throw std::logic_error("cannot open " + estructura.Nombre());
  }

  PxStatus Alta(const Ficha& ficha) {
    PxFila fila = FilaDe(ficha);
    return Inserta(fila);
  }
  PxStatus Cambia(const Ficha& ficha) {
    PxFila fila = FilaDe(ficha);
    return Modifica(fila);
  }
  PxStatus Ubica(const Ficha& ficha) { return Busca(FilaDe(ficha)); }

  // Code -1 on no row.
  Ficha Actual() {
    // Reads the row under the cursor without moving it.
    PxFila fila(kAgenda);
    if (Lee(fila) != kPxOk) return {-1};
    return {fila.Entero(kCodigo),  std::string(fila.Texto(kNombre)),
            fila.Entero(kCuota),   fila.Fecha(kFecha),
            fila.Numero(kImporte), LeeMemo(kNotas)};
  }

  // Walks the rows in the order of the open index and moves the cursor past the last one, so
  // callers must position it again before working on a row.
  std::vector<Ficha> Todas() {
    std::vector<Ficha> fichas;
    for (PxStatus estado = Primero(); estado == kPxOk; estado = Siguiente()) fichas.push_back(Actual());
    return fichas;
  }
  std::vector<int> Codigos() {
    std::vector<int> codigos;
    for (const Ficha& ficha : Todas()) codigos.push_back(ficha.codigo);
    return codigos;
  }
};

// The base is declared first because both cursors are opened on it; members are destroyed in
// reverse, so the cursors go before it.
struct Estacion {
  explicit Estacion(PxOpciones opciones = {.enRed = true}) : base(CarpetaInicial(), std::move(opciones)) {}

  BaseDeDatos base;
  Fichero agenda{base};
  Fichero copia{base, kCopia};
};

// Applies to a callable, which must throw ErrorFatal with the file's name somewhere in its
// message.
inline auto FallaNombrando(const std::string& archivo) {
  return testing::ThrowsMessage<ErrorFatal>(testing::HasSubstr(archivo));
}

}  // namespace tizaro::agenda
