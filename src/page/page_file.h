// Saving a file the way a careful editor does.
#ifndef VORTEM_PAGE_PAGE_FILE_H_
#define VORTEM_PAGE_PAGE_FILE_H_

#include <functional>
#include <ostream>
#include <string>

// Has `write` produce the contents of `path` (text mode) and saves them.
// Where replacing the file gives what writing into it would give (a regular
// file of the user's with one link, or no file yet, in a folder the user can
// write), `write` fills a new temporary file in the folder of `path`, which
// then replaces it whole, with the old file's permission bits; a failure
// leaves `path` as it was and no temporary file behind, also when a signal
// ends the run meanwhile. Otherwise (a device, a FIFO, a file with other
// links or another owner, a folder the user cannot write) it writes into
// `path` as a plain open does. A symbolic link stays a link: the file it
// points to is saved. Returns false when the file cannot be opened, written
// whole or moved into place; `write` is not called when opening fails.
bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write);

#endif  // VORTEM_PAGE_PAGE_FILE_H_
