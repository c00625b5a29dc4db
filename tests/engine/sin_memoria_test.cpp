// A commit that has reached the journal is done: nothing after it may fail, not even an allocation.
#include <cstdlib>
#include <new>

#include "agenda.h"
#include "platform/archivos.h"

// The replacements below hand out malloc's memory, which is right, but the compiler sees free() meet operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

bool sinMemoria = false;  // every allocation of this program fails while it is set

}  // namespace

void* operator new(std::size_t largo) {
  if (sinMemoria) throw std::bad_alloc();
  if (void* bloque = std::malloc(largo == 0 ? 1 : largo)) return bloque;
  throw std::bad_alloc();
}
void* operator new(std::size_t largo, const std::nothrow_t&) noexcept {
  return sinMemoria ? nullptr : std::malloc(largo == 0 ? 1 : largo);
}
void operator delete(void* bloque) noexcept { std::free(bloque); }
void operator delete(void* bloque, std::size_t) noexcept { std::free(bloque); }

namespace tizaro::agenda {
namespace {

// While this lives, the memory runs out as soon as the journal has been synced.
class SinMemoriaTrasElDiario {
 public:
  SinMemoriaTrasElDiario() {
    FallaDeDisco = [](OperacionDeDisco operacion, const Ruta& ruta) {
      if (operacion == OperacionDeDisco::Sincronizacion && ruta.filename() == "TIZARO.JNL") sinMemoria = true;
      return 0;
    };
  }
  ~SinMemoriaTrasElDiario() {
    sinMemoria = false;
    FallaDeDisco = nullptr;
  }
  SinMemoriaTrasElDiario(const SinMemoriaTrasElDiario&) = delete;
  SinMemoriaTrasElDiario& operator=(const SinMemoriaTrasElDiario&) = delete;
};

// The first commit names a table that the journal did not name yet; the second adds to one it names, and deletes.
TEST(SinMemoria, ACommitInTheJournalStaysInMemoryAndInTheNextCheckpoint) {
  const CarpetaTemporal carpeta;
  Estacion estacion;
  Estacion otra;
  const std::vector<std::function<void()>> commits = {
      [&] {
        EXPECT_EQ(estacion.agenda.Alta({1, "ANA"}), kPxOk);
      },
      [&] {
        EXPECT_EQ(estacion.agenda.Alta({2, "BETO"}), kPxOk);
        EXPECT_EQ(estacion.agenda.Ubica({1}), kPxOk);
        EXPECT_EQ(estacion.agenda.Borra(), kPxOk);
      },
  };
  for (size_t cual = 0; cual < commits.size(); ++cual) {
    SCOPED_TRACE(cual);
    Transaccion transaccion(estacion.base);
    commits[cual]();
    bool confirmado = false;
    try {
      const SinMemoriaTrasElDiario sinMemoria;
      transaccion.Commit();
      confirmado = true;
    } catch (const std::bad_alloc&) {
    }
    EXPECT_TRUE(confirmado);
  }
  const std::vector<int> esperados = {2};
  EXPECT_EQ(estacion.agenda.Codigos(), esperados);
  EXPECT_EQ(otra.agenda.Codigos(), esperados);
  estacion.base.Consolida();
  Estacion despues;
  EXPECT_EQ(despues.agenda.Codigos(), esperados);
}

}  // namespace
}  // namespace tizaro::agenda
