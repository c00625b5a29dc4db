// A small school to test with. Texts given to it are UTF-8. A write that is refused throws.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/carpeta_temporal.h"
#include "support/reloj_fijo.h"
#include "tables/accounting/comprobantes.h"
#include "tables/base.h"
#include "tables/fees/aranceles.h"
#include "tables/fees/cuenta_corriente.h"
#include "tables/students/alumnos.h"
#include "tables/students/familias.h"

namespace tizaro {

inline constexpr int kAnioDePrueba = 2026;

// Those whom Puebla enrols:                            name          family   grade  number  sex
inline constexpr DocTipo kAna{kDocDni, 45'000'015};    // ALVAREZ ANA    1        201    15      F
inline constexpr DocTipo kBeto{kDocDni, 48'000'007};   // ALVAREZ BETO   1        101     7      M
inline constexpr DocTipo kCarla{kDocDni, 42'000'003};  // CASTRO CARLA   2        301     3      F
inline constexpr DocTipo kDario{kDocDni, 46'000'020};  // DIAZ DARIO     3        201    20      M

// An installation in a temporary start folder, with its tables created and open as the networked workstation "PRUEBA".
// Today is kHoyDePrueba, the school year is kAnioDePrueba and the school is "COLEGIO DE PRUEBA", whose levels are
// "INICIAL", "PRIMARIO", "SECUNDARIO" and "TERCIARIO". What the builders lack is written straight to the tables.
class Escuela : public CarpetaTemporal {
 public:
  Escuela();
  ~Escuela();

  // Leaves the installation, as the last workstation at the end of the day. The tables are not touched afterwards.
  void Cierra() { base_.reset(); }

  // The four students above, with their families and grades.
  Escuela& Puebla();

  // Its names follow from the code: grade 201 is "201 A", "GRADO 201", taught by "DOCENTE 201".
  void AltaGrado(int codigo, double arancelBase = 0);
  // The father, "<apellido> JUAN" of "MITRE <numero>", pays and gets the mail; the mother is "<apellido> MARIA". Both
  // live at (8432) VILLA ARAUCO, NEUQUEN, far from the school's own town, where a family keyed in starts.
  RFliaTipo AltaFamilia(int numero, std::string_view apellido);
  // A student in this year's grade, whose hundreds digit is the level, billed in full for item 1 of every fee. A grade
  // or a family that does not exist yet is made.
  TAlumno Inscribe(DocTipo documento, std::string_view nombre, int familia, int grado, int legajo, char sexo = 'F');
  // Changes a stored student: escuela.Cambia(kAna, [](TAlumno& ana) { ana.FEgreso = 20260301; }).
  void Cambia(DocTipo documento, const std::function<void(TAlumno&)>& cambio);

  // The amounts of a fee's first items for one level. Items without a name get "ITEM 1", "ITEM 2"...
  void FijaArancel(Cuota cuota, int nivel, std::initializer_list<double> importes);
  // Up to three due dates with their surcharges, then the date of the charge.
  void FijaVencimientos(Cuota cuota, std::initializer_list<VctoTipo> vencimientos);

  // A movement of an enrolled student. Without a date, a charge falls on the 1st of the fee's month and anything else
  // on the 5th (fee 0 counts as January). Charges and payments get the numbers 1, 2, 3... and payments are at the desk.
  RCCTipo Movimiento(DocTipo alumno, int codigo, Cuota cuota, double importe, Fecha fecha = 0);
  RCCTipo Debita(DocTipo alumno, Cuota cuota, double importe, Fecha fecha = 0);
  RCCTipo Paga(DocTipo alumno, Cuota cuota, double importe, Fecha fecha = 0);
  // By date, code and fee.
  std::vector<RCCTipo> Movimientos(DocTipo alumno) const;

  void AltaCuenta(int legajo, int codigo, std::string_view descripcion, int tipo = 1, double saldoAnterior = 0);
  void AltaProveedor(int numero, std::string_view razonSocial, double saldoInicial = 0);
  // Stores a voucher and answers its code, the next free one unless given. Its lines get their code and number, and the
  // voucher's date where they have none: escuela.Asienta({.Fecha = 20260310}, {{.Legajo = 1, .Importe = 50}, ...}).
  int Asienta(RCHTipo cabecera, std::vector<RCMovTipo> lineas);

 private:
  RelojFijo reloj_;
  std::optional<BaseAbierta> base_;
  int ultimoDebito_ = 0;
  int ultimoRecibo_ = 0;
};

// A second workstation on the same installation, in this process:
//
//   OtroPuesto otro("MARTA");
//   Tabla<RGradoTipo> susGrados = otro.Abre(Grado);
//   const Candado candado = susGrados.LockReg(grado);
//
// A student is locked through AlumH (tables/students/filas_de_alumno.h).
class OtroPuesto : public BaseDeDatos {
 public:
  explicit OtroPuesto(std::string usuario = "OTRO")
      : BaseDeDatos(CarpetaInicial(), {.enRed = true, .usuario = std::move(usuario)}) {}

  template <class R>
  Tabla<R> Abre(const Tabla<R>& tabla) {
    return {tabla, *this};
  }
};

// A row that another workstation, "MARTA" unless named, holds while this lives:
//
//   const Retenida<TAlumno> ana(AlumH, {.Doc = kAna});
template <class R>
struct Retenida {
  Retenida(const Tabla<R>& tabla, R fila, std::string usuario = "MARTA")
      : puesto(std::move(usuario)), suya(puesto.Abre(tabla)), candado(suya.LockReg(fila)) {}

  OtroPuesto puesto;
  Tabla<R> suya;
  Candado candado;
};

}  // namespace tizaro
