// Writing the profile, statistics and inventory files from what a snapshot holds.
#include "mapper_link/status_files.h"

#include <array>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "mapper_link/plain_text.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "platform/state.h"

// Writes the status files through one shared function, write_status_file, which the skills file
// uses as well. It remembers per path the text last written with the file's size and time, and
// skips the write while text and file both still match. The format functions above it only build
// text and return its result, so a failed write reaches the caller as false.
BRV_STATE(StatusFilesMemory, status_files_memory)

namespace {

// The file as it stands now; a missing one has no size.
WrittenStatusFile as_found(const std::filesystem::path& path, std::string text) {
  // With an error code these calls report a missing file by a special value instead of throwing.
  std::error_code ec;
  WrittenStatusFile found{std::move(text), std::filesystem::file_size(path, ec), {}};
  found.modified = std::filesystem::last_write_time(path, ec);
  return found;
}

// Still holding what was written last: nobody deleted, emptied or replaced it since.
bool unchanged_since_written(const std::filesystem::path& path, const std::string& text) {
  // The key is the full path, so the same file name in another working folder starts without an
  // entry.
  auto last = status_files_memory.written_status_files.find(path.string());
  if (last == status_files_memory.written_status_files.end() || last->second.text != text) return false;
  // The text is left empty because only size and time are compared; the file's content is not read
  // back.
  WrittenStatusFile now = as_found(path, {});
  return now.size == last->second.size && now.modified == last->second.modified;
}

}  // namespace

bool write_status_file(std::string_view file_name, std::string_view content) {
  std::string text = plain_file_text(content);
  // Added after the cleaning, so that the remembered text is exactly what went to disk. Empty
  // content becomes a single line break, and "a\n" stays as it is.
  if (text.empty() || text.back() != '\n') text += '\n';
  // Most turns change none of the files, and writing them is most of a turn's time.
  const std::filesystem::path path = platform::working_path(file_name);
  if (unchanged_since_written(path, text)) return true;
  // A temporary file renamed into place: the mapper polls these and must never read half of one.
  if (!platform::write_file_atomic(file_name, text)) {
    // With the entry gone, the next call tries the write again even for the same text.
    status_files_memory.written_status_files.erase(path.string());
    return false;
  }
  // Size and time are taken after the write, as they must describe the new file. The text is moved
  // away here and cannot be used below.
  status_files_memory.written_status_files.insert_or_assign(path.string(), as_found(path, std::move(text)));
  return true;
}

bool write_stats_file(const StatsSnapshot& s) {
  std::ostringstream text;
  // Values are printed as they come, negative ones and a weapon called "nothing" included; only
  // the inventory filters that word.
  text << "Health = " << s.health << " | Health Max = " << s.health_max << '\n'
       << "Stamina = " << s.stamina << " | Stamina Max = " << s.stamina_max << '\n'
       << "Mana = " << s.mana << " | Mana Max = " << s.mana_max << '\n'
       << "Strength = " << s.strength << " | Intelligence = " << s.intelligence << '\n'
       << "Dexterity = " << s.dexterity << " | Wisdom = " << s.wisdom << '\n'
       << "Constitution = " << s.constitution << " | Charisma = " << s.charisma << '\n'
       << "Carryweight = " << s.carryweight << '\n'
       << "Level = " << s.level << '\n'
       << "Experience = " << s.experience << '\n'
       << "Exp for next level = " << s.exp_for_next_level << '\n'
       << "Weapon equipped = " << s.weapon_equipped << '\n'
       << "Money / Satoshi = " << s.satoshi << '\n'
       << "Morht Reputation = " << s.mohrt_reputation << '\n'
       << "Thornwick Reputation = " << s.thornwick_reputation << '\n'
       << "Esu Reputation = " << s.esu_reputation << '\n'
       << "Tenate Reputation = " << s.tenate_reputation << '\n'
       << "Orlan Reputation = " << s.orlan_reputation << '\n'
       << "Yarom Reputation = " << s.yarom_reputation << '\n'
       << "Dengin Reputation = " << s.dengin_reputation << '\n'
       << "Esora Reputation = " << s.esora_reputation << '\n'
       << "Alysi Reputation = " << s.alysi_reputation << '\n';
  return write_status_file(stats_file_name, text.str());
}

namespace {

// Both hours belong to the band.
struct TimeBand {
  int first_hour;
  int last_hour;
  std::string_view text;
};

// The bands adjoin from 0 to 23 without overlap, so exactly one fits each hour of the day. Not all
// are equally long: 9 to 10, 11 to 12 and 22 to 23 cover two hours, the others three.
constexpr std::array time_bands = std::to_array<TimeBand>({
    {0, 2, "Time: 0 to 2"},
    {3, 5, "Time: 3 to 5"},
    {6, 8, "Time: 6 to 8"},
    {9, 10, "Time: 9 to 10"},
    {11, 12, "Time: 11 to 12"},
    {13, 15, "Time: 13 to 15"},
    {16, 18, "Time: 16 to 18"},
    {19, 21, "Time: 19 to 21"},
    {22, 23, "Time: 22 to 23"},
});

}  // namespace

std::string time_band_for(int hour, bool indoors) {
  // Decided before the hour is looked at, so indoors even hour 99 gives this text, while outdoors
  // 24 or -1 falls through to "Time: unknown".
  if (indoors) return "Time: Can't see sky.";
  for (const auto& band : time_bands) {
    if (hour >= band.first_hour && hour <= band.last_hour) return std::string(band.text);
  }
  return "Time: unknown";
}

bool write_profile_file(const std::string& text) {
  return write_status_file(profile_file_name, text.empty() ? std::string("(no profile captured)") : text);
}

void add_inventory_pair(std::vector<InventoryPair>& pairs, std::string_view label, std::string_view item) {
  // Empty slots are dropped here. Repeated labels are kept, so two daggers in one sheath give two
  // lines.
  if (item.empty() || item == "nothing") return;
  pairs.push_back({std::string(label), std::string(item)});
}

bool write_inventory_file(const std::vector<InventoryPair>& pairs) {
  std::string text;
  for (const auto& pair : pairs) {
    // Pairs can also be pushed without add_inventory_pair, so empty ones are checked for again. If
    // none is left, the file holds just a line break.
    if (pair.label.empty() || pair.item.empty()) continue;
    text += pair.label + " = " + pair.item + "\n";
  }
  return write_status_file(inventory_file_name, text);
}
