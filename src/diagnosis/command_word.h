// A command's first word as people write it to start vortem: a pasted
// command line or a line of a department's batch or shell file. It reads
// the word only; it never runs or finds a program.
#ifndef VORTEM_DIAGNOSIS_COMMAND_WORD_H_
#define VORTEM_DIAGNOSIS_COMMAND_WORD_H_

#include <string>

// Whether `word` names vortem, in any case and with any path:
// "vortem", "./vortem", "C:\Vortem\vortem.exe"; not "vortem-temas".
bool esVortem(const std::string& word);

#endif  // VORTEM_DIAGNOSIS_COMMAND_WORD_H_
