#include "diagnosis/file_checks.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "csv/line_scanner.h"
#include "diagnosis/cells.h"
#include "diagnosis/display.h"
#include "diagnosis/typed_form.h"
#include "encoding/utf8.h"

namespace {

const std::size_t kLook = 64 << 10;  // bytes of the file's start looked at
const char kSaveAs[] = "GuArdelo de nuevo como \"CSV UTF-8 (delimitado por comas)\"";

// UTF-16 text of mostly ASCII has a NUL byte beside nearly every other one.
const char* utf16Of(const std::string& start) {
  if (start.size() >= 2) {
    const unsigned char a = static_cast<unsigned char>(start[0]), b = static_cast<unsigned char>(start[1]);
    if (a == 0xFF && b == 0xFE) return "UTF-16 LE";
    if (a == 0xFE && b == 0xFF) return "UTF-16 BE";
  }
  const std::size_t n = std::min<std::size_t>(start.size(), 512) & ~std::size_t{1};
  if (n < 8) return nullptr;
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < n; i += 2) {
    even += start[i] == '\0';
    odd += start[i + 1] == '\0';
  }
  if (odd * 10 >= n / 2 * 8 && even * 10 < n / 2) return "UTF-16 LE";
  if (even * 10 >= n / 2 * 8 && odd * 10 < n / 2) return "UTF-16 BE";
  return nullptr;
}

// How often `c` stands in `line` outside quotes.
std::size_t countOutsideQuotes(std::string_view line, char c) {
  std::size_t count = 0;
  bool quoted = false;
  for (const char ch : line) {
    if (ch == '"') quoted = !quoted;
    count += !quoted && ch == c;
  }
  return count;
}

// The lines of `start`, at most `most`, less their line ends; the last is
// left out where the start may have cut it.
std::vector<std::string_view> linesOf(const std::string& start, bool whole, std::size_t most) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (lines.size() < most && at < start.size()) {
    std::size_t lf = start.find('\n', at);
    if (lf == std::string::npos) {
      if (!whole) break;
      lf = start.size();
    }
    std::string_view line(start.data() + at, lf - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = lf + 1;
  }
  return lines;
}

// A spreadsheet set to a language that writes decimals with a comma saves
// its "CSV" with semicolons; "Text (tab delimited)" with tabs.
char separatorOf(const std::vector<std::string_view>& lines) {
  for (const char candidate : {';', '\t'}) {
    std::size_t votes = 0;
    std::string csv;
    for (const std::string_view line : lines) {
      std::size_t columns = 0;
      csv_core::scanLine(line.data(), line.data() + line.size(), csv,
                         [&](std::size_t i, const std::string&) { columns = i; });
      votes += columns < 10 && countOutsideQuotes(line, candidate) >= 9;
    }
    if (!lines.empty() && votes * 2 >= lines.size()) return candidate;
  }
  return ',';
}

// A first line that reads as a row: a number, an area code or a unit name,
// a kind k, t or o.
void headerRow(std::string_view line, FormaDelArchivo& forma) {
  // Excel's "CSV UTF-8" begins with a byte order mark.
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  const std::vector<std::string> fields = cellsOf(line);
  if (fields.size() < 5 || !isNumber(fields[0]) || (fields[1].empty() && fields[2].empty()) || !isKind(fields[4]))
    return;
  forma.header_is_row = true;
  forma.header_area = fields[1];
  forma.header_name = fields[2];
}

// What vortem never reads after a Ctrl-Z at `offset`: whether any text
// (more than line ends and Ctrl-Z bytes), and how many lines come after the
// Ctrl-Z's own.
struct Perdido {
  bool text = false;
  std::size_t lines = 0;
};

Perdido lostAfter(const std::string& path, std::uint64_t offset) {
  Perdido lost;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return lost;
  std::vector<char> block(kLook);
  std::uint64_t at = 0;
  bool own_line_ended = false, open_line = false;
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), file)) != 0;) {
    for (std::size_t i = 0; i < n; ++i, ++at) {
      if (at <= offset) continue;  // the Ctrl-Z and what came before it
      const char c = block[i];
      if (c == '\n') {
        lost.lines += own_line_ended;
        own_line_ended = true;
        open_line = false;
      } else {
        open_line = own_line_ended;
      }
      lost.text = lost.text || (c != '\n' && c != '\r' && c != 0x1A);
    }
  }
  (void)std::fclose(file);
  lost.lines += open_line;
  return lost;
}

