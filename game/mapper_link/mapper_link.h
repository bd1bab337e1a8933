// What the rest of the game calls of the mapper link: exit registration, the room file and the status files.
#pragma once

#include "mapper_link/locations_reader.h"
#include "mapper_link/move_direction.h"
#include "mapper_link/room_file.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"
