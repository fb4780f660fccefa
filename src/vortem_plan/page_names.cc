/*
 * Derives the file name of each course's page, and reads and writes the list of pages this program
 * wrote. raizDe turns a course name into an ASCII stem, and fitted caps it at 100 characters
 * together with its suffix and ".htm". nombrarPaginas reuses the names of the last run before
 * numbering new ones, and skips occupied names and index.htm regardless of case. escribirLista and
 * leerLista write and read the list, one tab-separated line per page, with the course name
 * escaped. porciento percent-encodes a name for use in a link.
 */
#include "vortem_plan/page_names.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "diagnosis/names.h"
#include "encoding/ascii.h"

// It ends in ".txt", so esNombreDePagina never takes the list for a page.
const char kLista[] = ".vortem-plan.txt";

namespace {

const std::size_t kMostCharacters = 100;
const char kExtension[] = ".htm";
const char kFirstLine[] = "# Paginas de cursos que vortem-plan escribio en esta carpeta: archivo, tabulador, curso.";

// Only ASCII: no byte of a multibyte character is a letter or a digit here.
bool letterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Names Windows gives its devices, with any extension, and the programme's
// own page.
bool reserved(const std::string& stem) {
  const std::string name = asciiLower(stem);
  if (name == "con" || name == "prn" || name == "aux" || name == "nul" || name == "index") return true;
  // Four characters with a digit last cover "com0" to "com9" and "lpt0" to "lpt9".
  return name.size() == 4 && (name.compare(0, 3, "com") == 0 || name.compare(0, 3, "lpt") == 0) && name[3] >= '0' &&
         name[3] <= '9';
}

// `stem` cut to leave room for `suffix` and the extension, on no dash.
std::string fitted(std::string stem, const std::string& suffix) {
  // With the suffix "-12", the stem keeps at most 100 - 4 - 3 = 93 characters.
  const std::size_t room = kMostCharacters - (sizeof kExtension - 1) - suffix.size();
  if (stem.size() > room) stem.resize(room);
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  return stem + suffix + kExtension;
}

// Whether `archivo` is `stem` with a number, or none.
bool ofStem(const std::string& archivo, const std::string& stem) {
  // A name is of a stem where it equals the stem fitted with no number, or with "-N" where N has
  // one to six digits and no leading zero.
  if (archivo == fitted(stem, "")) return true;
  const std::size_t extension = sizeof kExtension - 1;
  const std::size_t dash = archivo.rfind('-');
  if (dash == std::string::npos || archivo.size() < dash + 1 + extension) return false;
  const std::string number = archivo.substr(dash + 1, archivo.size() - extension - dash - 1);
  if (number.empty() || number.size() > 6 || number[0] == '0' ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // Rebuilding the name with fitted checks it against the same cut, so the reused name of a long
  // stem must have been shortened for that very suffix.
  return archivo == fitted(stem, "-" + number);
}

}  // namespace

std::string raizDe(const std::string& curso) {
  std::string stem;
  // Every run of other characters becomes one dash. For text that sinAcentos returns as "Algebra I
  // (2)", the stem is "Algebra-I-2": '(' adds nothing after a dash, and the trailing ')' dash is
  // trimmed below.
  for (const char c : sinAcentos(curso)) {
    if (letterOrDigit(c) || c == '_')
      stem += c;
    else if (!stem.empty() && stem.back() != '-')
      stem += '-';
  }
  while (!stem.empty() && (stem.back() == '-' || stem.back() == '_')) stem.pop_back();
  while (!stem.empty() && stem.front() == '_') stem.erase(0, 1);
  if (stem.empty()) stem = "curso";
  // "con" becomes "con-curso", and "index" becomes "index-curso", so no course takes the
  // programme's page.
  if (reserved(stem)) stem += "-curso";
  return stem;
}

bool esNombreDePagina(const std::string& archivo) {
  const std::size_t extension = sizeof kExtension - 1;
  // The name needs at least one character before ".htm", and at most 100 characters in all, as
  // fitted makes them.
  if (archivo.size() <= extension || archivo.size() > kMostCharacters) return false;
  if (archivo.compare(archivo.size() - extension, extension, kExtension) != 0) return false;
  const std::string stem = archivo.substr(0, archivo.size() - extension);
  if (reserved(stem)) return false;
  // Any character in the stem other than an ASCII letter, a digit, '_' or '-' rules the name out,
  // a second dot included.
  return std::all_of(stem.begin(), stem.end(), [](char c) { return letterOrDigit(c) || c == '_' || c == '-'; });
}

std::vector<std::string> nombrarPaginas(const std::vector<std::string>& cursos,
                                        const std::vector<std::pair<std::string, std::string>>& previos,
                                        const std::set<std::string>& ocupados) {
  std::vector<std::string> nombres(cursos.size());
  std::set<std::string> used = ocupados;
  used.insert("index.htm");
  // First the names the last run gave, where they still fit their course:
  // the course as it was, then the course renamed in its capitals only (a
  // second file that differs from the first in case alone would be one
  // file on Windows).
  std::unordered_multimap<std::string, const std::string*> by_course, by_lower;
  for (const auto& previo : previos) {
    by_course.emplace(previo.second, &previo.first);
    by_lower.emplace(asciiLower(previo.second), &previo.first);
  }
  // The exact pass runs over every course before the case-blind one, so a course whose name is
  // unchanged keeps its file ahead of another that differs from it only in case.
  for (const bool exact : {true, false}) {
    for (std::size_t i = 0; i < cursos.size(); ++i) {
      if (!nombres[i].empty()) continue;
      const std::string stem = asciiLower(raizDe(cursos[i]));
      const auto range = exact ? by_course.equal_range(cursos[i]) : by_lower.equal_range(asciiLower(cursos[i]));
      for (auto it = range.first; it != range.second; ++it) {
        const std::string& archivo = *it->second;
        // An old name is reused only while it is still a page name of the course's current stem,
        // so a course renamed beyond its capitals gets a new file.
        if (!esNombreDePagina(archivo) || !ofStem(asciiLower(archivo), stem)) continue;
        // The insert fails where the name is occupied, is index.htm, or was taken by an earlier
        // course, and the next candidate is tried.
        if (used.insert(asciiLower(archivo)).second) {
          nombres[i] = archivo;
          break;
        }
      }
    }
  }
  // Then the others, each stem's numbers counted on from the last taken.
  std::map<std::string, std::size_t> next;
  for (std::size_t i = 0; i < cursos.size(); ++i) {
    if (!nombres[i].empty()) continue;
    const std::string stem = raizDe(cursos[i]);
    // Counters are kept per lower-case stem. Two courses named "Fisica" take "Fisica.htm" and then
    // "Fisica-2.htm", the second starting at the n the first left.
    std::size_t& n = next.emplace(asciiLower(stem), 1).first->second;
    for (; nombres[i].empty(); ++n) {
      const std::string name = fitted(stem, n == 1 ? "" : "-" + std::to_string(n));
      if (used.insert(asciiLower(name)).second) nombres[i] = name;
    }
  }
  return nombres;
}

bool esLista(std::string_view text) {
  const std::string_view first(kFirstLine);
  // A CR or LF must follow the first line, so a file that holds only that line with no line end is
  // not a list.
  return text.substr(0, first.size()) == first && text.size() > first.size() &&
         (text[first.size()] == '\n' || text[first.size()] == '\r');
}

std::vector<std::pair<std::string, std::string>> leerLista(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> entries;
  while (!text.empty()) {
    // find gives npos on the last line, and min turns it into the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    // Comment lines, blank lines and lines with no tab are skipped, as below are file names that
    // are not page names.
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    const std::string archivo(line.substr(0, tab));
    if (!esNombreDePagina(archivo)) continue;
    std::string curso;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
      // A backslash at the very end of the line is kept as it is.
      if (line[i] != '\\' || i + 1 == line.size()) {
        curso += line[i];
        continue;
      }
      const char c = line[++i];
      // Any other escaped character stands for itself, so two backslashes read back as one.
      curso += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    entries.emplace_back(archivo, curso);
  }
  return entries;
}

void escribirLista(const std::vector<std::pair<std::string, std::string>>& paginas, std::ostream& out) {
  out << kFirstLine << "\n";
  for (const auto& pagina : paginas) {
    // A course name is one line of the list: its line breaks, tabs and
    // backslashes escaped as C writes them.
    out << pagina.first << "\t";
    for (const char c : pagina.second) {
      // With tabs escaped, the first tab is the only split between file and course. With LF and CR
      // escaped, each course stays on one line.
      if (c == '\\' || c == '\t' || c == '\n' || c == '\r')
        out << '\\' << (c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\');
      else
        out << c;
    }
    out << "\n";
  }
}

std::string porciento(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Letters, digits and "-._~" are kept. Every other byte, each byte of a multibyte character
    // included, becomes %XX in upper-case hex.
    if (letterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      const unsigned char b = static_cast<unsigned char>(c);
      out += '%';
      // The high four bits come first, so a space, 0x20, becomes "%20".
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}
