// The user's terminal, drawn by curses in UTF-8.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/error.h"
#include "platform/senales.h"
#include "platform/teclado_curses.h"
#include "platform/terminal.h"

namespace tizaro {
namespace {

using Cronometro = std::chrono::steady_clock;

// How stale the screen may get during long work.
constexpr Milisegundos kAtraso{80};

// In the order of the PC's colour numbers.
constexpr int kColores[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// An absent capability becomes an empty string, so the results can be joined without checks.
std::string Capacidad(const char* nombre) {
  const char* texto = tigetstr(nombre);
  return texto ? texto : "";
}

// The low three bits of the attribute choose the ink and bits 4 to 6 the paper: 0x17 gives ink 7,
// white, on paper 1, blue.
cchar_t Aspecto(Celda celda) {
  int tinta = kColores[celda.atributo & 7];
  const int fondo = kColores[celda.atributo >> 4 & 7];
  attr_t efectos = celda.atributo & kParpadeo ? A_BLINK : A_NORMAL;
  if (celda.atributo & kIntensidad) {
    // With 16 colours the bright ones lie eight above the plain ones; with fewer, bold stands in
    // for them.
    if (COLORS >= 16) {
      tinta += 8;
    } else {
      efectos |= A_BOLD;
    }
  }
  if (!has_colors() && fondo != COLOR_BLACK) efectos |= A_REVERSE;
  const int par = has_colors() ? std::max(alloc_pair(tinta, fondo), 0) : 0;

  // Ink equal to paper means hidden text. It is drawn as a blank, since a terminal without colours
  // would otherwise show it.
  const wchar_t glifo[] = {static_cast<wchar_t>(tinta == fondo ? U' ' : Glifo(celda.caracter)), 0};
  cchar_t aspecto{};
  setcchar(&aspecto, glifo, efectos, static_cast<short>(par), nullptr);
  return aspecto;
}

// The bottom row holds only the status line, so the common 80 x 24 will do.
bool Cabe() { return COLS >= kColumnas && LINES >= kFilas - 1; }

class Curses {
 public:
  Curses() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
      throw ErrorFatal("Tizaro necesita una terminal: su entrada y su salida no pueden redirigirse.");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // Must come before newterm, so that the modes saved for a crash are those from before curses
    // changed them.
    AtiendeSenales();
    sesion_ = newterm(nullptr, stdout, stdin);
    if (!sesion_ || Capacidad("cup").empty()) {
      // A constructor that throws gets no destructor call, so a session already opened is closed
      // here.
      Cierra();
      throw ErrorFatal("Tizaro no puede usar este tipo de terminal. Revise la variable TERM.");
    }
    // Read now, while curses is running, so that the crash handler has only to write bytes.
    FijaTextoDeRescate(Capacidad("sgr0") + Capacidad("cnorm") + Capacidad("rmkx") + Capacidad("rmcup"));
    start_color();
  }
  Curses(const Curses&) = delete;
  ~Curses() { Cierra(); }

 private:
  void Cierra() {
    if (!sesion_) return;
    endwin();
    delscreen(sesion_);
    FijaTextoDeRescate("");
  }

  SCREEN* sesion_ = nullptr;
};

class TerminalCurses : public Terminal {
 public:
  TerminalCurses() { ConectaTerminal(this); }
  ~TerminalCurses() override { ConectaTerminal(nullptr); }

  // Keeps only the address, so the image must outlive its use here, and the first drawing needs
  // this call before it.
  void Actualiza(const Imagen& imagen) override {
    imagen_ = &imagen;
    RefrescaSiAtrasa();
  }

  void Refresca() override {
    if (Cabe()) {
      Dibuja();
    } else {
      PideEspacio();
    }
    refresh();
    alDia_ = Cronometro::now();
  }

  void Campana() override { beep(); }

  bool Espera(std::optional<Milisegundos> plazo) override {
    RefrescaSiAtrasa();
    const auto inicio = Cronometro::now();
    while (true) {
      // Made anew on each turn, before looking for keys: a signal that arrives after the look
      // stays pending until Duerme, and so cuts the sleep short.
      const EsperaDeEntrada entrada;
      if (Mira()) return true;
      std::optional<Milisegundos> resto;
      // Rounding the elapsed time down keeps the wait from ending early: with 500 ms allowed and
      // 120.7 ms gone, 380 ms remain.
      if (plazo) resto = *plazo - std::chrono::floor<Milisegundos>(Cronometro::now() - inicio);
      if (resto && *resto <= Milisegundos(0)) return false;
      Refresca();
      entrada.Duerme(resto);
      // The screen was current while asleep, so that time does not count as delay.
      alDia_ = Cronometro::now();
    }
  }

  int TomaTecla() override { return std::exchange(tecla_, std::nullopt).value_or(0); }

 private:
  void RefrescaSiAtrasa() {
    if (Cronometro::now() - alDia_ > kAtraso) Refresca();
  }

  // Keys pressed while the screen cannot be seen are dropped.
  bool Mira() {
    // A key found by an earlier wait and not yet taken is kept, and nothing more is read until
    // TomaTecla removes it.
    while (!tecla_) {
      const std::optional<int> leida = teclado_.Lee();
      if (!leida) return false;
      if (*leida == TecladoCurses::kOtroTamano) {
        // After a change of size the last drawing no longer tells what is on the screen, so every
        // cell must be sent again.
        dibujada_.reset();
        clear();
      } else if (Cabe()) {
        tecla_ = leida;
      }
    }
    return true;
  }

  void Dibuja() {
    for (int y = 1; y <= std::min(kFilas, LINES); ++y) {
      for (int x = 1; x <= kColumnas; ++x) {
        const Celda celda = (*imagen_)[{x, y}];
        // Only cells that differ from the last drawing go to curses.
        if (dibujada_ && (*dibujada_)[{x, y}] == celda) continue;
        const cchar_t aspecto = Aspecto(celda);
        mvadd_wchnstr(y - 1, x - 1, &aspecto, 1);
      }
    }
    dibujada_ = *imagen_;
    move(imagen_->cursor.y - 1, imagen_->cursor.x - 1);
    // With 24 lines, a cursor in row 25 has no place and is hidden.
    curs_set(imagen_->cursorVisible && imagen_->cursor.y <= LINES ? 1 : 0);
  }

  void PideEspacio() {
    dibujada_.reset();
    erase();
    mvaddstr(0, 0, "Agrande la ventana:\nse necesitan 80 columnas y 25 filas.");
  }

  // Declared before teclado_, whose constructor already calls curses; being destroyed in reverse
  // order, the session also closes after it.
  Curses curses_;
  TecladoCurses teclado_;
  const Imagen* imagen_ = nullptr;
  std::optional<Imagen> dibujada_;
  Cronometro::time_point alDia_ = Cronometro::now();
  std::optional<int> tecla_;
};

}  // namespace

int EjecutaEnTerminal(const std::function<int()>& programa) {
  try {
    // Lives inside the try block, so the terminal is restored before the handler writes the
    // message.
    TerminalCurses terminal;
    return programa();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", AUtf8(error.what()).c_str());
    return 1;
  }
}

}  // namespace tizaro
