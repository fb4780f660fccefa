// The file checks of the catalogue's diagnosis: a catalogue that is not what
// vortem reads at all (UTF-16, another separator, lines ended by CR alone,
// columns shifted) is told once, with the cause and what to do, rather than
// by a warning on every line; so are a first line that is a row, what an
// export left (formulas, ISO-8859-15), a Ctrl-Z before the end, and two
// encodings in one file. It reads the file's start and never writes to it.
#ifndef VORTEM_DIAGNOSIS_FILE_CHECKS_H_
#define VORTEM_DIAGNOSIS_FILE_CHECKS_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/checks.h"
#include "diagnosis/shift.h"
#include "diagnosis/units.h"
#include "diagnosis/warnings.h"

// What the start of the file shows of its form.
struct FormaDelArchivo {
  const char* utf16 = nullptr;  // "UTF-16 LE" or "UTF-16 BE", when it is
  char separator = ',';         // ';' or '\t' where the lines are split by it
  bool cr_only = false;         // lines ended by CR alone
  bool mac_roman = false;       // accents as an old Mac writes them
  bool cp850 = false;           // accents as MS-DOS writes them (code page 850)
  // The first line, when it is a row rather than a header: its unit.
  bool header_is_row = false;
  std::string header_area, header_name;
  // The line, past the first, that names vortem's columns as a header does,
  // where the first does not: lines of a title stand above it; 0 for none.
  std::size_t header_line = 0;
  // Rows shifted to the right (see corrimientoDe).
  Corrimiento corrimiento;
  // The header's cells past the tenth, the 11th first (of the line that
  // names vortem's columns, where a title stands above it).
  std::vector<std::string> extra_columns;

  // Whether vortem sees nothing of the file as it is meant: every warning
  // on its lines would only repeat that.
  bool unreadable() const { return utf16 != nullptr || separator != ',' || cr_only; }
  // The same, or its columns are shifted: the units vortem reads are
  // nothing but that.
  bool misread() const { return unreadable() || corrimiento.columnas != 0; }
};

// Reads the start of the file `path`; an empty form where it cannot.
FormaDelArchivo mirarArchivo(const std::string& path);

// Counts into `warnings` what is wrong with the file as a whole, once the
// loader has read it: `checks` saw its lines, `units` its units, `shown`
// tells which units are listed.
void checkFile(const FormaDelArchivo& forma, const std::string& path, const Checks& checks, const Units& units,
               const std::function<bool(std::string_view area, std::string_view name)>& shown, Warnings& warnings);

#endif  // VORTEM_DIAGNOSIS_FILE_CHECKS_H_
