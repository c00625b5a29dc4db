/*
 * Breaks texts into lines, shows them in boxes and waits for the answering key. A box lasts as
 * long as its Ventana: Pregunta holds it in a local until the answer arrives, while MensaBox,
 * ShowMsg and ShowErr hand it to the caller. Errors go two ways: IntentaConArchivos turns
 * ErrorArchivo into a box and false, and WinHalt throws ErrorFatal for a caller further up.
 */
#include "ui/mensajes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/archivos.h"
#include "platform/error.h"
#include "ui/teclas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kAnchoDeLinea = 60;
constexpr int kAnchoMaximo = 70;
constexpr size_t kLineasQueCaben = 12;
constexpr Atributo kInversoParpadeante = kInverso | kParpadeo;

// The length of the first line of a text: up to the blank nearest to `objetivo`. A word longer than a line is cut.
int LargoDeLinea(std::string_view texto, int objetivo) {
  const size_t anterior = texto.rfind(' ', objetivo - 1);
  const int adelante = static_cast<int>(std::min(texto.find(' ', objetivo - 1), texto.size()));
  // With no blank behind, the line runs on to the end of the word, or is cut at 60.
  if (anterior == std::string_view::npos) return std::min(adelante, kAnchoDeLinea);
  const int atras = static_cast<int>(anterior);
  // The later blank wins if it fits and the midpoint of the two falls short of the target. For a
  // target of 40, blanks at 35 and 43 give 39, so the line takes 43; blanks at 35 and 47 give 41,
  // so it takes 35.
  return adelante <= kAnchoDeLinea && (adelante + atras) / 2 < objetivo ? adelante : atras;
}

void ParteParrafo(std::string_view parrafo, std::vector<std::string>& lineas) {
  const int largo = Largo(parrafo);
  // 130 characters need three lines, each aiming at 130 / 3 + 1 = 44, which avoids two full lines
  // and a short rest. An empty paragraph adds no line at all.
  const int objetivo = largo <= kAnchoDeLinea ? largo : largo / (largo / kAnchoDeLinea + 1) + 1;
  while (!parrafo.empty()) {
    const int corte = Largo(parrafo) <= objetivo ? Largo(parrafo) : LargoDeLinea(parrafo, objetivo);
    lineas.emplace_back(parrafo.substr(0, corte));
    parrafo.remove_prefix(corte);
    // The blank at the cut belongs to neither line. Removing it also keeps the loop moving when
    // the cut is 0, which happens at a leading blank.
    if (parrafo.starts_with(' ')) parrafo.remove_prefix(1);
  }
}

std::vector<std::string> LineasDeMensaje(std::string_view texto) {
  std::vector<std::string> lineas;
  for (std::string& parrafo : Separa(texto, '\n')) {
    if (parrafo.ends_with('\r')) parrafo.pop_back();
    ParteParrafo(parrafo, lineas);
  }
  // Lines after the twelfth are dropped without notice.
  if (lineas.size() > kLineasQueCaben) lineas.resize(kLineasQueCaben);
  return lineas;
}

char Pregunta(std::string_view titulo, std::string_view texto, std::string_view botones,
              std::initializer_list<char> respuestas) {
  const Ventana caja = MensaBox(titulo, texto, botones, true);
  return EsperaUnaDe(respuestas);
}

}  // namespace

Ventana MensaBox(std::string_view titulo, std::string_view texto, std::string_view botones, bool conBeep) {
  if (conBeep) Beep();
  const std::vector<std::string> lineas = LineasDeMensaje(texto);
  const int cantidad = static_cast<int>(lineas.size());
  int ancho = 0;
  for (const std::string& linea : lineas) ancho = std::max(ancho, Largo(linea));
  // The footer may use the right margin, but the keys it names must be readable.
  if (Largo(botones) > ancho + 2) ancho = std::min(Largo(botones), kAnchoMaximo);

  // On 80 columns, a text 40 wide gets a box from column 18 to 63, with 17 free on either side.
  const Punto esquina = {(kColumnas - ancho - 6) / 2 + 1, (kFilas - cantidad - 7) / 2 + 4};
  Ventana caja({esquina.x, esquina.y, esquina.x + ancho + 5, esquina.y + cantidad + (botones.empty() ? 3 : 6)}, titulo,
               kInverso, kInverso);
  for (int i = 0; i < cantidad; ++i) {
    const std::string linea = Centrado(lineas[i], ancho);
    WriteStr({3, i + 2}, linea, kInverso);
    // Searched in the centred line, so that the offset is also the screen column. Only the first
    // "~~~" of a line is replaced.
    if (const size_t puntos = linea.find("~~~"); puntos != std::string::npos)
      WriteStr({3 + static_cast<int>(puntos), i + 2}, "...", kInversoParpadeante);
  }
  WriteStr({3, cantidad + 4}, Centrado(botones, ancho), kInverso);
  Refresca();
  return caja;
}

void Mensaje(std::string_view titulo, std::string_view texto) { Pregunta(titulo, texto, "ESC Sale", {CEsc}); }

bool MensajeConf(std::string_view titulo, std::string_view texto) {
  return Pregunta(titulo, texto, "[S] Si   [N],ESC Sale", {'S', 'N', CEsc}) == 'S';
}

bool MensajeConf2(std::string_view titulo, std::string_view texto, std::string_view botones) {
  return Pregunta(titulo, texto, botones, {CSave, CEsc}) == CSave;
}

Ventana ShowMsg(std::string_view texto) {
  // The box is fixed at the right and grows leftwards, so the cut keeps its left edge at column 4
  // or beyond.
  texto = texto.substr(0, kAnchoMaximo);
  Ventana aviso = Ventana::Inmediata({74 - CStrLen(texto), 21, 78, 23}, "", kInverso, kInverso | kMarcoSimple);
  WriteCStr({2, 1}, texto, kInverso, kInversoParpadeante);
  Refresca();
  return aviso;
}

Ventana ShowErr(std::string_view texto) {
  Beep();
  return ShowMsg(texto);
}

Ventana ShowActual() { return ShowMsg("Actualizando Archivos ~...~"); }

void ShowLock(std::string_view usuario) {
  const Ventana aviso = ShowErr("Registro bloqueado por " + std::string(usuario) + " ~...~");
  ReadChar();
}

// Other exceptions pass through, and whatever the work did before the failure stays done.
bool IntentaConArchivos(const std::function<void()>& trabajo) {
  try {
    trabajo();
    return true;
  } catch (const ErrorArchivo& error) {
    Mensaje(" ERROR !! ", error.what());
    return false;
  }
}

void WinHalt(std::string_view texto) { throw ErrorFatal(std::string(texto)); }

}  // namespace tizaro
