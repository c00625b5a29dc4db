#include "accounting/vouchers/ingreso.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <set>
#include <utility>

#include "accounting/masters/campos.h"
#include "accounting/masters/proveedores.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "accounting/vouchers/bancarias.h"
#include "accounting/vouchers/linea.h"
#include "accounting/vouchers/vencimientos.h"
#include "shapes/avisos.h"
#include "shapes/browse/busqueda.h"
#include "tables/accounting/proveedores.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"
#include "util/numeros.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

enum class Estado {
  Es_Comienzo,  // a new voucher, nothing left yet
  Es_Edicion,   // a new voucher being typed
  Es_Consulta,  // a stored voucher on view
};
using enum Estado;

constexpr int kLineasPorPagina = 10;
constexpr int kPrimeraFila = 8;
constexpr int kFilaDeEstado = 21;
constexpr int kDecimalesDeControl = 5;
constexpr int kSinCierre = -1;

// The supplier field, which takes an occasional supplier for the number 0.
class TInProve : public TProve {
 public:
  TInProve(Punto lugar, std::string_view titulo, RCHTipo& cabecera, RProVsTipo& ocasional, const TOperaCol& operaciones)
      : TProve(lugar, titulo, cabecera.Proveedor, 0, kMaxProveedor),
        cabecera_(cabecera),
        ocasional_(ocasional),
        operaciones_(operaciones) {
    Describe([this](int numero) {
      const std::string nombre = numero == 0 ? ocasional_.RSocial : Prove.Busca(numero).value_or(RProveTipo{}).RSocial;
      return UsingS(UsingS(nombre, 28), 30);
    });
  }

  // Whether the operation on the form asks a supplier.
  bool Pedido() const { return isCheck(operaciones_.GetCOpera(cabecera_.Operacion).PROVE_CLI); }

  // An operation that asks no supplier has none, not even an occasional one.
  void Omite() {
    cabecera_.Proveedor = 0;
    ocasional_ = {};
  }

  bool PutStr(std::string& texto) override {
    if (!Pedido()) {
      Omite();
      texto = "0";
      return true;
    }
    if (!TProve::PutStr(texto)) return false;
    if (cabecera_.Proveedor != 0) return Prove.Busca(cabecera_.Proveedor).has_value();
    // An occasional supplier already typed stays unless Enter asks for it again.
    if (KeyChar != CEnter && !ocasional_.RSocial.empty()) return true;
    const bool aceptado = EditProVs(ocasional_);
    Show();
    return aceptado;
  }

 private:
  RCHTipo& cabecera_;
  RProVsTipo& ocasional_;
  const TOperaCol& operaciones_;
};

class PantallaDeComprobantes {
 public:
  PantallaDeComprobantes();
  void Run();

 private:
  void ArmaForm();
  void SaltaProveedor();
  void InitReg();
  void LimpiaRegistro();
  int CuentaDeCierre() const;
  void MuestraEstado() const;
  void Recalcula(char* tecla);
  void FiltraTecla(char& tecla);
  void PostEdit(char& tecla);

  void Graba();
  // False when a file failed: the voucher then stays on view as typed, to be saved again.
  bool Modifica();
  void Borra();
  std::optional<RCHTipo> Consulta();
  void Lee(int codigo);
  void Navega(IxLectura sentido);
  Candado Retiene();
  bool Atiende(char tecla);
  RComproTipo Comprobante() const;

  const Ventana ventana_{{2, 2, 78, 24}, " Ingreso de Comprobantes "};
  const TOperaCol operaciones_;
  // The header as the screen keeps it between passes. The form's fields write into cabecera_ as they are left, and F2
  // takes what they hold into the record; ESC drops it.
  RCHTipo registro_;
  RCHTipo cabecera_;
  RCHTipo leida_;  // the stored voucher on view, as it was read
  std::vector<RCMovTipo> lineas_ = std::vector<RCMovTipo>(kMaxMovi);
  TValorCol valores_;
  RProVsTipo ocasional_;
  TDVtosRec dvtos_;
  LineasDelComprobante comprobante_{operaciones_, cabecera_, lineas_, valores_};
  Form form_;
  TInProve* proveedor_ = nullptr;
  Field* fecha_ = nullptr;
  Field* cierre_ = nullptr;  // the closing line, which the cursor never enters
  Estado estado_ = Es_Comienzo;
  bool bloqueado_ = false;
  bool conserva_ = false;  // a refused save leaves the voucher as typed
};

