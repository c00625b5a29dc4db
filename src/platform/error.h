#pragma once

#include <stdexcept>

namespace tizaro {

// The program cannot go on. Unwinding rolls back any open transaction; `main` then restores the terminal, shows the
// message (code page 437, lines separated by '\n') and exits with 1.
class ErrorFatal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tizaro
