/*
 * Reads, saves, changes and deletes whole vouchers: header, lines, due dates, occasional supplier
 * and the cheques that the lines move. Each public write goes through EnExclusiva, which gets the
 * lock on the headers, opens a transaction and runs Graba, Modifica or Borra inside it. Those
 * check first, then chain their writes so that the first failure stops the rest and comes back as
 * a refusal, which leaves the transaction without a commit. The checks run under the lock because
 * the data may have changed while the user was typing.
 */
#include "accounting/vouchers/comprobante.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/cp437.h"
#include "platform/reloj.h"
#include "tables/accounting/operaciones.h"
#include "tables/numeracion.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

using Resultado = std::optional<Rechazo>;

// Eleven tries have ten pauses between them, since the last failure returns without waiting.
constexpr int kIntentosDeBloqueo = 11;
constexpr int kPausaMinima = 20;  // milliseconds between two tries
constexpr int kPausaAlAzar = 80;
constexpr int kDecimalesDeControl = 5;

Rechazo EscrituraRechazada() { return {"Imposible de Grabar !!!!! No se registró ningún cambio."_cp}; }

// Runs the writes in a transaction while HEADER is ours, and keeps them unless they answer a refusal. `ocupado` is the
// message for when it never is; a "%s" in it becomes the holder's name.
Resultado EnExclusiva(std::string_view ocupado, const std::function<Resultado()>& escrituras) {
  for (int intento = 1;; ++intento) {
    // Declared outside the block of the transaction, so both locks are still held when the
    // transaction ends.
    Candado contraEscritura = CH.LockTabla(pxPWL);
    const Candado deEscritura = CH.LockTabla(pxWL);
    if (deEscritura) {
      Transaccion transaccion(*Db);
      Resultado rechazo = escrituras();
      if (!rechazo) transaccion.Commit();
      return rechazo;
    }
    if (intento == kIntentosDeBloqueo) return Rechazo{FormatStr(ocupado, deEscritura.Usuario()), " ERROR !! "};
    // Two workstations that start together stand in each other's way until one of them steps back.
    contraEscritura.Suelta();
    // The random part keeps two workstations that gave way together from trying again in step.
    Duerme(Milisegundos(kPausaMinima + Random(kPausaAlAzar)));
  }
}

// An occasional supplier exists only when no supplier number is given and the operation asks for a
// supplier or client. An operation that is not found counts as not asking.
bool LlevaOcasional(const RCHTipo& cabecera) {
  return cabecera.Proveedor == 0 && isCheck(COpera.Busca(cabecera.Operacion).value_or(RCOperaTipo{}).PROVE_CLI);
}

// Drops the lines without an account or with a zero amount. It works on its own copy, so the
// caller's voucher keeps them.
std::vector<RCMovTipo> LineasUtiles(std::vector<RCMovTipo> lineas) {
  std::erase_if(lineas, [](const RCMovTipo& linea) { return linea.Legajo <= 0 || isCero(linea.Importe); });
  return lineas;
}

// Compares what the user can enter. The code, movement number and date are left out because
// GrabaLineas sets them on every save.
bool IgualMov(const RCMovTipo& una, const RCMovTipo& otra) {
  const auto contenido = [](const RCMovTipo& linea) {
    return std::tie(linea.Legajo, linea.Tipo, linea.Banco_Cheq, linea.Cheque, linea.Acreditacion, linea.Importe);
  };
  return contenido(una) == contenido(otra);
}

bool MismosValores(std::vector<RCMovTipo> unas, std::vector<RCMovTipo> otras) {
  std::erase_if(unas, std::not_fn(EsDeValor));
  std::erase_if(otras, std::not_fn(EsDeValor));
  // Order does not matter but repetition does: two equal lines on one side need two on the other.
  return std::ranges::is_permutation(unas, otras, IgualMov);
}

// Another workstation may have received, delivered or deleted the cheque since it was typed.
Resultado ObjetaValor(const RCMovTipo& linea) {
  if (linea.Tipo == mvVal_Entrada) return ObjetaEntrada(linea.Cheque);
  if (linea.Tipo != mvVal_Salida) return std::nullopt;
  // A delivery line holds the negative of the stored amount. Stored 1500 plus -1500 gives zero and
  // passes; if the cheque now says 1800, the sum is 300 and the line is refused. A missing cheque
  // is left to ObjetaSalida.
  if (const auto valor = Valor.Busca(linea.Cheque); valor && !isCero(valor->Importe + linea.Importe))
    return Rechazo{FormatStr("El importe del cheque %d cambió. Ingréselo nuevamente."_cp, linea.Cheque)};
  return ObjetaSalida(linea.Cheque);
}

