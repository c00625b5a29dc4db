/*
 * Collects the entries of the payment notices family by family and hands each finished family to a
 * callback that prints it. RecorreAvisos walks the students in family order with one notice open
 * at a time; ItemsDeAlumno turns each student's unpaid fees into entries through Normal, Adeudada
 * or Pospuesta, which all start from ItemDe. The open notice is closed when the family number
 * changes and once more after the last student, so the walk depends on siblings arriving together.
 * LeeNotas reads the notes for the notices, and OrdenaItem gives the entries the order on which
 * the printing code relies.
 */
#include "fees/notices/avisos.h"

#include <algorithm>
#include <tuple>

#include "fees/calc/actualizacion.h"
#include "fees/calc/saldo.h"
#include "platform/archivos.h"
#include "tables/students/alumnos.h"
#include "tables/students/promesas.h"
#include "util/numeros.h"
#include "workstation/config.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// Fills what the three kinds of entry share. Actual, RecxMora, Total and FVto_Str keep their
// defaults, so each caller must set the date and the total itself.
ItemDeAviso ItemDe(const TAlumno& alumno, int codigo, Cuota cuota, const SaldoDeCuota& saldo) {
  const TCLInfoRec& info = alumno.Info(Ciclo_Actual);
  return ItemDeAviso{.Codigo = codigo,
                     .Niv = info.Nivel,
                     .Leg = info.Legajo,
                     .Grd = info.Grado,
                     .Doc = alumno.Doc,
                     .Nombre = alumno.Nombre,
                     .Cuota = cuota,
                     .Importe = FRd(saldo.Saldo, RConfig.Decimales)};
}

// Whether the fee can be priced for the student: he had a level in its year, and it has a first due date.
bool TienePrecio(const TAlumno& alumno, Cuota cuota, Fecha primerVencimiento) {
  return alumno.Info(cuota.Ciclo()).Nivel != 0 && primerVencimiento != 0;
}

ItemDeAviso Normal(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo) {
  ItemDeAviso item = ItemDe(alumno, ciNormal, cuota, saldo);
  const Fecha vence = tarifario.Vencimientos(cuota)[1].Fecha;
  item.FVto_Str = MFecha(vence);
  // The reduction is the balance less the price with discount for the same Porc_Pago: a balance of
  // 1000 against an on-time total of 900 gives RecxMora 100 and Total 900. It is subtracted here,
  // whereas Adeudada adds its RecxMora.
  if (TieneDescto(CodigoDeCuota(alumno, cuota)) && TienePrecio(alumno, cuota, vence)) {
    const CuotaLiquidada alDia =
        tarifario.Liquida(alumno, cuota, {.porcentaje = saldo.Porc_Pago, .conDescuento = true});
    item.RecxMora = FRd(saldo.Saldo - alDia.Total(), 6);
  }
  item.Total = item.Importe - item.RecxMora;
  return item;
}

ItemDeAviso Adeudada(Tarifario& tarifario, const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo,
                     const ParametrosDeAviso& parametros, Fecha vencimiento) {
  ItemDeAviso item = ItemDe(alumno, ciAdeudada, cuota, saldo);
  const Fecha propio = tarifario.Vencimientos(cuota)[1].Fecha;
  const Fecha delValor = tarifario.Vencimientos(parametros.AValor)[1].Fecha;
  item.FVto_Str = MFecha(propio);
  const ReglaDeActualizacion regla{.actualiza = parametros.Actual == 'S',
                                   .aValor = parametros.AValor,
                                   .recargo = parametros.Recargo == 'S',
                                   .intDiario = parametros.IntDiario,
                                   .aFecha = vencimiento,
                                   .moraDesdeElValor = true,
                                   .decimales = RConfig.Decimales,
                                   .conIgualVencimiento = true};
  const CuotaAdeudada adeudada{
      .cuota = cuota, .saldo = saldo.Saldo, .vencimiento = propio, .vencimientoDelValor = delValor};
  // A callable, so the fee is priced at the value of AValor only if ActualizaDeuda asks for it. It
  // yields nothing when the student had no level in the fee's year or AValor has no first due
  // date.
  const auto cargo = [&]() -> std::optional<double> {
    if (!TienePrecio(alumno, cuota, delValor)) return std::nullopt;
    return tarifario.Liquida(alumno, cuota, {.valor = parametros.AValor, .porcentaje = saldo.Porc_Pago}).Total();
  };
  const DeudaActualizada deuda = ActualizaDeuda(regla, adeudada, cargo);
  item.Actual = deuda.actual;
  item.RecxMora = deuda.mora;
  item.Total = item.Importe + item.Actual + item.RecxMora;
  return item;
}

ItemDeAviso Pospuesta(const TAlumno& alumno, Cuota cuota, const SaldoDeCuota& saldo, Fecha prometida) {
  ItemDeAviso item = ItemDe(alumno, ciPospuesta, cuota, saldo);
  item.FVto_Str = MFecha(prometida);
  item.Total = item.Importe;
  return item;
}

}  // namespace

