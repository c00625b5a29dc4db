/*
 * Runs an animation over the whole screen until a key is pressed, then puts everything back.
 * Pantalla_Espera saves the window state, takes a picture of the screen and hands it to one of the
 * functions in kProtectores. Each of them paces itself with Pausa, which sees the waiting key but
 * leaves it unread, so a nested pause may ignore the answer and let the main loop stop. The rest
 * is the farewell screen and the stored settings.
 */
#include "ui/protector.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <utility>

#include "platform/terminal.h"
#include "ui/ventanas.h"

namespace tizaro {
namespace {

using namespace std::chrono_literals;

// The screen as it was, row by row.
using Foto = std::vector<Celda>;

// Points count from 1 and cells from 0, row after row, so {1, 2} is cell kColumnas.
int Posicion(Punto lugar) { return (lugar.y - 1) * kColumnas + lugar.x - 1; }

// False as soon as a key is waiting.
bool Pausa(Milisegundos lapso) { return !TerminalActual().Espera(lapso); }

int Entre(int minimo, int maximo) { return minimo + Random(maximo - minimo + 1); }
bool Sale(int porcentaje) { return Random(100) < porcentaje; }
Punto AlAzar(Rect area = kPantallaEntera) { return {Entre(area.x1, area.x2), Entre(area.y1, area.y2)}; }
void Pinta(Punto lugar, char caracter, Atributo atributo = kNormal) { WriteChar(lugar, 1, caracter, atributo); }

void MudaPunto(Punto& punto) {
  Pinta(punto, ' ');
  punto = AlAzar();
  Pinta(punto, U'·'_cp);
}

struct Estrella {
  int edad = 0;  // 0 while it does not shine
  Punto* punto = nullptr;

  void Titila(std::span<Punto> cielo) {
    // The age goes up by one on each call unless a case sets it. At 0 the star picks a point and
    // has a 5% chance of starting; it then changes shape at 1, 3 and 5, keeps the last one until
    // 9, and moves its point elsewhere. `punto` is set at age 0, before any other age uses it.
    switch (edad++) {
      case 0:
        punto = &cielo[Random(static_cast<int>(cielo.size()))];
        edad = Sale(5) ? 1 : 0;
        break;
      case 1: Pinta(*punto, U'♦'_cp, kBrillante); break;
      case 3: Pinta(*punto, U'■'_cp, kBrillante); break;
      case 5: Pinta(*punto, U'☼'_cp, kBrillante); break;
      case 9:
        MudaPunto(*punto);
        edad = 0;
        break;
      default: break;
    }
  }
};

void Estrellas(const Foto&) {
  FillWin(' ', kNormal);
  std::array<Punto, 70> cielo;
  for (Punto& punto : cielo) MudaPunto(punto);
  std::array<Estrella, 3> estrellas;
  do {
    Punto& elegido = cielo[Random(cielo.size())];
    Pinta(elegido, U'∙'_cp, kBrillante);
    // The answer can be ignored: the key stays waiting, and the Pausa that closes the loop sees
    // it.
    Pausa(70ms);
    for (Estrella& estrella : estrellas) estrella.Titila(cielo);
    MudaPunto(elegido);
  } while (Pausa(70ms));
}

class Reflector {
 public:
  void Avanza() {
    if (Sale(10)) rumbo_ = AlAzar(kRumbos);
    // Each axis bounces on its own. At x = 62 a step of 4 would reach 66, past 63, so it turns
    // into -4 and leads to 58.
    if (!kRecorrido.Contiene({esquina_.x + rumbo_.x, esquina_.y})) rumbo_.x = -rumbo_.x;
    if (!kRecorrido.Contiene({esquina_.x, esquina_.y + rumbo_.y})) rumbo_.y = -rumbo_.y;
    esquina_ = {esquina_.x + rumbo_.x, esquina_.y + rumbo_.y};
  }

  void Alumbra(const Foto& foto) const {
    for (int fila = 0; fila < std::ssize(kMargenes); ++fila) {
      const Punto inicio = {esquina_.x + kMargenes[fila], esquina_.y + fila};
      // Copies the picture's cells to the place they came from, so the beam uncovers the old
      // screen. With a margin of 6, a row shows 17 - 12 = 5 cells.
      WriteBuf(inicio, std::span(foto).subspan(Posicion(inicio), kAncho - 2 * kMargenes[fila]));
    }
  }

 private:
  // The beam is an ellipse: each of its rows leaves this many dark cells on either side.
  static constexpr int kMargenes[] = {6, 3, 1, 0, 0, 1, 3, 6};
  static constexpr int kAncho = 17;
  // The range of the beam's upper left corner. From its far corner, the beam ends at column 63 +
  // 16 = 79 and row 18 + 7 = 25.
  static constexpr Rect kRecorrido = {1, 1, 63, 18};
  static constexpr Rect kRumbos = {-4, -1, 4, 1};

