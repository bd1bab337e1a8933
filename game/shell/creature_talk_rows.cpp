// Talking to and teasing the first creature of a kind: one line when it is here, another when not.
#include "shell/shell_row_binding.h"
#include "text/coloured_text.h"
#include "world/creatures.h"

namespace {

// One row drives one command: id must equal the id of the shell row that triggers it, since that
// is how creature_talk finds its texts. any_of must not exceed the number of records in the
// family's pool, because the search indexes the pool without a bound of its own.
struct CreatureTalkRow {
  std::string_view id;
  CreatureFamily family;
  int any_of;  // how many of the first records count as "here"
  int readiness_gain;
  std::string_view here_line;
  std::string_view absent_line;
};
// clang-format off
constexpr CreatureTalkRow creature_talk_rows[] = {
    {"talk_to_rat", CreatureFamily::rat, 1, 1, "The rat growls something at you that you don't understand.\n", "There is no rat here.\n"},
    {"tease_rat", CreatureFamily::rat, 1, 3, "The rat shakes a fist angrily at you.\n", "There is no rat here.\n"},
    {"talk_to_goblin", CreatureFamily::goblin, 1, 1, "The goblin growls something at you that you don't understand.\n", "There is no goblin here.\n"},
    {"tease_goblin", CreatureFamily::goblin, 1, 3, "The goblin shakes a fist angrily at you.\n", "There is no goblin here.\n"},
    {"talk_to_ork", CreatureFamily::ork, 1, 1, "The ork growls something at you that you don't understand.\n", "There is no ork here.\n"},
    {"tease_ork", CreatureFamily::ork, 5, 3, "The ork shakes a fist angrily at you.\n", "There is no ork here.\n"},
    {"talk_to_troll", CreatureFamily::troll, 1, 1, "The troll growls something at you that you don't understand.\n", "There is no troll here.\n"},
    {"tease_troll", CreatureFamily::troll, 1, 3, "The troll shakes a fist angrily at you.\n", "There is no troll here.\n"},
    {"tease_corvin", CreatureFamily::corvin_slate, 1, 3, "The corvin shakes a fist angrily at you.\n", "There is no corvin here.\n"},
};
// clang-format on

RowResult creature_talk(const ChainMatch& m) {
  const CreatureTalkRow* t = row_by_id<CreatureTalkRow>(creature_talk_rows, m.row->id);
  // A matched row with no entry in this table is left for other handlers instead of being
  // swallowed.
  if (!t) return RowResult::pass_on;
  CreatureFamilyRecords& family = family_records(t->family);
  bool here = false;
  // The creature counts as here if any of the first any_of records is in the player's room. That
  // is just record 0 for most rows, but records 0 to 4 for tease_ork.
  for (int i = 0; i < t->any_of; ++i) here = here || family.pool[i].room == world.location;
  if (here) {
    print(t->here_line);
    // Readiness builds up with every use: two teases and a talk add 3 + 3 + 1 = 7. An absent
    // creature gains nothing.
    family.pool[0].readiness += t->readiness_gain;
  } else {
    print(t->absent_line);
  }
  return RowResult::done;
}

// Binding happens while this constant is initialised at program start, and its value carries no
// information. A new table row is bound by the loop without further code.
const bool bound = [] {
  for (const CreatureTalkRow& t : creature_talk_rows) bind_command(t.id, creature_talk);
  return true;
}();

}  // namespace
