/*
 * Checks the message boxes: how their text is broken and centred, where they stand, and which keys
 * close them. A box stays on the screen while its program waits for a key, which is when the tests
 * read its cells. Mensaje informs, MensajeConf and MensajeConf2 return a yes or no, and ShowLock
 * shows a status box low on the screen.
 */
#include "ui/mensajes.h"

#include <gmock/gmock.h>

#include "support/consola.h"
#include "ui/teclas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

// Finds the box by its corners and reads the rows between the blank ones that border the text.
// Trailing blanks are cut but leading ones kept, since they show the centring. A box without text
// gives no lines.
std::vector<std::string> LineasDeCaja(const std::string& texto) {
  const Consola consola([&] {
    const Ventana caja = MensaBox("", texto);
    ReadChar();
  });
  const Punto arriba = consola.Busca("╔");
  std::vector<std::string> lineas;
  for (int fila = arriba.y + 2; fila < consola.Busca("╚").y - 1; ++fila)
    lineas.push_back(RTrim(consola.Texto({arriba.x + 3, fila}, consola.Busca("╗").x - arriba.x - 3)));
  return lineas;
}

TEST(Mensajes, TextIsBrokenIntoEvenCentredLines) {
  const std::string treinta = "aaaaaaaaa bbbbbbbbb cccccccccc";
  const std::string sesenta = treinta + " " + treinta.substr(1);
  // Sixty characters fit on one line. Sixty-one are split evenly into 30 and 30, not into a full
  // line and a short rest. Centring "fin" under 14 characters puts (14 - 3) / 2 = 5 blanks before
  // it, and a word of 80 is cut at 60.
  const std::pair<std::string, std::vector<std::string>> kCasos[] = {
      {sesenta, {sesenta}},
      {treinta + " " + treinta, {treinta, treinta}},
      {"Primer renglon\r\nfin", {"Primer renglon", "     fin"}},
      {Cadena(80, 'x'), {Cadena(60, 'x'), Spc(20) + Cadena(20, 'x')}},
      {"", {}}};
  for (const auto& [texto, lineas] : kCasos) EXPECT_EQ(LineasDeCaja(texto), lineas);
}

TEST(Mensajes, TheBoxIsCentredWithItsFooterAndBlinkingDots) {
  Consola consola([] { Mensaje(" Aviso ", "Leyendo Cargos ~~~"); });
  EXPECT_EQ(consola.Busca("╔═══════ Aviso ════════╗"), (Punto{29, 12}));
  EXPECT_EQ(consola.Busca("║  Leyendo Cargos ...  ║"), (Punto{29, 14}));
  EXPECT_EQ(consola.Busca("ESC Sale"), (Punto{37, 17}));
  EXPECT_EQ(consola.Busca("╝"), (Punto{52, 19}));
  // The three tildes are drawn as dots, in inverse with the blink bit added: 0x70 + 0x80.
  EXPECT_EQ(consola.AtributoEn({47, 14}), 0xF0);
  EXPECT_EQ(consola.Beeps(), 1);
  EXPECT_FALSE(consola.Escribe("s\r").Terminado());
  EXPECT_EQ(consola.Tecla(CEsc).Celdas(), Imagen());
}

TEST(Mensajes, QuestionsTakeOnlyTheirOwnKeys) {
  std::vector<bool> respuestas;
  Consola consola([&] {
    for (int i = 0; i < 3; ++i) respuestas.push_back(MensajeConf("", "Borra ?"));
    for (int i = 0; i < 2; ++i) respuestas.push_back(MensajeConf2("", "Sigue ?", "F2: Sigue"));
  });
  EXPECT_THAT(consola.Pantalla(), HasSubstr("[S] Si   [N],ESC Sale"));
  // ENTER and CSave are ignored by the first kind, which takes s, N and ESC. The second kind
  // ignores s and takes CSave and ESC.
  consola.Teclas({CEnter, CSave, 's', 'N', CEsc, 's', CSave, CEsc});
  EXPECT_THAT(respuestas, testing::ElementsAre(true, false, false, true, false));
}

TEST(Mensajes, TheStatusBoxEndsAtColumn78) {
  Consola consola([] { ShowLock("ANA"); });
  // The box is 35 columns wide, so it starts at 78 - 34 = 44, and a longer name would move its
  // left edge.
  EXPECT_EQ(consola.Busca("│ Registro bloqueado por ANA ...  │"), (Punto{44, 22}));
  EXPECT_EQ(consola.AtributoEn({72, 22}), 0x70);
  EXPECT_EQ(consola.AtributoEn({73, 22}), 0xF0);
  EXPECT_EQ(consola.Beeps(), 1);
  // A plain letter closes this box, whereas Mensaje stays open on one.
  EXPECT_TRUE(consola.Tecla('x').Terminado());
}

}  // namespace
}  // namespace tizaro
