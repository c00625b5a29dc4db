/*
 * Asks for a report's start and divides its lines into sheets. Linea asks Para whether to go on,
 * lets Lugar begin a sheet if the count requires one, and hands the text to Imprime, which prints
 * and counts it. Counting goes through Cuenta, which also makes the pause question due again.
 * Titles and rules print directly, so they count only if the report calls Cuenta for them.
 */
#include "ui/impresion/listado.h"

#include "util/fechas.h"

namespace tizaro {
namespace {

void MuestraTeclas(PieDeParametros pie) {
  WriteCStr({pie.x, pie.y}, "~F2~:Comienza Listado" + Spc(pie.separacion) + "~ESC~:Sale");
}

}  // namespace

bool PideParametros(Form& form, PieDeParametros pie) {
  MuestraTeclas(pie);
  return form.Confirma();
}

bool ConfirmaListado(PieDeParametros pie) {
  MuestraTeclas(pie);
  return EsperaUnaDe({CSave, CEsc}) == CSave;
}

namespace {

std::string titular;

}  // namespace

void FijaNombreDelTitulo(std::string nombre) { titular = std::move(nombre); }

const std::string& NombreDelTitulo() { return titular; }

std::string LineaDeTitulo(std::string_view formato, int hoja, std::string_view titular) {
  return FormatStr(formato, titular, MFecha(GetFecha()), Cifra(StrL(hoja)));
}

void Raya(int ancho, std::string_view motivo) { Println(Cadena(ancho, motivo)); }

void EntreRayas(int ancho, std::initializer_list<std::string_view> textos) {
  Raya(ancho);
  for (const std::string_view texto : textos) {
    Println(texto);
    Raya(ancho);
  }
}

bool Ordenado(int error) {
  if (error != 0) Mensaje(" ERROR !! ", "Error en TurboSort : " + StrL(error));
  return error == 0;
}

bool Listado::Linea(std::string_view texto) {
  if (Para()) return false;
  Lugar(0);
  Imprime(texto);
  return true;
}

bool Listado::Sigue(std::string_view texto) {
  if (Para()) return false;
  Imprime(texto);
  return true;
}

void Listado::Cuenta(int lineas) {
  lineas_ += lineas;
  LineaImpresa();
}

bool Listado::HaceLugar(int lineas) { return !Para() && Lugar(lineas); }

// Once true it stays true, and the short circuit keeps the user from being asked again.
bool Listado::Para() { return detenido_ = detenido_ || ParadaEntreLineas(); }

bool Listado::Lugar(int lineas) {
  // The test comes before printing: with a limit of 60, Linea still prints at count 60, and at 61
  // begins a sheet.
  if (Empezado() && lineas_ + lineas <= formato_.lineas) return false;
  NuevaHoja();
  return true;
}

void Listado::Imprime(std::string_view texto) {
  Println(texto);
  Cuenta();
}

void Listado::NuevaHoja() {
  // The foot runs before hojas_ goes up, so Hoja() still gives the sheet being closed.
  if (Empezado()) {
    if (formato_.pie) formato_.pie();
    Print(FF);
  }
  ++hojas_;
  // Cleared before the heading runs, so that lines the heading counts itself are kept.
  lineas_ = 0;
  if (formato_.encabezado) formato_.encabezado(Hoja());
}

}  // namespace tizaro
