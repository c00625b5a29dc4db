#include "platform/teclado_curses.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include <string>
#include <utility>

#include "platform/codigos_de_tecla.h"
#include "platform/terminal.h"

namespace tizaro {
namespace {

// Long enough for a sequence to arrive whole, too short for anyone to notice after a lone ESC.
constexpr int kEsperaTrasEscape = 25;
constexpr wint_t kRetroceso = 127;

// As the terminal's description names them.
constexpr std::pair<int, char> kConNombre[] = {
    {KEY_UP, CPrev},   {KEY_DOWN, CNext},      {KEY_LEFT, CLeft},   {KEY_RIGHT, CRight}, {KEY_HOME, CHome},
    {KEY_END, CEnd},   {KEY_PPAGE, CPgUp},     {KEY_NPAGE, CPgDn},  {KEY_IC, CIns},      {KEY_DC, CDel},
    {KEY_BTAB, CPrev}, {KEY_BACKSPACE, CBack}, {KEY_ENTER, CEnter}, {KEY_F(2), CSave},   {KEY_F(6), CBusca},
    {KEY_F(7), CF7},   {KEY_F(8), CF8},        {KEY_F(9), CF9},     {KEY_F(10), CBorra}};

// What follows ESC for keys that descriptions leave out, or that terminals send unlike their description.
constexpr std::pair<const char*, char> kSecuencias[] = {
    {"[1;5D", CAnt}, {"[1;5C", CSig}, {"[5;5~", C_PgUp}, {"[6;5~", C_PgDn}, {"[1;5H", C_PgUp}, {"[1;5F", C_PgDn},
    {"[H", CHome},   {"OH", CHome},   {"[1~", CHome},    {"[F", CEnd},      {"OF", CEnd},      {"[4~", CEnd},
    {"[A", CPrev},   {"[B", CNext},   {"[C", CRight},    {"[D", CLeft},     {"[Z", CPrev},     {"OQ", CSave},
    {"[12~", CSave}, {"OM", CEnter},  {"Oj", '*'},       {"Ok", '+'},       {"Ol", ','},       {"Om", '-'},
    {"On", '.'},     {"Oo", '/'},     {"Op", '0'},       {"Oq", '1'},       {"Or", '2'},       {"Os", '3'},
    {"Ot", '4'},     {"Ou", '5'},     {"Ov", '6'},       {"Ow", '7'},       {"Ox", '8'},       {"Oy", '9'}};

// Curses reports one of those as this plus its code, well above the numbers it gives out itself.
constexpr int kPropias = 0x4000;

void Define(const char* secuencia, int codigo) {
  define_key(("\x1B" + std::string(secuencia)).c_str(), kPropias + codigo);
}

int CodigoDeFuncion(int tecla) {
  if (tecla == KEY_RESIZE) return TecladoCurses::kOtroTamano;
  if (tecla >= kPropias) return tecla - kPropias;
  for (const auto& [nombre, codigo] : kConNombre)
    if (nombre == tecla) return Ord(codigo);
  return CSkip;
}

std::optional<int> LeeSuelta() {
  wint_t tecla = 0;
  const int clase = get_wch(&tecla);
  if (clase == ERR) return std::nullopt;
  if (clase == KEY_CODE_YES) return CodigoDeFuncion(static_cast<int>(tecla));
  return Ord(tecla == kRetroceso ? CBack : CodigoDeCaracter(tecla));
}

char ConAlt(int caracter) {
  if (caracter >= '1' && caracter <= '9') return static_cast<char>(caracter);
  switch (std::toupper(caracter)) {
    case 'B': return CAlt_B;
    case 'C': return CAlt_C;
    case 'M': return CAlt_M;
    case 'P': return CParada;
    default: return CSkip;
  }
}

// The rest of an unknown key's sequence must not be taken for typing.
void DescartaSecuencia() {
  std::optional<int> byte = LeeSuelta();
  while (byte && *byte >= ' ' && *byte < '@') byte = LeeSuelta();
}

}  // namespace

TecladoCurses::TecladoCurses() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, true);
  nodelay(stdscr, true);
  set_escdelay(kEsperaTrasEscape);
  for (const auto& [secuencia, codigo] : kSecuencias) Define(secuencia, Ord(codigo));
  Define("[21;5~", kTeclaDeMemoria);
}

std::optional<int> TecladoCurses::Lee() {
  const std::optional<int> tecla = adelantada_ ? std::exchange(adelantada_, std::nullopt) : LeeSuelta();
  return tecla == CEsc ? TrasEscape() : tecla;
}

// A terminal sends Alt and a character as ESC and that character, at once.
int TecladoCurses::TrasEscape() {
  const std::optional<int> siguiente = LeeSuelta();
  if (!siguiente || *siguiente <= ' ' || *siguiente >= Ord(CF7)) {
    adelantada_ = siguiente;
    return CEsc;
  }
  if (*siguiente == '[' || *siguiente == 'O') DescartaSecuencia();
  return Ord(ConAlt(*siguiente));
}

}  // namespace tizaro
