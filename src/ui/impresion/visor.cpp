/*
 * Shows a print file in a window that scrolls both ways, and can save its lines as text. MiraFile
 * turns the file into lines once and gives them to a Vista, which holds just a position over them.
 * Each turn of the loop draws, reads a key and lets Vista move, until ESC or F8. Saving comes
 * after the loop, so the viewer closes once Exporta returns, whether or not a file was written.
 */
#include "ui/impresion/visor.h"

#include <algorithm>

#include "platform/archivos.h"
#include "ui/forms/form.h"
#include "ui/impresion/vista_previa.h"
#include "ui/mensajes.h"

namespace tizaro {
namespace {

constexpr int kAnchoDeVista = 78;
constexpr int kAltoDeVista = 20;

std::vector<std::string> LeeLineas(const Ruta& archivo) {
  try {
    return VistaPrevia(LeeArchivo(archivo).value_or(""));
  } catch (const ErrorArchivo&) {
    // Vista accepts an empty list: both its limits come out as 0 and each row is drawn blank.
    return {};
  }
}

// Bold that the line does not switch off again is not shown.
std::vector<Celda> CeldasDe(std::string_view linea, int desde) {
  std::vector<Celda> celdas;
  // Counting the marks first tells whether a later one can close the bold. With three marks, the
  // first leaves 2 and turns it on, the second turns it off, and the third leaves 0, so it stays
  // off.
  auto marcasPorDelante = std::ranges::count(linea, kMarcaDeNegrita);
  bool negrita = false;
  // Marks take no column, and those left of `desde` still switch the bold, so text stays right
  // when scrolled sideways. With `desde` at 2, two characters are skipped and the third fills the
  // first cell.
  for (const char caracter : linea) {
    if (caracter == kMarcaDeNegrita)
      negrita = --marcasPorDelante > 0 && !negrita;
    else if (--desde < 0)
      celdas.push_back({caracter, negrita ? kBrillante : kNormal});
  }
  // Cuts a long line or fills a short one with empty cells, so that drawing it covers what the row
  // showed before.
  celdas.resize(kAnchoDeVista);
  return celdas;
}

// The part of the report that is on the screen.
class Vista {
 public:
  // Keeps a reference, so the lines must outlive the view. The last position leaves a full screen:
  // 50 lines give 30, which shows indexes 30 to 49, and 20 lines or fewer give 0.
  explicit Vista(const std::vector<std::string>& lineas)
      : lineas_(lineas), ultimaLinea_(std::max(static_cast<int>(lineas.size()) - kAltoDeVista, 0)) {
    for (const std::string& linea : lineas) ultimaColumna_ = std::max(ultimaColumna_, Largo(linea) - kAnchoDeVista);
  }

  void Dibuja() const {
    for (int fila = 0; fila < kAltoDeVista; ++fila) {
      const size_t linea = linea_ + fila;
      WriteBuf({1, fila + 1}, CeldasDe(linea < lineas_.size() ? lineas_[linea] : "", columna_));
    }
  }

  void Mueve(char tecla) {
    switch (tecla) {
      case CNext: Paso(linea_, 1, ultimaLinea_); break;
      case CPrev: Paso(linea_, -1, ultimaLinea_); break;
      case CRight: Paso(columna_, 1, ultimaColumna_); break;
      case CLeft: Paso(columna_, -1, ultimaColumna_); break;
      case CPgDn: linea_ = std::min(linea_ + kAltoDeVista, ultimaLinea_); break;
      // Goes back one line less than a screen, so the line that was on top stays in sight: from 40
      // to 21, it becomes the bottom row.
      case CPgUp: linea_ = std::max(linea_ - (kAltoDeVista - 1), 0); break;
      case C_PgUp: linea_ = 0; break;
      case C_PgDn: linea_ = ultimaLinea_; break;
      case CHome: columna_ = 0; break;
      case CEnd: columna_ = ultimaColumna_; break;
      default: break;
    }
  }

 private:
  // A step past either end beeps and leaves the position alone, whereas the page keys stop at the
  // end silently.
  static void Paso(int& posicion, int paso, int ultima) {
    if (posicion + paso < 0 || posicion + paso > ultima)
      Beep();
    else
      posicion += paso;
  }

  const std::vector<std::string>& lineas_;
  // The top left corner of the view, and how far it can go.
  int linea_ = 0;
  int columna_ = 0;
  int ultimaLinea_;
  int ultimaColumna_ = 0;
};

bool PideNombre(std::string& nombre) {
  const Ventana ventana({12, 10, 68, 16}, " Graba en Archivo ", kInverso, kInverso);
  WriteStr({10, 4}, "F2: Confirma         ESC: Cancela", kInverso);
  Form form;
  form.Add<FStr>({2, 2}, " Nombre de Archivo: ", nombre, 30);
  return form.Confirma();
}

void Exporta(const std::vector<std::string>& lineas) {
  std::string nombre = "\\EXPORT.TXT";
  if (!PideNombre(nombre)) return;
  std::string texto;
  // Each line gets its own CR and LF, the last one included.
  for (const std::string& linea : lineas) texto.append(linea).append("\r\n");
  try {
    Archivo(RutaReal(nombre), Archivo::Modo::Vaciado).Escribe(0, texto);
  } catch (const ErrorArchivo&) {
    Mensaje(" ERROR !! ", "No puedo crear " + nombre + ".");
  }
}

}  // namespace

void MiraFile(const Ruta& archivo, std::string_view titulo) {
  const std::vector<std::string> lineas = LeeLineas(archivo);
  const Ventana ventana({1, 2, kColumnas, 24}, titulo, kBrillante, kBrillante | kMarcoSimple);
  BorraFila(kAltoDeVista + 1, kInverso);
  WriteStr({1, kAltoDeVista + 1}, " Comandos: ←↑↓→ PgUp PgDn Home End      F8: Graba en Archivo      ESC: Sale"_cp,
           kInverso);
  Vista vista(lineas);
  // Any value but the two exit keys serves here: it lets the first screen be drawn before a key is
  // read.
  char tecla = CSkip;
  while (tecla != CEsc && tecla != CF8) {
    vista.Dibuja();
    tecla = ReadChar();
    vista.Mueve(tecla);
  }
  if (tecla == CF8) Exporta(lineas);
}

}  // namespace tizaro
