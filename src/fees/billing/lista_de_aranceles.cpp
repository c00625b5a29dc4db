/*
 * Prints the fee table for a range of fees and a range of levels. Lista_Aranceles asks for both
 * ranges, then sends one block per fee through a Listado, which takes its sheet heading from
 * Encabezamiento. FilasDe turns the stored amounts and names into rows, and Imprime writes them.
 * Heading, rule and rows rely on the same column widths, so a change to one must be made in the
 * others.
 */
#include "fees/billing/lista_de_aranceles.h"

#include <vector>

#include "fees/calc/tarifario.h"
#include "ui/impresion/listado.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kAnchoDeCuota = 5;
constexpr int kAnchoDeNivel = 40;
constexpr int kColumnasEnPica = 136;  // condensed

// A fee as it is typed here: its number, and two digits of its year in a field of their own.
struct CuotaEscrita {
  int nro = 0;
  int anio = AnioDe(Ciclo_Actual) % 100;

  Cuota Valor() const { return {nro, AnioDeCuota(anio).value_or(AnioDe(Ciclo_Actual))}; }
};

struct Parametros {
  CuotaEscrita DCuota;
  CuotaEscrita HCuota{.nro = 11};
  int DNivel = 1;
  int HNivel = kNiveles;

  std::string Punteada() const { return Cadena(kAnchoDeCuota + kAnchoDeNivel * (HNivel - DNivel + 1), "- "); }
};

struct Item {
  std::string nombre;
  double importe = 0;
};
using Fila = Vector<Item, 1, kNiveles>;

bool InParametros(Parametros& parametros) {
  Form form;
  const auto pideCuota = [&](int fila, std::string_view titulo, CuotaEscrita& cuota) {
    form.Add<FByte>({2, fila}, titulo, cuota.nro, 0, 14);
    form.Add<FAnioCorto>({30, fila}, " / ", cuota.anio).Valida([](int anio) { return AnioDeCuota(anio).has_value(); });
  };
  pideCuota(2, " Desde Cuota Número     : "_cp, parametros.DCuota);
  pideCuota(4, " Hasta Cuota Número     : "_cp, parametros.HCuota);
  form.Add<FByte>({2, 6}, " Desde Nivel Número     : "_cp, parametros.DNivel, 1, kNiveles);
  form.Add<FByte>({2, 8}, " Hasta Nivel Número     : "_cp, parametros.HNivel, 1, kNiveles);
  return PideParametros(form, {.x = 13, .y = 11, .separacion = 20});
}

// Each level's items that have both a name and an amount, from the first row down.
std::vector<Fila> FilasDe(Cuota cuota) {
  const Arancel_Cuota aranceles = LeeArancel(cuota);
  const MateriasPorNivel materias = LeeMateria(cuota);
  std::vector<Fila> filas;
  // Rows are packed per level, so a row does not stand for an item number: if level 1 uses items 1
  // and 3 and level 2 only item 2, the first row holds items 1 and 2, and the second holds item 3
  // beside a blank.
  for (int nivel = 1; nivel <= kNiveles; ++nivel) {
    size_t usadas = 0;
    for (int item = 1; item <= kItemsDeCuota; ++item) {
      if (aranceles[nivel][item] == 0 || materias[nivel][item].empty()) continue;
      // usadas never exceeds the number of rows, so one new row is enough when this level outgrows
      // the earlier ones.
      if (usadas == filas.size()) filas.emplace_back();
      filas[usadas++][nivel] = {materias[nivel][item], aranceles[nivel][item]};
    }
  }
  return filas;
}

void Encabezamiento(const Parametros& parametros, int hoja) {
  const std::string punteada = parametros.Punteada();
  // Three levels take 5 + 40 * 3 = 125 columns and fit in condensed type; four take 165 and need
  // elite added to it.
  Print(PicaOn + CondOn + (Largo(punteada) > kColumnasEnPica ? EliteOn : ""));
  Println(
      LineaDeTitulo("LISTADO DE MATERIAS Y ARANCELES --  %-32s                    --  %s  --  Hoja Nro.: %2s", hoja));
  Println(punteada);
  Print("Cuota ");
  // A cell is 18 characters of fixed text and a 22-wide name, which makes the 40 of kAnchoDeNivel.
  for (int nivel = parametros.DNivel; nivel <= parametros.HNivel; ++nivel)
    Print(FormatStr("|       Nivel %d : %-22s", nivel, NombreDeNivel(nivel)));
  Println();
  Println(punteada);
}

void Imprime(Listado& listado, Cuota cuota, const Parametros& parametros) {
  bool primera = true;
  for (const Fila& fila : FilasDe(cuota)) {
    const bool otraHoja = listado.HaceLugar();
    // A new sheet has just printed a heading that ends in this same rule, so the separator would
    // be doubled.
    if (primera && !otraHoja) listado.Sigue(parametros.Punteada());
    std::string linea = primera ? MCuota(cuota) : Spc(kAnchoDeCuota);
    for (int nivel = parametros.DNivel; nivel <= parametros.HNivel; ++nivel)
      linea +=
          " | " + UsingS(fila[nivel].nombre, kLargoDeConcepto) + Using0(fila[nivel].importe, 12, RConfig.Decimales);
    listado.Sigue(linea);
    primera = false;
  }
}

}  // namespace

void Lista_Aranceles() {
  const Ventana ventana({4, 10, 77, 23}, " Listado de Aranceles y Materias ");
  Parametros parametros;
  if (!InParametros(parametros)) return;
  const Impresion impresion = ResetImpre();
  if (!impresion) return;

  Listado listado({.encabezado = [&](int hoja) { Encabezamiento(parametros, hoja); }});
  for (Cuota cuota = parametros.DCuota.Valor(); cuota <= parametros.HCuota.Valor() && !Parada(); IncCuota(cuota))
    Imprime(listado, cuota, parametros);
  // Without this test, a range that printed nothing would still eject a sheet.
  if (listado.Empezado()) Print(parametros.Punteada() + FF);
}

}  // namespace tizaro
