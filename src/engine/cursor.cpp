/*
 * Moves a cursor through a table's index, and reads, writes and locks the rows it reaches. The
 * state is a row with a cached index position, which Ubicado works out again when the table's
 * version no longer matches. Moves go through AlDia, which first brings the motor up to date,
 * while Lee and LeeMemo use Ubicado alone. Inserta, Modifica and Borra open a Transaccion, check
 * for refusals, write through the motor and commit; an early return lets the transaction undo
 * itself.
 */
#include "engine/cursor.h"

#include <algorithm>
#include <cassert>

#include "engine/interno/motor.h"

namespace tizaro {

using motor::Bloqueo;
using motor::IdFila;
using motor::Indice;
using motor::kNinguna;
using motor::Motor;

// An open cursor. Its place is a row, not a position: the position is worked out again whenever the table changes.
class PxCursor::Estado {
 public:
  // Marca leads to Fila from anywhere. Reubica turns Fila into Hueco when the row's key is gone,
  // and goes back to Fila if a row with that key appears again. In HuecoAvisado, ConFila no longer
  // answers kPxFilaBorrada but kPxSinFila, or kPxTablaVacia when nothing is left.
  enum class Sitio {
    Ninguno,       // before the first row
    Fila,          // `posicion` is its row
    Hueco,         // its row is gone, and `posicion` is what followed it
    HuecoAvisado,  // the same, after Refresca has said so and found no row to go to
  };

  Estado(std::shared_ptr<Motor> suMotor, motor::Tabla& suTabla, std::vector<PxIndice> susIndices, int suOrden)
      : motor(std::move(suMotor)), tabla(suTabla), indices(std::move(susIndices)), orden(suOrden) {}
  Estado(const Estado&) = delete;
  // Gives back what AbreTabla took in Abre. The cursor's own share keeps the motor alive for this
  // even when its BaseDeDatos has gone.
  ~Estado() { motor->CierraTabla(tabla); }

  // Makes `indice`, `posicion` and `sitio` true of the table as this workstation has it.
  Estado& Ubicado() {
    // VaAFila and Ordena set the version to 0 to force this, so a table in use must not have that
    // version.
    if (version != tabla.Version()) Reubica();
    return *this;
  }
  Estado& AlDia() {
    motor->AlDia();
    return Ubicado();
  }

  bool Vacia() const { return indice->Cantidad() == 0; }
  const char* Bytes() const { return (*filas)[id]; }
  // Needs a row, present or deleted, because the lock's name is made from the key in its bytes.
  std::string CerrojoDeLaFila() const { return Motor::CerrojoDeFila(tabla, tabla.ClaveDe(Bytes())); }

  // Whether there is a row to work on.
  PxStatus ConFila() const {
    if (sitio == Sitio::Fila) return kPxOk;
    if (sitio == Sitio::Hueco) return kPxFilaBorrada;
    return Vacia() ? kPxTablaVacia : kPxSinFila;
  }

  // `destino` must be a real position in the current index, not Fin, as its row is looked up at
  // once.
  PxStatus VaA(Indice::Posicion destino, PxStatus respuesta = kPxOk) {
    posicion = destino;
    Marca((*indice)[destino]);
    return respuesta;
  }
  PxStatus VaAlFinal(PxStatus respuesta) { return VaA(indice->Anterior(indice->Fin()), respuesta); }
  // The position is left for later: most writes are followed by another.
  void VaAFila(IdFila fila) {
    Marca(fila);
    version = 0;
  }

  // Whether the others' locks let it replace this row (or none).
  PxStatus PuedeEscribir(IdFila antes) const {
    if (!motor->EnRed()) return kPxOk;
    if (motor->Ajeno(Motor::CerrojoDeEscritura(tabla), Bloqueo::Compartido)) return kPxTablaBloqueada;
    // The lock asked about is that of the cursor's own row, so `antes` has to be `id` or kNinguna;
    // an insert has no row to be locked.
    return antes != kNinguna && motor->Ajeno(CerrojoDeLaFila(), Bloqueo::Exclusivo) ? kPxFilaBloqueada : kPxOk;
  }

