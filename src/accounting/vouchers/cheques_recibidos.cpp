/*
 * Completes voucher lines for cheques that enter or leave the portfolio. The number fields check a
 * cheque as it is typed, first against the other lines of the voucher and then against the
 * portfolio, and show its data below. On acceptance each window fills the line and puts the cheque
 * in the voucher's values under the same number. Nothing is written to the value table here, so
 * the checks are made again when the voucher is saved.
 */
#include "accounting/vouchers/cheques_recibidos.h"

#include <cmath>

#include "accounting/masters/bancos.h"
#include "accounting/vouchers/valores.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "util/numeros.h"

namespace tizaro {
namespace {

constexpr const char* kPie = "       F2: Acepta         ESC: Sale";
constexpr int kAnchoDeDatos = 49;

// Pads to the full width so that a shorter text wipes out what was there before.
void Renglon(Punto lugar, std::string_view texto) { WriteStr(lugar, UsingS(texto, kAnchoDeDatos), kInverso); }

// A cheque by the numbers of its code line, with its bank, branch and number written below it.
class TInVal : public TinValor {
 public:
  TInVal(Punto lugar, std::string_view titulo, TValNumero& valor, const EnOtraLinea& enOtraLinea)
      : TinValor(lugar, titulo, valor), valor_(valor), enOtraLinea_(enOtraLinea) {}

  void Show() override {
    TinValor::Show();
    const Punto debajo = {Lugar.x, Lugar.y + 2};
    // With no cheque, both rows are blanked so that the details of the previous one do not linger.
    if (valor_.Numero == 0) {
      Renglon(debajo, "");
      Renglon({debajo.x, debajo.y + 1}, "");
      return;
    }
    // A record made only to split the number into bank, branch and cheque number. The postal code
    // is not taken from it but from the field's own value.
    const RValorTipo valor{.Numero = valor_.Numero};
    Renglon(debajo, FormatStr(" Banco   : %-28s Suc: %3d ", NombreDeBanco(valor.NBanco()), valor.Suc()));
    Renglon({debajo.x, debajo.y + 1},
            FormatStr(" C.Postal: %4d             Cheque Nro: %8d", valor_.CPostal, valor.NCheq()));
  }

 protected:
  // Refuses a number that the code line field refuses, or that another line of the voucher holds.
  bool TomaNumero(std::string& texto) {
    // The base field writes into valor_ before the duplicate check can run, so the old number and
    // postal code are kept to be put back.
    const TValNumero antes = valor_;
    if (!TinValor::PutStr(texto)) return false;
    if (!enOtraLinea_(valor_.Numero)) return true;
    valor_ = antes;
    return false;
  }

  // False after telling why, or with only the beep.
  static bool Acepta(const std::optional<Rechazo>& rechazo) {
    if (rechazo && !rechazo->bastaUnBeep) Mensaje(rechazo->titulo, rechazo->texto);
    return !rechazo;
  }

  TValNumero& valor_;

 private:
  // Held by reference, so the caller's function must outlive the form.
  const EnOtraLinea& enOtraLinea_;
};

// A cheque coming in, which must not be in the portfolio yet.
class TInVal1 : public TInVal {
 public:
  using TInVal::TInVal;
  // The portfolio is asked only after the number has passed the field and the duplicate check.
  bool PutStr(std::string& texto) override { return TomaNumero(texto) && Acepta(ObjetaEntrada(valor_.Numero)); }
};

// A cheque going out, which must be held. Its stored data come with it.
class TInVal2 : public TInVal {
 public:
  TInVal2(Punto lugar, std::string_view titulo, TValNumero& valor, const EnOtraLinea& enOtraLinea, RValorTipo& guardado)
      : TInVal(lugar, titulo, valor, enOtraLinea), guardado_(guardado) {}

  bool PutStr(std::string& texto) override {
    if (!TomaNumero(texto) || !Acepta(ObjetaSalida(valor_.Numero))) return false;
    // Loaded only after every check has passed. If the cheque is no longer found, the record
    // becomes empty and its number no longer matches.
    guardado_ = Valor.Busca(valor_.Numero).value_or(RValorTipo{});
    return true;
  }

