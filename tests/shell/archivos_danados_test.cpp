#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/puesto.h"
#include "workstation/config.h"

namespace tizaro {
namespace {

// How a copy of a file gets damaged.
struct Dano {
  const char* nombre;
  std::string (*aplica)(std::string bytes);
};

// Files that grow by blocks end in zeros: their middle is the middle of what they hold.
size_t Contenido(const std::string& bytes) { return bytes.find_last_not_of('\0') + 1; }

// Bytes that no valid field holds: lengths past their room, signs of a real that is not one, type numbers that nobody
// writes, choices far out of their range.
constexpr std::string_view kBasura("\xff\x00\x7f\x80\xfe\x01\xc3\xff\xff\x9b\x00\x00\xee\x10\xff\xfa", 16);

std::string ConBasura(std::string bytes, size_t desde) {
  for (size_t i = 0; i < kBasura.size() && desde + i < bytes.size(); ++i) bytes[desde + i] = kBasura[i];
  return bytes;
}

constexpr Dano kDanos[] = {
    {"cut in half", [](std::string bytes) { return bytes.substr(0, Contenido(bytes) / 2); }},
    {"cut to nothing", [](std::string) { return std::string(); }},
    {"garbage in the middle", [](std::string bytes) { return ConBasura(bytes, Contenido(bytes) / 3); }},
    {"garbage at the end",
     [](std::string bytes) { return ConBasura(bytes, Contenido(bytes) - std::min<size_t>(Contenido(bytes), 6)); }},
    {"one byte too long", [](std::string bytes) { return bytes + '\x5a'; }},
};

// A file that the program reads, where it lies under the start folder, and what reads it: a command and the keys
// that make it read the file, or 0 for the start itself.
struct Caso {
  const char* archivo;
  int comando = 0;
  std::string teclas;
  bool loEscribe = false;  // the program keeps it up to date, so it is only left alone when refused
};

const Caso kCasos[] = {
    {"Tizaro.cfg"},
    {"Tizaro.cfg", 112},
    {"EngPar.Dat"},
    {"MENU.DAT"},
    {"TABLAS.DAT"},
    {"Tizaro.ini"},
    {"Master.dat"},
    {"COMPRAS/Master.dat"},
    {"Ciclo.Lec", 0, "", true},
    {"Recibo.Txt", 1424},
    {"Becas.dat", 1414},
    {"Codigos.dat", 1412},
    {"LuPagos.dat", 1417},
    {"NRec.dat", 1441, std::string(1, CSave) + "1"},
    {"NDeb.dat", 143, std::string("3/26") + CSave},
    {"Liq.inf", 145},
    {"Liq.inf", 1441, std::string(1, CSave) + "1"},
    {"DEBADIC.DAT", 1447},
    {"SECU/ANALITIC.TXT", 234, "2-45000015\r"},
    {"SECU/ANA_POLI.TXT", 235, "2-45000015\r"},
    {"FLIAOBS/1", 136, std::string("3\r1") + CSave + "1"},
    {"Avisos.txt", 1445, std::string("1\r3\r3/26\r\r\r\r\r\r\r\r") + CSave + "1"},
    {"MPR.for", 1419, std::string(1, CSave) + "1"},
    {"ALUMNO.DB", 121, "2\r45000015\r"},
    {"ALUMNO.PX"},
    {"GRADOS.DB", 1419, std::string(1, CSave) + "1"},
    {"FAMILIAS.MB", 131, "1\r"},
    {"USUARIOS.DB", 113, "ANA\r"},
    {"CLAVES.DB", 113, std::string("ANA\rANA LOPEZ\rxyz") + CSave, true},  // saving a password writes it
    {"COMPRAS/CUENTAS.DB", 321, "1\r"},
    {"COMPRAS/CUENTAS.PX", 321, "1\r"},
    {"TIZARO.JNL", 0, "", true},
    {"TIZARO.LCK", 0, "", true},
};

void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.archivo << ' ' << caso.comando; }
void PrintTo(const Dano& dano, std::ostream* salida) { *salida << dano.nombre; }

std::string EnMayusculas(std::string texto) {
  std::ranges::transform(texto, texto.begin(), [](unsigned char c) { return std::toupper(c); });
  return texto;
}

bool NombraAlArchivo(std::string_view mensaje, std::string_view archivo) {
  const std::string nombre = std::filesystem::path(archivo).filename().string();
  return EnMayusculas(std::string(mensaje)).find(EnMayusculas(nombre)) != std::string::npos;
}

bool EsUnError(const std::string& pantalla) {
  for (const char* palabra : {"Error", "dañad", "incomplet", "no se puede", "No se puede"})
    if (pantalla.find(palabra) != std::string::npos) return true;
  return false;
}

class ArchivosDanados : public testing::TestWithParam<std::tuple<Caso, Dano>> {
 protected:
  ArchivosDanados() {
    CompletaInstalacion();
    escuela.Puebla();
    for (int nivel = 1; nivel <= 3; ++nivel) escuela.FijaArancel(kMarzo, nivel, {120000, 8500.5});
    escuela.FijaVencimientos(kMarzo, {{20260310, 0}, {20260320, 5}});
    for (const DocTipo alumno : {kAna, kBeto, kCarla, kDario}) escuela.Debita(alumno, kMarzo, 128500.5);
    escuela.AltaCuenta(1, 1, "CAJA");
    escuela.AltaCuenta(2, 2, "BANCO");
    escuela.AltaCuenta(3, 3, "VALORES");
    RConfigTipo configuracion{.Slp_Tiempo = 10, .Slp_Tipo = 2};
    GrabaConfig(configuracion);
    // What the office writes beside the tables.
    escuela.Escribe("SECU/ANALITIC.TXT", "COLEGIO DE PRUEBA\r\nPUERTO ALMENA\r\nCERTIFICADO DE ESTUDIOS\r\n");
    escuela.Escribe("SECU/ANA_POLI.TXT", "COLEGIO DE PRUEBA\r\nPUERTO ALMENA\r\n@A @N cursó\r\n");
    escuela.Escribe("FLIAOBS/1", "Llamar por la tarde.\r\nPaga los viernes.\r\n");
    escuela.Escribe("Avisos.txt", "Se ruega abonar en término.\r\n");
    std::string encabezado(3 * 61, '\0');
    encabezado.replace(0, 18,
                       "\x11"
                       "COLEGIO DE PRUEBA");
    escuela.Escribe("Recibo.Txt", encabezado);
    std::string becas(20 * 17, '\0');
    becas.replace(0, 12, "\x86\x00\x00\x00\x00\x48\x05MEDIA", 12);  // code 0 is 50 %
    escuela.Escribe("Becas.dat", becas);
    escuela.Escribe("NRec.dat", std::string("\x39\x30\x00\x00", 4));  // 12345
    escuela.Escribe("NDeb.dat", std::string("\x87\x13\x00\x00", 4));  // 4999
    // Family 1 pays 250.50 more by debit.
    std::string adicionales(2400, '\0');
    adicionales.replace(0, 8, "\x01\x00\x88\x00\x00\x00\x80\x7a", 8);
    escuela.Escribe("DEBADIC.DAT", adicionales);
    // A billing run of March for Beto (1 / 7) and Ana (2 / 15), debits 5000 and 5001.
    escuela.Escribe("Liq.inf", std::string_view("\x10\x2b\x35\x01\x0a\x00\x1e\x00\x03\x7e\x02\x00\x26\x00"
                                                "\x17\x27\x88\x13\x00\x00\x1f\x4e\x89\x13\x00\x00",
                                                26));
    // A day's work, then everyone out; but the last workstation lost its power after charging the run, so the journal
    // still holds that. What follows is found the next morning.
    escuela.Paga(kCarla, kMarzo, 50000);
    Puesto dia(escuela);
    dia.Sale();
    escuela.Cierra();
    Puesto ultimo(escuela);
    ultimo.Menu(145).Tecla(CSave);
    ultimo.Mata();
  }

