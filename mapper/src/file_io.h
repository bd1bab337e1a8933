// Reading and replacing regular files, with the operating system's error texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mapper {

// A text for the page: the system's own error text for the failed step.
struct FileError {
  std::string text;
};

inline constexpr std::size_t max_read_bytes = 64u * 1024 * 1024;
inline constexpr std::size_t max_write_bytes = max_read_bytes;
inline constexpr std::string_view too_large_to_write = "File is too large to write";

struct FileInfo {
  std::uint64_t size = 0;
  std::int64_t modified_ms = 0;  // since 1970; 0 for earlier times
};

// Nothing when nothing is at the path (not followed through a symbolic link).
std::optional<FileInfo> file_info(const std::filesystem::path& p);

// The error for anything at the path that is not a plain file, or nothing.
std::optional<FileError> regular_file_check(const std::filesystem::path& p);

// Up to max_read_bytes from offset to the end; a larger read is refused.
std::variant<std::string, FileError> read_bytes(const std::filesystem::path& p, std::uint64_t offset = 0);

// Writes a temporary file beside the target and renames it over the target; more than max_write_bytes is refused.
std::optional<FileError> replace_file(const std::filesystem::path& p, std::string_view bytes, unsigned mode = 0644);

std::optional<FileError> create_parent_folders(const std::filesystem::path& p);

}  // namespace mapper
