/*
 * Checks the family sheets (menu 132) and the list of mothers (menu 134). The tests change records
 * in the global Flia table, save them with Refo, and only then start the report, which reads the
 * table. The first sheet is compared line by line for the father's part, while later parts are
 * only looked for among the printed lines.
 */
#include <gmock/gmock.h>

#include "support/impreso.h"
#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kRaya(80, '-');

class ListasDeFamilias : public testing::Test {
 protected:
  ListasDeFamilias() { escuela.Puebla(); }

  Escuela escuela;
};

TEST_F(ListasDeFamilias, EachFamilyOfTheRangeGetsASheetWithItsParentsAndContacts) {
  // This is a copy of the record, so nothing set below reaches the report until Refo stores it.
  RFliaTipo castro = Flia.Busca(2).value();
  castro.Padre.Nacimiento = {.Fecha = 19800412, .Ciudad = "ROSARIO", .Pcia = "SANTA FE", .Pais = "ARGENTINA"};
  castro.Padre.Doc = {kDocDni, 20'111'222};
  // The four marks follow the printed order Prim., Secu., Terc., Univ., so the first two boxes are
  // crossed and the others stay empty.
  castro.Padre.Estudio = {{'X', 'X', ' ', ' '}};
  castro.Padre.Ocupacion = "CONTADOR";
  castro.Padre.DomicLaboral = "SAN MARTIN 50";
  castro.Padre.TeLab = "4400";
  castro.Alt1 = {.Nombre = "CASTRO ROSA", .Te = "4411", .Referencia = "ABUELA"};
  Flia.Refo(castro);

  Puesto puesto(escuela);
  // Families 2 to 9 are asked for, but only 2 and 3 exist, so two sheets come out and the gaps
  // print nothing.
  puesto.Menu(132).Escribe("2\r9").Tecla(CSave).Escribe("1");
  const std::vector<std::string> lineas = puesto.LineasImpresas();
  // Stops the test here if the output is too short, because the next check takes an iterator 25
  // lines in.
  ASSERT_GE(lineas.size(), 25);
  EXPECT_THAT(
      std::vector(lineas.begin(), lineas.begin() + 25),
      ElementsAre("\x1bP\x12LISTADO DE FAMILIAS - COLEGIO DE PRUEBA               16/03/26 - Hoja Nro.:  1", kRaya,
                  "                              Familia Nro.: 2", kRaya, "", "Datos del Padre ...", "",
                  " Apellido y Nombre   : CASTRO JUAN", "", " Fecha de Nacimiento : 12/04/80",
                  " Lugar de Nacimiento : ROSARIO, SANTA FE, ARGENTINA", " Documento Tipo/Nro. : D.N.I. / 20.111.222",
                  "", " Domicilio     : MITRE 2", " C.Postal/Local: (8432) " + Izq("VILLA ARAUCO", 25),
                  " Provincia     : " + Izq("NEUQUEN", 15) + " Pais: " + Blancos(15), " Teléfono      : ", "",
                  " Estudios      : Prim. [ X ]  Secu. [ X ]  Terc. [   ]  Univ. [   ]",
                  " Ocupación     : CONTADOR  Función : ", " Domc. Laboral : SAN MARTIN 50              Te.: 4400",
                  " e-mail        : ", "", "Datos de la Madre ...", ""));
  // IsSupersetOf ignores order and position, so this shows that the contact is printed, not where.
  EXPECT_THAT(lineas, IsSupersetOf({"Datos Adicionales ...", " Nombre        : CASTRO ROSA", " Teléfono      : 4411",
                                    " Parentezco    : ABUELA"}));
  // The second sheet is family 3's, the last of the range that exists.
  EXPECT_THAT(lineas, IsSupersetOf({"\f\x1bP\x12LISTADO DE FAMILIAS - COLEGIO DE PRUEBA               16/03/26 - Hoja "
                                    "Nro.:  2",
                                    "                              Familia Nro.: 3"}));
  // Later sheets open with their own form feed, joined to the title; the last one is closed by a
  // form feed on a line by itself.
  EXPECT_EQ(lineas.back(), "\f");
}

TEST_F(ListasDeFamilias, TheMothersGoByNameAndThoseWithoutOneAreLeftOut) {
  RFliaTipo huerfana = escuela.AltaFamilia(4, "BENITEZ");
  // Empties the whole mother record. Once saved, family 4 has no mother's name to sort by and must
  // not appear.
  huerfana.Madre = {};
  Flia.Refo(huerfana);
  // The highest family number has the first surname, which tells order by name from order by
  // number.
  escuela.AltaFamilia(5, "ACOSTA");

  Puesto puesto(escuela);
  // CSave without typing anything takes in every family.
  puesto.Menu(134).Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x1bP\x12LISTADO DE MADRES -- COLEGIO DE PRUEBA              -- 16/03/26 -- Hoja: 1", kRaya,
                          "           Nombre de la Madre                   Nro. de Familia", kRaya,
                          "          ACOSTA MARIA                                  5",
                          "          ALVAREZ MARIA                                 1",
                          "          CASTRO MARIA                                  2",
                          "          DIAZ MARIA                                    3", "\f"));
}

}  // namespace
}  // namespace tizaro
