/*
 * Checks how GetAntig turns a list of posts into years, months and days of service. The loop runs
 * each row of one table twice, without and then with the posts held at another school. Today is
 * passed in as a fixed date, so open posts give the same result whenever the tests run.
 */
#include "school/staff/antiguedad.h"

#include <gmock/gmock.h>

namespace tizaro {
namespace {

constexpr Fecha kHoy = 20260316;

// An FBaja of 0 leaves the post open. The default kind is one of the two the loop asks for, so a
// row names a kind only to have the post left out.
RCargoTipo Cargo_(Fecha alta, Fecha baja, int tipo = tcSUB) { return {.FAlta = alta, .FBaja = baja, .Tipo = tipo}; }
RCargoTipo Licencia(Fecha alta, Fecha baja) {
  return {.FAlta = alta, .FBaja = baja, .Cargo_Lic = clLicencia, .Tipo = tcSUB};
}
RCargoTipo EnOtroColegio(Fecha alta, Fecha baja) {
  return {.FAlta = alta, .FBaja = baja, .Tipo = tcSUB, .Otro_Colegio = 'X'};
}

struct Caso {
  const char* que;
  std::vector<RCargoTipo> cargos;
  std::optional<Lapso> aqui;
  std::optional<Lapso> total;  // when the posts are valued and this is empty, the same as here
};

// The last month of a stretch is told in days, even when it is complete.
TEST(Antiguedad, IsCountedOverTheDaysHeld) {
  const std::vector<RCargoTipo> veintiuno(21, Cargo_(20000301, 20000301));
  // Both end days count: 1 to 16 March is 16 days. Separate stretches are added up and carried
  // only past the limit: 10 + 20 days stay 30 days, 10 + 21 give a month and a day.
  const Caso casos[] = {
      {"overlapping posts count once", {Cargo_(20000301, 20000331), Cargo_(20000315, 20000430)}, {{0, 1, 30}}, {}},
      {"one day", {Cargo_(20000301, 20000301)}, {{0, 0, 1}}, {}},
      {"an open post runs to today", {Cargo_(20260301, 0)}, {{0, 0, 16}}, {}},
      {"an end before the start is the start", {Cargo_(20260301, 20260201)}, {{0, 0, 1}}, {}},
      {"a leave splits a post", {Cargo_(20000301, 20000331), Licencia(20000311, 20000320)}, {{0, 0, 21}}, {}},
      {"a leave without a post",
       {Cargo_(20000301, 20000310), Licencia(20000401, 20000402)},
       std::nullopt,
       std::nullopt},
      {"more than 20 posts on a day", veintiuno, std::nullopt, std::nullopt},
      {"another school counts only in the total",
       {Cargo_(20000301, 20000310), EnOtroColegio(20000501, 20000505)},
       {{0, 0, 10}},
       {{0, 0, 15}}},
      {"30 days stay days", {Cargo_(20000301, 20000310), Cargo_(20000501, 20000520)}, {{0, 0, 30}}, {}},
      {"31 days are a month and a day", {Cargo_(20000301, 20000310), Cargo_(20000501, 20000521)}, {{0, 1, 1}}, {}},
      {"12 months stay months", {Cargo_(20000101, 20000701), Cargo_(20010101, 20010701)}, {{0, 12, 2}}, {}},
      {"13 months are a year and a month", {Cargo_(20000101, 20000701), Cargo_(20010101, 20010801)}, {{1, 1, 2}}, {}},
      {"a post without a start does not count", {Cargo_(0, 20000310), Cargo_(20000301, 20000310)}, {{0, 0, 10}}, {}},
      {"nor one that starts before 1920", {Cargo_(19150301, 19250310), Cargo_(20000301, 20000310)}, {{0, 0, 10}}, {}},
      {"only the kinds asked for", {Cargo_(20000301, 20000310), Cargo_(20000301, 20000331, tcNSBLE)}, {{0, 0, 10}}, {}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(GetAntig(caso.cargos, {tcSUB, tcNSUB}, false, kHoy), caso.aqui) << caso.que;
    // A row with no result here keeps its total as written, so an empty total then means that none
    // is expected.
    const std::optional<Lapso> total = caso.total.has_value() || !caso.aqui ? caso.total : caso.aqui;
    EXPECT_EQ(GetAntig(caso.cargos, {tcSUB, tcNSUB}, true, kHoy), total) << caso.que;
  }
}

}  // namespace
}  // namespace tizaro
