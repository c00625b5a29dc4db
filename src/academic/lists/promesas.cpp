/*
 * Reviews the payments of a range of families: unpaid fees, the promises made on them and, when
 * asked for, the office's notes. ListaProme first collects the family numbers worth reading,
 * LeeRecs then builds each one's lines, and ListaDePromesas decides whether the family is printed
 * and remembers the state of the sheet between families. The date range applies to promises, not
 * to fees without one.
 */
#include "academic/lists/listas.h"
#include "platform/archivos.h"
#include "school/office/lineas_de_revision.h"
#include "tables/students/familias.h"
#include "ui/impresion/listado.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

// Nothing was printed since the last form feed.
constexpr int kHojaCerrada = 100;

struct ParametrosDePromesas {
  int DFlia = 0;
  int HFlia = 0;
  Fecha DFecha = 0;  // 0: no limit
  Fecha HFecha = 0;
  char Observ = 'N';
};

bool EnFechas(const ParametrosDePromesas& p, Fecha fecha) {
  // Each limit is tested alone and a 0 opens just that side: with DFecha 0 and HFecha 20240331,
  // any date up to the end of March passes.
  return (p.DFecha == 0 || fecha >= p.DFecha) && (p.HFecha == 0 || fecha <= p.HFecha);
}

// The office keeps a plain text file of notes for some families.
std::optional<std::string> ArchivoDeObservaciones(int familia) {
  // The file is named by the bare number, without extension: family 57 reads FLIAOBS\57 under
  // EPath.
  return LeeArchivo(RutaReal(EPath + "FLIAOBS\\" + StrL(familia)));
}

bool ExisteObs(int familia) {
  const auto texto = ArchivoDeObservaciones(familia);
  // An empty file counts the same as no file.
  return texto && !texto->empty();
}

std::vector<std::string> LeeLineas(int familia) {
  std::vector<std::string> lineas;
  if (const auto texto = ArchivoDeObservaciones(familia))
    for (const std::string& linea : LineasDe(*texto)) lineas.push_back(linea.empty() ? " " : Corta(linea, 255));
  return lineas;
}

// HayPospuestas tells that at least one line is a promise within the dates, which is enough for
// Imprime to print the family without looking at its notes.
struct LineasDeFamilia {
  std::vector<TListRecord> lineas;
  bool HayPospuestas = false;
};

// The family's unpaid fees; of those promised, only the promises dated within the range.
LineasDeFamilia LeeRecs(int familia, const ParametrosDePromesas& p) {
  LineasDeFamilia r;
  for (TListRecord& linea : CuotasCargadas(familia)) {
    const auto estado = EstadoDeCuota(linea.Rec.Doc, linea.Rec.Cuota);
    // A fee for which no state comes back is left out of the list.
    if (!estado) continue;
    linea.Estado = *estado;
    if (const auto promesa = Prome.Busca(linea.Rec.NFlia, linea.Rec.Doc, linea.Rec.Cuota)) {
      // A promise outside the range removes its fee altogether; it does not fall back to a plain
      // unpaid line. Asking for March therefore hides a fee promised for April.
      if (!EnFechas(p, promesa->Fecha)) continue;
      // The promise's record takes the place of the fee's, and the state read above is overwritten
      // to match.
      linea.Rec = *promesa;
      linea.Estado = esPospuesta;
      r.HayPospuestas = true;
    }
    r.lineas.push_back(std::move(linea));
  }
  OrdenaLineas(r.lineas);
  NombraLineas(r.lineas, Ciclo_Actual);
  return r;
}

class ListaDePromesas {
 public:
  explicit ListaDePromesas(const ParametrosDePromesas& p) : p_(p) {}

  void Imprime(int familia, const LineasDeFamilia& r) {
    const std::vector<std::string> observaciones = LeeLineas(familia);
    // Without a promise in range, a family is printed only if notes were asked for and it has
    // some.
    if (!r.HayPospuestas && (observaciones.empty() || p_.Observ != 'S')) return;
    const std::string separador = Cadena(80, "- ");
    if (lineas_ != 0) {
      Println(separador);
      ++lineas_;
    }
    Print(" Flia. : [" + StrL(familia, 4) + "]");
    if (const auto ficha = Flia.Busca(familia)) {
      Println();
      ImprimePadres(*ficha);
    } else {
      Println("   --  SIN FICHA  !!!");
    }
    Println(separador);
    lineas_ += 2;
    for (const TListRecord& linea : r.lineas) Println(LineaDeCuota(linea));
    if (p_.Observ == 'S') {
      Println(LF + EOn + SbOn + " Observaciones : " + SbOff + EOff + LF);
      for (const std::string& linea : observaciones) Println(linea);
      Print(FF);
      // With notes on, each printed family closes its own sheet, and this value tells Termina not
      // to send a second form feed.
      lineas_ = kHojaCerrada;
    }
  }

