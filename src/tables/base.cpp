#include "tables/base.h"

#include "tables/catalogo.h"
#include "tables/estado.h"
#include "tables/todas.h"

namespace tizaro {

namespace {

void CierraBase() {
  for (TPxEstado* tabla : TodasLasTablas()) tabla->Cierra();
  Db.reset();
}

}  // namespace

BaseAbierta::BaseAbierta(PxOpciones opciones) {
  CierraBase();
  TTablas catalogo = LeeTablas();
  CompletaCatalogo(catalogo);
  auto base = std::make_unique<BaseDeDatos>(CarpetaInicial(), std::move(opciones));
  InitTablas(catalogo, *base);
  for (TPxEstado* tabla : TodasLasTablas()) tabla->FijaCarpeta(catalogo.CarpetaDe(*catalogo.Busca(tabla->Nombre())));
  Db = std::move(base);
}

BaseAbierta::~BaseAbierta() { CierraBase(); }

}  // namespace tizaro