// Records a cheque's arrival or departure under this voucher. Lines that are not of values succeed
// without doing anything, so it can be run over all of them.
bool MueveValor(const RCMovTipo& linea, const RCHTipo& cabecera, const TValorCol& valores) {
  if (!EsDeValor(linea)) return true;
  const auto ingresado = valores.find(linea.Cheque);
  if (ingresado == valores.end()) return false;
  RValorTipo valor = ingresado->second;
  if (linea.Tipo == mvVal_Entrada) {
    valor.Entrada_Codigo = cabecera.Codigo;
    valor.Entrada_Fecha = cabecera.Fecha;
    return Valor.Graba(valor);
  }
  // The stored record is read again so that its entry data are kept. Only the departure fields
  // change, and the typed detail has to be taken from the voucher's values once more.
  if (!Valor.Relee(valor)) return false;
  valor.Salida_Codigo = cabecera.Codigo;
  valor.Salida_Fecha = cabecera.Fecha;
  valor.Salida_Detalle = ingresado->second.Salida_Detalle;
  return Valor.Refo(valor);
}

bool DeshaceValor(const RCMovTipo& linea) {
  auto valor = EsDeValor(linea) ? Valor.Busca(linea.Cheque) : std::nullopt;
  // Nothing to undo, either because the line moves no cheque or because the cheque is not stored,
  // counts as success.
  if (!valor) return true;
  // Undoing an arrival deletes the cheque. Borra has already refused the case where it went out
  // again.
  if (linea.Tipo == mvVal_Entrada) return Valor.Borra(*valor);
  // A departure code of 0 marks the cheque as held, which is what RecibeValorYaEntregado tests.
  valor->Salida_Codigo = 0;
  valor->Salida_Fecha = 0;
  valor->Salida_Detalle.clear();
  return Valor.Refo(*valor);
}

bool RecibeValorYaEntregado(const RCMovTipo& linea) {
  return linea.Tipo == mvVal_Entrada && Valor.Busca(linea.Cheque).value_or(RValorTipo{}).Salida_Codigo != 0;
}

// Each line is a copy that takes the header's code and date and a number from 0 in list order:
// three lines become 0, 1 and 2. The header must therefore have its code before this runs.
bool GrabaLineas(const RCHTipo& cabecera, const std::vector<RCMovTipo>& lineas) {
  int movimiento = 0;
  return std::ranges::all_of(lineas, [&](RCMovTipo linea) {
    linea.Codigo = cabecera.Codigo;
    linea.Movimiento = movimiento++;
    linea.Fecha = cabecera.Fecha;
    return CMov.Graba(linea);
  });
}

bool GrabaVtos(int codigo, const std::vector<TVtoRec>& vtos) {
  return std::ranges::all_of(vtos, [codigo](const TVtoRec& vto) {
    return CDVto.Graba({.Codigo = codigo, .Fecha = vto.Fecha, .Importe = vto.Importe});
  });
}

bool GuardaOcasional(int codigo, RProVsTipo ocasional) {
  ocasional.Codigo = codigo;
  return ProVs.Guarda(ocasional);
}

template <class R>
bool BorraFilasDe(int codigo, Tabla<R>& tabla) {
  // The rows are listed before any is deleted. Having none counts as success, so it suits tables
  // where the voucher may have no rows.
  return std::ranges::all_of(tabla.Con(codigo).Lista(), [&](const R& fila) { return tabla.Borra(fila); });
}

Resultado Graba(const RComproTipo& comprobante) {
  const std::vector<RCMovTipo> lineas = LineasUtiles(comprobante.Mov);
  // All the cheques are checked before the first write.
  for (const RCMovTipo& linea : lineas)
    if (Resultado rechazo = ObjetaValor(linea)) return rechazo;

  RCHTipo cabecera = comprobante.Cabecera;
  cabecera.Estado = 0;
  // Takes the header by reference because its code is assigned only later, by GrabaNumerado. A
  // copy made here would stamp the cheques with the old code.
  const auto mueveValor = [&](const RCMovTipo& linea) { return MueveValor(linea, cabecera, comprobante.Valores); };
  // Codes are used again, so a supplier left over from an earlier voucher must not pass for this one's.
  const bool grabado = GrabaNumerado(CH, cabecera, &RCHTipo::Codigo) && GrabaLineas(cabecera, lineas) &&
                       std::ranges::all_of(lineas, mueveValor) && GrabaVtos(cabecera.Codigo, comprobante.Vtos) &&
                       BorraFilasDe(cabecera.Codigo, ProVs) &&
                       (!LlevaOcasional(cabecera) || GuardaOcasional(cabecera.Codigo, comprobante.Ocasional));
  return grabado ? Resultado() : EscrituraRechazada();
}

