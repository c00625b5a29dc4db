/*
 * Keeps the table of school requirements and the checklist of those that apply to each student.
 * AbmAlumReq binds one form to an in-memory list, and hands AtiendeFichas the callbacks that empty
 * the list, fill it for a student and store it. The fields hold references into that list, so it
 * is refilled in place for each student. esValido decides both which requirements are offered and
 * which stored rows still count.
 */
#include "school/health/requisitos.h"

#include <array>

#include "school/health/catalogo.h"
#include "school/health/ficha_de_alumno.h"
#include "shapes/pantalla_de_parametros.h"
#include "workstation/globales.h"

namespace tizaro {
namespace {

struct Renglon {
  RAlumReqTipo Rec;
  bool usado = false;  // a requirement that applies stands on it
};
using Renglones = std::array<Renglon, MaxRequeri + 1>;  // from 1

// Ticking a requirement without a date dates it today, there and then.
class TCheckReq : public TCheck {
 public:
  TCheckReq(Punto lugar, char& valor, Fecha& fecha) : TCheck(lugar, "", valor), fecha_(fecha) {}

  // The field that shows the date, which comes after this one in the form.
  void MuestraFechaEn(Field& campo) { campoDeFecha_ = &campo; }

 protected:
  // The test comes before TCheck::PutStr, while Marcado() still tells the old state, so marking a
  // box that is already ticked changes no date. A date that was typed first is kept. The date
  // field is redrawn because it shows the same variable.
  void PutStr(char marca) override {
    if (marca == 'X' && !Marcado() && fecha_ == 0) {
      fecha_ = GetFecha();
      if (campoDeFecha_ != nullptr) campoDeFecha_->Show();
    }
    TCheck::PutStr(marca);
  }

 private:
  Fecha& fecha_;
  Field* campoDeFecha_ = nullptr;
};

// Two passes: the first gives a blank row to each requirement that applies this year, and the
// second lays the stored rows over them. Rows are filled without gaps from 1, so if only
// requirements 2 and 5 apply they take rows 1 and 2, and a row's index is not its requirement
// number.
Renglones LeeLista(const std::vector<TRequeriRec>& catalogo, const TAlumno& alumno) {
  Renglones lista{};
  int renglon = 0;
  for (int numero = 1; numero <= MaxRequeri; ++numero)
    if (esValido(catalogo, numero, Ciclo_Actual, alumno.Nacimiento.Fecha))
      lista[++renglon] = {{alumno.Doc, numero, Ciclo_Actual, 'N', 0}, true};
  for (const RAlumReqTipo& fila : AlumReq.Con(alumno.Doc)) {
    // The stored row is judged by its own school year, not by the current one.
    if (!esValido(catalogo, fila.ReqNro, fila.Ciclo, alumno.Nacimiento.Fecha)) continue;
    // The stored row replaces the blank one whole, with its own Ciclo, which is then what
    // GrabaLista passes on. If two rows carry the same number, the last one read stays.
    for (Renglon& linea : lista)
      if (linea.usado && linea.Rec.ReqNro == fila.ReqNro) linea.Rec = fila;
  }
  return lista;
}

// Only a ticked line is stored, and so the date of an unticked one is lost.
void GrabaLista(const Renglones& lista, bool borra) {
  // One commit after the last row, so that the checklist is stored as a whole.
  Transaccion transaccion(*Db);
  for (const Renglon& linea : lista) {
    if (!linea.usado) continue;
    if (borra || !isCheck(linea.Rec.Completo)) {
      AlumReq.Borra(linea.Rec);
    } else {
      AlumReq.Guarda(linea.Rec);
    }
  }
  transaccion.Commit();
}

}  // namespace

bool esValido(const std::vector<TRequeriRec>& catalogo, int numero, int ciclo, Fecha nacimiento) {
  // The order matters: EnCatalogo has to accept the number before it is used as an index.
  return EnCatalogo(catalogo, numero) && RequisitoValido(catalogo[numero], ciclo, nacimiento, Ciclo_Actual);
}

void AmRequeri() {
  PantallaDeParametros pantalla({9, 6, 70, 23}, " Tabla de descripción de Requerimientos "_cp, 15,
                                "               ~F2~:Graba                 ~ESC~:Sale", EPath + "Requeri.DAT");
  WriteStr({1, 2}, "       Descripción             Tipo        Edad "_cp);
  Regla(3);
  Regla(14);
  std::vector<TRequeriRec> requisitos = LeeCatalogo(Requeri, MaxRequeri, {.Tipo = rqUnico});
  Form form;
  for (int j = 1; j <= MaxRequeri; ++j) {
    TRequeriRec& requisito = requisitos[j];
    form.Add<FStr>({3, j + 3}, StrL(j, 2) + ": ", requisito.Descripcion, 20);
    form.Add<TBList>({32, j + 3}, "", requisito.Tipo, Opciones({"Unico", "x Edad", "Anual"}));
    form.Add<FWord>({47, j + 3}, "", requisito.Edad, 0, 99);
  }
  pantalla.Edita(form, [&] { return GrabaCatalogo(Requeri, requisitos); });
}

void AbmAlumReq() {
  const Ventana ventana({4, 3, 77, 23}, " Requerimientos ");
  WriteStr({1, 6}, " Requerimiento                  Completo   Fecha");
  for (const int fila : {5, 7, 18}) Regla(fila);
  const std::vector<TRequeriRec> catalogo = LeeCatalogo(Requeri, MaxRequeri);
  // Declared before the form, whose fields and callbacks refer to it, so that it outlives them.
  Renglones lista{};
  Form form;
  std::array<std::array<Field*, 2>, MaxRequeri + 1> campos{};
  for (int renglon = 1; renglon <= MaxRequeri; ++renglon) {
    RAlumReqTipo& linea = lista[renglon].Rec;
    auto& marca = form.Add<TCheckReq>({40, 7 + renglon}, linea.Completo, linea.Fecha);
    auto& fecha = form.Add<FDate>({53, 7 + renglon}, "", linea.Fecha);
    marca.MuestraFechaEn(fecha);
    campos[renglon] = {&marca, &fecha};
  }
  // A row without a requirement takes nothing.
  const auto habilita = [&] {
    for (int renglon = 1; renglon <= MaxRequeri; ++renglon)
      for (Field* campo : campos[renglon]) campo->Enabled = campo->Visible = lista[renglon].usado;
  };
  // The catalogue is indexed only for rows in use, whose numbers have passed esValido. The other
  // rows are written over with blanks, which wipes the text of the student shown before.
  form.InitPagina = [&](int) {
    for (int renglon = 1; renglon <= MaxRequeri; ++renglon) {
      const Renglon& linea = lista[renglon];
      WriteStr({2, 7 + renglon},
               linea.usado ? StrL(linea.Rec.ReqNro, 4) + ":  " + UsingS(catalogo[linea.Rec.ReqNro].Descripcion, 25)
                           : Spc(70));
    }
  };
  AtiendeFichas({
      .form = form,
      .limpia =
          [&] {
            lista = {};
            habilita();
          },
      .lee =
          [&](const TAlumno& alumno) {
            lista = LeeLista(catalogo, alumno);
            habilita();
          },
      .graba = [&](const TAlumno&, bool borra) { GrabaLista(lista, borra); },
      .preguntaDeBorrado = "Confirma el borrado de los requerimientos.",
  });
}

}  // namespace tizaro
