/*
 * Takes down a family's series of payment documents, records them under consecutive numbers and
 * prints them. Atiende runs the form; on F2, Validos keeps and numbers the filled pairs, Graba
 * writes them all or none, and Imprime then asks for the signer and prints. Recording comes first,
 * so giving up the printing leaves the documents recorded. The form works directly on the record's
 * members, which Vacia resets for the next series.
 */
#include "fees/documents/ingreso_de_documentos.h"

#include <algorithm>

#include "fees/documents/detalle_de_documentos.h"
#include "fees/documents/familia_bloqueada.h"
#include "platform/ajustes.h"
#include "tables/base.h"
#include "tables/fees/documentos.h"
#include "ui/forms/form.h"
#include "ui/impresion/impresion.h"
#include "ui/mensajes.h"
#include "util/nombres.h"
#include "util/numeros.h"
#include "util/traductor.h"
#include "workstation/config.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kLargoDeFirmante = 30;
constexpr int kAnchoDeImporte = 20;
constexpr int kLargoDeDescripcion = 34;  // of the family, to the window's edge
// Where the documents are signed, as their forms say.
constexpr const char* kLugarDeEmision = "PUERTO ALMENA";

// The form's fields are bound to these members, so Docs is given its full size at once and must
// not be resized while the form lives.
struct TFormRec {
  int NFlia = 0;
  Fecha FEmision = GetFecha();
  char ImpreDocs = 'X';
  int DesdeNro = 0;
  std::vector<TImpDoc> Docs = std::vector<TImpDoc>(MaxDocs);
};

struct Documento {
  int numero;
  TImpDoc doc;
};

// The pairs with a date and an amount, numbered from the first number; the others take none.
std::vector<Documento> Validos(const TFormRec& registro) {
  std::vector<Documento> documentos;
  // Numbers go to the kept pairs and not to their places: from 120, with the first and third pairs
  // filled, they get 120 and 121.
  int numero = registro.DesdeNro;
  for (const TImpDoc& doc : registro.Docs)
    if (doc.Fecha != 0 && !isCero(doc.Importe))
      documentos.push_back({numero++, {doc.Fecha, FRd(doc.Importe, RConfig.Decimales)}});
  return documentos;
}

// One more than the last in the index by number: 58 after 57, and 1 when the table is empty. It is
// a proposal and reserves nothing, so Graba looks the numbers up again.
int ProximoNumero() {
  const std::optional<RFCCTipo> ultimo = FCC.Por(IdxFCCCompNro).Ultimo();
  return ultimo ? ultimo->COMPNRO + 1 : 1;
}

// The number already taken, when there is one: then nothing is written.
std::optional<int> Graba(const TFormRec& registro, const std::vector<Documento>& documentos) {
  Transaccion transaccion(*Db);
  // All the numbers are looked up before the first row is written. Each return before the Commit
  // leaves the series unrecorded.
  for (const Documento& documento : documentos)
    if (FCC.Por(IdxFCCCompNro).Busca(documento.numero, tfDocumento)) return documento.numero;
  for (const Documento& documento : documentos) {
    RFCCTipo fila{.TIPO = tfDocumento,
                  .FEMISION = registro.FEmision,
                  .FACREDITACION = documento.doc.Fecha,
                  .FLIA = registro.NFlia,
                  .COMPNRO = documento.numero,
                  .IMPORTE = documento.doc.Importe,
                  .ESTADO = efPendiente};
    // A refused row ends like a number found taken, and the rows written before it are given up
    // too.
    if (!IxGrabaFCC(fila)) return documento.numero;
  }
  transaccion.Commit();
  return std::nullopt;
}

struct Firmante {
  std::string nombre;
  std::string calle;
  std::string localidad;
};

// The family's record supplies the starting values, or blanks when it is not found. What the user
// changes goes to the print and not back to the record.
std::optional<Firmante> PideFirmante(int familia) {
  const std::optional<RFliaTipo> ficha = Flia.Busca(familia);
  Firmante firmante;
  if (ficha) firmante = {ficha->ResponsableNombre(), ficha->ResponsableDireccion(), ficha->ResponsableLocalidad()};
  const Ventana ventana({12, 11, 68, 22}, " Datos del Firmante ", kInverso, kInverso);
  WriteStr({2, 9}, "         F2: Imprime            ESC: Sale ", kInverso);
  Form form;
  form.Add<FStr>({2, 2}, " Apellido y Nombre : ", firmante.nombre, kLargoDeFirmante);
  form.Add<FStr>({2, 4}, " Calle             : ", firmante.calle, kLargoDeFirmante);
  form.Add<FStr>({2, 6}, " Localidad         : ", firmante.localidad, kLargoDeFirmante);
  if (!form.Confirma()) return std::nullopt;
  return firmante;
}

