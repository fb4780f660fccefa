#include "page/fd_stream.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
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
long writeSome(int fd, const char* data, std::size_t size) {
#ifdef _WIN32
  // A text-mode descriptor turns each LF into CR LF here.
  const unsigned chunk = size > (1u << 30) ? 1u << 30 : static_cast<unsigned>(size);
  return _write(fd, data, chunk);
#else
  ssize_t n;
  do {
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  return static_cast<long>(n);
#endif
}

}  // namespace

FdBuffer::FdBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

bool FdBuffer::writeAll(const char* data, std::size_t size) {
  while (size > 0 && !failed_) {
    const long n = writeSome(fd_, data, size);
    if (n <= 0) {
      failed_ = true;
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

bool writeInto(int fd, const std::function<void(std::ostream&)>& write) {
  FdBuffer buffer(fd);
  std::ostream out(&buffer);
  write(out);
  return buffer.flushAll();
}

bool writeAndClose(int fd, const std::function<void(std::ostream&)>& write) {
  bool ok;
  try {
    ok = writeInto(fd, write);
  } catch (...) {
    closeDescriptor(fd);
    throw;
  }
  return closeDescriptor(fd) == 0 && ok;
}
