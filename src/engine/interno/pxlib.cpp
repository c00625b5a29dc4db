/*
 * Lets pxlib work on strings in memory and releases the memory it leaves behind. A string is first
 * wrapped in a stdio FILE; once pxlib has opened a stream on that, Ataja points the stream
 * straight at the same Lee, Escribe and Mueve, so both routes share one string and one position.
 * Documento owns the handle, and its callbacks turn pxlib's messages into a flag and its
 * allocations into a set of addresses still to be freed.
 */
#include "engine/interno/pxlib.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace tizaro::motor {
namespace {

ArchivoEnMemoria& De(void* dato) { return *static_cast<ArchivoEnMemoria*>(dato); }

}  // namespace

// Entero and Palabra share a code, so the way back from code to type is ambiguous.
char CodigoDe(PxTipo tipo) {
  switch (tipo) {
    case PxTipo::Entero:
    case PxTipo::Palabra: return pxfShort;
    case PxTipo::Numero: return pxfNumber;
    case PxTipo::Moneda: return pxfCurrency;
    case PxTipo::Fecha: return pxfDate;
    case PxTipo::Memo: return pxfMemoBLOb;
    case PxTipo::Texto: break;
  }
  return pxfAlpha;
}

ArchivoEnMemoria::ArchivoEnMemoria(std::string& bytes) : bytes_(bytes) {
  const cookie_io_functions_t funciones = {
      .read = [](void* yo, char* destino, size_t largo) -> ssize_t { return De(yo).Lee(destino, largo); },
      .write = [](void* yo, const char* origen, size_t largo) -> ssize_t { return De(yo).Escribe(origen, largo); },
      .seek =
          [](void* yo, off64_t* posicion, int desde) {
            // stdio expects the new position back through the pointer. A refused move leaves
            // posicion_ as it was, so the old place is reported with the -1.
            const int resultado = De(yo).Mueve(*posicion, desde);
            *posicion = De(yo).posicion_;
            return resultado;
          },
  };
  archivo_ = fopencookie(this, "r+", funciones);
  if (archivo_ == nullptr) throw std::bad_alloc();
}

void ArchivoEnMemoria::Ataja(pxstream_t& flujo) {
  // Bytes still in stdio's buffer must reach the string first; flushed later, they would overwrite
  // what the direct route had written meanwhile.
  std::fflush(archivo_);
  flujo.s.stream = this;
  flujo.read = [](pxdoc_t*, pxstream_t* yo, size_t largo, void* bytes) { return De(yo->s.stream).Lee(bytes, largo); };
  flujo.write = [](pxdoc_t*, pxstream_t* yo, size_t largo, void* bytes) {
    return De(yo->s.stream).Escribe(bytes, largo);
  };
  flujo.seek = [](pxdoc_t*, pxstream_t* yo, long cuanto, int desde) { return De(yo->s.stream).Mueve(cuanto, desde); };
  flujo.tell = [](pxdoc_t*, pxstream_t* yo) -> long { return De(yo->s.stream).posicion_; };
}

size_t ArchivoEnMemoria::Lee(void* destino, size_t largo) {
  // std::string::copy throws when the start lies past the end, which a seek may have caused. The
  // cap turns that case into a read of 0 bytes.
  const size_t leidos = bytes_.copy(static_cast<char*>(destino), largo, std::min(posicion_, bytes_.size()));
  posicion_ += leidos;
  return leidos;
}

size_t ArchivoEnMemoria::Escribe(const void* origen, size_t largo) {
  // Writing past the end fills the gap with zero bytes: with 10 bytes held and the position at 16,
  // writing 4 makes the string 20 long.
  if (posicion_ + largo > bytes_.size()) bytes_.resize(posicion_ + largo);
  std::copy_n(static_cast<const char*>(origen), largo, bytes_.data() + posicion_);
  posicion_ += largo;
  return largo;
}

int ArchivoEnMemoria::Mueve(int64_t distancia, int desde) {
  // From position 100, a move of -30 by SEEK_CUR lands on 70. With 10 bytes held, -20 by SEEK_END
  // gives -10, which is refused. Landing past the end is allowed and does not lengthen the string.
  const int64_t destino = distancia + (desde == SEEK_SET ? 0 : desde == SEEK_CUR ? posicion_ : bytes_.size());
  if (destino < 0) return -1;
  posicion_ = destino;
  return 0;
}

Documento::Documento() {
  const auto anota = [](pxdoc_t*, int gravedad, const char*, void* yo) {
    if (gravedad != PX_Warning) static_cast<Documento*>(yo)->error_ = true;
  };
  const auto pide = [](pxdoc_t* documento, size_t largo, const char* motivo) {
    return Pide(documento, nullptr, largo, motivo);
  };
  // Pide serves as both the allocating and the reallocating callback, since realloc on a null
  // pointer allocates.
  documento_ = PX_new3(anota, pide, Pide, Libera, this);
  if (documento_ == nullptr) throw std::bad_alloc();
}

Documento::~Documento() {
  // The handle goes first, because releasing its blocks passes through Libera, which still needs
  // pedida_. What is left in the set afterwards is freed here.
  PX_delete(documento_);
  for (void* memoria : pedida_) std::free(memoria);
}

void* Documento::Pide(pxdoc_t* documento, void* anterior, size_t largo, const char* /*motivo*/) {
  // The handle itself is asked for without one.
  auto* yo = documento == nullptr ? nullptr : static_cast<Documento*>(PX_get_opaque(documento));
  // The old address is dropped before realloc, which may move the block; left in the set, it would
  // be freed a second time by the destructor.
  if (yo != nullptr) yo->pedida_.erase(anterior);
  void* memoria = std::realloc(anterior, largo);
  if (yo != nullptr) yo->pedida_.insert(memoria);
  return memoria;
}

void Documento::Libera(pxdoc_t* documento, void* memoria) {
  static_cast<Documento*>(PX_get_opaque(documento))->pedida_.erase(memoria);
  std::free(memoria);
}

}  // namespace tizaro::motor
