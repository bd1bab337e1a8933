// The files seam: save slots, status files and the room source file live in the working folder.
#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The folder the game reads and writes; the process's working folder unless a test set another.
std::filesystem::path working_folder();
void set_working_folder(const std::filesystem::path& folder);
// The folder a test set; empty while the process's own is used.
std::filesystem::path installed_working_folder();

// A plain file name (no folders) inside the working folder.
std::filesystem::path working_path(std::string_view file_name);

// Whether the name opens as a regular file (a link to one counts); never waits on a FIFO or a device.
bool regular_file_exists(std::string_view file_name);
// The whole file, or nothing when it is missing, not a regular file, unreadable or larger than `largest` bytes.
std::optional<std::string> read_file(std::string_view file_name,
                                     std::size_t largest = std::numeric_limits<std::size_t>::max());
// synced: the file reaches the disk before the rename and the folder after it, so a crash keeps the old or the new file.
enum class Durability { plain, synced };
// Writes to a new temporary file of an unguessable name and renames it over the file, so no reader sees half
// of it; false (and nothing changed) when it cannot.
bool write_file_atomic(std::string_view file_name, std::string_view content, Durability durability = Durability::plain);
// Appends to the plain file, creating it when missing; false for a link or anything else, and false with the
// file back at its old length when the write is cut short.
bool append_file(std::string_view file_name, std::string_view content);

// Removes what writes of these files cut short by a signal left behind: plain files named exactly as their
// temporaries are, untouched for a minute or dated more than a minute ahead. Links and every other name stay.
void sweep_stale_temporaries(std::span<const std::string_view> file_names);

// For tests: later writes fail once this many more bytes were written; a negative count ends that.
void fail_writes_after(long long bytes);

}  // namespace platform
