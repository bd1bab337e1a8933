// Reading and writing the game's own files in the working folder.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view temporary_infix = ".tmp";
constexpr std::size_t suffix_digits = 16;
constexpr auto stale_after = std::chrono::minutes(1);

std::filesystem::path folder_override;
long long write_budget = -1;  // bytes a write may still put down before it fails; negative: no limit

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t chunk = bytes.size();
    if (write_budget >= 0) {
      if (write_budget == 0) return false;
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(write_budget));
    }
    ssize_t n = ::write(fd, bytes.data(), chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (write_budget >= 0) write_budget -= n;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Sixteen hex digits no other process can foresee; the clock only when the kernel has no random bytes to give.
std::string unguessable_suffix() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(::getpid()) << 40);
  }
  char text[suffix_digits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// Exactly the name a write of this file gives its temporary: the infix, then sixteen lowercase hex digits.
bool is_temporary_of(std::string_view name, std::string_view file_name) {
  if (!name.starts_with(file_name)) return false;
  name.remove_prefix(file_name.size());
  if (!name.starts_with(temporary_infix)) return false;
  name.remove_prefix(temporary_infix.size());
  return name.size() == suffix_digits &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A plain file, not a link, left alone for a while: a younger one may be another game's write in progress. One
// dated more than that ahead was written before the clock was set back, and would otherwise stay for ever.
bool is_stale_plain_file(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
  const auto now = std::chrono::system_clock::now();
  return now - modified > stale_after || modified - now > stale_after;
}

}  // namespace

std::filesystem::path working_folder() {
  if (!folder_override.empty()) return folder_override;
  std::error_code ec;
  auto here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : here;
}

void set_working_folder(const std::filesystem::path& folder) { folder_override = folder; }

std::filesystem::path installed_working_folder() { return folder_override; }

std::filesystem::path working_path(std::string_view file_name) {
  return working_folder() / std::filesystem::path(file_name).filename();
}

namespace {

// The file opened for reading, or -1 when it is missing or not a regular file once open.
int open_regular(std::string_view file_name) {
  // Without blocking: a FIFO at the name would hold open() until a writer came, which may be never.
  const int fd = ::open(working_path(file_name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // Judged on what was opened, links followed: a check before the open could be answered by another file.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool regular_file_exists(std::string_view file_name) {
  const int fd = open_regular(file_name);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> read_file(std::string_view file_name, std::size_t largest) {
  const int fd = open_regular(file_name);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[65536];
  bool whole = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      whole = n == 0;
      break;
    }
    // Counted as it is read: a file that grows after it was opened is not read without end.
    if (content.size() + static_cast<std::size_t>(n) > largest) {
      whole = false;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!whole) return std::nullopt;
  return content;
}

bool write_file_atomic(std::string_view file_name, std::string_view content, Durability durability) {
  auto path = working_path(file_name);
  for (int attempt = 0; attempt < 8; ++attempt) {
    auto temp = path;
    temp += std::string(temporary_infix) + unguessable_suffix();
    // Made anew or not at all: a planted file or link at the temporary name must not take the text.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    bool written = write_all(fd, content);
    if (durability == Durability::synced) written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temp.c_str(), path.c_str()) == 0) {
      if (durability == Durability::synced) sync_folder(path.parent_path());
      return true;
    }
    ::unlink(temp.c_str());
    return false;
  }
  return false;
}

bool append_file(std::string_view file_name, std::string_view content) {
  // No link is followed and nothing but a plain file is written: a planted link must not carry the text elsewhere.
  int fd = ::open(working_path(file_name).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0644);
  if (fd < 0) return false;
  struct stat before {};
  bool appended = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  if (appended && !write_all(fd, content)) {
    // A write cut short (a full disk) would leave half a record for the next one to be glued onto.
    appended = false;
    while (::ftruncate(fd, before.st_size) != 0 && errno == EINTR) {
    }
  }
  if (::close(fd) != 0) appended = false;
  return appended;
}

void sweep_stale_temporaries(std::span<const std::string_view> file_names) {
  // Stepped with an error code: a folder that cannot be read leaves the temporaries, it does not end the game.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(working_folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    const std::string name = path.filename().native();
    const bool ours = std::any_of(file_names.begin(), file_names.end(),
                                  [&name](std::string_view file_name) { return is_temporary_of(name, file_name); });
    if (ours && is_stale_plain_file(path)) ::unlink(path.c_str());
  }
}

void fail_writes_after(long long bytes) { write_budget = bytes; }

}  // namespace platform
