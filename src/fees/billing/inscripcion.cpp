/*
 * Confirms enrolments one student after another: records the level, grade and fee code for the
 * chosen year and charges the enrolment fee. Confi_Inscri asks for the student, Atiende holds the
 * student's lock while the form is open, Confirma decides whether the user stays on it, and
 * Graba_Debito does the writing. The form writes straight into an Inscripcion, which is what gets
 * recorded.
 */
#include "fees/billing/inscripcion.h"

#include "fees/billing/encabezado_de_alumno.h"
#include "fees/calc/saldo.h"
#include "fees/calc/tarifario.h"
#include "school/grades/campos.h"
#include "shapes/avisos.h"
#include "tables/base.h"
#include "tables/students/alumnos.h"
#include "tables/students/grados.h"
#include "ui/forms/form.h"
#include "ui/mensajes.h"
#include "util/contador.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kMatricula = 0;  // the enrolment fee's number

// Level and grade start at 0, meaning not yet chosen; the form's ranges begin at 1, and
// Graba_Debito checks again before writing.
struct Inscripcion {
  int ACiclo = AnioDe(Ciclo_Actual);
  int ANivel = 0;
  int AGrado = 0;
  Cuota ValorCuota;
  std::string Codigo = "IIIIIIIIIIIIIIP";
};

enum class Resultado { Confirmada, YaConfirmada, Incompleta, Rechazada };

bool ExisteGrado(int codigo) { return Grado.Busca(codigo).has_value(); }

// Takes the rest of the row.
std::string GradoConDocente(int codigo) {
  const auto grado = Grado.Busca(codigo);
  // An unknown grade gives a row of blanks, which wipes the description of the one typed before.
  return UsingS(grado ? "  " + grado->NroLetraTurno + " - " + grado->Desc + " - " + grado->Docente : "", kColumnas);
}

void ArmaForm(Form& form, Inscripcion& inscripcion) {
  form.Add<FWord>({2, 12}, " Ingreso a Ciclo : ", inscripcion.ACiclo, 1991, 2089);
  form.Add<FByte>({2, 13}, " Ingreso a Nivel : ", inscripcion.ANivel, 1, kNiveles).Describe(FNivel);
  form.Add<FWord>({2, 14}, " Ingreso a Grado : ", inscripcion.AGrado, 1, 999)
      .Describe(GradoConDocente)
      .Valida(ExisteGrado);
  form.Add<TCuota>({2, 16}, " A Valor Cuota   : ", inscripcion.ValorCuota);
  form.Add<FStr>({2, 17}, " Código Inscrip. : "_cp, inscripcion.Codigo, kItemsDeCuota);
}

// Records the place and the charge, or neither.
Resultado Graba_Debito(TAlumno alumno, const Inscripcion& inscripcion) {
  const Cuota matricula(kMatricula, inscripcion.ACiclo);
  Transaccion transaccion(*Db);
  // Checked before anything is changed, so confirming a second time does not alter the level or
  // grade already recorded.
  if (BuscaDebito(alumno.Doc, matricula)) return Resultado::YaConfirmada;
  // F2 may come before these fields were visited, and level 0 would delete the student's year.
  if (inscripcion.ANivel == 0 || !ExisteGrado(inscripcion.AGrado)) return Resultado::Incompleta;

  // A reference into the copy, so what is assigned here is what Refo saves. The year is the one
  // typed in the form, which need not be the current one.
  TCLInfoRec& info = alumno.Info(matricula.Ciclo());
  info.Nivel = inscripcion.ANivel;
  info.Grado = inscripcion.AGrado;
  info.Codigo[kMatricula] = inscripcion.Codigo;
  if (!Alumno.Refo(alumno)) return Resultado::Rechazada;

  // Priced after the assignments above, so the calculation receives the student with the new
  // level, grade and code.
  const double importe = Tarifario().Liquida(alumno, matricula, {.valor = inscripcion.ValorCuota}).Total();
  const RCCTipo debito{.Doc = alumno.Doc,
                       .Flia = alumno.NFlia,
                       .Fecha = GetFecha(),
                       .Codigo = ccDebito,
                       .Cuota = matricula,
                       .NDebito = kContadorDeDebitos.Toma(),
                       .Importe = importe};
  // Returning without Commit also gives up the change to the student made above.
  if (!CC.Graba(debito)) return Resultado::Rechazada;
  transaccion.Commit();
  return Resultado::Confirmada;
}

// False when the user should stay on the form.
bool Confirma(const TAlumno& alumno, const Inscripcion& inscripcion) {
  Resultado resultado{};
  // When the files fail, resultado means nothing, so the switch is skipped and the user keeps the
  // form with its answers.
  if (!IntentaConArchivos([&] { resultado = Graba_Debito(alumno, inscripcion); })) return false;
  switch (resultado) {
    case Resultado::Confirmada: return true;
    // An existing charge counts as finished: trying again could not change the outcome, so the
    // form is left after the notice.
    case Resultado::YaConfirmada:
      AvisaEnVentana({{9, 12, 71, 18}, "   Débito ya realizado, la inscripción ha sido Confirmada."_cp});
      return true;
    case Resultado::Incompleta: Beep(); break;
    case Resultado::Rechazada: AvisaQueNoSeGrabo(); break;
  }
  return false;
}

void Atiende(TAlumno& alumno, Form& form, const Inscripcion& inscripcion) {
  MuestraTeclasDeLaForma("             ~F2~: Graba                            ~ESC~: Sale           ");
  // Taken before the form can be confirmed and held until this function returns, so another
  // workstation cannot change the student between reading and writing.
  const Candado candado = Alumno.LockReg(alumno, {Al_Completo, Ciclo_Actual});
  MarcaBloqueo(!candado);
  if (!candado) ShowLock(candado.Usuario());
  while (form.Confirma()) {
    // Without the lock the form can still be looked at, but F2 just beeps. The lock is not asked
    // for again here; the user has to leave and choose the student once more.
    if (!candado)
      Beep();
    else if (Confirma(alumno, inscripcion))
      break;
  }
  // Reached both after recording and after ESC, so the mark does not linger on the next student's
  // screen.
  MarcaBloqueo(false);
}

}  // namespace

void Confi_Inscri() {
  const Ventana ventana({4, 3, 77, 23},
                        FormatStr(" Confirmación de Inscripciones (Ciclo Lectivo %d) "_cp, AnioDe(Ciclo_Actual)));
  FormaDePedido forma = EncabezadoDeAlumno(10);
  forma.conservaClave = true;
  PedidoDeAlumno pedido(forma);
  while (true) {
    // Made anew for each student, so no answers carry over. It must be declared before the form,
    // whose fields refer to it.
    Inscripcion inscripcion;
    Form form;
    ArmaForm(form, inscripcion);
    // Shown before the question, so the empty fields are already on the screen while the student
    // is being chosen.
    form.Show();
    std::optional<TAlumno> alumno = pedido.Pide();
    if (!alumno) return;
    Atiende(*alumno, form, inscripcion);
  }
}

}  // namespace tizaro
