// The body of a transcript: one block of lines for each school year the student has results in, in the order of the
// school years, then empty blocks up to the sheet's number of years. Each transcript says how its blocks look.
#pragma once

#include <string>

#include "academic/analitico.h"
#include "academic/asignaturas.h"
#include "platform/cp437.h"

namespace tizaro {

// The text that the line of "_" between two blocks is, and the rule under the last block of a side.
inline constexpr const char* kSeparacionDeBloques =
    "_________________│_________│_________│_______________________________│___________│_______________│"
    "_________________________________"_cp;

class HojaDeAnalitico {
 public:
  HojaDeAnalitico(const HojaDeAnalitico&) = delete;
  virtual ~HojaDeAnalitico() = default;

  // False when the job was stopped or cancelled on the way.
  bool ImprimeBloques(const TLineCol& lineas);

 protected:
  HojaDeAnalitico(int bloques, int lineasPorBloque) : bloques_(bloques), lineasPorBloque_(lineasPorBloque) {}

  // The top of a block, whose number is Bloque().
  virtual void EncabAsig() = 0;
  // A filler line, which strikes through the unused lines of a block.
  virtual void Relleno() = 0;
  // The closing line of a block, which holds the year's result.
  virtual void Resultado() = 0;
  // The name of a block that no school year fills.
  virtual std::string NombreVacio(int bloque) const = 0;

  // The pieces of a subject's line that differ.
  virtual std::string Condicion(int condicion) const = 0;
  virtual std::string MesYAnoAdeudado() const = 0;
  virtual std::string NotaAdeudada() const = 0;
  virtual std::string ColumnaDeAsignatura(const std::string* descripcion) const = 0;

  // The year's result as both transcripts write it on the closing line.
  std::string TextoDelResultado() const;

  int Bloque() const { return bloque_; }
  int Contador() const { return contador_; }
  const std::string& NombreDelAno() const { return nombre_; }

 private:
  void AbreBloque(int ciclo, int ano, std::string nombre);
  void FinalAsig();
  void ImpreAsig(const RAnaliTipo& fila);

  int bloques_;
  int lineasPorBloque_;
  const TLineCol* lineas_ = nullptr;
  int bloque_ = 0;
  int contador_ = 0;
  int ultimoEstado_ = -1;  // of the line printed before, for "En_este_Establecimiento" once in a run of them
  int ciclo_ = 0;
  int ano_ = 0;
  TAsigCol asignaturas_;
  std::string nombre_;
};

}  // namespace tizaro
