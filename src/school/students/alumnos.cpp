/*
 * Runs the student maintenance screen, with three ways to look a student up and five pages of
 * data. Abm works on a FichaDeAlumno, which pairs the student with a separate copy of this year's
 * block; Fichas merges the two before each table call and splits them again after a read or a
 * lock. Saving changes goes through CheqCambios, which either rewrites the record or, when
 * document or family changed, asks first and lets MudaAlumno move the references. New students
 * first pass a check on the document number.
 */
#include "school/students/alumnos.h"

#include "school/students/mudanza.h"
#include "shapes/abm.h"
#include "shapes/avisos.h"
#include "tables/fees/aranceles.h"
#include "tables/students/alumnos.h"
#include "tables/students/grados.h"
#include "util/nombres.h"
#include "workstation/globales.h"
#include "workstation/master.h"

namespace tizaro {
namespace {

constexpr int kCuotasPorPagina = 15;
constexpr int kMinDocumento = 10'000;
constexpr int kMaxDocumento = 999'999'999;
constexpr const char* kSinCodigos = "IIIIIIIIIIIIIII";

// A student's document types, as they are written beside the field.
constexpr TablaDeNombres<0, 2> kTiposDeDocumento = {{"Otros     ", "Pasaporte ", "D.N.I.    "}};

// The student on the screen. The fields of this year's level, number, grade and fee codes are bound to `bloque`, as
// the student's own blocks are replaced by every read.
struct FichaDeAlumno {
  // Declared before `bloque`, and must stay so: members are initialised in this order, and
  // `bloque` is copied out of `alumno`.
  TAlumno alumno;
  TCLInfoRec bloque;

  explicit FichaDeAlumno(TAlumno leido = {})
      : alumno(std::move(leido)), bloque(std::as_const(alumno).Info(Ciclo_Actual)) {}

