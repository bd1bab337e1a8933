// The search command: hidden lurkers, the found places, the mausoleum, the graves and the stray satoshi.
#include <array>
#include <cstdint>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/search.h"
#include "crime/waits.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"

namespace {

// Gives 0 to n - 1. n must be at least 1, because a remainder by zero is undefined.
int roll(int n) { return platform::rand() % n; }

// The reference is kept behind crime_links, not in search_state. The searches here set it before
// they call train.
void set_reference(int value) { crime_links().set_perception_reference(value); }
int reference() { return crime_links().perception_reference(); }
void train() { crime_links().train_perception(); }

// The kinds that can lie hidden, tested in this order.
constexpr auto hiding_kinds =
    std::to_array<std::string_view>({"ork assassin", "brigand", "dark elf", "drop bear", "ael crocodile"});

// A null record means nobody is hidden; callers test it before using the rest.
struct Lurker {
  CreatureRecord* record = nullptr;
  std::string_view kind;
};

// Returns the first creature in this room whose hide_state is 2. Any other stays hidden until a
// later search, once this one has been spotted or has gone.
Lurker hidden_lurker() {
  for (std::string_view kind : hiding_kinds)
    for (CreatureRecord& r : kind_instances(kind))
      if (r.hide_state == 2 && r.room == world.location) return {&r, kind};
  return {};
}

// A drop bear is set against half the perception skill, the other kinds against a quarter, both
// rounded down. With skill 8 and wisdom bonus 1 that gives 5 to 12 for a drop bear and 3 to 10 for
// the rest.
int spotting_roll(const Lurker& l) {
  const int share = l.kind == "drop bear" ? player.skill_perception / 2 : player.skill_perception / 4;
  return share + roll(8) + player.wis_bonus;
}

int skill_roll(int sides) { return roll(sides) + player.skill_perception + player.wis_bonus; }

void roll_check_line() {
  if (world.gm_mode == 1) print("roll check was = ", search_state.perception_roll, "\n");
}

// A place has six fixed slots for text, and the unused ones are empty and skipped.
void print_find(const SearchPlace& place) {
  for (const FindPiece& piece : place.find) {
    if (piece.text.empty()) continue;
    switch (piece.tone) {
      case Tone::plain: print(piece.text); break;
      case Tone::yellow: print(dye_yellow(piece.text)); break;
      case Tone::grey: print(dye_grey(piece.text)); break;
    }
  }
}

// Plays out one table row: roll, text, change to the world, flag, training. A roll equal to the
// difficulty succeeds. With 6 sides, skill 2 and wisdom bonus 1 the roll is 3 to 8, so a
// difficulty of 3 cannot fail.
void search_place_row(const SearchPlace& place) {
  set_reference(place.difficulty);
  search_state.perception_roll = skill_roll(place.sides);
  if (search_state.perception_roll < place.difficulty) {
    print("You search the area and find nothing.\n");
    return;
  }
  print_find(place);
  // A change that returns false leaves the flag untouched and trains nothing, so the place can be
  // found again.
  if (place.change && !place.change()) return;
  // An empty name is not looked up, and an unknown one gives null, so in both cases no flag is
  // written.
  if (int* flag = place.set_flag.empty() ? nullptr : search_flag(place.set_flag)) *flag = 2;
  train();
}

void search_timer() {
  // 2 to 4 seconds.
  search_state.search_time_seconds = 2 + roll(3);
  counted_wait(search_state.search_time_seconds, " second search");
}

bool in_room(std::string_view room) { return world.location == room; }

RowResult search_row(const ChainMatch&) {
  // This room has its own search and never enters search_command, so none of the checks there run
  // first.
  if (world.location == "garden1") {
    search_garden_trap();
    return RowResult::done;
  }
  search_command();
  return RowResult::done;
}

const CommandBinding bind_search("search", search_row);

}  // namespace

void spot_hidden_in_combat() {
  print("You search the area whilst engaged in combat.");
  dots(3);
  const Lurker l = hidden_lurker();
  if (!l.record) {
    print("You find nothing.\n");
    return;
  }
  // In combat the creature's hide skill stands as it is; outside combat spot_hidden_creature adds
  // 0 to 7 to it.
  set_reference(l.record->hide_skill);
  search_state.perception_roll = spotting_roll(l);
  if (search_state.perception_roll < reference()) {
    print("You search the area but fail to spot anything of interest.\n");
    // Halved before the training below, which runs after a failure as well: a reference of 9
    // becomes 4.
    set_reference(reference() / 2);
  } else {
    print("You manage to spot the ", dye_light_green(l.kind), " trying to stay hidden!\n");
    // No longer 2, so hidden_lurker passes over this creature from now on.
    l.record->hide_state = 1;
    l.record->spotted = 2;
  }
  train();
}

void spot_hidden_creature() {
  const Lurker l = hidden_lurker();
  if (!l.record) return;
  set_reference(roll(8) + l.record->hide_skill);
  search_state.perception_roll = spotting_roll(l);
  if (search_state.perception_roll < reference()) {
    print("You search the area but fail to spot anything of interest.\n");
    set_reference(reference() / 2);
  } else {
    print("You manage to spot an ", dye_light_green(l.kind), " trying to stay hidden!\n");
    l.record->hide_state = 1;
    // Set only outside combat; spot_hidden_in_combat leaves the readiness alone.
    l.record->readiness = 12;
    l.record->spotted = 2;
  }
  train();
}

