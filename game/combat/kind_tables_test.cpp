// The kind tables of the later families: one row a kind in kind order, each with its turn shape, own steps and lines.
#include <gtest/gtest.h>

#include <string>

#include "combat/families.h"
#include "combat/fight.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

using F = CreatureFamily;

// There is no default case, so a compiler that warns about unhandled enumerators will point here
// when a shape is added.
char shape_letter(SlotShape s) {
  switch (s) {
    case SlotShape::melee: return 'm';
    case SlotShape::ranged: return 'r';
    case SlotShape::stalking: return 's';
    case SlotShape::flying: return 'f';
    case SlotShape::own: return 'o';
  }
  // This is reached only by a value outside the listed shapes. The question mark matches no
  // expected letter, so the comparison fails visibly.
  return '?';
}

class KindTables : public harness::GameTest {};

// Each family's rows are boiled down to two ten-letter strings, so one mismatch shows the whole
// family at once and the differing position is the kind's number.
TEST_F(KindTables, EachLaterKindHasItsShapeItsOwnStepsAndItsLines) {
  struct Case {
    F family;
    std::string_view shapes;  // one letter a kind, in kind order
    std::string_view steps;   // x where the kind has own steps
  };
  // Positions count from 0. For manimal, "mmsmmsrmmm" puts stalking at 2 and 5, the drop bear and
  // the ael crocodile, and ranged at 6, the venom serpent.
  for (const Case& c : {Case{F::ork, "mmrmmmmmsm", "....x.x.xx"}, Case{F::undead, "mmmmmmrrmm", "xxxxxxxxxx"},
                        Case{F::cultist, "mmmmmmrrmr", "xxxxxxxxxx"}, Case{F::mbeast, "mmmfmfmmrr", "..x.x.x..."},
                        Case{F::demon, "mmmmmmrmrm", "..xxxxxxxx"}, Case{F::humanoid, "msmrmmmrmm", "xx.x.xxxx."},
                        Case{F::manimal, "mmsmmsrmmm", "x.x..xx.xx"}}) {
    const auto rows = family_kind_rows(c.family);
    // A wrong size ends the whole test here, so families later in the list go unchecked until it
    // is put right.
    ASSERT_EQ(rows.size(), 10u) << traits(c.family).word;
    std::string shapes, steps;
    for (const FightKindRow& row : rows) {
      shapes += shape_letter(row.shape);
      steps += row.own_steps ? 'x' : '.';
      // Every kind needs melee lines, even a ranged one. This also exposes a row left blank at the
      // end of a fixed-size table, which the size check can't see.
      EXPECT_FALSE(row.melee_lines.empty()) << row.kind;
      // The rule runs both ways: a ranged kind must have ranged lines, and any other shape must
      // have none.
      EXPECT_EQ(row.shape == SlotShape::ranged, !row.ranged_lines.empty()) << row.kind;
    }
    EXPECT_EQ(shapes, c.shapes) << traits(c.family).word;
    EXPECT_EQ(steps, c.steps) << traits(c.family).word;
  }
}

// The expected texts are exact, irregular spellings included, such as "flame_sprite" with its
// underscore and "indoctrinateds". Tidying a name or a plural in a kind row therefore changes what
// the player reads and fails here.
TEST_F(KindTables, RefusalsKeepTheirOwnSpellings) {
  world.location = "whispering clearing";
  struct Case {
    F family;
    int kind;
    bool face;
    std::string_view line;
  };
  // Kind numbers count from 0, so mbeast 2 is the minotaur. Facing uses the single name, while
  // attacking uses the row's plural where it has one: dark dwarf 2 gives "dark dwarf" for the
  // first and "dark dwarfs" for the second.
  for (const Case& c : {Case{F::demon, 1, true, "There is no flame_sprite in combat.\n"},
                        Case{F::demon, 2, false, "There is no new hell hounds to attack.\n"},
                        Case{F::humanoid, 2, false, "There is no new dark dwarfs to attack.\n"},
                        Case{F::humanoid, 2, true, "There is no dark dwarf in combat.\n"},
                        Case{F::undead, 7, false, "There is no new skeleton_mage to attack.\n"},
                        Case{F::undead, 2, false, "There is no new ghouls to attack.\n"},
                        Case{F::cultist, 2, false, "There is no new indoctrinateds to attack.\n"},
                        Case{F::mbeast, 2, false, "There is no new minotaurs to attack.\n"},
                        Case{F::manimal, 2, false, "There is no new drop bears to attack.\n"},
                        Case{F::ork, 1, true, "There is no ork thug in combat.\n"},
                        Case{F::ork, 3, false, "There is no new black ork to attack.\n"}}) {
    if (c.face) face_kind_command(c.family, c.kind);
    else turn_to_attack(c.family, c.kind);
    // Each case expects one line alone, so the screen must hold only what was printed since the
    // previous read.
    EXPECT_EQ(screen(), c.line);
  }
}

}  // namespace
