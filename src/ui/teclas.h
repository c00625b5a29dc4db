// The one reader of the keyboard.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/codigos_de_tecla.h"

namespace tizaro {

// The next key, those queued by PutChar first. The screen saver runs while it waits.
char ReadChar();

// Waits for one of these keys, a letter in either case, and returns it as it is listed.
char EsperaUnaDe(std::initializer_list<char> teclas);

// Whether the user has pressed a key that nobody has read yet. Queued keys do not count.
bool KeyPressed();
// The next key from the keyboard itself, leaving the queued ones alone.
char ReadKey();

// Queues keys as if they had been typed. The queue holds 255.
void PutChar(std::string_view teclas);
void PutChar(char tecla);
void DescartaPendientes();

}  // namespace tizaro
