// The flavour lines of the combat moves: one set of variants per move and form.
#pragma once

#include <span>
#include <string_view>

enum class MoveLines {
  parry_unarmed,
  parry_armed,
  dodge,
  backstab,
  jab_punch,
  jab_hidden,
  jab,
  slice_hidden,
  slice_kick,
  slice,
  chop_rogue_hidden,
  chop_hidden,
  chop_hand,
  chop,
  thrust_rogue_hidden,
  thrust_hidden,
  thrust_front_kick,
  thrust,
  feint_unarmed,
  feint,
};

std::span<const std::string_view> move_lines(MoveLines set);
