/*
 * Declares the columns of FAMILIAS and works out whom to charge and whom to write to. Both parents
 * share one set of columns, told apart by a prefix, and so do the two alternative contacts.
 * QuienPaga picks the paying party for the four Responsable methods, while Get_Flia_Datos picks
 * the parent for the mail. Both judge a parent by the composed Nombre, and so depend on how Une
 * joins and cuts the text.
 */
#include "tables/students/familias.h"

#include <initializer_list>

#include "tables/diseno.h"
#include "util/texto.h"

namespace tizaro {

namespace {

constexpr size_t kLargoDeLinea = 30;
constexpr size_t kLargoDeMarcaSinDatos = 5;

// Adds each part that is not empty after one space, then cuts the whole to 30 characters. "MITRE"
// with "120", "" and "B" gives "MITRE 120 B", without a double space for the missing floor.
std::string Une(std::string texto, std::initializer_list<std::string_view> partes) {
  for (std::string_view parte : partes)
    if (!parte.empty()) texto.append(" ").append(parte);
  return texto.substr(0, kLargoDeLinea);
}

void ColumnasDeProgenitor(Diseno& t, const std::string& prefijo, MadrePadreInfoTipo& r) {
  t.A(prefijo + "APELLIDO", 30, r.Apellido);
  t.A(prefijo + "NOMBRES", 30, r.Nombres);
  t.D(prefijo + "NAC_FECHA", r.Nacimiento.Fecha);
  t.A(prefijo + "NAC_CIUDAD", 15, r.Nacimiento.Ciudad);
  t.A(prefijo + "NAC_PCIA", 15, r.Nacimiento.Pcia);
  t.A(prefijo + "NAC_PAIS", 15, r.Nacimiento.Pais);
  t.N(prefijo + "DOCUMENTO", r.Doc);
  t.S(prefijo + "ESTADO_CIVIL", r.EstadoCivil);
  t.A(prefijo + "DIR_CALLE", 30, r.Dir_Calle);
  t.A(prefijo + "DIR_NRO", 5, r.Dir_Nro);
  t.A(prefijo + "DIR_PISO", 5, r.Dir_Piso);
  t.A(prefijo + "DIR_DEPTO", 3, r.Dir_Depto);
  t.S(prefijo + "CPOSTAL", r.CPostal);
  t.A(prefijo + "LOCALIDAD", 25, r.Localidad);
  t.A(prefijo + "PCIA", 15, r.Pcia);
  t.A(prefijo + "PAIS", 15, r.Pais);
  t.A(prefijo + "TE", 10, r.Te);
  t.S(prefijo + "ESTUDIO", r.Estudio);
  t.A(prefijo + "OCUPACION", 25, r.Ocupacion);
  t.A(prefijo + "FUNCION", 25, r.Funcion);
  t.A(prefijo + "DOMIC_LAB", 25, r.DomicLaboral);
  t.A(prefijo + "TEL_LAB", 30, r.TeLab);
  t.A(prefijo + "EMAIL", 30, r.email);
}

void ColumnasDeAlternativo(Diseno& t, const std::string& prefijo, Alternativo& r) {
  t.A(prefijo + "NOMBRE", 30, r.Nombre);
  t.A(prefijo + "DIRECCION", 30, r.Direccion);
  t.S(prefijo + "CPOSTAL", r.CPostal);
  t.A(prefijo + "LOCALIDAD", 25, r.Localidad);
  t.A(prefijo + "PCIA", 15, r.Pcia);
  t.A(prefijo + "PAIS", 15, r.Pais);
  t.A(prefijo + "TE", 30, r.Te);
  t.A(prefijo + "REFERENCIA", 15, r.Referencia);
}

// Returns an Alternativo whoever pays, so the callers need not know which kind it was. Any code
// other than '1', '2' or 'M', a blank included, means the father, or the mother if he is marked as
// having no data. The mother's own data are not checked.
Alternativo QuienPaga(const RFliaTipo& familia) {
  if (familia.Responsable == '1') return familia.Alt1;
  if (familia.Responsable == '2') return familia.Alt2;
  // True when a "*" stands among the first five characters, at positions 0 to 4. Without one, find
  // gives npos, which is far larger than 5.
  const bool sinPadre = familia.Padre.Nombre().find('*') < kLargoDeMarcaSinDatos;
  const MadrePadreInfoTipo& quien = familia.Responsable == 'M' || sinPadre ? familia.Madre : familia.Padre;
  // Only the four members that the Responsable methods read are filled; the postal code, for one,
  // stays 0.
  return {.Nombre = quien.Nombre(), .Direccion = quien.Direccion(), .Localidad = quien.Localidad, .Te = quien.Te};
}

bool TieneDatos(const MadrePadreInfoTipo& progenitor) {
  // Here only the very first character counts as the mark, unlike in QuienPaga.
  const auto conocido = [](const std::string& texto) { return !texto.empty() && texto.front() != '*'; };
  return conocido(progenitor.Nombre()) && conocido(progenitor.Direccion());
}

}  // namespace

Tabla<RFliaTipo> Flia("FAMILIAS", [](Diseno& t, RFliaTipo& r) {
  t.S("NUMERO", r.Numero);
  ColumnasDeProgenitor(t, "P_", r.Padre);
  ColumnasDeProgenitor(t, "M_", r.Madre);
  ColumnasDeAlternativo(t, "A1_", r.Alt1);
  ColumnasDeAlternativo(t, "A2_", r.Alt2);
  t.A("RECLAMA", r.Reclamo);
  t.A("MARCA", r.Marca);
  t.S("GRUPO", r.Grupo);
  t.A("RESPONSABLE", r.Responsable);
  t.A("CORRESPONDENCIA", r.Correspondencia);
  t.A("DEBITO_AUTO", r.Debito_Auto);
  t.S("DEBITO_TIPO", r.Debito_Tipo);
  t.D("DEBITO_FALTA", r.Debito_FAlta);
  t.A("DEBITO_TARJETA", 25, r.Debito_Tarjeta);
  t.A("DEBITO_CLIENTE", 15, r.Debito_Cliente);
  t.A("RECIBO_NOMBRE", 50, r.Recibo_Nombre);
  t.S("RECIBO_IVA", r.Recibo_IVA);
  t.A("RECIBO_CUIT", 15, r.Recibo_CUIT);
  t.A("RECIBO_DETALLE", 70, r.Recibo_Detalle);
  // No member of RFliaTipo holds the memos; LeeObsFlia and GrabaObsFlia reach the observations by
  // family number alone.
  t.M("OBSERVACIONES", 10);
  t.M("PROMESAS", 10);
  // The two name indexes refer to the whole parent, so these columns supply what they sort by: the
  // result of Nombre(), 15 characters wide.
  t.Derivada("IDX_P_NOMBRE", 15, r.Padre, &MadrePadreInfoTipo::Nombre);
  t.Derivada("IDX_M_NOMBRE", 15, r.Madre, &MadrePadreInfoTipo::Nombre);
  t.Indice(FliaNPadre);
  t.Indice(FliaNMadre);
});

std::string MadrePadreInfoTipo::Nombre() const { return Une(Apellido, {Nombres}); }
std::string MadrePadreInfoTipo::Direccion() const { return Une(Dir_Calle, {Dir_Nro, Dir_Piso, Dir_Depto}); }
std::string MadrePadreInfoTipo::LocalidadPostal() const {
  return CPostal == 0 ? Localidad : "(" + StrL(CPostal) + ") " + Localidad;
}

std::string RFliaTipo::ResponsableNombre() const { return QuienPaga(*this).Nombre; }
std::string RFliaTipo::ResponsableDireccion() const { return QuienPaga(*this).Direccion; }
std::string RFliaTipo::ResponsableLocalidad() const { return QuienPaga(*this).Localidad; }
std::string RFliaTipo::ResponsableTelefono() const { return QuienPaga(*this).Te; }

const MadrePadreInfoTipo* Get_Flia_Datos(const RFliaTipo& familia, ModoFliaDatos modo) {
  // With mfCheck the father wins whenever he has data. With mfCorreo the codes '1', '2' and blank
  // match neither parent, so the result is null even if both have data.
  if ((modo == mfCheck || familia.Correspondencia == 'P') && TieneDatos(familia.Padre)) return &familia.Padre;
  if ((modo == mfCheck || familia.Correspondencia == 'M') && TieneDatos(familia.Madre)) return &familia.Madre;
  return nullptr;
}

std::string LeeObsFlia(int familia) { return Flia.LeeMemo({.Numero = familia}); }
bool GrabaObsFlia(int familia, std::string_view memo) { return Flia.GrabaMemo({.Numero = familia}, memo); }

}  // namespace tizaro