  static constexpr Cuota kMarzo = Cuota::DelCiclo(3, kAnioDePrueba);
  Escuela escuela;
};

// What a workstation showed while it used a damaged file, and how it ended.
struct Uso {
  std::vector<std::string> pantallas;
  bool rechazado;  // the program stopped with an error
  std::string error;
};

Uso UsaElArchivo(Escuela& escuela, const Caso& caso) {
  Puesto puesto(escuela, {.entra = false});
  std::vector<std::string> pantallas;
  const auto paso = [&](const std::function<void()>& teclas) {
    if (puesto.Terminado()) return;
    teclas();
    pantallas.push_back(puesto.Pantalla());
  };
  paso([&] { puesto.PasaPortada(); });
  paso([&] { puesto.Entra(kSupervisor, kClaveDelSupervisor); });
  if (caso.comando != 0) {
    paso([&] {
      if (puesto.EnElMenu()) puesto.Menu(caso.comando);
    });
    for (const char tecla : caso.teclas) paso([&] { puesto.Tecla(tecla); });
  }
  // Back to the menu and out: ESC, and N for a question that only takes S or N.
  for (int vuelta = 0; vuelta < 15 && !puesto.Terminado() && !puesto.EnElMenu(); ++vuelta) {
    paso([&] { puesto.Tecla(CEsc); });
    if (!puesto.EnElMenu()) paso([&] { puesto.Escribe("N"); });
  }
  // A form that will not let go, as that of a school without a name, is left by closing the terminal.
  bool colgado = false;
  if (!puesto.Terminado() && puesto.EnElMenu()) {
    EXPECT_FALSE(HayBloqueos(escuela));
    puesto.Sale();
  } else if (!puesto.Terminado()) {
    puesto.Cuelga();
    colgado = true;
  }
  const bool rechazado = !colgado && puesto.CodigoDeSalida() != 0;
  return {std::move(pantallas), rechazado, rechazado ? puesto.Error() : ""};
}

TEST_P(ArchivosDanados, IsNamedOrReadSafelyAndLeftAsItIs) {
  const auto& [caso, dano] = GetParam();
  ASSERT_TRUE(std::filesystem::exists(escuela / caso.archivo)) << caso.archivo;
  const std::string danado = dano.aplica(escuela.Lee(caso.archivo));
  escuela.Escribe(caso.archivo, danado);

  const Uso uso = UsaElArchivo(escuela, caso);
  for (const std::string& pantalla : uso.pantallas)
    EXPECT_TRUE(!EsUnError(pantalla) || NombraAlArchivo(pantalla, caso.archivo)) << pantalla;
  if (uso.rechazado) {
    EXPECT_TRUE(NombraAlArchivo(uso.error, caso.archivo)) << uso.error;
  }
  if (!caso.loEscribe || uso.rechazado) {
    EXPECT_TRUE(escuela.Lee(caso.archivo) == danado) << "the damaged file was changed";
  }
}

// Damage inside a table, where its rows are. Its header and blocks are laid out as the format has them.
struct Bloques {
  explicit Bloques(const std::string& bytes)
      : largoDeFila(Numero(bytes, 0x00)),
        primeraFila(Numero(bytes, 0x02) + (Numero(bytes, 0x0E) - 1) * Numero(bytes, 0x05, 1) * 1024 + 6),
        tamano(Numero(bytes, 0x05, 1) * 1024) {
    for (size_t campo = 0; campo < Numero(bytes, 0x23); ++campo) largoDeClave += Numero(bytes, 0x78 + 2 * campo + 1, 1);
  }