PantallaDeComprobantes::PantallaDeComprobantes() {
  ClrScr();
  for (const int fila : {5, 7, 18, 20}) Regla(fila);
  WriteStr({1, 6}, " Legajo  Descripcion                                 Debe      Haber", kBrillante);
  ArmaForm();
}

void PantallaDeComprobantes::ArmaForm() {
  form_.Add<TCOpera>({2, 2}, " Operación : "_cp, cabecera_.Operacion, operaciones_).AlDejar([this](char& tecla) {
    if ((tecla == CEnter || tecla == CNext) && !proveedor_->Pedido()) SaltaProveedor();
  });
  proveedor_ = &form_.Add<TInProve>({30, 2}, "Proveedor: ", cabecera_, ocasional_, operaciones_);
  fecha_ = &form_.Add<FDate>({2, 3}, " Fecha     : ", cabecera_.Fecha);
  form_.Add<TCpro2>({25, 3}, "Comp.Tipo: ", cabecera_.Tipo);
  form_.Add<TNC>({55, 3}, "Nro.: ", cabecera_.Numero);
  form_.Add<FStr>({2, 4}, " Detalle   : ", cabecera_.Detalle, 30);
  for (int i = 0; i < kLineasDelComprobante; ++i) {
    form_.AddPag(i / kLineasPorPagina + 1);
    form_.Add<TMovi>({2, kPrimeraFila + i % kLineasPorPagina}, comprobante_, i);
  }
  form_.AddPag(0);
  cierre_ = &form_.Add<TMovi>({2, 19}, comprobante_, kLineaDeCierre);
  cierre_->Enabled = false;
  form_.AutoPaginado = true;
  form_.InitPagina = [](int pagina) {
    for (int fila = kPrimeraFila; fila < kPrimeraFila + kLineasPorPagina; ++fila) BorraFila(fila);
    WriteStr({65, 18}, FormatStr(" Pág: %d "_cp, pagina), kNormal);
  };
  form_.PreEdit = [this](Field&) { MuestraEstado(); };
  form_.PostEdit = [this](Field&, char& tecla) { PostEdit(tecla); };
}

// Going forward from an operation that asks no supplier, the cursor passes over the supplier, which is left blank.
void PantallaDeComprobantes::SaltaProveedor() {
  proveedor_->Omite();
  proveedor_->Show();
  form_.IrA(*fecha_);
}

void PantallaDeComprobantes::LimpiaRegistro() {
  registro_ = {};
  std::ranges::fill(lineas_, RCMovTipo{});
  valores_.clear();
  ocasional_ = {};
}

void PantallaDeComprobantes::InitReg() {
  if (std::exchange(conserva_, false) || estado_ == Es_Consulta) return;
  if (registro_.Operacion == 0) registro_.Operacion = 1;
  if (registro_.Fecha == 0) registro_.Fecha = GetFecha();
  registro_.Codigo = 0;
  std::ranges::fill(lineas_, RCMovTipo{});
  ocasional_ = {};
  valores_.clear();
}

const char* AyudaDe(Estado estado) {
  switch (estado) {
    case Es_Comienzo: return "│ ~F6~:Consulta  ~ESC~:Sale"_cp;
    case Es_Edicion: return "│ ~F2~:Graba  ~ESC~:Sale"_cp;
    case Es_Consulta: return "│ ~^←~:Anterior  ~^→~:Próximo  ~F8~:Vctos.  ~F10~:Borra  ~ESC~:Sale"_cp;
  }
  return "";
}

// The keys besides those that move the cursor that mean something in each state.
bool Permitida(Estado estado, char tecla) {
  static const std::set<char> kDeComienzo{CSave, CEsc, CBusca};
  static const std::set<char> kDeEdicion{CSave, CEsc};
  static const std::set<char> kDeConsulta{CSave, CEsc, CAnt, CSig, CBorra, CF8};
  switch (estado) {
    case Es_Comienzo: return kDeComienzo.contains(tecla);
    case Es_Edicion: return kDeEdicion.contains(tecla);
    case Es_Consulta: return kDeConsulta.contains(tecla);
  }
  return false;
}