  void Termina() const {
    if (lineas_ != kHojaCerrada) Print(FF);
  }

 private:
  void ImprimePadres(const RFliaTipo& ficha) {
    const auto telefonos = [](const MadrePadreInfoTipo& p) {
      // The pieces bring their own commas and the last one the full stop: both numbers give ", Te:
      // 1234, Te.Lab.: 5678." and none gives just ".".
      std::string texto = p.Te.empty() ? "" : ", Te: " + p.Te;
      return texto + (p.TeLab.empty() ? "." : ", Te.Lab.: " + p.TeLab + ".");
    };
    const std::string dirPadre = ficha.Padre.Direccion();
    if (!ficha.Padre.Nombre().empty()) {
      Println(" Padre : " + ficha.Padre.Nombre() + (dirPadre.empty() ? "" : ", " + dirPadre) + telefonos(ficha.Padre));
      ++lineas_;
    }
    if (!ficha.Madre.Nombre().empty()) {
      const std::string dirMadre = ficha.Madre.Direccion();
      // An address equal to the father's is not repeated on the mother's line.
      Println(" Madre : " + ficha.Madre.Nombre() + (dirMadre.empty() || dirMadre == dirPadre ? "" : ", " + dirMadre) +
              telefonos(ficha.Madre));
      ++lineas_;
    }
    const std::string& te1 = ficha.Alt1.Te;
    const std::string& te2 = ficha.Alt2.Te;
    if (!te1.empty() || !te2.empty()) {
      Println(" (Te.Alt.: " + te1 + (!te1.empty() && !te2.empty() ? " / " : "") + te2 + ").");
      ++lineas_;
    }
  }

  // Held by reference, so the parameters must outlive this object. ListaProme declares them
  // outside its loop, and each list is gone before the next form resets them.
  const ParametrosDePromesas& p_;
  int lineas_ = 0;
};

bool PidePromesas(ParametrosDePromesas& p) {
  // The caller reuses the same object, so without this reset the form would open with the previous
  // answers.
  p = {};
  // The blanks at the end cover the last family number of the previous run, which ListaProme
  // writes at column 35 of this row.
  WriteStr({2, 13}, " Analizando familia número ...           "_cp);
  Form form;
  form.Add<FWord>({2, 2}, " Desde Familia Nro.  : ", p.DFlia, 1, 9999);
  form.Add<FWord>({2, 3}, " Hasta Familia Nro.  : ", p.HFlia, 1, 9999);
  form.Add<FDate>({2, 5}, " Desde Fecha(0:Todos): ", p.DFecha);
  form.Add<FDate>({2, 6}, " Hasta Fecha(0:Todos): ", p.HFecha);
  form.Add<FChar>({2, 8}, " Observaciones ?(S/N): ", p.Observ, "SN");
  return PideParametros(form, {.x = 13, .y = 15, .separacion = 20});
}

}  // namespace

void ListaProme() {
  const Ventana ventana({4, 6, 77, 23}, " Revisión de Pagos "_cp);
  ParametrosDePromesas p;
  while (PidePromesas(p)) {
    const Impresion impresion = ResetImpre();
    if (!impresion) return;
    std::vector<int> familias;
    // Every number in the range is tried, whether or not the family has a record. A promise of any
    // date qualifies here; LeeRecs applies the date range later. A lower number above the upper
    // one gives an empty list.
    for (int familia = p.DFlia; familia <= p.HFlia; ++familia)
      if (!Prome.Con(familia).Vacio() || (p.Observ == 'S' && ExisteObs(familia))) familias.push_back(familia);
    ListaDePromesas lista(p);
    for (const int familia : familias) {
      if (ImpreParada()) break;
      WriteStr({35, 13}, StrL(familia, 5));
      const LineasDeFamilia lineas = LeeRecs(familia, p);
      // Notes alone don't bring a family into print: it also needs at least one fee line.
      if (!lineas.lineas.empty()) lista.Imprime(familia, lineas);
    }
    lista.Termina();
  }
}

}  // namespace tizaro
