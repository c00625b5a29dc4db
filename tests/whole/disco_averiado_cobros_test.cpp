// A disk that fails while the office takes payments, charges fees and keeps the current accounts: each command says
// which file failed, stays where it was (a run at its parameters), writes nothing, and goes through once the disk
// works.
#include <gmock/gmock.h>

#include <cerrno>

#include "fees/debits/debitos_adicionales.h"
#include "tables/fees/documentos.h"
#include "tables/students/familias.h"
#include "tables/students/promesas.h"
#include "util/contador.h"
#include "util/memo.h"
#include "whole/grabaciones.h"
#include "workstation/master.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

const Cuota kMarzo(3, kAnioDePrueba);
const Cuota kAbril(4, kAnioDePrueba);

// An office that has worked has its scholarships, its receipt heading and its counters on disk: a failed save leaves
// them as they were.
void EnUso() {
  GrabaBeca(LeeBeca());
  GrabaTexto(LeeTexto());
  for (const Contador& contador : {kContadorDeDebitos, kContadorDeRecibos}) contador.Guarda(contador.Ultimo());
}

// March and April cost 10000 at every level; April is due on the 10th, with 10 % more by the 20th. Today is 16 March.
void Aranceles(Escuela& escuela) {
  EnUso();
  for (const int nivel : {1, 2, 3}) {
    escuela.FijaArancel(kMarzo, nivel, {10000});
    escuela.FijaArancel(kAbril, nivel, {10000});
  }
  escuela.FijaVencimientos(kAbril, {{20260410, 0}, {20260420, 10}});
}

// March is due on the 10th, with nothing more to pay after it.
void MarzoVencido(Escuela& escuela) {
  Aranceles(escuela);
  escuela.FijaVencimientos(kMarzo, {{20260310, 0}});
}

// Ana owes her March.
void AnaDebeMarzo(Escuela& escuela) {
  MarzoVencido(escuela);
  escuela.Debita(kAna, kMarzo, 10000);
}

// The enrolment fee of 2027 is item 15, 5000 on every level, at the value of the first fee of 2027.
void Matricula(Escuela& escuela) {
  EnUso();
  const Cuota valor(1, 2027);
  for (const int nivel : {1, 2, 3}) escuela.FijaArancel(valor, nivel, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000});
  escuela.FijaVencimientos(valor, {{20270210, 0}});
}

// The advance payment of Ana's April: place, fee and value, date of payment, percentage, receipt and student, and
// the first due date, with no discount.
void AdelantaAbril(Puesto& puesto) {
  puesto.Escribe("\r4/26\r4/26\r150326\r").Tecla(CClear).Escribe("100\r1-77\r2-15\r").Tecla(CEnter).Tecla(CSave);
}

void PagaPorDebito(int numero) {
  RFliaTipo familia = Flia.Busca(numero).value();
  familia.Debito_Auto = 'X';
  familia.Debito_Cliente = "77";
  EXPECT_TRUE(Flia.Guarda(familia));
}

int PagosDeFamilia() {
  return static_cast<int>(std::ranges::count_if(
      FCC.Todos(), [](const RFCCTipo& fila) { return fila.TIPO == tfPago && fila.FACREDITACION == kHoyDePrueba; }));
}

// A list saved on leaving asks, after a file that failed, whether to go back to it: yes, and leave it again.
void SaleDeLaLista(Puesto& puesto) {
  if (puesto.Pantalla().find("Vuelve a la lista") != std::string::npos) puesto.Escribe("S");
  puesto.Tecla(CEsc);
}

