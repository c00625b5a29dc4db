#pragma once

namespace tizaro {

// The outcome of an engine call, under the numbers that the office sees in error messages. A fault of the disk or a
// damaged file is no status: it is thrown as an ErrorFatal that names the file.
enum PxStatus : int {
  kPxOk = 0,
  kPxFilaBloqueada = 9,      // another workstation has locked the row
  kPxTablaOcupada = 11,      // another workstation has the table to itself
  kPxArchivoBloqueado = 13,  // another workstation has locked the name
  kPxTablaBloqueada = 15,    // another workstation's table lock is in the way
  kPxFilaBorrada = 50,       // the row that the cursor stood on is gone
  kPxNoEncontrado = 89,
  kPxIndiceInexistente = 95,
  kPxClaveRepetida = 97,
  kPxTablaExistente = 98,
  kPxTablaInexistente = 99,
  kPxFinDeTabla = 101,
  kPxInicioDeTabla = 102,
  kPxTablaVacia = 105,
  kPxSinRed = 107,      // a lock call on a local engine; callers count it as granted
  kPxTablaLlena = 124,  // the file format holds no more rows
  kPxSinFila = 410,     // the cursor stands on no row
};

// Table locks. Between workstations pxFL excludes every mode, pxWL excludes pxWL and pxPWL too, and both keep the
// others from writing. Every open table holds pxPFL.
enum PXLockMode { pxFL, pxWL, pxPWL, pxPFL };

}  // namespace tizaro
