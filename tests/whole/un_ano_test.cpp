// A school year as the office lives it, typed through the screens from an installation: the school, its fees above a
// million pesos, families and students, billing, the cashier in every way, a promise, claims, the card debits, the
// accounting and the turn of the year into 2028. The printed books are then read against each other and against
// figures worked out by hand.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "support/impreso.h"
#include "support/puesto.h"
#include "util/contador.h"

namespace tizaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// "1.250.000,00", or "1250000,00" where the dots do not fit, in cents.
int64_t Centavos(std::string texto) {
  std::erase(texto, '.');
  std::erase(texto, ' ');
  const size_t coma = texto.find(',');
  const bool negativo = !texto.empty() && texto.front() == '-';
  const int64_t pesos = std::stoll(texto.substr(negativo, coma - negativo));
  const int64_t centavos = pesos * 100 + std::stoll(texto.substr(coma + 1));
  return negativo ? -centavos : centavos;
}

// The amounts of a printed line, left to right.
std::vector<int64_t> Importes(const std::string& linea) {
  static const std::regex importe(R"(-?[0-9][0-9.]*,[0-9]{2})");
  std::vector<int64_t> importes;
  for (std::sregex_iterator i(linea.begin(), linea.end(), importe), fin; i != fin; ++i)
    importes.push_back(Centavos(i->str()));
  return importes;
}

// A receipt and its amount, as the collections book and the cash book print them.
struct Cobrado {
  int64_t recibo;
  int64_t centavos;
  bool operator==(const Cobrado&) const = default;
};
void PrintTo(const Cobrado& cobrado, std::ostream* salida) {
  *salida << "receipt " << cobrado.recibo << ": " << cobrado.centavos;
}

