/*
 * Collects the family debits through JuntaDebitos, prints them, and turns them into the text that
 * the card or the bank service takes. ExportaDebitos leads the sequence: parameters, walk, list,
 * file, and then the copy to disk. Each stage runs only when the previous one was completed, so an
 * interrupted walk or an amount too wide for its field leaves no new file. Both formats carry
 * amounts as whole cents in zero-padded fields, checked by Cifras.
 */
#include "fees/debits/exporta_debitos.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/archivos.h"
#include "platform/rutas.h"
#include "ui/forms/form.h"
#include "ui/impresion/escp.h"
#include "ui/impresion/listado.h"
#include "ui/mensajes.h"
#include "util/carpetas.h"
#include "util/fechas.h"
#include "util/numeros.h"
#include "util/texto.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

// The values index kNombreDeArchivo and also follow the order of the choices in InParametros, so
// the three must change together.
enum GeneraDisco { kNoGenera, kTarjeta, kBanco };
constexpr const char* kNombreDeArchivo[] = {"", "VISAMOV", "VELMORA.TXT"};
constexpr std::string_view kFinDeLinea = "\r\n";

// Halves away from zero, as the services add them up.
int64_t Centavos(double importe) { return std::llround(FRd(importe * 100, 0)); }

// Zero-padded, or nothing when it needs more digits than the field has.
std::optional<std::string> Cifras(int64_t numero, int ancho) {
  // 1234.56 arrives as 123456 and becomes "000000000123456" at width 15. Rejecting what is too
  // wide matters because one extra digit would shift all the fields after it.
  std::string texto = StrLCero(numero, ancho);
  if (numero < 0 || Largo(texto) > ancho) return std::nullopt;
  return texto;
}

// A text already as long as the field is returned whole, neither cut nor rejected.
std::string CerosALaIzquierda(std::string_view texto, int ancho) {
  return std::string(std::max(0, ancho - Largo(texto)), '0') + std::string(texto);
}

std::string DDMMAA(Fecha fecha) {
  return StrLCero(GetFDia(fecha), 2) + StrLCero(GetFMes(fecha), 2) + StrLCero(GetFAnio(fecha) % 100, 2);
}

// Dates are numbers such as 20240315, which gives 202403.
int AnioMes(Fecha fecha) { return fecha / 100; }

// Builds the card file in batches. A batch's heading carries its count and total, known only at
// the end, so the details wait in `detalles_` until Cierra writes heading and details together.
// Call Cierra after the last Agrega and before taking Bytes, or the last batch is missing.
class LoteDeTarjeta {
 public:
  LoteDeTarjeta(std::string_view comercio, Fecha presentacion)
      : comercio_(CerosALaIzquierda(comercio, 10)), presentacion_(presentacion), fecha_(DDMMAA(presentacion)) {}

  bool Agrega(const TExportRec& familia) {
    // A full batch is closed only when another family arrives, so an exact multiple leaves no
    // empty batch behind.
    if (detalles_.size() == kDetallesPorLote && !Cierra()) return false;
    const int64_t centavos = Centavos(familia.Total());
    const std::optional<std::string> importe = Cifras(centavos, 15);
    if (!importe) return false;
    // Adding the rounded cents, not the original amounts, makes the heading's total equal the sum
    // of its details.
    total_ += centavos;
    // Compares months, not days: for a presentation on 20240320, a debit registered on 20240305 is
    // marked "E" and one of 20240228 is not.
    const bool nueva = AnioMes(familia.FAlta) >= AnioMes(presentacion_);
    detalles_.push_back("   " + familia.Tarjeta + " " + StrLCero(familia.NFlia, 8) + fecha_ + Spc(8) + *importe +
                        Spc(7) + StrL(familia.NFlia, 15) + (nueva ? "E" : " "));
    return true;
  }

  // Writes out the batch in hand, if any. False when its total does not fit.
  bool Cierra() {
    if (detalles_.empty()) return true;
    const std::optional<std::string> total = Cifras(total_, 15);
    if (!total) return false;
    archivo_ += "0DB" + fecha_ + "012" + "203" + StrLCero(++lotes_, 4) + Spc(7) + "0005" + comercio_ +
                StrLCero(std::ssize(detalles_), 2) + *total + " " + "9952" + Spc(18) + std::string(kFinDeLinea);
    for (const std::string& detalle : detalles_) archivo_.append(detalle).append(kFinDeLinea);
    detalles_.clear();
    total_ = 0;
    return true;
  }

  std::string& Bytes() { return archivo_; }

 private:
  std::string comercio_;
  Fecha presentacion_;
  std::string fecha_;
  std::vector<std::string> detalles_;
  int64_t total_ = 0;
  int lotes_ = 0;
  std::string archivo_;
};