const Grabacion kCobros[] = {
    {"a payment at the cashier", 152, [](Puesto& puesto) { puesto.Escribe("2-15\r3/26\r\r\r"); },
     [](Puesto& puesto) { puesto.Tecla(CF8).Escribe("123456\rNACION\r").Tecla(CSave); },
     [] { return Movimientos(kAna, ccPago, 10000); }, "NRec", AnaDebeMarzo},
    {"a payment entered", 161,
     [](Puesto& puesto) {
       puesto.Escribe("\r3/26\r\r").Tecla(CClear).Escribe("100\r150326\r2-15\r56\r").Tecla(CEnter);
     },
     Graba, [] { return Movimientos(kAna, ccPago, 10000); }, "TIZARO.JNL",
     [](Escuela& escuela) {
       Aranceles(escuela);
       escuela.FijaVencimientos(kMarzo, {{20260310, 0}, {20260320, 10}});
       escuela.Debita(kAna, kMarzo, 10000);
     }},
    {"an advance payment", 162, AdelantaAbril, Graba, [] { return Movimientos(kAna, ccPago, 10000); }, "NDeb",
     Aranceles},
    {"an advance SAR payment", 163, AdelantaAbril, Graba, [] { return Movimientos(kAna, ccParcial, 10000); },
     "TIZARO.JNL", Aranceles},
    {"the debits of SAR payments", 164, [](Puesto& puesto) { puesto.Escribe("010326\r310326\r3"); }, Graba,
     [] { return Movimientos(kAna, ccDebito, 10000); }, "NDeb",
     [](Escuela& escuela) {
       MarzoVencido(escuela);
       escuela.Movimiento(kAna, ccParcial, kMarzo, 10000);
     }},
    {"the documents of a family paid", 154, [](Puesto& puesto) { puesto.Escribe("1\r"); },
     [](Puesto& puesto) { puesto.Tecla(CSave).Escribe("S"); }, PagosDeFamilia, "TIZARO.JNL",
     [](Escuela&) {
       RFCCTipo documento{.FEMISION = 20260201, .FACREDITACION = 20260315, .FLIA = 1, .COMPNRO = 500, .IMPORTE = 100};
       IxGrabaFCC(documento);
     }},
    {"an enrolment confirmed", 147, [](Puesto& puesto) { puesto.Escribe("2-15\r2027\r3\r301\r1/27"); }, Graba,
     [] { return Movimientos(kAna, ccDebito, 5000); }, "NDeb", Matricula},
    {"the charges of a billing run", 145, Nada, Graba, [] { return Movimientos(kAna, ccDebito, 10000); }, "TIZARO.JNL",
     [](Escuela& escuela) {
       Aranceles(escuela);
       escuela.FijaVencimientos(kMarzo, {{20260310, 0}, {0, 0}, {0, 0}, {20260301, 0}});
       Puesto puesto(escuela);
       puesto.Menu(143).Escribe("3/26").Tecla(CSave);
     }},
    {"the automatic debits paid", 153, [](Puesto& puesto) { puesto.Escribe("3/26..3/26").Tecla(CSave); },
     [](Puesto& puesto) {
       // After a failed run it is back at its fees, and starts again from them.
       if (puesto.Pantalla().find("Total Débitos") == std::string::npos) puesto.Tecla(CSave);
       puesto.Tecla(CSave);
     },
     [] { return Movimientos(kCarla, ccPago, 10000); }, "NRec",
     [](Escuela& escuela) {
       MarzoVencido(escuela);
       escuela.Debita(kCarla, kMarzo, 10000);
       PagaPorDebito(2);
     }},
    {"the extra debits", 1447, [](Puesto& puesto) { puesto.Escribe("1\r250.50"); }, Graba,
     [] { return Hay(LeeAdic()[0].Importe == 250.50); }, "DEBADIC.DAT", [](Escuela&) { PagaPorDebito(1); }},
    {"the purge of the current account", 1425, [](Puesto& puesto) { puesto.Escribe("010326"); },
     [](Puesto& puesto) { puesto.Tecla(CSave).Escribe("S"); }, [] { return Hay(CC.Con(kAna).Lista().empty()); },
     "TIZARO.JNL",
     [](Escuela& escuela) {
       escuela.Debita(kAna, Cuota(1, kAnioDePrueba), 1000, 20260101);
       escuela.Paga(kAna, Cuota(1, kAnioDePrueba), 1000, 20260105);
     }},
    {"a payment promise", 135, [](Puesto& puesto) { puesto.Escribe("1\r").Tecla(CEnter).Escribe("200326\r"); },
     SaleDeLaLista, [] { return Hay(Prome.Busca(1, kAna, kMarzo).has_value()); }, "TIZARO.JNL", AnaDebeMarzo},
    {"the observations of a family", 135,
     [](Puesto& puesto) { puesto.Escribe("1\r").Tecla(CF8).Escribe("Paga el 20"); }, Graba,
     [] { return Hay(LineasDeMemo(LeeObsFlia(1)) == std::vector<std::string>{"Paga el 20"}); }, "TIZARO.JNL",
     AnaDebeMarzo},
};

