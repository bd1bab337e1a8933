// The block every movement word runs around the move itself.
#pragma once

#include <string_view>

// The words are the turn's line; the mapper records the move by them, or by what the move replaced them with.
void movement_block(std::string_view line);
