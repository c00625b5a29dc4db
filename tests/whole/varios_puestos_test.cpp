// Several workstations on one school at once: cashiers collecting the same fees, a billing run beside them, and one
// cut off in the middle of a payment. No receipt number repeats, no fee is collected twice, no payment is half
// recorded.
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>
#include <thread>

#include "support/puesto.h"
#include "util/contador.h"

namespace tizaro {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

const Cuota kMarzo(3, kAnioDePrueba);
const Cuota kAbril(4, kAnioDePrueba);

struct Alumna {
  DocTipo doc;
  std::string legajo;  // as the cashier types it
};

// Every payment here is of March at April's value, six days late at 0.5 % a day, less 100 pesos: 1000 of update,
// 3 % of 11000 in arrears and the discount, with the payment itself of 11000 + 330 - 100.
const std::map<int, double> kPagoEntero = {{ccRecxAct, 1000}, {ccRecxMora, 330}, {ccDescto, 100}, {ccPago, 11230}};

enum class Intento { Cobrada, YaCancelada, CambioEnOtroPuesto, Cortada };

// A cashier in the desk's collection (152), at the student prompt.
class Cajera {
 public:
  Cajera(const Escuela& escuela, const std::string& maquina, CorteDeLuz corte = {})
      : puesto(escuela, {.maquina = maquina, .corte = std::move(corte)}) {
    puesto.Menu(152);
  }

  // Up to the confirmation of a cash payment; false when the fee was found settled, and the notice closed.
  bool Prepara(const Alumna& alumna) {
    puesto.Escribe(alumna.legajo + "\r3/26\r\r4/26\r\r\r\r6\r0.5\r\r100").Tecla(CF8);
    if (puesto.Pantalla().find("ya ha sido Cancelada") != std::string::npos) {
      puesto.Tecla(CEsc);
      return false;
    }
    EXPECT_THAT(puesto.Pantalla(), HasSubstr("Confirmación de Pago"));
    return true;
  }

  // Confirms it and leaves the cashier at the student prompt again.
  Intento Confirma() {
    puesto.Tecla(CSave);
    if (puesto.Cortado()) return Intento::Cortada;
    if (puesto.Pantalla().find("cambió en otro puesto") != std::string::npos) {
      puesto.Tecla(CEsc).Tecla(CEsc);
      return Intento::CambioEnOtroPuesto;
    }
    EXPECT_THAT(puesto.Pantalla(), Not(HasSubstr("revise la Cta. Cte.")));
    return Intento::Cobrada;
  }

  Intento Cobra(const Alumna& alumna) { return Prepara(alumna) ? Confirma() : Intento::YaCancelada; }

  Puesto puesto;
};

// Fifty students in three levels, each owing March (10000, due on 10 March) and priced at 11000 for April, which
// nobody has been charged yet.
class VariosPuestos : public testing::Test {
 protected:
  VariosPuestos() {
    escuela.Puebla();
    alumnas = {{kAna, "2-15"}, {kBeto, "1-7"}, {kCarla, "3-3"}, {kDario, "2-20"}};
    for (int legajo = 30; alumnas.size() < 50; ++legajo) {
      const DocTipo doc{kDocDni, 50'000'000 + legajo};
      const int grado = 101 + 100 * (legajo % 3);
      escuela.Inscribe(doc, "PEREZ ALUMNO " + std::to_string(legajo), 10 + legajo / 2, grado, legajo);
      alumnas.push_back({doc, std::to_string(grado / 100) + "-" + std::to_string(legajo)});
    }
    for (const int nivel : {1, 2, 3}) {
      escuela.FijaArancel(kMarzo, nivel, {10000});
      escuela.FijaArancel(kAbril, nivel, {11000});
    }
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
    escuela.FijaVencimientos(kAbril, {{20260410, 0}, {0, 0}, {0, 0}, {20260401, 0}});
    for (const Alumna& alumna : alumnas) escuela.Debita(alumna.doc, kMarzo, 10000);
    kContadorDeDebitos.Guarda(1000);
  }

