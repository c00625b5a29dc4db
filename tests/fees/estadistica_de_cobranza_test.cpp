// The day-by-day collection of chosen fees, exported for a spreadsheet.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::HasSubstr;

// March's charge of Ana's fee 3 is 1000. Around it: a day of two payments to fee 3, a day of one to fee 4, a day of a
// surcharge and a partial payment, and movements that do not count (another fee, no amount, outside the dates).
class EstadisticaDeCobranza : public testing::Test {
 protected:
  EstadisticaDeCobranza() {
    escuela.Puebla();
    escuela.Debita(kAna, Cuota(3, 2026), 1000, 20260301);
    escuela.Paga(kAna, Cuota(3, 2026), 100, 20260305);
    escuela.Paga(kBeto, Cuota(3, 2026), 50, 20260305);
    escuela.Paga(kAna, Cuota(4, 2026), 200, 20260306);
    escuela.Movimiento(kAna, ccRec1Vto, Cuota(3, 2026), 20, 20260307);
    escuela.Movimiento(kAna, ccParcial, Cuota(3, 2026), 250, 20260307);
    escuela.Paga(kCarla, Cuota(5, 2026), 999, 20260310);
    escuela.Movimiento(kCarla, ccPago, Cuota(3, 2026), 0, 20260310);
    escuela.Paga(kCarla, Cuota(3, 2026), 33, 20260228);
    escuela.Paga(kCarla, Cuota(3, 2026), 77, 20260401);
  }

  std::string Exporta(std::string_view tipo) {
    Puesto puesto(escuela);
    puesto.Menu(1751).Escribe("3/26..4/26\r010326\r310326\r").Escribe(tipo).Tecla(CSave);
    pantalla = puesto.Pantalla();
    return std::filesystem::is_regular_file(escuela / "Exporta.prn") ? escuela.Lee("Exporta.prn") : "";
  }

  Escuela escuela;
  std::string pantalla;
};

TEST_F(EstadisticaDeCobranza, WhatEachDayCollected) {
  EXPECT_EQ(Exporta("T"),
            "\"Fecha\",\" 3/26\",\" 4/26\"\r\n"
            "01/03/26,0.00,0.00\r\n"
            "05/03/26,150.00,0.00\r\n"
            "06/03/26,0.00,200.00\r\n"
            "07/03/26,250.00,0.00\r\n");
}

TEST_F(EstadisticaDeCobranza, TheShareCollectedGrowsFromTheFirstDay) {
  // Fee 3: 150 of 1000, then 150 + 250 - 20; fee 4 has no charge in the range.
  EXPECT_EQ(Exporta("P"),
            "\"Fecha\",\" 3/26\",\" 4/26\"\r\n"
            "01/03/26,0.00,0.00\r\n"
            "05/03/26,0.15,0.00\r\n"
            "06/03/26,0.15,0.00\r\n"
            "07/03/26,0.38,0.00\r\n");
}

TEST_F(EstadisticaDeCobranza, AFileThatCannotBeMadeIsReported) {
  std::filesystem::create_directory(escuela / "Exporta.prn");
  Exporta("T");
  EXPECT_THAT(pantalla, HasSubstr("No se pudo crear Exporta.prn."));
}

TEST_F(EstadisticaDeCobranza, NothingWithoutALastDate) {
  Puesto puesto(escuela);
  puesto.Menu(1751).Tecla(CSave);
  EXPECT_FALSE(std::filesystem::exists(escuela / "Exporta.prn"));
}

}  // namespace
}  // namespace tizaro
