/*
 * Opens and closes the database behind Db. The catalogue is read and completed, the engine starts
 * in the start folder, missing tables are created, and each table object learns its folder.
 */
#include "tables/base.h"

#include "platform/archivos.h"
#include "tables/catalogo.h"
#include "tables/estado.h"
#include "tables/todas.h"

namespace tizaro {

namespace {

void CierraBase() {
  for (TPxEstado* tabla : TodasLasTablas()) tabla->Cierra();
  Db.reset();
}

std::unique_ptr<BaseDeDatos> IniciaMotor(PxOpciones opciones) {
  try {
    return std::make_unique<BaseDeDatos>(CarpetaInicial(), std::move(opciones));
  } catch (const ErrorArchivo& error) {
    throw ErrorFatal("Error " + std::to_string(error.Codigo()) + " al inicializar ENGINE DB.\n" + error.what());
  }
}

}  // namespace

BaseAbierta::BaseAbierta(PxOpciones opciones) {
  CierraBase();
  TTablas catalogo = LeeTablas();
  CompletaCatalogo(catalogo);
  std::unique_ptr<BaseDeDatos> base = IniciaMotor(std::move(opciones));
  InitTablas(catalogo, *base);
  for (TPxEstado* tabla : TodasLasTablas()) tabla->FijaCarpeta(catalogo.CarpetaDe(*catalogo.Busca(tabla->Nombre())));
  // Reached only when no step above threw, so after a failed opening Db stays null.
  Db = std::move(base);
}

BaseAbierta::~BaseAbierta() { CierraBase(); }

}  // namespace tizaro
