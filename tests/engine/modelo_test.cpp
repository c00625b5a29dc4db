// Random work by two workstations, checked step by step against a map.
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "agenda.h"

namespace tizaro::agenda {
namespace {

using Modelo = std::map<int, Ficha>;

// What an index sorts by. The names used are single letters.
std::pair<double, int> CamposDe(const Ficha& ficha, int indice) {
  // Upper case makes "a" and "A" tie, as they do in the index.
  if (indice == kPorNombre) return {std::toupper(ficha.nombre[0]), 0};
  if (indice == kPorCuotaYFecha) return {ficha.cuota, ficha.fecha};
  return {indice == kPorImporte ? ficha.importe : ficha.codigo, 0};
}

// A real cursor next to the model's idea of its position. `ficha` is kept after its row is
// deleted, because the next move starts from that gap.
struct Lector {
  Fichero cursor;
  int indice;
  std::optional<Ficha> ficha;  // where the model says that it stands, or stood
};

struct Maquina {
  Maquina() {
    for (const int indice : {kPorCodigo, kPorNombre, kPorCuotaYFecha, kPorImporte})
      lectores.push_back({Fichero(base, kAgenda, indice), indice});
  }

  // Declared before the cursors that work on it, so it is destroyed after them.
  BaseDeDatos base{CarpetaInicial(), {.enRed = true, .limiteDelDiario = 20'000}};
  std::vector<Lector> lectores;
};

class AlAzar : public testing::TestWithParam<int> {
 protected:
  // `limite` must be above 0, so Mueve may not be called while the model is empty.
  int Hasta(int limite) { return azar() % limite; }

  // The ranges are narrow on purpose of collisions: 40 codes from -20 to 19, quotas from 32766 to
  // 32769 across the sign bit of a short, and memos of 10 and 11 letters, on both sides of what
  // fits in the row.
  Ficha Cualquiera() {
    constexpr int kFechas[] = {0, 19991231, 20260316};
    constexpr int kLargosDeMemo[] = {0, 0, 10, 11, 300, 2500};
    return {Hasta(40) - 20,   std::string(1, "aAbBcC"[Hasta(6)]),
            32766 + Hasta(4), kFechas[Hasta(3)],
            Hasta(9) - 4.5,   std::string(kLargosDeMemo[Hasta(6)], 'a' + Hasta(26))};
  }

  std::vector<Ficha> EnOrden(int indice) const {
    std::vector<Ficha> fichas;
    for (const auto& [codigo, ficha] : modelo) fichas.push_back(ficha);
    // The map gives the rows by code and the sort is stable, so rows with equal fields stay in
    // code order.
    std::ranges::stable_sort(fichas, {}, [&](const Ficha& ficha) { return CamposDe(ficha, indice); });
    return fichas;
  }

  bool EnFila(const Lector& lector) const { return lector.ficha && modelo.contains(lector.ficha->codigo); }

  // How many rows come before the cursor.
  int Anteriores(const Lector& lector) const {
    // Adding the code makes the order total, so the count also holds for a row that is gone.
    const auto orden = [&](const Ficha& ficha) { return std::pair(CamposDe(ficha, lector.indice), ficha.codigo); };
    return std::ranges::count_if(modelo, [&](const auto& fila) { return orden(fila.second) < orden(*lector.ficha); });
  }

  void Mueve(Lector& lector) {
    const std::vector<Ficha> fichas = EnOrden(lector.indice);
    const int cantidad = fichas.size();
    int destino = Hasta(cantidad);
    PxStatus esperado = kPxOk, obtenido;
    if (const int modo = Hasta(4); modo == 0 || !lector.ficha) {
      obtenido = lector.cursor.VaANumero(destino + 1);
    } else if (modo == 1) {
      // With 3 rows before it, a cursor on its row goes on to position 4, but one whose row was
      // deleted goes to 3, the row that closed the gap.
      destino = Anteriores(lector) + EnFila(lector);
      obtenido = lector.cursor.Siguiente();
    } else if (modo == 2) {
      destino = Anteriores(lector) - 1;
      obtenido = lector.cursor.Anterior();
    } else {
      const Ficha clave = Cualquiera();
      const auto campos = [&](const Ficha& ficha) { return CamposDe(ficha, lector.indice); };
      // Only the index fields are compared, so the search lands on the first of several equal
      // rows, or on the next higher one with kPxNoEncontrado.
      destino = std::ranges::lower_bound(fichas, campos(clave), {}, campos) - fichas.begin();
      if (destino < cantidad && campos(fichas[destino]) != campos(clave)) esperado = kPxNoEncontrado;
      obtenido = lector.cursor.Ubica(clave);
    }
    ASSERT_EQ(obtenido, destino < 0 ? kPxInicioDeTabla : destino == cantidad ? kPxFinDeTabla : esperado);
    // Past either end the cursor stays on the first or last row.
    lector.ficha = fichas[std::clamp(destino, 0, cantidad - 1)];
  }

  void Escribe(Lector& lector) {
    Ficha ficha = Cualquiera();
    // 0 adds, 1 deletes, 2 changes the row under its own code and 3 changes it with a random code.
    // Without a row, adding is all that can be done.
    const int modo = EnFila(lector) ? Hasta(4) : 0;
    if (modo == 1) {
      ASSERT_EQ(lector.cursor.Borra(), kPxOk);
      modelo.erase(lector.ficha->codigo);
      return;
    }
    if (modo == 2) ficha.codigo = lector.ficha->codigo;
    // A change may keep its own code; any other code in use is refused, and then neither side
    // changes.
    const bool repetida = modelo.contains(ficha.codigo) && (modo == 0 || ficha.codigo != lector.ficha->codigo);
    ASSERT_EQ(modo == 0 ? lector.cursor.Alta(ficha) : lector.cursor.Cambia(ficha), repetida ? kPxClaveRepetida : kPxOk);
    if (repetida) return;
    if (modo != 0) {
      // Cambia takes an empty memo to mean that the stored one stays.
      if (ficha.notas.empty()) ficha.notas = lector.ficha->notas;
      modelo.erase(lector.ficha->codigo);
    }
    lector.ficha = modelo[ficha.codigo] = ficha;
  }

  // Also takes the model's cursor to wherever its row has moved.
  void Comprueba(Lector& lector) {
    if (EnFila(lector)) lector.ficha = modelo[lector.ficha->codigo];
    ASSERT_EQ(lector.cursor.Numero(), EnFila(lector) ? Anteriores(lector) + 1 : 0);
    if (EnFila(lector)) {
      ASSERT_EQ(lector.cursor.Actual(), *lector.ficha);
    }
  }

  void Paso(Maquina& maquina) {
    Lector& lector = maquina.lectores[Hasta(maquina.lectores.size())];
    ASSERT_NO_FATAL_FAILURE(Comprueba(lector));
    // An ASSERT in a helper only leaves that helper, so each call is checked for failures here. An
    // empty model can only be written to.
    ASSERT_NO_FATAL_FAILURE(modelo.empty() || Hasta(2) == 0 ? Escribe(lector) : Mueve(lector));
    Comprueba(lector);
  }

  void Turno(std::optional<Maquina>& maquina) {
    // 0 restarts the machine and 1 consolidates first; 0 to 5 then run up to four steps in a
    // transaction, committed if even and abandoned if odd. The other 14 values take a single step
    // outside one.
    const int accion = Hasta(20);
    if (accion == 0) maquina.emplace();
    if (accion == 1) maquina->base.Consolida();
    if (accion > 5) return Paso(*maquina);

    const Modelo anterior = modelo;
    Transaccion transaccion(maquina->base);
    for (int paso = 0; paso < 4 && !HasFatalFailure(); ++paso) Paso(*maquina);
    if (accion % 2 == 0) return transaccion.Commit();
    // Only the map goes back. The readers keep their positions, and the next Comprueba judges them
    // against the restored rows.
    modelo = anterior;
  }

  CarpetaTemporal carpeta;
  std::mt19937 azar{static_cast<unsigned>(GetParam())};
  Modelo modelo;
};

TEST_P(AlAzar, CursorsAgreeWithTheModelAcrossCheckpointsAndRestarts) {
  {
    std::optional<Maquina> maquinas[2] = {std::optional<Maquina>(std::in_place), std::optional<Maquina>(std::in_place)};
    // Long spells, so that the idle one misses whole checkpoints.
    for (int turno = 0, activa = 0; turno < 500; ++turno) {
      if (Hasta(12) == 0) activa = 1 - activa;
      ASSERT_NO_FATAL_FAILURE(Turno(maquinas[activa])) << "turn " << turno;
    }
  }
  // Both machines have closed by now, so the tables alone must hold every row.
  std::filesystem::remove(carpeta / "TIZARO.JNL");
  Maquina nueva;
  for (Lector& lector : nueva.lectores) EXPECT_EQ(lector.cursor.Todas(), EnOrden(lector.indice));
}

INSTANTIATE_TEST_SUITE_P(Semillas, AlAzar, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tizaro::agenda
