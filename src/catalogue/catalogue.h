// The catalogue: its rows in file order, duplicates kept. The catalogue part
// reads and holds knowledge units and picks them out; it never writes a
// page, talks to a console or asks the system anything but the file.
#ifndef VORTEM_CATALOGUE_CATALOGUE_H_
#define VORTEM_CATALOGUE_CATALOGUE_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "catalogue/knowledge_area.h"

// Holds copies of the rows it is given. A row's texts lie end to end in large
// blocks that never move, so that a row costs little more than the bytes of
// its texts and no allocation of its own (as a record with strings of its
// own, a typical row took some 370 bytes and two allocations).
class Catalogue {
 public:
  Catalogue() = default;
  Catalogue(std::initializer_list<KNOWLEDGE_AREA> rows);
  Catalogue(const Catalogue& other);
  Catalogue& operator=(const Catalogue& other);
  // A catalogue moved from is empty.
  Catalogue(Catalogue&& other);  // NOLINT(performance-noexcept-move-constructor): may throw, see the .cc
  Catalogue& operator=(Catalogue&& other) noexcept;

  // Appends a copy of `row`.
  void push_back(const Fila& row);
  void push_back(const KNOWLEDGE_AREA& row) { push_back(viewOf(row)); }

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // Row `i`, read in place: valid while the catalogue lives and is not
  // assigned to. It is a copy (const, so that no one writes to it thinking
  // it changes the catalogue).
  const Fila operator[](std::size_t i) const;
  // The first row of each run of rows of one unit (one area code and unit
  // name), in file order. A unit's rows usually stand together, so that a
  // walk over the units need not read every row.
  const std::vector<std::size_t>& runs() const { return runs_; }

  // Walks the rows in file order, each read in place.
  class const_iterator {
   public:
    const_iterator(const Catalogue& catalogue, std::size_t i) : catalogue_(&catalogue), i_(i) {}
    const Fila operator*() const { return (*catalogue_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

   private:
    const Catalogue* catalogue_;
    std::size_t i_;
  };
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }

 private:
  struct Row {
    std::int32_t ID_KU;
    std::int32_t NUM_SEC;
    char COD_T;
    const char* texts;  // the seven texts, each its length then its bytes
  };
  char* reserve(std::size_t size);

  std::deque<Row> rows_;  // grows without copying the rows it holds
  std::vector<std::size_t> runs_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;  // the unused end of the last block
  std::size_t left_ = 0;
};

#endif  // VORTEM_CATALOGUE_CATALOGUE_H_
