// A disk that fails while the office keeps its cash book and its grades: each says which file failed, keeps what was
// typed, writes nothing, and saves it once the disk works.
#include <gmock/gmock.h>

#include <cerrno>

#include "tables/accounting/caja.h"
#include "tables/students/grados.h"
#include "whole/grabaciones.h"

namespace tizaro {
namespace {

int MovimientosDeCaja(const std::string& descripcion) {
  return static_cast<int>(std::ranges::count(Caja.Todos().Lista(), descripcion, &RCajaTipo::Desc));
}

void UnMovimientoDeCaja(Escuela&) { Caja.Graba({1, 20260310, 0, "LIBRERIA", 'E', 150.50}); }

const Grabacion kContabilidad[] = {
    {"a cash movement", 1721, [](Puesto& puesto) { puesto.Escribe("100326\r5\rLIBRERIA\rE\r150.50"); }, Graba,
     [] { return MovimientosDeCaja("LIBRERIA"); }},
    {"a cash movement deleted", 1721, [](Puesto& puesto) { puesto.Escribe("100326").Tecla(CBusca); },
     [](Puesto& puesto) { puesto.Tecla(CBorra).Escribe("s"); }, [] { return Hay(MovimientosDeCaja("LIBRERIA") == 0); },
     "TIZARO.JNL", UnMovimientoDeCaja},
    {"a grade", 1411, [](Puesto& puesto) { puesto.Escribe("305\r5º B Tarde\rQuinto\rMarta\r1500"_cp); }, Graba,
     [] { return Hay(Grado.Busca(305).has_value()); }},
};

INSTANTIATE_TEST_SUITE_P(Contabilidad, DiscoQueFalla,
                         testing::Combine(testing::ValuesIn(kContabilidad), testing::Values(ENOSPC, EIO)),
                         NombreDeGrabacion);

}  // namespace
}  // namespace tizaro
