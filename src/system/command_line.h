// The program's arguments as the system keeps them. The system part holds
// what every program takes from the operating system (its command line, why
// a file failed, and how that is said), one file per platform; it never
// reads a catalogue or writes a page.
#ifndef VORTEM_SYSTEM_COMMAND_LINE_H_
#define VORTEM_SYSTEM_COMMAND_LINE_H_

#include <string>
#include <vector>

// `argv[0]` to `argv[argc - 1]` in UTF-8 as the system keeps them, where
// that holds more than `argv`: Windows hands `argv` over in its ANSI code
// page, which turns each character it lacks into another. Empty where `argv`
// is all there is, and where the two lists cannot be seen to line up.
std::vector<std::string> argumentsInUtf8(int argc, const char* const argv[]);

// Whether the code page changed the argument the user typed, `utf8` (as
// argumentsInUtf8 gives it), into `ansi` (argv's): a character it lacks
// became '?' or a plain letter (Windows' "best fit"). False where the two
// are one text in two encodings, where they are the same bytes, and on
// every system whose argv is what was typed.
bool changedByCodePage(const std::string& ansi, const std::string& utf8);

// The arguments as typed, for a program that takes them all.
struct TypedArguments {
  std::vector<std::string> utf8;  // as argumentsInUtf8 gives them
  std::vector<bool> changed;      // for each of them, changedByCodePage
};
TypedArguments typedArguments(int argc, const char* const argv[]);

// For a program that runs another's command line itself: the arguments
// `utf8` (the program's name first), typed as they stand, as the system
// would hand them over. `argv` gets argv's bytes (Windows: in its ANSI code
// page, a letter it lacks as its best fit or '?'), and the result is what
// typedArguments would give that program.
TypedArguments typedAs(const std::vector<std::string>& utf8, std::vector<std::string>& argv);

#endif  // VORTEM_SYSTEM_COMMAND_LINE_H_
