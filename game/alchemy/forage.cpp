// The forage command: its refusals, the timed search, the success roll and the area's find table or station search.
#include "alchemy/forage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/reagents.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/purse.h"

namespace {

// Carries out one forage command, from its refusals through a timed search and a success roll to
// the finds. The refusals come before any dice or waiting, so a refused command changes nothing.
// The zone's row supplies the difficulty, which is stored in alchemy_state before the search
// because both the search time and the success roll read it. On success each row matching the zone
// or the room spends its counter and makes its own find, so one command can bring two. Training
// follows once, after the finds.
constexpr std::array<std::string_view, 3> foraging_pouches{"foraging pouch 1a", "foraging pouch 1b",
                                                           "foraging pouch 1c"};
// A name's position here is also its index in forage_items.roses, so the two orders must stay the
// same.
constexpr std::array<std::string_view, rose_count> rose_names{"red rose",   "white rose",  "blue rose",
                                                              "black rose", "yellow rose", "pink rose"};

bool wears_foraging_pouch() {
  return std::ranges::any_of(foraging_pouches, [](std::string_view id) {
    const ContainerRecord* pouch = find_by_id(containers, id);
    return pouch && pouch->location == "waist";
  });
}

bool matches(const ForageAreaRow& row) {
  return (row.by == ForagePlace::zone ? world.zone : world.location) == row.place;
}

// Skips room rows, so a sub-area such as the rose grove takes its counter check and difficulty
// from the zone around it. Null means the zone has no row.
const ForageAreaRow* zone_area() {
  for (const ForageAreaRow& row : forage_area_table())
    if (row.by == ForagePlace::zone && matches(row)) return &row;
  return nullptr;
}

// One herb or rose into the foraging pouch, with its find line.
void add_find(const ForageFind& find) {
  const auto rose = std::ranges::find(rose_names, find.item);
  std::string line(find.line);
  if (rose != rose_names.end()) {
    ++forage_items.roses[rose - rose_names.begin()].count;
    if (line.empty()) line = "You foraged a " + std::string(find.item) + ".\n";
  } else {
    ++herb_set(find.item).form(HerbForm::raw).count;
    if (line.empty()) line = "You foraged some " + std::string(find.item) + ".\n";
  }
  print(line, dye_grey("It has been added to your foraging pouch.\n"));
}

void search_finds(std::span<const ForageFind> finds) {
  // Gives 0 to 99 plus a tenth of the skill: at skill 100 the range is 10 to 109, which moves
  // finds away from the first entries.
  alchemy_state.forage_herb_roll = platform::rand() % 100 + player.skill_forage / 10;
  for (const ForageFind& find : finds) {
    // The first bound above the roll wins, so bounds must rise along a table. A roll at or past
    // the last bound finds nothing and prints nothing.
    if (alchemy_state.forage_herb_roll < find.bound) return add_find(find);
  }
}

// Wiring fills indexes 0 and 1 and pipes 2 and 3; the find line is chosen by testing the roll
// against 2.
constexpr std::array<std::string_view, 4> station_junk{"broken wiring 1a", "broken wiring 1b", "broken pipes 1a",
                                                       "broken pipes 1b"};

void search_station() {
  platform::srand_from_time();
  alchemy_state.forage_herb_roll = platform::rand() % 4;
  JunkRecord* junk = find_by_id(junk_items, station_junk[alchemy_state.forage_herb_roll]);
  if (junk && junk->location == "nowhere") {
    print(alchemy_state.forage_herb_roll < 2 ? "You find some broken wiring.\n" : "You find some broken pipes.\n");
    // The junk is laid in the current room rather than given to the player. It is then no longer
    // "nowhere", so a later roll of the same piece goes on to the satoshi.
    junk->location = world.location;
    junk->placed = 1;
    return;
  }
  const int amount = platform::rand() % 30;
  if (credit_satoshi(static_cast<std::uint64_t>(amount))) print("You find ", amount, " satoshi.\n");
  else print("You spot some satoshi, but your purse cannot hold that much more, so you leave them.\n");
}

void run_finds(const ForageAreaRow& row) {
  if (row.finds.empty()) return search_station();
  search_finds(row.finds);
}

void timed_search() {
  int& seconds = alchemy_state.forage_seconds;
  seconds = platform::rand() % 10 + alchemy_state.forage_chance_failure - player.skill_forage / 10;
  // The lower limit of 3 keeps the last pause, seconds - 3, from going negative. For example, roll
  // 0 with difficulty 3 and skill 100 gives -7, which becomes 3.
  seconds = std::max(std::min(seconds, 14), 3);
  print(seconds, " seconds foraging");
  for (int i = 0; i < 3; ++i) timed_pause(1, [] { print("."); });
  timed_pause(seconds - 3, [] { print(".\n"); });
}

}  // namespace

int forage() {
  if (!wears_foraging_pouch()) {
    print("You need to be wearing a foraging container, like a foraging pouch to be able to forage.\n");
    return 1;
  }
  if (alchemy_state.forage_allowed == "no") {
    print("You can't forage here.\n");
    return 1;
  }
  if (world.dark_room == "yes" && world.light == "none") {
    print("You can't forage when you can't see.\n");
    return 1;
  }
  const ForageAreaRow* area = zone_area();
  ForageAreaRecord* counter = area ? find_forage_area(area->counter) : nullptr;
  // The search closes with one left, so a counter at 5 allows four successes where one row
  // matches. An area without a counter record is not limited.
  if (counter && counter->forage_left <= 1) {
    print("All foraged out, you can't find anything, wait a day to try again.\n");
    return 1;
  }
  if (area) alchemy_state.forage_chance_failure = area->difficulty;
  timed_search();
  // Ranges from 0 to 7 plus a fifth of the skill, and a roll equal to the difficulty succeeds.
  // Difficulty 20 therefore needs a skill of at least 65: 7 + 13 = 20.
  alchemy_state.forage_roll = platform::rand() % 8 + player.skill_forage / 5;
  if (world.gm_mode == 1) {
    print("rng forage = ", alchemy_state.forage_roll, "\n",
          "forage chance failure = ", alchemy_state.forage_chance_failure, "\n");
  }
  // A failed search has cost its time and returns 2, but spends no counter and trains nothing.
  if (alchemy_state.forage_roll < alchemy_state.forage_chance_failure) {
    print("You fail to successfully forage anything.\n");
    return 2;
  }
  // Goes through the whole table instead of stopping at the first match, so the rose grove yields
  // a rose and then an eastern woods herb, and takes two from their shared counter.
  for (const ForageAreaRow& row : forage_area_table()) {
    if (!matches(row)) continue;
    if (ForageAreaRecord* own = find_forage_area(row.counter)) --own->forage_left;
    run_finds(row);
  }
  alchemy_links().train_forage(alchemy_state.forage_chance_failure);
  return 2;
}
