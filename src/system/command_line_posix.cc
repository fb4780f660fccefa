#include "system/command_line.h"

// The bytes in argv are the arguments themselves: there is nothing more.
std::vector<std::string> argumentsInUtf8(int, const char* const[]) { return {}; }

bool changedByCodePage(const std::string&, const std::string&) { return false; }

TypedArguments typedArguments(int, const char* const[]) { return {}; }

TypedArguments typedAs(const std::vector<std::string>& utf8, std::vector<std::string>& argv) {
  argv = utf8;
  return {};
}
