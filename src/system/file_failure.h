// Why a file of the run could not be read or saved, as the system tells it,
// for the console to say; and where a catalogue the run missed lies. It
// looks, and never changes a file.
#ifndef VORTEM_SYSTEM_FILE_FAILURE_H_
#define VORTEM_SYSTEM_FILE_FAILURE_H_

#include <string>

enum class Trouble {
  kUnknown,       // the system gave no reason
  kOther,         // a reason not below: `code` holds the system's number
  kMissing,       // no such file
  kHeld,          // another program has it open and does not share it
  kDenied,        // the user may not read it, or write it in its folder
  kFolder,        // a folder has its name
  kReadOnly,      // the file is marked read-only
  kReadOnlyDisk,  // its disk or file system takes no writes
  kDiskFull,      // no room left for it
  kTooLarge,      // larger than the system lets a file grow (a limit, FAT32)
};

struct FileFailure {
  Trouble trouble = Trouble::kUnknown;
  unsigned long code = 0;  // errno, or Windows' error number, for kOther
};

// Forgets whatever error an earlier call left, before an operation whose
// failure is to be explained.
void forgetFailure();

// Why the operation on `path` that has just failed (reading it, or writing
// it when `writing`) failed: from the error the system left (errno, and
// Windows' last error) and, where that is not enough, a look at `path`: a
// folder, a read-only file, a file another program holds. Ask it right
// after the failure, before anything else can leave an error.
FileFailure failureOf(const std::string& path, bool writing);

// Whether the file `name`, missing from the working folder, lies beside
// the program file in another folder: as when a shortcut or a double click
// starts the program elsewhere. Then `working` is the folder searched and
// `program` the one that holds the file, in UTF-8 when `utf8`, otherwise
// in the bytes the rest of the console is in.
bool besideTheProgram(const std::string& name, bool utf8, std::string& working, std::string& program);

#endif  // VORTEM_SYSTEM_FILE_FAILURE_H_
