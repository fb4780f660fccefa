#include "vortem_plan/coverage_files.h"

#include <algorithm>

#include "encoding/utf8.h"
#include "encoding/windows1252.h"

namespace {

// A field quoted where `separator`, a quote or a line break would cut it.
std::string campo(const std::string& text, char separator) {
  if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

const char* const kNiveles[] = {"Core-Tier1", "Core-Tier2"};

bool formulaStart(std::string_view text) {
  return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

// A text cell of the spreadsheet's grid. One that begins as a formula does
// (=, +, -, @), or with a tab or CR that a spreadsheet drops before one,
// would be run as one by the spreadsheet that opens the file: a quote
// before it keeps it text, as spreadsheets themselves write it.
std::string texto(const std::string& text) {
  const bool formula = formulaStart(text) || (!text.empty() && (text[0] == '\t' || text[0] == '\r'));
  return campo(formula ? "'" + text : text, ';');
}

// Whether a cell of this text is the text itself: printable ASCII with no
// separator or quote.
bool plain(std::string_view text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7E || c == ';' || c == '"') return false;
  return true;
}

// Appends a unit's area and its name as cells: most are plain ASCII, as
// they are, and a large catalogue has many.
void appendUnit(std::string& row, const Unit& unit) {
  if (plain(unit.area()) && plain(unit.name()) && !formulaStart(unit.area())) {
    row.append(unit.area());
    row += ';';
    row.append(unit.area());
    row += '/';
    row.append(unit.name());
  } else {
    row += texto(utf8De(unit.area()));
    row += ';';
    row += texto(utf8De(unit.typed()));
  }
}

}  // namespace

std::string utf8De(std::string_view text) {
  if (isUtf8(text)) return std::string(text);
  std::string utf8;
  decodeWindows1252(text, utf8);
  return utf8;
}

std::string nombreDeCamino(const Camino& camino) { return camino.todos ? "*" : camino.ruta; }

void escribirCobertura(const std::vector<Curso>& cursos, const Cobertura& cobertura, std::ostream& out) {
  const char* const kLine = "\r\n";
  out << "\xEF\xBB\xBF"
      << "\xC3\x81rea;Tema;Core-Tier1;Core-Tier2";
  for (const Curso& curso : cursos) out << ';' << texto(curso.nombre);
  out << ";Total" << kLine;
  // A row at a time: a grid of many units is mostly empty cells.
  std::string row;
  for (const FilaDeLaRejilla& fila : cobertura.filas) {
    row.clear();
    appendUnit(row, *fila.unit);
    row += ';';
    row += escribirHoras(fila.horas.tier1, ',');
    row += ';';
    row += escribirHoras(fila.horas.tier2, ',');
    std::size_t next = 0;
    for (const Celda& celda : fila.cursos) {
      row.append(celda.curso - next + 1, ';');
      row += escribirHoras(celda.horas, ',');
      next = celda.curso + 1;
    }
    row.append(cursos.size() - next + 1, ';');
    row += escribirHoras(cobertura.ensenadas(fila, cobertura.caminos.size() - 1), ',');
    row += kLine;
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

void escribirResumen(const Cobertura& cobertura, std::ostream& out) {
  out << "ruta,area,nivel,horas,horas_cubiertas,temas,temas_cubiertos\n";
  for (std::size_t c = 0; c < cobertura.caminos.size(); ++c) {
    const std::string ruta = campo(nombreDeCamino(cobertura.caminos[c]), ',');
    for (std::size_t a = 0; a <= cobertura.areas.size(); ++a) {
      const std::string area = a < cobertura.areas.size() ? campo(utf8De(cobertura.areas[a]), ',') : "";
      for (int nivel = kTier1; nivel <= kTier2; ++nivel) {
        const Cifras& cifras = cobertura.cifras[c][a][nivel];
        out << ruta << ',' << area << ',' << kNiveles[nivel] << ',' << escribirHoras(cifras.horas) << ','
            << escribirHoras(cifras.cubiertas) << ',' << cifras.temas << ',' << cifras.cubiertos << "\n";
      }
    }
  }
}