std::vector<ItemDeAviso> ItemsDeAlumno(Tarifario& tarifario, const TAlumno& alumno, const ParametrosDeAviso& parametros,
                                       Fecha vencimiento, Fecha hoy) {
  std::vector<ItemDeAviso> items;
  // A student with no level this year is passed over unless he has a leaving date: one who left
  // can still owe fees.
  if (alumno.Info(Ciclo_Actual).Nivel == 0 && alumno.FEgreso == 0) return items;
  const auto recorre = [&](const std::vector<Cuota>& cuotas, auto&& agrega) {
    for (const Cuota cuota : cuotas) {
      const SaldoDeCuota saldo = CheqSaldo(alumno.Doc, cuota);
      // Balances are compared after rounding, so with two decimals a remainder of 0.004 counts as
      // paid.
      if (FRd(saldo.Saldo, RConfig.Decimales) == 0) continue;
      Fecha prometida = 0;
      if (ReclamaCuota(alumno, cuota, hoy, prometida))
        items.push_back(agrega(cuota, saldo));
      else if (parametros.C_Posp == 'S')
        items.push_back(Pospuesta(alumno, cuota, saldo, prometida));
    }
  };
  recorre(CuotasDe(parametros.ARCuota),
          [&](Cuota cuota, const SaldoDeCuota& saldo) { return Normal(tarifario, alumno, cuota, saldo); });
  if (parametros.Reclama != 'S') return items;
  std::vector<Cuota> adeudadas = CuotasDe(parametros.DRCuota);
  // Takes out the fees already announced: with 3 to 4 announced and 0 to 4 claimed, 0 to 2 of that
  // year are left, and no fee is listed under both headings.
  std::erase_if(adeudadas, [&](Cuota cuota) { return EnRango(cuota, parametros.ARCuota); });
  recorre(adeudadas, [&](Cuota cuota, const SaldoDeCuota& saldo) {
    return Adeudada(tarifario, alumno, cuota, saldo, parametros, vencimiento);
  });
  return items;
}

bool RecorreAvisos(const ParametrosDeAviso& parametros, Fecha vencimiento, Fecha hoy,
                   const std::function<bool()>& sigue, const std::function<void(AvisoDeFamilia&)>& imprime) {
  Tarifario tarifario;
  std::optional<AvisoDeFamilia> aviso;
  const auto cierra = [&] {
    if (aviso && !aviso->items.empty()) imprime(*aviso);
  };
  for (const TAlumno& alumno : Alumno.DeFamilias(parametros.DFlia, parametros.HFlia, {Al_Completo, Ciclo_Actual})) {
    // Stopping here leaves the family being collected unprinted, since cierra is not called.
    if (!sigue()) return false;
    if (!aviso || alumno.NFlia != aviso->numero) {
      cierra();
      aviso = AvisoDeFamilia{.numero = alumno.NFlia, .familia = Flia.Busca(alumno.NFlia), .cabeza = alumno};
    } else if (aviso->cabeza.FEgreso != 0 && alumno.FEgreso == 0) {
      // The first student heads the notice provisionally; he gives way to the first sibling
      // without a leaving date, and stays if all have left.
      aviso->cabeza = alumno;
    }
    // Without a record the family is claimed all the same.
    if (aviso->familia && !isCheck(aviso->familia->Reclamo)) continue;
    std::ranges::move(ItemsDeAlumno(tarifario, alumno, parametros, vencimiento, hoy), std::back_inserter(aviso->items));
  }
  cierra();
  return true;
}

std::vector<std::string> LeeNotas() {
  constexpr size_t kNotas = 50;
  constexpr size_t kLargo = 255;
  std::vector<std::string> notas;
  const std::optional<std::string> texto = LeeArchivo(RutaReal(EPath + "Avisos.txt"));
  if (!texto) return notas;
  size_t desde = 0;
  // A final line without a line break is still read, and a file ending in one adds no empty note.
  while (desde < texto->size() && notas.size() < kNotas) {
    size_t hasta = texto->find('\n', desde);
    if (hasta == std::string::npos) hasta = texto->size();
    std::string linea = texto->substr(desde, hasta - desde);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    linea.resize(std::min(linea.size(), kLargo));
    notas.push_back(linea.empty() ? " " : linea);
    desde = hasta + 1;
  }
  return notas;
}

void OrdenaItem(std::vector<ItemDeAviso>& items) {
  std::ranges::stable_sort(items, [](const ItemDeAviso& a, const ItemDeAviso& b) {
    // Negating the level sorts it downwards: 3 and 1 compare as -3 and -1, so level 3 comes first.
    return std::tuple(a.Codigo, -a.Niv, a.Grd, a.Cuota) < std::tuple(b.Codigo, -b.Niv, b.Grd, b.Cuota);
  });
}

}  // namespace tizaro
