/*
 * Works out where each field lies in a row and refuses field and index lists that make no valid
 * table. The constructor adds up the widths in field order and then checks the indexes against
 * them; a failure throws, so no object exists with half a layout.
 */
#include "engine/estructura.h"

#include <algorithm>

#include "engine/interno/pxlib.h"
#include "platform/cp437.h"
#include "platform/error.h"

namespace tizaro {
namespace {

// The file format's limits.
constexpr size_t kMaximoDeCampos = 255;
constexpr int kMayorAncho = 255;
constexpr size_t kMayorFila = 10800;
constexpr size_t kMayorClave = 1000;

// 0 for a field that cannot be.
int AnchoDe(const PxCampo& campo) {
  switch (campo.tipo) {
    case PxTipo::Entero:
    case PxTipo::Palabra: return 2;
    case PxTipo::Fecha: return 4;
    case PxTipo::Numero:
    case PxTipo::Moneda: return 8;
    case PxTipo::Memo: return campo.largo > 0 ? campo.largo + motor::kColaDeMemo : 0;
    case PxTipo::Texto: break;
  }
  return campo.largo;
}

}  // namespace

PxEstructura::PxEstructura(std::string nombre, std::vector<PxCampo> campos, std::vector<PxIndice> indices)
    : nombre_(std::move(nombre)), campos_(std::move(campos)), indices_(std::move(indices)) {
  const auto exige = [&](bool condicion) {
    if (!condicion) throw ErrorFatal("La estructura de la tabla " + nombre_ + " no es válida"_cp);
  };
  exige(campos_.size() <= kMaximoDeCampos && !indices_.empty());

  for (const PxCampo& campo : campos_) {
    const int ancho = AnchoDe(campo);
    exige(ancho > 0 && ancho <= kMayorAncho);
    if (campo.tipo == PxTipo::Memo) memos_.push_back(lugares_.size());
    // At most 255 fields of 255 bytes come to 65025, so the start fits in 16 bits although the
    // row's own limit is checked last.
    lugares_.push_back({static_cast<uint16_t>(largoDeFila_), static_cast<uint16_t>(ancho), campo.tipo});
    largoDeFila_ += ancho;
  }

  const auto esIndizable = [&](size_t campo) { return campo < campos_.size() && campos_[campo].tipo != PxTipo::Memo; };
  for (const PxIndice& indice : indices_) exige(!indice.empty() && std::ranges::all_of(indice, esIndizable));
  // The primary key must name fields 0, 1, 2 and so on, which makes a row's first bytes its key:
  // {0, 1} passes, {0, 2} and {1} do not.
  for (int esperado = 0; const int campo : indices_.front()) {
    exige(campo == esperado++);
    largoDeClave_ += lugares_[campo].ancho;
  }
  exige(largoDeFila_ <= kMayorFila && largoDeClave_ <= kMayorClave);
}

bool PxEstructura::MismasFilas(const PxEstructura& otra) const {
  // Types compare by their code, so two that share one count as equal.
  const auto forma = [](Lugar lugar) { return std::pair(motor::CodigoDe(lugar.tipo), lugar.ancho); };
  return largoDeClave_ == otra.largoDeClave_ && std::ranges::equal(lugares_, otra.lugares_, {}, forma, forma);
}

}  // namespace tizaro
