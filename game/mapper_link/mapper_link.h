// What the rest of the game calls of the mapper link: exit registration, the room file and the status files.
#pragma once

#include <array>
#include <string_view>

#include "mapper_link/locations_reader.h"
#include "mapper_link/move_direction.h"
#include "mapper_link/room_file.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"

// Every file the game writes for the mapper, for the sweep of the temporaries cut-short writes leave behind.
inline constexpr std::array<std::string_view, 5> mapper_file_names{room_file_name, profile_file_name, stats_file_name,
                                                                   inventory_file_name, skills_file_name};
