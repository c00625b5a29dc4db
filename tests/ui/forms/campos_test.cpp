/*
 * Checks the entry fields one kind at a time: which texts they accept, what value each text
 * becomes, and how they behave on screen. The simple kinds go through Prueba, which hands texts
 * straight to PutStr without a console. The kinds with a cursor, a list or a message run their
 * Edit inside a simulated console that types the keys. In both cases the field is bound to a
 * variable of the test and changes it in place.
 */
#include <gmock/gmock.h>

#include "support/consola.h"
#include "ui/forms/form.h"

namespace tizaro {
namespace {

using testing::HasSubstr;
using testing::Not;

// What each entry stores, or nothing when it is refused and the value stays.
template <class T>
void Prueba(FText&& campo, T& valor, std::initializer_list<std::pair<std::string, std::optional<T>>> casos) {
  // The value carries over from case to case, so a refused entry is compared with what the last
  // accepted one left, and the order of the cases can matter.
  for (auto [entrada, esperado] : casos) {
    SCOPED_TRACE(entrada);
    const T anterior = valor;
    EXPECT_EQ(campo.PutStr(entrada), esperado.has_value());
    EXPECT_EQ(valor, esperado.value_or(anterior));
  }
}

constexpr Punto kLugar = {1, 1};
constexpr auto kNo = std::nullopt;

TEST(Campos, WholeNumbers) {
  int n = 0;
  Prueba(FInt(kLugar, "", n, -5, 10), n, {{"+7", 7}, {"-5", -5}, {"-6", kNo}, {"", kNo}, {"1 ", kNo}, {" 3", 3}});
  Prueba(FZip(kLugar, "", n), n, {{"517", kNo}, {"0517", 517}});
  // The three digits 930 are refused while the value is 517, but pass once the value is already
  // 930.
  Prueba(FTime(kLugar, "", n), n, {{"930", kNo}, {"0930", 930}, {"930", 930}, {"2460", 2460}, {"2500", kNo}, {"0", 0}});
  // A prefix of one digit counts hundreds of millions: 1-1234 becomes 100001234. The plain
  // 100000000 is refused, since larger numbers have to be typed with their prefix.
  Prueba(TNCInt(kLugar, "", n, false), n,
         {{"5", 5}, {"1-1234", 100001234}, {"-7", 7}, {"1-0", kNo}, {"12-5", kNo}, {"100000000", kNo}, {"x-1", kNo}});
}

TEST(Campos, Dates) {
  // The century depends on today's date, so the clock is fixed. In 2026, years up to 36 are taken
  // as 20xx, and 37 becomes 1937.
  const RelojFijo reloj(20260316);
  Fecha fecha = 19300504;
  // Zeros clear the date, while an empty text is refused. 29 February passes for 2000 and fails
  // for 2001.
  Prueba(FDate(kLugar, "", fecha), fecha,
         {{"040530", 19300504},  // untouched: the century stays
          {"050530", 20300505},
          {"311236", 20361231},
          {"010137", 19370101},
          {"290200", 20000229},
          {"290201", kNo},
          {"011326", kNo},
          {"0101", kNo},
          {"", kNo},
          {"000000", 0}});
}

TEST(Campos, Reals) {
  double x = 0;
  // Six places with two decimals hold 999.99 but not 1000.00, which needs seven. This kind keeps
  // the third decimal it was given.
  Prueba(FReal(kLugar, "", x, 6, 2), x,
         {{"1.005", 1.005}, {"999.99", 999.99}, {"1000", kNo}, {"1,5", kNo}, {"nan", kNo}});
  // Amounts are rounded to cents. As a binary number 1.005 lies just below its decimal value, so
  // multiplying by 100 and rounding would give 1.00, not the 1.01 expected here.
  Prueba(FImporte(kLugar, "", x, 6, 2), x, {{"1.005", 1.01}, {"1e2", 100.0}, {"1e300", kNo}});
}

TEST(Campos, Texts) {
  char letra = 'N';
  Prueba(FChar(kLugar, "", letra, "SN"), letra, {{"s", 'S'}, {"x", kNo}, {"", kNo}});
  std::string texto;
  // The last digit is a check digit: the first ten times 5 4 3 2 7 6 5 4 3 2 add up to 148, which
  // leaves 5 when divided by 11, and 11 - 5 = 6. The hyphens are required, but the field may stay
  // empty.
  Prueba(TCUIL(kLugar, "", texto, 15), texto,
         {{"20-12345678-6", "20-12345678-6"}, {"20-12345678-5", kNo}, {"20123456786", kNo}, {"", ""}});
  Prueba(FRango(kLugar, "", texto, 30), texto, {{"1..5,8", "1..5,8"}, {"1.5", kNo}, {"3..", "3.."}, {"", ""}});
  FRango dias(kLugar, "", texto, 30);
  // The limits apply to each number, ranges are no longer allowed, and at most two numbers fit.
  Prueba(std::move(dias.Entre(1, 31).SoloNumeros(2)), texto,
         {{"1,31", "1,31"}, {"1,32", kNo}, {"1..2", kNo}, {"1,2,3", kNo}});
}

TEST(Rangos, AFaultIsPlacedAndTheListIsReadBack) {
  // The result is the position of the fault counted from 0. For "7," it is 2, the end of the text,
  // where a number is missing.
  for (const auto& [texto, falla] : {std::pair{"5,,6", 2}, {"1..5..7", 4}, {"1.5", 1}, {"7,", 2}, {"1, 2", 2}})
    EXPECT_EQ(TRangoCol().SetRangoStr(texto), falla) << texto;
  const TRangoCol lista("1..5,0,8..8,20..10");
  // Reading back drops the 0 and shortens 8..8 to 8. The backward range 20..10 is kept as text but
  // contains nothing, so 15 is out, while 0 still counts as in range.
  EXPECT_EQ(lista.GetRangoStr(), "1..5,8,20..10");
  for (const int numero : {0, 1, 5, 8}) EXPECT_TRUE(lista.EnRango(numero)) << numero;
  for (const int numero : {6, 9, 15}) EXPECT_FALSE(lista.EnRango(numero)) << numero;
}

TEST(Campos, AFeeWithoutItsYearWaitsForIt) {
  Cuota cuota;
  TCuota campo(kLugar, "", cuota);
  Consola consola([&] { campo.Edit(); });
  // Fee 30 is refused and the 3 typed next replaces it. Enter then keeps the field open for the
  // year, and 28 completes it as 2028.
  consola.Escribe("30\r3\r");
  EXPECT_EQ(consola.Texto(kLugar, 5), "3/___");
  consola.Escribe("28\r");
  EXPECT_EQ(cuota, Cuota(3, 2028));
}

TEST(Campos, AChequeNumberIsEighteenDigits) {
  TValNumero numero;
  TinValor campo(kLugar, "", numero);
  Consola consola([&] { campo.Edit(); });
  // The text has 18 characters, but the e is no digit, although a general number parser would read
  // it as an exponent.
  consola.Escribe("0110259517000012e4\r");
  EXPECT_THAT(consola.Pantalla(), HasSubstr("Debe ingresar los primeros 18 dígitos"));
  consola.Tecla(CEsc).Escribe("011025951700001234\r");
  // Bank 011, branch 025 and cheque 00001234 join into one number, while the middle four digits,
  // 9517, are kept apart as postal code.
  EXPECT_EQ(numero.Numero, 1102500001234);
  EXPECT_EQ(numero.CPostal, 9517);
  EXPECT_EQ(campo.GetStr(), "011025951700001234");
}

TEST(Campos, ACheckBoxKeepsItsValueOnEscape) {
  char marca = 'S';
  TCheck campo(kLugar, "Marca ", marca, TCheck::kTrasElTitulo);
  // The loop starts the field again after each edit, so one console can see what Esc leaves and
  // then try Enter.
  Consola consola([&] {
    while (true) campo.Edit();
  });
  EXPECT_EQ(consola.Escribe(" ").Linea(1), "Marca [ ]");
  EXPECT_EQ(consola.Tecla(CEsc).Linea(1), "Marca [X]");
  // The space changed the mark on screen, but Esc gives back both the picture and the value.
  EXPECT_EQ(marca, 'S');
  consola.Escribe("x\r");
  EXPECT_EQ(marca, ' ');
}

TEST(Campos, RadioButtonsMoveByColumnsAndChooseOnlyOnSpaceOrEnter) {
  int opcion = 0;
  // Values count from 0 and the options fill two rows column by column: a and b, c and dd, then e
  // alone.
  TRadio campo(kLugar, ">", opcion, 2, Opciones({"a", "b", "c", "dd", "e"}, 0));
  Consola consola([&] { campo.Edit(); });
  EXPECT_EQ(consola.Linea(1), ">(•) a  ( ) c  ( ) e");
  EXPECT_EQ(consola.Linea(2), " ( ) b  ( ) dd");
  EXPECT_EQ(consola.Tecla(CLeft).Cursor(), (Punto{17, 1}));
  // From e, Right goes round to a, Down to b and Right to dd, where the space chooses 3. The next
  // Right finds no second row in the last column and lands on e, without changing the choice.
  EXPECT_EQ(consola.Teclas({CRight, CNext, CRight, ' ', CRight}).Cursor(), (Punto{17, 1}));
  consola.Tecla(CPrev);
  EXPECT_TRUE(consola.Terminado());
  EXPECT_EQ(opcion, 3);
}

TEST(Campos, AnEntryThatIsNoOptionOpensTheList) {
  int tipo = 1;
  // Without a base number the options count from 1.
  TBList campo({1, 24}, "Tipo: ", tipo, Opciones({"Contable", "Bancaria", "Valores"}));
  Consola consola([&] {
    while (true) campo.Edit();
  });
  consola.Escribe("7\r");
  EXPECT_EQ(consola.Busca("3 Valores"), (Punto{13, 23}));  // moved up to end on row 24
  consola.Tecla(CEsc);
  EXPECT_THAT(consola.Pantalla(), Not(HasSubstr("Valores")));
  EXPECT_EQ(consola.Beeps(), 1);
  EXPECT_EQ(consola.Teclas({CEnter, CPrev, CEnter}).Linea(24), "Tipo: 3  Valores");
  // The x opens the list once more, and there the digit 2 chooses at once, with no Enter after it.
  consola.Escribe("x\r2");
  EXPECT_EQ(tipo, 2);
}

}  // namespace
}  // namespace tizaro
