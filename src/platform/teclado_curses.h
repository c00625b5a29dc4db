// The terminal's key sequences, turned into key codes. Only for terminal_curses.cpp, once curses has started.
#pragma once

#include <optional>

namespace tizaro {

class TecladoCurses {
 public:
  // Not a key: the terminal's window changed size.
  static constexpr int kOtroTamano = -1;

  TecladoCurses();

  // The next key's code, without waiting for one.
  std::optional<int> Lee();

 private:
  int TrasEscape();

  std::optional<int> adelantada_;
};

}  // namespace tizaro
