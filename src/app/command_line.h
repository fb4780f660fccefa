// The program's arguments as the system keeps them.
#ifndef VORTEM_APP_COMMAND_LINE_H_
#define VORTEM_APP_COMMAND_LINE_H_

#include <string>
#include <vector>

// `argv[0]` to `argv[argc - 1]` in UTF-8 as the system keeps them, where
// that holds more than `argv`: Windows hands `argv` over in its ANSI code
// page, which turns each character it lacks into another. Empty where `argv`
// is all there is, and where the two lists cannot be seen to line up.
std::vector<std::string> argumentsInUtf8(int argc, const char* const argv[]);

#endif  // VORTEM_APP_COMMAND_LINE_H_
