#include "diagnosis/unit_checks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/exports.h"
#include "diagnosis/names.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What a reader cannot see of one part of a name: blanks at its ends or
// doubled, control characters; or that it is empty.
void unseen(std::string_view text, const char* part, const char* empty, bool dos, std::vector<std::string>& out) {
  if (text.empty()) {
    out.push_back(empty);
    return;
  }
  // Most names are printable ASCII with single blanks inside: one look.
  bool plain = !isBlank(text.front()) && !isBlank(text.back());
  for (std::size_t i = 0; plain && i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    plain = c >= 0x20 && c < 0x7F && c != '"' && c != '$' && c != '`' && c != '\\' &&
            !(c == ' ' && i > 0 && text[i - 1] == ' ');
  }
  if (plain) return;
  const auto add = [&](const char* what) { out.push_back(std::string(part) + what); };
  if (isBlank(text.front())) add(" empieza con un blanco");
  if (isBlank(text.back())) add(" termina en un blanco");
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if (isBlank(text[i]) && isBlank(text[i - 1])) {
      add(" tiene blancos dobles");
      break;
    }
  }
  if (!dos && tieneControl(text)) add(" tiene caracteres de control, que no se ven ni se escriben");
  const Invisibles invisibles = invisiblesDe(text);
  if (invisibles.no_break_space && !dos) add(" tiene un espacio duro (<U+00A0>), que parece un blanco y no lo es");
  if (invisibles.combining) add(" tiene acentos escritos aparte de su letra, como los copia un PDF o un Mac");
  if (invisibles.invisible != 0) add(" tiene caracteres que no se ven, como los copia una pAgina web");
  // Inside double quotes a shell still reads these: the name must be typed
  // between single quotes.
  if (text.find_first_of("\"$`\\") != std::string_view::npos)
    add(" tiene \", $, ` o \\, que la lInea de comandos lee aparte");
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : separator) + parts[i];
  return out;
}

void names(const Unit& unit, bool dos, Warnings& warnings) {
  std::vector<std::string> found;
  unseen(unit.area(), "el Area", "el Area estA vacIa", dos, found);
  unseen(unit.name(), "el nombre", "el nombre estA vacIo", dos, found);
  if (found.empty()) return;
  warnings.add(Aviso::kName, [&] {
    return unitOf(unit) + ": " + joined(found, "; ") +
           "; vortem sOlo lo encuentra con el argumento escrito exactamente asI";
  });
}

// Units whose names fold to the same form: a reader takes them for one.
// Sorted by the hash of that form, so that alike units stand together.
void lookAlikes(const Units& units, Warnings& warnings) {
  std::vector<std::pair<std::uint64_t, std::size_t>> hashes;  // hash, unit
  for (std::size_t i = 0; i < units.all().size(); ++i) {
    const Unit& unit = units.all()[i];
    if (unit.shown && !unit.phantom()) hashes.emplace_back(plegadoHash(unit.area(), unit.name()), i);
  }
  std::sort(hashes.begin(), hashes.end());
  std::vector<std::pair<std::size_t, std::size_t>> alike;  // later unit, earlier unit
  for (std::size_t i = 0; i < hashes.size();) {
    std::size_t j = i + 1;
    while (j < hashes.size() && hashes[j].first == hashes[i].first) ++j;
    // Each unit of the run against the first of its own form before it.
    for (std::size_t b = i + 1; b < j; ++b) {
      const Unit& unit = units.all()[hashes[b].second];
      const std::string key = plegado(unit.area(), unit.name());
      for (std::size_t a = i; a < b; ++a) {
        const Unit& other = units.all()[hashes[a].second];
        if (plegado(other.area(), other.name()) != key) continue;  // only the hashes are alike
        alike.emplace_back(hashes[b].second, hashes[a].second);
        break;
      }
    }
    i = j;
  }
  // Told in catalogue order.
  std::sort(alike.begin(), alike.end());
  for (const auto& pair : alike) {
    const Unit& unit = units.all()[pair.first];
    const Unit& other = units.all()[pair.second];
    warnings.add(Aviso::kLookAlike, [&] {
      return unitOf(other) + " y " + unitOf(unit) + ": sOlo difieren en " +
             diferencias(other.area(), other.name(), unit.area(), unit.name()) + "; para vortem son dos temas";
    });
  }
}

}  // namespace

std::string unitOf(const Unit& unit) { return unit.typedForm() + " (" + describe(unit.places) + ")"; }

void checkUnits(const Units& units, Warnings& warnings, bool dos) {
  for (const Unit& unit : units.all()) {
    // Lines cut at a comma in the name are told as such, and so is a
    // formula saved in place of a name.
    if (!unit.shown || unit.phantom() || unit.cut_rows >= unit.rows) continue;
    if (pareceFormula(unit.area()) || pareceFormula(unit.name())) continue;
    if (!unit.reachesPage()) {
      warnings.add(Aviso::kNeverFound,
                   [&] { return unitOf(unit) + ": sOlo tiene filas de tipo desconocido; vortem no lo encuentra"; });
      continue;
    }
    if (unit.slashInArea()) {
      warnings.add(Aviso::kUnnameable, [&] {
        return unitOf(unit) + ": el Area tiene \"/\"; vortem parte el nombre en la primera y no lo encuentra";
      });
    } else if (unit.dropped()) {
      warnings.add(Aviso::kUnnameable,
                   [&] { return unitOf(unit) + ": tiene \"))\"; vortem ignora un argumento asI y no lo busca"; });
    }
    names(unit, dos, warnings);
    if (unit.utf8_line != 0 && unit.windows1252_line != 0) {
      warnings.add(Aviso::kUnitEncodings, [&] {
        return unitOf(unit) + ": filas en UTF-8 (lInea " + std::to_string(unit.utf8_line) +
               ") y en Windows-1252 (lInea " + std::to_string(unit.windows1252_line) +
               "); la pAgina serA UTF-8, con las filas en Windows-1252 convertidas; mejor, guarde de nuevo todo " +
               "el archivo como \"CSV UTF-8 (delimitado por comas)\"";
      });
    }
    if (unit.passes > 1) {
      warnings.add(Aviso::kPasses, [&] {
        return unitOf(unit) + ": filas fuera de orden (texto, Core-Tier1, Core-Tier2, Elective, objetivos); " +
               "vortem lo escribe en " + std::to_string(unit.passes) + " pasadas, la segunda desde la lInea " +
               std::to_string(unit.second_pass);
      });
    }
    if (unit.count(Group::kText) == 0) {
      warnings.add(Aviso::kNoText, [&] { return unitOf(unit) + ": no tiene fila de texto (k)"; });
    } else if (unit.empty_texts != 0) {
      warnings.add(Aviso::kEmptyText, [&] {
        return unitOf(unit) + ": su texto (k) de la lInea " + std::to_string(unit.first_empty_text) + " estA vacIo";
      });
    }
  }
  lookAlikes(units, warnings);
}
