// Crashes and failing disks: no confirmed commit is lost, and none is ever half applied.
#include <cerrno>
#include <chrono>
#include <deque>
#include <random>
#include <thread>

#include "agenda.h"
#include "hijo.h"
#include "platform/archivos.h"

namespace tizaro::agenda {
namespace {

Ficha FichaNumero(int numero) { return {numero, "n", 0, 0, 0, std::string(20 + numero % 50, 'a' + numero % 26)}; }

// One transaction that gives the next number to a row in each of two tables. Answers the number.
int Anota(Estacion& estacion) {
  Transaccion transaccion(estacion.base);
  const int numero = estacion.agenda.Cantidad() + 1;
  for (Fichero* fichero : {&estacion.agenda, &estacion.copia})
    if (fichero->Alta(FichaNumero(numero)) != kPxOk) throw std::logic_error("the number was taken");
  transaccion.Commit();
  return numero;
}

// How many there are, having checked that both tables hold each of them whole.
int Anotadas(Estacion& estacion) {
  const Transaccion quietas(estacion.base);
  std::vector<Ficha> esperadas;
  for (int numero = estacion.agenda.Cantidad(); numero > 0; --numero) esperadas.push_back(FichaNumero(numero));
  std::ranges::reverse(esperadas);
  EXPECT_EQ(estacion.agenda.Todas(), esperadas);
  EXPECT_EQ(estacion.copia.Todas(), esperadas);
  return esperadas.size();
}

int AnotadasAlVolver() {
  Estacion estacion;
  return Anotadas(estacion);
}

// While this lives, the disk's operation of that number (from 1) ends in `falla`.
class Averia {
 public:
  Averia(int numero, std::function<int()> falla) : faltan_(numero) {
    FallaDeDisco = [this, falla](OperacionDeDisco, const Ruta&) { return --faltan_ == 0 ? falla() : 0; };
  }
  ~Averia() { FallaDeDisco = nullptr; }
  bool Ocurrio() const { return faltan_ <= 0; }

