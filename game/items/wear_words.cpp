// The word table of "wear" and "remove": 138 words, each run by its family's wear or removal of that row.
#include <array>
#include <string_view>

#include "items/wearing.h"
#include "text/coloured_text.h"
#include "world/hands.h"
#include "world/player.h"

extern const WearFamily bows_family;
extern const WearFamily armour_family;
extern const WearFamily shields_family;
extern const WearFamily carriers_family;
extern const WearFamily wearables_family;

namespace {

const std::array<const WearFamily*, 5> families{&bows_family, &armour_family, &shields_family, &carriers_family,
                                                &wearables_family};

struct WordHit {
  const WearFamily* family = nullptr;
  int row = -1;
};

// The row whose word is `word`; the four kinds whose held name is not their word are found by either.
WordHit find_word(std::string_view word) {
  for (const WearFamily* f : families)
    for (int i = 0; i < f->count; ++i)
      if (f->word(i) == word) return {f, i};
  for (const WearFamily* f : families)
    for (int i = 0; i < f->count; ++i)
      if (f->held_name(i) == word) return {f, i};
  return {};
}

bool holds(std::string_view name) { return player.main_hand == name || player.off_hand == name; }

}  // namespace

std::span<const WearFamily* const> wear_families() { return families; }

void wear_command(std::string_view word) {
  const WordHit hit = find_word(word);
  if (!holds(word) && !(hit.family && holds(hit.family->held_name(hit.row)))) {
    print("You are not holding ", word, ".\n");
    return;
  }
  if (!hit.family) {
    print("You can't wear that.\n");
    return;
  }
  hit.family->wear(hit.row, word);
}

void remove_command(std::string_view word) {
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  const WordHit hit = find_word(word);
  if (!hit.family) {
    print("You are not wearing that.\n");
    return;
  }
  hit.family->remove(hit.row, word);
}
