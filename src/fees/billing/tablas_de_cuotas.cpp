/*
 * Edits the amounts and the due dates of the current year's fees, one page per fee. AmArancel and
 * AmVcto open their screens and give EditaCuotas three functions each: one to load a fee, one to
 * build its page and one to save it. EditaCuotas loads all the pages before editing starts, lets
 * the forms change the data in memory and writes everything back in one transaction.
 */
#include "fees/billing/tablas_de_cuotas.h"

#include <array>

#include "fees/calc/tarifario.h"
#include "shapes/avisos.h"
#include "shapes/pantalla_de_parametros.h"
#include "tables/base.h"
#include "ui/mensajes.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kPaginas = 29;  // fees 0 to 28

// What one of these screens edits of each fee.
template <class Datos>
struct TablaDeCuotas {
  Datos (*lee)(Cuota);
  // Ties the fields to the given data, which must stay in place while the form is in use.
  void (*arma)(Form&, Cuota, Datos&);
  bool (*graba)(Cuota, const Datos&);
};

Cuota CuotaDe(int pagina) { return Cuota::DelCiclo(pagina, Ciclo_Actual); }

// Every page is saved, or none.
template <class Datos>
void EditaCuotas(PantallaDeParametros& pantalla, TablaDeCuotas<Datos> tabla) {
  // Declared before the forms, so it is destroyed after them; the fields refer to its elements,
  // and graba reads the edited values from it.
  std::array<Datos, kPaginas> datos;
  std::array<Form, kPaginas> paginas;
  for (int pagina = 0; pagina < kPaginas; ++pagina) {
    datos[pagina] = tabla.lee(CuotaDe(pagina));
    tabla.arma(paginas[pagina], CuotaDe(pagina), datos[pagina]);
  }
  const auto graba = [&] {
    const Ventana aviso = ShowActual();
    // Returning before Commit gives up the pages already written: if page 5 fails, pages 0 to 4
    // are not kept either.
    Transaccion transaccion(*Db);
    for (int pagina = 0; pagina < kPaginas; ++pagina)
      if (!tabla.graba(CuotaDe(pagina), datos[pagina])) return false;
    transaccion.Commit();
    return true;
  };
  pantalla.Edita(paginas, {}, graba);
}

// The column must match the bar in the field titles. On the fee table they start at column 2 with
// the bar as their 15th character, hence 16; on the due dates they start at 6 with the bar 22nd,
// hence 27.
void ReglaConCruz(int fila, int columna) {
  Regla(fila);
  WriteStr({columna, fila}, "┼"_cp);
}

void ArmaAranceles(Form& form, Cuota cuota, Arancel_Cuota& aranceles) {
  // Level 1 starts at the left edge because its fields also carry the row title; the others hold
  // only amounts, 15 columns apart.
  constexpr Vector<int, 1, kNiveles> kColumna = {{2, 32, 47, 62}};
  // Captures the fee by value, since the page is drawn after this function has returned.
  form.InitPagina = [cuota](int) {
    WriteCStr({2, 2},
              " Cuota : ~" + MCuota(cuota) + "~│     Nivel ~1~        Nivel ~2~        Nivel ~3~        Nivel ~4~"_cp);
  };
  for (int nivel = 1; nivel <= kNiveles; ++nivel) {
    for (int item = 1; item <= kItemsDeCuota; ++item) {
      const std::string titulo = item == 1 ? " Mat. Nro.  1 │ "_cp : FormatStr("  \"    \"   %2d │ "_cp, item);
      form.Add<FImporte>({kColumna[nivel], item + 3}, nivel == 1 ? titulo : "", aranceles[nivel][item], 12, 2);
    }
  }
}

bool GrabaAranceles(Cuota cuota, const Arancel_Cuota& aranceles) {
  // Each level is a row of its own. Stopping at the first failure is enough, as the caller's
  // transaction covers the levels before it.
  for (int nivel = 1; nivel <= kNiveles; ++nivel)
    if (!Arancel.Guarda({cuota, nivel, aranceles[nivel]})) return false;
  return true;
}

void ArmaVencimientos(Form& form, Cuota cuota, VencimientoTipo& vencimientos) {
  form.InitPagina = [cuota](int) {
    WriteCStr({6, 2}, " Cuota Nro. : ~" + MCuota(cuota) + "~  │    Fecha       Recargo (%)"_cp);
  };
  for (int numero = 1; numero <= kVencimientos; ++numero) {
    const std::string titulo =
        numero == 1 ? " Vencimiento Nro. 1  │   "_cp : FormatStr("      \"       \"   %d  │   "_cp, numero);
    form.Add<FDate>({6, numero + 3}, titulo, vencimientos[numero].Fecha);
    form.Add<FImporte>({45, numero + 3}, "", vencimientos[numero].Recgo, 6, 2);
  }
  // The charge date is kept in the same table as the due dates but has no surcharge field, and
  // sits below the second rule, at row 7.
  form.Add<FDate>({6, 8}, " Fecha de Débito     │   "_cp, vencimientos[kFechaDeDebito].Fecha);
}

bool GrabaVencimientos(Cuota cuota, const VencimientoTipo& vencimientos) {
  RVctoTipo fila{cuota, vencimientos};
  // Cleared in the copy that is stored, because the form offers no way to see or change a
  // surcharge on the charge date.
  fila.Vcto[kFechaDeDebito].Recgo = 0;
  return Vcto.Guarda(fila);
}

}  // namespace

void AmArancel() {
  PantallaDeParametros pantalla({2, 3, 78, 24}, " Tabla de Aranceles ", 20, kPieDePaginas, EPath + "ARANCEL.DAT");
  ReglaConCruz(3, 16);
  EditaCuotas<Arancel_Cuota>(pantalla, {LeeArancel, ArmaAranceles, GrabaAranceles});
}

void AmVcto() {
  PantallaDeParametros pantalla({9, 11, 71, 22}, " Tabla de Vencimientos ", 10,
                                "  ~F2~:Graba     ~PgUp~:Pág.Ant.     ~PgDn~:Pág.Sig.    ~ESC~:Sale"_cp,
                                EPath + "VENCTO.DAT");
  for (const int fila : {3, 7}) ReglaConCruz(fila, 27);
  EditaCuotas<VencimientoTipo>(pantalla, {LeeVcto, ArmaVencimientos, GrabaVencimientos});
}

}  // namespace tizaro
