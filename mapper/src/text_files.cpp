// File commands over the path rules; every path must be a known name before anything is touched.
#include "text_files.h"

#include "file_io.h"
#include "utf8.h"

namespace mapper {
namespace fs = std::filesystem;
namespace {

// Answers the file commands by turning the given name into a resolved path with user_file or
// app_file, refusing it when nothing is found, and only then looking at the disk. When reading, a
// missing file is a success holding null, while a failed check or read is a failure with its text.
// No state is kept between calls, so each answer describes the disk at that moment.
Outcome from_error(const FileError& e) { return Outcome::failure(e.text); }

}  // namespace

Outcome refused_path(std::string_view path) {
  return Outcome::failure("Access to this path is not allowed: " + std::string(path));
}

Outcome read_whole_text(const fs::path& resolved) {
  // Comes before the regular-file check so that an absent file answers null, not an error.
  if (!file_info(resolved)) return Outcome::success(nullptr);
  if (auto bad = regular_file_check(resolved)) return from_error(*bad);
  auto bytes = read_bytes(resolved);
  if (auto* e = std::get_if<FileError>(&bytes)) return from_error(*e);
  auto& text = std::get<std::string>(bytes);
  // One ill-formed byte fails the whole read; nothing is replaced here, unlike in the tail reader.
  if (!is_valid_utf8(text)) return Outcome::failure("stream did not contain valid UTF-8");
  return Outcome::success(std::move(text));
}

Outcome read_text_file(const AppPaths& paths, std::string_view path) {
  const auto found = user_file(paths, path, FileKind::status);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  return read_whole_text(resolved);
}

Outcome read_text_file_tail(const AppPaths& paths, std::string_view path) {
  const auto found = user_file(paths, path, FileKind::status);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  const auto info = file_info(resolved);
  if (!info) return Outcome::success(nullptr);
  if (auto bad = regular_file_check(resolved)) return from_error(*bad);
  // Subtracting only from sizes of at least tail_bytes keeps the offset from wrapping below zero:
  // 262145 bytes start at 1, 262144 or fewer at 0.
  const std::uint64_t offset = info->size < tail_bytes ? 0 : info->size - tail_bytes;
  auto bytes = read_bytes(resolved, offset);
  if (auto* e = std::get_if<FileError>(&bytes)) return from_error(*e);
  const auto& raw = std::get<std::string>(bytes);
  // The file may have grown since its size was read; only the last tail bytes count.
  const std::string_view tail = raw.size() > tail_bytes ? std::string_view(raw).substr(raw.size() - tail_bytes) : raw;
  // The cut can fall inside a character, so its leftover bytes become U+FFFD instead of failing
  // the read.
  return Outcome::success(decode_utf8_lossy(tail));
}

Outcome write_text_file(const AppPaths& paths, std::string_view path, std::string_view content) {
  const auto found = user_file(paths, path, FileKind::status);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  // Absence is no error here, since the write creates the file; something already there must pass
  // the check before it is replaced.
  if (file_info(resolved)) {
    if (auto bad = regular_file_check(resolved)) return from_error(*bad);
  }
  if (auto e = replace_file(resolved, content)) return from_error(*e);
  return Outcome::success(nullptr);
}

Outcome file_signature(const AppPaths& paths, std::string_view path) {
  const auto found = user_file(paths, path, FileKind::status);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  if (!file_info(resolved)) return Outcome::success(nullptr);
  if (auto bad = regular_file_check(resolved)) return from_error(*bad);
  // Looked up again because the file may have vanished since the first look; that is a failure,
  // not null.
  const auto info = file_info(resolved);
  if (!info) return Outcome::failure("No such file or directory");
  return Outcome::success(std::to_string(info->size) + ":" + std::to_string(info->modified_ms));
}

Outcome status_file_signatures(const AppPaths& paths) {
  Json signatures = Json::object();
  for (const std::string_view name : status_file_names) {
    const Outcome one = file_signature(paths, name);
    // A failure also becomes null, so one unreadable file does not cost the caller the other
    // signatures.
    signatures[std::string(name)] = one.ok ? one.value : Json(nullptr);
  }
  return Outcome::success(std::move(signatures));
}

Outcome read_app_file(const AppPaths& paths, std::string_view path) {
  const auto found = app_file(paths, path, FileKind::journal_backup);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  return read_whole_text(resolved);
}

Outcome write_app_file(const AppPaths& paths, std::string_view path, std::string_view content) {
  const auto found = app_file(paths, path, FileKind::journal_backup);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  // Runs after the name was accepted, so a refused name creates no folders.
  if (auto e = create_parent_folders(resolved)) return from_error(*e);
  if (file_info(resolved)) {
    if (auto bad = regular_file_check(resolved)) return from_error(*bad);
  }
  if (auto e = replace_file(resolved, content)) return from_error(*e);
  // The name alone does not tell which folder was used, so the answer carries the resolved path.
  return Outcome::success(Json{{"path", resolved.string()}});
}

}  // namespace mapper
