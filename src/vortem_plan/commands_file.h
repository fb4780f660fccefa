// The file of vortem commands a department already keeps: a batch file
// (.bat, .cmd) or a shell script (.sh). Each line that runs vortem is one
// course; every other line is passed over. Nothing in it is run.
#ifndef VORTEM_VORTEM_PLAN_COMMANDS_FILE_H_
#define VORTEM_VORTEM_PLAN_COMMANDS_FILE_H_

#include <string>
#include <string_view>
#include <vector>

#include "vortem_plan/plan_file.h"

enum class Shell {
  kCmd,  // a batch file: double quotes group, ^ escapes, %% is %
  kSh,   // a shell script: single and double quotes, \ escapes, # comments
};

// The shell a file of commands is for, by its name: a ".sh" file is sh's,
// any other cmd's.
Shell shellOf(const std::string& path);

// The words of one command line as `shell` splits them, up to the end of
// the first command (an unquoted ; & | < > or, in sh, a comment); a
// redirection's number ("2>") goes with it. Quotes are taken away.
std::vector<std::string> partirOrden(std::string_view line, Shell shell);

// Whether `word` runs vortem: "vortem", "vortem.exe", in any case and
// after any path.
bool esVortem(const std::string& word);

// One row per unit argument of each line that runs vortem (after "@" or
// "call" in a batch file, after variable settings in a script), the first
// argument its course, as vortem takes them: one holding "))" is dropped
// before the course is taken. A line that names a course and no unit
// gives one row with no unit. Lines continued with ^ (cmd) or \ (sh) are
// one line; each row tells the line it begins on. Arguments are kept in
// UTF-8, read as Windows-1252 where they are not.
std::vector<FilaDelPlan> leerOrdenes(std::string_view text, Shell shell);

#endif  // VORTEM_VORTEM_PLAN_COMMANDS_FILE_H_