void PantallaDeComprobantes::MuestraEstado() const {
  BorraFila(kFilaDeEstado);
  WriteStr({1, kFilaDeEstado}, estado_ == Es_Consulta ? " CONSULTA " : " INGRESO  ", kInverso);
  WriteCStr({12, kFilaDeEstado}, AyudaDe(estado_));
}

int PantallaDeComprobantes::CuentaDeCierre() const {
  if (estado_ == Es_Consulta) return kSinCierre;
  const int cierre = operaciones_.GetCOpera(cabecera_.Operacion).CIERRE;
  const int cuenta = cierre == 0 ? 0 : RCMaster.Cierre.Leg(cierre);
  return cuenta == 0 ? kSinCierre : cuenta;
}

// Keeps only the keys that mean something in the state in which they were pressed; the others are dropped and
// editing goes on.
void PantallaDeComprobantes::FiltraTecla(char& tecla) {
  constexpr char kDeMovimiento[] = {CEnter, CNext, CPrev, CPgUp, CPgDn, CSkip};
  const bool mueve = std::ranges::count(kDeMovimiento, tecla) > 0;
  if (!mueve && !Permitida(estado_, tecla)) tecla = CSkip;
  if (estado_ == Es_Comienzo && tecla != CEsc && tecla != CSkip) estado_ = Es_Edicion;
}

// Keeps the closing line up to date and, when asked to save, checks the total and asks the due dates.
void PantallaDeComprobantes::Recalcula(char* tecla) {
  const double total = TotalDeLineas(lineas_);
  const int cierre = CuentaDeCierre();
  lineas_[kLineaDeCierre] = {.Legajo = cierre, .Importe = -total};
  cierre_->Show();
  if (tecla == nullptr || *tecla != CSave) return;
  if (!isCero(FRd(total, kDecimalesDeControl)) && cierre == kSinCierre) {
    Mensaje(" ATENCION !!! ", "El TOTAL DE CONTROL debe estar en cero.");
    *tecla = CSkip;
    return;
  }
  if (estado_ != Es_Consulta && isCheck(operaciones_.GetCOpera(cabecera_.Operacion).VENCIMIENTOS) && !isCero(total) &&
      !EditVtos(dvtos_, total, cabecera_.Fecha))
    *tecla = CSkip;
}

void PantallaDeComprobantes::PostEdit(char& tecla) {
  FiltraTecla(tecla);
  Recalcula(&tecla);
  MuestraEstado();
}

RComproTipo PantallaDeComprobantes::Comprobante() const {
  return {.Cabecera = registro_,
          .Mov = lineas_,
          .Valores = valores_,
          .Ocasional = ocasional_,
          .Vtos = VencimientosAGrabar(dvtos_)};
}

void Avisa(const Rechazo& rechazo) { Mensaje(rechazo.titulo, rechazo.texto); }

enum class Escritura { Hecha, Rechazada, Fallida };

// Runs one write of the voucher while the update box shows. A refusal, or a file that failed, has been told and wrote
// nothing.
Escritura EscribeComprobante(const std::function<std::optional<Rechazo>()>& escritura) {
  std::optional<Rechazo> rechazo;
  if (!IntentaConArchivos([&] {
        const Ventana aviso = ShowActual();
        rechazo = escritura();
      }))
    return Escritura::Fallida;
  if (!rechazo) return Escritura::Hecha;
  Avisa(*rechazo);
  return Escritura::Rechazada;
}

void PantallaDeComprobantes::Graba() {
  if (EscribeComprobante([this] { return GrabaComprobante(Comprobante()); }) == Escritura::Hecha) {
    estado_ = Es_Comienzo;
    return;
  }
  // What was typed stays, to be saved again.
  estado_ = Es_Edicion;
  conserva_ = true;
}

bool PantallaDeComprobantes::Modifica() {
  if (!MensajeConf(kAtencion,
                   "Confirma la modificación del comprobante: "_cp + MCpro(registro_.Tipo, registro_.Numero)))
    return true;
  const Escritura escritura = EscribeComprobante([this] { return ModificaComprobante(Comprobante()); });
  if (escritura == Escritura::Hecha) LimpiaRegistro();
  return escritura != Escritura::Fallida;
}

void PantallaDeComprobantes::Borra() {
  if (!MensajeConf(kAtencion, "Confirma el borrado del comprobante: " + MCpro(leida_.Tipo, leida_.Numero))) return;
  if (EscribeComprobante([this] { return BorraComprobante(leida_.Codigo); }) != Escritura::Hecha) return;
  LimpiaRegistro();
  estado_ = Es_Comienzo;
}

