// The answer to a unit argument: whether vortem finds the unit with exactly
// those bytes, looked up as vortem looks it up, and where it does not, the
// units it was probably meant to be and what sets them apart. The diagnosis
// part tells what the catalogue is to a person and why a unit is not found;
// it writes its findings to a stream it is given and never to a file.
#ifndef VORTEM_DIAGNOSIS_ANSWERS_H_
#define VORTEM_DIAGNOSIS_ANSWERS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/lookup.h"
#include "diagnosis/units.h"

// A unit argument as the user gave it.
struct Argumento {
  TemaBuscado tema;   // as vortem looks it up
  std::string texto;  // as the user typed it, to show and compare: UTF-8 where the system keeps that
};

// The unit vortem finds for `tema`, or nullptr; `forma`, where given, is
// set to the form that found it.
const Unit* encontrado(const TemaBuscado& tema, const Units& units, const std::string** forma = nullptr);

// Answers each argument; returns whether vortem finds every one.
class Answers {
 public:
  // `nota`, where not empty, follows each answer of an argument not found.
  explicit Answers(const Units& units, std::string nota = "") : units_(units), nota_(std::move(nota)) {}
  // Units as the file meant them where vortem reads them otherwise (see
  // Relectura), and why vortem does not find them: an argument that finds
  // one is told where it stands and why, and one that vortem does not find
  // gets those alike or near among them. `misread`: vortem reads none of
  // the file as meant, and its own units are no suggestions.
  void meant(const Units& units, std::string why, bool misread = false) {
    meant_ = &units;
    why_ = std::move(why);
    misread_ = misread;
  }
  bool print(const std::vector<Argumento>& argumentos, std::ostream& out);
  // Tells, where the course name vortem takes is a unit it would find,
  // that the unit stays off the page; returns whether it is not.
  bool course(const Argumento& curso, std::ostream& out);

 private:
  bool answer(const Argumento& argumento, std::ostream& out);
  // Units alike when folded, by the hash of their whole folded form and of
  // their folded name: made the first time an argument is not found.
  void fold();

  bool notFound(std::ostream& out) const;
  // Writes the units as meant that are alike to the argument or near it,
  // after what vortem does not find; returns whether there were any.
  bool suggestMeant(const Argumento& argumento, std::ostream& out) const;
  // Other units a reader takes for `unit`: the same name, folded.
  std::vector<const Unit*> twins(const Unit& unit);
  // Units whose area or name is a formula saved as text that refers, at
  // the end of its references, to a line of `unit`: its rows that vortem
  // puts in units of their own.
  std::vector<const Unit*> madeUp(const Unit& unit);

  const Units& units_;
  std::string nota_;
  const Units* meant_ = nullptr;
  std::string why_;
  bool misread_ = false;
  std::vector<std::size_t> whole_, names_;
  // The units whose area or name reads as a formula, found once.
  std::vector<const Unit*> formulas_;
  bool formulas_found_ = false;
};

#endif  // VORTEM_DIAGNOSIS_ANSWERS_H_