// Fills in a form that already bears its own text, so the blanks and line feeds set where each
// datum falls and must be kept.
void ImprimeDocumento(const Documento& documento, const Firmante& firmante) {
  const AMD fecha = GetAMD(documento.doc.Fecha);
  const std::string mes = MesStr[fecha.mes];
  const int decimales = RConfig.Decimales;
  Println(CondOff + PicaOn + Spc(31) + "Nº: "_cp + StrL(documento.numero, 6) + Spc(16) + StrL(fecha.dia, 2) + "    " +
          UsingS(mes, 9) + "      " + StrL(fecha.anio, 4));
  // Wide enough for any amount to keep its thousands points.
  Println(LF + Spc(60) + ExpLine + LTrim(Using(documento.doc.Importe, kAnchoDeImporte, decimales)));
  Println(LF);
  Println(Spc(11) + kLugarDeEmision);
  Println(LF + Spc(11) + "EL DIA " + StrL(fecha.dia) + " DE " + mes + " DE " + StrL(fecha.anio, 4));
  Println(Spc(8) + "L        " + RMaster.Nombre);
  Println(LF + Spc(25) + Traductor(documento.doc.Importe, decimales));
  Println(LF + LF + LF + Spc(30) + Corta(Ajustes.Beneficiario, kLargoDeFirmante));
  Println(LF + Spc(17) + kLugarDeEmision);
  Println(Spc(17) + firmante.nombre);
  Println(Spc(17) + firmante.calle);
  // Print and not Println: a line end after the form feed would push the next document one line
  // down.
  Print(Spc(17) + firmante.localidad + FF);
}

// Each document is asked for in turn, as the forms go into the printer one by one.
void Imprime(int familia, const std::vector<Documento>& documentos) {
  // The signer is asked for once and serves the whole series.
  const std::optional<Firmante> firmante = PideFirmante(familia);
  if (!firmante) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;
  // Saying no to a document skips that one alone, and the next is still asked for.
  for (const Documento& documento : documentos)
    if (MensajeConf(" ATENCION !! ", "Coloque el Documento a imprimir... ")) ImprimeDocumento(documento, *firmante);
}

// The fields refer to registro_ and the checks hold `this`, so the object has to stay where it was
// built while the form is in use.
class Ingreso {
 public:
  Ingreso();
  void Atiende();

 private:
  void Vacia();

  TFormRec registro_;
  bool propuesto_ = false;  // the number was proposed for the family on the form
  FamiliaBloqueada bloqueada_;
  Form form_;
  Field* desdeNro_ = nullptr;
};

Ingreso::Ingreso() {
  form_.Add<FWord>({2, 2}, " Nro. de Familia : ", registro_.NFlia, 1, 9999).Valida([this](int numero) {
    if (!bloqueada_.Valida(numero, {27, 2})) return false;
    // A number the user typed stays until the form is emptied or another family is taken.
    if (bloqueada_.Cambio() || !propuesto_) {
      // Proposed 121 and changed to 200, the number is still 200 after the cursor passes again
      // over the same family.
      registro_.DesdeNro = ProximoNumero();
      desdeNro_->Show();
      propuesto_ = true;
    }
    return true;
  });
  form_.Add<FDate>({2, 4}, " Fecha de emisión: "_cp, registro_.FEmision);
  form_.Add<TCheck>({2, 5}, " Imprime Docs.     ", registro_.ImpreDocs, TCheck::kTrasElTitulo);
  // The family check above uses this pointer. It is set here, before the form is first edited.
  desdeNro_ = &form_.Add<FInt>({30, 5}, "Desde Nro.: ", registro_.DesdeNro, 0, 9'999'999);
  AgregaDocumentos(form_, registro_.Docs);
  // The heading is redrawn by page, as the 100 pairs at 15 a page take 7 pages.
  form_.InitPagina = [](int) {
    DibujaCabeceraDeDocumentos(kNormal);
    WriteCStr({1, 16}, "         ~F2~: Graba e Imprime              ~ESC~: Sale", kNormal, kNormal);
  };
}

// The fields stay bound to the pairs, so they are emptied where they are.
void Ingreso::Vacia() {
  registro_.NFlia = 0;
  registro_.FEmision = GetFecha();
  registro_.ImpreDocs = 'X';
  registro_.DesdeNro = 0;
  std::ranges::fill(registro_.Docs, TImpDoc{});
  WriteStr({27, 2}, Spc(kLargoDeDescripcion));
  // The family's lock is not dropped here, so typing the same number again brings no change of
  // family; this flag is what makes a new number be proposed.
  propuesto_ = false;
  form_.SetPagina(1);
  form_.Show();
}

void Ingreso::Atiende() {
  Vacia();
  while (true) {
    // ESC works in two steps: with a family on the form it empties it, and on an empty form it
    // leaves the screen.
    if (form_.EditaHasta({CSave, CEsc}) == CEsc) {
      if (registro_.NFlia == 0) return;
      Vacia();
      continue;
    }
    const std::vector<Documento> documentos = Validos(registro_);
    std::optional<int> repetido;
    // When the files fail, the form keeps what was typed, so F2 can be tried again.
    if (!IntentaConArchivos([&] { repetido = Graba(registro_, documentos); })) continue;
    if (repetido) {
      // The pairs stay on the form here too: another first number is enough to try again.
      Mensaje(" ERROR !! ", "Ya existe un Documento Nro. " + StrL(*repetido) + ". Imposible de Ingresar.");
      continue;
    }
    if (isCheck(registro_.ImpreDocs)) Imprime(registro_.NFlia, documentos);
    Vacia();
  }
}

}  // namespace

void IngresaDocs() {
  const Ventana ventana({13, 5, 74, 23}, " Ingreso y Emisión de Documentos "_cp);
  Ingreso ingreso;
  ingreso.Atiende();
}

}  // namespace tizaro