// The whole year, walked once for all the tests.
class UnAnio : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    escuela_ = std::make_unique<Escuela>();
    Recorre();
  }
  static void TearDownTestSuite() { escuela_.reset(); }

  // A workstation on that day, at the menu.
  static std::unique_ptr<Puesto> Dia(int fecha) { return std::make_unique<Puesto>(*escuela_, Arranque{.hoy = fecha}); }
  static void Vuelve(const Puesto& puesto, std::string_view paso) {
    if (!puesto.EnElMenu()) ADD_FAILURE() << paso << " did not come back to the menu\n" << puesto.Pantalla();
  }

  // The name and the levels; each level takes seven fields, two levels a page.
  static void DatosDelColegio(Puesto& puesto) {
    constexpr int kCamposDeNivel = 7;
    puesto.Menu(111).Escribe("COLEGIO SAN MARTIN\rBELGRANO 450").Tecla(CPgDn);
    puesto.Escribe("JARDIN").Tecla(CNext, kCamposDeNivel).Escribe("PRIMARIA").Tecla(CPgDn);
    puesto.Escribe("SECUNDARIA").Tecla(CNext, kCamposDeNivel).Escribe("ADULTOS").Tecla(CSave);
    Vuelve(puesto, "school");
  }
  static void Grados(Puesto& puesto) {
    puesto.Menu(1411).Escribe("201\r2º A Mañana\rSEGUNDO GRADO\rLOPEZ MARTA\r0").Tecla(CSave);
    puesto.Escribe("202\r3º A Mañana\rTERCER GRADO\rRIOS INES\r0").Tecla(CSave);
    puesto.Escribe("301\r1º A Tarde\rPRIMER AÑO\rSOSA PEDRO\r0").Tecla(CSave);
    puesto.Escribe("302\r2º A Tarde\rSEGUNDO AÑO\rVERA ANA\r0").Tecla(CSave).Tecla(CEsc);
    Vuelve(puesto, "grades");
  }

  // Item 1 of March and April for the primary (level 2) and secondary (level 3) schools.
  static void Aranceles(Puesto& puesto) {
    puesto.Menu(1415).Tecla(CPgDn, 3);
    puesto.Tecla(CNext, 15).Escribe("1250000").Tecla(CNext, 15).Escribe("1480500.50");
    puesto.Tecla(CPgDn).Tecla(CNext, 15).Escribe("1312500").Tecla(CNext, 15).Escribe("1554525.53");
    puesto.Tecla(CSave);
    Vuelve(puesto, "fees");
  }
  static void Vencimientos(Puesto& puesto) {
    puesto.Menu(1416).Tecla(CPgDn, 3).Escribe("100326\r0\r200326\r10\r000000\r\r010326");
    puesto.Tecla(CPgDn).Escribe("100426\r0\r200426\r10\r000000\r\r010426");
    puesto.Tecla(CSave);
    Vuelve(puesto, "due dates");
  }

  // The father and the mother; a family that pays by card gives its number on the last page.
  static void Familia(Puesto& puesto, int numero, std::string_view apellido, std::string_view padre,
                      std::string_view madre, std::string_view tarjeta = "") {
    puesto.Escribe(std::to_string(numero) + "\r").Escribe(std::string(apellido) + "\r" + std::string(padre));
    puesto.Tecla(CPgDn).Escribe(std::string(apellido) + "\r" + std::string(madre));
    if (!tarjeta.empty()) puesto.Tecla(CPgDn, 2).Escribe("\r\r\r\r\r \r\r\r" + std::string(tarjeta));
    puesto.Tecla(CSave);
  }
  static void Familias(Puesto& puesto) {
    puesto.Menu(131);
    Familia(puesto, 1, "GOMEZ", "CARLOS", "ELENA");
    Familia(puesto, 2, "PEREZ", "JORGE", "LAURA");
    Familia(puesto, 3, "ROMERO", "RAUL", "SILVIA", "4509950012345678");
    Familia(puesto, 4, "TORRES", "HUGO", "NORA");
    puesto.Tecla(CEsc);
    Vuelve(puesto, "families");
  }

  // A student pays item 1 of every fee from the enrolment to December.
  static void Alumno(Puesto& puesto, int documento, std::string_view nombre, int familia, int nivel, int legajo,
                     int grado, char sexo) {
    puesto.Escribe("\r" + std::to_string(documento) + "\r");
    puesto.Escribe(std::string(nombre) + "\r" + std::to_string(familia) + "\r" + std::to_string(nivel) + "\r" +
                   std::to_string(legajo) + "\r" + std::to_string(grado) + "\r" + sexo + "\r010326\r");
    puesto.Tecla(CPgDn);
    for (int cuota = 0; cuota <= 12; ++cuota) puesto.Escribe("P\r");
    puesto.Tecla(CSave);
  }
  static void Alumnos(Puesto& puesto) {
    puesto.Menu(121);
    Alumno(puesto, 50000001, "GOMEZ ANA", 1, 2, 1, 201, 'f');
    Alumno(puesto, 47000002, "GOMEZ LUIS", 1, 3, 2, 301, 'm');
    Alumno(puesto, 50000003, "PEREZ SOFIA", 2, 2, 3, 201, 'f');
    Alumno(puesto, 47000004, "ROMERO TOMAS", 3, 3, 4, 301, 'm');
    Alumno(puesto, 50000005, "TORRES JULIA", 4, 2, 5, 201, 'f');
    puesto.Tecla(CEsc);
    Vuelve(puesto, "students");
  }

  // The run of one fee and its charges.
  static void Liquida(Puesto& puesto, std::string_view cuota) {
    puesto.Menu(143).Escribe(std::string(cuota)).Tecla(CSave);
    Vuelve(puesto, "billing run");
    puesto.Menu(145).Tecla(CSave);
    Vuelve(puesto, "charges");
  }

  // One fee at the cashier's form: F8 in cash, F9 by card. A percentage pays part of it; 0 pays what is left.
  static void Cobra(Puesto& puesto, std::string_view alumno, std::string_view cuota, char tecla,
                    std::string_view porcentaje = "", std::string_view tarjeta = "", std::string_view valor = "") {
    const std::string aValor = std::string(valor) + "\r";
    puesto.Escribe(std::string(alumno) + "\r" + std::string(cuota) + "\r" + aValor + aValor);
    if (!porcentaje.empty()) puesto.Tecla(CClear).Escribe(porcentaje);
    puesto.Tecla(tecla);
    if (!tarjeta.empty()) puesto.Tecla(CClear).Escribe(tarjeta);
    puesto.Tecla(CSave);
  }

  // March's card debits to the card company's file, presented on the 12th.
  static void ExportaDebitos(Puesto& puesto) {
    puesto.Menu(1448).Escribe("3/26\r1\r120326\r1\rA").Tecla(CSave).Escribe("1").Tecla(CSave);
    Vuelve(puesto, "debit export");
  }
  // The card company paid what it was sent.
  static void PagaDebitos(Puesto& puesto) {
    puesto.Menu(153).Escribe("3/26").Tecla(CSave);
    debito_ = puesto.Texto({1 + 1, 2 + 3}, 78);  // the first row of the list, in the window at column 1 of row 2
    puesto.Tecla(CSave);
    Vuelve(puesto, "debit posting");
  }
  // Ana's April in full before it is charged, on pre-printed receipt 1-90.
  static void PagaAdelantado(Puesto& puesto) {
    puesto.Menu(162).Escribe("\r4/26\r4/26\r200326\r").Tecla(CClear).Escribe("100\r1-90\r2-1\r");
    puesto.Tecla(CEnter).Tecla(CSave).Tecla(CSave);
    puesto.Tecla(CEsc);
    Vuelve(puesto, "advance payment");
  }
  // Julia's family promises March for the 24th of April.
  static void Promete(Puesto& puesto) {
    puesto.Menu(135).Escribe("4\r").Tecla(CEnter).Escribe("240426\r");
    puesto.Tecla(CEsc, 2);
    Vuelve(puesto, "promise");
  }
  static void Reclama(Puesto& puesto) {
    puesto.Menu(1714).Escribe("1\r4\r\rS\rSALDO PENDIENTE\r").Tecla(CSave);
    Vuelve(puesto, "claims");
    reclamo_ = puesto.LineasImpresas();
  }

  // Sofia's April is paid with two documents of half each, due in May and June, which the family pays in June.
  static void PagaConDocumentos(Puesto& puesto) {
    puesto.Menu(152);
    Cobra(puesto, "2-3", "4/26", CF7);
    puesto.Tecla(CEsc);
    Vuelve(puesto, "cashier");
    puesto.Menu(1372).Escribe("2\r\r \r").Tecla(CClear).Escribe("1\r100526\r656250\r100626\r656250").Tecla(CSave);
    puesto.Tecla(CEsc);
    Vuelve(puesto, "documents");
  }
  static void CobraDocumentos(Puesto& puesto) {
    puesto.Menu(154).Escribe("2\r").Tecla(CSave).Escribe("S");
    puesto.Tecla(CEsc);
    Vuelve(puesto, "documents paid");
  }

  // The job that a report sends to the first printer, line by line.
  // Some reports ask for the next period when one is printed.
  static std::vector<std::string> Imprime(Puesto& puesto, int comando, std::string_view teclas, bool pideOtro = false) {
    const size_t antes = puesto.Trabajos().size();
    puesto.Menu(comando).Escribe(teclas).Tecla(CSave).Escribe("1");
    if (pideOtro) puesto.Tecla(CEsc);
    Vuelve(puesto, "report " + std::to_string(comando));
    EXPECT_EQ(puesto.Trabajos().size(), antes + 1) << comando;
    return puesto.LineasImpresas();
  }
  static void Informes(Puesto& puesto) {
    // The family's statement, asked for by one of its students; the command then asks for the next.
    // Julia, who did not come back, is asked for by her document.
    puesto.Menu(1711);
    for (const auto& [porDocumento, alumno] :
         {std::pair{false, "2-1"}, {false, "2-2"}, {false, "3-4"}, {true, "2-50000005"}}) {
      if (porDocumento) puesto.Tecla(CBusca);
      puesto.Escribe(std::string(alumno) + "\r\r\rX\rI").Tecla(CSave);
      resumenes_.push_back(puesto.LineasImpresas());
    }
    puesto.Tecla(CEsc);
    Vuelve(puesto, "statements");
    saldos_ = Imprime(puesto, 1718, "\r\rS");  // those who left too
    cobranzas_ = Imprime(puesto, 1723, "2\r010326\r201227\rL");
    for (const char* lugar : {"1", "3", "4"})  // the bank, card debits and documents
      otrasCobranzas_.push_back(Imprime(puesto, 1723, std::string(lugar) + "\r010326\r201227\rL"));
    caja_ = Imprime(puesto, 1722, "010326\r201227\r0");
  }

  // The company, its chart of accounts, one voucher type and two operations that close against the cash account.
  static void Contabilidad(Puesto& puesto) {
    puesto.Menu(311).Escribe("COLEGIO SAN MARTIN\r\r\r\r\r\r\r100").Tecla(CSave);
    Vuelve(puesto, "company");
    puesto.Menu(321);
    for (const char* cuenta :
         {"100\r11010000\rCAJA", "400\r41010000\rCUOTAS", "500\r51010000\rSUELDOS", "510\r51020000\rLIBRERIA"})
      puesto.Escribe(cuenta).Tecla(CSave);
    puesto.Tecla(CEsc);
    Vuelve(puesto, "accounts");
    puesto.Menu(312).Escribe("1\rRECIBO\rREC\r").Tecla(CSave).Tecla(CEsc);
    Vuelve(puesto, "voucher types");
    puesto.Menu(313).Escribe("1\rCOBRO DE CUOTAS\r\r\r\r\r\r\r").Tecla(CNext).Escribe(" ").Tecla(CSave);
    puesto.Escribe("2\rPAGOS VARIOS\r").Tecla(CRight).Escribe(" \r\r\r\r\r\r").Tecla(CNext).Escribe(" ");
    puesto.Tecla(CSave).Tecla(CEsc);
    Vuelve(puesto, "operations");
  }
  // What the desk collected in March and April, and April's salaries and stationery.
  static void Comprobantes(Puesto& puesto) {
    puesto.Menu(36).Escribe("1\r300426\r1\r1-1\rCobranza marzo y abril\r400\r3812500\r");
    puesto.Tecla(CSave);
    puesto.Escribe("2\r300426\r1\r1-2\rSueldos y libreria\r500\r2100000\r510\r45250.75\r");
    puesto.Tecla(CSave).Tecla(CEsc);
    Vuelve(puesto, "vouchers");
  }

  // Next year's places, charged the enrolment fee at April's value; Julia does not come back.
  static void Reinscribe(Puesto& puesto) {
    puesto.Menu(147);
    for (const char* alumno : {"2-1\r2027\r2\r202", "3-2\r2027\r3\r302", "2-3\r2027\r2\r202", "3-4\r2027\r3\r302"})
      puesto.Escribe(std::string(alumno) + "\r4/26\rP").Tecla(CSave);
    puesto.Tecla(CEsc);
    Vuelve(puesto, "enrolment");
  }
  static void CambiaCiclo(Puesto& puesto, std::string_view anio) {
    puesto.Menu(18).Escribe(anio).Tecla(CSave);
    Vuelve(puesto, "school year");
  }
  // Numbers for next year's students, grade by grade.
  static void Legajos(Puesto& puesto) {
    puesto.Menu(1253).Escribe("202\r302").Tecla(CSave);
    Vuelve(puesto, "student numbers");
  }

  static void Recorre() {
    auto puesto = Dia(20260302);
    DatosDelColegio(*puesto);
    Grados(*puesto);
    Aranceles(*puesto);
    Vencimientos(*puesto);
    Familias(*puesto);
    Alumnos(*puesto);
    Liquida(*puesto, "3/26");

    // March at the desk: Ana in cash, Luis by card, Sofia 40 % now and the rest on the 9th.
    puesto = Dia(20260305);
    puesto->Menu(152);
    Cobra(*puesto, "2-1", "3/26", CF8);
    Cobra(*puesto, "3-2", "3/26", CF9, "", "VISA B.C.A. 4509950099998888");
    Cobra(*puesto, "2-3", "3/26", CF8, "40");
    puesto->Tecla(CEsc);
    Vuelve(*puesto, "cashier");
    puesto = Dia(20260309);
    puesto->Menu(152);
    Cobra(*puesto, "2-3", "3/26", CF8, "0");
    puesto->Tecla(CEsc);
    Vuelve(*puesto, "cashier");

    // Tomas's family pays by card debit.
    GrabaAjustes({{"UnidadA", "DISQUETE"}});
    std::filesystem::create_directory(CarpetaInicial() / "DISQUETE");
    puesto = Dia(20260312);
    ExportaDebitos(*puesto);
    puesto = Dia(20260320);
    PagaDebitos(*puesto);
    PagaAdelantado(*puesto);

    puesto = Dia(20260401);
    Liquida(*puesto, "4/26");
    puesto = Dia(20260415);
    Promete(*puesto);
    Reclama(*puesto);

    puesto = Dia(20260420);
    PagaConDocumentos(*puesto);

    puesto = Dia(20260430);
    Contabilidad(*puesto);
    Comprobantes(*puesto);
    sumas_ = Imprime(*puesto, 376, "010326\r300426", true);
    puesto = Dia(20260615);
    CobraDocumentos(*puesto);
    libroDeLaEmpresa_ = Imprime(*puesto, 371, "010626\r300626\r0");

    // The turn of the year: next year's places, the new school year, its numbers and the first enrolment fees paid.
    puesto = Dia(20261201);
    Reinscribe(*puesto);
    puesto = Dia(20261228);
    CambiaCiclo(*puesto, "2027");
    Legajos(*puesto);
    puesto = Dia(20270205);
    puesto->Menu(152);
    Cobra(*puesto, "2-1", "0/27", CF8, "", "", "4/26");
    Cobra(*puesto, "2-2", "0/27", CF8, "", "", "4/26");
    puesto->Tecla(CEsc);
    Vuelve(*puesto, "cashier");

    puesto = Dia(20271220);
    Informes(*puesto);
    CambiaCiclo(*puesto, "2028");
    cabecera_ = puesto->Linea(1);
  }

  // The balance that a statement ends on.
  static int64_t SaldoFinal(const std::vector<std::string>& resumen) {
    int64_t saldo = 0;
    for (const std::string& linea : resumen)
      if (linea.size() > 9 && linea[3] == '/' && linea[6] == '/') saldo = Importes(linea).back();
    return saldo;
  }
  // Student number and balance of each line of the balances list.
  static std::map<int, int64_t> SaldosPorLegajo() {
    std::map<int, int64_t> saldos;
    for (const std::string& linea : saldos_)
      if (linea.size() == 64 && std::isdigit(static_cast<unsigned char>(linea[4])))
        saldos[std::stoi(linea.substr(6, 5))] = Importes(linea).back();
    return saldos;
  }
  // The total line that starts with `texto`.
  static int64_t Total(const std::vector<std::string>& lineas, std::string_view texto) {
    for (const std::string& linea : lineas)
      if (linea.starts_with(texto)) return Importes(linea).back();
    ADD_FAILURE() << "no line " << texto;
    return 0;
  }

  inline static std::unique_ptr<Escuela> escuela_;
  // What the office printed and saw on the way.
  inline static std::vector<std::vector<std::string>> resumenes_;
  inline static std::vector<std::string> saldos_;
  inline static std::vector<std::string> cobranzas_;
  inline static std::vector<std::vector<std::string>> otrasCobranzas_;
  inline static std::vector<std::string> caja_;
  inline static std::vector<std::string> libroDeLaEmpresa_;
  inline static std::vector<std::string> sumas_;
  inline static std::vector<std::string> reclamo_;
  inline static std::string debito_;
  inline static std::string cabecera_;
};

