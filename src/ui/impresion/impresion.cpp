#include "ui/impresion/impresion.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/puertos.h"
#include "platform/turno_de_escritura.h"
#include "ui/impresion/panta.h"
#include "ui/impresion/visor.h"
#include "ui/mensajes.h"
#include "ui/reinicio.h"
#include "ui/teclas.h"
#include "util/temporal.h"
#include "util/texto.h"

namespace tizaro {
namespace {

// True for F2.
bool CajaDeImpresora(std::string_view aviso, std::string_view teclas) {
  const Ventana ventana({2, 21, 55, 24});
  Beep();
  WriteCStr({1, 1}, aviso, kNormal | kParpadeo, kBrillante | kParpadeo);
  WriteCStr({1, 2}, teclas);
  return EsperaUnaDe({CSave, CEsc}) == CSave;
}

constexpr const char* kNoAbre = "     ~ATENCION !!! :~ IMPRESORA fuera de linea ...";
constexpr const char* kNoEscribe = "     ~ATENCION !!! :~ Impresora Fuera de Línea ..."_cp;

// Tries until it works or the user gives up.
bool Insiste(std::string_view aviso, auto intento) {
  while (!intento())
    if (!CajaDeImpresora(aviso, "            ~F2~: Reintenta    ~ESC~: Aborta ")) return false;
  return true;
}

bool AbandonaEnLaPausa() {
  return KeyPressed() && ReadKey() == CParada &&
         CajaDeImpresora("        ~ATENCION !!! :~ Impresora Parada  ....",
                         "    ~F2~: Abandona Impresión    ~ESC~: Continúa "_cp);
}

std::unique_ptr<Puerto> EsperaElPuerto(Dispositivo dispositivo) {
  std::unique_ptr<Puerto> puerto;
  Insiste(kNoAbre, [&] { return (puerto = AbrePuerto(static_cast<int>(dispositivo))) != nullptr; });
  return puerto;
}

// Announces the job on the bottom row while it lives.
class LineaDeEstado {
 public:
  LineaDeEstado() {
    EnLaLinea([&] {
      tapado_ = ReadWin();
      WriteStr({1, 1}, UsingS(" Imprimiendo │ Alt-P: Detiene Impresión"_cp, kLugar.Ancho()), kInverso);
    });
  }
  LineaDeEstado(const LineaDeEstado&) = delete;
  ~LineaDeEstado() {
    EnLaLinea([&] { WriteWin(tapado_); });
  }

 private:
  static constexpr Rect kLugar = {1, kFilas, 65, kFilas};

  static void EnLaLinea(const std::function<void()>& dibuja) {
    const WinState estado = SaveWin();
    Window(kLugar);
    dibuja();
    RestoreWin(estado);
  }

  std::vector<Celda> tapado_;
};

// Fills the work file that the viewer or the batch reads.
class PuertoAArchivo : public Puerto {
 public:
  explicit PuertoAArchivo(Archivo& archivo) : archivo_(archivo) {}

  bool Escribe(std::string_view& bytes) override {
    constexpr size_t kBloque = 65536;
    if (pendiente_.size() >= kBloque && !Termina()) return false;
    pendiente_ += std::exchange(bytes, {});
    return true;
  }

  bool Termina() override {
    try {
      archivo_.Escribe(escritos_, pendiente_);
    } catch (const ErrorArchivo&) {
      return false;
    }
    escritos_ += std::ssize(pendiente_);
    pendiente_.clear();
    return true;
  }

 private:
  Archivo& archivo_;
  std::string pendiente_;
  int64_t escritos_ = 0;
};

}  // namespace

// What is behind an open Impresion.
struct Trabajo {
  static Impresion Inicia(Dispositivo dispositivo, std::string_view titulo, bool anunciado);
  void CreaArchivo();
  void Termina();

