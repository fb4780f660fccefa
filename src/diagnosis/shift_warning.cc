// The warning of columns shifted: which columns hold what, and what to do.
#include <algorithm>
#include <string>
#include <vector>

#include "diagnosis/checks.h"
#include "diagnosis/shift.h"

namespace {

// Spells the count for the message: 1 gives "una columna", 3 gives "3 columnas".
std::string columnas(std::size_t n) { return n == 1 ? "una columna" : std::to_string(n) + " columnas"; }

// "la columna 4", "las columnas 1-2"; "una de las columnas 4-5"; "las
// columnas 1 y 6".
std::string which(const Corrimiento& c) {
  // Columns named apart are listed one by one, 1-based, with " y " before the last: sueltas {0, 5}
  // gives "las columnas 1 y 6".
  if (!c.sueltas.empty()) {
    std::string text = "las columnas ";
    for (std::size_t i = 0; i < c.sueltas.size(); ++i)
      text += (i == 0 ? "" : i + 1 == c.sueltas.size() ? " y " : ", ") + std::to_string(c.sueltas[i] + 1);
    return text;
  }
  // Otherwise the columns run from desde, and a doubtful case widens the range by one, since the
  // column of more may be any of desde to desde + columnas. With desde 3 and one column this gives
  // "la columna 4" when sure and "una de las columnas 4-5" when doubtful.
  const std::size_t first = c.desde + 1, last = c.desde + c.columnas + (c.dudoso ? 1 : 0);
  std::string text = c.dudoso ? (c.columnas == 1 ? "una de " : std::to_string(c.columnas) + " de ") : "";
  if (first == last) return text + "la columna " + std::to_string(first);
  return text + "las columnas " + std::to_string(first) + "-" + std::to_string(last);
}

// Where the columns of more (or the one missing) stand among vortem's:
// ", entre el nombre y el nUmero de la fila".
std::string between(const Corrimiento& c) {
  // Nothing stands before vortem's first column, and columns named apart are not side by side, so
  // neither case gets a pair of neighbours.
  if (c.desde == 0 || !c.sueltas.empty()) return "";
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
  // The neighbour after is vortem's column desde for columns inserted, desde + 1 for the one
  // missing, and the column past the whole range when doubtful. It is capped at 9, the text, to
  // stay inside kWhat. For desde 3 inserted this picks kWhat[2] and kWhat[3], "entre el nombre y
  // el nUmero de la fila".
  const std::size_t after = std::min<std::size_t>(c.desde + (c.izquierda ? 1 : 0) + (c.dudoso ? c.columnas : 0), 9);
  return std::string(", entre ") + kWhat[c.desde - 1] + " y " + kWhat[after];
}

// Where vortem's column `j` (0 the first) stands in the file, 1 the first.
std::size_t place(const Corrimiento& c, std::size_t j) {
  // Maps vortem's column j to its place in the file by stepping past each column of more at or
  // before it, in list order. With desde 3 and two columns ({3, 4}), the kind (j = 4) steps to 5,
  // then 6, and is shown as column 7; the area (j = 1) stays column 2.
  std::vector<std::size_t> more = c.sueltas;
  if (more.empty())
    for (std::size_t k = 0; k < c.columnas; ++k) more.push_back(c.desde + k);
  std::size_t at = j;
  for (const std::size_t m : more) at += m <= at;
  return at + 1;
}

std::string rightShift(const Corrimiento& c) {
  const std::size_t s = c.columnas, at = c.desde;
  // Which of the area, the name and the kind stand after the columns of more;
  // after the kind, only the hours and the text do.
  const bool area = at <= 1, name = at <= 2, late = at >= 5;
  // Everything from vortem's column at onward sits to the right. At 0 or 1 the area moves, at 2
  // the name, and up to 4 the kind; from 5 only hours and text move. At 8 only the second tier's
  // hours and the text move, and at 9 the text alone, hence the singular "estA" and "lo".
  const char* what = area      ? "el tipo, el Area y las horas estAn"
                     : name    ? "el nombre, el tipo y las horas estAn"
                     : !late   ? "el tipo y las horas estAn"
                     : at <= 7 ? "las horas y el texto estAn"
                     : at == 8 ? "las horas Core-Tier2 y el texto estAn"
                               : "el texto estA";
  // The count of columns is left out when they are named apart, since they do not form one run.
  std::string text = "Las columnas estAn corridas: en " + std::to_string(c.lineas) + " de " + std::to_string(c.datos) +
                     " lIneas de datos " + what + (c.sueltas.empty() ? " " + columnas(s) : std::string()) +
                     " a la derecha de donde vortem " + (at >= 9 ? "lo" : "los") + " lee. ";
  // A data-frame index is told by its own cause, in place of the columns of more and their header
  // names.
  if (c.indice) {
    text += "La columna 1, sin nombre en la cabecera y con 0, 1, 2..., es el Indice que escribe pandas (to_csv)";
  } else {
    // Singular when doubtful, since only one column of the range is of more.
    text += (s == 1 || c.dudoso ? "Sobra " : "Sobran ") + which(c);
    std::vector<std::string> named;
    for (const std::string& n : c.nombres)
      if (!n.empty()) named.push_back(quoted(n));
    // Header names over the columns of more, with empty cells skipped; they are joined with " o "
    // when doubtful, as only one of them is of more, and with " y " otherwise.
    if (!named.empty()) {
      text += " (";
      for (std::size_t i = 0; i < named.size(); ++i)
        text += (i == 0 ? "" : i + 1 < named.size() ? ", " : c.dudoso ? " o " : " y ") + named[i];
      text += " en la cabecera)";
    }
    text += between(c);
  }
  text += ": en la lInea " + std::to_string(c.ejemplo) + " vortem lee ";
  const auto in = [&](std::size_t j) { return std::to_string(place(c, j)); };
  // With the kind read right, the units are found, so the example sets the hours and text vortem
  // reads against the file columns that place gives for them.
  if (late) {
    // The kind read right: the units are found, with other hours and texts.
    if (at <= 7)
      text += "las horas en la columna 8, " + quoted(c.horas1) + ", y en la 9, " + quoted(c.horas2) +
              ", y el texto en la 10, " + quoted(c.texto) + "; las horas estAn en la " + in(7) + " y la " + in(8) +
              " y el texto en la " + in(9) + ", y la pAgina los muestra donde no van. ";
    else if (at == 8)
      text += "las horas Core-Tier2 en la columna 9, " + quoted(c.horas2) + ", y el texto en la 10, " +
              quoted(c.texto) + "; las horas Core-Tier2 estAn en la " + in(8) + " y el texto en la " + in(9) +
              ", y la pAgina los muestra donde no van. ";
    else
      text += "el texto en la columna 10, " + quoted(c.texto) + "; el texto estA en la " + in(9) +
              ", y la pAgina lo muestra donde no va. ";
  } else {
    // Otherwise the kind falls in another column, and the example starts from the first of area,
    // name and kind that the shift moves.
    if (area) {
      text += "el Area en la columna 2, " + quoted(c.area) + ", el nombre en la 3, " + quoted(c.nombre) +
              ", y el tipo en la 5, " + quoted(c.tipo) + "; el Area estA en la " + in(1) + ", el nombre en la " +
              in(2) + ", el tipo";
    } else if (name) {
      text += "bien el Area, " + quoted(c.area) + ", pero lee el nombre en la columna 3, " + quoted(c.nombre) +
              ", y el tipo en la 5, " + quoted(c.tipo) + "; el nombre estA en la " + in(2) + ", el tipo";
    } else {
      text += "bien el Area, " + quoted(c.area) + ", y el nombre, " + quoted(c.nombre) +
              ", pero lee el tipo en la columna 5, " + quoted(c.tipo) + "; el tipo estA";
    }
    // The kind (4) and both tiers' hours (7, 8) are moved in each of these branches, so the tail
    // is shared.
    text +=
        " en la " + in(4) + " y las horas en la " + in(7) + " y la " + in(8) + ", y vortem no encuentra ningUn tema. ";
  }
  // Advice by priority: an index first, then a doubtful column, then columns named apart, then one
  // run.
  if (c.indice) return text + "GuArdelo sin el Indice: to_csv(..., index=False)";
  if (c.dudoso) return text + "Borre la columna que sobra y guarde de nuevo el archivo";
  if (!c.sueltas.empty()) return text + "Borre " + which(c) + " y guarde de nuevo el archivo";
  // A run to delete goes from desde + 1 to desde + columnas, 1-based: desde 0 with two columns
  // gives "Borre las columnas 1-2".
  const std::size_t first = at + 1;
  return text +
         (s == 1 ? "Borre la columna " + std::to_string(first)
                 : "Borre las columnas " + std::to_string(first) + "-" + std::to_string(at + s)) +
         " y guarde de nuevo el archivo";
}

// Here desde is the column missing, and rows stand one column left, so vortem's columns hold what
// belongs one before: the kind stands in 4 and the hours in 7 and 8.
std::string leftShift(const Corrimiento& c) {
  const std::size_t at = c.desde;
  std::string text = "Las columnas estAn corridas: en " + std::to_string(c.lineas) + " de " + std::to_string(c.datos) +
                     " lIneas de datos ";
  // A missing column at or before the kind (up to 4) moves the kind, so no unit is found; at 0 or
  // 1 the area and name move too.
  if (at <= 4) {
    // The kind a column to the left: no unit is found.
    const bool area = at <= 1;
    text += std::string(area ? "el Area, el nombre, el tipo y las horas" : "el tipo y las horas") +
            " estAn una columna a la izquierda de donde vortem los lee. Falta " + which(c) + ", " + kColumnas[at] +
            between(c) + ": en la lInea " + std::to_string(c.ejemplo) + " vortem lee ";
    if (area)
      text += "el Area en la columna 2, " + quoted(c.area) + ", el nombre en la 3, " + quoted(c.nombre) +
              ", y el tipo en la 5, " + quoted(c.tipo) + "; el Area estA en la 1, el nombre en la 2, el tipo";
    else if (at == 2)
      text += "bien el Area, " + quoted(c.area) + ", pero lee el nombre en la columna 3, " + quoted(c.nombre) +
              ", y el tipo en la 5, " + quoted(c.tipo) + "; el tipo estA";
    else
      text += "bien el Area, " + quoted(c.area) + ", y el nombre, " + quoted(c.nombre) +
              ", pero lee el tipo en la columna 5, " + quoted(c.tipo) + "; el tipo estA";
    text += " en la 4 y las horas en la 7 y la 8, y vortem no encuentra ningUn tema. ";
  } else {
    // The kind read right: the units are found, with other hours and texts.
    // Without the first tier's hours, the second's stand where they go.
    const bool first = at == 7 && !c.dudoso, second = at == 8 && !c.dudoso;
    // Without the first tier (7), the second tier's hours stand in 8 and the text in 9. Without
    // the second tier (8), only the text moves. Without the language or level, or when doubtful,
    // both tiers and the text move.
    text += std::string(first    ? "las horas Core-Tier2 y el texto estAn"
                        : second ? "el texto estA"
                                 : "las horas y el texto estAn") +
            " una columna a la izquierda de donde vortem " + (second ? "lo" : "los") + " lee. Falta " + which(c) +
            (c.dudoso ? std::string() : ", " + std::string(kColumnas[at])) + between(c) + ": en la lInea " +
            std::to_string(c.ejemplo) + " vortem lee " +
            (second ? "las horas Core-Tier2 en la columna 9, " + quoted(c.horas2) + ", y el texto en la 10, " +
                          quoted(c.texto) + "; el texto estA en la 9, y la pAgina lo muestra donde no va. "
                    : "las horas en la columna 8, " + quoted(c.horas1) + ", y en la 9, " + quoted(c.horas2) +
                          ", y el texto en la 10, " + quoted(c.texto) + "; " +
                          (first ? "las horas Core-Tier2 estAn en la 8 y el texto en la 9"
                                 : "las horas estAn en la 7 y la 8 y el texto en la 9") +
                          ", y la pAgina los muestra donde no van. ");
  }
  // A doubtful column has no known place or name, so only an empty column is asked for.
  if (c.dudoso) return text + "Inserte una columna vacIa donde falta y guarde de nuevo el archivo";
  // A column the page shows goes back with its cells; the others may stay empty.
  const std::string before = " delante de la " + std::to_string(at + 1);
  // The missing column goes before the file's column at + 1, where vortem's next column now
  // stands: desde 3 gives "delante de la 4".
  if (at == 0 || at == 3 || at == 5)
    return text + "Inserte una columna vacIa" + before + " y guarde de nuevo el archivo";
  // kColumnas[at] names the missing column, so desde must stay below 10 here.
  return text + "Inserte de nuevo" + before + " la columna " + kColumnas[at] + " con sus datos" +
         (at == 7 || at == 8 ? " (un 0 donde un tOpico no tiene esas horas)" : "") + " y guarde de nuevo el archivo";
}

}  // namespace

// The direction alone picks the message; each half reads desde in its own sense, as the first
// column of more or as the one missing.
std::string avisoDeCorrimiento(const Corrimiento& c) { return c.izquierda ? leftShift(c) : rightShift(c); }