// The folder set for the drive, when it can serve as a diskette that may be erased: a real folder, not a link, which
// is neither the start folder or the data folder nor holds one of them.
std::optional<Ruta> CarpetaDelDisco(char unidad) {
  namespace fs = std::filesystem;
  Ruta carpeta;
  try {
    carpeta = RutaReal(std::string(1, unidad) + ":");
  } catch (const ErrorArchivo&) {
    return std::nullopt;
  }
  std::error_code error;
  // symlink_status does not follow links, so a link is refused here. This has to come before
  // canonical, which would replace it with its target.
  if (!fs::is_directory(fs::symlink_status(carpeta, error))) return std::nullopt;
  carpeta = fs::canonical(carpeta, error);
  if (error) return std::nullopt;
  for (const Ruta& protegida : {CarpetaInicial(), RutaReal(EPath.empty() ? "." : EPath)}) {
    const Ruta real = fs::weakly_canonical(protegida, error);
    if (error) return std::nullopt;
    // Paths are compared folder by folder: the disk folder is refused when all its parts begin a
    // protected path, which covers the same folder and any parent of it. A name that merely starts
    // alike, such as "dat" beside "datos", does not match.
    if (std::mismatch(carpeta.begin(), carpeta.end(), real.begin(), real.end()).first == carpeta.end())
      return std::nullopt;
  }
  return carpeta;
}

void CopiaADisco(char unidad, std::string_view nombre, std::string_view bytes) {
  constexpr std::string_view kPie = "F2: Continúa    ESC: Sale"_cp;
  std::optional<Ruta> disco;
  // An unusable folder brings the same request back, until the disk is accepted or the user
  // leaves.
  while (!disco) {
    if (!MensajeConf2("", "Coloque el disco a generar en el DRIVE " + std::string(1, unidad) + ":", kPie)) return;
    disco = CarpetaDelDisco(unidad);
  }
  // is_empty also gives false when it fails, so a folder that cannot be read leads to the question
  // and is not taken as empty.
  if (std::error_code error; !std::filesystem::is_empty(*disco, error)) {
    if (!MensajeConf2(" ATENCION !! ", "El disco no está vacío, si Continúa todos los archivos serán borrados !!"_cp,
                      kPie))
      return;
    // What cannot be deleted stays; the file is written beside it.
    XDelete(std::string(1, unidad) + ":\\");
  }
  const Ventana copiando = MensaBox("", " Copiando Información a Disco ..."_cp);
  IntentaConArchivos([&] { ReemplazaArchivo(*disco / std::string(nombre), bytes); });
}

struct ParametrosDeExportacion {
  RangoCs rangos;
  std::string comercio;
  Fecha presentacion = 0;
  int genera = kNoGenera;
  char unidad = 'A';
};

bool InParametros(ParametrosDeExportacion& p) {
  WriteCStr({1, 14}, "    ~F2~:Comienza Exportación                    ~ESC~:Sale"_cp);
  Form form;
  form.Add<FRangoC>({2, 2}, " Cuotas a informar : ", p.rangos);
  form.Add<FStr>({2, 4}, " Nro de Comercio       : ", p.comercio, 20);
  form.Add<FDate>({2, 6}, " Fecha de Presentacion : ", p.presentacion);
  form.Add<TBList>({2, 8}, " Genera Disquette      : ", p.genera,
                   Opciones({"No Genera", "VISA", "Bco. Supervielle"}, 0));
  form.Add<FChar>({2, 9}, " Unidad (A o B)        : ", p.unidad, "AB");
  return form.Confirma();
}

void EncabezaLista(int hoja) {
  Println(EliteOn + CondOff + "DEBITOS CON TARJETA DE CREDITO -- " + UsingS(RMaster.Nombre, 31) + "-- " +
          MFecha(GetFecha()) + " Hoja: " + StrL(hoja));
  EntreRayas(96, {"   Tarjeta        Cliente  Flia Apellido y Nombre               Importe     Adicional     Total"});
}

