#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/archivos.h"
#include "platform/rutas.h"
#include "support/operador.h"

namespace tizaro {

// Answers true for the disk operation before which the power goes off. It sees every operation of the program, in the
// order the program makes them, and may keep count of them.
using CorteDeLuz = std::function<bool(OperacionDeDisco, const Ruta&)>;

// A disk that the test makes fail while workstations run on it. Once told to, it fails the operation numbered
// `desde` (counting every workstation's writes, syncs and renames from then on, from 1) and, for `veces` operations,
// those after it, with `codigo`: ENOSPC for a full disk, EIO for a bad one. The printers are not on it, unless the test
// says so with FallaEnImpresos.
class DiscoAveriado {
 public:
  DiscoAveriado();
  DiscoAveriado(const DiscoAveriado&) = delete;
  DiscoAveriado& operator=(const DiscoAveriado&) = delete;
  ~DiscoAveriado();

  void Falla(int codigo, int desde = 1, int veces = kSiempre);
  // Only the printers' folder and files fail, every time, with `codigo`: the folder IMPRESOS is on a disk of its own.
  void FallaEnImpresos(int codigo);
  // The disk works again, and so do the printers.
  void Repara() { Falla(0); }
  // How many operations have failed since Falla.
  int Fallidas() const;

  // What a workstation's disk operation comes to: 0, or the errno to fail with.
  int Responde(OperacionDeDisco operacion, const Ruta& ruta) const;

  static constexpr int kSiempre = 1 << 30;

 private:
  struct Estado;
  Estado* estado_;  // shared by the test and the workstations it starts
};

// Runs a program in a child process whose start folder is `carpeta`. Several can run at once, as workstations do.
// The child starts as a copy of the test, open files included, and its expectations do not reach the test.
class Proceso : public Operador {
 public:
  Proceso(const Ruta& carpeta, const std::function<int()>& programa, int hoy = kHoyDePrueba,
          const std::string& maquina = "CAJA1", const CorteDeLuz& corte = {}, const DiscoAveriado* disco = nullptr);
  ~Proceso() override;

  // As a power cut: nothing is unwound or closed. A power cut given to the constructor does this at its operation, and
  // the keys sent then end there, with Cortado() true.
  void Mata();
  // As closing the terminal: the program unwinds and ends.
  void Cuelga();

  // The program's process, while it runs.
  pid_t Hijo() const { return hijo_; }

 private:
  void Abandona() override { Mata(); }

  pid_t hijo_;
};

}  // namespace tizaro
