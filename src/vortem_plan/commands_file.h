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

// The shell a file of commands is for: by its name (".bat" and ".cmd" are
// cmd's, ".sh", ".bash" and the like sh's), or else by its text: a script
// that begins "#!" is sh's, any other cmd's.
Shell shellOf(const std::string& path, std::string_view text = {});

// The commands of one line, each as the words `shell` splits it into: an
// unquoted & or | (and in sh ; and parentheses) ends a command, and a
// redirection (< >, its number, "2>", and the word it sends to) is no word
// of it; in sh, a comment ends the line. Quotes are taken away.
std::vector<std::vector<std::string>> partirOrdenes(std::string_view line, Shell shell);

// The first of them; none for a line with no command.
std::vector<std::string> partirOrden(std::string_view line, Shell shell);

// One row per unit argument of each command that runs vortem (after "@" or
// "call" in a batch file, after variable settings or "exec" in a script),
// the first argument its course, as vortem takes them: one holding "))" is
// dropped before the course is taken. A command that names a course and no
// unit gives one row with no unit. Lines continued with ^ (cmd) or \ (sh)
// are one line; each row tells the line it begins on; in a batch file %% is
// %, as cmd reads it. Arguments are kept in UTF-8, read as Windows-1252
// where they are not. Told in `avisos`, where given: vortem run under an
// if or a loop (not taken), and variables, which only a run could give.
std::vector<FilaDelPlan> leerOrdenes(std::string_view text, Shell shell, std::vector<AvisoDelPlan>* avisos = nullptr);

#endif  // VORTEM_VORTEM_PLAN_COMMANDS_FILE_H_
