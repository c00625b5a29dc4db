/*
 * Ties each menu code to the routine that carries it out, and finds and runs that routine on
 * request. A row holds a plain function pointer, so a routine that needs an argument is wrapped in
 * a lambda without captures; one routine can then serve several codes, as ListaAlumnos1 does for
 * 1231 and 1232 with different orders. To add a command, include the header that declares its
 * routine and add one row with a code that is not yet taken. The table is a compile-time constant,
 * so it needs no setup before its first use and cannot change while the program runs.
 */
#include "shell/comandos.h"

#include <algorithm>

#include "academic/anos.h"
#include "academic/asignaturas.h"
#include "academic/asistencias.h"
#include "academic/calificaciones.h"
#include "academic/certificados.h"
#include "academic/informes_de_asistencia.h"
#include "academic/lists/listas.h"
#include "accounting/books/cash/asientos.h"
#include "accounting/books/cash/caja.h"
#include "accounting/books/cash/libro_de_caja.h"
#include "accounting/books/cash/libro_de_egresos.h"
#include "accounting/books/cash/libros_de_ingresos.h"
#include "accounting/books/ledgers/balances.h"
#include "accounting/books/ledgers/informes.h"
#include "accounting/books/ledgers/iva.h"
#include "accounting/books/ledgers/mayor.h"
#include "accounting/books/ledgers/presupuesto.h"
#include "accounting/books/ledgers/proveedores.h"
#include "accounting/books/treasury/bancos.h"
#include "accounting/books/treasury/cheques.h"
#include "accounting/masters/bancos.h"
#include "accounting/masters/conceptos.h"
#include "accounting/masters/cuentas.h"
#include "accounting/masters/empresa.h"
#include "accounting/masters/informes.h"
#include "accounting/masters/operaciones.h"
#include "accounting/masters/proveedores.h"
#include "accounting/masters/tipos_de_comprobante.h"
#include "accounting/vouchers/ingreso.h"
#include "fees/billing/grabacion.h"
#include "fees/billing/impresion_de_liquidacion.h"
#include "fees/billing/inscripcion.h"
#include "fees/billing/liquidacion.h"
#include "fees/billing/lista_de_aranceles.h"
#include "fees/billing/recibos_de_alumno.h"
#include "fees/billing/tablas_de_cuotas.h"
#include "fees/cashier/caja.h"
#include "fees/cashier/debitos_sar.h"
#include "fees/cashier/libro_de_pagos.h"
#include "fees/cashier/movimientos.h"
#include "fees/cashier/pago_de_cuotas.h"
#include "fees/cashier/pagos_adelantados.h"
#include "fees/debits/datos_de_familias.h"
#include "fees/debits/debitos_adicionales.h"
#include "fees/debits/exporta_debitos.h"
#include "fees/debits/pago_debito_auto.h"
#include "fees/documents/deuda_de_familia.h"
#include "fees/documents/ingreso_de_documentos.h"
#include "fees/documents/lista_de_documentos.h"
#include "fees/documents/pago_de_documentos.h"
#include "fees/notices/avisos_actual.h"
#include "fees/reports/auditoria.h"
#include "fees/reports/calificacion_de_pagos.h"
#include "fees/reports/cuotas_adeudadas.h"
#include "fees/reports/depuracion.h"
#include "fees/reports/deudores.h"
#include "fees/reports/estadistica_de_cobranza.h"
#include "fees/reports/estadistica_de_deuda.h"
#include "fees/reports/informe_de_becas.h"
#include "fees/reports/informe_de_liquidacion.h"
#include "fees/reports/libro_de_aranceles.h"
#include "fees/reports/lista_de_saldos.h"
#include "fees/reports/reclamo_de_cuotas.h"
#include "fees/reports/resumen_de_cuenta.h"
#include "fees/reports/resumen_de_deuda.h"
#include "school/families/familias.h"
#include "school/grades/grados.h"
#include "school/health/requisitos.h"
#include "school/health/vacunas.h"
#include "school/office/citas.h"
#include "school/office/promesas.h"
#include "school/settings/alias.h"
#include "school/settings/becas.h"
#include "school/settings/ciclo_lectivo.h"
#include "school/settings/maestro.h"
#include "school/settings/materias.h"
#include "school/settings/nombres_de_codigos.h"
#include "school/staff/cargos.h"
#include "school/staff/docentes.h"
#include "school/students/alumnos.h"
#include "school/users/ingreso.h"
#include "school/users/usuarios.h"
#include "school/yearly/auto_grado.h"
#include "school/yearly/codigos.h"
#include "school/yearly/legajos.h"
#include "shell/configuracion.h"

