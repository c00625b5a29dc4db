#include "engine/interno/pxlib.h"

#include <algorithm>
#include <new>

namespace tizaro::motor {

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
  const auto lee = [](void* dato, char* destino, size_t largo) -> ssize_t {
    auto& yo = *static_cast<ArchivoEnMemoria*>(dato);
    const size_t leidos = yo.bytes_.copy(destino, largo, std::min(yo.posicion_, yo.bytes_.size()));
    yo.posicion_ += leidos;
    return leidos;
  };
  const auto escribe = [](void* dato, const char* origen, size_t largo) -> ssize_t {
    auto& yo = *static_cast<ArchivoEnMemoria*>(dato);
    if (yo.posicion_ + largo > yo.bytes_.size()) yo.bytes_.resize(yo.posicion_ + largo);
    std::copy_n(origen, largo, yo.bytes_.data() + yo.posicion_);
    yo.posicion_ += largo;
    return largo;
  };
  const auto mueve = [](void* dato, off64_t* posicion, int desde) {
    auto& yo = *static_cast<ArchivoEnMemoria*>(dato);
    *posicion += desde == SEEK_SET ? 0 : desde == SEEK_CUR ? yo.posicion_ : yo.bytes_.size();
    if (*posicion < 0) return -1;
    yo.posicion_ = *posicion;
    return 0;
  };
  archivo_ = fopencookie(this, "r+", {.read = lee, .write = escribe, .seek = mueve, .close = nullptr});
  if (archivo_ == nullptr) throw std::bad_alloc();
}

Documento::Documento() {
  const auto anota = [](pxdoc_t*, int gravedad, const char*, void* error) {
    if (gravedad != PX_Warning) *static_cast<bool*>(error) = true;
  };
  documento_ = PX_new3(anota, nullptr, nullptr, nullptr, &error_);
  if (documento_ == nullptr) throw std::bad_alloc();
}

}  // namespace tizaro::motor
