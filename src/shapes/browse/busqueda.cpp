#include "shapes/browse/busqueda.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tables/cursor.h"
#include "ui/mensajes.h"
#include "ui/teclas.h"

namespace tizaro {

namespace {

constexpr int kFilasVisibles = 11;
constexpr int kFilasPorPagina = kFilasVisibles - 1;
constexpr int kFilaInicial = 5;  // counted from 0, as all the list's rows are here
constexpr int kArriba = 8, kAbajo = 23, kDerecha = 77;
constexpr int kPrimeraLinea = 4;
constexpr const char* kTituloDeAviso = " Atención !!! "_cp;

// Every move reads the rows on view afresh, by their positions relative to the highlighted one. Before it, the row that
// the move counts on is checked, so that the highlight never lands on something other than what the user aimed at.
class Explorador {
 public:
  explicit Explorador(const TBuscaGral& busqueda)
      : busqueda_(busqueda),
        lector_(busqueda.tabla.NuevoCursor(busqueda.indice)),
        resaltada_(busqueda.tabla.NuevoCursor(busqueda.indice)) {}

  bool Run() {
    const bool hayFila = ExigeComun(lector_->LeeTabla(busqueda_.registro, IxLectura::SKey)) == kPxOk;
    Llena(hayFila ? lector_->Motor().Numero() : Total() + 1, kFilaInicial);
    while (!filas_.empty()) {
      Muestra();
      const char tecla = ReadChar();
      if (tecla == CEsc || (tecla == CSave && busqueda_.saleConF2)) return false;
      if (tecla == CEnter && Elige()) return true;
      Mueve(tecla);
    }
    return false;
  }

 private:
  struct Fila {
    std::string clave;
    std::string linea;
  };

  int Total() const { return busqueda_.tabla.Cant(); }
  int Ultima() const { return static_cast<int>(filas_.size()) - 1; }

  bool LeeNumero(int numero) {
    lector_->NumReg = numero;
    return ExigeComun(lector_->LeeTabla(busqueda_.registro, IxLectura::Num)) == kPxOk;
  }

  // Highlights the record at that position, on that row if there are enough records before it.
  void Llena(int numero, int fila) {
    const int primero = std::max(std::min(numero - fila, Total()), 1);
    filas_.clear();
    while (std::ssize(filas_) < kFilasVisibles && LeeNumero(primero + static_cast<int>(filas_.size())))
      filas_.push_back({lector_->Motor().Clave(), busqueda_.linea()});
    if (filas_.empty()) return Mensaje(" Información "_cp, "El archivo se encuentra vacío. No hay nada que mostrar"_cp);
    actual_ = std::min(numero - primero, Ultima());
    resaltada_->VaA(filas_[actual_].clave);
  }

  // Reads the record shown on that row and notes where the highlighted one is now. If another workstation has removed
  // either, or changed what lies between them, it brings the window up to date, says so and answers false.
  bool Verifica(int fila) {
    const bool sigue = resaltada_->Motor().Refresca() == kPxOk;
    numero_ = resaltada_->Motor().Numero();
    if (sigue && LeeNumero(numero_ + fila - actual_) && lector_->Motor().Clave() == filas_[fila].clave) return true;

    Llena(numero_ > 0 ? numero_ : Total() + 1, actual_);
    if (filas_.empty()) return false;
    Muestra();
    Mensaje(kTituloDeAviso,
            "El Registro pedido ha sido modificado o borrado por otro usuario. "
            "La tabla en pantalla ya ha sido actualizada.");
    return false;
  }

  bool Elige() {
    if (!Verifica(actual_)) return false;
    if (busqueda_.alElegir()) return true;
    if (Verifica(actual_)) Llena(numero_, actual_);
    return false;
  }

  void Mueve(char tecla) {
    switch (tecla) {
      case CPrev: return Paso(-1);
      case CNext: return Paso(1);
      case CPgUp: return Pagina(-1);
      case CPgDn: return Pagina(1);
      case CHome: return VaAFila(0);
      case CEnd: return VaAFila(Ultima());
      case C_PgUp: return Llena(1, 0);
      case C_PgDn: return VaAlFinal();
      default: return;
    }
  }

  void VaAFila(int fila) {
    if (Verifica(fila)) Llena(numero_ + fila - actual_, fila);
  }

  void Paso(int sentido) {
    if (!Verifica(std::clamp(actual_ + sentido, 0, Ultima()))) return;
    const int destino = numero_ + sentido;
    if (destino < 1 || destino > Total()) return Beep();
    Llena(destino, std::clamp(actual_ + sentido, 0, kFilasVisibles - 1));
  }

  // The records move under the highlight; when there are no more that way, it goes to the edge.
  void Pagina(int sentido) {
    const int borde = sentido < 0 ? 0 : Ultima();
    if (!Verifica(borde)) return;
    const int numeroDelBorde = numero_ + borde - actual_;
    const int restantes = sentido < 0 ? numeroDelBorde - 1 : Total() - numeroDelBorde;
    if (restantes > 0) return Llena(numero_ + sentido * std::min(restantes, kFilasPorPagina), actual_);
    if (actual_ == borde) return Beep();
    Llena(numeroDelBorde, borde);
  }

  void VaAlFinal() {
    if (Total() > 0) return Llena(Total(), kFilasVisibles - 1);
    filas_.clear();
    Mensaje(kTituloDeAviso, "Todos los registros del archivo han sido borrados por otro usario.");
  }

  void Muestra() const {
    for (int fila = 0; fila < kFilasVisibles; ++fila) {
      BorraFila(kPrimeraLinea + fila, kInverso);
      if (fila <= Ultima())
        WriteStr({2, kPrimeraLinea + fila}, filas_[fila].linea, fila == actual_ ? kBrillante : kInverso);
    }
    GotoXY({2, kPrimeraLinea + actual_});
  }

  const TBuscaGral& busqueda_;
  std::unique_ptr<TCursorNew> lector_;
  std::unique_ptr<TCursorNew> resaltada_;  // stays with the highlighted record, or in the gap that it leaves
  std::vector<Fila> filas_;                // empty when there is nothing to show, which ends the search
  int actual_ = 0;
  int numero_ = 0;  // the highlighted record's position, as of the last Verifica
};

}  // namespace

bool TBuscaGral::Run() const {
  const Ventana ventana({kDerecha - ancho - 3, kArriba, kDerecha, kAbajo}, titulo, kInverso, kInverso);
  WriteStr({2, 2}, encabezado, kInverso);
  WriteChar({1, 3}, ancho + 2, U'─'_cp, kInverso);
  return Explorador(*this).Run();
}

}  // namespace tizaro
