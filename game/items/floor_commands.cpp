// The "get"/"pick up" and "drop" commands: their refusals, then the first word of their list that the item answers to.
#include <string>

#include "items/floor.h"
#include "items/item_instances.h"
#include "items/item_words.h"
#include "locations/locations_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/player.h"

namespace {

// The current name of instance 1a, which the crafted weapons and a few others are asked for by.
std::string first_name_of(const ItemKindRow& kind) {
  std::string name;
  with_instance(kind, 0, [&](const auto& record) { name = record.name; });
  return name;
}

bool answers_to(const ItemKindRow& kind, std::string_view list_word, std::string_view typed) {
  return kind.by_first_name ? typed == first_name_of(kind) : typed == list_word;
}

// The name a hand slot holds while an instance of the kind is held.
std::string held_name(const ItemKindRow& kind) {
  return kind.by_first_name ? first_name_of(kind) : std::string(kind.name);
}

// A drop word answers to its word and to the name the hand holds, so the thigh pouches, the fur-lined boots
// and the wallet can be dropped as they are asked for or as they read in the hand.
const ItemKindRow* drop_kind_for(std::string_view typed) {
  for (std::string_view word : drop_words()) {
    const ItemKindRow& kind = *find_kind(word);
    if (answers_to(kind, word, typed) || typed == held_name(kind)) return &kind;
  }
  return nullptr;
}

}  // namespace

bool hand_named(std::string_view name) { return player.main_hand == name || player.off_hand == name; }

int get_item_command(std::string_view word) {
  if (both_hands_used()) {
    say_hands_full();
    return 1;
  }
  if (world.hidden == 2) {
    print("You are hidden, you can't pick up items unless you ", dye_yellow("unhide"), ".\n");
    return 1;
  }
  for (std::string_view list_word : pick_up_words()) {
    const ItemKindRow& kind = *find_kind(list_word);
    if (answers_to(kind, list_word, word)) return pick_up_kind(kind, word) == 1 ? 1 : 2;
  }
  if (world.gm_mode == 1) print(dye_red("END OF - PICK_UP_ITEM_FUNCTION"), "\n");
  print("That item is not here.\n");
  return 1;
}

void drop_item_command(std::string_view word) {
  if (locations_state.drop_allowed == "no") {
    say_cannot_drop_here();
    return;
  }
  const ItemKindRow* kind = drop_kind_for(word);
  if (!hand_named(word) && (kind == nullptr || !hand_named(held_name(*kind)))) {
    print("You are not holding ", word, ".\n");
    return;
  }
  if (kind == nullptr) {
    print("You are not holding that.\n");
    return;
  }
  drop_kind(*kind, word);
}