  // Each receipt number in the account, with the movements recorded under it. Every one of them is a whole payment of
  // one student's March, and no fee is paid under two numbers.
  std::map<int64_t, std::vector<RCCTipo>> RecibosEnteros() const {
    std::map<int64_t, std::vector<RCCTipo>> recibos;
    for (const Alumna& alumna : alumnas) {
      std::set<int64_t> suyos;
      for (const RCCTipo& movimiento : escuela.Movimientos(alumna.doc)) {
        if (movimiento.Codigo == ccDebito) continue;
        EXPECT_EQ(movimiento.Cuota, kMarzo);
        recibos[movimiento.RecNro].push_back(movimiento);
        suyos.insert(movimiento.RecNro);
      }
      EXPECT_LE(suyos.size(), 1u) << alumna.legajo << " paid March more than once";
    }
    for (const auto& [numero, movimientos] : recibos) {
      SCOPED_TRACE(numero);
      EXPECT_GT(numero, 0);
      std::map<int, double> importes;
      for (const RCCTipo& movimiento : movimientos) {
        EXPECT_EQ(movimiento.Doc, movimientos.front().Doc);
        importes[movimiento.Codigo] += movimiento.Importe;
      }
      EXPECT_EQ(importes, kPagoEntero);
    }
    if (!recibos.empty()) {
      EXPECT_GE(kContadorDeRecibos.Ultimo(), recibos.rbegin()->first);
    }
    return recibos;
  }

  // The receipt numbers of the payments printed, each on one receipt.
  std::multiset<int64_t> RecibosImpresos(const Puesto& puesto) const {
    std::multiset<int64_t> impresos;
    for (const std::string& trabajo : puesto.Trabajos()) {
      if (trabajo.find("[X]") == std::string::npos) continue;
      const size_t numero = trabajo.find("RECIBO: ");
      EXPECT_NE(numero, std::string::npos) << trabajo;
      if (numero == std::string::npos) continue;
      const std::string mrec = trabajo.substr(numero + 8, 13);
      impresos.insert(std::stoll(mrec.substr(0, 4)) * kRecibosPorSucursal + std::stoll(mrec.substr(5)));
    }
    return impresos;
  }

