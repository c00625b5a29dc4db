/*
 * Builds a school in a temporary folder and fills its tables through the program's own table
 * objects. The base class sets up the folder and the clock member the date before the constructor
 * body writes the master record and creates the tables; only then is the base opened. The builders
 * lean on one another: Inscribe makes missing grades and families, while Movimiento needs a
 * student already enrolled. Their writes go through Exige, so no later step runs on a row that was
 * refused.
 */
#include "support/escuela.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp437.h"
#include "tables/accounting/cuentas.h"
#include "tables/accounting/proveedores.h"
#include "tables/catalogo.h"
#include "tables/students/grados.h"
#include "util/texto.h"
#include "workstation/config.h"
#include "workstation/globales.h"
#include "workstation/master.h"
#include "workstation/parametros.h"
#include "workstation/reinicio.h"

namespace tizaro {
namespace {

void Exige(bool grabado, const char* que) {
  if (!grabado) throw std::logic_error(std::string("Escuela could not write ") + que);
}

MadrePadreInfoTipo Progenitor(std::string_view apellido, const char* nombres, int numero) {
  return {.Apellido = DeUtf8(apellido),
          .Nombres = nombres,
          .Dir_Calle = "MITRE",
          .Dir_Nro = StrL(numero),
          .CPostal = 8432,
          .Localidad = "VILLA ARAUCO",
          .Pcia = "NEUQUEN"};
}

}  // namespace

// So that no test depends on what an earlier one left.
Escuela::Escuela() {
  ReiniciaPuesto();
  Ciclo_Actual = CicloDe(kAnioDePrueba);
  GrabaCLectivo(kAnioDePrueba);
  RMaster.Nombre = "COLEGIO DE PRUEBA";
  int nivel = 0;
  for (const char* nombre : {"INICIAL", "PRIMARIO", "SECUNDARIO", "TERCIARIO"})
    RMaster.NivelInfo[++nivel].Desc = nombre;
  GrabaMaster(RMaster);
  GrabaTablas();
  base_.emplace(PxOpciones{.enRed = true, .usuario = "PRUEBA"});
}

// Runs while base_ is still open, unless Cierra was called; the members and then the folder go
// after this body.
Escuela::~Escuela() { ReiniciaPuesto(); }

Escuela& Escuela::Puebla() {
  Transaccion transaccion(*Db);
  // The first student of a family names it: kAna makes family 1, ALVAREZ, and grade 201. kBeto
  // then finds the family, and kDario the grade, already there.
  Inscribe(kAna, "ALVAREZ ANA", 1, 201, 15, 'F');
  Inscribe(kBeto, "ALVAREZ BETO", 1, 101, 7, 'M');
  Inscribe(kCarla, "CASTRO CARLA", 2, 301, 3, 'F');
  Inscribe(kDario, "DIAZ DARIO", 3, 201, 20, 'M');
  transaccion.Commit();
  return *this;
}

void Escuela::AltaGrado(int codigo, double arancelBase) {
  const std::string texto = StrL(codigo);
  Exige(Grado.Guarda({codigo, texto + " A", "GRADO " + texto, "DOCENTE " + texto, arancelBase}), "a grade");
}

RFliaTipo Escuela::AltaFamilia(int numero, std::string_view apellido) {
  const RFliaTipo familia{.Numero = numero,
                          .Padre = Progenitor(apellido, "JUAN", numero),
                          .Madre = Progenitor(apellido, "MARIA", numero),
                          .Reclamo = 'X',
                          .Marca = 'X',
                          .Responsable = 'P',
                          .Correspondencia = 'P',
                          .Recibo_IVA = 3};
  Exige(Flia.Guarda(familia), "a family");
  return familia;
}

TAlumno Escuela::Inscribe(DocTipo documento, std::string_view nombre, int familia, int grado, int legajo, char sexo) {
  if (!Grado.Busca(grado)) AltaGrado(grado);
  // "CASTRO CARLA" gives the family CASTRO; with no blank, find answers npos and the whole name is
  // the surname.
  if (!Flia.Busca(familia)) AltaFamilia(familia, nombre.substr(0, nombre.find(' ')));
  TAlumno alumno{.Doc = documento, .Nombre = DeUtf8(nombre), .NFlia = familia, .Sexo = sexo, .FIngreso = 20200302};
  // Whole division: grade 201 gives level 2.
  alumno.Info(Ciclo_Actual) = {.Nivel = grado / 100, .Legajo = legajo, .Grado = grado};
  std::ranges::fill(alumno.Info(Ciclo_Actual).Codigo, "P");
  Exige(Alumno.Graba(alumno), "a student");
  return alumno;
}

// Refo gets the row as read and as changed, so the change works on a copy. A student who is not
// stored makes value() throw.
void Escuela::Cambia(DocTipo documento, const std::function<void(TAlumno&)>& cambio) {
  const TAlumno viejo = Alumno.Busca(documento, {Al_Completo, Ciclo_Actual}).value();
  TAlumno nuevo = viejo;
  cambio(nuevo);
  Exige(Alumno.Refo(viejo, nuevo), "a student");
}

// Amounts start from a new row, so items beyond the list keep their default; names start from the
// stored row and only empty ones are filled. Slots count from 1: {100, 50} sets Importe[1] and
// Importe[2].
void Escuela::FijaArancel(Cuota cuota, int nivel, std::initializer_list<double> importes) {
  RArancelTipo arancel{cuota, nivel};
  RMateriaTipo materia = Materia.Busca(cuota, nivel).value_or(RMateriaTipo{cuota, nivel});
  int item = 0;
  for (double importe : importes) {
    arancel.Importe[++item] = importe;
    if (materia.Nombre[item].empty()) materia.Nombre[item] = "ITEM " + StrL(item);
  }
  // If the amounts are refused, the names are not written.
  Exige(Arancel.Guarda(arancel) && Materia.Guarda(materia), "a fee's amounts");
}

void Escuela::FijaVencimientos(Cuota cuota, std::initializer_list<VctoTipo> vencimientos) {
  RVctoTipo fila{cuota};
  int numero = 0;
  for (const VctoTipo& vencimiento : vencimientos) fila.Vcto[++numero] = vencimiento;
  Exige(Vcto.Guarda(fila), "a fee's due dates");
}

RCCTipo Escuela::Movimiento(DocTipo alumno, int codigo, Cuota cuota, double importe, Fecha fecha) {
  // Fee 3 of 2026 gives 1 March for a charge and 5 March for anything else; the clamp also brings
  // numbers above 12 to December.
  if (fecha == 0) fecha = PutAMD(cuota.Anio(), std::clamp(cuota.Nro(), 1, 12), codigo == ccDebito ? 1 : 5);
  RCCTipo movimiento{alumno, Alumno.Busca(alumno, {Al_Completo, Ciclo_Actual}).value().NFlia, fecha, codigo, cuota};
  movimiento.Importe = importe;
  // The charge of the same student and fee, whose number the other movements repeat; without one
  // they get 0. To have them linked, enter the charge first.
  const auto debito = CC.Por(IdxCCCodi).Busca(alumno, cuota, ccDebito);
  movimiento.NDebito = codigo == ccDebito ? ++ultimoDebito_ : debito ? debito->NDebito : 0;
  // Only codes from ccPago to ccSaldo take a receipt number; others leave ultimoRecibo_ as it is.
  if (codigo >= ccPago && codigo <= ccSaldo) {
    movimiento.RecNro = ++ultimoRecibo_;
    movimiento.LPago = lpCaja;
  }
  Exige(CC.Graba(movimiento), "a movement");
  return movimiento;
}

RCCTipo Escuela::Debita(DocTipo alumno, Cuota cuota, double importe, Fecha fecha) {
  return Movimiento(alumno, ccDebito, cuota, importe, fecha);
}

RCCTipo Escuela::Paga(DocTipo alumno, Cuota cuota, double importe, Fecha fecha) {
  return Movimiento(alumno, ccPago, cuota, importe, fecha);
}

std::vector<RCCTipo> Escuela::Movimientos(DocTipo alumno) const { return CC.Con(alumno).Lista(); }

void Escuela::AltaCuenta(int legajo, int codigo, std::string_view descripcion, int tipo, double saldoAnterior) {
  Exige(Cuenta.Guarda({.LEGAJO = legajo,
                       .CODIGO = codigo,
                       .DESCRIPCION = DeUtf8(descripcion),
                       .SALDO_ANT = saldoAnterior,
                       .TIPO = tipo}),
        "an account");
}

void Escuela::AltaProveedor(int numero, std::string_view razonSocial, double saldoInicial) {
  Exige(Prove.Guarda({.Numero = numero, .RSocial = DeUtf8(razonSocial), .Saldo_Ini = saldoInicial}), "a supplier");
}

int Escuela::Asienta(RCHTipo cabecera, std::vector<RCMovTipo> lineas) {
  Transaccion transaccion(*Db);
  // In an empty table value_or supplies a blank voucher, so numbering starts at its code plus 1.
  if (cabecera.Codigo == 0) cabecera.Codigo = CH.Ultimo().value_or(RCHTipo{}).Codigo + 1;
  cabecera.Detalle = DeUtf8(cabecera.Detalle);
  Exige(CH.Graba(cabecera), "a voucher");
  int numero = 0;
  for (RCMovTipo& linea : lineas) {
    // Any code or number the caller put in a line is overwritten; only the date is kept when
    // given.
    linea.Codigo = cabecera.Codigo;
    linea.Movimiento = ++numero;
    if (linea.Fecha == 0) linea.Fecha = cabecera.Fecha;
    Exige(CMov.Graba(linea), "a voucher's line");
  }
  transaccion.Commit();
  return cabecera.Codigo;
}

}  // namespace tizaro
