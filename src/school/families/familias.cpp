/*
 * Builds the maintenance screen for families: three keys to find a record by and four pages of
 * data. The fields are bound by reference to the single record that the Abm object holds, so the
 * layout helpers copy nothing and both parents share one of them. AbmFlia sets the defaults, the
 * check on saving, the keys and the pages, in that order, and only then hands control to Run.
 */
#include "school/families/familias.h"

#include "shapes/abm.h"
#include "shapes/avisos.h"
#include "tables/students/familias.h"
#include "util/nombres.h"

namespace tizaro {
namespace {

// Names are brought to one width, so a short one covers what a longer one left on the screen.
constexpr int kCaracteresDeDocumento = 10;

// What every parent of a new family starts with: the school's own town.
void LimpiaProgenitor(MadrePadreInfoTipo& progenitor) {
  progenitor.CPostal = 9517;
  progenitor.Localidad = "PUERTO ALMENA";
  progenitor.Pcia = "BUENOS AIRES";
  progenitor.Pais = "ARGENTINA";
  // Assigns the whole structure, so the date of birth also goes back to its default.
  progenitor.Nacimiento = {.Ciudad = "PUERTO ALMENA", .Pcia = "BUENOS AIRES", .Pais = "ARGENTINA"};
}

// Ignores the record it is given: nothing of the previous family passes into a new one. Members
// not named here take their default values.
RFliaTipo LimpiaFlia(const RFliaTipo&) {
  RFliaTipo familia{.Reclamo = 'X', .Marca = 'X', .Responsable = 'P', .Correspondencia = 'P', .Recibo_IVA = 3};
  LimpiaProgenitor(familia.Padre);
  LimpiaProgenitor(familia.Madre);
  return familia;
}

// Type 5 is accepted, though it has no name.
std::string TipoDeDocumento(int tipo) { return UsingS(DocStr[tipo], kCaracteresDeDocumento); }

// Each page says whose data it holds.
void Rotula(Form& pagina, std::string_view rotulo, Punto lugarDeExtra = {}, std::string_view extra = "") {
  // The texts are copied into strings that the closure owns, because it runs whenever a page is
  // started, long after the caller's views may have gone.
  pagina.InitPagina = [texto = std::string(rotulo), lugarDeExtra, resto = std::string(extra)](int) {
    WriteStr({56, 3}, texto, kInverso);
    if (!resto.empty()) WriteStr(lugarDeExtra, resto);
  };
}

// Lays out rows 3 to 19, leaving row 1 for the family's number. The record must outlive the form,
// which writes into it through these references.
void ArmaProgenitor(Form& form, MadrePadreInfoTipo& r, Opciones estadosCiviles) {
  form.Add<FStr>({2, 3}, " Apellido        : ", r.Apellido, 30);
  form.Add<FStr>({2, 4}, " Nombres         : ", r.Nombres, 30);
  form.Add<FDate>({2, 5}, " Fecha de Nacimiento  .......  : ", r.Nacimiento.Fecha);
  form.Add<FStr>({2, 6}, " Lugar de Nacimiento a) Ciudad : ", r.Nacimiento.Ciudad, 15);
  form.Add<FStr>({2, 7}, "                     b) Pcia.  : ", r.Nacimiento.Pcia, 15);
  form.Add<FStr>({2, 8}, "                     c) Pais   : ", r.Nacimiento.Pais, 15);
  // TipoDeDocumento uses the number as an index into DocStr, so a wider range here needs more
  // entries there.
  form.Add<FByte>({2, 9}, " Documento - Tipo: ", r.Doc.Tipo, 0, 5).Describe(TipoDeDocumento);
  // A parent of whom the school has no document is passed over with a 0.
  form.Add<FInt>({33, 9}, " Nro. : ", r.Doc.Numero, 0, 999'999'999).Valida([](int numero) {
    // So 0 passes, 9,999 is refused and 10,000 is accepted.
    return numero == 0 || numero >= 10'000;
  });
  form.Add<TWList>({51, 9}, " E.Civil: ", r.EstadoCivil, std::move(estadosCiviles));
  form.Add<FStr>({2, 10}, " Domicilio-Calle : ", r.Dir_Calle, 30);
  form.Add<FStr>({52, 10}, "Nº: "_cp, r.Dir_Nro, 5);
  form.Add<FStr>({61, 10}, "P.: ", r.Dir_Piso, 5);
  form.Add<FStr>({70, 10}, "D.: ", r.Dir_Depto, 3);
  form.Add<FZip>({2, 11}, " C.Postal/Local. : (", r.CPostal);
  form.Add<FStr>({26, 11}, ") ", r.Localidad, 25);
  form.Add<FStr>({2, 12}, " Provincia       : ", r.Pcia, 15);
  form.Add<FStr>({40, 12}, "País : "_cp, r.Pais, 15);
  form.Add<FStr>({2, 13}, " Teléfono        : "_cp, r.Te, 10);
  // Estudio is used from 1 to 4. Each label closes the bracket of the box before it; the last one
  // is closed by the "]" that Rotula writes at {70, 14}.
  form.Add<FChar>({2, 14}, " Estudios        : Prim. [ ", r.Estudio[1], "X ");
  form.Add<FChar>({31, 14}, "]  Secu. [ ", r.Estudio[2], "X ");
  form.Add<FChar>({44, 14}, "]  Terc. [ ", r.Estudio[3], "X ");
  form.Add<FChar>({57, 14}, "]  Univ. [ ", r.Estudio[4], "X ");
  form.Add<FStr>({2, 15}, " Ocupación       : "_cp, r.Ocupacion, 25);
  form.Add<FStr>({2, 16}, " Función         : "_cp, r.Funcion, 25);
  form.Add<FStr>({2, 17}, " Domic. Laboral  : ", r.DomicLaboral, 25);
  form.Add<FStr>({2, 18}, " Teléfono        : "_cp, r.TeLab, 30);
  form.Add<FStr>({2, 19}, " e-mail          : ", r.email, 30);
}

// Takes six rows from `fila` on: 5 fills rows 5 to 10 and 12 fills rows 12 to 17, so the two
// blocks on the page do not touch.
void ArmaAlternativo(Form& form, Alternativo& r, int fila) {
  form.Add<FStr>({2, fila}, " Apellido y Nom. : ", r.Nombre, 30);
  form.Add<FStr>({2, fila + 1}, " Domicilio       : ", r.Direccion, 30);
  form.Add<FZip>({2, fila + 2}, " C.Postal/Local. : (", r.CPostal);
  form.Add<FStr>({26, fila + 2}, ") ", r.Localidad, 25);
  form.Add<FStr>({2, fila + 3}, " Provincia       : ", r.Pcia, 15);
  form.Add<FStr>({40, fila + 3}, "País : "_cp, r.Pais, 15);
  form.Add<FStr>({2, fila + 4}, " Teléfono        : "_cp, r.Te, 30);
  form.Add<FStr>({2, fila + 5}, " Parentezco      : ", r.Referencia, 15);
}

void ArmaAdicionales(Form& form, RFliaTipo& r) {
  form.Add<TCheck>({2, 5}, " Reclama Deuda       : ", r.Reclamo, TCheck::kTrasElTitulo);
  form.Add<TCheck>({2, 6}, " Marca para Informes : ", r.Marca, TCheck::kTrasElTitulo);
  form.Add<FInt>({40, 6}, " Grupo: ", r.Grupo, 0, 99);
  // The letters allowed here and in the next field must include the 'P' that LimpiaFlia gives
  // both.
  form.Add<FChar>({2, 8}, " Responsable     (P, M, 1, 2) : ", r.Responsable, "MP12");
  form.Add<FChar>({2, 9}, " Correspondencia (P, M, 1, 2) : ", r.Correspondencia, "MP12");
  form.Add<TCheck>({2, 11}, " Débito Automático   : "_cp, r.Debito_Auto, TCheck::kTrasElTitulo);
  form.Add<FInt>({30, 11}, "Grupo: ", r.Debito_Tipo, 0, 99);
  form.Add<FDate>({59, 11}, "F.de Alta: ", r.Debito_FAlta);
  form.Add<FStr>({2, 12}, " Nro.Tarjeta/Cta.Cte.: ", r.Debito_Tarjeta, 25);
  form.Add<FStr>({2, 13}, " Nro.Cliente/C.Ahorro:", r.Debito_Cliente, 15);
  form.Add<FStr>({2, 15}, " Recibo a Nombre de: ", r.Recibo_Nombre, 50);
  form.Add<TWList>(
      {2, 16}, " Condición de IVA  : "_cp, r.Recibo_IVA,
      Opciones({"Inscripto", "No Inscripto", "Consumidor Final", "Exento", "No Responsable", "Monotributo"}));
  form.Add<FStr>({45, 16}, "C.U.I.T.: ", r.Recibo_CUIT, 15);
  // Its title is only a blank because Rotula writes the real one a row higher, at {3, 17}.
  form.Add<FStr>({2, 18}, " ", r.Recibo_Detalle, 70);
}

}  // namespace

void AbmFlia() {
  Abm<RFliaTipo> abm(Flia, {.ventana = {2, 2, 79, 24},
                            .titulo = " A,B,M de Familias ",
                            .filaDelPie = 21,
                            .pie = kPieDeAbmConPaginas,
                            .areaDePagina = {3, 5, 78, 22},
                            .lugarDelOrden = {56, 1}});
  WriteStr({1, 2}, std::string(76, '\xC4'));
  RFliaTipo& r = abm.Registro();
  // The screen thus opens with the same defaults that Nuevo gives later.
  r = LimpiaFlia(r);
  abm.Nuevo = LimpiaFlia;
  // A student without a family has the number 0, so no family may take it.
  abm.Graba = [&abm, inserta = abm.Graba](const RFliaTipo& nueva) {
    // `inserta` was copied from abm.Graba before the assignment replaced it, so this calls the
    // former routine and not itself.
    if (nueva.Numero != 0) return inserta(nueva);
    Mensaje(kAtencion, "Ingrese el número de la Familia."_cp);
    abm.YaAvisado();
    return false;
  };

  // Returns a closure holding its own copy of the index, so each key can put Flia in its order
  // after this call has ended.
  const auto orden = [](IndiceDe<RFliaTipo> cual) { return [cual] { Flia.Reordena(cual); }; };
  abm.Clave({.rotulo = "[ Nro. de Familia  ]", .ordena = orden(FliaNumero), .siempreVisible = true})
      .Add<FWord>({2, 1}, " Nro. de Flia.   : ", r.Numero, 0, 9999);
  // Has the same place, title and width as the surname that ArmaProgenitor adds to the page, and
  // is bound to the same member; change both together.
  abm.Clave({.rotulo = "[ Nombre del Padre ]", .ordena = orden(FliaNPadre), .modo = IxLectura::SKey})
      .Add<FStr>({2, 3}, " Apellido        : ", r.Padre.Apellido, 30);
  // Belongs to page 2, where the mother's data are.
  abm.Clave({.rotulo = "[ Nombre del Madre ]", .ordena = orden(FliaNMadre), .modo = IxLectura::SKey, .pagina = 2})
      .Add<FStr>({2, 3}, " Apellido        : ", r.Madre.Apellido, 30);

  Rotula(abm.Datos(1), "  Datos del Padre   ", {70, 14}, "]");
  ArmaProgenitor(abm.Datos(1), r.Padre, Opciones({"Casado", "Soltero", "Divor/Separ.", "Viudo", "Fallecido"}));
  // The key field lets 0 through and leaves its refusal to Graba; here, as data, the number starts
  // at 1.
  abm.Datos(1).Add<FWord>({2, 1}, " Nro. de Flia.   : ", r.Numero, 1, 9999);
  Rotula(abm.Datos(2), " Datos de la Madre  ", {70, 14}, "]");
  ArmaProgenitor(abm.Datos(2), r.Madre, Opciones({"Casada", "Soltera", "Divor/Separ.", "Viuda", "Fallecida"}));

  Rotula(abm.Datos(3), " Datos Alternativos ");
  ArmaAlternativo(abm.Datos(3), r.Alt1, 5);
  ArmaAlternativo(abm.Datos(3), r.Alt2, 12);

  Rotula(abm.Datos(4), " Datos Adicionales  ", {3, 17}, "Linea de detalle adicional:");
  ArmaAdicionales(abm.Datos(4), r);
  abm.Run();
}

}  // namespace tizaro
