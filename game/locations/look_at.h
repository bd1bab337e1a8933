// The look-at command: routing a thing's word to the creature, feature, pet, notice or item that owns it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/links.h"

// The items folder sits above the rooms and plugs its looks in: true when it took the word.
enum class ItemLookStep { own_text, armour_or_weapon, any_item };
using ItemLook = bool (*)(ItemLookStep step, std::string_view word);
struct ItemLookPlug {
  explicit ItemLookPlug(ItemLook look);
};

// The townsfolk folder plugs the pets' looks in: each the animal's description, or that it is not here.
struct PetLooks {
  void (*small_dog)() = nullptr;
  void (*kitten)() = nullptr;
  void (*rabbit)() = nullptr;
  void (*squirrel)() = nullptr;
  void (*chicken)() = nullptr;
  void (*owl)() = nullptr;
};
struct PetLookPlug {
  explicit PetLookPlug(PetLooks looks);
};
static_assert(sizeof(PetLooks) == 6 * sizeof(void (*)()), "every pet's look is checked at start-up");

// Appends the name of each look no folder has plugged in; start-up stops on any.
void note_unset_look_plugs(UnsetLinks& unset);

// The word after "look at ", "look my ", "look " or "l ", compared whole in the fixed order of the steps;
// a creature's look also reads the whole line.
void look_at_thing(std::string_view word, std::string_view line);

// Room features: true when the word is a feature's (its look ran); and the sky on its own.
bool look_at_feature(std::string_view word);
// Each feature's word with the room its text is shown in (empty where a hook or the workshop decides).
struct FeatureSite {
  std::string_view word, room;
};
std::vector<FeatureSite> feature_sites();
void look_sky();

// Creature kinds: true when the word belongs to a family (the family's look ran, or printed nothing).
bool look_at_creature(std::string_view word, std::string_view line);
