// A table's columns and indexes, each tied to members of its record. Only the file that defines a table includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/estructura.h"
#include "tables/tabla.h"
#include "util/cuota.h"
#include "util/documento.h"
#include "util/fechas.h"
#include "util/vector.h"

namespace tizaro {

class PxFila;

// Filled by naming the columns in the table's order, each with the member of a sample record that holds its value.
// The catalogue, the engine's structure and the conversions between rows and records all come from it.
class Diseno {
 public:
  explicit Diseno(const void* muestra) : muestra_(muestra) {}

  // A 16-bit number.
  void S(std::string nombre, int& miembro);
  void S(std::string nombre, Cuota& miembro);
  void S(std::string nombre, Vector<char, 1, 4>& tildes);  // a bit for each 'X'
  // A floating-point number; whole members are truncated when read.
  void N(std::string nombre, int& miembro);
  void N(std::string nombre, int64_t& miembro);
  void N(std::string nombre, double& miembro);
  void N(std::string nombre, DocTipo& miembro);  // type * 10^10 + number
  void Moneda(std::string nombre, double& miembro);
  void D(std::string nombre, Fecha& miembro);
  void A(std::string nombre, int largo, std::string& miembro);
  void A(std::string nombre, char& miembro, char siEstaVacia = ' ');
  void M(std::string nombre, int largo);
  // The two columns CTA_CICLO and CTA_NRO.
  void CicloYNumero(Cuota& miembro);
  // A text worked out from the member at every write and never read back. An index on that member orders by it.
  template <class T>
  void Derivada(std::string nombre, int largo, T& miembro, auto calcula) {
    Agrega({std::move(nombre), PxTipo::Texto, largo}, Forma::Derivada, &miembro).calcula =
        [calcula](const void* valor) { return std::string(std::invoke(calcula, *static_cast<const T*>(valor))); };
  }

  // After its columns.
  template <class R, class... Miembros>
  void Indice(const IndiceTipo<R, Miembros...>& indice) {
    const R& muestra = *static_cast<const R*>(muestra_);
    std::apply([&](auto... miembro) { AgregaIndice(indice.numero, {&(muestra.*miembro)...}); }, indice.miembros);
  }

  // A new installation keeps the table in the accounting folder.
  void EnCompras() { enCompras_ = true; }
  bool EstaEnCompras() const { return enCompras_; }

  const std::vector<PxCampo>& Campos() const { return campos_; }
  const std::vector<PxIndice>& Indices() const { return indices_; }
  PxEstructura Estructura(std::string ruta) const { return {std::move(ruta), campos_, indices_}; }

  void Codifica(const void* registro, PxFila& fila) const;
  void Decodifica(const PxFila& fila, void* registro) const;

  static constexpr int kTodaLaClave = std::numeric_limits<int>::max();
  // The least key of the index whose first `miembros` members are those of the record.
  void CodificaClave(const void* registro, int indice, int miembros, PxFila& fila) const;
  // Those members as numbers, up to the first text. Unlike a key's, they need not be values that a column can hold.
  std::vector<double> Limite(const void* registro, int indice, int miembros) const;
  // Negative, zero or positive as the row comes before the limit, begins with it or comes after it.
  int Compara(const PxFila& fila, int indice, const std::vector<double>& limite) const;

 private:
  enum class Forma : uint8_t {
    Entero,
    Cuota,
    AnioDeCuota,
    NroDeCuota,
    Tildes,
    EnteroEnReal,
    LargoEnReal,
    Real,
    Documento,
    Fecha,
    Texto,
    Letra,
    Derivada,
    Memo,
  };
  struct Columna {
    Forma forma;
    std::ptrdiff_t lugar;  // of its member within the record
    char siEstaVacia = ' ';
    std::function<std::string(const void*)> calcula;
  };

  std::ptrdiff_t LugarDe(const void* miembro) const;
  Columna& Agrega(PxCampo campo, Forma forma, const void* miembro);
  void AgregaIndice(int numero, std::initializer_list<const void*> miembros);
  int CamposDeClave(int indice, int miembros) const;
  double NumeroDe(const void* registro, int campo) const;
  std::string TextoDe(const void* registro, int campo) const;
  void CodificaCampo(const void* registro, int campo, PxFila& fila) const;

  const void* muestra_;  // only while it is being filled
  bool enCompras_ = false;
  std::vector<PxCampo> campos_;
  std::vector<Columna> columnas_;
  std::vector<PxIndice> indices_;
  std::vector<std::vector<int>>
      camposPorMiembros_;  // for each index, how many fields its first 0, 1, 2... members take
};

// "MAT_" and 7 in two digits is "MAT_07".
std::string Numerada(const char* prefijo, int numero, int digitos = 1);

template <class R>
Tabla<R>::Tabla(std::string nombre, void (*describe)(Diseno&, R&))
    : TPxEstado(std::move(nombre), [describe] {
        R muestra{};
        auto diseno = std::make_shared<Diseno>(&muestra);
        describe(*diseno, muestra);
        diseno->Indice(R::kClave);
        return diseno;
      }()) {}

}  // namespace tizaro