 private:
  int faltan_;
};

constexpr int kOperacionesDeUnCommit = 2;
const PxOpciones kConsolidaSiempre = {.enRed = true, .limiteDelDiario = 0};

TEST(Caidas, AFailureAtAnyStepOfACommitUndoesItAndOneOfACheckpointDoesNot) {
  for (int paso = 1, hubo = true; hubo; ++paso) {
    SCOPED_TRACE(paso);
    const CarpetaTemporal carpeta;
    Estacion testigo, estacion(kConsolidaSiempre);
    Anota(testigo);
    {
      const Averia averia(paso, [] { return ENOSPC; });
      if (paso <= kOperacionesDeUnCommit) {
        EXPECT_THAT([&] { Anota(estacion); }, FallaNombrando("TIZARO.JNL"));
      } else {
        Anota(estacion);
      }
      hubo = averia.Ocurrio();
    }
    const int esperadas = paso <= kOperacionesDeUnCommit ? 1 : 2;
    EXPECT_EQ(Anotadas(testigo), esperadas);
    EXPECT_EQ(Anota(estacion), esperadas + 1);
    EXPECT_EQ(AnotadasAlVolver(), esperadas + 1);
  }
}

// A record whose sync fails is cut off again. When the disk refuses that too, the record may still count whole: the
// workstation cannot tell its user that nothing was saved, and the files that a seal names must stay for whoever
// finishes it.
TEST(Caidas, ARecordThatCannotBeCutOffAgainStopsTheWorkstationAndStillCounts) {
  for (const bool enElSello : {false, true}) {
    SCOPED_TRACE(enElSello ? "the seal of a checkpoint" : "a commit");
    const CarpetaTemporal carpeta;
    Estacion testigo;
    Anota(testigo);
    Estacion estacion(kConsolidaSiempre);
    bool preparado = !enElSello, fallaLaSincronizacion = false, fallaElCorte = false;
    FallaDeDisco = [&](OperacionDeDisco operacion, const Ruta& ruta) {
      if (ruta.filename() != "TIZARO.JNL") {
        preparado = preparado || ruta.extension() == ".new";
        return 0;
      }
      if (preparado && operacion == OperacionDeDisco::Sincronizacion && !fallaLaSincronizacion) {
        fallaLaSincronizacion = true;
        return EIO;
      }
      if (fallaLaSincronizacion && operacion == OperacionDeDisco::Escritura && !fallaElCorte) {
        fallaElCorte = true;
        return EIO;
      }
      return 0;
    };
    if (enElSello) {
      Anota(estacion);  // the commit stands; only its checkpoint failed
    } else {
      try {
        Anota(estacion);
        ADD_FAILURE() << "the commit was taken as done";
      } catch (const ErrorArchivo&) {
        ADD_FAILURE() << "the commit was taken as not done";
      } catch (const ErrorFatal& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("TIZARO.JNL"));
      }
    }
    FallaDeDisco = nullptr;
    EXPECT_TRUE(fallaElCorte);
    EXPECT_EQ(AnotadasAlVolver(), 2);
  }
}

TEST(Caidas, AStopAtAnyStepIsMendedByWhoeverComesNext) {
  for (const bool conTestigo : {false, true}) {
    for (int paso = 1, salida = Hijo::kMatado; salida == Hijo::kMatado; ++paso) {
      SCOPED_TRACE(paso);
      const CarpetaTemporal carpeta;
      std::optional<Estacion> testigo(std::in_place);
      Anota(*testigo);
      if (!conTestigo) testigo.reset();
      salida = Hijo([&] {
                 Estacion estacion(kConsolidaSiempre);
                 const Averia averia(paso, [] { return raise(SIGKILL); });
                 return Anota(estacion);
               }).Espera();
      ASSERT_THAT(salida, testing::AnyOf(Hijo::kMatado, 2));

      // A record that was written whole counts, although its author never learnt so.
      const int esperadas = paso == 1 ? 1 : 2;
      EXPECT_EQ(testigo ? Anotadas(*testigo) : AnotadasAlVolver(), esperadas);
      EXPECT_EQ(AnotadasAlVolver(), esperadas);
    }
  }
}

// What a power cut would find depends on this order alone.
TEST(Caidas, EverythingIsOnDiskBeforeWhatReliesOnIt) {
  const CarpetaTemporal carpeta;
  BaseDeDatos base(carpeta.Nombre(), {.limiteDelDiario = 0});
  const PxEstructura estructura("T", {{"A", PxTipo::Entero}}, {{0}});
  Fichero cursor(base, estructura);
  PxFila fila(estructura);

  std::string pasos;
  FallaDeDisco = [&](OperacionDeDisco operacion, const Ruta& ruta) {
    const char* verbos[] = {" write:", " sync:", " rename:"};
    const std::string nombre = ruta.extension() == ".tmp" ? "next" : ruta.filename();
    pasos += verbos[static_cast<int>(operacion)] + (ruta == carpeta.Nombre() ? "folder" : nombre);
    return 0;
  };
  cursor.Inserta(fila);
  FallaDeDisco = nullptr;
  EXPECT_THAT(pasos, testing::ContainsRegex("^ write:TIZARO.JNL( sync:TIZARO.JNL)+"
                                            " write:T.DB.new sync:T.DB.new write:T.PX.new sync:T.PX.new sync:folder"
                                            " write:TIZARO.JNL sync:TIZARO.JNL rename:T.DB rename:T.PX sync:folder"
                                            " write:next sync:next rename:TIZARO.JNL sync:folder"));
}

TEST(Caidas, ATableIsCreatedWholeOrNotAtAll) {
  const CarpetaTemporal carpeta;
  BaseDeDatos base;
  for (int paso = 1; !base.ExisteTabla("compras/copia"); ++paso) {
    const Averia averia(paso, [] { return EROFS; });
    try {
      base.CreaTabla(kCopia);
      EXPECT_FALSE(averia.Ocurrio());
    } catch (const ErrorArchivo&) {
      const std::filesystem::path compras = carpeta / "COMPRAS";
      EXPECT_TRUE(!std::filesystem::exists(compras) || std::filesystem::is_empty(compras)) << paso;
    }
  }
  EXPECT_EQ(Fichero(base, kCopia).Cantidad(), 0);
}

TEST(Caidas, WorkstationsKilledAtRandomLoseNothingConfirmed) {
  const CarpetaTemporal carpeta;
  const Tubo confirmadas;
  const auto trabaja = [&](bool enRed) {
    Estacion estacion({.enRed = enRed, .limiteDelDiario = 2000});
    // The limit keeps the pipe from filling up.
    for (int numero = 0; numero < 5000;) confirmadas.Envia(numero = Anota(estacion));
    return pause();
  };

  std::set<int> numeros;
  const auto recibe = [&] {
    const int numero = confirmadas.Recibe();
    EXPECT_TRUE(numeros.insert(numero).second) << numero << " was confirmed twice";
    return numero;
  };
  std::mt19937 azar(7);
  std::deque<Hijo> hijos;
  for (int muerte = 0; muerte < 60; ++muerte) {
    while (hijos.size() < 3) hijos.emplace_back([&] { return trabaja(muerte % 2 == 0); });
    recibe();
    std::this_thread::sleep_for(std::chrono::microseconds(azar() % 2000));
    ASSERT_EQ(hijos.front().Mata(), Hijo::kMatado);
    hijos.pop_front();
  }
  for (Hijo& hijo : hijos) EXPECT_EQ(hijo.Mata(), Hijo::kMatado);
  confirmadas.Envia(0);
  while (recibe() != 0) continue;
  EXPECT_GE(AnotadasAlVolver(), *numeros.rbegin());
}

// A journal of three commits, left by a workstation that died.
class DiarioAbandonado : public testing::Test {
 protected:
  DiarioAbandonado() {
    Hijo([] {
      Estacion estacion;
      while (Anota(estacion) < 3) continue;
      return raise(SIGKILL);
    }).Espera();
    diario = carpeta.Lee("TIZARO.JNL");
    usados = diario.find_last_not_of('\0') + 1;
  }

