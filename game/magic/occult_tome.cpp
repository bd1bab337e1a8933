// "get occult tome": a tome lying in the room teaches one of three words of power, or nothing new, and dissolves.
#include <array>
#include <string>

#include "magic/magic.h"
#include "magic/religion.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// Looks for a tome of any of three ids lying where the player is, then draws one word of power at
// random. The word is marked as known if it was new, and the tome moves to "nowhere" in either
// case, so it cannot be read there again.
constexpr std::array<std::string_view, 3> tome_ids{"occult tome 1a", "occult tome 1b", "occult tome 1c"};

struct TomeWord {
  std::string_view word;
  // Points to the flag of this word, where 1 is not yet known and 2 is known.
  int MagicWordsState::*known;
};
constexpr std::array<TomeWord, 3> tome_words{{
    {"elent", &MagicWordsState::word_elent_known},
    {"sircas", &MagicWordsState::word_sircas_known},
    {"rosal", &MagicWordsState::word_rosal_known},
}};

RecipeRecord* tome_here() {
  for (std::string_view id : tome_ids)
    if (RecipeRecord* tome = find_by_id(recipes, id); tome != nullptr && tome->location == world.location) return tome;
  return nullptr;
}

}  // namespace

void read_occult_tome() {
  RecipeRecord* tome = tome_here();
  if (tome == nullptr) {
    print("There is no occult tome here.\n");
    return;
  }
  print("You pick up the tome and the pages flicker open before you.\n");
  platform::console().wait_key();
  // Gives 0 to 2 as an index into tome_words, so the 3 has to follow the table's size. Which tome
  // was found plays no part in the draw.
  religion.rolln = platform::rand() % 3;
  const TomeWord& drawn = tome_words[static_cast<std::size_t>(religion.rolln)];
  if (magic_words.*drawn.known == 1) {
    print(dye_light_yellow("You read the word of power "), dye_yellow(drawn.word),
          dye_light_yellow(" in the occult tome and commit it to memory.\n"));
    magic_words.*drawn.known = 2;
    print("The occult tome dissolves in your hands as you learn the word of power.\n");
  } else {
    print("You have already learned this word of power.\n", "The occult tome dissolves in your hands.\n");
  }
  tome->location = "nowhere";
}