  // `alumno` may hold an outdated block for this year, since the fields write to `bloque`;
  // whatever goes to the table must pass through here.
  TAlumno Completo() const {
    TAlumno completo = alumno;
    completo.Info(Ciclo_Actual) = bloque;
    return completo;
  }
  bool operator==(const FichaDeAlumno&) const = default;
};

// The students, seen through their cards.
struct Fichas {
  bool Lee(FichaDeAlumno& ficha, IxLectura modo) {
    // Starting from the merged student lets a level and number typed into `bloque` take part in
    // the search. A failed read returns before `ficha` is touched.
    TAlumno alumno = ficha.Completo();
    if (!tizaro::Alumno.Lee(alumno, modo, {Al_Completo, Ciclo_Actual})) return false;
    ficha = FichaDeAlumno(std::move(alumno));
    return true;
  }
  Candado LockReg(FichaDeAlumno& ficha) {
    TAlumno alumno = ficha.Completo();
    Candado candado = tizaro::Alumno.LockReg(alumno, {Al_Completo, Ciclo_Actual});
    // The card is rebuilt from what the lock call left in `alumno`, whether or not the lock was
    // obtained.
    ficha = FichaDeAlumno(std::move(alumno));
    return candado;
  }
  bool Graba(const FichaDeAlumno& ficha) { return tizaro::Alumno.Graba(ficha.Completo()); }
  bool Refo(const FichaDeAlumno& vieja, const FichaDeAlumno& nueva) {
    return tizaro::Alumno.Refo(vieja.Completo(), nueva.Completo());
  }
  bool Borra(const FichaDeAlumno& ficha) { return tizaro::Alumno.Borra(ficha.Completo()); }
};

FichaDeAlumno LimpiaAlumno(const FichaDeAlumno& anterior) {
  FichaDeAlumno ficha;
  ficha.alumno.Doc.Tipo = kDocDni;
  ficha.alumno.Sexo = 'M';
  // Level and grade carry over from the previous card, so a run of students of one class needs
  // them typed once; the student number does not.
  ficha.bloque.Nivel = anterior.bloque.Nivel;
  ficha.bloque.Grado = anterior.bloque.Grado;
  for (std::string& codigo : ficha.bloque.Codigo) codigo = kSinCodigos;
  return ficha;
}

std::string TipoDeDocumento(int tipo) { return kTiposDeDocumento[tipo]; }

std::string NivelAlumno(int nivel) { return FormatStr("%15s", NombreDeNivel(nivel)); }

std::string GradoAlumno(int codigo) {
  const auto grado = Grado.Busca(codigo);
  // A code that is not in the table gives 51 blanks, which wipe the description of the code before
  // it.
  return UsingS(grado ? grado->NroLetraTurno + " - " + grado->Desc + " - " + grado->Docente : "", 51);
}

void CamposDeDocumento(Form& form, DocTipo& documento) {
  form.Add<FByte>({2, 2}, " Tipo Documento  : ", documento.Tipo, 0, kDocDni).Describe(TipoDeDocumento);
  form.Add<FInt>({2, 3}, " Nro. Documento  : ", documento.Numero, kMinDocumento, kMaxDocumento);
}

void ArmaClaves(Abm<FichaDeAlumno>& abm, FichaDeAlumno& r) {
  // `cual` is captured by value because the inner function is called after `orden` has returned.
  const auto orden = [](ListAlumnoTipo cual) { return [cual] { Alumno.Reordena(cual); }; };
  CamposDeDocumento(abm.Clave({.rotulo = "[ Documento ]", .ordena = orden(AlumnoNumero), .siempreVisible = true}),
                    r.alumno.Doc);
  abm.Clave({.rotulo = "[ Apellido  ]", .ordena = orden(AlumnoNombre), .modo = IxLectura::SKey, .siempreVisible = true})
      .Add<FStr>({2, 4}, " Apellido y Nom. : ", r.alumno.Nombre, 30);
  Form& nivel = abm.Clave({.rotulo = "[ Niv./Leg. ]", .ordena = orden(AlumnoNivel)});
  nivel.Add<FByte>({2, 10}, " Nivel           : ", r.bloque.Nivel, 1, kNiveles).Describe(NivelAlumno);
  nivel.Add<FWord>({2, 11}, " Nro. Legajo     : ", r.bloque.Legajo, 1, 9999);
}

void ArmaDatosPrincipales(Form& form, FichaDeAlumno& r) {
  form.Add<FStr>({2, 4}, " Apellido y Nom. : ", r.alumno.Nombre, 30);
  form.Add<FWord>({2, 8}, " Nro. Familia    : ", r.alumno.NFlia, 0, 9999);
  // Unlike in the key form, level and number accept 0 here, so a student can be stored without
  // them for this year but not looked up by them.
  form.Add<FByte>({2, 10}, " Nivel           : ", r.bloque.Nivel, 0, kNiveles).Describe(NivelAlumno);
  form.Add<FWord>({2, 11}, " Nro. Legajo     : ", r.bloque.Legajo, 0, 9999);
  form.Add<FWord>({2, 13}, " Sala/Grado/Año  : "_cp, r.bloque.Grado, 0, 999).Describe(GradoAlumno);
  form.Add<FChar>({2, 15}, " Sexo : ", r.alumno.Sexo, "MmFf");
  form.Add<FDate>({14, 15}, " Fecha Ingreso : ", r.alumno.FIngreso);
  form.Add<FDate>({40, 15}, " Fecha Egreso  : ", r.alumno.FEgreso);
  CamposDeDocumento(form, r.alumno.Doc);
}

// Each character of a fee's code is one of its items, so a ruler stands over the two columns of codes.
void ArmaCodigos(Form& form, FichaDeAlumno& r, int primera) {
  form.InitPagina = [](int) {
    // Labels take 17 columns, so the codes start at columns 19 and 54 (2 + 17 and 37 + 17); 15
    // characters of ruler and 20 blanks lead from one to the other.
    WriteCStr({19, 7}, "123456789012345                    123456789012345", kNormal);
    const std::string flechas(kCuotasPorPagina, '\x19');
    WriteStr({19, 8}, flechas + Spc(20) + flechas, kNormal);
  };
  for (int enPagina = 0; enPagina < kCuotasPorPagina; ++enPagina) {
    const int cuota = primera + enPagina;
    // Fees run left, then right, then down: on the page that starts at 15, fee 15 is at column 2
    // of row 9, fee 16 at column 37 of the same row, and fee 29 at column 2 of row 16.
    form.Add<FStr>({enPagina % 2 == 0 ? 2 : 37, 9 + enPagina / 2}, FormatStr(" Código Cta. %-2d: "_cp, cuota),
                   r.bloque.Codigo[cuota], kItemsDeCuota);
  }
}

void ArmaNacimiento(Form& form, TAlumno& r) {
  // The 70-column field on row 16 leaves no room for a title beside it, so its label is drawn with
  // the page, one row above.
  form.InitPagina = [](int) { WriteStr({2, 15}, " Obra Social : ", kNormal); };
  form.Add<FDate>({2, 7}, " Fecha de Nacimiento  .......  : ", r.Nacimiento.Fecha);
  form.Add<FStr>({2, 8}, " Lugar de Nacimiento a) Ciudad : ", r.Nacimiento.Ciudad, 25);
  form.Add<FStr>({2, 9}, "                     b) Pcia.  : ", r.Nacimiento.Pcia, 15);
  form.Add<FStr>({2, 10}, "                     c) Pais   : ", r.Nacimiento.Pais, 15);
  form.Add<FStr>({2, 12}, " Colegio Anterior    a) Nombre    : ", r.ColegioAnt.Nombre, 20);
  form.Add<FStr>({2, 13}, "                     b) Domicilio : ", r.ColegioAnt.Domicilio, 20);
  form.Add<FStr>({2, 16}, "", r.OSocial, 70);
  form.Add<FStr>({2, 17}, " Afiliado : ", r.NAfiliado, 15);
}

void ArmaSalud(Form& form, TAlumno& r) {
  form.Add<FStr>({2, 7}, " Pediatra  : ", r.PediatraInfo.Nombre, 50);
  form.Add<FStr>({2, 8}, " Domicilio : ", r.PediatraInfo.Domicilio, 25);
  form.Add<FStr>({41, 8}, " Tel. : ", r.PediatraInfo.Tel, 20);
  form.Add<FStr>({2, 9}, " Urgencias : ", r.PediatraInfo.Urgencias, 25);  // all that is stored of it
  form.Add<FStr>({2, 11}, " Enfermed. : ", r.Enfermedad1, 50);
  form.Add<FStr>({2, 12}, " Otras Enf.: ", r.Enfermedad2, 50);
  form.Add<FStr>({2, 14}, " Bautizado en : ", r.Bautismo.Lugar, 25);
  form.Add<FStr>({2, 15}, "    Localidad : ", r.Bautismo.Local, 25);
  form.Add<FDate>({44, 15}, " Fecha : ", r.Bautismo.Fecha);
  form.Add<FStr>({2, 16}, "    Padrino   : ", r.Bautismo.Padrino, 30);
  form.Add<FStr>({2, 17}, "    Madrina   : ", r.Bautismo.Madrina, 30);
}

// `ajeno` names the other student in one case and is what ShowLock displays in another. A
// completed move needs no message, and a rejected one gets none here.
void Avisa(const ResultadoDeMudanza& resultado) {
  switch (resultado.estado) {
    case Mudanza::Ocupada:
      Mensaje(kAtencion,
              "Para realizar estas modificaciones Usted debe ser el unico usuario del sistema. Trate de que los demás "
              "usuarios abandonen el sistema y vuelva a ingresar la modificación."_cp);
      break;
    case Mudanza::DocumentoAjeno:
      Mensaje(kAtencion, "El nuevo Número de Documento especificado corresponde al alumno: "_cp + resultado.ajeno +
                             ". Chequee el número y vuelva ingresar las modificaciones."_cp);
      break;
    case Mudanza::MovimientosAjenos:
      Mensaje(kAtencion,
              "Se han encontrado movimientos de Cta. Cte. con el nuevo Número de Documento especificado. Chequee la "
              "Cta. Cte y luego reingrese las modificaciones."_cp);
      break;
    case Mudanza::Retenida: ShowLock(resultado.ajeno); break;
    case Mudanza::Hecha:
    case Mudanza::Rechazada: break;
  }
}

// A new document or family carries the student's current account and records along, which asks for a confirmation
// and for the current accounts to be free of other workstations.
bool CheqCambios(CicloDeAbm& abm, const FichaDeAlumno& vieja, const FichaDeAlumno& nueva) {
  const TAlumno viejo = vieja.Completo();
  const TAlumno nuevo = nueva.Completo();
  // With document and family unchanged there are no references to move, so a plain rewrite is
  // enough.
  if (viejo.Doc == nuevo.Doc && viejo.NFlia == nuevo.NFlia) {
    const Ventana aviso = ShowActual();
    return Alumno.Refo(viejo, nuevo);
  }
  if (!MensajeConf2(" ATENCION !!! ",
                    "Usted ha modificado el número de Documento o el de Familia. Si confirma esta modificación deberá "
                    "esperar un momento para que se actualicen todas la referencias en la cuenta corriente."_cp,
                    "F2: Confirma modificación   ESC: Sale"_cp)) {
    abm.YaAvisado();
    return false;
  }
  ResultadoDeMudanza resultado;
  {
    // The inner block closes the waiting box before Avisa opens a message.
    const Ventana espera = MensaBox("", "Actualizando referencias, un momento por favor ~~~");
    resultado = MudaAlumno(viejo, nuevo);
  }
  // Rechazada is the failure that Avisa passes over in silence, so it is the one not marked as
  // already announced.
  if (resultado.estado != Mudanza::Rechazada) abm.YaAvisado();
  Avisa(resultado);
  return resultado.estado == Mudanza::Hecha;
}

}  // namespace

void AbmAlumno() {
  Fichas fichas;
  Abm<FichaDeAlumno> abm(fichas, {.ventana = {4, 3, 77, 23},
                                  .titulo = " A,B,M de Alumnos ",
                                  .filaDelPie = 19,
                                  .pie = kPieDeAbmConPaginas,
                                  .areaDePagina = {5, 9, 76, 21},
                                  .lugarDelOrden = {59, 2}});
  WriteStr({1, 5}, std::string(72, '\xC4'));
  FichaDeAlumno& r = abm.Registro();
  // Gives the level key a valid start, as its range begins at 1, and LimpiaAlumno a level to carry
  // into the first new card.
  r.bloque.Nivel = 1;
  abm.Nuevo = LimpiaAlumno;
  abm.Refo = [&abm](const FichaDeAlumno& vieja, const FichaDeAlumno& nueva) { return CheqCambios(abm, vieja, nueva); };
  // A student keyed by level and number is given its document on the first page, and is found by it from then on.
  abm.Graba = [&abm, inserta = abm.Graba](const FichaDeAlumno& nueva) {
    // `inserta` is the handler that abm.Graba held before this assignment. A student looked up by
    // level and number may still have document 0 here, which is below the 10,000 minimum and is
    // refused.
    if (const int numero = nueva.alumno.Doc.Numero; numero >= kMinDocumento && numero <= kMaxDocumento)
      return inserta(nueva);
    Mensaje(kAtencion, "Ingrese el número de Documento del alumno."_cp);
    abm.YaAvisado();
    return false;
  };

  ArmaClaves(abm, r);
  ArmaDatosPrincipales(abm.Datos(1), r);
  ArmaCodigos(abm.Datos(2), r, 0);
  ArmaCodigos(abm.Datos(3), r, kCuotasPorPagina);
  ArmaNacimiento(abm.Datos(4), r.alumno);
  ArmaSalud(abm.Datos(5), r.alumno);
  abm.Run();
}

}  // namespace tizaro
