#include "diagnosis/answers.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "catalogue/selection.h"
#include "diagnosis/display.h"
#include "diagnosis/exports.h"
#include "diagnosis/names.h"
#include "diagnosis/search.h"
#include "diagnosis/typed_form.h"
#include "diagnosis/unit_checks.h"

namespace {

const std::size_t kMostAlike = 5;
// Units made up by formulas that an answer names; one more tells there are more.
const std::size_t kMostMadeUp = 5;

std::size_t hashOf(const std::string& text) { return std::hash<std::string>()(text); }

}  // namespace

const Unit* encontrado(const TemaBuscado& tema, const Units& units, const std::string** forma) {
  const Unit* unit = nullptr;
  const std::string* found = BuscarTema(tema, [&](const std::string& f) {
    const std::pair<std::string, std::string> key = partirTema(f);
    unit = units.find(key.first, key.second);
    return unit != nullptr && unit->reachesPage();
  });
  if (forma != nullptr) *forma = found;
  return found != nullptr ? unit : nullptr;
}

void Answers::fold() {
  if (!whole_.empty() || units_.all().empty()) return;
  for (const Unit& unit : units_.all()) {
    whole_.push_back(hashOf(plegado(unit.area(), unit.name())));
    names_.push_back(hashOf(plegado(unit.name())));
  }
}

bool Answers::print(const std::vector<Argumento>& argumentos, std::ostream& out) {
  bool all = true;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    if (i == 0) out << "\n";
    all = answer(argumentos[i], out) && all;
  }
  return all;
}

// The units a reader takes for `unit` (folded, the same), but `unit`.
std::vector<const Unit*> Answers::twins(const Unit& unit) {
  fold();
  std::vector<const Unit*> found;
  const std::string whole = plegado(unit.area(), unit.name());
  const std::size_t hash = hashOf(whole);
  for (std::size_t i = 0; i < units_.all().size(); ++i) {
    const Unit& u = units_.all()[i];
    if (&u != &unit && whole_[i] == hash && u.findable() && plegado(u.area(), u.name()) == whole) found.push_back(&u);
  }
  return found;
}

namespace {

bool holds(const Places& places, std::size_t line) {
  for (std::size_t i = 0; i < places.count && i < Places::kKept; ++i)
    if (places.first[i].first <= line && line <= places.first[i].second) return true;
  return false;
}

// Whether `part` is `unit`'s own, or a reference to a line that `held`
// holds.
bool refersTo(std::string_view part, std::string_view own, const std::vector<const Unit*>& held) {
  if (part == own) return true;
  const std::size_t line = lineaReferida(part);
  return line != 0 && std::any_of(held.begin(), held.end(), [&](const Unit* u) { return holds(u->places, line); });
}

}  // namespace

std::vector<const Unit*> Answers::madeUp(const Unit& unit) {
  if (!formulas_found_) {
    formulas_found_ = true;
    for (const Unit& u : units_.all())
      if (pareceFormula(u.area()) || pareceFormula(u.name())) formulas_.push_back(&u);
  }
  // "=C21" refers to line 21, whose name "=C20" refers to a line of the unit.
  std::vector<const Unit*> held = {&unit};
  std::vector<bool> taken(formulas_.size());
  for (bool more = true; more && held.size() <= kMostMadeUp + 1;) {
    more = false;
    for (std::size_t i = 0; i < formulas_.size() && held.size() <= kMostMadeUp + 1; ++i) {
      const Unit* u = formulas_[i];
      if (taken[i] || u == &unit || !refersTo(u->area(), unit.area(), held) || !refersTo(u->name(), unit.name(), held))
        continue;
      taken[i] = more = true;
      held.push_back(u);
    }
  }
  held.erase(held.begin());
  return held;
}

bool Answers::notFound(std::ostream& out) const {
  if (!nota_.empty()) out << "  (" << nota_ << ")\n";
  return false;
}

// As for vortem's own units below: the same when folded, or the same name;
// else those that hold the argument, or the closest.
bool Answers::suggestMeant(const Argumento& argumento, std::ostream& out) const {
  if (meant_ == nullptr || meant_->all().empty()) return false;
  const std::pair<std::string, std::string> mine = partirTema(argumento.texto);
  const std::string whole = plegado(mine.first, mine.second), name = plegado(mine.second);
  std::vector<const Unit*> alike;
  for (int pass = 0; pass < 2 && alike.empty(); ++pass) {
    for (const Unit& u : meant_->all()) {
      if (alike.size() == kMostAlike) break;
      if (u.findable() && (pass == 0 ? plegado(u.area(), u.name()) == whole : plegado(u.name()) == name))
        alike.push_back(&u);
    }
  }
  if (!alike.empty()) {
    out << ". El archivo tiene, donde vortem no lo lee porque " << why_ << ":\n";
    for (const Unit* u : alike)
      out << unitOf(*u) << ": difiere en " << diferencias(mine.first, mine.second, u->area(), u->name(), false) << "\n";
    return true;
  }
  std::vector<const Unit*> near;
  for (const Unit& u : meant_->all()) {
    if (near.size() == kMostAlike) break;
    if (u.findable() && plegado(u.area(), u.name()).find(whole) != std::string::npos) near.push_back(&u);
  }
  if (near.empty()) near = closest(argumento.texto, *meant_);
  if (near.empty()) return false;
  out << ". QuizA quiso decir uno de los temas que el archivo tiene donde vortem no los lee porque " << why_ << ":\n";
  for (const Unit* u : near) out << unitOf(*u) << "\n";
  return true;
}

