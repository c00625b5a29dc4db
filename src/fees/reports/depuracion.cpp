#include "fees/reports/depuracion.h"

#include <algorithm>
#include <vector>

#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/fees/cuenta_corriente.h"
#include "ui/impresion/listado.h"

namespace tizaro {
namespace {

const Punto kAnalizados{30, 5};
const Punto kDepurados{30, 7};

// One student's movements of one fee.
using Grupo = std::vector<RCCTipo>;

bool DelMismoGrupo(const RCCTipo& movimiento, const Grupo& grupo) {
  return grupo.empty() || (movimiento.Doc == grupo.front().Doc && movimiento.Cuota == grupo.front().Cuota);
}

bool AnteriorAlCierre(const Grupo& grupo, Fecha cierre) {
  return std::ranges::all_of(grupo, [cierre](const RCCTipo& movimiento) { return movimiento.Fecha < cierre; });
}

// The whole fee goes, or none of it when a movement cannot be deleted.
bool BorraGrupo(const Grupo& grupo) {
  Transaccion transaccion(*Db);
  for (const RCCTipo& movimiento : grupo)
    if (!CC.Borra(movimiento)) return false;
  transaccion.Commit();
  return true;
}

class Depuracion {
 public:
  explicit Depuracion(Fecha cierre) : cierre_(cierre), total_(std::max(CC.Cant(), 1)) {}

  // False when a file failed: the walk stops there, and the fees deleted before it stay deleted.
  bool Recorre() {
    Grupo grupo;
    for (const RCCTipo& movimiento : CC.Por(IdxCCCodi).Todos()) {
      ++analizados_;
      WriteStr(kAnalizados, StrL(analizados_ * 100 / total_, 3) + "%", kBrillante);
      if (!DelMismoGrupo(movimiento, grupo) && !Juzga(grupo)) return false;
      grupo.push_back(movimiento);
    }
    return Juzga(grupo);
  }

 private:
  // A fee that another workstation holds is left as it is. False when a file failed.
  bool Juzga(Grupo& grupo) {
    Intento intento = Intento::Rehusado;
    if (!grupo.empty() && AnteriorAlCierre(grupo, cierre_)) intento = IntentaGrabar([&] { return BorraGrupo(grupo); });
    if (intento == Intento::Grabado) {
      depurados_ += static_cast<int>(grupo.size());
      WriteStr(kDepurados, StrL(depurados_, 5), kBrillante);
    }
    grupo.clear();
    return intento != Intento::SinDisco;
  }

  Fecha cierre_;
  int total_;
  int analizados_ = 0;
  int depurados_ = 0;
};

}  // namespace

void DepuraCtaCte() {
  const Ventana ventana({4, 10, 77, 23}, " Depuración de Cuenta Corriente "_cp);
  Fecha cierre = 0;  // none: every movement is on or after it, and nothing goes
  Form form;
  form.Add<FDate>({2, 2}, " Depura movimientos hasta fecha : ", cierre);
  WriteCStr({1, 11}, "            ~F2~:Comienza                            ~ESC~:Sale");
  // After a file that failed the purge is back at its date, to be started again once the disk works.
  while (form.Confirma()) {
    if (!MensajeConf(" ATENCION !! ",
                     "El proceso seleccionado es IRREVERSIBLE. Asegúrese de realizar un BackUp antes de continuar con "
                     "esta operación. \r\n  \r\nRealiza la depuración ?"_cp))
      return;
    WriteStr({2, 5}, " Analizando ............... ");
    WriteStr({2, 7}, " Movimientos depurados  ... ");
    if (Depuracion(cierre).Recorre()) return;
  }
}

}  // namespace tizaro
