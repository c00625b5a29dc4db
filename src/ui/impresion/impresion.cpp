#include "ui/impresion/impresion.h"

#include <algorithm>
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

constexpr int kAnchoDeLaCaja = 52;

// The box that ends on row 24: the warning, a line that explains it if there is one, and the keys. True for F2.
bool CajaDeImpresora(std::string_view aviso, std::string_view teclas, std::string_view detalle = {}) {
  const int filas = detalle.empty() ? 2 : 3;
  const int ancho = std::clamp(std::max(CStrLen(aviso), CStrLen(detalle)), kAnchoDeLaCaja, kColumnas - 4);
  const Ventana ventana({2, 23 - filas, 3 + ancho, 24});
  Beep();
  WriteCStr({1, 1}, aviso, kNormal | kParpadeo, kBrillante | kParpadeo);
  if (!detalle.empty()) WriteStr({1, 2}, detalle, kBrillante);
  WriteCStr({1, filas}, teclas);
  return EsperaUnaDe({CSave, CEsc}) == CSave;
}

constexpr const char* kNoAbre = "     ~ATENCION !!! :~ IMPRESORA fuera de linea ...";
constexpr const char* kNoEscribe = "     ~ATENCION !!! :~ Impresora Fuera de Línea ..."_cp;
constexpr const char* kNoGraba = "     ~ATENCION !!! :~ No se pudo grabar la impresión"_cp;
constexpr const char* kReintenta = "            ~F2~: Reintenta    ~ESC~: Aborta ";

// A file is named from the start folder when it lies there, and cut from the left when it is too long to show.
std::string NombreParaElAviso(const Ruta& archivo, int ancho) {
  const Ruta relativo = archivo.lexically_relative(CarpetaInicial());
  std::string nombre = TextoDeRuta(relativo.empty() || *relativo.begin() == ".." ? archivo : relativo);
  constexpr int kPuntos = 3;
  ancho = std::max(ancho, 2 * kPuntos);
  if (Largo(nombre) > ancho) nombre = "..." + nombre.substr(nombre.size() - (ancho - kPuntos));
  return nombre;
}

std::string DetalleDe(const ErrorArchivo& falla) {
  constexpr std::string_view kSangria = "     ";
  const std::string causa = ": " + falla.Causa() + ".";
  const int lugar = kColumnas - 4 - Largo(kSangria) - Largo(causa);
  return std::string(kSangria) + NombreParaElAviso(falla.Nombre(), lugar) + causa;
}

// The box that offers another try. When what failed is a file that cannot be written (a full disk, one that fails, a
// folder without permission), it names the file and says why, so that the user knows what to mend before F2.
bool Reintenta(std::string_view aviso, const std::optional<ErrorArchivo>& falla) {
  return falla ? CajaDeImpresora(kNoGraba, kReintenta, DetalleDe(*falla)) : CajaDeImpresora(aviso, kReintenta);
}

// Tries what goes to a port until it works or the user gives up.
bool InsisteEn(const Puerto& puerto, auto intento) {
  while (!intento())
    if (!Reintenta(kNoEscribe, puerto.Falla())) return false;
  return true;
}

bool AbandonaEnLaPausa() {
  return KeyPressed() && ReadKey() == CParada &&
         CajaDeImpresora("        ~ATENCION !!! :~ Impresora Parada  ....",
                         "    ~F2~: Abandona Impresión    ~ESC~: Continúa "_cp);
}

std::unique_ptr<Puerto> EsperaElPuerto(Dispositivo dispositivo) {
  while (true) {
    std::optional<ErrorArchivo> falla;
    try {
      if (std::unique_ptr<Puerto> puerto = AbrePuerto(static_cast<int>(dispositivo))) return puerto;
    } catch (const ErrorArchivo& error) {
      falla = error;
    }
    if (!Reintenta(kNoAbre, falla)) return nullptr;
  }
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
    } catch (const ErrorArchivo& error) {
      falla_ = error;
      return false;
    }
    escritos_ += std::ssize(pendiente_);
    pendiente_.clear();
    return true;
  }

  std::optional<ErrorArchivo> Falla() const override { return falla_; }

 private:
  Archivo& archivo_;
  std::string pendiente_;
  int64_t escritos_ = 0;
  std::optional<ErrorArchivo> falla_;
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
  const bool entregado = cancelado ? puerto->Termina() : InsisteEn(*puerto, [&] { return puerto->Termina(); });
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
  if (!InsisteEn(*trabajo->puerto, [&] { return trabajo->puerto->Escribe(texto); })) CancelImpre();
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
  if (trabajo && !trabajo->cancelado && !InsisteEn(*trabajo->puerto, [&] { return trabajo->puerto->Entrega(); }))
    CancelImpre();
}

void CancelImpre() {
  if (trabajo) trabajo->cancelado = true;
}

bool ImpreCancelada() { return trabajo && trabajo->cancelado; }

}  // namespace tizaro
