// Creatures joining a fight: once the gate opens, each family may notice one more of its first present kind.
#include <array>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// A tier of a family's check order: its 1-in-N roll and its kinds (kind indexes; -1 ends the list).
struct Tier {
  int one_in;
  std::array<int, 7> kinds;
};
struct NoticeRow {
  CreatureFamily family;
  SpawnFamily spawn;
  std::array<Tier, 5> tiers;  // one_in 0 ends the list
};

constexpr int e = -1;
constexpr std::array<NoticeRow, 3> notice_rows{{
    {CreatureFamily::rat, SpawnFamily::rats, {{{4, {0, 1, 2, e, e, e, e}}}}},
    {CreatureFamily::goblin, SpawnFamily::goblins, {{{4, {0, 1, e, e, e, e, e}}, {3, {2, 3, e, e, e, e, e}}}}},
    {CreatureFamily::troll, SpawnFamily::trolls, {{{3, {0, 1, 2, 3, e, e, e}}}}},
}};

bool kind_present(CreatureFamily family, int kind) {
  for (const CreatureRecord& r : kind_pool(family, kind))
    if (r.present == 1) return true;
  return false;
}

// The noticed kind's index, or -1.
int notice_pass(const NoticeRow& row) {
  for (const Tier& tier : row.tiers) {
    if (tier.one_in == 0) break;
    world.rolln = platform::rand() % tier.one_in;
    if (world.rolln != 1) return -1;
    for (int kind : tier.kinds) {
      if (kind < 0) break;
      if (kind_present(row.family, kind)) return kind;
    }
  }
  return -1;
}

std::string shown_name(std::string_view kind) {
  if (kind == "btc troll") return "BTC troll";
  if (kind == "vampire spawn") return "vampire";
  if (kind == "indoctrinated") return "indoctrinated cultist";
  return std::string(kind);
}

}  // namespace

void notice_hidden_creatures() {
  if (platform::rand() % 4 == 1) fight_state.notice_gate = 1;
  if (fight_state.notice_gate != 1) return;
  for (const NoticeRow& row : notice_rows) {
    const int kind = notice_pass(row);
    if (kind < 0) continue;
    const std::string_view name = family_kind_names(row.family)[kind];
    const std::string shown = shown_name(name);
    const bool vowel = std::string_view("aeiou").find(shown[0]) != std::string_view::npos;
    print(dye_grey_string("Out of the corner of your eye you notice " + std::string(vowel ? "an " : "a ") + shown + ".\n"));
    spawn_roll(row.spawn) = 1;
    spawn_creature_kind(name);
  }
  fight_state.notice_gate = 0;
}
