// A new file that takes the place of another whole, or of none (POSIX).
#ifndef VORTEM_PAGE_REPLACEMENT_H_
#define VORTEM_PAGE_REPLACEMENT_H_

#include <optional>
#include <string>

#include "process/fatal_signals.h"

// The file that is to become `name` in the folder open as `folder` (a
// descriptor, or AT_FDCWD). It has no name, where the file system allows,
// until it is put in place; otherwise it has a fresh one beside `name`,
// which is removed when a signal ends the run. Either way, a failure, an
// exception or the end of the process leaves `name` as it was and nothing
// of the new file behind. Only SIGKILL can leave a fresh name: at any time
// where there are no unnamed files, otherwise in the moment between naming
// the complete file and the rename, with every other signal held. One at
// a time.
class Replacement {
 public:
  enum Creation {
    kCreated,
    kRefused,  // the folder takes no new file: permission, a read-only disk
    kFailed,   // any other failure: a full disk, no descriptor left
  };

  Replacement(int folder, std::string name);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  // Makes the file, with the permission bits a new file gets in the folder.
  Creation create();
  // The new file, open for writing, once created.
  int fd() const { return fd_; }
  // Whether it has no name until it is put in place.
  bool anonymous() const { return anonymous_; }
  // Writes the file through to the disk when `durable`, then gives it
  // `name`, replacing what was there. Returns false, leaving `name` as it
  // was, when one of these steps fails.
  bool putInPlace(bool durable);

 private:
  bool createAnonymous(Creation& created);
  Creation createNamed();

  int folder_;
  std::string name_;
  int fd_ = -1;
  bool anonymous_ = false;
  std::string temporary_;  // the fresh name, while the file has one
  std::optional<FatalSignalGuard> remove_on_signal_;
};

#endif  // VORTEM_PAGE_REPLACEMENT_H_
