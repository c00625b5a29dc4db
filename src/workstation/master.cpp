/*
 * Loads and saves the school's record, the receipt heading and the accounting record, each
 * described by a layout that serves for both reading and writing. The two master files share a
 * name but live in different folders, and both begin with kIdentidad. LeeCMaster chooses between
 * two layouts by the size of the file.
 */
#include "workstation/master.h"

#include "util/registro.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr const char* kArchivoMaster = "Master.dat";
constexpr const char* kArchivoDeTexto = "Recibo.Txt";
// The identity takes 122 bytes, counting a length byte for each text, and six Int16 make 134. The
// older layout has three and ends at 128.
constexpr size_t kLargoDeCMaster = 134;

constexpr auto kIdentidad = [](auto& bytes, auto& identidad) {
  bytes.Texto(identidad.Nombre, 30);
  bytes.Texto(identidad.Direccion, 30);
  bytes.Word(identidad.CPostal);
  bytes.Texto(identidad.Local, 20);
  bytes.Texto(identidad.Te, 20);
  bytes.Texto(identidad.Cuit, 15);
};

constexpr auto kMaster = [](auto& bytes, auto& master) {
  kIdentidad(bytes, master);
  bytes.Texto(master.Banco_1, 38);
  bytes.Texto(master.Banco_2, 38);
  // The levels lie one after another, so changing kNiveles would move Decimales and change the
  // file's layout.
  for (auto& nivel : master.NivelInfo) {
    bytes.Texto(nivel.Desc, 15);
    bytes.Texto(nivel.Deno, 7);
    bytes.Real48(nivel.PSub);
    bytes.Texto(nivel.Direc, 25);
    bytes.Texto(nivel.Tel, 10);
    bytes.Texto(nivel.Banco, 15);
    bytes.Texto(nivel.Cta, 20);
  }
  bytes.Byte(master.Decimales);
};

constexpr auto kTexto = [](auto& bytes, auto& lineas) {
  for (auto& linea : lineas) bytes.Texto(linea, 60);
};

constexpr auto kCMaster = [](auto& bytes, auto& master) {
  kIdentidad(bytes, master);
  bytes.Int16(master.Bco_Cheque);
  bytes.Int16(master.Cierre.Leg_Caja);
  bytes.Int16(master.Cierre.Leg_Prove);
  bytes.Int16(master.Cierre.Leg_Cierre_1);
  bytes.Int16(master.Cierre.Leg_Cierre_2);
  bytes.Int16(master.Cierre.Leg_Cierre_3);
};

// Here the cheque concept follows the accounts, while kCMaster puts it before them. The closing
// accounts that are not read keep their 0.
constexpr auto kCMasterAntiguo = [](auto& bytes, auto& master) {
  kIdentidad(bytes, master);
  bytes.Int16(master.Cierre.Leg_Caja);
  bytes.Int16(master.Cierre.Leg_Prove);
  bytes.Int16(master.Bco_Cheque);
};

}  // namespace

RMasterTipo LeeMaster() { return LeeRegistro<RMasterTipo>(EPath + kArchivoMaster, kMaster); }

void GrabaMaster(const RMasterTipo& master) { GrabaRegistro(EPath + kArchivoMaster, master, kMaster); }

std::string NombreDeNivel(int nivel) { return RMaster.NivelInfo.Tiene(nivel) ? RMaster.NivelInfo[nivel].Desc : ""; }

RTextoTipo LeeTexto() { return LeeRegistro<RTextoTipo>(EPath + kArchivoDeTexto, kTexto); }

void GrabaTexto(const RTextoTipo& texto) { GrabaRegistro(EPath + kArchivoDeTexto, texto, kTexto); }

int TCierreRec::Leg(int cierre) const {
  // The order of this list gives the codes their meaning: 3 is Leg_Cierre_1, and 6 falls outside
  // and gives 0.
  return Vector<int, 1, 5>{{Leg_Caja, Leg_Prove, Leg_Cierre_1, Leg_Cierre_2, Leg_Cierre_3}}.OVacio(cierre);
}

RCMasterTipo LeeCMaster() {
  const std::string bytes = LeeOCrea(CPath + kArchivoMaster);
  if (bytes.empty()) return {};
  if (bytes.size() < kLargoDeCMaster) return Decodifica<RCMasterTipo>(bytes, kCMasterAntiguo);
  return Decodifica<RCMasterTipo>(bytes, kCMaster);
}

void GrabaCMaster(const RCMasterTipo& master) { GrabaRegistro(CPath + kArchivoMaster, master, kCMaster); }

}  // namespace tizaro
