/*
 * Runs small report programs inside a simulated console, feeds them keys and checks both the
 * screen and the bytes that reach the job file or port. A program holds the object returned by
 * ResetImpre or ImpresionDirecta in a local, prints while it lives, and the job closes with the
 * scope. The tests follow a job from the choice of output, through pauses and disk failures, to
 * its delivery. Settings, title name and disk hook are globals, so the fixture puts them back
 * after each test.
 */
#include "ui/impresion/impresion.h"

#include <gmock/gmock.h>

#include <cerrno>

#include "platform/ajustes.h"
#include "platform/archivos.h"
#include "support/carpeta_temporal.h"
#include "support/consola.h"
#include "ui/impresion/corte.h"
#include "ui/impresion/listado.h"

namespace tizaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Impresora : public testing::Test {
 protected:
  // The first entry is the heading and "--" is a separator that takes no number, so Pantalla is
  // option 4, Lote 5 and Otra 6. The tests type these digits, so a change of order here changes
  // what they choose.
  Impresora() { carpeta.Escribe("MPR.for", "Salida\r\nUno\r\nDos\r\nTres\r\n--\r\nPantalla\r\nLote\r\nOtra\r\n"); }
  // The body runs before the members are destroyed, so the hook is gone before the folder is. One
  // test's hook refers to a local counter that no longer exists by then, so it must not stay
  // installed.
  ~Impresora() override {
    Ajustes = {};
    FijaNombreDelTitulo("");
    FallaDeDisco = nullptr;
  }

  static void ImprimeHola() {
    // The job needs a named local: an unnamed result would be destroyed at the semicolon, before
    // Println has run.
    const Impresion impresion = ResetImpre();
    Println("hola");
  }
  std::string Impreso() const { return carpeta.Lee("IMPRESOS/000001.PRN"); }
  // Counts the direct entries of the folder, MPR.for among them, so 1 means that printing left
  // nothing behind.
  auto Archivos() const { return std::distance(fs::directory_iterator(carpeta.Nombre()), {}); }

  CarpetaTemporal carpeta;
};

TEST_F(Impresora, TheListSkipsItsSeparatorAndThePreviewLeavesNoFile) {
  Consola consola(ImprimeHola);
  // Neither 0 nor 7 is an option, so both leave the bar on the first entry. Three steps down then
  // go 1, 2, 3, 4, passing over the separator line.
  consola.Escribe("07").Tecla(CNext, 3);
  const Punto pantalla = consola.Busca("04 Pantalla");
  EXPECT_EQ(consola.AtributoEn(pantalla), kInverso);
  EXPECT_EQ(consola.Texto({pantalla.x, pantalla.y - 1}, 3), "───");
  consola.Tecla(CEnter);
  EXPECT_THAT(consola.Linea(2), HasSubstr(" Listando por Pantalla "));
  EXPECT_EQ(consola.Texto({2, 3}, 5), "hola ");
  consola.Tecla(CEsc);
  EXPECT_EQ(Archivos(), 1);
}

TEST_F(Impresora, BackingOutOfTheListPrintsNothingAndClosesIt) {
  // Otra, the last option, ends this program just as ESC does: no job, no file and a blank screen.
  for (const char tecla : {CEsc, '6'}) {
    Consola consola(ImprimeHola);
    consola.Tecla(tecla);
    EXPECT_TRUE(consola.Terminado());
    EXPECT_EQ(consola.Pantalla(), std::string(kFilas, '\n'));
    EXPECT_EQ(Archivos(), 1);
  }
}

TEST_F(Impresora, ThePauseGoesOnOrCancels) {
  Consola consola([] {
    const Impresion impresion = ResetImpre();
    for (int linea = 1; linea <= 9 && !ImpreParada(); ++linea) Print(StrL(linea));
    // After a cancel through ImpreParada further printing is dropped, so the file ends at "1234"
    // without the total.
    Print("total");
  });
  consola.Interrumpe(CParada, 2).Escribe("1");
  EXPECT_THAT(consola.Pantalla(), HasSubstr("Impresora Parada  ...."));
  EXPECT_EQ(consola.Linea(25), " Imprimiendo │ Alt-P: Detiene Impresión");
  consola.Interrumpe(CParada, 1).Tecla(CEsc).Tecla(CSave);
  EXPECT_EQ(Impreso(), "1234");
  EXPECT_EQ(consola.Linea(25), "");
}

