// pxlib, made safe to hold: it sees only memory, and its complaints are collected rather than printed.
#pragma once

extern "C" {
#include <paradox.h>
}

#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/estructura.h"

namespace tizaro::motor {

inline constexpr size_t kKilobyte = 1024;
inline constexpr size_t kCabeceraDeBloque = 6;  // next block, previous block, place of the last row
inline constexpr size_t kBloqueDeMemos = 4096;
inline constexpr int kColaDeMemo = 10;  // place, length and counter, after the text's first bytes

// The file format's code for a type.
char CodigoDe(PxTipo tipo);

// A FILE that reads and writes a string, which must outlive it.
class ArchivoEnMemoria {
 public:
  explicit ArchivoEnMemoria(std::string& bytes);
  ArchivoEnMemoria(const ArchivoEnMemoria&) = delete;
  ~ArchivoEnMemoria() { std::fclose(archivo_); }

  operator FILE*() const { return archivo_; }

  // Takes stdio out of the way of a stream that pxlib has opened on this file: it seeks for every byte that it writes.
  void Ataja(pxstream_t& flujo);

 private:
  size_t Lee(void* destino, size_t largo);
  size_t Escribe(const void* origen, size_t largo);
  int Mueve(int64_t distancia, int desde);

  std::string& bytes_;
  size_t posicion_ = 0;
  FILE* archivo_;
};

// A pxlib handle. The files given to it must outlive it.
class Documento {
 public:
  Documento();
  Documento(const Documento&) = delete;
  ~Documento();

  operator pxdoc_t*() const { return documento_; }
  pxdoc_t* operator->() const { return documento_; }

  // Whether pxlib has reported an error since the last time this was asked.
  bool HuboError() { return std::exchange(error_, false); }

 private:
  static void* Pide(pxdoc_t* documento, void* anterior, size_t largo, const char* motivo);
  static void Libera(pxdoc_t* documento, void* memoria);

  bool error_ = false;
  std::unordered_set<void*> pedida_;  // pxlib leaves some of its memory behind
  pxdoc_t* documento_;
};

}  // namespace tizaro::motor