void ImprimeLista(const std::vector<TExportRec>& familias) {
  Listado listado({.lineas = 60, .encabezado = EncabezaLista});
  double importes = 0;
  double adicionales = 0;
  for (const TExportRec& f : familias) {
    if (ImpreParada()) return;
    // The columns before the amounts add up to 60 and the three amounts to 36, matching the 96 of
    // the rules and the 60 of the total's label.
    listado.Linea(UsingS(f.Tarjeta, 17) + UsingS(f.Cuenta, 10) + StrL(f.NFlia, 5) + " " + UsingS(f.Nombre, 27) +
                  std::string(Using(f.Importe, 12, 2)) + std::string(Using0(f.Adic, 12, 2)) +
                  std::string(Using(f.Total(), 12, 2)));
    importes += f.Importe;
    adicionales += f.Adic;
  }
  // With no families there is no heading either, so totals and page feed are left out.
  if (!listado.Empezado()) return;
  Raya(96);
  Println(UsingS("T O T A L", 60) + std::string(Using(importes, 12, 2)) + std::string(Using(adicionales, 12, 2)) +
          std::string(Using(importes + adicionales, 12, 2)));
  Raya(96, "=");
  Print(FF);
}

}  // namespace

std::optional<std::string> ArchivoDeTarjeta(const std::vector<TExportRec>& familias, std::string_view comercio,
                                            Fecha presentacion) {
  LoteDeTarjeta lote(comercio, presentacion);
  // One family that does not fit discards the whole text, including batches already closed.
  for (const TExportRec& familia : familias)
    if (!lote.Agrega(familia)) return std::nullopt;
  if (!lote.Cierra()) return std::nullopt;
  // Bytes returns a reference; the move hands over the text without copying it, and `lote` is not
  // used again.
  return std::move(lote.Bytes());
}

std::optional<std::string> ArchivoDeBanco(const std::vector<TExportRec>& familias, std::string_view comercio,
                                          Fecha presentacion) {
  const std::string desde = CerosALaIzquierda(comercio, 4);
  const std::string anioMes = StrLCero(GetFAnio(presentacion) % 100, 2) + StrLCero(GetFMes(presentacion), 2);
  std::string archivo;
  for (const TExportRec& familia : familias) {
    const std::optional<std::string> importe = Cifras(Centavos(familia.Total()), 18);
    if (!importe) return std::nullopt;
    // The card is used when the family has both numbers; the account serves only when the card has
    // no digits. The code before the number has to change with it.
    const bool conTarjeta = !familia.Tarjeta.empty();
    archivo += desde + StrLCero(familia.NFlia, 5) + Spc(4) + anioMes + "0" + Spc(4) + StrLCero(presentacion, 8) + "80" +
               (conTarjeta ? "01" : "02") + "039" +
               CerosALaIzquierda(conTarjeta ? familia.Tarjeta : familia.Cuenta, 7) + *importe +
               UsingS("Flia: " + StrL(familia.NFlia, 4) + " " + familia.Nombre, 30);
    archivo += kFinDeLinea;
  }
  return archivo;
}

}  // namespace tizaro

namespace tizaro {

void ExportaDebitos() {
  const Ventana ventana({2, 7, 77, 23}, " Exporta Débitos de Cuota "_cp);
  ParametrosDeExportacion p{.rangos = {{Cuota(0, AnioDe(Ciclo_Actual)), Cuota(0, AnioDe(Ciclo_Actual))}},
                            .presentacion = GetFecha()};
  if (!InParametros(p)) return;
  DebitosDeFamilias debitos;
  {
    // The block ends the print job before any message about the file or the disk appears.
    const Impresion impresion = ResetImpre(Dispositivo::Pregunta);
    if (!impresion) return;
    WriteStr({2, 11}, " Analizando familia nro. : ");
    debitos = JuntaDebitos(p.rangos, [](int familia) {
      // Stopping the print also stops the walk, which leaves `completo` false: neither the list
      // nor the file is then produced.
      if (ImpreParada()) return false;
      WriteStr({30, 11}, StrL(familia, 5));
      return true;
    });
    if (debitos.completo) ImprimeLista(debitos.familias);
  }
  if (p.genera == kNoGenera) return;
  // A file with only some of the families would be collected as if it were the whole month.
  if (!debitos.completo) {
    Mensaje(" Exporta Débitos de Cuota "_cp, "Se interrumpió el listado: no se generó el archivo de débitos."_cp);
    return;
  }
  const std::optional<std::string> bytes = p.genera == kTarjeta
                                               ? ArchivoDeTarjeta(debitos.familias, p.comercio, p.presentacion)
                                               : ArchivoDeBanco(debitos.familias, p.comercio, p.presentacion);
  if (!bytes) {
    Mensaje(" Exporta Débitos de Cuota "_cp,
            "Un importe no cabe en el archivo de débitos: no se generó el archivo."_cp);
    return;
  }
  const std::string nombre = kNombreDeArchivo[p.genera];
  // The disk gets the same bytes, and only after the file itself has been written.
  if (IntentaConArchivos([&] { ReemplazaArchivo(RutaReal(nombre), *bytes); })) CopiaADisco(p.unidad, nombre, *bytes);
}

}  // namespace tizaro