TEST_F(Impresora, AReportWithoutAJobStillClosesAfterThePause) {
  // The port names a file that does not exist yet, which makes the printer count as off line until
  // the test creates it.
  Ajustes.Puertos[0] = "lp0";
  Consola consola([] {
    const Impresion impresion = ImpresionDirecta();
    // Parada stops the loop but leaves printing on, so the total follows the one line printed
    // before the pause: "1total".
    for (int linea = 1; linea <= 9 && !Parada(); ++linea) Print(StrL(linea));
    Print("total");
  });
  EXPECT_THAT(consola.Tecla(CSave).Pantalla(), HasSubstr("IMPRESORA fuera de linea ..."));
  carpeta.Escribe("lp0", "");
  // CSave here answers the off-line message and tries again; the next one cancels the pause that
  // comes at the second question.
  consola.Interrumpe(CParada, 1).Tecla(CSave);
  EXPECT_EQ(consola.Linea(25), "");
  consola.Tecla(CSave);
  EXPECT_EQ(carpeta.Lee("lp0"), "1total");
}

// The frame asks before each of its lines, unless the report asked since the last one, and in the report's manner:
// stopped at the second line of a record, a report that asks Parada still prints its closing, any other nothing more.
TEST_F(Impresora, AReportFrameStopsBetweenItsLinesInTheReportsManner) {
  struct Caso {
    bool (*pregunta)();
    std::string impreso;
  };
  int trabajo = 0;
  for (const Caso& caso : {Caso{nullptr, "a1\r\n"}, Caso{ImpreParada, "a1\r\n"}, Caso{Parada, "a1\r\ntotal\r\n"}}) {
    Consola consola([&] {
      const Impresion impresion = ResetImpre();
      Listado listado({});
      for (int registro = 1; registro <= 9; ++registro) {
        // With a question of its own, the report asks before a1 and Linea does not ask again;
        // Linea then asks before b1, which is where the pause falls. Without one, Linea asks both
        // times. A cancelled b1 makes the next round break before a2.
        if ((caso.pregunta && caso.pregunta()) || !listado.Linea("a" + StrL(registro))) break;
        listado.Linea("b" + StrL(registro));
      }
      // The second operand is true in the cases that bring a question, so this checks Detenido for
      // the report that leaves the asking to the frame.
      EXPECT_TRUE(listado.Detenido() || caso.pregunta);
      Println("total");
    });
    consola.Interrumpe(CParada, 1).Escribe("1");
    EXPECT_THAT(consola.Pantalla(), HasSubstr("Impresora Parada  ...."));
    consola.Tecla(CSave);
    EXPECT_EQ(carpeta.Lee(FormatStr("IMPRESOS/%06d.PRN", ++trabajo)), caso.impreso);
    EXPECT_TRUE(consola.Terminado());
  }
}

// The port takes the job in blocks of 64 KB, so each piece here is one write to the disk, every second of which fails.
// The piece whose write was given up still comes out with the end of the job, as everything printed before it.
TEST_F(Impresora, AFailedWriteIsRetriedOrCancelsTheJob) {
  // Made before the hook is installed, so the job finds its folder ready while disk operations are
  // being counted.
  fs::create_directory(carpeta / "IMPRESOS");
  int escrituras = 0;
  // Write 1 stores a; 2 fails on b and CSave repeats it as 3; 4 fails on c and ESC cancels. The
  // job's end writes c as 5, and d, printed after the cancel, is dropped.
  FallaDeDisco = [&](OperacionDeDisco, const Ruta&) { return ++escrituras % 2 == 0 ? ENOSPC : 0; };
  const auto pieza = [](char letra) { return std::string(65536, letra); };
  bool detenido = false;
  Consola consola([&] {
    const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
    for (const char letra : {'a', 'b', 'c', 'd'}) Print(pieza(letra));
    detenido = Parada();
  });
  EXPECT_THAT(consola.Pantalla(), HasSubstr("No se pudo grabar la impresión"));
  EXPECT_THAT(consola.Pantalla(), HasSubstr("IMPRESOS/000001.PRN: el disco está lleno."));
  consola.Teclas({CSave, CEsc});
  EXPECT_EQ(Impreso(), pieza('a') + pieza('b') + pieza('c'));
  EXPECT_TRUE(detenido);
}

