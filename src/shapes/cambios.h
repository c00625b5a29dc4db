// Lists that the user edits in memory and that are written back when the user leaves them.
//
//   ListaEnMemoria<LineaDeCita, RCitasTipo> citas(Citas, {.Y = 8, .MaxX = 72, .MaxY = 11}, TextoDeCita, CambioDe);
//   for (const RCitasTipo& cita : Citas.Con(documento)) citas.lineas.push_back({cita, cita});
//   citas.lista.ConEdicion({...});
//   citas.Edita();
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base_de_datos.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/tabla.h"
#include "ui/lista.h"
#include "ui/mensajes.h"

namespace tizaro {

inline constexpr const char* kVuelveALaLista = "No se grabó ningún cambio. ¿Vuelve a la lista? (S/N)"_cp;

// What one line of such a list does to the table.
template <class R>
struct Cambio {
  std::optional<R> viejo;  // the stored row that the line was read from, which goes
  std::optional<R> nuevo;  // what the line stores now; nothing when it was cleared
};

// Writes all the changes or none. Every row that goes is removed first, so that a line may take a key that another line
// has just left. False, with the table as it was, when a write was refused. `inserta` may change the row, for instance
// to find it a free key.
template <class R>
bool GrabaCambios(Tabla<R>& tabla, std::span<const Cambio<R>> cambios,
                  const std::function<bool(R&)>& inserta = nullptr) {
  Transaccion transaccion(*Db);
  for (const Cambio<R>& cambio : cambios)
    if (cambio.viejo && !tabla.Borra(*cambio.viejo)) return false;
  for (const Cambio<R>& cambio : cambios) {
    if (!cambio.nuevo) continue;
    R fila = *cambio.nuevo;
    if (!(inserta ? inserta(fila) : tabla.Graba(fila))) return false;
  }
  transaccion.Commit();
  return true;
}

// The lines of one list of rows, edited in memory. T is a line; `cambio` says what it does to the table, nothing for a
// line that changes nothing.
template <class T, class R>
class ListaEnMemoria {
 public:
  ListaEnMemoria(Tabla<R>& tabla, FormaDeLista forma, std::function<std::string(const T&)> linea,
                 std::function<std::optional<Cambio<R>>(const T&)> cambio)
      : lista(forma, lineas, std::move(linea)), tabla_(tabla), cambio_(std::move(cambio)) {}

  // Runs the list until ESC and writes the changes back; a refusal is explained. After a file that fails the user may
  // go back to the lines as they were typed, to leave again once the disk works. The emptied list is shown after.
  void Edita() {
    for (bool otraVez = true; otraVez;) {
      lista.Edita();
      bool grabado = false;
      otraVez = !IntentaConArchivos([&] { grabado = Graba(); }) && MensajeConf(kAtencion, kVuelveALaLista);
      if (!grabado && !otraVez) AvisaQueNoSeGrabo();
    }
    lineas.clear();
    lista.Muestra();
  }

  std::function<bool(R&)> inserta;  // in place of the table's own insert
  std::vector<T> lineas;
  Lista<T> lista;

 private:
  bool Graba() const {
    std::vector<Cambio<R>> cambios;
    for (const T& linea : lineas)
      if (std::optional<Cambio<R>> cambio = cambio_(linea)) cambios.push_back(std::move(*cambio));
    return GrabaCambios<R>(tabla_, cambios, inserta);
  }

  Tabla<R>& tabla_;
  std::function<std::optional<Cambio<R>>(const T&)> cambio_;
};

}  // namespace tizaro
