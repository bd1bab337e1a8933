// The durable whole-file write of the files seam: exclusive temporary file, fsync, rename, folder fsync.
#include "platform/durable_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

#include "platform/files.h"

namespace platform {
namespace {

// Replaces a file by filling a temporary in the same folder and renaming it over the target, so
// the target's name leads to the old content or the new. When a step up to the rename fails, the
// temporary is removed. The limit kept here is read by write_all, which counts from zero for each
// file.
long long fail_after = -1;

std::string random_suffix() {
  std::random_device source;
  std::uniform_int_distribution<unsigned long long> pick;
  char text[40];
  std::snprintf(text, sizeof text, ".%016llx.tmp", pick(source));
  return text;
}

bool write_all(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    std::size_t chunk = content.size() - done;
    if (fail_after >= 0) {
      // With a limit of 5, eight bytes are cut to a chunk of 5 and the next pass fails; five bytes
      // or fewer still succeed.
      if (static_cast<long long>(done) >= fail_after) return false;
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(fail_after) - done);
    }
    ssize_t n = ::write(fd, content.data() + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates a temporary file no other file or link already holds; -1 when none could be made.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = target;
    temp += random_suffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another suffix; other errors end the attempts at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Best effort: the rename has already happened, so a failure here is not reported.
void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool write_file_durable(std::string_view file_name, std::string_view content) {
  const std::filesystem::path target = working_path(file_name);
  std::filesystem::path temp;
  int fd = create_temporary(target, temp);
  if (fd < 0) return false;
  bool ok = write_all(fd, content) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write; its own failure also counts.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(target.parent_path());
  return true;
}

void fail_durable_writes_after(long long bytes) { fail_after = bytes; }

}  // namespace platform