// Luis and Tomas owe April (1.554.525,53) and next year's enrolment at April's value; Julia, who left, owes March
// (1.250.000,00) and April (1.312.500,00). Ana and Sofia owe nothing, so the list leaves them out.
TEST_F(UnAnio, EachFamilysStatementEndsOnWhatTheBalancesListSaysItsStudentsOwe) {
  ASSERT_EQ(resumenes_.size(), 4u);
  EXPECT_EQ(SaldoFinal(resumenes_[0]), 310905106);
  EXPECT_EQ(SaldoFinal(resumenes_[1]), 0);
  EXPECT_EQ(SaldoFinal(resumenes_[2]), 310905106);
  EXPECT_EQ(SaldoFinal(resumenes_[3]), 256250000);

  // This year's numbers: Ana 1 and Sofia 2 in grade 202, Luis 3 and Tomas 4 in 302; Julia has none.
  const std::map<int, int64_t> saldos = SaldosPorLegajo();
  EXPECT_EQ(saldos, (std::map<int, int64_t>{{0, 256250000}, {3, 310905106}, {4, 310905106}}));
  int64_t familias = 0;
  for (const auto& resumen : resumenes_) familias += SaldoFinal(resumen);
  EXPECT_EQ(Total(saldos_, " SALDO TOTAL"), familias);
  EXPECT_EQ(familias, 878060212);
}

