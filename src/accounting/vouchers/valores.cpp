/*
 * Looks the cheque up in the stored books and, when it has already come in or gone out, builds the
 * refusal from the date and number of the voucher responsible.
 */
#include "accounting/vouchers/valores.h"

#include "accounting/masters/tipos_de_comprobante.h"
#include "platform/cp437.h"
#include "tables/accounting/comprobantes.h"
#include "tables/accounting/valores.h"
#include "util/texto.h"

namespace tizaro {
namespace {

std::string CuandoYDonde(const RCHTipo& cabecera) {
  return MFecha(cabecera.Fecha) + ", en el comprobante " + MCpro(cabecera.Tipo, cabecera.Numero);
}

}  // namespace

std::optional<Rechazo> ObjetaEntrada(int64_t numero) {
  const auto valor = Valor.Busca(numero);
  if (!valor) return std::nullopt;
  // A missing entry voucher only shortens the message; the cheque is still refused because its
  // record exists.
  if (const auto entrada = CH.Busca(valor->Entrada_Codigo))
    return Rechazo{"Este cheque ya fue ingresado el día "_cp + CuandoYDonde(*entrada)};
  return Rechazo{.texto = FormatStr("El cheque %d ya fue ingresado.", numero), .bastaUnBeep = true};
}

std::optional<Rechazo> ObjetaSalida(int64_t numero) {
  const auto valor = Valor.Busca(numero);
  if (!valor) return Rechazo{.texto = FormatStr("El cheque %d no está en cartera."_cp, numero), .bastaUnBeep = true};
  // An exit code of 0 means that no voucher has delivered the cheque, so it can go out.
  if (valor->Salida_Codigo == 0) return std::nullopt;
  if (const auto salida = CH.Busca(valor->Salida_Codigo))
    return Rechazo{"El cheque pedido ya fue ingresado el día "_cp + CuandoYDonde(*salida)};
  return std::nullopt;
}

}  // namespace tizaro
