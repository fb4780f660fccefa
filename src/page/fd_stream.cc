#include "page/fd_stream.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

int closeDescriptor(int fd) {
#ifdef _WIN32
  return _close(fd);
#else
  return ::close(fd);
#endif
}

// Returns the bytes written, or -1 on an error other than an interruption.
long writeSome(int fd, const char* data, std::size_t size, bool texto) {
#ifdef _WIN32
  // As _write writes a text-mode descriptor, each LF reaches the file as
  // CR LF; but through WriteFile itself, so that a failure leaves Windows'
  // own error for the run to tell (Wine's _write leaves none on a full
  // disk, only EINVAL).
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) return -1;
  const std::size_t take = size < 8192 ? size : 8192;
  char text[2 * 8192];
  std::size_t length = 0;
  for (std::size_t i = 0; i < take; ++i) {
    if (data[i] == '\n' && texto) text[length++] = '\r';
    text[length++] = data[i];
  }
  for (std::size_t done = 0; done < length;) {
    DWORD written = 0;
    if (!WriteFile(file, text + done, static_cast<DWORD>(length - done), &written, nullptr) || written == 0) {
      const DWORD error = GetLastError();
      errno = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? ENOSPC : EIO;
      return -1;
    }
    done += written;
  }
  return static_cast<long>(take);
#else
  (void)texto;  // text mode is Windows'
  ssize_t n;
  do {
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  return static_cast<long>(n);
#endif
}

}  // namespace

FdBuffer::FdBuffer(int fd, bool texto) : fd_(fd), texto_(texto) { setp(buffer_, buffer_ + sizeof buffer_); }

bool FdBuffer::writeAll(const char* data, std::size_t size) {
  while (size > 0 && !failed_) {
    const long n = writeSome(fd_, data, size, texto_);
    if (n <= 0) {
      failed_ = true;
      error_ = n < 0 && errno != 0 ? errno : EIO;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return !failed_;
}

bool FdBuffer::flushAll() {
  const bool ok = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_, buffer_ + sizeof buffer_);
  // Whatever ran since the failed write (the console, say) may have left
  // another error behind.
  if (!ok) errno = error_;
  return ok;
}

FdBuffer::int_type FdBuffer::overflow(int_type ch) {
  if (!flushAll()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int FdBuffer::sync() { return flushAll() ? 0 : -1; }

bool writeInto(int fd, const std::function<void(std::ostream&)>& write, bool texto) {
  FdBuffer buffer(fd, texto);
  std::ostream out(&buffer);
  write(out);
  return buffer.flushAll();
}

bool writeAndClose(int fd, const std::function<void(std::ostream&)>& write, bool texto) {
  bool ok;
  try {
    ok = writeInto(fd, write, texto);
  } catch (...) {
    closeDescriptor(fd);
    throw;
  }
  return closeDescriptor(fd) == 0 && ok;
}
