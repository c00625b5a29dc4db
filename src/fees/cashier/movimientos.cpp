#include "fees/cashier/movimientos.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "shapes/avisos.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "tables/base.h"
#include "tables/fees/cuenta_corriente.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"
#include "util/numeros.h"
#include "workstation/globales.h"
#include "workstation/parametros.h"

namespace tizaro {
namespace {

constexpr int kFilaDeTeclas = 18;
constexpr int kUltimoCodigo = ccDtoxTerm;  // the account's own discounts are not made by hand
constexpr int kUltimoLugar = lpDebAuto;
constexpr Rect kDialogo{11, 12, 70, 18};

struct RDatosTipo {
  FechaTipo Fecha = 0;
  int Codigo = 0;
  CuotaTipo Cuota;
  int NDebito = 0;
  int NRecibo = 0;
  double Importe = 0;
  int LPago = 0;
};

// The key of a movement: whose, when, what and of which fee.
bool MismaClave(const RCCTipo& uno, const RCCTipo& otro) {
  return uno.Doc == otro.Doc && uno.Fecha == otro.Fecha && uno.Codigo == otro.Codigo && uno.Cuota == otro.Cuota;
}

// Only the amount, the place of payment, the receipt and the family may change.
bool ValidaCambio(RCCTipo guardado, const RCCTipo& nuevo) {
  guardado.RecNro = nuevo.RecNro;
  guardado.Importe = nuevo.Importe;
  guardado.LPago = nuevo.LPago;
  guardado.Flia = nuevo.Flia;
  return guardado == nuevo;
}

// Writes and logs, or does neither.
Intento EnTransaccion(const std::function<bool()>& cambio) {
  return IntentaGrabar([&] {
    Transaccion transaccion(*Db);
    if (!cambio()) return false;
    transaccion.Commit();
    return true;
  });
}

class Mantenimiento {
 public:
  Mantenimiento();
  void Atiende();

 private:
  // False when the student entry must run again.
  bool Tecla(char tecla, const TAlumno& alumno);
  RCCTipo GetRCC(const TAlumno& alumno) const;
  void Muestra(const RCCTipo& movimiento);
  void Limpia();
  // These answer false when a disk that failed kept them from writing: the movement then stays on the form as typed.
  bool Graba(const TAlumno& alumno);
  bool Modifica(const RCCTipo& nuevo);
  bool Borra();
  void Busca(const TAlumno& alumno);
  void Paso(const TAlumno& alumno, bool adelante);
  // The movement brought up, as it is stored now; false when it is there no longer.
  bool MuestraOtraVez();