bool Answers::answer(const Argumento& argumento, std::ostream& out) {
  const TemaBuscado& tema = argumento.tema;
  out << tecleable(argumento.texto) << ": ";
  if (tema.tecleado.find("))") != std::string::npos) {
    out << "vortem no lo busca: ignora todo argumento que tenga \"))\".\n";
    return false;
  }
  const std::string* forma = nullptr;
  if (const Unit* unit = encontrado(tema, units_, &forma)) {
    out << "vortem lo encuentra";
    if (forma != &tema.formas.front()) {
      // Windows' code page made a plain letter, or '?', of one it lacks.
      if (codificacionDe(*forma) == Codificacion::kAscii)
        out << " como \"" << mostrar(*forma) << "\", que es como Windows le pasa el argumento, sin las letras que "
            << "su pAgina de cOdigos no tiene";
      else
        out << ", escrito en " << nombreDe(codificacionDe(*forma)) << " como lo tiene el catAlogo";
    }
    out << " (" << describe(unit->places) << ").\n";
    // A unit that only looks the same stays off the page.
    const std::vector<const Unit*> others = twins(*unit);
    for (const Unit* other : others) {
      out << "  Pero el catAlogo tiene tambiEn " << unitOf(*other) << ", que sOlo difiere en "
          << diferencias(unit->area(), unit->name(), other->area(), other->name())
          << "; vortem no lo pone en la pAgina.\n";
    }
    // A unit that only lines cut out of a cell make is no unit of the sheet.
    if (unit->phantom()) {
      out << "  Pero sus filas son lIneas que un salto de lInea dentro de una celda separO de la suya (vea los "
             "avisos): no es un tema de la hoja.\n";
      return false;
    }
    // Rows whose name a formula saved as text made another unit.
    const std::vector<const Unit*> made = madeUp(*unit);
    if (!made.empty()) {
      out << "  Pero otras filas suyas tienen una fOrmula guardada como texto en lugar del nombre, y vortem las pone "
             "en otros temas (vea los avisos): ";
      for (std::size_t i = 0; i < made.size() && i < kMostMadeUp; ++i) out << (i == 0 ? "" : ", ") << unitOf(*made[i]);
      out << (made.size() > kMostMadeUp ? "...\n" : ".\n");
    }
    return others.empty() && made.empty();
  }
  out << "vortem no lo encuentra";
  // A unit the file holds, which vortem reads otherwise.
  if (const Unit* meant = meant_ != nullptr ? encontrado(tema, *meant_) : nullptr) {
    out << " porque " << why_ << "; el tema estA en el archivo en "
        << (meant->places.count == 1 && meant->places.first[0].first == meant->places.first[0].second ? "la " : "las ")
        << describe(meant->places) << ".\n";
    return false;
  }
  // A unit of these very bytes that vortem still cannot find.
  const std::pair<std::string, std::string> typed = partirTema(tema.tecleado);
  if (const Unit* same = units_.find(typed.first, typed.second)) {
    out << ": sus filas (" << describe(same->places) << ") son todas de tipo desconocido.\n";
    return notFound(out);
  }
  for (const Unit& u : units_.all()) {
    if (u.slashInArea() && u.typed() == tema.tecleado) {
      out << ": el catAlogo lo tiene con \"/\" en el Area (" << describe(u.places)
          << "), y vortem parte el argumento en la primera \"/\".\n";
      return notFound(out);
    }
  }
  // vortem's own units, where it reads none as meant, would only mislead.
  if (misread_ && meant_ != nullptr && !meant_->all().empty()) {
    if (!suggestMeant(argumento, out)) out << ", ni se le parece ningUn tema.\n";
    return notFound(out);
  }
  // Units a reader takes for this one: the same when folded, or the same
  // name in another area.
  fold();
  const std::pair<std::string, std::string> mine = partirTema(argumento.texto);
  const std::string whole = plegado(mine.first, mine.second), name = plegado(mine.second);
  const std::size_t whole_hash = hashOf(whole), name_hash = hashOf(name);
  std::vector<const Unit*> alike;
  for (int pass = 0; pass < 2 && alike.empty(); ++pass) {
    for (std::size_t i = 0; i < units_.all().size() && alike.size() < kMostAlike; ++i) {
      const Unit& u = units_.all()[i];
      if (!u.findable() || (pass == 0 ? whole_[i] != whole_hash : names_[i] != name_hash)) continue;
      if (pass == 0 ? plegado(u.area(), u.name()) == whole : plegado(u.name()) == name) alike.push_back(&u);
    }
  }
  if (!alike.empty()) {
    out << ". El catAlogo tiene:\n";
    // The encoding is no difference: vortem looks the argument up in both.
    for (const Unit* u : alike)
      out << unitOf(*u) << ": difiere en " << diferencias(mine.first, mine.second, u->area(), u->name(), false) << "\n";
    return notFound(out);
  }
  // Units whose typed form holds the argument, as a search finds them; else
  // the closest ones.
  std::vector<const Unit*> near;
  for (const Unit& u : units_.all()) {
    if (near.size() == kMostAlike) break;
    if (u.findable() && plegado(u.area(), u.name()).find(whole) != std::string::npos) near.push_back(&u);
  }
  if (near.empty()) near = closest(argumento.texto, units_);
  if (near.empty()) {
    if (!suggestMeant(argumento, out)) out << ", ni se le parece ningUn tema.\n";
    return notFound(out);
  }
  out << ". QuizA quiso decir:\n";
  for (const Unit* u : near) out << u->typedForm() << "\n";
  return notFound(out);
}

bool Answers::course(const Argumento& curso, std::ostream& out) {
  const Unit* unit = encontrado(curso.tema, units_);
  if (unit == nullptr) return true;
  out << "\nvortem toma por nombre del curso " << tecleable(curso.texto) << ", que es un tema del catAlogo ("
      << describe(unit->places)
      << "): no lo pone en la pAgina. Escriba primero el nombre del curso y luego los temas.\n";
  return false;
}
