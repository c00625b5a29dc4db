// A table of records. R is a plain struct whose kClave names its primary key; diseno.h gives it its columns.
//
//   if (const auto grado = Grado.Busca(101)) ...
//   for (const RCCTipo& movimiento : CC.Con(alumno.Doc)) ...
//   for (const RCMovTipo& linea : CMov.Por(IdxCMovLeg).Entre(cuenta, desde, hasta)) ...
//   if (!CC.Graba(movimiento)) ...
//
// Tables need no opening or closing. Searches and walks leave no trace in the table, so they can be nested at will;
// only Lee, for stepping to and fro, keeps a place in it. Every read sees what other workstations have committed.
// Ordinary failures are an empty optional or false; any other is an ErrorFatal. Writing a row or a table that another
// workstation has locked is an ordinary failure too, which Bloqueada tells apart; lock first where the user must know.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "tables/estado.h"
#include "tables/indice.h"
#include "tables/recorrido.h"

namespace tizaro {

template <class R>
class Tabla : public TPxEstado {
 public:
  // The table in the order of one index. Values are those of the key's members, from the first; ties go by primary key.
  template <class... Miembros>
  class Vista {
   public:
    Vista(Tabla& tabla, const IndiceTipo<R, Miembros...>& indice) : tabla_(tabla), indice_(indice) {}

    // The first row with this whole key.
    std::optional<R> Busca(const Miembros&... clave) const { return Lee(indice_.Clave(clave...), IxLectura::Key); }
    std::optional<R> Ultimo() const { return Lee({}, IxLectura::Last); }

    Recorrido<R> Todos() const { return Desde(); }

    // From the first row at or after these values to the end of the table.
    template <class... Valores>
    Recorrido<R> Desde(const Valores&... valores) const {
      const R desde = indice_.Clave(valores...);
      return Recorre({&desde, sizeof...(Valores)}, {});
    }

    // The rows whose key begins with these values.
    template <class... Valores>
    Recorrido<R> Con(const Valores&... valores) const {
      static_assert(kSinTextos, "a text key is for Busca and Desde");
      const R clave = indice_.Clave(valores...);
      return Recorre({&clave, sizeof...(Valores)}, {&clave, sizeof...(Valores)});
    }

    // Like Con, but the last two values are the least and the greatest of one member, both included.
    template <class... Valores>
    Recorrido<R> Entre(const Valores&... valores) const {
      static_assert(kSinTextos, "a text key is for Busca and Desde");
      constexpr size_t kIguales = sizeof...(Valores) - 2;
      const auto dados = std::tie(valores...);
      return [&]<size_t... I>(std::index_sequence<I...>) {
        const R desde = indice_.Clave(std::get<I>(dados)..., std::get<kIguales>(dados));
        const R hasta = indice_.Clave(std::get<I>(dados)..., std::get<kIguales + 1>(dados));
        return Recorre({&desde, kIguales + 1}, {&hasta, kIguales + 1});
      }(std::make_index_sequence<kIguales>{});
    }

   private:
    static constexpr bool kSinTextos = (std::is_trivially_copyable_v<Miembros> && ...);

    std::optional<R> Lee(R registro, IxLectura modo) const {
      if (!tabla_.LeeAparte(&registro, indice_.numero, modo)) return std::nullopt;
      return registro;
    }

    Recorrido<R> Recorre(Cota desde, Cota hasta) const {
      return Recorrido<R>([lee = tabla_.Recorre(indice_.numero, desde, hasta)](R& fila) { return lee(&fila); });
    }

    Tabla& tabla_;
    IndiceTipo<R, Miembros...> indice_;
  };

  Tabla(std::string nombre, void (*describe)(Diseno&, R&));  // defined in diseno.h
  // The same table as another workstation sees it.
  Tabla(const Tabla& tabla, BaseDeDatos& base) : TPxEstado(tabla, base) {}

  template <class... Miembros>
  Vista<Miembros...> Por(const IndiceTipo<R, Miembros...>& indice) {
    return {*this, indice};
  }

  // As a Vista's, by primary key.
  std::optional<R> Busca(const auto&... clave) { return Por(R::kClave).Busca(clave...); }
  std::optional<R> Ultimo() { return Por(R::kClave).Ultimo(); }
  Recorrido<R> Todos() { return Por(R::kClave).Todos(); }
  Recorrido<R> Desde(const auto&... valores) { return Por(R::kClave).Desde(valores...); }
  Recorrido<R> Con(const auto&... valores) { return Por(R::kClave).Con(valores...); }
  Recorrido<R> Entre(const auto&... valores) { return Por(R::kClave).Entre(valores...); }

  // Fills the record with the stored row that has its primary key; false, leaving it as it is, when there is none.
  bool Relee(R& registro) { return LeeAparte(&registro, 0, IxLectura::Key); }

  // Inserts; false when the key is taken. Text is cut to its column.
  bool Graba(const R& registro) { return GrabaFila(&registro); }
  // Rewrites the row with the record's key; false when there is none.
  bool Refo(const R& registro) { return RefoFila(&registro, &registro); }
  // Rewrites the row with the key of `viejo`, key and all; false also when the new key is taken.
  bool Refo(const R& viejo, const R& nuevo) { return RefoFila(&viejo, &nuevo); }
  // Inserts or rewrites.
  bool Guarda(const R& registro) { return GuardaFila(&registro); }
  // True when no row has the record's key any longer.
  bool Borra(const R& registro) { return BorraFila(&registro); }

  // Locks the row with the record's key and then reads it into the record, which may have grown stale. A key that has
  // no row needs no lock and is granted.
  Candado LockReg(R& registro) { return BloqueaFila(&registro); }

  // The observations of the row with the record's key, which rewriting the record leaves alone.
  std::string LeeMemo(const R& registro) { return LeeMemoDeFila(&registro); }
  bool GrabaMemo(const R& registro, std::string_view memo) { return GrabaMemoDeFila(&registro, memo); }

  // Reads in the current order, or through another index, each of which keeps its own place. The record changes only
  // when a row is read. Writes leave the current order's place on the row written.
  bool Lee(R& registro, IxLectura modo) { return LeeFila(&registro, NumeroDeOrden(), modo); }
  bool Lee(R& registro, IndiceDe<R> indice, IxLectura modo) { return LeeFila(&registro, indice.numero, modo); }
  // Rewrites the row last read by Lee or written, key and all.
  bool RefoActual(const R& nuevo) { return RefoFilaActual(&nuevo); }

  // Changes the current order, staying on the same row. False, and by primary key, when there is no such index.
  bool Reordena(IndiceDe<R> indice) { return CambiaOrden(indice.numero); }
  IndiceDe<R> Orden() const { return {NumeroDeOrden()}; }
};

// Keeps a table (or the students) in an order while it lives, and then puts the earlier one back.
template <class T>
class OrdenTemporal {
 public:
  using OrdenTipo = decltype(std::declval<T>().Orden());

  OrdenTemporal(T& tabla, std::type_identity_t<OrdenTipo> orden) : tabla_(tabla), anterior_(tabla.Orden()) {
    tabla.Reordena(orden);
  }
  OrdenTemporal(const OrdenTemporal&) = delete;
  OrdenTemporal& operator=(const OrdenTemporal&) = delete;
  ~OrdenTemporal() { tabla_.Reordena(anterior_); }

 private:
  T& tabla_;
  OrdenTipo anterior_;
};

}  // namespace tizaro