  static size_t Numero(const std::string& bytes, size_t posicion, size_t ancho = 2) {
    size_t numero = 0;
    while (ancho-- > 0) numero = numero << 8 | static_cast<unsigned char>(bytes.at(posicion + ancho));
    return numero;
  }

  size_t Fila(size_t numero) const { return primeraFila + numero * largoDeFila; }

  size_t largoDeFila, primeraFila, tamano, largoDeClave = 0;
};

std::string ConBasuraDesde(std::string bytes, size_t desde, size_t largo) {
  for (size_t i = 0; i < largo; ++i) bytes.at(desde + i) = kBasura[i % kBasura.size()];
  return bytes;
}

constexpr Dano kDanosDeTabla[] = {
    {"rows swapped",
     [](std::string bytes) {
       const Bloques bloques(bytes);
       std::swap_ranges(&bytes[bloques.Fila(0)], &bytes[bloques.Fila(1)], &bytes[bloques.Fila(1)]);
       return bytes;
     }},
    {"a key overwritten",
     [](std::string bytes) {
       const Bloques bloques(bytes);
       return ConBasuraDesde(bytes, bloques.Fila(1), bloques.largoDeClave);
     }},
    {"garbage over half a block",
     [](std::string bytes) {
       const Bloques bloques(bytes);
       return ConBasuraDesde(bytes, bloques.Fila(0), bloques.tamano / 2);
     }},
    {"a block count too large",
     [](std::string bytes) {
       ++bytes[0x0C];
       return bytes;
     }},
};

// Each holds rows enough that its second is neither its first nor its last.
const Caso kTablas[] = {
    {"CTACTE.DB", 152, "2-15\r3/26\r\r\r"},
    {"ARANCEL.DB", 1415},
    {"ALUMNO.DB", 121, "2\r45000015\r"},
    {"COMPRAS/CUENTAS.DB", 321, "1\r"},
};

using TablasDanadas = ArchivosDanados;

TEST_P(TablasDanadas, AreRefusedNamingTheFileAndLeftAsTheyWere) {
  const auto& [caso, dano] = GetParam();
  const std::string sano = escuela.Lee(caso.archivo);
  ASSERT_GE(Bloques::Numero(sano, 0x06, 4), 3) << "too few rows to damage";
  const std::string danado = dano.aplica(sano);
  escuela.Escribe(caso.archivo, danado);

  const Uso uso = UsaElArchivo(escuela, caso);
  for (const std::string& pantalla : uso.pantallas)
    EXPECT_TRUE(!EsUnError(pantalla) || NombraAlArchivo(pantalla, caso.archivo)) << pantalla;
  ASSERT_TRUE(uso.rechazado) << "the damage was taken for rows";
  EXPECT_TRUE(NombraAlArchivo(uso.error, caso.archivo)) << uso.error;
  EXPECT_THAT(uso.error, testing::HasSubstr("dañado"));
  EXPECT_TRUE(escuela.Lee(caso.archivo) == danado) << "the damaged file was changed";
}

std::string NombreDelCaso(const testing::TestParamInfo<std::tuple<Caso, Dano>>& info) {
  std::string nombre = std::string(std::get<0>(info.param).archivo) + "_" +
                       std::to_string(std::get<0>(info.param).comando) + "_" + std::get<1>(info.param).nombre;
  std::ranges::replace_if(
      nombre, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return nombre;
}

INSTANTIATE_TEST_SUITE_P(, ArchivosDanados, testing::Combine(testing::ValuesIn(kCasos), testing::ValuesIn(kDanos)),
                         NombreDelCaso);
INSTANTIATE_TEST_SUITE_P(, TablasDanadas,
                         testing::Combine(testing::ValuesIn(kTablas), testing::ValuesIn(kDanosDeTabla)), NombreDelCaso);

}  // namespace
}  // namespace tizaro