// Old Mac spreadsheets write their accents as bytes 0x80 to 0x9F (á 0x87,
// é 0x8E, ñ 0x96), where Windows-1252 has signs and UTF-8 only the middle
// of a character: such a byte between two letters is an accented letter of
// Mac Roman.
bool macRoman(const std::string& start) {
  if (isUtf8(start)) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t mac = 0, latin = 0;
  for (std::size_t i = 1; i + 1 < start.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(start[i]);
    if (b < 0x80 || !letter(start[i - 1]) || !letter(start[i + 1])) continue;
    // 0x81 and 0x82, capitals in Mac Roman, are small letters of code page
    // 850 ("ü", "é").
    if (b < 0x83)
      continue;
    else if (b < 0xA0)
      ++mac;
    else
      ++latin;
  }
  return mac >= 2 && mac > latin;
}

// MS-DOS's code page 850, which Excel's "CSV (MS-DOS)" writes, has its
// accented small letters at 0x81, 0x82 and 0xA0 to 0xA5 (a 0xA0, e 0x82,
// o 0xA2, n 0xA4), where Windows-1252 has a hard space and signs, and its
// own letters at 0xC0 and up: such bytes between two letters, the signs
// among them too, are accents of code page 850.
bool codePage850(const std::string& start) {
  if (isUtf8(start)) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t dos = 0, signs = 0, latin = 0;
  for (std::size_t i = 1; i + 1 < start.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(start[i]);
    if (b < 0x80 || !letter(start[i - 1]) || !letter(start[i + 1])) continue;
    // 0x81 and 0x82 are code page 850's "ü" and "é", and in Windows-1252
    // signs no word holds.
    if (b == 0x81 || b == 0x82 || (b >= 0xA0 && b <= 0xA5)) {
      ++dos;
      signs += b != 0xA0;  // a hard space alone may stand between two words
    } else if (b >= 0xC0) {
      ++latin;
    }
  }
  return signs >= 2 && dos > latin;
}

}  // namespace

FormaDelArchivo mirarArchivo(const std::string& path) {
  FormaDelArchivo forma;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return forma;
  std::string start(kLook, '\0');
  start.resize(std::fread(&start[0], 1, start.size(), file));
  const bool whole = start.size() < kLook;
  (void)std::fclose(file);
  if (const std::size_t z = start.find('\x1A'); z != std::string::npos) start.resize(z);

  forma.utf16 = utf16Of(start);
  if (forma.utf16 != nullptr) return forma;
  // Records ended by CR alone, where a cell may still hold an LF: old Mac
  // spreadsheets write them so.
  std::size_t lone_crs = 0, lfs = 0;
  for (std::size_t i = 0; i < start.size(); ++i) {
    lfs += start[i] == '\n';
    lone_crs += start[i] == '\r' && i + 1 < start.size() && start[i + 1] != '\n';
  }
  forma.cr_only = lone_crs > lfs;
  if (forma.cr_only) return forma;
  forma.mac_roman = macRoman(start);
  forma.cp850 = !forma.mac_roman && codePage850(start);
  const std::vector<std::string_view> lines = linesOf(start, whole, 10);
  forma.separator = separatorOf(lines);
  if (forma.separator != ',' || lines.empty()) return forma;
  headerRow(lines.front(), forma);
  std::vector<std::string> header = cellsOf(lines.front());
  // A title above the header: vortem skips only the first line.
  const std::size_t kNamed = 5;
  for (std::size_t i = 1; i < lines.size() && i < 5 && columnasNombradas(header) < kNamed; ++i) {
    std::vector<std::string> cells = cellsOf(lines[i]);
    if (columnasNombradas(cells) < kNamed) continue;
    forma.header_line = i + 1;
    header = std::move(cells);
  }
  if (header.size() > 10) forma.extra_columns.assign(header.begin() + 10, header.end());
  forma.corrimiento = corrimientoDe(linesOf(start, whole, 2000));
  return forma;
}