// Charged: March 6.711.001,00, April 7.046.551,06 and the enrolment for next year 5.734.051,06. Paid: 6.437.500,00 at
// the desk, 1.480.500,50 by card and as much by debit (both at the card debits' place), and 1.312.500,00 with
// documents; nothing at the bank.
TEST_F(UnAnio, EveryPesoChargedIsPaidOrStillOwed) {
  // A movement's line ends with its charge in 14 columns, its payment in 12, three blanks and the balance in 12.
  constexpr int kDebe = 14;
  constexpr int kHaber = 12;
  constexpr int kFinal = kDebe + kHaber + 3 + 12;
  int64_t debe = 0;
  int64_t haber = 0;
  for (const auto& resumen : resumenes_)
    for (const std::string& linea : resumen) {
      if (linea.size() < kFinal || linea[3] != '/' || linea[6] != '/') continue;
      const std::string columnas = linea.substr(linea.size() - kFinal);
      for (const int64_t importe : Importes(columnas.substr(0, kDebe))) debe += importe;
      for (const int64_t importe : Importes(columnas.substr(kDebe, kHaber))) haber += importe;
    }
  EXPECT_EQ(debe, 1949160312);
  EXPECT_EQ(haber, 1071100100);
  EXPECT_EQ(debe - haber, Total(saldos_, " SALDO TOTAL"));

  // What the statements show as paid is what the collections books of every place of payment took.
  ASSERT_EQ(otrasCobranzas_.size(), 3u);
  EXPECT_EQ(Total(otrasCobranzas_[0], " T O T A L"), 0);
  EXPECT_EQ(Total(otrasCobranzas_[1], " T O T A L"), 296100100);
  EXPECT_EQ(Total(otrasCobranzas_[2], " T O T A L"), 131250000);
  EXPECT_EQ(Total(cobranzas_, " T O T A L") + Total(otrasCobranzas_[1], " T O T A L") +
                Total(otrasCobranzas_[2], " T O T A L"),
            haber);
}

