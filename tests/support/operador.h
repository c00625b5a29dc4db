// Someone at the keyboard of a program under test. Each call that sends keys returns when the program has read them
// all and waits for another, or has ended. Texts are UTF-8; places count from 1 on the whole screen.
//
// A hang, a crash, keys sent to a program that has ended and an exception that the test never asks about all fail the
// test, with the screen in the message.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/codigos_de_tecla.h"
#include "platform/imagen.h"
#include "support/reloj_fijo.h"

namespace tizaro {

struct Enlace;

// A string that a failed expectation shows as a screen, not as escaped bytes.
struct TextoDePantalla : std::string {};
void PrintTo(const TextoDePantalla& pantalla, std::ostream* salida);

class Operador {
 public:
  Operador(const Operador&) = delete;

  // "\r" is Enter and "\t" is Tab.
  Operador& Escribe(std::string_view texto);
  Operador& Tecla(char codigo, int veces = 1);
  Operador& Teclas(std::initializer_list<char> codigos);
  Operador& CtrlF10();
  // Keys come only when the program waits for one. This one is pressed during the work that the next keys start: the
  // program finds it after looking at the keyboard in vain that many times.
  Operador& Interrumpe(char codigo, int miradasEnVano = 0);
  // Leaves the keyboard alone for this long.
  Operador& Descansa(Milisegundos lapso);

  // All 25 rows, each without its trailing blanks and ended by "\n".
  TextoDePantalla Pantalla() const;
  // The same, as they were at the last beep: for a message that goes by itself.
  TextoDePantalla PantallaAlSonar() const;
  // One row without its trailing blanks.
  std::string Linea(int fila) const;
  // Exactly these cells.
  std::string Texto(Punto lugar, int largo) const;
  // Where a text first appears; {0, 0} when it does not.
  Punto Busca(std::string_view texto) const;
  int AtributoEn(Punto lugar) const;
  const Imagen& Celdas() const;
  Punto Cursor() const;
  bool CursorVisible() const;
  int Beeps() const;

  bool Terminado() const { return terminado_; }
  // The program was cut off by a power cut that it was given.
  bool Cortado() const;
  // What the program returned, or 1 after an exception; -1 while it runs.
  int CodigoDeSalida();
  // The message of the exception that ended it.
  std::string Error();

 protected:
  Operador();
  virtual ~Operador();

  // The program's side: runs it on a terminal that this operator works.
  void Ejecuta(const std::function<int()>& programa);
  void CierraLadoDelPrograma();
  // Waits until the program wants a key or ends.
  void EsperaTurno();
  // The program's next wait for a key throws FinDeSesion.
  void CierraTerminal();
  void DaPorTerminado() { terminado_ = true; }
  // The program's side: stops where it is and tells the test, which cuts it off there. Never returns.
  [[noreturn]] void Detiene();

  // Stops a program that neither waits for a key nor ends.
  virtual void Abandona() = 0;

 private:
  Operador& Envia(std::u16string_view teclas);
  void CedeTurno();

  Enlace* enlace_;
  int ladoDeLaPrueba_ = -1;
  int ladoDelPrograma_ = -1;
  bool terminado_ = false;
  bool errorVisto_ = false;
};

void PrintTo(const Punto& lugar, std::ostream* salida);

}  // namespace tizaro
