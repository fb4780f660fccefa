// The catalogue as its format defines it, read the plain way, for tests and
// fuzz targets to hold the loader's fast reading against: the text up to its
// first Ctrl-Z cut at line feeds, the header and empty lines left out, each
// other line's fields read by the automaton into one working record.
#ifndef VORTEM_CATALOGUE_LOADER_DEFINITION_H_
#define VORTEM_CATALOGUE_LOADER_DEFINITION_H_

#include <algorithm>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "csv/line_scanner.h"

inline Catalogue loadByDefinition(const std::string& file, const Conservar& keep) {
  const std::string text = file.substr(0, file.find('\x1a'));
  Catalogue catalogue;
  std::string columns[10], csv;
  std::size_t begin = text.find('\n');
  if (begin == std::string::npos) return catalogue;  // the header alone
  for (++begin; begin < text.size();) {
    std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::size_t next = end + 1;
    // Only the CR of a CR LF goes.
    if (end != begin && end < text.size() && text[end - 1] == '\r') --end;
    if (end != begin) {
      csv_core::scanLine(text.data() + begin, text.data() + end, csv, [&](std::size_t Indice, const std::string& f) {
        if (Indice <= 10) columns[Indice - 1] = f.substr(0, f.find('\0'));
      });
      Fila row;
      for (std::size_t i = 0; i < 10; ++i) GuardarCampo(row, i + 1, columns[i]);
      if (!keep || keep(row.STR_KA, row.STR_KU)) catalogue.push_back(row);
    }
    begin = next;
  }
  return catalogue;
}

#endif  // VORTEM_CATALOGUE_LOADER_DEFINITION_H_
