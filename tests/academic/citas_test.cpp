/*
 * Runs the appointments agenda on a simulated workstation and compares what it prints with the
 * expected lines. Escuela supplies the students, the appointments go into the global Citas table,
 * and Puesto then opens menu 222, types dates and level and presses CSave. The appointments have
 * to be stored before those keys are sent, because the report reads them during the run.
 */
#include "tables/students/citas.h"

#include <gmock/gmock.h>

#include "support/puesto.h"

namespace tizaro {
namespace {

using testing::ElementsAre;

const std::string kGuiones(136, '-');
const std::string kIguales(136, '=');
const std::string kCondensada = "\x0f" + kGuiones;

// A detail line: date, time, legajo, name, grade and reason in their columns, and room for notes.
std::string Cita(std::string_view fecha, std::string_view hora, std::string_view legajo, std::string_view nombre,
                 std::string_view motivo) {
  // Pads by bytes up to a fixed width. The text must not be longer than ancho, since the
  // subtraction is unsigned and would wrap to a huge count.
  const auto columna = [](std::string_view texto, size_t ancho) {
    return std::string(texto) + std::string(ancho - texto.size(), ' ');
  };
  // Hour and legajo go in unpadded, so callers pass them at full width, as in "09:30" and "  15".
  return " " + columna(fecha, 8) + " " + std::string(hora) + " " + std::string(legajo) + " " + columna(nombre, 30) +
         " " + columna("201 A", 15) + " " + columna(motivo, 50) + " .................";
}

TEST(ListaDeCitas, TheAgendaOfALevelGoesByDateWithARuleBetweenDays) {
  Escuela escuela;
  escuela.Puebla();
  Citas.Graba({.Doc = kDario, .Fecha = 20260310, .Hora = 1000, .Memo = "CONDUCTA"});
  // Stored after the 10:00 appointment of the same day but expected before it, so the order of
  // storing does not decide.
  Citas.Graba({.Doc = kAna, .Fecha = 20260310, .Hora = 930, .Memo = "BOLETIN"});
  Citas.Graba({.Doc = kCarla, .Fecha = 20260311, .Hora = 800, .Memo = "OTRO NIVEL"});
  // Hour 0 prints as 00:00, and the state esCumplida does not keep an appointment out.
  Citas.Graba({.Doc = kAna, .Fecha = 20260312, .Hora = 0, .Memo = "FALTAS", .Estado = esCumplida});
  Citas.Graba({.Doc = kAna, .Fecha = 20260401, .Hora = 800, .Memo = "FUERA DE FECHA"});

  Puesto puesto(escuela);
  puesto.Menu(222).Escribe("010326\r310326\r2").Tecla(CSave).Escribe("1");
  EXPECT_THAT(puesto.LineasImpresas(),
              ElementsAre("\x1bP\x12"
                          "AGENDA DE CITAS  --  COLEGIO DE PRUEBA                - 16/03/26 - Hoja Nro.: 1",
                          kCondensada, "\x12Nivel : PRIMARIO || Citas entre el 01/03/26 y el 31/03/26.", kCondensada,
                          "  Fecha   Hora Legajo  Apellido y Nombre            Sala/Grado/Año  Causa de la Cita/Memo"
                          "                              Observaciones",
                          kIguales, Cita("10/03/26", "09:30", "  15", "ALVAREZ ANA", "BOLETIN"),
                          Cita("", "10:00", "  20", "DIAZ DARIO", "CONDUCTA"), kGuiones,
                          Cita("12/03/26", "00:00", "  15", "ALVAREZ ANA", "FALTAS"), kIguales + "\f"));
}

TEST(ListaDeCitas, NoAppointmentPrintsNothingAndNoEndDateEnds) {
  Escuela escuela;
  escuela.Puebla();
  Puesto puesto(escuela);
  puesto.Menu(222).Escribe("010326\r310326\r2").Tecla(CSave).Escribe("1");
  EXPECT_EQ(puesto.Impreso(), "");
  EXPECT_TRUE(puesto.EnElMenu());
  // The second answer is left empty, so there is no end date and the run falls back to the menu.
  puesto.Menu(222).Escribe("010326\r\r2").Tecla(CSave);
  EXPECT_TRUE(puesto.EnElMenu());
}

}  // namespace
}  // namespace tizaro