// In cash at the desk: Ana's March, Sofia's two payments of March, Ana's April ahead on pre-printed receipt 1-90, and
// Ana's and Sofia's enrolment fees. Luis paid by card, Tomas by debit and Sofia's April with documents (receipt 6).
TEST_F(UnAnio, TheCashBooksFeeLinesAreTheCollectionsBookOfTheDesk) {
  std::vector<Cobrado> libro;
  static const std::regex deCobranzas(R"( +([0-9]+) +[789] +[0-9]+/[0-9]{2} +([0-9.]+,[0-9]{2}))");
  std::smatch partes;
  for (const std::string& linea : cobranzas_)
    if (std::regex_search(linea, partes, deCobranzas)) libro.push_back({std::stoll(partes[1]), Centavos(partes[2])});
  EXPECT_THAT(libro, ElementsAre(Cobrado{1, 125000000}, Cobrado{3, 50000000}, Cobrado{4, 75000000},
                                 Cobrado{100000090, 131250000}, Cobrado{7, 131250000}, Cobrado{8, 131250000}));
  EXPECT_EQ(Total(cobranzas_, " T O T A L"), 643750000);

  std::vector<Cobrado> caja;
  static const std::regex deCaja(R"(([0-9]{4})-([0-9]{8}) +([0-9.]+,[0-9]{2}))");
  for (const std::string& linea : caja_)
    if (std::regex_search(linea, partes, deCaja))
      caja.push_back({std::stoll(partes[1]) * kRecibosPorSucursal + std::stoll(partes[2]), Centavos(partes[3])});
  EXPECT_EQ(caja, libro);
  EXPECT_EQ(Importes(caja_.at(caja_.size() - 2)).back(), 643750000);  // the cash at the end
}