  // Writes `fila` in place of `antes` (or of none), within a transaction.
  PxStatus Graba(IdFila antes, const PxFila& fila) {
    assert(fila.bytes_.size() == tabla.Estructura().LargoDeFila());
    if (const PxStatus rechazo = PuedeEscribir(antes)) return rechazo;
    const IdFila conSuClave = tabla.Busca(fila.bytes_.data());
    if (conSuClave != kNinguna && conSuClave != antes) return kPxClaveRepetida;
    if (antes == kNinguna && tabla.Primario().Cantidad() >= motor::MaximoDeFilas(tabla.Estructura()))
      return kPxTablaLlena;

    // Starts from the old row's memos, so that a write which sets one of them keeps the rest.
    motor::Memos memos = antes == kNinguna ? motor::Memos(tabla.Estructura().Memos().size()) : filas->MemosDe(antes);
    for (const auto& [campo, texto] : fila.memos_) memos[NumeroDeMemo(campo)] = texto;
    const IdFila despues = tabla.Almacen()->Agrega(fila.bytes_.data(), std::move(memos));
    motor->Escribe(tabla, antes, despues);
    VaAFila(despues);
    return kPxOk;
  }

  // Memos are kept by their order among the memo fields: if those are fields 2 and 5, field 5
  // gives 1.
  size_t NumeroDeMemo(int campo) const {
    const std::vector<int>& memos = tabla.Estructura().Memos();
    assert(std::ranges::count(memos, campo) == 1);
    return std::ranges::find(memos, campo) - memos.begin();
  }

  const std::shared_ptr<Motor> motor;
  motor::Tabla& tabla;
  const std::vector<PxIndice> indices;
  int orden;

  Sitio sitio = Sitio::Ninguno;
  std::shared_ptr<const motor::Filas> filas;  // where `id` is, even if the table was loaded again since
  IdFila id = kNinguna;

  uint64_t version = 0;  // of the table when the next two were worked out
  const Indice* indice = nullptr;
  Indice::Posicion posicion;

 private:
  void Marca(IdFila fila) {
    sitio = Sitio::Fila;
    id = fila;
    if (filas != tabla.Almacen()) filas = tabla.Almacen();
  }

