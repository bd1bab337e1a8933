// The composing, appending and resetting of the room file.
#include "mapper_link/room_file.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "mapper_link/plain_text.h"
#include "platform/files.h"

std::string trim_copy(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  auto last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

std::string description_or_placeholder(std::string_view text) {
  return text.empty() ? std::string(no_description_text) : std::string(text);
}

void write_comma_list(std::ostream& os, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) os << ", ";
    os << names[i];
  }
}

std::string room_record_text(const RoomRecord& record) {
  std::ostringstream text;
  if (!record.direction.empty()) text << '>' << record.direction << '\n';
  text << '[' << record.zone << " - " << record.room_key << "]\n";
  text << description_or_placeholder(record.description) << '\n';
  if (!record.npc.empty()) text << "<NPC: " << record.npc << ">\n";
  text << "<Exits: ";
  write_comma_list(text, record.exits);
  text << ">\n\n";
  return text.str();
}

bool append_room_record(const std::string& direction, const std::string& zone, const std::string& room_key,
                        const std::string& description, const std::string& npc, const std::vector<std::string>& exits) {
  // One write per record, so the mapper never sees a record cut between two writes of ours.
  // Each field made plain first, so a typed line of control characters alone gives no direction line.
  RoomRecord record{plain_file_text(direction),   plain_file_text(zone), plain_file_text(room_key),
                    plain_file_text(description), plain_file_text(npc),  {}};
  for (const auto& name : exits) record.exits.push_back(plain_file_text(name));
  return platform::append_file(room_file_name, room_record_text(record));
}

bool create_empty_room_file() { return platform::write_file_atomic(room_file_name, ""); }

bool reset_room_file() {
  std::error_code ec;
  if (std::filesystem::remove(platform::working_path(room_file_name), ec)) return true;
  return create_empty_room_file();
}