  void Show() override {
    TInVal::Show();
    // The stored data are shown only when they belong to the number on screen, so one cheque never
    // appears with the amount of another.
    const bool hay = valor_.Numero != 0 && guardado_.Numero == valor_.Numero;
    Renglon({Lugar.x, Lugar.y + 4}, hay ? " Fecha   : " + MFecha(guardado_.Acreditacion) : "");
    Renglon({Lugar.x, Lugar.y + 5}, hay ? " Importe : " + std::string(Using(guardado_.Importe, 10, 2)) : "");
  }

 private:
  RValorTipo& guardado_;
};

// The value that the line already names, if the voucher holds it.
std::optional<RValorTipo> DeLaLinea(const RCMovTipo& linea, const TValorCol& valores) {
  if (linea.Cheque == 0) return std::nullopt;
  const auto valor = valores.find(linea.Cheque);
  if (valor == valores.end()) return std::nullopt;
  return valor->second;
}

}  // namespace

bool EditValEntrada(RCMovTipo& linea, TValorCol& valores, const EnOtraLinea& enOtraLinea) {
  const Ventana ventana({20, 8, 72, 22}, " Cheques Recibidos ", kBrillante, kInverso);
  WriteStr({2, 13}, kPie, kInverso);
  Fecha fecha = linea.Acreditacion != 0 ? linea.Acreditacion : linea.Fecha;
  double importe = std::abs(linea.Importe);
  TValNumero numero;
  std::string detalle;
  bool propio = false;
  // Reopening a line takes the cheque from the voucher's values and not from the table, where a
  // cheque just typed is not stored yet.
  if (const auto valor = DeLaLinea(linea, valores)) {
    numero = {valor->Numero, valor->Cpostal};
    detalle = valor->Entrada_Detalle;
    propio = isCheck(valor->Propio);
  }
  Form form;
  form.Add<FDate>({2, 2}, " Fecha         : ", fecha);
  form.Add<TInVal1>({2, 3}, " Nro. Cheque   : ", numero, enOtraLinea);
  form.Add<FImporte>({2, 8}, " Importe       : ", importe, 10, 2);
  form.Add<FStr>({2, 10}, " Detalle       : ", detalle, 30);
  form.Add<TCheck>({3, 11}, " Cheque Propio", propio);
  if (!form.Confirma()) return false;

  // A cheque coming in is a debit, so its amount is stored positive in both the line and the
  // value.
  importe = std::abs(importe);
  linea.Tipo = mvVal_Entrada;
  linea.Banco_Cheq = 0;
  linea.Cheque = numero.Numero;
  linea.Acreditacion = fecha;
  linea.Importe = importe;
  // Replaces any earlier entry for this number. If the line named another cheque before, that
  // entry stays in the map, but saving looks up only the numbers that lines name.
  valores[numero.Numero] = {.Numero = numero.Numero,
                            .Cpostal = numero.CPostal,
                            .Acreditacion = fecha,
                            .Propio = propio ? 'X' : ' ',
                            .Importe = importe,
                            .Entrada_Detalle = detalle};
  return true;
}

bool EditValSalida(RCMovTipo& linea, TValorCol& valores, const EnOtraLinea& enOtraLinea) {
  const Ventana ventana({20, 8, 72, 22}, " Cheques Recibidos (Salida) ", kBrillante, kInverso);
  WriteStr({2, 13}, kPie, kInverso);
  TValNumero numero;
  RValorTipo guardado;
  std::string detalle;
  if (const auto valor = DeLaLinea(linea, valores)) {
    numero = {valor->Numero, valor->Cpostal};
    guardado = *valor;
    detalle = valor->Salida_Detalle;
  }
  Form form;
  form.Add<TInVal2>({2, 2}, " Nro. Cheque   : ", numero, enOtraLinea, guardado);
  form.Add<FStr>({2, 10}, " Detalle       : ", detalle, 30);
  // Accepting the form is not enough: the stored record must exist and match the number, because
  // the amount and date of the line come from it.
  if (!form.Confirma() || guardado.Numero == 0 || guardado.Numero != numero.Numero) return false;

  linea.Tipo = mvVal_Salida;
  linea.Banco_Cheq = 0;
  linea.Cheque = guardado.Numero;
  // A cheque received for 1500 leaves as -1500. Saving compares the two again and expects their
  // sum to be zero.
  linea.Importe = -guardado.Importe;
  linea.Acreditacion = guardado.Acreditacion;
  guardado.Salida_Detalle = detalle;
  // The whole record goes in, with the new detail, so that reopening the line can show it and
  // saving can pick it up.
  valores[guardado.Numero] = guardado;
  return true;
}

}  // namespace tizaro
