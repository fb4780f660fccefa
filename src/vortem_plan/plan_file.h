// The plan of studies as a spreadsheet saves it: a header line, taken by
// position, then one row per course and unit, CURSO,TEMA,RUTA,HORAS. It
// reads rows; what they mean is the courses' business (courses.h).
#ifndef VORTEM_VORTEM_PLAN_PLAN_FILE_H_
#define VORTEM_VORTEM_PLAN_PLAN_FILE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of the plan, its texts in UTF-8.
struct FilaDelPlan {
  std::size_t linea = 0;   // where it begins in its file, counted from 1
  std::string curso;       // CURSO: the course
  std::string tema;        // TEMA: a unit argument, as vortem takes it; empty for none
  std::string ruta;        // RUTA: the elective route; empty where every student takes the course
  std::string horas;       // HORAS: as written; empty for all the unit's hours
  std::string sobra = {};  // the text of the columns after HORAS, joined by the separator; empty for none
};

// Something the plan says that cannot stand as it is, or that the committee
// should look at: its line and the words, in the program's Spanish.
struct AvisoDelPlan {
  std::size_t linea;
  std::string texto;
};

// The rows of the plan text `text`, read with the catalogue's own field
// scanner (quoted fields may hold separators, quotes doubled and line
// breaks). A byte order mark may begin it, UTF-16's too (a spreadsheet's
// "Unicode text"); the header separates its columns with ",", ";" or a tab,
// and the rows are read so. Each field is kept as UTF-8: where it is not
// well-formed UTF-8 it is read as Windows-1252; a NUL byte ends it, as it
// ends an argument. Rows of empty cells are passed over; missing columns
// are empty. A first line that names a unit where the header has TEMA is
// told in `avisos`, where given: it is taken for the header all the same.
std::vector<FilaDelPlan> leerTextoDelPlan(std::string_view text, std::vector<AvisoDelPlan>* avisos = nullptr);

// Reads the whole file `path` into `text`; false, with errno, where it
// cannot be opened or read.
bool leerArchivo(const std::string& path, std::string& text);

// A field as the plan keeps it: up to a NUL byte, in UTF-8.
std::string textoDelPlan(std::string_view field);

#endif  // VORTEM_VORTEM_PLAN_PLAN_FILE_H_
