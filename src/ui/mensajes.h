// Message boxes, which wait for an answer, and the status box, which stays up while the program works.
#pragma once

#include <functional>
#include <string_view>

#include "ui/ventanas.h"

namespace tizaro {

// A centred box, open while the result lives. "\r\n" starts a paragraph; one of more than 60 characters is broken into
// even lines. "~~~" shows as a blinking "...". `botones` is the footer, if any.
Ventana MensaBox(std::string_view titulo, std::string_view texto, std::string_view botones = "", bool conBeep = false);

// Waits for ESC.
void Mensaje(std::string_view titulo, std::string_view texto);
// True for S; false for N or ESC.
bool MensajeConf(std::string_view titulo, std::string_view texto);
// True for F2; false for ESC.
bool MensajeConf2(std::string_view titulo, std::string_view texto, std::string_view botones);

// One line at the lower right, shown while the result lives. What lies between two "~" blinks.
Ventana ShowMsg(std::string_view texto);
// The same, with the error tone.
Ventana ShowErr(std::string_view texto);
// Shown while tables are being written.
Ventana ShowActual();
// Says who holds a record, and waits for a key.
void ShowLock(std::string_view usuario);

// Runs work on files, such as taking a receipt number. If a file fails it shows why in a box and answers false.
bool IntentaConArchivos(const std::function<void()>& trabajo);

// Ends the program with this message.
[[noreturn]] void WinHalt(std::string_view texto);

}  // namespace tizaro