  // The lock file is never synced, so after a power cut it may know nothing of the last commits.
  void CorteDeLuz() { std::filesystem::remove(carpeta / "TIZARO.LCK"); }

  CarpetaTemporal carpeta;
  std::string diario;
  size_t usados;
};

TEST_F(DiarioAbandonado, AnyChangedOrMissingByteIsReportedAndLeftAlone) {
  for (size_t byte = 0; byte < usados; ++byte) {
    std::string cambiado = diario;
    cambiado[byte] ^= 0x10;
    // Even with a torn write after the published end, which a sound journal would lose.
    std::string conResto = cambiado;
    conResto.replace(usados, 4, "\xde\xad\xbe\xef");
    for (const std::string& danado : {cambiado, diario.substr(0, byte), conResto}) {
      carpeta.Escribe("TIZARO.JNL", danado);
      ASSERT_THAT([] { BaseDeDatos(); }, FallaNombrando("TIZARO.JNL")) << byte;
      ASSERT_TRUE(carpeta.Lee("TIZARO.JNL") == danado);
    }
  }
  std::filesystem::remove(carpeta / "TIZARO.JNL");
  EXPECT_THAT([] { BaseDeDatos(); }, FallaNombrando("TIZARO.JNL"));
  carpeta.Escribe("TIZARO.JNL", diario);
  EXPECT_EQ(AnotadasAlVolver(), 3);
}

TEST_F(DiarioAbandonado, AfterAPowerCutOnlyATornLastRecordIsDropped) {
  CorteDeLuz();
  std::string danado = diario;
  danado[usados / 2] ^= 0x10;
  carpeta.Escribe("TIZARO.JNL", danado);
  EXPECT_THAT([] { BaseDeDatos(); }, FallaNombrando("TIZARO.JNL"));

  carpeta.Escribe("TIZARO.JNL", diario.replace(usados - 30, 10, 10, '\0'));
  Estacion estacion;
  EXPECT_EQ(Anota(estacion), 3);
  EXPECT_EQ(AnotadasAlVolver(), 3);
}

TEST_F(DiarioAbandonado, ACheckpointTakesInTablesThatThisWorkstationNeverOpened) {
  BaseDeDatos().Consolida();
  std::filesystem::remove(carpeta / "TIZARO.JNL");
  EXPECT_EQ(AnotadasAlVolver(), 3);
}

TEST_F(DiarioAbandonado, ItOutlivesACheckpointThatMeetsADamagedTable) {
  const std::string sana = carpeta.Lee("COMPRAS/COPIA.DB");
  carpeta.Escribe("COMPRAS/COPIA.DB", "basura");
  EXPECT_THAT([] { BaseDeDatos().Consolida(); }, FallaNombrando("COPIA.DB"));
  EXPECT_EQ(carpeta.Lee("COMPRAS/COPIA.DB"), "basura");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "Agenda.DB.new"));
  carpeta.Escribe("COMPRAS/COPIA.DB", sana);
  EXPECT_EQ(AnotadasAlVolver(), 3);
}

}  // namespace
}  // namespace tizaro::agenda
