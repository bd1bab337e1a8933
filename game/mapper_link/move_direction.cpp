// The compass words and their short forms, and the normalisation of a move line.
#include "mapper_link/move_direction.h"

#include <array>

namespace {

struct CompassForm {
  std::string_view short_form;
  std::string_view long_form;
};

constexpr std::array compass_forms = std::to_array<CompassForm>({
    {"n", "north"},
    {"s", "south"},
    {"e", "east"},
    {"w", "west"},
    {"ne", "northeast"},
    {"nw", "northwest"},
    {"se", "southeast"},
    {"sw", "southwest"},
    {"u", "up"},
    {"d", "down"},
});

static_assert(compass_forms.size() == 10);

}  // namespace

std::optional<std::string_view> compass_long_form(std::string_view line) {
  for (const auto& form : compass_forms) {
    if (line == form.short_form || line == form.long_form) return form.long_form;
  }
  return std::nullopt;
}

std::optional<std::string_view> recognised_direction(std::string_view line, std::string_view room_left) {
  // Compass words win in every room, whatever special exit the room has.
  if (auto compass = compass_long_form(line)) return compass;
  for (const auto& exit : special_exits()) {
    if (exit.room == room_left && exit.word == line) return exit.direction;
  }
  return std::nullopt;
}

std::string normalised_direction(std::string_view line, std::string_view room_left) {
  return std::string(recognised_direction(line, room_left).value_or(line));
}
