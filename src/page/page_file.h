// Saving a file the way a careful editor does. What is saved is the
// caller's; this never looks inside it.
#ifndef VORTEM_PAGE_PAGE_FILE_H_
#define VORTEM_PAGE_PAGE_FILE_H_

#include <functional>
#include <ostream>
#include <string>

// Has `write` produce the contents of `path` (text mode) and saves them.
// Where replacing the file gives what writing into it would give (a regular
// file of the user's with one link, whose group and extended attributes a
// new file can take, or no file yet, in a folder the user can write),
// `write` fills a new file in the folder of `path`, which replaces it whole
// only when complete: with the old file's permission bits and group, and
// written through to the disk first. Until then `path` is as it was, and
// no failure, signal or crash leaves anything of the new file behind (but
// SIGKILL, on a file system that has no unnamed files: see replacement.h).
// Otherwise (a device, a FIFO, a file with other links or another owner, a
// file mounted over the name, a folder that refuses a new file for
// permission) it writes into `path` as a plain open does, one run at a time
// (flock). Any other failure to make the new file or to look at the old
// one (a full disk, no descriptor left, an I/O error) leaves `path` as it
// was. Symbolic links are followed as
// the kernel follows them; a link stays a link and the file it ends at is
// saved. A file that another run or an editor puts at `path` while the save
// looks at it is replaced in its turn, never written into; the old file is
// never opened for writing to ask whether it may be written. Returns false
// when the file cannot be opened, written whole or put in place; `write` is
// not called when opening fails.
bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write);

#endif  // VORTEM_PAGE_PAGE_FILE_H_
