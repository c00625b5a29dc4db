/*
 * Keeps the small parameter tables in files, one layout for each kind of content, and looks up
 * scholarships by their letter. Scholarships and names go to the data folder, the school year to
 * the workstation's own. The two readers that call LeeOCrea directly pass it an encoded empty
 * value as the starting content.
 */
#include "workstation/parametros.h"

#include "util/registro.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr const char* kArchivoDeBecas = "Becas.dat";
constexpr const char* kArchivoDeCodigos = "Codigos.dat";
constexpr const char* kArchivoDeLugares = "LuPagos.dat";
constexpr const char* kArchivoDelCiclo = "Ciclo.Lec";

constexpr auto kBecas = [](auto& bytes, auto& becas) {
  for (auto& beca : becas.FBecas) {
    bytes.Real48(beca.Porc);
    bytes.Texto(beca.Desc, 10);
  }
};

// Serves both lists of names; how many there are comes from the Vector, 14 for codes and 10 for
// places.
constexpr auto kNombres = [](auto& bytes, auto& nombres) {
  for (auto& nombre : nombres) bytes.Texto(nombre, 20);
};

constexpr auto kAnio = [](auto& bytes, auto& anio) { bytes.Int16(anio); };

// 0 for a character that is no scholarship code.
int NumeroDeBeca(char codBeca) { return static_cast<int>(CodigosDeBecas.find(UpCase(codBeca)) + 1); }

}  // namespace

// The first letter of CodigosDeBecas is item 1. A letter not found gives npos + 1 = 0, outside
// FBecas, so OVacio answers with an empty Beca.
double RBecaTipo::Porc(char codBeca) const { return FBecas.OVacio(NumeroDeBeca(codBeca)).Porc; }

std::string RBecaTipo::Desc(char codBeca) const { return FBecas.OVacio(NumeroDeBeca(codBeca)).Desc; }

RBecaTipo LeeBeca() { return LeeRegistro<RBecaTipo>(EPath + kArchivoDeBecas, kBecas); }

void GrabaBeca(const RBecaTipo& becas) { GrabaRegistro(EPath + kArchivoDeBecas, becas, kBecas); }

RCodigoTipo LeeCodigo() { return LeeRegistro<RCodigoTipo>(EPath + kArchivoDeCodigos, kNombres); }

void GrabaCodigo(const RCodigoTipo& nombres) { GrabaRegistro(EPath + kArchivoDeCodigos, nombres, kNombres); }

RLuPagoTipo LeeLuPago() {
  const std::string archivo = EPath + kArchivoDeLugares;
  return Decodifica<RLuPagoTipo>(LeeOCrea(archivo, Codifica(RLuPagoTipo{}, kNombres)), kNombres);
}

void GrabaLuPago(const RLuPagoTipo& lugares) { GrabaRegistro(EPath + kArchivoDeLugares, lugares, kNombres); }

int LeeCLectivo() {
  const std::string sinAnio = Codifica(0, kAnio);
  const std::string bytes = LeeOCrea(UserPath + kArchivoDelCiclo, sinAnio);
  // A file too short to hold the year is not decoded and counts as no year set.
  return bytes.size() < sinAnio.size() ? 0 : Decodifica<int>(bytes, kAnio);
}

void GrabaCLectivo(int anio) { GrabaRegistro(UserPath + kArchivoDelCiclo, anio, kAnio); }

}  // namespace tizaro
