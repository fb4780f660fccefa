/*
 * Converts between records that own their texts and rows that view them, and compares rows by
 * content.
 */
#include "catalogue/knowledge_area.h"

// The row's texts point into the record's strings, so the row is valid only while the record lives
// unchanged.
Fila viewOf(const KNOWLEDGE_AREA& record) {
  Fila row;
  row.ID_KU = record.ID_KU;
  row.STR_KA = record.STR_KA;
  row.STR_KU = record.STR_KU;
  row.NUM_SEC = record.NUM_SEC;
  row.COD_T = record.COD_T;
  row.STR_LG = record.STR_LG;
  row.COD_LEVEL = record.COD_LEVEL;
  row.NUM_TIER_1 = record.NUM_TIER_1;
  row.NUM_TIER_2 = record.NUM_TIER_2;
  row.STR_DESCRIPTION = record.STR_DESCRIPTION;
  return row;
}

// Each text is copied into the record's own strings, so the record outlives whatever the row
// viewed.
KNOWLEDGE_AREA toRecord(const Fila& row) {
  KNOWLEDGE_AREA record;
  record.ID_KU = row.ID_KU;
  record.STR_KA = row.STR_KA;
  record.STR_KU = row.STR_KU;
  record.NUM_SEC = row.NUM_SEC;
  record.COD_T = row.COD_T;
  record.STR_LG = row.STR_LG;
  record.COD_LEVEL = row.COD_LEVEL;
  record.NUM_TIER_1 = row.NUM_TIER_1;
  record.NUM_TIER_2 = row.NUM_TIER_2;
  record.STR_DESCRIPTION = row.STR_DESCRIPTION;
  return record;
}

// Texts compare by content, not by address, so a row read from a catalogue equals the view of its
// source record.
bool operator==(const Fila& a, const Fila& b) {
  return a.ID_KU == b.ID_KU && a.STR_KA == b.STR_KA && a.STR_KU == b.STR_KU && a.NUM_SEC == b.NUM_SEC &&
         a.COD_T == b.COD_T && a.STR_LG == b.STR_LG && a.COD_LEVEL == b.COD_LEVEL && a.NUM_TIER_1 == b.NUM_TIER_1 &&
         a.NUM_TIER_2 == b.NUM_TIER_2 && a.STR_DESCRIPTION == b.STR_DESCRIPTION;
}
