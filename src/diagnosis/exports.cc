#include "diagnosis/exports.h"

#include <algorithm>
#include <utility>

#include "csv/line_scanner.h"
#include "diagnosis/checks.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a cell reference at `at`: an optional sheet ("Hoja1." or "Sheet1!",
// "$" before it allowed, or a quoted name), then "$"? letters (1 to 3) "$"?
// digits. Returns where it ends, or `at` where there is none.
std::size_t reference(std::string_view text, std::size_t at) {
  std::size_t i = at;
  if (i < text.size() && text[i] == '$') ++i;
  // A sheet: a name up to "." or "!", or one in single quotes.
  if (i < text.size() && text[i] == '\'') {
    const std::size_t close = text.find('\'', i + 1);
    if (close == std::string_view::npos || close + 1 >= text.size()) return at;
    if (text[close + 1] != '.' && text[close + 1] != '!') return at;
    i = close + 2;
  } else {
    std::size_t j = i;
    while (j < text.size() && (isLetter(text[j]) || isDigit(text[j]) || text[j] == '_')) ++j;
    if (j > i && j < text.size() && (text[j] == '.' || text[j] == '!')) i = j + 1;
  }
  if (i < text.size() && text[i] == '$') ++i;
  const std::size_t letters = i;
  while (i < text.size() && isLetter(text[i])) ++i;
  if (i == letters || i - letters > 3) return at;
  if (i < text.size() && text[i] == '$') ++i;
  const std::size_t digits = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i == digits ? at : i;
}

// Skips a text in double quotes ("" inside it stands for one); returns
// where it ends, or `at` where there is none.
std::size_t literal(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '"') return at;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    if (i + 1 < text.size() && text[i + 1] == '"') {
      ++i;
      continue;
    }
    return i + 1;
  }
  return at;
}

// Skips a function's arguments, from the "(" at `at` to the ")" that
// closes it, texts in quotes whole; returns where they end, or `at` where
// nothing closes them.
std::size_t arguments(std::string_view text, std::size_t at) {
  std::size_t depth = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '"') {
      const std::size_t end = literal(text, i);
      if (end == i) return at;
      i = end - 1;
    } else if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return at;
}

const char kOperators[] = "+-*/^&:;,<>=)";
// After a whole call, only what joins it to more of an expression: a range,
// a separator or a parenthesis would have been inside another call.
const char kJoiners[] = "+-*/^&<>=";

}  // namespace

bool pareceFormula(std::string_view cell) {
  if (cell.size() < 2 || cell[0] != '=') return false;
  std::size_t i = 1;
  // A function call: a name, then "("; where its ")" stands, nothing or an
  // operator after it ("=O(n log n) in the worst case" is a text). A call
  // that does not close stays one: a comma may have cut it.
  std::size_t name = i;
  while (name < cell.size() && (isLetter(cell[name]) || (name > i && (isDigit(cell[name]) || cell[name] == '.'))))
    ++name;
  if (name > i && name < cell.size() && cell[name] == '(') {
    const std::size_t end = arguments(cell, name);
    return end == name || end == cell.size() || std::string_view(kJoiners).find(cell[end]) != std::string_view::npos;
  }
  // A reference alone, or followed by an operator; texts joined by "&".
  bool joined = false;
  for (;;) {
    std::size_t end = reference(cell, i);
    if (end == i) end = literal(cell, i);
    if (end == i) return false;
    if (end == cell.size()) return joined || cell[i] != '"';
    if (cell[end] == '&') {
      joined = true;
      i = end + 1;
      continue;
    }
    // A reference in an expression: "=C9+1", "=A1:B2".
    return cell[i] != '"' && std::string_view(kOperators).find(cell[end]) != std::string_view::npos;
  }
}

bool formulaEnColumna(std::string_view cell, std::size_t column) {
  if (pareceFormula(cell)) return true;
  if (column != 1 && column != 4 && column != 8 && column != 9) return false;
  // Numbers joined by operators: "=0.5*3", "=2+1".
  std::size_t operators = 0;
  bool operand = false;
  for (std::size_t i = 1; i < cell.size(); ++i) {
    const char c = cell[i];
    if (isDigit(c) || c == '.' || c == ',') {
      operand = true;
    } else if (operand && std::string_view("+-*/^").find(c) != std::string_view::npos) {
      ++operators;
      operand = false;
    } else {
      return false;
    }
  }
  return operand && operators != 0;
}

bool ceroDecimal(std::string_view hours) {
  const std::size_t point = hours.find('.');
  if (point == 0 || point == std::string_view::npos || point + 1 == hours.size()) return false;
  for (std::size_t i = 0; i < hours.size(); ++i)
    if (i != point && hours[i] != '0') return false;
  return true;
}

