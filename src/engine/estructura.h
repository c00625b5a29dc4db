#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tizaro {

enum class PxTipo : uint8_t {
  Texto,    // A n
  Entero,   // S
  Palabra,  // S, but read and ordered as 0..65535; a blank is 32768
  Numero,   // N
  Moneda,   // $
  Fecha,    // D
  Memo,     // M n; never part of an index
};

struct PxCampo {
  std::string nombre;
  PxTipo tipo = PxTipo::Texto;
  int largo = 0;  // the n of a text or a memo
};

// The fields of an index in key order, counted from 0.
using PxIndice = std::vector<int>;

// A table's name, fields and indexes.
class PxEstructura {
 public:
  // Where a field lies in the bytes of a row.
  struct Lugar {
    uint16_t inicio;
    uint16_t ancho;
    PxTipo tipo;
  };

  // `nombre` is the path from the installation's folder, without extension and in any letter case: "COMPRAS\Header".
  // Index 0 is the primary key, which is made of the table's first fields. Throws ErrorFatal when these make no table.
  PxEstructura(std::string nombre, std::vector<PxCampo> campos, std::vector<PxIndice> indices);

  const std::string& Nombre() const { return nombre_; }
  const std::vector<PxCampo>& Campos() const { return campos_; }
  const std::vector<PxIndice>& Indices() const { return indices_; }

  Lugar LugarDe(int campo) const { return lugares_[campo]; }
  const std::vector<int>& Memos() const { return memos_; }
  size_t LargoDeFila() const { return largoDeFila_; }
  size_t LargoDeClave() const { return largoDeClave_; }
  // Whether both store their rows and keys alike, whatever the names and the secondary indexes.
  bool MismasFilas(const PxEstructura& otra) const;

 private:
  std::string nombre_;
  std::vector<PxCampo> campos_;
  std::vector<PxIndice> indices_;
  std::vector<Lugar> lugares_;
  std::vector<int> memos_;
  size_t largoDeFila_ = 0;
  size_t largoDeClave_ = 0;
};

}  // namespace tizaro
