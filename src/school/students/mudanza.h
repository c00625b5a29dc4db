// Moving a student to another document or family, with everything the school keeps under the old one.
#pragma once

#include <string>

#include "tables/students/alumno.h"

namespace tizaro {

enum class Mudanza {
  Hecha,
  Ocupada,            // another workstation is using the current accounts
  DocumentoAjeno,     // the new document is another student's
  MovimientosAjenos,  // the current account already has movements under the new document
  Retenida,           // another workstation holds one of the rows to move
  Rechazada,          // a table refused a write
};

struct ResultadoDeMudanza {
  Mudanza estado = Mudanza::Hecha;
  std::string ajeno;  // the name of the student who has the new document, or of the user who holds the row
};

// Rewrites `viejo` as `nuevo` in one transaction, together with the student's current-account movements and payment
// promises (which take the new document and family) and, when the document changes, the student's marks,
// appointments, vaccines and requirements. A row that moves onto the key of a leftover row replaces it. The log of
// changes to the current accounts keeps what it recorded. On any refusal every table stays as it was.
ResultadoDeMudanza MudaAlumno(const TAlumno& viejo, const TAlumno& nuevo);

}  // namespace tizaro