// The desk's collections of March and April in, salaries and stationery out, all against the cash account.
TEST_F(UnAnio, TheTrialBalanceBalances) {
  const std::vector<int64_t> totales = Importes(sumas_.back());
  ASSERT_EQ(totales.size(), 8u);
  EXPECT_EQ(totales[1], 595775075);   // debits
  EXPECT_EQ(totales[2], totales[1]);  // credits
  EXPECT_EQ(totales[3], 0);           // balances
  EXPECT_EQ(totales[4] + totales[5] + totales[6] + totales[7], 0);
  // The cash took the collections in and paid 2,100,000 of salaries and 45,250.75 of stationery; it is an asset.
  EXPECT_THAT(sumas_, Contains(Junta({Der("100", 4), Der("11010000", 9), " ", Izq("CAJA", 25), " ", Blancos(15),
                                      Der("3.812.500,00", 15), Der("2.145.250,75", 15), Der("1.667.249,25", 15),
                                      Der("1.667.249,25", 15), Blancos(3 * 15)})));
}

// Julia's March was promised for the 24th, so only April is claimed.
TEST_F(UnAnio, TheClaimLeavesOutTheFeePromised) {
  std::vector<std::string> reclamadas;
  for (const std::string& linea : reclamo_)
    if (linea.find("TORRES JULIA") != std::string::npos && linea.find("/26") != std::string::npos)
      reclamadas.push_back(linea);
  EXPECT_THAT(reclamadas, ElementsAre(HasSubstr(" 4/26")));
  EXPECT_THAT(reclamo_, Contains(HasSubstr("PRIMARIA  Leg.Nro.:    5  2º A Mañana SEGUNDO GRADO LOPEZ MARTA")));
}