// The work file of the preview and of the batch is told the same way, by its name and the cause.
TEST_F(Impresora, AWorkFileThatTheDiskRefusesIsNamed) {
  for (const Dispositivo dispositivo : {Dispositivo::Pantalla, Dispositivo::Lote}) {
    // Every operation is refused here, so trying again could not help and ESC is the way out.
    FallaDeDisco = [](OperacionDeDisco, const Ruta&) { return ENOSPC; };
    Consola consola([&] {
      const Impresion impresion = ResetImpre(dispositivo);
      Println("hola");
    });
    EXPECT_THAT(consola.Pantalla(), HasSubstr("No se pudo grabar la impresión"));
    EXPECT_THAT(consola.Pantalla(), testing::ContainsRegex("TMP[0-9]+\\.\\$\\$\\$: el disco está lleno\\."));
    consola.Tecla(CEsc);
    EXPECT_TRUE(consola.Terminado());
  }
}

TEST_F(Impresora, AFatalStopStillDeliversTheJobAndEndsIt) {
  // A port that begins with a bar hands the job to the command after it, which here copies it to a
  // file.
  Ajustes.Puertos[0] = "| cat > papel";
  {
    // The block finishes the first console, and with it the delivery, before the file is read and
    // a second console starts.
    Consola consola([] {
      const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
      Print("recibo");
      WinHalt("falla");
    });
    EXPECT_EQ(consola.Error(), "falla");
  }
  EXPECT_EQ(carpeta.Lee("papel"), "recibo");
  // Had the stopped job remained open, this Print would join it instead of failing for want of a
  // ResetImpre.
  Consola consola([] { Print("suelto"); });
  EXPECT_EQ(consola.Error(), "Falta Reset Impre !!!!!");
}

TEST_F(Impresora, TheBatchGetsAFileThatStays) {
  carpeta.Escribe("PRINTPS.BAT", "cp \"$1\" papel; exit 1\n");
  Consola consola(ImprimeHola);
  EXPECT_THAT(consola.Escribe("5").Pantalla(), HasSubstr("PRINTPS.BAT no pudo imprimir TMP"));
  consola.Tecla(CEsc);
  EXPECT_EQ(carpeta.Lee("papel"), "hola\r\n");
  // The four are MPR.for, PRINTPS.BAT, papel and the work file, which stays even though the batch
  // ended with an error.
  EXPECT_EQ(Archivos(), 4);
}

TEST_F(Impresora, AReportBreaksItsSheetsAndItsGroups) {
  FijaNombreDelTitulo("Escuela del Sur");
  Consola consola([] {
    if (!ConfirmaListado({3, 2, 9})) return;
    const Impresion impresion = ResetImpre(Dispositivo::Lpt1);
    // Declared before the frame because the foot reads its running total by reference whenever a
    // sheet ends.
    Corte<char> grupo;
    Listado listado({.lineas = 2,
                     .encabezado = [](int hoja) { EntreRayas(3, {LineaDeTitulo("%-7s %s H%2d", hoja)}); },
                     .pie = [&] { Println("Transporte" + Using(grupo.Total(), 3, 0)); },
                     .primeraHoja = 99});
    // The amounts 1, 2, 3, 4 fall on keys a, a, b, c, giving subtotals 3, 3 and 4.
    for (int importe = 1; const char clave : std::string("aabc")) {
      // Pasa yields the closed group's subtotal when the key changes, and it is added to the line
      // still open. The line is therefore ended here, before the next one is begun, and not where
      // it is printed.
      if (const auto subtotal = grupo.Pasa(clave))
        listado.Sigue(FormatStr(" %c=%s", grupo.Anterior(), Using(*subtotal, 0, 0)));
      else if (listado.Empezado())
        listado.Sigue();
      // This must come before the new amount is added, so that the foot carries only what its
      // sheet shows: 1+2+3 = 6 on sheet 99, then 10 on sheet 100.
      listado.HaceLugar();
      Print(FormatStr("%c%d", grupo.Primero() ? clave : ' ', importe));
      grupo += importe++;
    }
    listado.Sigue(Using(grupo.Cierra().value(), 2, 0));
    // Sheet 100 holds one finished line. One more makes 2 and fits the limit of 2; two more would
    // make 3, so the second call turns the sheet and returns true.
    EXPECT_FALSE(listado.HaceLugar(1));
    EXPECT_TRUE(listado.HaceLugar(2));
  });
  EXPECT_EQ(consola.Linea(2), "  F2:Comienza Listado         ESC:Sale");
  consola.Tecla(CSave);
  EXPECT_EQ(Impreso(),
            "---\r\nEscuela 16/03/26 H99\r\n---\r\na1\r\n 2 a=3\r\nb3 b=3\r\nTransporte  6\r\n\f"
            "---\r\nEscuela 16/03/26 H100\r\n---\r\nc4 4\r\nTransporte 10\r\n\f"
            "---\r\nEscuela 16/03/26 H101\r\n---\r\n");
}

}  // namespace
}  // namespace tizaro
