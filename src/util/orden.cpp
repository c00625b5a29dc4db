#include "util/orden.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "util/carpetas.h"
#include "util/temporal.h"

namespace tizaro {

// The records as one long array, of which only the pages used last are in memory.
class TSort::Paginas {
 public:
  explicit Paginas(size_t largo) : largo_(largo), porPagina_(static_cast<int64_t>(kLargoDePagina / largo)) {}

  // The address stays good while fewer than kEnMemoria other pages are asked for.
  const std::byte* ParaLeer(int64_t registro) { return Direccion(registro, false); }
  std::byte* ParaCambiar(int64_t registro) { return Direccion(registro, true); }

  // The code for the ErrorArchivo that was just thrown.
  int Falla() const { return falla_; }

 private:
  static constexpr int kEnMemoria = 8;

  struct Marco {
    std::vector<std::byte> bytes;
    int64_t pagina = -1;
    int64_t ultimoUso = 0;
    bool cambiado = false;
  };

  std::byte* Direccion(int64_t registro, bool cambia) {
    const auto pagina = static_cast<size_t>(registro / porPagina_);
    const bool nueva = pagina == marcoDe_.size();
    if (nueva) marcoDe_.push_back(nullptr);
    Marco& marco = marcoDe_[pagina] ? *marcoDe_[pagina] : Trae(static_cast<int64_t>(pagina), nueva);
    marco.ultimoUso = ++usos_;
    marco.cambiado |= cambia;
    return marco.bytes.data() + static_cast<size_t>(registro % porPagina_) * largo_;
  }

  Marco& Trae(int64_t pagina, bool nueva) {
    Marco& marco = *std::ranges::min_element(marcos_, {}, &Marco::ultimoUso);
    if (marco.cambiado) Graba(marco);
    if (marco.pagina >= 0) marcoDe_[marco.pagina] = nullptr;
    marco.bytes.resize(kLargoDePagina);
    marco.pagina = pagina;
    if (!nueva) Lee(marco);
    marcoDe_[pagina] = &marco;
    return marco;
  }

  void Graba(Marco& marco) {
    falla_ = kSortNoCrea;
    if (!archivo_) archivo_.emplace(TmpPath);
    // Writing past the end of a file that was cut short would hide the loss behind zeros.
    falla_ = kSortNoLee;
    if (archivo_->Tamano() < tamano_) throw ErrorArchivo(archivo_->Nombre(), EIO);
    falla_ = kSortNoEscribe;
    archivo_->Escribe(Posicion(marco), {reinterpret_cast<const char*>(marco.bytes.data()), kLargoDePagina});
    tamano_ = archivo_->Tamano();
    marco.cambiado = false;
  }

  void Lee(Marco& marco) {
    falla_ = kSortNoLee;
    const std::string bytes = archivo_.value().Lee(Posicion(marco), kLargoDePagina);
    if (bytes.size() < kLargoDePagina) throw ErrorArchivo(archivo_->Nombre(), EIO);
    std::memcpy(marco.bytes.data(), bytes.data(), kLargoDePagina);
  }

  static int64_t Posicion(const Marco& marco) { return marco.pagina * static_cast<int64_t>(kLargoDePagina); }

  size_t largo_;
  int64_t porPagina_;
  std::array<Marco, kEnMemoria> marcos_;
  std::vector<Marco*> marcoDe_;  // by page; null for one that is only in the file
  int64_t usos_ = 0;
  std::optional<ArchivoTemporal> archivo_;
  int64_t tamano_ = 0;
  int falla_ = 0;
};

TSort::TSort(size_t largoDeRegistro) : largo_(largoDeRegistro) { Truncate(); }

TSort::~TSort() = default;

void TSort::Truncate() {
  paginas_ = std::make_unique<Paginas>(largo_);
  cantidad_ = 0;
  error_ = 0;
}

void TSort::Write(const void* registro) {
  if (error_ != 0) return;
  try {
    std::memcpy(paginas_->ParaCambiar(cantidad_), registro, largo_);
    ++cantidad_;
  } catch (const ErrorArchivo&) {
    error_ = paginas_->Falla();
  }
}

void TSort::Read(int64_t posicion, void* registro) {
  if (error_ != 0 || posicion < 0 || posicion >= cantidad_)
    throw ErrorFatal("Error en TurboSort : " + std::to_string(error_ != 0 ? error_ : kSortNoLee));
  std::memcpy(registro, paginas_->ParaLeer(posicion), largo_);
}

int TSort::TurboSort(const EsMenor& esMenor) {
  if (error_ != 0) return error_;
  try {
    std::vector<std::byte> pivote(largo_);
    QuickSort(0, cantidad_ - 1, esMenor, pivote.data());
  } catch (const ErrorArchivo&) {
    error_ = paginas_->Falla();
  }
  return error_;
}

// The pivot and the exchanges decide where equal records end up, and so the order in which reports print them.
void TSort::QuickSort(int64_t primero, int64_t ultimo, const EsMenor& esMenor, std::byte* pivote) {
  while (primero < ultimo) {
    std::memcpy(pivote, paginas_->ParaLeer((primero + ultimo) / 2), largo_);
    int64_t sube = primero;
    int64_t baja = ultimo;
    while (sube <= baja) {
      while (sube < ultimo && esMenor(paginas_->ParaLeer(sube), pivote)) ++sube;
      while (baja > primero && esMenor(pivote, paginas_->ParaLeer(baja))) --baja;
      if (sube > baja) break;
      std::byte* const uno = paginas_->ParaCambiar(sube++);
      std::byte* const otro = paginas_->ParaCambiar(baja--);
      if (uno != otro) std::swap_ranges(uno, uno + largo_, otro);
    }
    // Only the smaller part recurses, which keeps the stack shallow.
    if (baja - primero < ultimo - sube) {
      QuickSort(primero, baja, esMenor, pivote);
      primero = sube;
    } else {
      QuickSort(sube, ultimo, esMenor, pivote);
      ultimo = baja;
    }
  }
}

}  // namespace tizaro
