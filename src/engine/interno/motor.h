#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base_de_datos.h"
#include "engine/interno/carpeta.h"
#include "engine/interno/cerrojos.h"
#include "engine/interno/diario.h"
#include "engine/interno/tabla.h"

namespace tizaro::motor {

// Keeps one workstation's tables in memory equal to the table files plus the journal, and runs its transactions.
class Motor {
 public:
  Motor(const Ruta& carpeta, PxOpciones opciones);
  void Cierra() noexcept;

  bool ExisteTabla(std::string_view nombre) const { return carpeta_.Existe(nombre); }
  PxStatus CreaTabla(const PxEstructura& estructura);
  // A table that was opened stays valid, and loaded, as long as the engine.
  PxStatus AbreTabla(const PxEstructura& estructura, Tabla*& tabla);
  void CierraTabla(const Tabla& tabla);
  void Carga(Tabla& tabla);

  // Takes in the commits of the others.
  void AlDia() {
    if (diario_.HayNovedades()) LeeDiario();
  }

  // Empieza answers the point that Deshace goes back to.
  size_t Empieza();
  void Escribe(Tabla& tabla, IdFila antes, IdFila despues);
  void Confirma();
  void Deshace(size_t inicio) noexcept;
  void Consolida();

  // Locks, by the name that these give to what is locked. With a local engine Bloquea answers kPxSinRed.
  static std::string CerrojoDeArchivo(std::string_view nombre);
  static std::string CerrojoDeUso(const Tabla& tabla) { return tabla.Nombre() + "|U"; }
  static std::string CerrojoDeEscritura(const Tabla& tabla) { return tabla.Nombre() + "|E"; }
  static std::string CerrojoDeFila(const Tabla& tabla, std::string_view clave);
  PxStatus Bloquea(const std::string& cerrojo, Bloqueo bloqueo, PxStatus rechazo);
  void Desbloquea(const std::string& cerrojo, Bloqueo bloqueo) { cerrojos_.Suelta(cerrojo, bloqueo); }
  bool Ajeno(const std::string& cerrojo, Bloqueo bloqueo) { return EnRed() && cerrojos_.Ajeno(cerrojo, bloqueo); }
  const std::string& QuienBloquea() const { return cerrojos_.UltimoAjeno(); }
  bool EnRed() const { return opciones_.enRed; }

 private:
  struct Escritura {
    Tabla* tabla;
    IdFila antes;
    IdFila despues;
  };

  void LeeDiario();
  void AplicaNovedades();
  void CambiaDeDiario();
  void TomaElTurno();
  void Termina() noexcept;
  void HazSitioEnDiario(const Cambios& cambios);
  std::vector<std::string> CerrojosDeFilasBorradas() const;
  // What a commit does once it is in the journal.
  void Confirmado(const Cambios& cambios, const std::vector<std::string>& sueltas) noexcept;
  void ConsolidaEnTurno();
  void PreparaArchivos(const std::string& nombre, std::vector<std::string>& archivos);
  void IntentaConsolidar() noexcept;

  PxOpciones opciones_;
  Carpeta carpeta_;
  Cerrojos cerrojos_;
  Diario diario_;
  std::map<std::string, Tabla> tablas_;
  std::map<const Tabla*, int> cursores_;
  Cambios enDiario_;  // all that this journal says of each table
  int64_t consolidarDesde_ = opciones_.limiteDelDiario;

  std::optional<Cerrojos::Guardia> turno_;
  int anidadas_ = 0;
  std::vector<Escritura> escrituras_;
};

}  // namespace tizaro::motor