// The payments of Ana's March, with the receipt number of each.
std::vector<int64_t> RecibosDeMarzo() {
  std::vector<int64_t> recibos;
  for (const RCCTipo& movimiento : CC.Con(kAna).Lista())
    if (movimiento.Codigo == ccPago && movimiento.Cuota == kMarzo) recibos.push_back(movimiento.RecNro);
  return recibos;
}

// Whatever disk operation of a payment fails, the fee ends paid once with its own receipt number or not paid at all,
// and paying it again then leaves it paid once. A receipt number may be skipped; none may be given twice.
TEST(DiscoQueFallaEnUnPago, AFailureAtAnyStepOfAPaymentPaysTheFeeOnceOrNotAtAll) {
  const Grabacion& pago = kCobros[0];
  for (int paso = 1, hubo = true; hubo; ++paso) {
    SCOPED_TRACE(paso);
    Escuela escuela;
    escuela.Puebla();
    pago.dispone(escuela);
    DiscoAveriado disco;
    Puesto puesto(escuela, {.disco = &disco});
    puesto.Menu(pago.comando);
    pago.prepara(puesto);

    disco.Falla(EIO, paso, 1);
    pago.graba(puesto);
    hubo = disco.Fallidas() > 0;
    disco.Repara();
    ASSERT_FALSE(puesto.Terminado()) << puesto.Error();
    EXPECT_LE(RecibosDeMarzo().size(), 1u);
    if (hubo) {
      EXPECT_THAT(Aviso(puesto), testing::MatchesRegex("Error en el archivo .*" + escuela.Nombre().filename().string() +
                                                       "/[^ ]+: falla del disco.*"))
          << puesto.Pantalla();
      EXPECT_TRUE(TurnoDeEscrituraLibre(escuela));
      puesto.Tecla(CEsc);
      // Paid again on the same window, as the cashier does after the message, and once more from the start.
      pago.graba(puesto);
      EXPECT_EQ(RecibosDeMarzo().size(), 1u) << puesto.Pantalla();
    }
    VuelveAlMenu(puesto);
    puesto.Menu(pago.comando);
    pago.prepara(puesto);
    pago.graba(puesto);
    VuelveAlMenu(puesto);

    const std::vector<int64_t> recibos = RecibosDeMarzo();
    ASSERT_EQ(recibos.size(), 1u) << puesto.Pantalla();
    EXPECT_EQ(CC.Con(kAna).Lista().size(), 2u) << "her charge and her payment, and nothing else";
    EXPECT_GT(recibos[0], 0);
    EXPECT_LE(recibos[0], kContadorDeRecibos.Ultimo()) << "the next payment would take its receipt number again";
    puesto.Sale();
    EXPECT_EQ(puesto.CodigoDeSalida(), 0);
    EXPECT_FALSE(HayBloqueos(escuela));
  }
}

INSTANTIATE_TEST_SUITE_P(Cobros, DiscoQueFalla,
                         testing::Combine(testing::ValuesIn(kCobros), testing::Values(ENOSPC, EIO)), NombreDeGrabacion);

}  // namespace
}  // namespace tizaro
