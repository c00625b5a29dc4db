// The curses code, worked through tmux as a user's terminal would.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/archivos.h"
#include "support/carpeta_temporal.h"

namespace tizaro {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string Eco() {
  // The eco program is looked for beside the test's own executable, so the working folder does not
  // matter; the quotes protect the path from the shell.
  return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "eco").string() + "'";
}

std::string SalidaDe(const std::string& comando) {
  std::string salida;
  FILE* tubo = popen(comando.c_str(), "r");
  // The byte is kept as an int because EOF lies outside the range of a byte, so a byte of 0xFF
  // does not end the reading.
  for (int byte; (byte = std::fgetc(tubo)) != EOF;) salida += static_cast<char>(byte);
  pclose(tubo);
  return salida;
}

// Reads until the result is as expected, or for too long.
void Aguarda(const std::function<std::string()>& lee, const testing::Matcher<std::string>& esperado) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!esperado.Matches(lee()) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Reads once more, so that after a timeout the failure shows what was there at the end.
  EXPECT_THAT(lee(), esperado);
}

class TerminalReal : public testing::Test {
 protected:
  ~TerminalReal() override { Tmux("kill-server"); }

  std::string Tmux(const std::string& orden) {
    // A socket in the test's own folder and an empty configuration keep this server apart from any
    // tmux the user runs, and let kill-server end only this one.
    return SalidaDe("tmux -u -f /dev/null -S '" + (carpeta_ / "tmux").string() + "' " + orden + " 2>&1");
  }

  // The shell outlives the program, to tell its exit code and whether it left the terminal as it found it.
  void Abre(const std::string& tipo = "tmux-256color", const std::string& tamano = "-x 80 -y 25") {
    // The HUP trap keeps the shell alive through a hang-up. A command is trapped, not an empty
    // string, because an ignored signal would be ignored by the program too. The final cat keeps
    // the pane open so that the last screen can still be read.
    carpeta_.Escribe("sesion.sh", "trap : HUP; ulimit -c 0; exec 3>codigo; antes=$(stty -g)\nTERM=" + tipo + " " +
                                      Eco() +
                                      "\necho $? >&3; [ \"$antes\" = \"$(stty -g)\" ] && echo restaurada; cat\n");
    Tmux("new-session -d " + tamano + " -c '" + carpeta_.Nombre().string() + "' sh sesion.sh");
  }

  void Ve(const testing::Matcher<std::string>& esperado) {
    Aguarda([&] { return Tmux("capture-pane -p"); }, esperado);
  }

  void Envia(int senal) {
    const std::string pantalla = Tmux("capture-pane -p");
    // The number is read off the program's own screen, so the screen must have been drawn before
    // this is called.
    kill(std::stoi(pantalla.substr(pantalla.find("pid=") + 4)), senal);
  }

  void TerminaCon(int codigo) {
    // The file is empty or absent until the program ends, and an absent one reads as empty text,
    // so the wait simply goes on.
    Aguarda([&] { return LeeArchivo(carpeta_ / "codigo").value_or(""); }, std::to_string(codigo) + "\n");
  }

  // The keys, sent together, arrive as these codes.
  void Llegan(const std::string& teclas, const std::string& codigos) {
    // The program keeps showing the codes of earlier keys, so the expected text grows with each
    // call, and a key that arrives late or twice spoils the next check as well.
    vistos_ += " " + codigos;
    Tmux("send-keys " + teclas);
    Aguarda(
        [&] {
          // The codes wrap inside a box. Removing its borders and the line ends joins the rows
          // into one text to compare.
          std::string texto = Tmux("capture-pane -p -S 6 -E 10");
          for (const std::string borde : {"║", "\n"})
            for (size_t lugar; (lugar = texto.find(borde)) != std::string::npos;) texto.erase(lugar, borde.size());
          return texto.erase(texto.find_last_not_of(' ') + 1);
        },
        "teclas:" + vistos_);
  }

  CarpetaTemporal carpeta_;
  std::string vistos_;
};

TEST_F(TerminalReal, ShowsBoxesAccentsGlyphsAndColours) {
  Abre();
  Ve(AllOf(HasSubstr("══ Año ¿Señal? ══"), HasSubstr("║←↑•◙♪√░ "), HasSubstr("═╝\n"), HasSubstr("teclas:"),
           HasSubstr("\npie")));
  EXPECT_THAT(Tmux("capture-pane -pe"), AllOf(HasSubstr("\x1B[31m\x1B[44mrojo"),
                                              HasSubstr("\x1B[5m\x1B[30m\x1B[47maviso"), HasSubstr("\x1B[97mclaro")));
  // Counting from 0, the border takes column 0 and "teclas:" columns 1 to 7, so the cursor waits
  // at column 8.
  EXPECT_EQ(Tmux("display -p '#{cursor_x},#{cursor_y}'"), "8,6\n");
}

