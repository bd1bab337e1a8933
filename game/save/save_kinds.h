// The kind lists that several blocks walk in the same order, each record taken as its kind's 1a, 1b, 1c.
#pragma once

#include <array>
#include <string_view>

namespace save_kinds {

inline constexpr std::array<std::string_view, 8> shields = {
    "wooden buckler",  "steel buckler",     "mithril buckler",        "dwarven buckler",
    "oak kite shield", "steel kite shield", "adamantine kite shield", "dragonscale kite shield",
};
// The finer and the player-crafted weapons.
inline constexpr std::array<std::string_view, 12> late_weapons = {
    "mithril dagger", "elven longsword", "dwarven greataxe", "adamantine spear", "quarterstaff",   "mage staff",
    "player dagger",  "player sword",    "player small axe", "player large axe", "player polearm", "player mace",
};
inline constexpr std::array<std::string_view, 6> chests = {"old oak chest",   "worn chest",   "rusty chest",
                                                           "tarnished chest", "dented chest", "iron banded chest"};
inline constexpr std::array<std::string_view, 3> lockpicks = {"simple lockpick", "apprentice lockpick",
                                                              "master lockpick"};

}  // namespace save_kinds