  Punto esquina_ = AlAzar(kRecorrido);
  Punto rumbo_ = AlAzar(kRumbos);
};

void Reflectores(const Foto& foto) {
  std::array<Reflector, 2> reflectores;
  do {
    FillWin(' ', kNormal);
    for (Reflector& reflector : reflectores) {
      reflector.Avanza();
      reflector.Alumbra(foto);
    }
  } while (Pausa(200ms));
}

void Demolicion(const Foto& foto) {
  while (true) {
    // The chance that a cell comes back instead of going blank. The screen decays at 5, mostly
    // returns by 80 and decays again, with some 15 seconds of pauses at each level.
    for (const int porcentaje : {5, 10, 20, 35, 60, 80, 60, 35, 20}) {
      for (int paso = 0; paso <= 3000; ++paso) {
        const Punto lugar = AlAzar();
        const Celda celda = Sale(porcentaje) ? foto[Posicion(lugar)] : Celda{};
        Pinta(lugar, celda.caracter, celda.atributo);
        if (!Pausa(5ms)) return;
      }
    }
  }
}

class Gusano {
 public:
  void Avanza() {
    for (const Punto segmento : cuerpo_) Pinta(segmento, ' ', atributo_);
    if (const std::optional<Punto> cabeza = NuevaCabeza()) {
      cuerpo_.push_front(*cabeza);
      // A worm starts as one segment and grows by one each turn until it has six.
      if (cuerpo_.size() > kLargo) cuerpo_.pop_back();
    } else {
      // Boxed in by its own body, the worm starts again elsewhere with a single segment.
      cuerpo_ = {AlAzar(kCuna)};
    }
    for (const Punto segmento : cuerpo_) Pinta(segmento, 'o', atributo_);
    Pinta(cuerpo_.front(), U'Ö'_cp, atributo_);
  }

 private:
  static constexpr size_t kLargo = 6;
  static constexpr int kIntentos = 21;
  static constexpr Rect kCuna = {5, 3, 74, 21};

  // One step, or none, coming back in by the opposite edge.
  static int Paso(int desde, int limite) { return (desde - 1 + Entre(-1, 1) + limite) % limite + 1; }

  std::optional<Punto> NuevaCabeza() const {
    Punto cabeza = cuerpo_.front();
    for (int intento = 0; intento < kIntentos; ++intento) {
      // Each try goes on from the cell just refused, so the head can get past its own body.
      // Standing still is refused too, since the head is part of the body.
      cabeza = {Paso(cabeza.x, kColumnas), Paso(cabeza.y, kFilas)};
      if (std::ranges::find(cuerpo_, cabeza) == cuerpo_.end()) return cabeza;
    }
    return std::nullopt;
  }

  std::deque<Punto> cuerpo_ = {AlAzar(kCuna)};
  Atributo atributo_ = Sale(50) ? kNormal : kBrillante;
};

void Gusanitos(const Foto&) {
  std::array<Gusano, 6> gusanos;
  // One worm moves per pause, so each of the six moves about every 120 ms.
  for (size_t turno = 0; Pausa(20ms); turno = (turno + 1) % gusanos.size()) gusanos[turno].Avanza();
}

constexpr Punto kFicha = {8, 5};

Rect Ficha(Punto esquina) { return {esquina.x, esquina.y, esquina.x + kFicha.x - 1, esquina.y + kFicha.y - 1}; }

// The tile at `esquina` slides into the hole, against the way the hole goes.
void Desliza(Punto esquina, Punto rumbo) {
  Window(Ficha(esquina));
  const std::vector<Celda> ficha = ReadWin();
  for (int pasos = rumbo.x != 0 ? kFicha.x : kFicha.y; pasos > 0; --pasos) {
    FillWin(' ', kNormal);
    esquina = {esquina.x - rumbo.x, esquina.y - rumbo.y};
    Window(Ficha(esquina));
    WriteWin(ficha);
    // Eight steps of 30 ms and five of 48 ms both take 240 ms, so tiles slide for equally long in
    // either direction.
    Pausa(rumbo.x != 0 ? 30ms : 48ms);
  }
}

void Rompecabezas(const Foto&) {
  constexpr Punto kRumbos[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  Punto hueco = {Random(kColumnas / kFicha.x) * kFicha.x + 1, Random(kFilas / kFicha.y) * kFicha.y + 1};
  Punto anterior;
  while (Pausa(0ms)) {
    const Punto rumbo = kRumbos[Random(std::size(kRumbos))];
    const Punto vecina = {hueco.x + rumbo.x * kFicha.x, hueco.y + rumbo.y * kFicha.y};
    // `anterior` is where the last tile came to rest; skipping it keeps that tile from sliding
    // straight back.
    if (vecina == anterior || !kPantallaEntera.Contiene(vecina)) continue;
    Desliza(vecina, rumbo);
    // The tile has filled the hole, and the place it left is the new one.
    anterior = std::exchange(hueco, vecina);
  }
}

constexpr std::array kProtectores = {Estrellas, Reflectores, Demolicion, Gusanitos, Rompecabezas};

}  // namespace

void Pantalla_Espera(int tipo) {
  if (tipo == 0) tipo = Entre(1, kProtectores.size());
  // An unknown type returns before anything on the screen is touched.
  if (tipo < 1 || tipo > std::ssize(kProtectores)) return;

  const CursorApagado sinCursor;
  const WinState estado = SaveWin();
  Window(kPantallaEntera);
  const Foto foto = ReadWin();
  kProtectores[tipo - 1](foto);
  // Takes the key that ended the animation, so that the program does not act on it.
  TerminalActual().TomaTecla();
  // Needed again because Desliza leaves the window set to a single tile.
  Window(kPantallaEntera);
  WriteWin(foto);
  RestoreWin(estado);
}

void ClrScr_Chau() {
  RestoreWin({});
  WriteCStr({30, 13}, " ~Hasta Luego ....~ ");
  // Wipes from both edges towards the middle. With 25 rows, row 13 and its message stay until
  // ClrScr.
  for (int fila = 1; fila <= kFilas / 2; ++fila) {
    BorraFila(fila);
    BorraFila(kFilas + 1 - fila);
    Delay(40ms);
  }
  ClrScr();
}

namespace {

AjustesDelProtector protector;

}  // namespace

// Settings go in and out by value, so changing what Protector() returned has no effect until it is
// passed here.
void FijaProtector(AjustesDelProtector ajustes) { protector = ajustes; }

AjustesDelProtector Protector() { return protector; }

}  // namespace tizaro
