// The fallback source of a room's exits: the room source file "locations" in the working folder.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view locations_file_name = "locations";

// The exit names the room source gives for a room key; empty when the file or the room is missing.
std::vector<std::string> exits_from_locations_header(std::string_view room_key);

// The same scan over a text already read.
std::vector<std::string> exits_from_locations_text(std::string_view source, std::string_view room_key);

// One room as the room source lists it.
struct LocationsEntry {
  std::string key;
  std::vector<std::string> exits;
};

// The room source text for these rooms: per room its key assignment and its exits line.
std::string locations_source_text(std::span<const LocationsEntry> rooms);
