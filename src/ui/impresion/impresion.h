// Printing. One output is open at a time, and Print writes to it whatever its device.
//
//   const Impresion impresion = ResetImpre();
//   if (!impresion) return;
//   Println(EOn + "RECIBO" + EOff);
#pragma once

#include <string_view>

#include "ui/impresion/escp.h"

namespace tizaro {

// In the order of the device list.
enum class Dispositivo { Pregunta, Lpt1, Lpt2, Lpt3, Pantalla, Lote };

// The open output, or false when the user backed out. It ends with its scope: the job goes to the printer or the
// batch, or is shown on the screen. That may wait for keys, so never let it end inside a transaction.
class [[nodiscard]] Impresion {
 public:
  Impresion(const Impresion&) = delete;
  ~Impresion() noexcept(false);

  explicit operator bool() const { return abierta_; }
  // Ends it before the end of its scope.
  void FinImpre();

 private:
  friend struct Trabajo;
  explicit Impresion(bool abierta);

  bool abierta_;
  int excepciones_;
};

// Starts a print job, announced on the status line. A port that cannot be opened gives the off-line box.
Impresion ResetImpre(Dispositivo dispositivo = Dispositivo::Pregunta);

// For the reports that offer no choice of device and are no job: straight to "PRN", the first port, once Imprecheq
// finds it ready; or to the viewer, under a title of their own.
Impresion ImpresionDirecta();
Impresion ImpresionEnVisor(std::string_view titulo);

// Waits until the first port can be opened. False when the user gives up.
bool Imprecheq();

// When the printer fails the user retries, and nothing is repeated, or cancels. A cancelled output takes nothing more.
void Print(std::string_view texto);
void Println(std::string_view texto = "");

// Asked before each record: offers the pause box if Alt-P was pressed. Both are true when the user abandons there, or
// when the output is cancelled, and stay true for the rest of the output. ImpreParada cancels it; after Parada the
// report still prints its closing lines.
bool ImpreParada();
bool Parada();

// What the report frame asks before each of its lines: true when the user stopped the report. It offers the box only
// when nobody asked since the last line went out, and in the report's own manner: a report that asks Parada may still
// close after an abandon, any other is cancelled.
bool ParadaEntreLineas();
// A line went out: the next one is asked about again.
void LineaImpresa();

// Sends what has been printed so far to the printer, before the user is asked to do something at it, such as turning
// the sheet.
void EntregaImpre();

void CancelImpre();
bool ImpreCancelada();

}  // namespace tizaro