  Escuela escuela;
  std::vector<Alumna> alumnas;
};

// Both cashiers have the fee on the confirmation window and press F2 at the same moment: one records it, the other is
// told and records nothing.
TEST_F(VariosPuestos, OneFeeConfirmedAtTwoDesksAtOnceIsCollectedOnce) {
  Cajera una(escuela, "CAJA1"), otra(escuela, "CAJA2");
  for (const Alumna& alumna : alumnas) {
    SCOPED_TRACE(alumna.legajo);
    ASSERT_TRUE(una.Prepara(alumna));
    ASSERT_TRUE(otra.Prepara(alumna));
    Intento suyo = Intento::Cobrada;
    std::thread aparte([&] { suyo = otra.Confirma(); });
    const Intento mio = una.Confirma();
    aparte.join();
    EXPECT_EQ((mio == Intento::Cobrada) + (suyo == Intento::Cobrada), 1);
  }
  const std::map<int64_t, std::vector<RCCTipo>> recibos = RecibosEnteros();
  EXPECT_EQ(recibos.size(), alumnas.size());
  std::multiset<int64_t> numeros;
  for (const auto& entrada : recibos) numeros.insert(entrada.first);
  EXPECT_EQ(RecibosImpresos(una.puesto), numeros);
}

// Three cashiers go through the whole list, each from another place in it, while two other workstations bill April and
// write its charges at the same moment.
TEST_F(VariosPuestos, CashiersCollectingBesideABillingRun) {
  constexpr int kCajeras = 3;
  std::vector<std::unique_ptr<Cajera>> cajeras;
  for (int caja = 1; caja <= kCajeras; ++caja)
    cajeras.push_back(std::make_unique<Cajera>(escuela, "CAJA" + std::to_string(caja)));
  Puesto administracion(escuela, {.maquina = "ADMIN"});
  Puesto secretaria(escuela, {.maquina = "SECRETARIA"});

  std::vector<int> cobradas(kCajeras);
  std::vector<std::thread> hilos;
  for (int caja = 0; caja < kCajeras; ++caja) {
    hilos.emplace_back([&, caja] {
      const size_t total = alumnas.size();
      for (size_t paso = 0; paso < total; ++paso)
        cobradas[caja] += cajeras[caja]->Cobra(alumnas[(paso + caja * total / kCajeras) % total]) == Intento::Cobrada;
    });
  }
  administracion.Menu(143).Escribe("4/26").Tecla(CSave);
  administracion.Menu(145);
  secretaria.Menu(145);
  hilos.emplace_back([&] { secretaria.Tecla(CSave); });
  administracion.Tecla(CSave);
  for (std::thread& hilo : hilos) hilo.join();
  EXPECT_TRUE(administracion.EnElMenu()) << administracion.Pantalla();
  EXPECT_TRUE(secretaria.EnElMenu()) << secretaria.Pantalla();

  const std::map<int64_t, std::vector<RCCTipo>> recibos = RecibosEnteros();
  EXPECT_EQ(recibos.size(), alumnas.size());
  EXPECT_EQ(std::accumulate(cobradas.begin(), cobradas.end(), 0), static_cast<int>(alumnas.size()));
  std::multiset<int64_t> numeros;
  for (const auto& entrada : recibos) numeros.insert(entrada.first);
  EXPECT_EQ(RecibosImpresos(administracion), numeros);

  // April was charged once to each, under a number of its own from the run's first on.
  std::set<int> debitos;
  for (const Alumna& alumna : alumnas) {
    int deAbril = 0;
    for (const RCCTipo& movimiento : escuela.Movimientos(alumna.doc)) {
      if (movimiento.Codigo != ccDebito || movimiento.Cuota != kAbril) continue;
      ++deAbril;
      EXPECT_EQ(movimiento.Importe, 11000);
      EXPECT_GT(movimiento.NDebito, 1000);
      EXPECT_TRUE(debitos.insert(movimiento.NDebito).second) << movimiento.NDebito;
    }
    EXPECT_EQ(deAbril, 1) << alumna.legajo;
  }
}

// The power goes off before the disk operation numbered `paso` from the first write of the receipt counter, where
// the recording of a payment begins: the numbering, the commit of its movements, the printing of its receipt (whose
// lines count as one step) and the tables' rewriting when the program ends.
CorteDeLuz CorteEnElPago(int paso) {
  return [enElPago = false, enElRecibo = false, faltan = paso](OperacionDeDisco operacion, const Ruta& ruta) mutable {
    enElPago = enElPago || (operacion == OperacionDeDisco::Escritura && ruta.filename() == "NRec.dat");
    const bool delRecibo = ruta.parent_path().filename() == "IMPRESOS";
    if (!enElPago || (delRecibo && std::exchange(enElRecibo, true))) return false;
    return --faltan == 0;
  };
}

// A cashier is cut off at each step of a payment and of leaving the program after it in turn, while another one at
// her own desk tries the same fee: once afterwards, and once from the confirmation window that she opened before the
// cut. A payment written whole before the cut counts; anything less leaves no trace. Either way the fee ends paid once,
// and the desk that says it collected it printed the receipt of the number recorded.
TEST_F(VariosPuestos, ACashierCutOffAtAnyStepOfAPaymentLeavesItWholeOrNotAtAll) {
  Cajera testigo(escuela, "CAJA2");
  size_t siguiente = 0;
  for (const bool yaEnLaConfirmacion : {false, true}) {
    SCOPED_TRACE(yaEnLaConfirmacion ? "the other desk was confirming" : "the other desk came afterwards");
    int cortes = 0;
    int quedaron = 0;
    for (bool cortada = true; cortada;) {
      SCOPED_TRACE(cortes + 1);
      ASSERT_LT(siguiente, alumnas.size()) << "more steps than students to pay";
      const Alumna& alumna = alumnas[siguiente++];
      if (yaEnLaConfirmacion) {
        ASSERT_TRUE(testigo.Prepara(alumna));
      }
      {
        Cajera cortable(escuela, "CAJA1", CorteEnElPago(cortes + 1));
        EXPECT_THAT(cortable.Cobra(alumna), AnyOf(Intento::Cobrada, Intento::Cortada));
        cortable.puesto.Cuelga();
        cortada = cortable.puesto.Cortado();
      }
      if (!cortada && !yaEnLaConfirmacion) break;
      const std::multiset<int64_t> antes = RecibosImpresos(testigo.puesto);
      const Intento intento = yaEnLaConfirmacion ? testigo.Confirma() : testigo.Cobra(alumna);
      std::multiset<int64_t> suyos = RecibosImpresos(testigo.puesto);
      for (const int64_t numero : antes) suyos.erase(suyos.find(numero));

      std::set<int64_t> numeros;
      for (const RCCTipo& movimiento : escuela.Movimientos(alumna.doc))
        if (movimiento.Codigo != ccDebito) numeros.insert(movimiento.RecNro);
      ASSERT_EQ(numeros.size(), 1u) << "March is paid once";
      if (intento == Intento::Cobrada) {
        EXPECT_EQ(suyos, std::multiset<int64_t>(numeros.begin(), numeros.end()));
      } else {
        EXPECT_TRUE(suyos.empty());
      }
      if (!cortada) break;
      ++cortes;
      quedaron += intento != Intento::Cobrada;
    }
    // The counter's write and sync, the commit's write and sync, the receipt, and the rewriting of the account's
    // table and of the journal; most left the payment behind them.
    EXPECT_GE(cortes, 10);
    EXPECT_GT(quedaron, 0);
    EXPECT_LT(quedaron, cortes);
  }
  RecibosEnteros();
}

}  // namespace
}  // namespace tizaro