// Serves both the lever and the rubble gap. The rooms differ, so at most one of the two is true. A
// failed roll prints no find and leaves the flag at 1, which search_command reads as a sign to
// carry on with its later steps.
void search_mausoleum() {
  const bool lever = in_room("esu trading post - inside mausoleum") && search_state.mausoleum_lever_found == 1;
  const bool gap = in_room("esu catacombs - collapsed chamber") && search_state.rubble_gap_found == 1;
  if (!lever && !gap) return;
  const int difficulty = lever ? 3 : 2;
  set_reference(difficulty);
  // Only a third of the skill counts here: skill 7 and no wisdom bonus give 2 to 8, so the lever's
  // 3 is missed on a die of 0 alone.
  search_state.perception_roll = roll(7) + player.skill_perception / 3 + player.wis_bonus;
  roll_check_line();
  if (search_state.perception_roll < difficulty) return;
  if (lever) {
    print("You find a hidden lever by the side of the sarcophagus and pull it..\n");
    platform::console().wait_key();
    print("The sarcophagus slowly slides open, revealing a hidden staircase inside it.\n");
    train();
    search_state.mausoleum_lever_found = 2;
    return;
  }
  print("You find a gap in the rubble large enough to pass through, it heads ", dye_yellow("south"), ".\n");
  train();
  search_state.rubble_gap_found = 2;
}

void search_graves() {
  set_reference(3);
  search_state.perception_roll = skill_roll(8);
  roll_check_line();
  if (search_state.perception_roll < 3) return;
  print("You search the area and find a few graves, a prominent black marble grave takes your notice. ");
  dots(3);
  print("You search the grave and carved in black a word that was previously hidden catches your eye,\n", "it reads ",
        dye_yellow("mortas"), ".\n");
  print(dye_grey("You have learned the power word "), dye_yellow("mortas"), dye_grey("!\n"));
  spell_mortas.spell_known = 2;
  // The word is taught on each successful search, but the training is given only the first time.
  if (search_state.black_grave_searched == 1) {
    search_state.black_grave_searched = 2;
    train();
  }
}

// The skill stands on both sides and cancels out, so the die of 0 to 6 plus half the wisdom bonus,
// less earlier finds and wealth, must reach 4. At the start satoshi_finds is 1, so with no bonus
// and little money a 5 or 6 is needed. Each find makes the next one harder.
void search_find_pause() {
  set_reference(player.skill_perception + 4);
  int r = roll(7) + player.skill_perception + player.wis_bonus / 2 - search_state.satoshi_finds;
  const auto wealthy = [](std::string_view town) {
    const std::uint64_t* balance = crime_links().bank_balance(town);
    // No balance for the town counts as not wealthy.
    return balance && *balance >= 1000;
  };
  if (player.satoshi >= 1000) r -= 2;
  if (wealthy("orlan")) r -= 2;
  if (wealthy("tenate")) r -= 2;
  search_state.perception_roll = r;
  if (r < reference()) return;
  print("You find..\n");
  platform::console().wait_key();
  search_satoshi_find();
}

void search_satoshi_find() {
  const bool blessed = god_opulentus.blessing_uses == 2;
  int amount = 1 + roll(4);
  const int half = god_opulentus.devotion / 2;
  // The test for half keeps roll from dividing by zero. Devotion 10 adds 0 to 4 to the basic 1 to
  // 4.
  if (blessed && half >= 1) amount += roll(half);
  // A find the purse cannot take is left lying, uncounted, and a blessing on it keeps for the next.
  if (!credit_satoshi(static_cast<std::uint64_t>(amount))) {
    print("A few satoshi, but your purse cannot hold that much more, so you leave them.\n");
    // Set even though nothing was taken, so search_command does not add that nothing was found.
    search_state.satoshi_found = 2;
    return;
  }
  if (blessed) {
    print(dye_light_yellow("You feel the blessing of Opulentus upon you, and find more satoshi than normal.\n"));
    god_opulentus.blessing_uses = 1;
  }
  print(amount, " satoshi.\n");
  set_reference(amount * 3);
  train();
  search_state.satoshi_found = 2;
  ++search_state.satoshi_finds;
}

// Returns 3 when the search is refused and 0 once it has been carried out. The order matters:
// combat comes before the timed wait, a lurker takes up the whole search whether or not it is
// spotted, and the stray satoshi are tried only when no place row applies.
int search_command() {
  if (world.dark_room == "yes" && world.light == "none") {
    print("It is too dark to search here.\n");
    return 3;
  }
  if (world.hidden == 2) {
    print("You can not search whilst hidden.\n");
    return 3;
  }
  if (world.gm_mode == 1) print(dye_grey("Perception skill = "), player.skill_perception);
  if (player.engaged_with != "no") {
    spot_hidden_in_combat();
    return 0;
  }
  search_timer();
  if (hidden_lurker().record) {
    spot_hidden_creature();
    return 0;
  }
  search_giant_lair();
  if (in_room("esu trading post - inside mausoleum") && search_state.mausoleum_lever_found == 1) {
    search_mausoleum();
    // The flag tells whether the roll succeeded; if it did not, the search goes on below.
    if (search_state.mausoleum_lever_found == 2) return 0;
  }
  if (in_room("esu catacombs - collapsed chamber") && search_state.rubble_gap_found == 1) {
    search_mausoleum();
    if (search_state.rubble_gap_found == 2) return 0;
  }
  if (world.zone == "thornwick village" && in_room("cemetery")) {
    search_graves();
    return 0;
  }
  if (const SearchPlace* place = search_place(world.location)) {
    search_place_row(*place);
    return 0;
  }
  search_find_pause();
  if (search_state.satoshi_found == 2) {
    // The mark is a signal for this one search and is put back, or the next empty search would end
    // without its message.
    search_state.satoshi_found = 1;
    return 0;
  }
  print("You search the area and find nothing.\n");
  return 0;
}
