// The line sets of the townsfolk's and animals' comings and goings.
#pragma once

#include <span>
#include <string_view>

// A sentence set is printed as it stands; a phrase set follows "A ", the walker's kind and a blank.
struct WalkLines {
  bool phrase;
  std::span<const std::string_view> lines;
};

namespace walk_lines {
extern const WalkLines village_man_in, village_woman_in, teenage_boy_in, young_man_in, young_woman_in, nobleman_in,
    noblewoman_in, small_dog_in, kitten_in, owl_in, merchant_in, trade_in, fisher_in, beggar_in, priest_in, bard_in,
    watch_in, guard_in, farmer_in, rabbit_in, squirrel_in;
extern const WalkLines village_man_out, village_woman_out, teenage_lad_out, young_man_out, young_woman_out,
    nobleman_out, noblewoman_out, small_dog_out, kitten_out, owl_out, chicken_out, guard_out, watch_out, farmer_out,
    baker_out, apprentice_out, merchant_out, fisher_out, bard_out, beggar_out, priest_out, rabbit_out, squirrel_out;
}  // namespace walk_lines
