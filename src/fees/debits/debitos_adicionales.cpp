/*
 * Keeps the extra debit amounts in a fixed block of slots at the start of one data file, and edits
 * them on a paged screen. LeeAdic and GrabaAdic share kFormato, so reading and writing cannot
 * drift apart in layout. AmAdic loads the slots, lets the form change them in memory and writes
 * them back only on saving. The two small family tests here also decide which families the screen
 * accepts and whose name it shows.
 */
#include "fees/debits/debitos_adicionales.h"

#include <string>
#include <string_view>

#include "shapes/browse/campos_de_alumno.h"
#include "shapes/pantalla_de_parametros.h"
#include "util/registro.h"
#include "util/texto.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

constexpr std::string_view kArchivo = "DEBADIC.DAT";
// Each slot takes 8 bytes, 2 for the family and 6 for the Real48 amount, so the 300 slots fill
// 2400.
constexpr int kLargoDelRegistro = MaxDebAdic * 8;

constexpr auto kFormato = [](auto& bytes, auto& adicionales) {
  for (auto& adicional : adicionales) {
    bytes.Word(adicional.NFlia);
    bytes.Real48(adicional.Importe);
  }
};

std::string NombreDelArchivo() { return EPath + std::string(kArchivo); }

}  // namespace

TDebAdic LeeAdic() {
  const std::string bytes = LeeOCrea(NombreDelArchivo());
  if (bytes.size() < kLargoDelRegistro) return {};
  return Decodifica<TDebAdic>(std::string_view(bytes).substr(0, kLargoDelRegistro), kFormato);
}

void GrabaAdic(const TDebAdic& adicionales) {
  std::string bytes = LeeOCrea(NombreDelArchivo());
  const std::string slots = Codifica(adicionales, kFormato);
  // A file of 3000 bytes has its first 2400 replaced and keeps the last 600; an empty or shorter
  // one grows to 2400.
  bytes.replace(0, std::min(bytes.size(), slots.size()), slots);
  ReemplazaArchivo(RutaReal(NombreDelArchivo()), bytes);
}

std::map<int, double> SumaAdic(const TDebAdic& adicionales) {
  std::map<int, double> porFamilia;
  for (const TAdicRec& adicional : adicionales)
    if (adicional.NFlia != 0) porFamilia[adicional.NFlia] += adicional.Importe;
  return porFamilia;
}

const MadrePadreInfoTipo& TitularDelDebito(const RFliaTipo& familia) {
  // The result refers into `familia`, so it must not be kept longer than the family itself.
  return familia.Responsable == 'P' ? familia.Padre : familia.Madre;
}

bool TieneDebitoAuto(const RFliaTipo& familia) {
  return std::string_view("SsXx").find(familia.Debito_Auto) != std::string_view::npos;
}

void AmAdic() {
  constexpr int kPaginas = 20;
  constexpr int kFilas = 15;
  constexpr int kColumnaDelTitular = 13;
  PantallaDeParametros pantalla({9, 3, 71, 24}, " Débitos Adicionales para Tarjetas "_cp, 20,
                                "      ~F2~:Graba          ~F10~: Borra         ~ESC~:Sale", NombreDelArchivo());
  WriteStr({2, 2}, "Familia    Responsable                         Importe");
  Regla(3);
  Regla(19);
  TDebAdic adicionales = LeeAdic();

  Form form;
  for (int pagina = 0; pagina < kPaginas; ++pagina) {
    form.AddPag(pagina + 1);
    for (int fila = 0; fila < kFilas; ++fila) {
      // Pages count from 0 here: page 2, row 4 is slot 34. The 20 pages of 15 rows must cover
      // exactly MaxDebAdic slots.
      TAdicRec& adicional = adicionales[pagina * kFilas + fila];
      const int linea = 4 + fila;
      // Only a family that pays by automatic debit can carry an extra amount; 0 frees the slot.
      form.Add<TFlia>({2, linea}, "", adicional.NFlia, 0, 9999)
          .AlMostrar([linea](int numero, Punto) {
            const std::optional<RFliaTipo> familia = numero == 0 ? std::nullopt : Flia.Busca(numero);
            const bool acepta = familia && TieneDebitoAuto(*familia);
            WriteStr({kColumnaDelTitular, linea}, UsingS(acepta ? TitularDelDebito(*familia).Nombre() : "", 30));
          })
          .Valida([](int numero) {
            if (numero == 0) return true;
            const std::optional<RFliaTipo> familia = Flia.Busca(numero);
            return familia && TieneDebitoAuto(*familia);
          });
      form.Add<FReal>({40, linea}, "", adicional.Importe, 12, 2);
    }
  }
  form.InitPagina = [&form](int pagina) {
    WriteStr({47, 19}, " Pág: "_cp + StrL(pagina, 2) + "/" + StrL(form.MaxPagina(), 2) + " ");
  };
  pantalla.OtraTecla = [&adicionales](char tecla) {
    // Empties every slot in memory; the file keeps its amounts until GrabaAdic runs.
    if (tecla == CBorra) adicionales.fill({});
  };
  pantalla.Edita(form, [&] {
    GrabaAdic(adicionales);
    return true;
  });
}

}  // namespace tizaro
