// Locks between workstations. Asking for one never waits, and without a network every one is granted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tizaro {

// A lock, held while this lives, or the refusal of one:
//
//   const Candado candado = Grado.LockReg(grado);
//   if (!candado) return ShowLock(candado.Usuario());
class [[nodiscard]] Candado {
 public:
  Candado() = default;  // holds nothing and is in nobody's way
  explicit Candado(std::function<void()> suelta) : suelta_(std::move(suelta)) {}
  static Candado Negado(std::string usuario);
  Candado(Candado&& otro) noexcept;
  Candado& operator=(Candado&& otro) noexcept;
  ~Candado() { Suelta(); }

  // False when another workstation has the lock; Usuario then says who.
  explicit operator bool() const { return !negado_; }
  const std::string& Usuario() const { return usuario_; }

  void Suelta();

 private:
  std::function<void()> suelta_;
  bool negado_ = false;
  std::string usuario_;
};

// Locks a name, which need not be that of a file, while a whole file or table is being edited.
Candado LockFile(std::string_view nombre);

}  // namespace tizaro