  // Read as the command opens: a name changed at another workstation shows the next time.
  const RCodigoTipo nombres_ = LeeCodigo();
  const RLuPagoTipo lugares_ = LeeLuPago();
  RDatosTipo datos_;
  std::optional<RCCTipo> traido_;  // the movement last brought up by a search or a step since the student entry
  bool trasElFinal_ = false;       // the last step ran past the account's last movement, which is on the form
  Form form_;
  PedidoDeAlumno pedido_;
};

Mantenimiento::Mantenimiento()
    : pedido_({.documento = {2, 2},
               .legajo = {2, 5},
               .marca = Punto{59, 2},
               .nombre = Punto{21, 8},
               .filaDeAyuda = kFilaDeTeclas,
               .porLegajo = true}) {
  WriteStr({2, 8}, " Apellido y Nom. : ");
  Regla(9);
  form_.Add<FDate>({2, 11}, " Fecha         : ", datos_.Fecha);
  form_.Add<FByte>({2, 12}, " Código        : "_cp, datos_.Codigo, 0, kUltimoCodigo).Describe([this](int codigo) {
    return UsingS(nombres_[codigo], 20);
  });
  form_.Add<TCuota>({2, 13}, " Cuota Nro.    : ", datos_.Cuota);
  form_.Add<FInt>({2, 15}, " Nro. Débito   : "_cp, datos_.NDebito, 0, 99999);
  form_.Add<TNCInt>({35, 15}, " Nro. Recibo   : ", datos_.NRecibo, true);
  form_.Add<FReal>({2, 16}, " Importe       : ", datos_.Importe, 12, 2);
  form_.Add<FByte>({35, 16}, " Lugar de Pago : ", datos_.LPago, 0, kUltimoLugar).Describe([this](int lugar) {
    return UsingS(lugares_[lugar], 20);
  });
}

void Mantenimiento::Limpia() {
  datos_ = {.Cuota = Cuota::DelCiclo(0, Ciclo_Actual)};
  traido_.reset();
  form_.Show();
}

void Mantenimiento::Muestra(const RCCTipo& movimiento) {
  datos_ = {.Fecha = movimiento.Fecha,
            .Codigo = movimiento.Codigo,
            .Cuota = movimiento.Cuota,
            .NDebito = movimiento.NDebito,
            .NRecibo = static_cast<int>(movimiento.RecNro),
            .Importe = movimiento.Importe,
            .LPago = movimiento.LPago};
  traido_ = movimiento;
  form_.Show();
}

RCCTipo Mantenimiento::GetRCC(const TAlumno& alumno) const {
  return {.Doc = alumno.Doc,
          .Flia = alumno.NFlia,
          .Fecha = datos_.Fecha,
          .Codigo = datos_.Codigo,
          .Cuota = datos_.Cuota,
          .NDebito = datos_.NDebito,
          .RecNro = datos_.NRecibo,
          .Importe = FRd(datos_.Importe, 2),
          .LPago = datos_.LPago};
}

void Mantenimiento::Atiende() {
  while (true) {
    Limpia();
    const std::optional<TAlumno> alumno = pedido_.Pide();
    if (!alumno) return;
    BorraFila(kFilaDeTeclas);
    WriteCStr({1, kFilaDeTeclas},
              "  ~^\x1B~:Ant.    ~^\x1A~:Próx.   ~F2~:Graba    ~F6~:Busca    ~F10~:Borra    ~ESC~:Sale"_cp);
    while (Tecla(form_.Edit(), *alumno)) {
    }
  }
}

bool Mantenimiento::Tecla(char tecla, const TAlumno& alumno) {
  const bool trasElFinal = std::exchange(trasElFinal_, false);
  switch (tecla) {
    case CEsc: return false;
    case CSave: return !Graba(alumno);
    case CBorra:
      // Only the movement on screen is deleted: one brought up whose key the user has not changed since.
      if (!traido_ || !MismaClave(*traido_, GetRCC(alumno))) {
        Beep();
        return true;
      }
      return !Borra();
    case CBusca: Busca(alumno); return true;
    case CSig: Paso(alumno, true); return true;
    case CAnt:
      // Past the account's end the walk stays on its last movement, so the first step back reads that one again.
      if (!trasElFinal || !MuestraOtraVez()) Paso(alumno, false);
      return true;
    default: return true;
  }
}

bool Mantenimiento::Graba(const TAlumno& alumno) {
  const RCCTipo nuevo = GetRCC(alumno);
  const Intento alta = EnTransaccion([&] { return CC.Graba(nuevo) && LogOperacion(nuevo, ofAlta, CodUser); });
  if (alta != Intento::Rehusado) return alta == Intento::Grabado;
  if (!CC.Busca(nuevo.Doc, nuevo.Fecha, nuevo.Codigo, nuevo.Cuota)) {
    AvisaQueNoSeGrabo();
    return true;
  }
  bool modifica = false;
  {
    const Ventana ventana(kDialogo);
    WriteCStr({1, 2}, "  El Movimiento especificado Existe en el archivo.");
    WriteCStr({1, 4}, "  Presione [ ~M~ ] para Modificarlo o ~ESC~ para salir.");
    Beep();
    modifica = EsperaUnaDe({'M', 'm', CEsc}) != CEsc;
  }
  return !modifica || Modifica(nuevo);
}

bool Mantenimiento::Modifica(const RCCTipo& nuevo) {
  const std::optional<RCCTipo> guardado = CC.Busca(nuevo.Doc, nuevo.Fecha, nuevo.Codigo, nuevo.Cuota);
  if (guardado && !ValidaCambio(*guardado, nuevo)) {
    Beep();
    AvisaEnVentana({{8, 12, 73, 18},
                    " ~Modificación No Permitida~, sólo puede modificar el Importe"_cp,
                    "        o el Lugar de Pago. Presione ~ESC~ para salir."});
    return true;
  }
  // The row may have gone since it was found: then nothing is changed, and nothing logged.
  const auto cambia = [&] {
    return guardado && LogOperacion(*guardado, ofModif, CodUser) && CC.Refo(*guardado, nuevo) &&
           LogOperacion(nuevo, ofModif, CodUser);
  };
  const Intento cambio = EnTransaccion(cambia);
  if (cambio == Intento::Rehusado) AvisaQueNoSeGrabo();
  return cambio != Intento::SinDisco;
}

bool Mantenimiento::Borra() {
  char respuesta = 'N';
  {
    const Ventana ventana({30, 15, 64, 17});
    WriteCStr({1, 1}, "Confirma Borrado (~S~/~N~) ? : ");
    respuesta = UpCase(EsperaUnaDe({'S', 's', 'N', 'n'}));
  }
  if (respuesta != 'S') return true;
  const RCCTipo movimiento = *traido_;
  const Intento baja = EnTransaccion([&] { return CC.Borra(movimiento) && LogOperacion(movimiento, ofBaja, CodUser); });
  if (baja == Intento::Rehusado) Beep();
  return baja != Intento::SinDisco;
}

// Shows the movement with the key on the form, or offers the student's next one.
void Mantenimiento::Busca(const TAlumno& alumno) {
  const RCCTipo buscado = GetRCC(alumno);
  if (const auto hallado = CC.Busca(buscado.Doc, buscado.Fecha, buscado.Codigo, buscado.Cuota))
    return Muestra(*hallado);
  std::optional<RCCTipo> siguiente;
  for (const RCCTipo& movimiento : CC.Desde(buscado.Doc, buscado.Fecha, buscado.Codigo, buscado.Cuota)) {
    if (movimiento.Doc == buscado.Doc) siguiente = movimiento;
    break;
  }
  bool ver = false;
  {
    const Ventana ventana(kDialogo);
    WriteCStr({1, 2}, "   El Movimiento buscado No Existe en el archivo.");
    if (siguiente) {
      WriteCStr({1, 4}, " Presione [ ~V~ ] para ver los demás o ~ESC~ para salir."_cp);
      ver = EsperaUnaDe({'V', 'v', CEsc}) != CEsc;
    } else {
      WriteCStr({1, 4}, "               Presione ~ESC~ para salir.");
      EsperaUnaDe({CEsc});
    }
  }
  if (ver)
    Muestra(*siguiente);
  else
    Limpia();
}

// From the movement last brought up to the student's next or previous one.
void Mantenimiento::Paso(const TAlumno& alumno, bool adelante) {
  if (!traido_) return Beep();
  const auto clave = [](const RCCTipo& movimiento) {
    return std::tuple(movimiento.Fecha, movimiento.Codigo, movimiento.Cuota);
  };
  std::optional<RCCTipo> vecino;
  for (const RCCTipo& movimiento : CC.Con(alumno.Doc)) {
    if (adelante && clave(movimiento) > clave(*traido_)) {
      vecino = movimiento;
      break;
    }
    if (!adelante) {
      if (clave(movimiento) >= clave(*traido_)) break;
      vecino = movimiento;
    }
  }
  if (vecino) return Muestra(*vecino);
  Beep();
  const std::optional<RCCTipo> ultimo = CC.Ultimo();
  trasElFinal_ = adelante && ultimo && ultimo->Doc == alumno.Doc;
}

bool Mantenimiento::MuestraOtraVez() {
  const std::optional<RCCTipo> guardado = CC.Busca(traido_->Doc, traido_->Fecha, traido_->Codigo, traido_->Cuota);
  if (guardado) Muestra(*guardado);
  return guardado.has_value();
}

}  // namespace

void BorraMov() {
  const Ventana ventana({4, 3, 77, 23}, " A,B,M de Movimientos en C. C. ");
  Mantenimiento mantenimiento;
  mantenimiento.Atiende();
}

}  // namespace tizaro