std::size_t lineaReferida(std::string_view cell) {
  if (cell.size() < 3 || cell[0] != '=') return 0;
  std::size_t i = 1;
  if (cell[i] == '$') ++i;
  const std::size_t letters = i;
  while (i < cell.size() && isLetter(cell[i])) ++i;
  if (i == letters || i - letters > 3) return 0;
  if (i < cell.size() && cell[i] == '$') ++i;
  std::size_t line = 0;
  const std::size_t digits = i;
  for (; i < cell.size() && isDigit(cell[i]) && i - digits < 9; ++i)
    line = line * 10 + static_cast<std::size_t>(cell[i] - '0');
  return i == digits || i != cell.size() ? 0 : line;
}

std::size_t euroLatin9(std::string_view line) {
  for (std::size_t at = line.find('\xA4'); at != std::string_view::npos; at = line.find('\xA4', at + 1)) {
    const auto digitAt = [&](std::size_t i) { return i < line.size() && isDigit(line[i]); };
    const auto blank = [&](std::size_t i) { return i < line.size() && (line[i] == ' ' || line[i] == '\xA0'); };
    if (digitAt(at + 1) || (blank(at + 1) && digitAt(at + 2))) return at;
    if (at >= 1 && (digitAt(at - 1) || (at >= 2 && blank(at - 1) && digitAt(at - 2)))) return at;
  }
  return std::string_view::npos;
}

void ExportTraces::windows1252Line(std::size_t Linea, std::string_view line) {
  if (euro_line_ == 0) {
    const std::size_t at = euroLatin9(line);
    if (at != std::string_view::npos) {
      // The cell it stands in, as far as commas tell.
      const std::size_t comma = line.rfind(',', at);
      const std::size_t begin = comma == std::string_view::npos ? 0 : comma + 1;
      const std::size_t end = std::min(line.find(',', at), line.size());
      euro_line_ = Linea;
      euro_text_ = std::string(line.substr(begin, end - begin));
    }
  }
}

void ExportTraces::formulasOf(std::size_t Linea, std::string_view line) {
  csv_core::scanLine(line.data(), line.data() + line.size(), scratch_,
                     [&](std::size_t column, const std::string& text) {
                       if (column > 10 || text.empty() || text[0] != '=' || !formulaEnColumna(text, column)) return;
                       if (formulas_++ == 0) {
                         formula_line_ = Linea;
                         formula_column_ = column;
                         formula_ = text;
                       }
                     });
}

void checkExports(const ExportTraces& traces, Warnings& warnings) {
  if (traces.formulaLine() != 0) {
    warnings.add(Aviso::kFormula, [&] {
      const std::size_t more = traces.formulas() - 1;
      return "LInea " + std::to_string(traces.formulaLine()) + ", columna " + std::to_string(traces.formulaColumn()) +
             ": la celda tiene la fOrmula " + quoted(traces.formula()) + " y no su valor, y vortem la lee como texto" +
             (more == 0   ? std::string()
              : more == 1 ? std::string(" (como otra celda)")
                          : " (como otras " + std::to_string(more) + " celdas)") +
             ". GuArde de nuevo la hoja con los valores: sin marcar \"Guardar fOrmulas de celdas en lugar de valores "
             "calculados\"";
    });
  }
  if (traces.decimalZeroLine() != 0) {
    warnings.add(Aviso::kDecimalZero, [&] {
      return "LInea " + std::to_string(traces.decimalZeroLine()) +
             ": horas \"0.0\", como las escribe pandas en una columna de nUmeros con celdas vacIas; vortem no las "
             "lee como \"0\" y pone los tOpicos en otros grupos (vea cada lInea). GuArdelo con to_csv(..., "
             "float_format='%g'), que las escribe \"0\"";
    });
  }
  if (traces.euroLine() != 0) {
    warnings.add(Aviso::kLatin9, [&] {
      return "LInea " + std::to_string(traces.euroLine()) + ": " + quoted(traces.euroText()) +
             ": el byte 0xA4 junto a un nUmero es el euro en ISO-8859-15 (Latin-9), pero vortem lee el archivo como "
             "Windows-1252, donde 0xA4 es otro signo, y la pAgina no muestra el euro. GuArdelo de nuevo como \"CSV "
             "UTF-8 (delimitado por comas)\"";
    });
  }
}

void printUnreadColumns(const std::vector<std::string>& names, const std::vector<std::size_t>& first,
                        std::ostream& out) {
  for (std::size_t i = 0; i < first.size() && i < names.size(); ++i) {
    if (first[i] == 0) continue;
    out << "vortem no lee la columna " << i + 11 << ", " << quoted(names[i])
        << " en la cabecera: su texto (desde la lInea " << first[i] << ") no llega a la pAgina.\n";
  }
}
