/*
 * Runs whole forms inside a window on a simulated console and checks how keys move between fields
 * and pages, and which key ends the edit. Each test adds fields bound to members of the fixture,
 * types keys, and then looks at the screen, those members and the ending key in fin. The hooks for
 * new pages, finished fields, descriptions and validation are set before the form runs.
 */
#include "ui/forms/form.h"

#include <gmock/gmock.h>

#include "support/consola.h"

namespace tizaro {
namespace {

class Formulario : public testing::Test {
 protected:
  // The returned function refers to the form and the fixture, so the form must outlive the console
  // that runs it. The window's frame shifts everything by one: a field at {2, 1} appears at {3,
  // 2}.
  std::function<void()> Edita(Form& form) {
    return [&] {
      const Ventana ventana({1, 1, 60, 12});
      form.Show();
      fin = form.Edit();
    };
  }

  char fin = CSkip;
  std::string nombre = "Ana";
  int edad = 7;
  int grado = 101;
};

TEST_F(Formulario, TypingReplacesTheTextUnlessTheCursorMovedFirst) {
  Form form;
  form.Add<FStr>({2, 1}, "Nombre: ", nombre, 6);
  Consola consola(Edita(form));
  EXPECT_EQ(consola.Texto({3, 2}, 14), "Nombre: Ana___");
  // Seven letters are typed into six places, so the last is lost.
  consola.Escribe("Ñandúes\r");
  EXPECT_EQ(AUtf8(nombre), "Ñandúe");
  // The cursor keys come first, so the text is edited, not replaced: Ñandúe loses its last and
  // first letters, and the hyphen goes in after the a.
  consola.Teclas({CEnd, CBack, CHome, CDel, CRight}).Escribe("-\r");
  EXPECT_EQ(AUtf8(nombre), "a-ndú");
  // Undo brings the text back, and the y is then inserted before it without replacing it.
  consola.Tecla(CClear).Escribe("x").Tecla(CUndo).Escribe("y");
  EXPECT_EQ(consola.Texto({11, 2}, 6), "ya-ndú");
  EXPECT_EQ(consola.Beeps(), 0);
  consola.Teclas({CIns, CEsc});
  EXPECT_EQ(consola.Beeps(), 1);
  EXPECT_EQ(fin, CEsc);
  EXPECT_EQ(AUtf8(nombre), "a-ndú");
}

TEST_F(Formulario, TheCursorGoesRoundTheEnabledFieldsAndEnterOnTheLastAccepts) {
  Form form(Fin_Enter);
  form.Add<FKey>({1, 1}, "", nombre, 5);
  // A disabled field is still drawn but never gets the cursor, so Up from the first field goes to
  // the third.
  form.Add<FByte>({1, 2}, "", edad, 0, 99).Enabled = false;
  form.Add<FWord>({1, 3}, "", grado, 0, 9999);
  Consola consola(Edita(form));
  EXPECT_EQ(consola.Texto({2, 2}, 5) + consola.Texto({2, 3}, 2) + consola.Texto({2, 4}, 4), "♦♦♦__ 7 101");
  EXPECT_EQ(consola.Tecla(CPrev).Cursor(), (Punto{2, 4}));
  EXPECT_EQ(consola.Tecla(CNext).Cursor(), (Punto{2, 2}));
  consola.Escribe("\r204\r");
  EXPECT_EQ(fin, CSave);
  EXPECT_EQ(grado, 204);
}

TEST_F(Formulario, PagesTurnRoundAndEnterTurnsThemOnRequest) {
  Form form;
  form.AutoPaginado = true;
  form.InitPagina = [](int pagina) { WriteStr({20, 1}, "Hoja " + StrL(pagina)); };
  form.Add<FStr>({1, 1}, "", nombre, 5);
  form.AddPag(1);
  form.Add<FWord>({1, 2}, "Edad  ", edad, 0, 999);
  form.AddPag(2);
  form.Add<FWord>({1, 2}, "Grado ", grado, 0, 999);
  Consola consola(Edita(form));
  consola.Tecla(CPgUp);
  EXPECT_EQ(consola.Texto({21, 2}, 6) + consola.Texto({2, 3}, 9), "Hoja 2Grado 101");
  // The name was added before the first AddPag, and takes the cursor on page 2 as well.
  EXPECT_EQ(consola.Cursor(), (Punto{2, 2}));
  // PgDn goes round to page 1, where Enter passes the name and 8 goes to edad. Enter on that last
  // field turns to page 2, and 202 goes to grado. F8 ends the form and keeps what was just typed.
  consola.Tecla(CPgDn).Escribe("\r8\r202").Tecla(CF8);
  EXPECT_EQ(fin, CF8);
  EXPECT_EQ(edad, 8);
  EXPECT_EQ(grado, 202);
}

TEST_F(Formulario, ADroppedKeyLeavesTheCursorWhereItWas) {
  Form form;
  form.Add<FStr>({1, 1}, "", nombre, 5);
  form.Add<FByte>({1, 2}, "", edad, 0, 99);
  // The hook gets the key by reference and can replace it: CSkip makes the form ignore it and stay
  // in the field.
  form.PostEdit = [](Field&, char& tecla) { tecla = tecla == CBorra ? CSkip : tecla; };
  Consola consola(Edita(form));
  EXPECT_EQ(consola.Teclas({CEnter, CBorra}).Cursor(), (Punto{2, 3}));
  consola.Tecla(CPgDn);
  EXPECT_EQ(fin, CPgDn);
}

TEST_F(Formulario, ValidationRunsOnlyOnLeavingWithANumberInRange) {
  std::vector<int> validados;
  Form form;
  // The texts are padded to equal length so that "par" covers all of "impar". The validator
  // records each number and compares it in one expression, as emplace_back returns the new
  // element.
  form.Add<FByte>({1, 1}, "N: ", edad, 1, 20)
      .Describe([](int valor) { return valor % 2 == 0 ? "par  " : "impar"; })
      .Valida([&](int valor) { return validados.emplace_back(valor) != 13; });
  Consola consola(Edita(form));
  EXPECT_EQ(consola.Texto({2, 2}, 11), "N: 7_ impar");
  consola.Escribe("21\r13\r12\r");
  // 21 is out of range and never reaches the validator; 13 reaches it and is refused. Each costs
  // one beep, and 12 is accepted.
  EXPECT_THAT(validados, testing::ElementsAre(13, 12));
  EXPECT_EQ(consola.Beeps(), 2);
  EXPECT_EQ(consola.Texto({2, 2}, 11), "N: 12 par  ");
}

}  // namespace
}  // namespace tizaro
