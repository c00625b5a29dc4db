/*
 * Offers the choices of a text file in a window and answers the number of the one taken. LeeLista
 * reads the title and rows, LugarDe places the window, and panta loops between Dibuja and the
 * keyboard until a key decides. A choice's number is its position in `opciones`, not its row: a
 * separator takes up a row but no number.
 */
#include "ui/impresion/panta.h"

#include <algorithm>
#include <vector>

#include "platform/archivos.h"
#include "ui/teclas.h"
#include "ui/ventanas.h"
#include "util/texto.h"

namespace tizaro {
namespace {

constexpr int kMaximoDeFilas = 15;
constexpr int kLargoDeOpcion = 50;

struct OpcionDeLista {
  int fila;
  std::string texto;
};

// A row without a choice is a separator.
struct ListaDeOpciones {
  std::string titulo;
  std::vector<OpcionDeLista> opciones;
  int filas = 0;
  int largo = 0;
};

ListaDeOpciones LeeLista(std::string_view nombre) {
  const Archivo archivo(RutaReal(std::string(nombre) + ".for"), Archivo::Modo::Lectura);
  const std::vector<std::string> lineas = LineasDe(archivo.Lee(0, archivo.Tamano()));
  // The title is not a row. A file with just a title gives 0 rows and one without lines gives -1;
  // either way the loop is skipped and the error below comes before front() is used.
  ListaDeOpciones lista = {.filas = std::min(static_cast<int>(lineas.size()) - 1, kMaximoDeFilas)};
  for (int fila = 1; fila <= lista.filas; ++fila) {
    if (lineas[fila].starts_with("--")) continue;
    lista.opciones.push_back({fila, Corta(lineas[fila], kLargoDeOpcion)});
    lista.largo = std::max(lista.largo, Largo(lista.opciones.back().texto));
  }
  if (lista.opciones.empty()) throw ErrorFatal("El archivo " + TextoDeRuta(archivo.Nombre()) + " no tiene opciones.");
  lista.titulo = " " + lineas.front() + " ";
  return lista;
}

// A list too large for its corner moves until it fits the screen.
Rect LugarDe(const ListaDeOpciones& lista, Punto esquina) {
  // Choices are cut to 50 characters, so medida.x is at most 57.
  const Punto medida = {lista.largo + 7, lista.filas + 2};
  const Punto inicio = {std::min(esquina.x, kColumnas - medida.x), std::min(esquina.y, kFilas - medida.y)};
  return {inicio.x, inicio.y, inicio.x + medida.x, inicio.y + medida.y};
}

void Dibuja(const ListaDeOpciones& lista, int enfocada) {
  for (int numero = 1; const auto& [fila, texto] : lista.opciones) {
    const bool esta = numero == enfocada;
    WriteStr({1, fila}, " ");
    WriteStr({2, fila}, StrLCero(numero++, 2) + " ", esta ? kInverso : kBrillante);
    WriteStr({5, fila}, UsingS(texto, lista.largo + 1), esta ? kInverso : kNormal);
    if (esta) GotoXY({3, fila});
  }
}

}  // namespace

int panta(Punto esquina, std::string_view nombre) {
  const ListaDeOpciones lista = LeeLista(nombre);
  const int cantidad = static_cast<int>(lista.opciones.size());
  const Ventana ventana(LugarDe(lista, esquina), lista.titulo);
  // Every row gets a rule first. Dibuja covers the rows that have a choice, over the same largo +
  // 5 columns, and the rules left showing are the separators.
  for (int fila = 1; fila <= lista.filas; ++fila) WriteChar({1, fila}, lista.largo + 5, U'─'_cp);
  int enfocada = 1;
  while (true) {
    Dibuja(lista, enfocada);
    const char tecla = ReadChar();
    if (tecla == CEsc) return 0;
    if (tecla == CEnter) return enfocada;
    // A digit chooses at once, without Enter; choices from 10 on are reached with the movement
    // keys.
    if (tecla >= '1' && tecla <= '9' && tecla - '0' <= cantidad) return tecla - '0';
    // Both ends wrap: with 5 choices, 5 % 5 + 1 goes to 1, and going back from 1 gives 5.
    if (tecla == CNext) enfocada = enfocada % cantidad + 1;
    if (tecla == CPrev) enfocada = enfocada == 1 ? cantidad : enfocada - 1;
  }
}

}  // namespace tizaro
