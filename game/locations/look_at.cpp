// The look-at command's routing: features, pets, the vault notice, the items' looks, the stables, creatures.
#include "locations/look_at.h"

#include <span>
#include <string_view>

#include "locations/fixtures.h"
#include "text/coloured_text.h"
#include "world/trade_state.h"

namespace {

// Plugged in by the items folder at start-up; constant-initialised, so it is set before any registration runs.
constinit ItemLook item_look = nullptr;

using Routine = void (*)();
struct WordRoutine {
  std::string_view word;
  Routine routine;
};

// The looks stay null until a PetLookPlug replaces the whole struct. pets_take calls through them
// without a test, so it relies on the start-up check having found each one set.
constinit PetLooks pet_looks{};

// Holds a pointer to member rather than a function, so the table can be constexpr while the
// function is read from pet_looks at the time of the call.
struct PetWord {
  std::string_view word;
  void (*PetLooks::*look)();
};
constexpr PetWord pet_words[] = {
    {"dog", &PetLooks::small_dog}, {"small dog", &PetLooks::small_dog}, {"kitten", &PetLooks::kitten},
    {"rabbit", &PetLooks::rabbit}, {"squirrel", &PetLooks::squirrel},   {"chicken", &PetLooks::chicken},
    {"owl", &PetLooks::owl}};

constexpr WordRoutine notices[] = {{"vault notice", vault_help}};

constexpr WordRoutine stables[] = {
    {"caravan", look_in_caravan}, {"stable notice", read_stable_notice}, {"stable map", read_stable_map}};

// Compares the whole word. True means the word was taken, whatever its routine then printed.
bool run_word(std::span<const WordRoutine> rows, std::string_view word) {
  for (const WordRoutine& row : rows) {
    if (row.word == word) {
      row.routine();
      return true;
    }
  }
  return false;
}

bool pets_take(std::string_view word) {
  for (const PetWord& pet : pet_words) {
    if (pet.word != word) continue;
    (pet_looks.*pet.look)();
    return true;
  }
  return false;
}

bool items_take(ItemLookStep step, std::string_view word) { return item_look(step, word); }

}  // namespace

ItemLookPlug::ItemLookPlug(ItemLook look) { item_look = look; }
PetLookPlug::PetLookPlug(PetLooks looks) { pet_looks = looks; }

void note_unset_look_plugs(UnsetLinks& unset) {
  note_unset("look_plugs", {{"item_look", item_look != nullptr}}, unset);
  note_unset("pet_looks",
             {BRV_LINK(pet_looks, small_dog), BRV_LINK(pet_looks, kitten), BRV_LINK(pet_looks, rabbit),
              BRV_LINK(pet_looks, squirrel), BRV_LINK(pet_looks, chicken), BRV_LINK(pet_looks, owl)},
             unset);
}

// The first step that takes the word ends the command, so the order settles who owns a shared
// word. "caravan", for instance, reaches the stables only after features, pets, notices and the
// items' own texts have passed it up. The any_item step comes last, so creatures get their words
// before it.
void look_at_thing(std::string_view word, std::string_view line) {
  if (look_at_feature(word)) return;
  if (pets_take(word) || run_word(notices, word)) return;
  if (items_take(ItemLookStep::own_text, word)) return;
  if (run_word(stables, word)) return;
  if (items_take(ItemLookStep::armour_or_weapon, word)) return;
  if (look_at_creature(word, line)) return;
  if (items_take(ItemLookStep::any_item, word)) return;
  print("You can't look at that.\n");
}
