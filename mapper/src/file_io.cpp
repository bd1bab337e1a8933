// POSIX file access for the file commands: regular files only, capped reads, atomic replacement.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace mapper {
namespace fs = std::filesystem;
namespace {

// Inspects, reads and replaces files with direct system calls, and returns a failed step as a
// value holding the system's text. An owner object closes each open descriptor on early returns,
// so a function can leave at the first failing call. The functions share no state and need no
// order of calls.
FileError os_error(int err) { return FileError{std::strerror(err)}; }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// write may take only part of the bytes, so the rest is offered again. On false, errno still holds
// the cause for the caller.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<FileInfo> file_info(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
  FileInfo info;
  info.size = static_cast<std::uint64_t>(st.st_size);
  // 1 s and 500000000 ns give 1500 ms. Half a second before 1970 is stored as -1 s plus 500000000
  // ns, gives -500 and becomes 0.
  const std::int64_t ms = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  info.modified_ms = ms < 0 ? 0 : ms;
  return info;
}

std::optional<FileError> regular_file_check(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return os_error(errno);
  if (S_ISDIR(st.st_mode)) return os_error(EISDIR);
  if (!S_ISREG(st.st_mode)) return FileError{"Not a regular file"};
  return std::nullopt;
}

std::variant<std::string, FileError> read_bytes(const fs::path& p, std::uint64_t offset) {
  // O_NONBLOCK keeps the open from waiting for a writer on a FIFO; O_NOFOLLOW makes it fail on a
  // final symbolic link. The type check then uses the descriptor, so a swap at the path cannot
  // mislead it.
  Fd fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.get() < 0) return os_error(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return os_error(errno);
  if (!S_ISREG(st.st_mode)) return FileError{"Not a regular file"};
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // Keeps size - offset from wrapping: offset 10 in a 4-byte file becomes 4, and the result is
  // empty.
  if (offset > size) offset = size;
  if (size - offset > max_read_bytes) return FileError{"File is too large to read"};
  if (offset > 0 && ::lseek(fd.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return os_error(errno);
  std::string out;
  out.reserve(static_cast<std::size_t>(size - offset));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_error(errno);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    // The file can grow after fstat, so the limit is checked again on the bytes really read.
    if (out.size() > max_read_bytes) return FileError{"File is too large to read"};
  }
  return out;
}

std::optional<FileError> replace_file(const fs::path& p, std::string_view bytes, unsigned mode) {
  if (bytes.size() > max_write_bytes) return FileError{std::string(too_large_to_write)};
  std::string temp = p.string() + ".tmpXXXXXX";
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return os_error(errno);
  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    return os_error(err);
  };
  // mkostemp creates the file for its owner only; fchmod sets the mode without applying the umask.
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  if (!write_all(fd.get(), bytes)) return fail(errno);
  // Flushed before the rename, so the target name is not given to data still waiting to be
  // written.
  if (::fsync(fd.get()) != 0) return fail(errno);
  // close can still report a write error. release() comes first so that Fd does not close the same
  // number twice.
  if (::close(fd.release()) != 0) return fail(errno);
  if (::rename(temp.c_str(), p.c_str()) != 0) return fail(errno);
  return std::nullopt;
}

std::optional<FileError> create_parent_folders(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  if (ec) return FileError{ec.message()};
  return std::nullopt;
}

}  // namespace mapper
