// The warning of columns shifted: which columns hold what, and what to do.
#include <algorithm>
#include <string>

#include "diagnosis/checks.h"
#include "diagnosis/shift.h"

namespace {

std::string columnas(std::size_t n) { return n == 1 ? "una columna" : std::to_string(n) + " columnas"; }

// "la columna 4", "las columnas 1-2"; "una de las columnas 4-5".
std::string which(const Corrimiento& c) {
  const std::size_t first = c.desde + 1, last = c.desde + c.columnas + (c.dudoso ? 1 : 0);
  std::string text = c.dudoso ? (c.columnas == 1 ? "una de " : std::to_string(c.columnas) + " de ") : "";
  if (first == last) return text + "la columna " + std::to_string(first);
  return text + "las columnas " + std::to_string(first) + "-" + std::to_string(last);
}

// Where the columns of more (or the one missing) stand among vortem's:
// ", entre el nombre y el nUmero de la fila".
std::string between(const Corrimiento& c) {
  if (c.desde == 0) return "";
  const char* const kWhat[10] = {"el nUmero del tema",
                                 "el Area",
                                 "el nombre",
                                 "el nUmero de la fila",
                                 "el tipo",
                                 "el idioma",
                                 "el nivel",
                                 "las horas Core-Tier1",
                                 "las horas Core-Tier2",
                                 "el texto"};
  const std::size_t after = std::min<std::size_t>(c.desde + (c.izquierda ? 1 : 0) + (c.dudoso ? c.columnas : 0), 9);
  return std::string(", entre ") + kWhat[c.desde - 1] + " y " + kWhat[after];
}

std::string rightShift(const Corrimiento& c) {
  const std::size_t s = c.columnas, at = c.desde;
  // Which of the area, the name and the kind stand after the columns of more.
  const bool area = at <= 1, name = at <= 2;
  std::string text = "Las columnas estAn corridas: en " + std::to_string(c.lineas) + " de " + std::to_string(c.datos) +
                     " lIneas de datos " +
                     (area   ? "el tipo, el Area y las horas"
                      : name ? "el nombre, el tipo y las horas"
                             : "el tipo y las horas") +
                     " estAn " + columnas(s) + " a la derecha de donde vortem los lee. ";
  if (c.indice) {
    text += "La columna 1, sin nombre en la cabecera y con 0, 1, 2..., es el Indice que escribe pandas (to_csv)";
  } else {
    text += (s == 1 || c.dudoso ? "Sobra " : "Sobran ") + which(c);
    std::string named;
    for (const std::string& n : c.nombres)
      if (!n.empty()) named += (named.empty() ? "" : ", ") + quoted(n);
    if (!named.empty()) text += " (" + named + " en la cabecera)";
    text += between(c);
  }
  text += ": en la lInea " + std::to_string(c.ejemplo) + " vortem lee ";
  if (area) {
    text += "el Area en la columna 2, " + quoted(c.area) + ", el nombre en la 3, " + quoted(c.nombre) +
            ", y el tipo en la 5, " + quoted(c.tipo) + "; el Area estA en la " + std::to_string(2 + s) +
            ", el nombre en la " + std::to_string(3 + s) + ", el tipo";
  } else if (name) {
    text += "bien el Area, " + quoted(c.area) + ", pero lee el nombre en la columna 3, " + quoted(c.nombre) +
            ", y el tipo en la 5, " + quoted(c.tipo) + "; el nombre estA en la " + std::to_string(3 + s) + ", el tipo";
  } else {
    text += "bien el Area, " + quoted(c.area) + ", y el nombre, " + quoted(c.nombre) +
            ", pero lee el tipo en la columna 5, " + quoted(c.tipo) + "; el tipo estA";
  }
  text += " en la " + std::to_string(5 + s) + " y las horas en la " + std::to_string(8 + s) + " y la " +
          std::to_string(9 + s) + ", y vortem no encuentra ningUn tema. ";
  if (c.indice) return text + "GuArdelo sin el Indice: to_csv(..., index=False)";
  if (c.dudoso) return text + "Borre la columna que sobra y guarde de nuevo el archivo";
  const std::size_t first = at + 1;
  return text +
         (s == 1 ? "Borre la columna " + std::to_string(first)
                 : "Borre las columnas " + std::to_string(first) + "-" + std::to_string(at + s)) +
         " y guarde de nuevo el archivo";
}

std::string leftShift(const Corrimiento& c) {
  const std::size_t at = c.desde;
  std::string text = "Las columnas estAn corridas: en " + std::to_string(c.lineas) + " de " + std::to_string(c.datos) +
                     " lIneas de datos ";
  if (at <= 4) {
    // The kind a column to the left: no unit is found.
    const bool area = at <= 1;
    text += std::string(area ? "el Area, el nombre, el tipo y las horas" : "el tipo y las horas") +
            " estAn una columna a la izquierda de donde vortem los lee. Falta " + which(c) + ", " + kColumnas[at] +
            between(c) + ": en la lInea " + std::to_string(c.ejemplo) + " vortem lee ";
    if (area)
      text += "el Area en la columna 2, " + quoted(c.area) + ", el nombre en la 3, " + quoted(c.nombre) +
              ", y el tipo en la 5, " + quoted(c.tipo) + "; el Area estA en la 1, el nombre en la 2, el tipo";
    else
      text += "bien el Area, " + quoted(c.area) + ", y el nombre, " + quoted(c.nombre) +
              ", pero lee el tipo en la columna 5, " + quoted(c.tipo) + "; el tipo";
    text += " en la 4 y las horas en la 7 y la 8, y vortem no encuentra ningUn tema. ";
  } else {
    // The kind read right: the units are found, with other hours and texts.
    text += "las horas y el texto estAn una columna a la izquierda de donde vortem los lee. Falta " + which(c) +
            (c.dudoso ? std::string() : ", " + std::string(kColumnas[at])) + between(c) + ": en la lInea " +
            std::to_string(c.ejemplo) + " vortem lee las horas en la columna 8, " + quoted(c.horas1) + ", y en la 9, " +
            quoted(c.horas2) + ", y el texto en la 10, " + quoted(c.texto) +
            "; las horas estAn en la 7 y la 8 y el texto en la 9, y la pAgina los muestra donde no van. ";
  }
  return text +
         (c.dudoso ? "Inserte una columna vacIa donde falta"
                   : "Inserte una columna vacIa delante de la " + std::to_string(at + 1)) +
         " y guarde de nuevo el archivo";
}

}  // namespace

std::string avisoDeCorrimiento(const Corrimiento& c) { return c.izquierda ? leftShift(c) : rightShift(c); }