class TeclasReales : public TerminalReal, public testing::WithParamInterface<const char*> {};

TEST_P(TeclasReales, EveryKeyArrives) {
  Abre(GetParam());
  Ve(HasSubstr("teclas:"));
  Llegan("Home End Up Down Left Right PgUp PgDn IC DC Tab BTab", "1 6 5 24 19 4 15 17 22 7 24 5");
  Llegan("F2 F6 F7 F8 F9 F10 Enter BSpace", "10 3 247 253 248 2 13 8");
  Llegan("C-Left C-Right C-PgUp C-Home C-PgDn C-End", "11 12 254 254 255 255");
  Llegan("M-b M-m M-c M-p M-9 M-0 M-x", "249 250 251 252 57 0 0");
  Llegan("C-c C-q C-s C-z C-j C-r C-v C-y", "3 17 19 26 10 18 22 25");
  // The function keys and combinations that the program does not use arrive as 0, while the keypad
  // gives its plain characters.
  Llegan("F1 F5 C-Up C-S-M-F3 KP7 KP+ KPEnter", "0 0 0 0 55 43 13");
  // In code page 437 the signs °, ² and ← are 248, 253 and 27, the codes that F9, F8 and Escape
  // give here, so they must arrive as 0 or typing them would act as those keys. The euro sign has
  // no code at all.
  Llegan("-l 'añÑá°²€←'", "97 164 165 160 0 0 0 0");
  Llegan("Escape", "27");
  // Sent in one go, an Escape right before another key must not be taken for the start of an Alt
  // combination or a longer sequence.
  Llegan("Escape Escape F2", "27 27 10");
  Tmux("send-keys C-F10");
  Ve(HasSubstr("Memoria libre: "));
}

INSTANTIATE_TEST_SUITE_P(, TeclasReales, testing::Values("tmux-256color", "xterm-256color", "screen"));

TEST_F(TerminalReal, AsksForRoomAndThenDoesWithoutTheBottomRow) {
  Abre("tmux-256color", "-x 70 -y 24");
  Ve(HasSubstr("Agrande la ventana"));
  // 80 columns by 24 rows are enough to go on with: the box is whole and only the 25th row, with
  // its text, is missing.
  Tmux("resize-window -x 80 -y 24");
  Ve(AllOf(HasSubstr("═╝\n"), HasSubstr("teclas:"), Not(HasSubstr("pie")), Not(HasSubstr("Agrande"))));
  Llegan("a", "97");
}

TEST_F(TerminalReal, IsRestoredOnEveryWayOut) {
  // The ways out are stored as functions because each must run only once its own session is on the
  // screen.
  const struct {
    std::function<void()> salida;
    int codigo;
    const char* mensaje;
  } kCasos[] = {{[&] { Tmux("send-keys q"); }, 0, ""},
                {[&] { Tmux("send-keys !"); }, 1, "Falló la tabla"},
                {[&] { Envia(SIGTERM); }, 1, "Se ha cerrado la terminal."},
                {[&] { Envia(SIGABRT); }, 128 + SIGABRT, ""}};
  for (const auto& caso : kCasos) {
    // The new shell empties the file codigo as it opens it, so the exit code of the case before
    // cannot pass for this one's.
    Abre();
    Ve(HasSubstr("teclas:"));
    caso.salida();
    Ve(AllOf(HasSubstr("restaurada"), HasSubstr(caso.mensaje), Not(HasSubstr("teclas:"))));
    TerminaCon(caso.codigo);
  }
}

TEST_F(TerminalReal, AHangUpEndsTheProgram) {
  Abre();
  Ve(HasSubstr("teclas:"));
  // Killing the server hangs up the terminal. No screen is left to read, so the result comes from
  // the file that the surviving shell writes.
  Tmux("kill-server");
  TerminaCon(1);
}

TEST(SinTerminal, TheProgramSaysSoAndFails) {
  // With no terminal for input, the error text and the exit code from echo arrive in one stream,
  // which is matched in that order.
  EXPECT_THAT(SalidaDe(Eco() + " 2>&1 </dev/null; echo $?"), ContainsRegex("necesita una terminal.*\n1\n"));
}

}  // namespace
}  // namespace tizaro