namespace tizaro {
namespace {

// The digits of a code are its way through the menu; the table follows the same order.
// clang-format off
constexpr Comando kComandos[] = {
    {111, AmMaster},
    {112, AmConfig},
    {113, AbmUser},
    {114, CambiaClave},
    {121, AbmAlumno},
    {122, AutoGrado},
    {1231, [] { ListaAlumnos1(AlumnoNombre); }},
    {1232, [] { ListaAlumnos1(AlumnoFlia); }},
    {1233, [] { ListaAlumnos2(LF_Nivel); }},
    {1234, [] { ListaAlumnos2(LF_Grado); }},
    {1235, ListaCumpleanos},
    {131, AbmFlia},
    {132, ListaFlia},
    {133, Lista_Familias},
    {134, ListaMadres},
    {136, ListaProme},
    {1241, Etiq_Alumno},
    {1242, Etiq_Flia},
    {1251, CopiaGrado},
    {1252, ListaAlumnos3},
    {1253, AsignaLeg},
    {135, AbmProme},
    {1371, CalcDocumentos},
    {1372, IngresaDocs},
    {1373, ListaDocs},
    {1411, AbmGrado},
    {1412, AmCodigo},
    {1413, AmMateria},
    {1414, AmBeca},
    {1415, AmArancel},
    {1416, AmVcto},
    {1417, AmLuPago},
    {1418, AmCtaAlias},
    {1419, ListaGrado},
    {1422, AutoCodigo},
    {1423, AutoCopia},
    {1424, AmTexto},
    {1425, DepuraCtaCte},
    {143, Liquidacion},
    {146, BorraMov},
    {1441, [] { ImpresionxFlia(TipoDeImpresion::Recibos); }},
    {1442, [] { ImpresionxNivel(TipoDeImpresion::Recibos); }},
    {1443, [] { ImpresionxFlia(TipoDeImpresion::Listado); }},
    {1444, [] { ImpresionxNivel(TipoDeImpresion::Listado); }},
    {1445, Avisos_Actual},
    {1447, AmAdic},
    {1448, ExportaDebitos},
    {1449, ExportaDatosFlia},
    {145, Grabacion},
    {147, Confi_Inscri},
    {151, ImprexLegajo},
    {152, ImpreAtraso},
    {153, PagoDebitoAuto},
    {154, PagoFliaCC},
    {161, Pagos},
    {162, [] { PagosAdelantados(TipodePago::PagoAd_Normal); }},
    {163, [] { PagosAdelantados(TipodePago::PagoAd_SAR); }},
    {164, Deb_Auto_SAR},
    {1711, Resumen_Cuenta},
    {1712, [] { ListaDeudores(TipoDeudores::LDeuda); }},
    {1713, [] { ListaDeudores(TipoDeudores::RDeuda); }},
    {1714, ListaAvisos},
    {1715, Lista_Actual},
    {1716, Resumen_Actual},
    {1717, [] { ListaDeudores(TipoDeudores::LPago); }},
    {1718, Lista_Saldo},
    {1719, Lista_Pagos},
    {1721, AbmCaja},
    {1722, Libro_Caja},
    {1723, Libro_Pagos},
    {1724, Libro_Egresos},
    {1731, Auditoria_CC},
    {1732, Asientos},
    {1733, Libro_IVA3118},
    {1734, Libro_IVA3419},
    {1735, Libro_IVA3419bis},
    {1736, Lista_Aranceles},
    {1741, LibroAranceles},
    {1742, AutoBeca},
    {1743, Registro_Alumnos},
    {1751, St_Cobros},
    {1752, St_Debito_x_Flia},
    {1753, St_Debito_x_Niv},
    {1754, St_Deuda},
    {1755, CalificaPagos},
    {18, Set_CLectivo},
    {211, AbmAsistencias},
    {212, Diario_Asistencias},
    {213, Resumen_Asistencias},
    {221, AbmCitas},
    {222, ListaCitas},
    {231, AbmAnos},
    {232, AbmAsig},
    {233, AbmAnali},
    {234, Analiticos},
    {235, AnaliticosPolimodal},
    {241, AmVacunas},
    {242, AbmAlumVac},
    {251, AmRequeri},
    {252, AbmAlumReq},
    {261, AbmDocen},
    {262, AbmCargo},
    {311, AmCMaster},
    {36, AbmCompro},
    {312, AbmCpro},
    {313, AbmCOpera},
    {314, AbmBanco},
    {321, AbmCuenta},
    {322, ListaCuenta},
    {331, AbmProve},
    {332, [] { ListaProve(OrdenDeProveedores::Numerico); }},
    {333, [] { ListaProve(OrdenDeProveedores::Alfabetico); }},
    {334, ResumenCuenta},
    {335, ListadoSaldo},
    {341, AbmBCodi},
    {342, ListaBCodi},
    {343, SaldoBanco},
    {344, LibroBanco},
    {345, ChequesDiferidos},
    {346, ListadoChequera},
    {347, ListadoDepositos},
    {351, ValoresEnCartera},
    {371, Libro_Caja_2},
    {372, MayorCuenta},
    {373, LibroIVA},
    {374, Presupuesto},
    {375, ListadoVtos},
    {376, Sumas_y_Saldos},
    {377, EstadoResultados},
    {381, AbmInfo},
    {382, Informes},
};
// clang-format on

}  // namespace

// The span points straight at the table and copies nothing. The table has static storage, so a
// caller may keep the span for as long as the program runs, but can only read through it. These
// are the same rows that EjecutaComando searches, so a code taken from here is sure to be found
// there. Rows come in table order, which is not ascending by number: 136 stands before 1241, and
// 18 comes after 1755.
std::span<const Comando> Comandos() { return kComandos; }

// Runs the routine directly and waits for it, so control comes back to the caller only when the
// routine returns. Nothing is reported either way: a caller cannot tell a code that was not found
// from a command that ran and ended. An exception thrown by a routine is not caught here and goes
// on to the caller.
void EjecutaComando(int codigo) {
  // Compares whole codes from the first row on, so the search doesn't depend on the order of the
  // rows; a binary search would, and the rows are not sorted by number. With 1232 it passes seven
  // rows and stops at the eighth, whose lambda calls ListaAlumnos1 with AlumnoFlia. If two rows
  // had the same code, the later one would never run, so codes must stay unique.
  const auto* comando = std::ranges::find(kComandos, codigo, &Comando::codigo);
  // A code that only begins other codes, such as 12 or 123, matches no row and ends here without
  // effect. The pointer is called with no test for null, so every row must name a routine; all the
  // present ones do.
  if (comando != std::end(kComandos)) comando->rutina();
}

}  // namespace tizaro
