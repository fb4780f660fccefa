// An output stream over an open file descriptor; it never opens or closes
// one.
#ifndef VORTEM_PAGE_FD_STREAM_H_
#define VORTEM_PAGE_FD_STREAM_H_

#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>

// Buffers what is written and hands it to the descriptor in large writes;
// on Windows, in text mode (`texto`), as text mode writes it: each LF as CR
// LF.
// A failed write fails the stream; `failed()` then stays true, and every
// flushAll that fails leaves errno as that write left it.
class FdBuffer : public std::streambuf {
 public:
  explicit FdBuffer(int fd, bool texto = true);
  FdBuffer(const FdBuffer&) = delete;
  FdBuffer& operator=(const FdBuffer&) = delete;
  // Writes out what is buffered; false, with errno set as the failed write
  // left it, when this or any earlier write failed.
  bool flushAll();
  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  bool writeAll(const char* data, std::size_t size);

  int fd_;
  bool texto_;
  bool failed_ = false;
  int error_ = 0;  // errno of the write that failed
  char buffer_[1 << 16];
};

// Has `write` fill the open descriptor `fd` and writes out what it left
// buffered, in text mode where `texto` (see FdBuffer); `fd` stays open,
// also when `write` throws. Returns true when every byte was written.
bool writeInto(int fd, const std::function<void(std::ostream&)>& write, bool texto = true);

// The same, then closes `fd`, also when `write` throws. Returns true when
// every byte was written and the close succeeded.
bool writeAndClose(int fd, const std::function<void(std::ostream&)>& write, bool texto = true);

#endif  // VORTEM_PAGE_FD_STREAM_H_