Resultado Modifica(const RComproTipo& comprobante) {
  RCHTipo cabecera = comprobante.Cabecera;
  const auto guardada = CH.Busca(cabecera.Codigo);
  if (!guardada) return EscrituraRechazada();
  // The state is not for the caller to change, so the stored one is kept.
  cabecera.Estado = guardada->Estado;

  // Moving from one numbered supplier to another is allowed; switching between a numbered one and
  // none is not.
  if (cabecera.Operacion != guardada->Operacion || (cabecera.Proveedor == 0) != (guardada->Proveedor == 0))
    return Rechazo{
        "Modificación no permitida. Deberá eliminar el comprobante y luego reingresarlo en forma correcta."_cp};
  const std::vector<RCMovTipo> lineas = LineasUtiles(comprobante.Mov);
  // Both sides lose their empty lines first, so a blank line on the screen does not count as a
  // change. Since the value lines must match, the writes below leave the cheques alone.
  if (!MismosValores(lineas, LineasUtiles(CMov.Con(cabecera.Codigo).Lista())))
    return Rechazo{
        "No puede modificar los movimientos que afecten cuentas de valores. Deberá eliminar el comprobante y "
        "luego reingresarlo en forma correcta."_cp};

  // An empty name means that no new data were given, and the stored supplier stays.
  const bool cambiaOcasional = LlevaOcasional(cabecera) && !comprobante.Ocasional.RSocial.empty();
  // The lines are replaced as a set: the old ones are deleted before the new ones are numbered
  // from 0 again.
  const bool grabado = CH.Refo(cabecera) && BorraFilasDe(cabecera.Codigo, CMov) && GrabaLineas(cabecera, lineas) &&
                       (!cambiaOcasional || GuardaOcasional(cabecera.Codigo, comprobante.Ocasional));
  return grabado ? Resultado() : EscrituraRechazada();
}

Resultado Borra(int codigo) {
  // Read before anything is deleted, because the cheques are undone from this list.
  const std::vector<RCMovTipo> lineas = CMov.Con(codigo).Lista();
  if (std::ranges::any_of(lineas, RecibeValorYaEntregado)) {
    return Rechazo{std::string("Este comprobante registra la entrada de un valor cuya salida ya fue registrada. ") +
                   "Deberá eliminar primero el comprobante donde se registra la salida de dicho valor."_cp};
  }
  const bool borrado = BorraFilasDe(codigo, CH) && std::ranges::all_of(lineas, DeshaceValor) &&
                       BorraFilasDe(codigo, CMov) && BorraFilasDe(codigo, CDVto) && BorraFilasDe(codigo, ProVs);
  return borrado ? Resultado() : EscrituraRechazada();
}

}  // namespace

double TotalDe(std::span<const RCMovTipo> lineas) {
  double total = 0;
  for (const RCMovTipo& linea : lineas)
    if (linea.Legajo != 0) total = FRd(total + linea.Importe, kDecimalesDeControl);
  return total;
}

std::optional<RComproTipo> LeeComprobante(int codigo) {
  const auto cabecera = CH.Busca(codigo);
  if (!cabecera) return std::nullopt;
  RComproTipo comprobante{.Cabecera = *cabecera, .Mov = CMov.Con(codigo).Lista()};
  // Debits come before credits, then lower accounts first, and within an account the highest
  // movement first. A debit of 120 on account 5 precedes a credit of 120 on account 3.
  std::ranges::sort(comprobante.Mov, {}, [](const RCMovTipo& linea) {
    return std::tuple(linea.Importe < 0, linea.Legajo, -linea.Movimiento);
  });
  for (const RCMovTipo& linea : comprobante.Mov) {
    if (EsDeValor(linea))
      comprobante.Valores[linea.Cheque] = Valor.Busca(linea.Cheque).value_or(RValorTipo{.Numero = linea.Cheque});
  }
  if (LlevaOcasional(*cabecera)) comprobante.Ocasional = ProVs.Busca(codigo).value_or(RProVsTipo{});
  return comprobante;
}

// The code is assigned to a copy of the header, so the caller's voucher keeps the one it came
// with.
Resultado GrabaComprobante(const RComproTipo& comprobante) {
  return EnExclusiva("No puedo grabar !!. Archivo Bloqueado por otro usuario (%s).",
                     [&] { return Graba(comprobante); });
}

Resultado ModificaComprobante(const RComproTipo& comprobante) {
  return EnExclusiva("No puedo Modificar !!. Archivo Bloqueado por otro usuario.",
                     [&] { return Modifica(comprobante); });
}

Resultado BorraComprobante(int codigo) {
  return EnExclusiva("No puedo Borrar !!. Archivo Bloqueado por otro usuario.", [codigo] { return Borra(codigo); });
}

}  // namespace tizaro
