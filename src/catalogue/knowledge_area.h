// One catalogue row: a knowledge unit's text, one of its topics or one of its
// learning outcomes.
#ifndef VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_
#define VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_

#include <cstdint>
#include <string>
#include <deque>

struct KNOWLEDGE_AREA {
  std::int32_t ID_KU = 0;
  std::string STR_KA;  // area code, such as "AL"
  std::string STR_KU;  // unit name, such as "Basic Analysis"
  std::int32_t NUM_SEC = 0;
  char COD_T = '\0';  // 'k' unit text, 't' topic, 'o' learning outcome
  std::string STR_LG;
  std::string COD_LEVEL;  // level of a learning outcome
  std::string NUM_TIER_1;  // Core-Tier1 hours as text; "0" means none
  std::string NUM_TIER_2;  // Core-Tier2 hours as text; "0" means none
  std::string STR_DESCRIPTION;
};

// The catalogue in file order, duplicates kept. A deque grows without moving
// the rows it already holds.
using Catalogue = std::deque<KNOWLEDGE_AREA>;

#endif  // VORTEM_CATALOGUE_KNOWLEDGE_AREA_H_