  void Reubica() {
    if (!tabla.Cargada()) motor->Carga(tabla);
    indice = &tabla.IndicePor(indices[orden]);
    version = tabla.Version();
    if (sitio == Sitio::Ninguno) return;
    // The old bytes stay readable through `filas`, so the row can be sought by its primary key
    // even after a reload.
    if (const IdFila actual = tabla.Busca(Bytes()); actual != kNinguna) {
      Marca(actual);
    } else if (sitio == Sitio::Fila) {
      sitio = Sitio::Hueco;
    }
    // Comes after Marca, so that a row whose indexed fields were changed is placed by its new
    // values. For a lost row the old bytes give the place where it would be.
    posicion = indice->DesdeFila(Bytes());
  }
};

PxCursor::PxCursor() = default;
PxCursor::PxCursor(PxCursor&& otro) noexcept = default;
PxCursor& PxCursor::operator=(PxCursor&& otro) noexcept = default;
PxCursor::~PxCursor() = default;

PxStatus PxCursor::Abre(BaseDeDatos& base, const PxEstructura& estructura, int indice) {
  Cierra();
  // The cast makes a negative number huge, so one comparison refuses both ends.
  if (static_cast<size_t>(indice) >= estructura.Indices().size()) return kPxIndiceInexistente;
  motor::Tabla* tabla = nullptr;
  if (const PxStatus rechazo = base.motor_->AbreTabla(estructura, tabla)) return rechazo;
  estado_ = std::make_unique<Estado>(base.motor_, *tabla, estructura.Indices(), indice);
  return kPxOk;
}

void PxCursor::Cierra() { estado_.reset(); }

PxStatus PxCursor::Ordena(int indice) {
  if (static_cast<size_t>(indice) >= estado_->indices.size()) return kPxIndiceInexistente;
  if (estado_->orden != indice) estado_->version = 0;
  estado_->orden = indice;
  return kPxOk;
}

// Moving

PxStatus PxCursor::Refresca() {
  Estado& yo = estado_->AlDia();
  if (yo.sitio != Estado::Sitio::Hueco) return kPxOk;
  // Set first, so that the loss is reported once: VaA replaces it with Fila when a row follows,
  // and otherwise the next call answers kPxOk.
  yo.sitio = Estado::Sitio::HuecoAvisado;
  return yo.posicion == yo.indice->Fin() ? kPxFilaBorrada : yo.VaA(yo.posicion, kPxFilaBorrada);
}

PxStatus PxCursor::Primero() {
  Estado& yo = estado_->AlDia();
  return yo.Vacia() ? kPxTablaVacia : yo.VaA(Indice::Inicio());
}

PxStatus PxCursor::Ultimo() {
  Estado& yo = estado_->AlDia();
  return yo.Vacia() ? kPxTablaVacia : yo.VaAlFinal(kPxOk);
}

PxStatus PxCursor::Siguiente() {
  Estado& yo = estado_->AlDia();
  if (yo.Vacia()) return kPxTablaVacia;
  if (yo.sitio == Estado::Sitio::Ninguno) return yo.VaA(Indice::Inicio());
  // In a gap `posicion` is already the next row. With B deleted from A, B, C it is C: Siguiente
  // goes there without advancing, and Anterior goes to A.
  const Indice::Posicion destino = yo.sitio == Estado::Sitio::Fila ? yo.indice->Siguiente(yo.posicion) : yo.posicion;
  return destino == yo.indice->Fin() ? yo.VaAlFinal(kPxFinDeTabla) : yo.VaA(destino);
}

PxStatus PxCursor::Anterior() {
  Estado& yo = estado_->AlDia();
  if (yo.Vacia()) return kPxTablaVacia;
  if (yo.sitio == Estado::Sitio::Ninguno || yo.posicion == Indice::Inicio())
    return yo.VaA(Indice::Inicio(), kPxInicioDeTabla);
  return yo.VaA(yo.indice->Anterior(yo.posicion));
}

PxStatus PxCursor::Busca(const PxFila& clave) {
  Estado& yo = estado_->AlDia();
  assert(clave.bytes_.size() == yo.tabla.Estructura().LargoDeFila());
  if (yo.Vacia()) return kPxTablaVacia;
  const Indice::Posicion destino = yo.indice->DesdeCampos(clave.bytes_.data());
  if (destino == yo.indice->Fin()) return yo.VaAlFinal(kPxFinDeTabla);
  yo.VaA(destino);
  return yo.indice->Criterio().ComparaCampos(yo.Bytes(), clave.bytes_.data()) == 0 ? kPxOk : kPxNoEncontrado;
}

PxStatus PxCursor::VaANumero(int numero) {
  Estado& yo = estado_->AlDia();
  if (yo.Vacia()) return kPxTablaVacia;
  if (numero < 1 || static_cast<size_t>(numero) > yo.indice->Cantidad()) return kPxSinFila;
  return yo.VaA(yo.indice->PosicionDe(numero - 1));
}

int PxCursor::Numero() {
  const Estado& yo = estado_->AlDia();
  return yo.sitio == Estado::Sitio::Fila ? yo.indice->NumeroDe(yo.posicion) + 1 : 0;
}

int PxCursor::Cantidad() { return estado_->AlDia().indice->Cantidad(); }

std::string PxCursor::Clave() const {
  return estado_->sitio == Estado::Sitio::Ninguno ? "" : std::string(estado_->tabla.ClaveDe(estado_->Bytes()));
}

PxStatus PxCursor::VaAClave(std::string_view clave) {
  Estado& yo = estado_->AlDia();
  // The table's Busca gets a bare pointer, so the length is checked first. The empty key that
  // Clave gives on no row is refused this way.
  const IdFila fila = clave.size() == yo.tabla.Estructura().LargoDeClave() ? yo.tabla.Busca(clave.data()) : kNinguna;
  if (fila == kNinguna) return kPxFilaBorrada;
  yo.VaAFila(fila);
  return kPxOk;
}

// Reading and writing

PxStatus PxCursor::Lee(PxFila& fila) {
  const Estado& yo = estado_->Ubicado();
  if (const PxStatus sinFila = yo.ConFila()) return sinFila;
  assert(fila.bytes_.size() == yo.tabla.Estructura().LargoDeFila());
  std::copy_n(yo.Bytes(), fila.bytes_.size(), fila.bytes_.data());
  // memos_ holds texts waiting to be written; left in place, they would go into this row with the
  // next Modifica.
  fila.memos_.clear();
  return kPxOk;
}

std::string PxCursor::LeeMemo(int campo) {
  const Estado& yo = estado_->Ubicado();
  return yo.ConFila() == kPxOk ? yo.filas->MemosDe(yo.id)[yo.NumeroDeMemo(campo)] : "";
}

PxStatus PxCursor::Inserta(PxFila& fila) {
  Estado& yo = *estado_;
  Transaccion transaccion(*yo.motor);
  // Graba needs the table loaded but not the cursor's place, so Ubicado is not called.
  if (!yo.tabla.Cargada()) yo.motor->Carga(yo.tabla);
  if (const PxStatus rechazo = yo.Graba(kNinguna, fila)) return rechazo;
  transaccion.Commit();
  fila.memos_.clear();
  return kPxOk;
}

PxStatus PxCursor::Modifica(PxFila& fila) {
  // Begun before the row is located, so that no other workstation can change it between the look
  // and the write.
  Transaccion transaccion(*estado_->motor);
  Estado& yo = estado_->Ubicado();
  if (const PxStatus sinFila = yo.ConFila()) return sinFila;
  if (const PxStatus rechazo = yo.Graba(yo.id, fila)) return rechazo;
  transaccion.Commit();
  fila.memos_.clear();
  return kPxOk;
}

PxStatus PxCursor::Borra() {
  Transaccion transaccion(*estado_->motor);
  Estado& yo = estado_->Ubicado();
  if (const PxStatus sinFila = yo.ConFila()) return sinFila;
  if (const PxStatus rechazo = yo.PuedeEscribir(yo.id)) return rechazo;
  // The cursor is not moved here: at its next use Reubica misses the key and puts it in the gap.
  yo.motor->Escribe(yo.tabla, yo.id, kNinguna);
  transaccion.Commit();
  return kPxOk;
}

// Locks

PxStatus PxCursor::BloqueaFila() {
  if (!estado_->motor->EnRed()) {
    // Done even though no lock can be taken, so that a Lee after this sees the latest commits.
    estado_->motor->AlDia();
    return kPxSinRed;
  }
  // In the turn to write, so that no one is half way through changing the row.
  const Transaccion turno(*estado_->motor);
  const Estado& yo = estado_->Ubicado();
  if (const PxStatus sinFila = yo.ConFila()) return sinFila;
  // `turno` is never committed: nothing was written, so its end just gives up the turn, and the
  // lock stays.
  return yo.motor->Bloquea(yo.CerrojoDeLaFila(), Bloqueo::Exclusivo, kPxFilaBloqueada);
}

void PxCursor::DesbloqueaFila(std::string_view clave) {
  estado_->motor->Desbloquea(Motor::CerrojoDeFila(estado_->tabla, clave), Bloqueo::Exclusivo);
}

bool PxCursor::FilaBloqueada() {
  const Estado& yo = estado_->AlDia();
  return yo.ConFila() == kPxOk && yo.motor->Ajeno(yo.CerrojoDeLaFila(), Bloqueo::Exclusivo);
}

namespace {

// pxFL is the exclusive form of the lock that every open table shares; pxWL and pxPWL are the two forms of another.
std::string CerrojoDe(const motor::Tabla& tabla, PXLockMode modo) {
  return modo == pxFL ? Motor::CerrojoDeUso(tabla) : Motor::CerrojoDeEscritura(tabla);
}

Bloqueo FormaDe(PXLockMode modo) { return modo == pxPWL ? Bloqueo::Compartido : Bloqueo::Exclusivo; }

}  // namespace

PxStatus PxCursor::BloqueaTabla(PXLockMode modo) {
  // pxPFL takes no lock, so DesbloqueaTabla has nothing to release for it either.
  if (modo == pxPFL) return estado_->motor->EnRed() ? kPxOk : kPxSinRed;
  return estado_->motor->Bloquea(CerrojoDe(estado_->tabla, modo), FormaDe(modo), kPxTablaBloqueada);
}

void PxCursor::DesbloqueaTabla(PXLockMode modo) {
  if (modo != pxPFL) estado_->motor->Desbloquea(CerrojoDe(estado_->tabla, modo), FormaDe(modo));
}

}  // namespace tizaro
