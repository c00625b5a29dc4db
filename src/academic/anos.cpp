/*
 * Edits the names of the years of study of one school year, together with the date on which it
 * ends. The user types the school year, LeeAnos fills the lines, and EditaRenglones runs the form
 * and calls back to save or delete. The form's fields are bound to one AnosDelCiclo, which is
 * refilled in place for each school year.
 */
#include "academic/anos.h"

#include "academic/renglones.h"
#include "tables/academic/asignaturas.h"
#include "tables/candado.h"
#include "tables/renglones.h"
#include "ui/forms/form.h"
#include "util/vector.h"

namespace tizaro {
namespace {

struct LineaDeAno {
  std::string Descripcion;
  std::string Analitico;
};

struct AnosDelCiclo {
  // One date for the whole school year, though it is stored again in each year's row.
  Fecha FinCiclo = 0;
  Vector<LineaDeAno, 1, MaxAno> Lineas;
};

// A year's name, which also becomes its name on transcripts when that is still blank and the user goes on with Enter.
class TInDesc : public FStr {
 public:
  TInDesc(Punto lugar, std::string_view titulo, LineaDeAno& linea)
      : FStr(lugar, titulo, linea.Descripcion, 15), linea_(linea) {}

  bool PutStr(std::string& texto) override {
    // The field must accept the name first, so that a refused text is not copied to the transcript
    // name.
    if (!FStr::PutStr(texto)) return false;
    if (KeyChar == CEnter && Trim(linea_.Analitico).empty()) linea_.Analitico = linea_.Descripcion;
    return true;
  }

 private:
  LineaDeAno& linea_;
};

AnosDelCiclo LeeAnos(int ciclo) {
  AnosDelCiclo anos;
  for (const RAnosTipo& fila : Anos.Con(ciclo)) {
    // A stored number outside 1 to MaxAno has no line to go to.
    if (!anos.Lineas.Tiene(fila.NUMERO)) continue;
    anos.Lineas[fila.NUMERO] = {fila.DESCRIPCION, fila.ANALITICO};
    anos.FinCiclo = fila.FFIN_CICLO;
  }
  return anos;
}

// A year without a name is deleted, whatever its name on transcripts.
bool GrabaAnos(int ciclo, const AnosDelCiclo& anos) {
  return GrabaRenglones<RAnosTipo>(
      Anos, MaxAno,
      [&](int n) {
        return RAnosTipo{ciclo, n, anos.Lineas[n].Descripcion, anos.Lineas[n].Analitico, anos.FinCiclo};
      },
      [&](int n) { return !Trim(anos.Lineas[n].Descripcion).empty(); });
}

}  // namespace

void AbmAnos() {
  int ciclo = 0;
  // The fields below refer to this object, so it has to outlive the form and be assigned to, not
  // replaced by another.
  AnosDelCiclo anos;
  FWord clave({2, 2}, " Ciclo Lectivo      : ", ciclo, 1980, 2089);
  Form form;
  form.Add<FDate>({2, 4}, " Fecha fin de ciclo : ", anos.FinCiclo);
  for (int pagina = 1; pagina <= 2; ++pagina) {
    form.AddPag(pagina);
    for (int fila = 1; fila <= 10; ++fila) {
      // Row 3 of page 2 is year (2 - 1) * 10 + 3 = 13.
      LineaDeAno& linea = anos.Lineas[(pagina - 1) * 10 + fila];
      form.Add<TInDesc>({5, fila + 7}, FormatStr("%2d:   ", (pagina - 1) * 10 + fila), linea);
      form.Add<FStr>({32, fila + 7}, "", linea.Analitico, 15);
    }
  }

  const Ventana ventana({9, 3, 71, 23}, " A,B,M de Años "_cp);
  WriteCStr({1, 19}, "    ~PgUp, PgDn~: Página   ~F2~:Graba   ~F10~:Borra   ~ESC~:Sale"_cp);
  WriteStr({1, 6}, "  Nro.     Descripción         Desc. Analítico"_cp);
  Regla(7);
  Regla(18);
  // Held until the function returns; without it the editing runs as blocked.
  const Candado candado = LockFile("ANOS.DB");

  while (true) {
    ciclo = 0;
    anos = {};
    form.SetPagina(1);
    form.Show();
    if (clave.Edit() == CEsc) return;
    anos = LeeAnos(ciclo);
    EditaRenglones(
        {.bloqueado = !candado,
         .edita =
             [&] {
               clave.Show();
               form.Show();
               return form.Edit();
             },
         .graba = [&] { return GrabaAnos(ciclo, anos); },
         .pregunta = "Confirma el borrado de los años correspondientes al ciclo "_cp + std::to_string(ciclo) + ".",
         .borra =
             [&] {
               // With the names blank, GrabaAnos finds no year to keep, so saving deletes them.
               anos = {};
               return GrabaAnos(ciclo, anos);
             }});
  }
}

}  // namespace tizaro