  Dispositivo dispositivo = Dispositivo::Pregunta;
  std::string titulo;                      // of the viewer
  std::optional<ArchivoTemporal> archivo;  // of the screen and the batch
  std::unique_ptr<Puerto> puerto;
  std::optional<LineaDeEstado> lineaDeEstado;
  bool cancelado = false;
  bool abandonado = false;         // at the pause: whatever the report still prints is its closing
  bool cierraAlAbandonar = false;  // the report asks Parada
  bool preguntado = false;         // since the last line
};

namespace {

std::unique_ptr<Trabajo> trabajo;
bool rechazado = false;  // the user backed out of the last one, so printing is no mistake: it does nothing

}  // namespace

void OlvidaImpresion() {
  trabajo.reset();
  rechazado = false;
}

Impresion Trabajo::Inicia(Dispositivo dispositivo, std::string_view titulo, bool anunciado) {
  NadieEsperaEnElTurno();  // a printer may be off line, and a job ends at the viewer
  if (trabajo) WinHalt("Falta Fin Impre !!!!!");
  auto nuevo = std::make_unique<Trabajo>();
  nuevo->dispositivo = dispositivo;
  nuevo->titulo = titulo;
  if (dispositivo >= Dispositivo::Lpt1 && dispositivo <= Dispositivo::Lpt3) nuevo->puerto = EsperaElPuerto(dispositivo);
  if (dispositivo == Dispositivo::Pantalla || dispositivo == Dispositivo::Lote) nuevo->CreaArchivo();
  rechazado = !nuevo->puerto;
  if (rechazado) return Impresion(false);
  if (anunciado) nuevo->lineaDeEstado.emplace();
  trabajo = std::move(nuevo);
  return Impresion(true);
}

void Trabajo::CreaArchivo() {
  try {
    puerto = std::make_unique<PuertoAArchivo>(archivo.emplace());
  } catch (const ErrorArchivo& error) {
    WinHalt(FormatStr("Error al abrir archivo de impresión %-12s  nro.: %4d."_cp,
                      TextoDeRuta(error.Nombre().filename()), error.Codigo()));
  }
}

void Trabajo::Termina() {
  // What was printed before a cancellation still comes out, but is not worth another box.
  const bool entregado = cancelado ? puerto->Termina() : Insiste(kNoEscribe, [&] { return puerto->Termina(); });
  lineaDeEstado.reset();
  if (!entregado) return;
  if (dispositivo == Dispositivo::Pantalla) MiraFile(archivo->Nombre(), titulo);
  if (dispositivo == Dispositivo::Lote && archivo->Tamano() > 0) {
    archivo->Conserva();
    if (!ImprimeEnLote(archivo->Nombre()))
      Mensaje(" ERROR !! ", "PRINTPS.BAT no pudo imprimir " + TextoDeRuta(archivo->Nombre().filename()) + ".");
  }
}

Impresion::Impresion(bool abierta) : abierta_(abierta), excepciones_(std::uncaught_exceptions()) {}

Impresion::~Impresion() noexcept(false) {
  if (std::uncaught_exceptions() == excepciones_) {
    FinImpre();
  } else if (abierta_) {
    // The program is stopping: nobody can be asked, but receipts already issued should reach the paper.
    std::exchange(trabajo, nullptr)->puerto->Termina();
  }
}

void Impresion::FinImpre() {
  if (std::exchange(abierta_, false)) std::exchange(trabajo, nullptr)->Termina();
}

Impresion ResetImpre(Dispositivo dispositivo) {
  if (dispositivo == Dispositivo::Pregunta) dispositivo = static_cast<Dispositivo>(panta({53, 17}, "MPR"));
  return Trabajo::Inicia(dispositivo, " Listando por Pantalla ", true);
}

Impresion ImpresionDirecta() { return Trabajo::Inicia(Dispositivo::Lpt1, "", false); }

Impresion ImpresionEnVisor(std::string_view titulo) { return Trabajo::Inicia(Dispositivo::Pantalla, titulo, false); }

bool Imprecheq() { return EsperaElPuerto(Dispositivo::Lpt1) != nullptr; }

void Print(std::string_view texto) {
  if (!trabajo && !rechazado) WinHalt("Falta Reset Impre !!!!!");
  if (!trabajo || trabajo->cancelado) return;
  if (!Insiste(kNoEscribe, [&] { return trabajo->puerto->Escribe(texto); })) CancelImpre();
}

void Println(std::string_view texto) { Print(std::string(texto) + "\r\n"); }

namespace {

bool Detenida() { return trabajo && (trabajo->cancelado || trabajo->abandonado); }

bool PreguntaSiAbandona() {
  if (!trabajo) return AbandonaEnLaPausa();
  trabajo->preguntado = true;
  if (!Detenida() && AbandonaEnLaPausa()) trabajo->abandonado = true;
  return Detenida();
}

}  // namespace

bool Parada() {
  if (trabajo) trabajo->cierraAlAbandonar = true;
  return PreguntaSiAbandona();
}

bool ImpreParada() {
  if (!PreguntaSiAbandona()) return false;
  CancelImpre();
  return true;
}

bool ParadaEntreLineas() {
  if (!trabajo) return false;
  if (trabajo->preguntado) return Detenida();
  return trabajo->cierraAlAbandonar ? PreguntaSiAbandona() : ImpreParada();
}

void LineaImpresa() {
  if (trabajo) trabajo->preguntado = false;
}

void EntregaImpre() {
  if (trabajo && !trabajo->cancelado && !Insiste(kNoEscribe, [&] { return trabajo->puerto->Entrega(); })) CancelImpre();
}

void CancelImpre() {
  if (trabajo) trabajo->cancelado = true;
}

bool ImpreCancelada() { return trabajo && trabajo->cancelado; }

}  // namespace tizaro