// Tomas's March went to the card company and came back paid.
TEST_F(UnAnio, TheCardDebitGoesOutAndComesBackAsAPayment) {
  const std::optional<std::string> archivo = LeeArchivo(CarpetaInicial() / "DISQUETE" / "VISAMOV");
  ASSERT_TRUE(archivo);
  EXPECT_THAT(*archivo, HasSubstr("4509950012345678 00000003120326        000000148050050"));
  // The list keeps its columns, so amounts of a million and more touch their neighbours.
  // Marked to be posted, as every family comes.
  EXPECT_EQ(debito_, Junta({"√ ", "4509950012345678", " ", Der("3", 4), " ", Izq("ROMERO RAUL", 23), "1480500,50",
                            Der("0,00", 10), "1480500,50", " "}));
  // Posted on the day of the posting, under the fifth receipt, which settles the family's March.
  EXPECT_THAT(resumenes_.at(2),
              Contains(Junta({" 20/03/26 ", Izq("Pago  3/26", 28), "0000-00000005", " ", Izq("ROMERO TOMAS", 31),
                              Blancos(2), Blancos(12), Der("1.480.500,50", 12), Blancos(3), Der("0,00", 12)})));
}

// Sofia's April, paid at the desk with two documents, which her family paid when they fell due.
TEST_F(UnAnio, DocumentsPayTheFeeAndAreCollectedWhenDue) {
  // The desk's sixth receipt, which settles the family's April: March was paid in full in two parts.
  EXPECT_THAT(resumenes_.at(1),
              Contains(Junta({" 20/04/26 ", Izq("Pago  4/26", 28), "0000-00000006", " ", Izq("PEREZ SOFIA", 31),
                              Blancos(2), Blancos(12), Der("1.312.500,00", 12), Blancos(3), Der("0,00", 12)})));
  std::vector<int64_t> documentos;
  for (const std::string& linea : libroDeLaEmpresa_)
    if (linea.find("PEREZ JORGE") != std::string::npos && linea.find("PAGO DOCUMENTO") != std::string::npos)
      documentos.push_back(Importes(linea).front());
  EXPECT_THAT(documentos, ElementsAre(131250000));  // both halves at once
}

TEST_F(UnAnio, TheYearEndsIn2028) { EXPECT_THAT(cabecera_, HasSubstr("Ciclo Lectivo : 2028")); }

}  // namespace
}  // namespace tizaro
