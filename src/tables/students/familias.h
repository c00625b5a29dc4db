// FAMILIAS: the parents of the students, who pays and how.
#pragma once

#include <string>
#include <string_view>

#include "tables/students/nacimiento.h"
#include "tables/tabla.h"
#include "util/documento.h"
#include "util/vector.h"

namespace tizaro {

// A "*" at the start of a parent's name or address means that the school has no data for that parent.
struct MadrePadreInfoTipo {
  std::string Apellido;
  std::string Nombres;
  NacimientoTipo Nacimiento;
  DocTipo Doc;
  int EstadoCivil = 0;  // 1 married, 2 single, 3 divorced or separated, 4 widowed, 5 deceased
  std::string Dir_Calle;
  std::string Dir_Nro;
  std::string Dir_Piso;
  std::string Dir_Depto;
  int CPostal = 0;
  std::string Localidad;
  std::string Pcia;
  std::string Pais;
  std::string Te;
  Vector<char, 1, 4> Estudio{{' ', ' ', ' ', ' '}};  // 'X' for primary, secondary, tertiary, university
  std::string Ocupacion;
  std::string Funcion;
  std::string DomicLaboral;
  std::string TeLab;
  std::string email;

  std::string Nombre() const;     // surname and given names, at most 30 characters
  std::string Direccion() const;  // street, number, floor and flat, at most 30 characters
  // The postal code in brackets and the locality, as an envelope carries them: "(9517) PUERTO ALMENA". Without a
  // postal code, the locality alone.
  std::string LocalidadPostal() const;
  bool operator==(const MadrePadreInfoTipo&) const = default;
};

struct Alternativo {
  std::string Nombre;
  std::string Direccion;
  int CPostal = 0;
  std::string Localidad;
  std::string Pcia;
  std::string Pais;
  std::string Te;
  std::string Referencia;  // relationship to the student

  bool operator==(const Alternativo&) const = default;
};

struct RFliaTipo {
  int Numero = 0;
  MadrePadreInfoTipo Padre;
  MadrePadreInfoTipo Madre;
  Alternativo Alt1;
  Alternativo Alt2;
  char Reclamo = ' ';  // 'X': its debts are claimed
  char Marca = ' ';    // 'X': marked for reports
  int Grupo = 0;
  char Responsable = ' ';      // who pays: 'P' father, 'M' mother, '1' or '2' an alternative contact
  char Correspondencia = ' ';  // who gets the mail, with the same codes
  char Debito_Auto = ' ';      // 'X': pays by automatic debit
  int Debito_Tipo = 0;
  Fecha Debito_FAlta = 0;
  std::string Debito_Tarjeta;
  std::string Debito_Cliente;
  std::string Recibo_Nombre;
  int Recibo_IVA = 0;  // 1 Inscripto, 2 No Inscripto, 3 Consumidor Final, 4 Exento, 5 No Responsable, 6 Monotributo
  std::string Recibo_CUIT;
  std::string Recibo_Detalle;

  // Of the paying party. The mother stands in for a father of whom there are no data.
  std::string ResponsableNombre() const;
  std::string ResponsableDireccion() const;
  std::string ResponsableLocalidad() const;
  std::string ResponsableTelefono() const;

  static constexpr IndiceTipo kClave{0, &RFliaTipo::Numero};
  bool operator==(const RFliaTipo&) const = default;
};

inline constexpr auto FliaNumero = RFliaTipo::kClave;
// By the first 15 characters of the parent's full name.
inline constexpr IndiceTipo FliaNPadre{1, &RFliaTipo::Padre};
inline constexpr IndiceTipo FliaNMadre{2, &RFliaTipo::Madre};

extern Tabla<RFliaTipo> Flia;

enum ModoFliaDatos {
  mfCheck,   // the father, else the mother
  mfCorreo,  // only the parent named by Correspondencia
};

// The parent to write to, who must have both a name and an address; null when there is none. Points into `familia`.
const MadrePadreInfoTipo* Get_Flia_Datos(const RFliaTipo& familia, ModoFliaDatos modo);

// A family's observations, as the bytes of a memo (util/memo.h). Writing stores them at once.
std::string LeeObsFlia(int familia);
bool GrabaObsFlia(int familia, std::string_view memo);

}  // namespace tizaro
