// One catalogue row: a knowledge unit's text, one of its topics or one of its
// learning outcomes. A plain record: it never reads or writes anything.
#ifndef VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_
#define VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_

#include <cstdint>
#include <string>
#include <string_view>

struct KNOWLEDGE_AREA {
  std::int32_t ID_KU = 0;
  std::string STR_KA;  // area code, such as "AL"
  std::string STR_KU;  // unit name, such as "Basic Analysis"
  std::int32_t NUM_SEC = 0;
  char COD_T = '\0';  // 'k' unit text, 't' topic, 'o' learning outcome
  std::string STR_LG;
  std::string COD_LEVEL;   // level of a learning outcome
  std::string NUM_TIER_1;  // Core-Tier1 hours as text; "0" means none
  std::string NUM_TIER_2;  // Core-Tier2 hours as text; "0" means none
  std::string STR_DESCRIPTION;
};

// A row read in place: the record's fields, with texts that stay where they
// were read from (a catalogue, a record, a line), which must outlive it.
struct Fila {
  std::int32_t ID_KU = 0;
  std::string_view STR_KA;
  std::string_view STR_KU;
  std::int32_t NUM_SEC = 0;
  char COD_T = '\0';
  std::string_view STR_LG;
  std::string_view COD_LEVEL;
  std::string_view NUM_TIER_1;
  std::string_view NUM_TIER_2;
  std::string_view STR_DESCRIPTION;
};

// The row of `record`, its texts read in place.
Fila viewOf(const KNOWLEDGE_AREA& record);

// A record of its own with the row's fields.
KNOWLEDGE_AREA toRecord(const Fila& row);

bool operator==(const Fila& a, const Fila& b);

#endif  // VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_
