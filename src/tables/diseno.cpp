/*
 * Describes a table as a list of columns, each with the offset of its member in the record, and
 * uses it to turn records into engine rows and back without knowing their type. Agrega fills
 * campos_ and columnas_ in step, so one number serves both, and the indexes come later because
 * AgregaIndice looks for members among the columns. Codifica and CodificaClave fill rows,
 * Decodifica reads them, and Limite and Compara bound a walk. Each Forma must match its member's
 * real type, since the casts from void pointers check nothing.
 */
#include "tables/diseno.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

#include "engine/fila.h"
#include "util/texto.h"

namespace tizaro {

namespace {

constexpr int64_t kPesoDelTipoDeDocumento = 10'000'000'000;
constexpr int64_t kNumerosDeDocumento = 1'000'000'000;

using Tildes = Vector<char, 1, 4>;

template <class T>
T& Como(void* miembro) {
  return *static_cast<T*>(miembro);
}

template <class T>
const T& Como(const void* miembro) {
  return *static_cast<const T*>(miembro);
}

// A column may hold anything; what is no whole number of ours reads as 0.
int64_t Truncado(double numero) {
  // The bound keeps the cast within int64_t. NaN fails the comparison and gives 0 too, while 2.9
  // gives 2 and -2.9 gives -2.
  constexpr double kMaximo = 1e18;
  return std::abs(numero) < kMaximo ? static_cast<int64_t>(numero) : 0;
}

double NumeroDeDocumento(DocTipo documento) {
  return static_cast<double>(documento.Tipo * kPesoDelTipoDeDocumento + documento.Numero);
}

DocTipo DocumentoDeNumero(double valor) {
  // Type 3 with number 1234 is stored as 30000001234: dividing by 10^10 gives 3, and the remainder
  // by 10^9 gives 1234. One digit of the type and nine of the number come back.
  const int64_t numero = Truncado(valor);
  return {static_cast<int>(numero / kPesoDelTipoDeDocumento % 10), static_cast<int>(numero % kNumerosDeDocumento)};
}

int BitsDeTildes(const Tildes& tildes) {
  int bits = 0;
  // The first tilde is the lowest bit, so 'X', ' ', 'X', ' ' gives 1 + 4 = 5.
  for (size_t bit = 0; bit < tildes.items.size(); ++bit) bits |= (tildes.items[bit] == 'X') << bit;
  return bits;
}

Tildes TildesDeBits(int bits) {
  Tildes tildes;
  for (size_t bit = 0; bit < tildes.items.size(); ++bit) tildes.items[bit] = (bits >> bit & 1) ? 'X' : ' ';
  return tildes;
}

// Must give values on the same scale as NumeroDe, because Compara sets one against the other.
double ValorDeCampo(const PxFila& fila, int campo, PxTipo tipo) {
  if (tipo == PxTipo::Fecha) return fila.Fecha(campo);
  return tipo == PxTipo::Entero || tipo == PxTipo::Palabra ? fila.Entero(campo) : fila.Numero(campo);
}

}  // namespace

std::string Numerada(const char* prefijo, int numero, int digitos) { return prefijo + StrLCero(numero, digitos); }

void Diseno::S(std::string nombre, int& miembro) {
  Agrega({std::move(nombre), PxTipo::Entero}, Forma::Entero, &miembro);
}
void Diseno::S(std::string nombre, Cuota& miembro) {
  Agrega({std::move(nombre), PxTipo::Palabra}, Forma::Cuota, &miembro);
}
void Diseno::S(std::string nombre, Tildes& tildes) {
  Agrega({std::move(nombre), PxTipo::Entero}, Forma::Tildes, &tildes);
}
void Diseno::N(std::string nombre, int& miembro) {
  Agrega({std::move(nombre), PxTipo::Numero}, Forma::EnteroEnReal, &miembro);
}
void Diseno::N(std::string nombre, int64_t& miembro) {
  Agrega({std::move(nombre), PxTipo::Numero}, Forma::LargoEnReal, &miembro);
}
void Diseno::N(std::string nombre, double& miembro) {
  Agrega({std::move(nombre), PxTipo::Numero}, Forma::Real, &miembro);
}
void Diseno::N(std::string nombre, DocTipo& miembro) {
  Agrega({std::move(nombre), PxTipo::Numero}, Forma::Documento, &miembro);
}
void Diseno::Moneda(std::string nombre, double& miembro) {
  Agrega({std::move(nombre), PxTipo::Moneda}, Forma::Real, &miembro);
}
void Diseno::D(std::string nombre, Fecha& miembro) {
  Agrega({std::move(nombre), PxTipo::Fecha}, Forma::Fecha, &miembro);
}
void Diseno::A(std::string nombre, int largo, std::string& miembro) {
  Agrega({std::move(nombre), PxTipo::Texto, largo}, Forma::Texto, &miembro);
}
void Diseno::A(std::string nombre, char& miembro, char siEstaVacia) {
  Agrega({std::move(nombre), PxTipo::Texto, 1}, Forma::Letra, &miembro).siEstaVacia = siEstaVacia;
}
void Diseno::M(std::string nombre, int largo) {
  // A memo has no member, so it gets the start of the sample, at offset 0. AgregaIndice passes
  // over memos so as not to take one for the record's first member.
  Agrega({std::move(nombre), PxTipo::Memo, largo}, Forma::Memo, muestra_);
}

void Diseno::CicloYNumero(Cuota& miembro) {
  // Both columns share one member. The year must come just before the number, because Decodifica
  // looks for it there.
  Agrega({"CTA_CICLO", PxTipo::Entero}, Forma::AnioDeCuota, &miembro);
  Agrega({"CTA_NRO", PxTipo::Entero}, Forma::NroDeCuota, &miembro);
}

std::ptrdiff_t Diseno::LugarDe(const void* miembro) const {
  return static_cast<const char*>(miembro) - static_cast<const char*>(muestra_);
}

Diseno::Columna& Diseno::Agrega(PxCampo campo, Forma forma, const void* miembro) {
  campos_.push_back(std::move(campo));
  columnas_.push_back({.forma = forma, .lugar = LugarDe(miembro)});
  // The reference holds only until the next column is added, which may move the vector.
  return columnas_.back();
}

void Diseno::AgregaIndice(int numero, std::initializer_list<const void*> miembros) {
  PxIndice indice;
  // Entry n counts the fields that the first n members take. A Cuota stored in two columns
  // followed by an int gives 0, 2, 3.
  std::vector<int> camposPorMiembros{0};
  for (const void* miembro : miembros) {
    for (int campo = 0; campo < std::ssize(columnas_); ++campo) {
      if (columnas_[campo].lugar != LugarDe(miembro) || columnas_[campo].forma == Forma::Memo) continue;
      // Drops the columns already taken for this same member, so that the derived text takes their
      // place in the key.
      if (columnas_[campo].forma == Forma::Derivada) indice.resize(camposPorMiembros.back());
      indice.push_back(campo);
    }
    assert(std::ssize(indice) > camposPorMiembros.back() && "a member of the key has no column");
    camposPorMiembros.push_back(static_cast<int>(indice.size()));
  }
  // Indexes may be described in any order, and the place of a lower number stays empty until its
  // turn.
  indices_.resize(std::max<size_t>(indices_.size(), numero + 1));
  camposPorMiembros_.resize(indices_.size());
  indices_[numero] = std::move(indice);
  camposPorMiembros_[numero] = std::move(camposPorMiembros);
}

int Diseno::CamposDeClave(int indice, int miembros) const {
  const std::vector<int>& campos = camposPorMiembros_[indice];
  // Asking for more members than there are gives the whole key: with 0, 2, 3, one member is 2
  // fields and kTodaLaClave is 3.
  return miembros < std::ssize(campos) ? campos[miembros] : campos.back();
}

// What a column that is not a text stores for the record.
double Diseno::NumeroDe(const void* registro, int campo) const {
  const void* miembro = static_cast<const char*>(registro) + columnas_[campo].lugar;
  switch (columnas_[campo].forma) {
    case Forma::Cuota: return Como<Cuota>(miembro).CtaWord();
    case Forma::AnioDeCuota: return Como<Cuota>(miembro).Anio();
    case Forma::NroDeCuota: return Como<Cuota>(miembro).Nro();
    case Forma::Tildes: return BitsDeTildes(Como<Tildes>(miembro));
    case Forma::LargoEnReal: return static_cast<double>(Como<int64_t>(miembro));
    case Forma::Real: return Como<double>(miembro);
    case Forma::Documento: return NumeroDeDocumento(Como<DocTipo>(miembro));
    // Entero, EnteroEnReal and Fecha end here and are read as an int.
    default: return Como<int>(miembro);
  }
}

std::string Diseno::TextoDe(const void* registro, int campo) const {
  const Columna& columna = columnas_[campo];
  const void* miembro = static_cast<const char*>(registro) + columna.lugar;
  if (columna.forma == Forma::Derivada) return columna.calcula(miembro);
  return columna.forma == Forma::Letra ? std::string(1, Como<char>(miembro)) : Como<std::string>(miembro);
}

void Diseno::CodificaCampo(const void* registro, int campo, PxFila& fila) const {
  switch (campos_[campo].tipo) {
    case PxTipo::Entero:
    case PxTipo::Palabra: return fila.PonEntero(campo, static_cast<int>(NumeroDe(registro, campo)));
    case PxTipo::Numero:
    case PxTipo::Moneda: return fila.PonNumero(campo, NumeroDe(registro, campo));
    case PxTipo::Fecha: return fila.PonFecha(campo, static_cast<int>(NumeroDe(registro, campo)));
    case PxTipo::Texto: return fila.PonTexto(campo, TextoDe(registro, campo));
    // Memos are written apart, as TCursorNew::GrabaMemo does.
    case PxTipo::Memo: return;
  }
}

void Diseno::Codifica(const void* registro, PxFila& fila) const {
  fila.Limpia();
  for (int campo = 0; campo < std::ssize(columnas_); ++campo) CodificaCampo(registro, campo, fila);
}

void Diseno::CodificaClave(const void* registro, int indice, int miembros, PxFila& fila) const {
  fila.Limpia();
  // Counts fields, not members, so a Cuota in two columns uses up two.
  int dados = CamposDeClave(indice, miembros);
  for (int campo : indices_[indice]) {
    if (dados-- > 0)
      CodificaCampo(registro, campo, fila);
    else if (campos_[campo].tipo == PxTipo::Palabra)
      fila.PonEntero(campo, 0);  // the one type in which a blank is not the least value
  }
}

void Diseno::Decodifica(const PxFila& fila, void* registro) const {
  int campo = 0;
  for (const Columna& columna : columnas_) {
    void* miembro = static_cast<char*>(registro) + columna.lugar;
    switch (columna.forma) {
      case Forma::Entero: Como<int>(miembro) = fila.Entero(campo); break;
      case Forma::Cuota: Como<Cuota>(miembro) = Cuota::DeWord(fila.Entero(campo)); break;
      // The constructor takes the number first and then the year, which is in the column before.
      case Forma::NroDeCuota: Como<Cuota>(miembro) = Cuota(fila.Entero(campo), fila.Entero(campo - 1)); break;
      case Forma::Tildes: Como<Tildes>(miembro) = TildesDeBits(fila.Entero(campo)); break;
      case Forma::EnteroEnReal: Como<int>(miembro) = static_cast<int>(Truncado(fila.Numero(campo))); break;
      case Forma::LargoEnReal: Como<int64_t>(miembro) = Truncado(fila.Numero(campo)); break;
      case Forma::Real: Como<double>(miembro) = fila.Numero(campo); break;
      case Forma::Documento: Como<DocTipo>(miembro) = DocumentoDeNumero(fila.Numero(campo)); break;
      case Forma::Fecha: Como<Fecha>(miembro) = fila.Fecha(campo); break;
      case Forma::Texto: Como<std::string>(miembro) = fila.Texto(campo); break;
      case Forma::Letra:
        Como<char>(miembro) = fila.Texto(campo).empty() ? columna.siEstaVacia : fila.Texto(campo)[0];
        break;
      case Forma::AnioDeCuota:  // read with the number that follows it
      case Forma::Derivada:
      case Forma::Memo: break;
    }
    // Advances for skipped columns too, or the later ones would read the wrong field.
    ++campo;
  }
}

std::vector<double> Diseno::Limite(const void* registro, int indice, int miembros) const {
  std::vector<double> limite;
  for (int campo : std::span(indices_[indice]).first(CamposDeClave(indice, miembros))) {
    // Stops here even when numbers follow, because Compara pairs the limit with the key's fields
    // by position and a gap would shift them.
    if (campos_[campo].tipo == PxTipo::Texto) break;
    limite.push_back(NumeroDe(registro, campo));
  }
  return limite;
}

int Diseno::Compara(const PxFila& fila, int indice, const std::vector<double>& limite) const {
  // The first field that differs decides. Against the limit 5, 2 a row with 5, 1 gives -1, one
  // with 5, 2, 9 gives 0 and one with 6, 0 gives 1.
  for (size_t i = 0; i < limite.size(); ++i) {
    const int campo = indices_[indice][i];
    const double valor = ValorDeCampo(fila, campo, campos_[campo].tipo);
    if (valor != limite[i]) return valor < limite[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace tizaro