std::optional<RCHTipo> PantallaDeComprobantes::Consulta() {
  const Ventana ventana({15, 9, 55, 16}, " Parámetros de Búsqueda "_cp, kBrillante, kInverso);
  WriteStr({1, 6}, "     F2: Busca           ESC: Sale", kInverso);
  RCHTipo desde{.Operacion = cabecera_.Operacion, .Fecha = cabecera_.Fecha};
  Form form;
  form.Add<FDate>({2, 2}, " Fecha     : ", desde.Fecha);
  form.Add<TCOpera>({2, 4}, " Operación : "_cp, desde.Operacion, operaciones_);
  const Busqueda<RCHTipo> comprobantes{
      CH, IdxCHFecha, " Búsqueda de Comprobantes "_cp, " Fecha   Operación  Detalle"_cp, [this](const RCHTipo& r) {
        return FormatStr("  %8s  %-10s  %-30s ", r.Fecha == 0 ? "" : MFecha(r.Fecha),
                         operaciones_.GetCOpera(r.Operacion).DESCRIPCION.substr(0, 10), r.Detalle);
      }};
  while (form.Confirma()) {
    desde.Codigo = 0;
    if (const auto elegido = comprobantes.Elige(desde)) return elegido;
  }
  return std::nullopt;
}

void PantallaDeComprobantes::Lee(int codigo) {
  LimpiaRegistro();
  const auto comprobante = LeeComprobante(codigo);
  if (!comprobante) return;
  registro_ = leida_ = comprobante->Cabecera;
  std::ranges::copy(comprobante->Mov | std::views::take(kMaxMovi), lineas_.begin());
  valores_ = comprobante->Valores;
  ocasional_ = comprobante->Ocasional;
}

void PantallaDeComprobantes::Navega(IxLectura sentido) {
  RCHTipo vecino = registro_;
  // A step past the last leaves the walk on it, so the first step back reads the voucher on view again.
  if (!CH.Lee(vecino, IdxCHFecha, sentido)) return Beep();
  Lee(vecino.Codigo);
}

// A voucher on view is held against changes elsewhere; one held already can be looked at, not saved or deleted.
Candado PantallaDeComprobantes::Retiene() {
  MarcaBloqueo(false);
  bloqueado_ = false;
  if (estado_ != Es_Consulta) return {};
  RCHTipo guardada = registro_;
  Candado candado = CH.LockReg(guardada);
  bloqueado_ = !MuestraCandado(candado);
  return candado;
}

// False when the user leaves the screen.
bool PantallaDeComprobantes::Atiende(char tecla) {
  switch (tecla) {
    case CSave:
      registro_ = cabecera_;
      if (estado_ != Es_Consulta) {
        Graba();
      } else if (bloqueado_) {
        Beep();
        estado_ = Es_Comienzo;
      } else if (Modifica()) {
        estado_ = Es_Comienzo;
      }
      break;
    case CEsc:
      if (estado_ == Es_Comienzo) return false;
      if (estado_ == Es_Consulta) LimpiaRegistro();
      estado_ = Es_Comienzo;
      break;
    case CBusca:
      if (std::optional<RCHTipo> elegido = Consulta()) {
        CH.Lee(*elegido, IdxCHFecha, IxLectura::Key);
        Lee(elegido->Codigo);
        estado_ = Es_Consulta;
      }
      break;
    case CAnt: Navega(IxLectura::Previous); break;
    case CSig: Navega(IxLectura::Next); break;
    case CBorra:
      if (bloqueado_) {
        Beep();
      } else {
        Borra();
      }
      break;
    case CF8: MuestraVtos(registro_.Codigo); break;
    default: break;
  }
  return true;
}

void PantallaDeComprobantes::Run() {
  for (bool sigue = true; sigue;) {
    const Candado candado = Retiene();
    InitReg();
    cabecera_ = registro_;
    dvtos_ = {};
    form_.SetPagina(1);
    form_.Show();
    Recalcula(nullptr);
    MuestraEstado();
    sigue = Atiende(form_.Edit());
  }
}

}  // namespace

void AbmCompro() {
  PantallaDeComprobantes pantalla;
  pantalla.Run();
}

}  // namespace tizaro
