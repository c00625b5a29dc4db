#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/interno/bytes.h"
#include "engine/interno/paradox.h"
#include "engine/interno/pxlib.h"

namespace tizaro::motor {
namespace {

constexpr size_t kKilobytesPorBloque = 16;
constexpr size_t kMaximoDeBloques = 65535;
constexpr size_t kColaDeEntrada = 6;  // what a .PX adds to a key: block, row count and a spare word
constexpr int kPaginaDeCodigos = 437;

size_t CuantasCaben(size_t largo, size_t kilobytes) { return (kilobytes * kKilobyte - kCabeceraDeBloque) / largo; }

// pxlib writes an index of two levels at most, and does not notice when its root overflows.
size_t KilobytesDeIndice(const PxEstructura& estructura, size_t bloques) {
  size_t kilobytes = 2;
  for (; kilobytes < kKilobytesPorBloque; kilobytes *= 2) {
    const size_t entradas = CuantasCaben(estructura.LargoDeClave() + kColaDeEntrada, kilobytes);
    if (entradas * entradas >= bloques) break;
  }
  return kilobytes;
}

// The rows are in byte order, but pxlib always gives its sort order the name of another.
void RotulaAscii(std::string& datos) {
  constexpr std::string_view kDePxlib = "ANSIINTL", kAscii("ascii\0\0\0", kDePxlib.size());
  const size_t rotulo = datos.rfind(kDePxlib, NumeroEn(datos, 2, 2) - kDePxlib.size());
  if (rotulo != std::string::npos) datos.replace(rotulo, kAscii.size(), kAscii);
}

// The files are complete once this is destroyed.
class Escritor {
 public:
  Escritor(const PxEstructura& estructura, ArchivosParadox& archivos)
      : estructura_(estructura), datos_(archivos.datos), indice_(archivos.indice), memos_(archivos.memos) {}

  void Escribe(const Filas& filas, const std::vector<IdFila>& ids) {
    const size_t camposDeClave = estructura_.Indices().front().size();
    Crea(tabla_, datos_, pxfFileTypIndexDB, estructura_.Campos().size(), kKilobytesPorBloque);
    Exige(PX_set_value(tabla_, "numprimkeys", camposDeClave));
    Exige(PX_set_value(tabla_, "codepage", kPaginaDeCodigos));
    if (!estructura_.Memos().empty()) Exige(PX_set_blob_fp(tabla_, memos_));
    EscribeFilas(filas, ids);

    const size_t kilobytes = KilobytesDeIndice(estructura_, tabla_->px_head->px_fileblocks);
    Crea(primario_, indice_, pxfFileTypPrimIndex, camposDeClave, kilobytes);
    Exige(PX_write_primary_index(tabla_, primario_));
    PX_close(primario_);
    PX_close(tabla_);
    Exige(0);
  }

 private:
  void Exige(int resultado) {
    if (resultado < 0 || tabla_.HuboError() || primario_.HuboError())
      throw ErrorFatal("No se pudo armar el archivo de la tabla " + estructura_.Nombre());
  }

  void Crea(Documento& documento, ArchivoEnMemoria& archivo, int clase, size_t cantidad, size_t kilobytes) {
    // pxlib frees the fields and their names.
    auto* campos = static_cast<pxfield_t*>(std::calloc(cantidad, sizeof(pxfield_t)));
    for (size_t campo = 0; campo < cantidad; ++campo) {
      const PxEstructura::Lugar lugar = estructura_.LugarDe(campo);
      campos[campo] = {strdup(estructura_.Campos()[campo].nombre.c_str()), CodigoDe(lugar.tipo), lugar.ancho, 0};
    }
    Exige(PX_create_fp(documento, campos, cantidad, archivo, clase));
    archivo.Ataja(*documento->px_stream);
    documento->px_head->px_maxtablesize = kilobytes;
    documento->px_head->px_sortorder = 0;
    documento->px_head->px_refintegrity = 0;
    const std::string& nombre = estructura_.Nombre();
    Exige(PX_set_tablename(documento, nombre.substr(nombre.find_last_of("\\/") + 1).c_str()));
  }

  // After each row pxlib writes the whole header again, a byte at a time, which would be nearly all the work. When it
  // cannot reach the start of the file it gives that up with a mere complaint, except for a row that begins a block.
  void EscribeFilas(const Filas& filas, const std::vector<IdFila>& ids) {
    const size_t porBloque = CuantasCaben(estructura_.LargoDeFila(), kKilobytesPorBloque);
    const auto libre = tabla_->seek;
    std::string fila;
    for (size_t numero = 0; numero < ids.size(); ++numero) {
      fila.assign(filas[ids[numero]], estructura_.LargoDeFila());
      EscribeMemos(filas.MemosDe(ids[numero]), fila);
      const bool conCabecera = numero % porBloque == 0 || numero + 1 == ids.size();
      tabla_->seek = conCabecera ? libre : MueveSalvoAlInicio;
      const int resultado = PX_put_record(tabla_, fila.data());
      tabla_->seek = libre;
      if (!conCabecera) tabla_.HuboError();
      Exige(resultado);
    }
  }

  static int MueveSalvoAlInicio(pxdoc_t* tabla, pxstream_t* flujo, long posicion, int desde) {
    return posicion == 0 && desde == SEEK_SET ? -1 : flujo->seek(tabla, flujo, posicion, desde);
  }

  void EscribeMemos(Memos memos, std::string& fila) {
    for (size_t memo = 0; memo < memos.size(); ++memo) {
      const PxEstructura::Lugar lugar = estructura_.LugarDe(estructura_.Memos()[memo]);
      std::string& texto = memos[memo];
      if (!texto.empty()) Exige(PX_put_data_blob(tabla_, &fila[lugar.inicio], lugar.ancho, texto.data(), texto.size()));
    }
  }

  const PxEstructura& estructura_;
  ArchivoEnMemoria datos_, indice_, memos_;
  Documento tabla_, primario_;
};

}  // namespace

size_t MaximoDeFilas(const PxEstructura& estructura) {
  return kMaximoDeBloques * CuantasCaben(estructura.LargoDeFila(), kKilobytesPorBloque);
}

ArchivosParadox AParadox(const PxEstructura& estructura, const Filas& filas, std::vector<IdFila> ids) {
  const auto clave = [&](IdFila id) { return std::string_view(filas[id], estructura.LargoDeClave()); };
  if (!std::ranges::is_sorted(ids, {}, clave)) std::ranges::sort(ids, {}, clave);

  ArchivosParadox archivos;
  const size_t bloques = ids.size() / CuantasCaben(estructura.LargoDeFila(), kKilobytesPorBloque) + 2;
  archivos.datos.reserve(bloques * kKilobytesPorBloque * kKilobyte);
  Escritor(estructura, archivos).Escribe(filas, ids);
  RotulaAscii(archivos.datos);
  archivos.memos.resize(RedondeaA(kBloqueDeMemos, archivos.memos.size()));
  return archivos;
}

}  // namespace tizaro::motor
