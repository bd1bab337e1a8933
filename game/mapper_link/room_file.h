// The room file "brv-map-room.txt" the mapper builds its map from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/room_exits.h"

inline constexpr std::string_view room_file_name = "brv-map-room.txt";
inline constexpr std::string_view no_description_text = "(no description captured)";

// A status file as this run last wrote it: its text, and the size and time it was left with.
struct WrittenStatusFile {
  std::string text;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
};

struct StatusFilesMemory {
  std::map<std::string, WrittenStatusFile> written_status_files;  // by path, so an unchanged file is left alone
};

extern StatusFilesMemory status_files_memory;

// The move word and the shop person of the last room record.
struct RoomRecordState {
  std::string last_move_direction;
  std::string room_file_npc;
};
extern RoomRecordState room_record_state;

// One block of the room file.
struct RoomRecord {
  std::string direction;
  std::string zone;
  std::string room_key;
  std::string description;
  std::string npc;
  std::vector<std::string> exits;
};

// Text without leading and trailing white space.
std::string trim_copy(std::string_view text);
std::string description_or_placeholder(std::string_view text);
void write_comma_list(std::ostream& os, const std::vector<std::string>& names);

// The block as it goes into the file, ending in its blank line.
std::string room_record_text(const RoomRecord& record);
bool append_room_record(const std::string& direction, const std::string& zone, const std::string& room_key,
                        const std::string& description, const std::string& npc, const std::vector<std::string>& exits);

// After a move, or a word that took the player on as one (the airlock's skip, the ferry): a record for the current
// room, unless the move failed or the room is dark without a light. The line is the one the move was made by; the
// record names its compass word, or the line itself.
void update_mapper_room(std::string_view line);
void update_room_record(std::string_view line);
// Where the game puts the player by no move (a death, the respawn, a load, a teleport): a record without a
// move line, so the mapper shows that room and links it with none. None in the dark without a light, as after
// a move: the record would carry the exits of the room left.
void record_room_without_move();

bool create_empty_room_file();
// Deletes the room file, or empties it when it cannot be deleted; the mapper then starts a fresh map.
bool reset_room_file();