void checkFile(const FormaDelArchivo& forma, const std::string& path, const Checks& checks, const Units& units,
               const std::function<bool(std::string_view, std::string_view)>& shown, Warnings& warnings) {
  if (forma.utf16 != nullptr) {
    warnings.add(Aviso::kUtf16, [&] {
      return std::string("El archivo estA en ") + forma.utf16 +
             " (\"Texto Unicode\"); vortem lee sus bytes de uno en uno y no ve sus columnas ni sus temas. " + kSaveAs;
    });
    return;
  }
  if (forma.separator != ',') {
    warnings.add(Aviso::kSeparator, [&] {
      return std::string("El archivo separa las columnas con ") +
             (forma.separator == ';' ? "\";\" (como guarda el CSV una hoja de cAlculo en castellano)"
                                     : "tabuladores (\"Texto delimitado por tabulaciones\")") +
             ", no con comas; vortem sOlo separa en las comas, y las columnas que ve no son las de la hoja. " +
             (forma.separator == ';'
                  ? "GuArdelo de nuevo con comas: en LibreOffice, \"Texto CSV\" con el separador \",\"; en Excel, "
                    "\"CSV UTF-8\" tras poner \",\" como separador de listas en la configuraciOn regional de Windows"
                  : kSaveAs);
    });
    return;
  }
  if (forma.cr_only) {
    warnings.add(Aviso::kCrOnly, [] {
      return std::string(
          "Las lIneas del archivo terminan sOlo en CR (retorno de carro), como las guarda un Mac antiguo; vortem "
          "sOlo corta las lIneas en LF y no ve las filas como son. GuArdelo de nuevo como \"CSV UTF-8 (delimitado "
          "por comas)\"");
    });
    return;
  }
  if (forma.corrimiento.columnas != 0)
    warnings.add(Aviso::kShifted, [&] { return avisoDeCorrimiento(forma.corrimiento); });
  if (forma.mac_roman) {
    warnings.add(Aviso::kMacRoman, [&] {
      return std::string("El archivo parece estar en Mac Roman (el de un Mac antiguo): vortem escribe sus acentos ") +
             "como otros signos en la pAgina. " + kSaveAs;
    });
  }
  if (forma.cp850) {
    warnings.add(Aviso::kCp850, [&] {
      return std::string("El archivo parece estar en la pAgina de cOdigos 850 de MS-DOS (la del \"CSV (MS-DOS)\" de ") +
             "Excel): vortem lo lee como Windows-1252 y escribe sus acentos como otros signos en la pAgina, y los " +
             "nombres con acentos no se escriben en la lInea de comandos como vortem los busca. " + kSaveAs;
    });
  }
  if (forma.header_line != 0) {
    warnings.add(Aviso::kTitleAbove, [&] {
      const std::string line = std::to_string(forma.header_line);
      return "LInea " + line + ": es la cabecera, con los nombres de las columnas, pero vortem sOlo salta la " +
             "primera lInea y lee la " + line + " como una fila. Quite las lIneas de tItulo de encima de la cabecera";
    });
  }
  if (forma.header_is_row && shown(forma.header_area, forma.header_name)) {
    warnings.add(Aviso::kHeaderIsRow, [&] {
      return "LInea 1: es una fila de " + tecleable(forma.header_area + "/" + forma.header_name) +
             ", no una cabecera; vortem salta siempre la primera lInea y esa fila no llega a la pAgina. "
             "Ponga encima una lInea de cabecera";
    });
  }
  checkExports(checks.traces(), warnings);
  const auto ctrl_z = checks.ctrlZ();
  if (ctrl_z.first != 0) {
    const Perdido lost = lostAfter(path, ctrl_z.second);
    if (lost.text) {
      warnings.add(Aviso::kCtrlZ, [&] {
        return "LInea " + std::to_string(ctrl_z.first) +
               ": un byte Ctrl-Z (fin de archivo de MS-DOS); vortem deja de leer ahI y no lee " +
               (lost.lines == 0   ? std::string("el resto de la lInea")
                : lost.lines == 1 ? std::string("la lInea que sigue")
                                  : "las " + std::to_string(lost.lines) + " lIneas que siguen") +
               ". QuItelo";
      });
    }
  }
  const std::size_t utf8 = checks.firstLine(Codificacion::kUtf8);
  const std::size_t windows1252 = checks.firstLine(Codificacion::kWindows1252);
  if (utf8 != 0 && windows1252 != 0) {
    warnings.add(Aviso::kMixedEncodings, [&] {
      return "El archivo mezcla UTF-8 (desde la lInea " + std::to_string(utf8) + ") y Windows-1252 (desde la lInea " +
             std::to_string(windows1252) + "); la pAgina de un curso con textos de las dos serA UTF-8, " +
             "con los de Windows-1252 convertidos; mejor, guarde de nuevo todo el archivo como \"CSV UTF-8 " +
             "(delimitado por comas)\"";
    });
  }
  if (units.all().empty()) {
    warnings.add(Aviso::kNoRows, [] {
      return std::string("El archivo no tiene filas de datos; vortem no encuentra ningUn tema en El");
    });
  }
}
