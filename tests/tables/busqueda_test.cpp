/*
 * Drives the search windows, the entry fields built on them and the student prompt as a user
 * would, key by key. A Consola runs the dialog given to it as a function, and the tests then read
 * its screen, cursor, highlight and count of beeps. What was chosen comes back through variables
 * that the function captures, such as elegido in the fixture. Since keys act on whatever the
 * earlier ones left open, the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "shapes/browse/campo_de_busqueda.h"
#include "shapes/browse/pedido_de_alumno.h"
#include "support/consola.h"
#include "support/escuela.h"
#include "tables/staff/usuarios.h"
#include "tables/students/grados.h"
#include "ui/forms/form.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// Grades 1 to 30, in lines of 20 columns: the window goes from column 54 to 77 and its list from row 12 to 22.
class BusquedaDeGrados : public testing::Test {
 protected:
  static constexpr int kPrimeraFila = 12;

  BusquedaDeGrados() {
    Transaccion transaccion(*Db);
    for (int codigo = 1; codigo <= 30; ++codigo) escuela.AltaGrado(codigo);
    transaccion.Commit();
  }

  // codigo is captured by value because the function runs after Desde has returned. Elige leaves
  // its answer in elegido, which stays empty when the window is left with Esc.
  std::function<void()> Desde(int codigo) {
    return [this, codigo] { elegido = grados.Elige({.Codigo = codigo}); };
  }

  // "first on view, highlighted, last on view".
  static std::string Vista(const Consola& consola) {
    const auto codigo = [&](int fila) { return Trim(consola.Texto({56, fila}, 4)); };
    int ultima = kPrimeraFila + 10;
    while (codigo(ultima).empty()) --ultima;
    EXPECT_EQ(consola.AtributoEn(consola.Cursor()), kBrillante);
    return codigo(kPrimeraFila) + " " + codigo(consola.Cursor().y) + " " + codigo(ultima);
  }

  Escuela escuela;
  // The format gives 4 + 1 + 15 = 20 columns, and Vista reads the first four, the code.
  Busqueda<RGradoTipo> grados{Grado, RGradoTipo::kClave, " Grados ", " Cod",
                              [](const RGradoTipo& grado) { return FormatStr("%4d %-15s", grado.Codigo, grado.Desc); }};
  std::optional<RGradoTipo> elegido;
};

TEST_F(BusquedaDeGrados, OpensWithTheNearestRowOnTheSixthLine) {
  // Asked for 15, the list starts five rows earlier, at 10. For 3 there are just two rows above,
  // so it starts at 1. For 99, past the last row, 30 is highlighted on the fifth line instead.
  for (const auto& [desde, vista] :
       std::map<int, std::string>{{0, "1 1 11"}, {3, "1 3 11"}, {15, "10 15 20"}, {29, "24 29 30"}, {99, "26 30 30"}}) {
    Consola consola(Desde(desde));
    EXPECT_EQ(Vista(consola), vista) << desde;
    EXPECT_EQ(consola.Texto({54, 11}, 24), "║──────────────────────║");
    consola.Tecla(CEsc);
    EXPECT_FALSE(elegido);
  }
}

TEST_F(BusquedaDeGrados, KeysMoveTheHighlightAndThePage) {
  // Each step starts from the view the previous one left. A page moves ten rows and keeps the
  // highlight on its line, as from 19 20 29 to 9 10 19, but stops at the table's ends: 11 20 21
  // becomes 20 29 30. Another press there takes the highlight to the last or first row, and only
  // the press after that beeps.
  const struct {
    char tecla;
    const char* vista;
    int beeps = 0;
  } pasos[] = {{CNext, "10 16 20"},  {CEnd, "10 20 20"},  {CNext, "11 21 21"},    {CPrev, "11 20 21"},
               {CPgDn, "20 29 30"},  {CPgDn, "20 30 30"}, {CPgDn, "20 30 30", 1}, {CNext, "20 30 30", 1},
               {CHome, "20 20 30"},  {CPrev, "19 19 29"}, {CNext, "19 20 29"},    {CPgUp, "9 10 19"},
               {CPgUp, "1 2 11"},    {CPgUp, "1 1 11"},   {CPgUp, "1 1 11", 1},   {CPrev, "1 1 11", 1},
               {C_PgDn, "20 30 30"}, {C_PgUp, "1 1 11"},  {'x', "1 1 11"}};
  Consola consola(Desde(15));
  for (const auto& paso : pasos) {
    // The step's index, which works because paso is a reference into the array and not a copy.
    SCOPED_TRACE(&paso - pasos);
    // The count runs on through the whole test, so the step's own beeps are the difference.
    const int antes = consola.Beeps();
    consola.Tecla(paso.tecla);
    EXPECT_EQ(Vista(consola), paso.vista);
    EXPECT_EQ(consola.Beeps() - antes, paso.beeps);
  }
}

TEST_F(BusquedaDeGrados, NoticesWhatAnotherWorkstationDid) {
  OtroPuesto otro;
  Tabla<RGradoTipo> suyos = otro.Abre(Grado);
  Consola consola(Desde(15));
  // Esc closes the notice and not the window, which is why the refreshed list can be read
  // afterwards.
  const auto avisa = [&](char tecla, const char* vista) {
    EXPECT_THAT(consola.Tecla(tecla).Pantalla(), HasSubstr("El Registro pedido ha sido modificado"));
    consola.Tecla(CEsc);
    EXPECT_EQ(Vista(consola), vista);
  };

  // Grade 16 was the next row. The highlight stays on 15, and the list fills up to 21 to keep its
  // eleven lines.
  ASSERT_TRUE(suyos.Borra({.Codigo = 16}));
  avisa(CNext, "10 15 21");
  // Now the highlighted row itself is gone, so Enter chooses nothing and the highlight passes to
  // the next one left, 17.
  ASSERT_TRUE(suyos.Borra({.Codigo = 15}));
  avisa(CEnter, "10 17 22");
  // Here 17 becomes 16. The highlight does not follow the renamed row but goes to the next code
  // after 17, which is 18; with 15 gone, the five rows above it are 11 to 14 and 16.
  ASSERT_TRUE(suyos.Refo({.Codigo = 17}, {.Codigo = 16}));
  avisa(CEnter, "11 18 23");

  // Changes that move nothing on view pass unannounced, and the row is handed on as it now is.
  ASSERT_TRUE(suyos.Borra({.Codigo = 1}) && suyos.Refo({.Codigo = 18, .Desc = "NUEVO"}));
  consola.Tecla(CEnter);
  EXPECT_EQ(elegido, (RGradoTipo{.Codigo = 18, .Desc = "NUEVO"}));
}

// The rows may vanish while the window is open or be missing from the start. Each case has its own
// message, and Esc then ends the search with nothing chosen.
TEST_F(BusquedaDeGrados, AnEmptyTableEndsIt) {
  {
    Consola consola(Desde(1));
    for (const RGradoTipo& grado : Grado.Todos()) Grado.Borra(grado);
    EXPECT_THAT(consola.Tecla(C_PgDn).Pantalla(), HasSubstr("Todos los registros del archivo"));
    EXPECT_TRUE(consola.Tecla(CEsc).Terminado());
  }
  Consola consola(Desde(1));
  EXPECT_THAT(consola.Pantalla(), HasSubstr("El archivo se encuentra vacío"));
  EXPECT_TRUE(consola.Tecla(CEsc).Terminado());
  EXPECT_FALSE(elegido);
}

TEST_F(BusquedaDeGrados, AnActionOnEnterKeepsItOpenAndShows) {
  // With this set, Enter passes the row to the action instead of ending Elige, and the list shows
  // the text it stored.
  grados.alElegir = [](RGradoTipo& grado) {
    grado.Desc = "MARCADO";
    Grado.Refo(grado);
  };
  Consola consola(Desde(15));
  EXPECT_THAT(consola.Tecla(CEnter).Pantalla(), HasSubstr("15 MARCADO"));
}

TEST_F(BusquedaDeGrados, LookupFieldsTakeTheKeyChosen) {
  ASSERT_TRUE(User.Graba({.Codigo = "MARTA"}));
  const Busqueda<RUserTipo> usuarios{User, RUserTipo::kClave, " Usuarios ", "",
                                     [](const RUserTipo& r) { return UsingS(r.Codigo, 20); }};
  int grado = 0;
  std::string usuario;
  Form form(Fin_Enter);
  form.Add<FBusca>({1, 1}, "", grado, 2, 999, BuscadorDe(grados, &RGradoTipo::Codigo));
  form.Add<FBuscaTexto>({1, 2}, "", usuario, 10, BuscadorDe(usuarios, &RUserTipo::Codigo));
  Consola consola([&] { form.Edit(); });

  consola.Escribe("a\r\r");  // grade 1 is chosen, but is below the field's least
  EXPECT_EQ(consola.Beeps(), 1);
  // The a is no number, so the first Enter opens the window. CNext goes from grade 1 to 2, and the
  // second Enter takes it.
  consola.Escribe("a\r").Tecla(CNext).Escribe("\r");
  EXPECT_EQ(grado, 2);
  // Enter on the empty user field opens its window; leaving that without a choice costs the second
  // beep.
  consola.Escribe("\r").Tecla(CEsc);
  EXPECT_EQ(consola.Beeps(), 2);
  EXPECT_TRUE(consola.Escribe("\r\r").Terminado());
  EXPECT_EQ(usuario, "MARTA");
}

TEST(CamposDeAlumno, ReadATypeAndANumber) {
  DocTipo documento;
  TDoc campo({1, 1}, "", documento);
  // The type may be a digit or letters in either case, and blanks before the number are allowed.
  // Refused are an unknown or absent type, an absent or negative number and one of ten digits.
  const std::map<std::string, std::optional<DocTipo>> casos = {{"DNI-12345678", DocTipo{2, 12345678}},
                                                               {"2- 5", DocTipo{2, 5}},
                                                               {"d-5", DocTipo{2, 5}},
                                                               {"p-0", DocTipo{1, 0}},
                                                               {"3-1", {}},
                                                               {"X-1", {}},
                                                               {"-123", {}},
                                                               {"2-", {}},
                                                               {"2--1", {}},
                                                               {"2-1000000000", {}}};
  for (auto [escrito, esperado] : casos) {
    std::string texto = escrito;
    // documento is shared by the whole loop, so its value counts only when PutStr accepts the
    // text.
    EXPECT_EQ(campo.PutStr(texto) ? std::optional(documento) : std::nullopt, esperado) << escrito;
  }

  int nivel = 0, legajo = 0;
  TNivLeg porLegajo({1, 1}, "", nivel, legajo);
  // Levels go up to 4 and the Legajo up to 9999.
  for (std::string texto : {"5-1", "4-10000", "4-9999"}) EXPECT_EQ(porLegajo.PutStr(texto), texto == "4-9999") << texto;

  int64_t numero = 0;
  TNC comprobante({1, 1}, "", numero);
  for (std::string texto : {"10000-1", "9999-12345"})
    EXPECT_EQ(comprobante.PutStr(texto), texto == "9999-12345") << texto;
  // Both parts share one number, the second in the last eight digits: 9999 * 100000000 + 12345.
  // GetStr takes them apart again.
  EXPECT_EQ(numero, 9999'00012345);
  EXPECT_EQ(comprobante.GetStr(), "9999-12345");
}

TEST(CamposDeAlumno, FindTheStudentByName) {
  Escuela escuela;
  escuela.Puebla();
  DocTipo documento;
  int nivel = 0, legajo = 0, familia = 0;
  Form form(Fin_Enter);
  form.Add<TDoc>({1, 1}, "", documento);
  form.Add<TNivLeg>({1, 2}, "", nivel, legajo);
  form.Add<TFlia>({1, 3}, "", familia, 0, 9999);
  Consola consola([&] { form.Edit(); });

  consola.Escribe("cas\r");
  EXPECT_EQ(consola.Texto(consola.Cursor(), 61), " DNI  42000003  CASTRO CARLA                    3    3     2 ");
  // The first Enter takes Carla and moves on to the next field. There a name and two Enters find
  // Beto's 1-7, and the d in the last field ends in family 3.
  consola.Escribe("\ralvarez b\r\rd\r\r");
  EXPECT_EQ(consola.Linea(1), "DNI-42.000.003");
  EXPECT_EQ(consola.Linea(2), "1-7");
  EXPECT_EQ(familia, 3);
}

TEST(PedidoDeAlumno, AsksUntilItHasAStudent) {
  Escuela escuela;
  // Leaves Beto without a level this year, so that exigeNivel has somebody to turn down.
  escuela.Puebla().Cambia(kBeto, [](TAlumno& beto) { beto.Info(Ciclo_Actual).Nivel = 0; });
  std::vector<DocTipo> atendidos;
  PedidoDeAlumno pedido(
      {.marca = Punto{59, 1}, .nombre = Punto{1, 4}, .conGrado = true, .filaDeAyuda = 19, .exigeNivel = true});
  // This key supplies a student by itself, without anything typed in the prompt.
  pedido.AlPulsar(CF7, [] { return Alumno.Busca(kDario, {Al_Completo, Ciclo_Actual}); });
  Consola consola([&] {
    while (const auto alumno = pedido.Pide()) {
      atendidos.push_back(alumno->Doc);
      // Waits for a key after each student, so that the screen can be checked before the next
      // prompt. The blanks in the text typed below are for this call.
      ReadChar();
    }
  });

  // Neither document gets through, at one beep each, and the prompt stays open for another try.
  consola.Escribe("2-1\r2-48000007\r");
  EXPECT_EQ(consola.Beeps(), 2);
  consola.Escribe("2-42000003\t\r");
  EXPECT_EQ(consola.Linea(2), "  Documento (T-NN): DNI-42.000.003   Nivel-Legajo    : 3-3");
  EXPECT_EQ(consola.Linea(4), "CASTRO CARLA, 301 A, GRADO 301, DOCENTE 301");

  consola.Escribe(" ").Tecla(CBusca);
  EXPECT_THAT(consola.Pantalla(), Not(HasSubstr("CARLA")));
  EXPECT_EQ(consola.Texto({59, 1}, 13), "[ Niv./Leg. ]");
  // The search by Nivel-Legajo stays on from one prompt to the next: 2-15 is Ana and 3-3 is Carla.
  // CF7 then brings Dario, and Esc makes Pide return nothing, which ends the loop.
  consola.Escribe("2-15\r 3-3\r ").Tecla(CF7).Escribe(" ").Tecla(CEsc);
  EXPECT_TRUE(consola.Terminado());
  EXPECT_THAT(atendidos, testing::ElementsAre(kCarla, kAna, kCarla, kDario));
}

}  // namespace
}  // namespace tizaro
