// Reading comma-separated text one field at a time. The CSV part reads
// fields and lines; it never knows what a catalogue holds.
#ifndef VORTEM_CSV_SCANNER_H_
#define VORTEM_CSV_SCANNER_H_

#include <istream>
#include <string>

// Reads the raw characters of the next field into `csv`, its delimiter
// included when there was one. Returns false when `CIN` had already failed or
// ended on entry, or when the field is malformed (text after a closing quote).
bool automataCSV(std::string& csv, std::istream& CIN);

// Reads the next field into `csv` without its delimiter and, when it is a
// well-formed quoted field, without its quotes. Returns true when the field
// ended its record (its raw text ended with a line feed).
bool getNextCSV(std::string& csv, std::istream& CIN);

// Unquotes `str` in place: drops the outer quotes and collapses doubled ones.
// `str` must be non-empty and begin with a double quote.
void singleDQUOTE(std::string& str);

#endif  // VORTEM_CSV_SCANNER_H_
