// Wordings that once drifted from their fixed texts, each printed by its routine with the variant and band forced.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "combat/narration/later_family_routines.h"
#include "combat/narration/narration_routines.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"

namespace {

// With opens, the piece must stand at the very start of the screen; with holds, it may stand
// anywhere in the output, which suits wordings from the middle or the end of a text.
enum class Where { opens, holds };

// One forced printing and the text expected from it. The rows below fill the fields by position,
// so a change in their order means changing all the rows.
struct Wording {
  std::string_view id;
  // Takes no arguments: the routine finds the creature's health in the family's record and the
  // variant in the next roll, so both have to be set up before the call.
  void (*routine)();
  // Must be the family whose record the routine reads, otherwise the health is set on the wrong
  // creature and the band is not forced.
  CreatureFamily family;
  // Counts from 0, as the row "corvin fire 0/1" shows, and is handed over as the roll unchanged.
  int variant;
  // Runs from 1 to 6. The test subtracts 1 to index health_in_band without a bounds check, so a
  // value outside that range would read past the array.
  int band;
  Where where;
  // Starts with the blank or comma that follows the creature's name, because these routines do not
  // print the opening themselves. A piece ending in a line break also pins where the line ends.
  std::string_view piece;
};

// Health out of 10 that falls in each band, band 1 first.
constexpr std::array<int, 6> health_in_band{10, 7, 5, 3, 1, 0};

// Short names for three families that fill many rows; the others are spelled out in the table.
constexpr CreatureFamily animal = CreatureFamily::manimal;
constexpr CreatureFamily cultist = CreatureFamily::cultist;
constexpr CreatureFamily beast = CreatureFamily::mbeast;

constexpr Wording wordings[] = {
    {"animal blaster 3/4", manimal_2_blaster_attack, animal, 3, 4, Where::opens,
     " bursts organs outward in steaming ropes"},
    {"animal blaster 3/6", manimal_2_blaster_attack, animal, 3, 6, Where::opens,
     " erupts beast in massive plasma explosion"},
    {"animal blaster 4/1", manimal_2_blaster_attack, animal, 4, 1, Where::opens,
     " carves canyon through chest hide and"},
    {"animal blaster 4/3", manimal_2_blaster_attack, animal, 4, 3, Where::opens,
     " vaporises half muzzle in blinding flash"},
    {"animal blaster 5/1", manimal_2_blaster_attack, animal, 5, 1, Where::opens,
     " burns into haunch superheated plasma burying"},
    {"animal quarrel 6/1", quarrel_attack_messages_manimals, animal, 6, 1, Where::opens,
     " grazes side hide, embedding shallowly with tip just breaking outer layer.\n"},
    {"animal quarrel 6/2", quarrel_attack_messages_manimals, animal, 6, 2, Where::opens, " bites deeply into hind leg"},
    {"animal quarrel 6/4", quarrel_attack_messages_manimals, animal, 6, 4, Where::opens,
     " punches deep into abdominal organs causing"},
    {"animal quarrel 7/3", quarrel_attack_messages_manimals, animal, 7, 3, Where::opens,
     " severs important tendons in foreleg"},
    {"animal quarrel 7/4", quarrel_attack_messages_manimals, animal, 7, 4, Where::opens,
     " shatters bone completely in shoulder joint"},
    {"animal quarrel 7/5", quarrel_attack_messages_manimals, animal, 7, 5, Where::opens,
     " pierces directly into one eye"},
    {"animal fire 6/4", magic_attack_fire_messages_manimals, animal, 6, 4, Where::opens,
     ", fire punches deep into abdominal organs"},
    {"animal holy 6/6", magic_attack_holy_messages_manimals, animal, 6, 6, Where::holds, "frozen mid-pose"},
    {"animal shadow 6/6", magic_attack_shadow_messages_manimals, animal, 6, 6, Where::holds, "frozen mid-pose"},
    {"corvin fire 0/1", magic_attack_fire_messages_corvin, CreatureFamily::corvin_slate, 0, 1, Where::opens,
     ", flames graze Corvin's hair, singeing the short strands with a crackle.\n"},
    {"rat shadow 3/6", magic_attack_shadow_messages, CreatureFamily::rat, 3, 6, Where::holds, "the rat to dust"},
    {"cultist arrow 1/5", arrow_attack_messages_cultists, cultist, 1, 5, Where::holds, "it dies smiling!\n"},
    {"cultist arrow 4/5", arrow_attack_messages_cultists, cultist, 4, 5, Where::holds, "It dies"},
    {"cultist arrow 6/5", arrow_attack_messages_cultists, cultist, 6, 5, Where::holds,
     "it dies choking on its final prayer.\n"},
    {"cultist quarrel 4/5", quarrel_attack_messages_cultists, cultist, 4, 5, Where::holds,
     "It dies thrashing blindly.\n"},
    {"cultist quarrel 5/5", quarrel_attack_messages_cultists, cultist, 5, 5, Where::holds,
     "It freezes mid-scream, then drops dead.\n"},
    {"cultist shadow 4/5", magic_attack_shadow_messages_cultists, cultist, 4, 5, Where::holds, "as death is denied"},
    {"cultist wind 3/5", magic_attack_wind_messages_cultists, cultist, 3, 5, Where::opens,
     ", a cyclone rips its head clean off,"},
    {"cultist wind 5/5", magic_attack_wind_messages_cultists, cultist, 5, 5, Where::opens,
     ", a cyclone rips its head clean off,"},
    {"cultist wind 7/5", magic_attack_wind_messages_cultists, cultist, 7, 5, Where::opens, ", a final blast rips"},
    {"demon blaster 1/1", demon_2_blaster_attack, CreatureFamily::demon, 1, 1, Where::opens,
     " in the arm, plasma severs the limb clean at the shoulder!\n"},
    {"demon arrow 8/1", arrow_attack_messages_demons, CreatureFamily::demon, 8, 1, Where::opens,
     " arrow grazes the chest, steel nicks obsidian hide with a faint sizzle,\n"},
    {"humanoid arrow 1/1", arrow_attack_messages_humanoids, CreatureFamily::humanoid, 1, 1, Where::opens,
     ", arrow grazes shoulder \u2013 flesh tears open with a spray of warm blood!\n"},
    {"beast fire 5/5", magic_attack_fire_messages_mbeasts, beast, 5, 5, Where::opens, ", the inferno consumes"},
    {"beast wind 2/4", magic_attack_wind_messages_mbeasts, beast, 2, 4, Where::opens, ", the wind rips"},
    {"beast wind 7/5", magic_attack_wind_messages_mbeasts, beast, 7, 5, Where::opens, ", a final blast rips"},
    {"beast holy 1/2", magic_attack_holy_messages_mbeasts, beast, 1, 2, Where::opens, ", holy radiance sears its face"},
    {"beast shadow 1/3", magic_attack_shadow_messages_mbeasts, beast, 1, 3, Where::opens,
     ", void essence floods its veins"},
    {"beast shadow 1/4", magic_attack_shadow_messages_mbeasts, beast, 1, 4, Where::opens,
     ", darkness rebuilds its broken bones"},
    {"beast shadow 3/4", magic_attack_shadow_messages_mbeasts, beast, 3, 4, Where::opens,
     ", shadow rebuilds its broken bones"},
    {"beast shadow 3/5", magic_attack_shadow_messages_mbeasts, beast, 3, 5, Where::opens,
     ", darkness fills its dying heart"},
    {"beast shadow 7/5", magic_attack_shadow_messages_mbeasts, beast, 7, 5, Where::holds, "as death is denied"},
};

// Adds nothing of its own; it gives the suite its name and brings in rolls() and screen() from the
// harness.
class NarrationWording : public harness::GameTest {};

TEST_F(NarrationWording, EachTextPrintsItsFixedWording) {
  for (const Wording& w : wordings) {
    // Puts the row's id into any failure below, since all rows share the same two checks.
    SCOPED_TRACE(std::string(w.id));
    // Band 4 gives index 3 and so a health of 3 out of 10; band 6 gives 0, the killing blow.
    family_records(w.family).current.health = health_in_band[static_cast<std::size_t>(w.band - 1)];
    // The values in health_in_band are meant against this maximum. Both numbers are set again for
    // each row, so nothing carries over from a row of the same family.
    family_records(w.family).current.health_max = 10;
    // Queued before the call, so that the routine's choice of variant takes this number instead of
    // a random one.
    rolls({w.variant});
    w.routine();
    // The opens check compares from the first character, so this has to hold the output of the
    // current row alone, without that of earlier rows.
    const std::string shown = screen();
    if (w.where == Where::opens) {
      // If the screen is shorter than the piece, substr() returns what there is and the comparison
      // fails with both texts shown, instead of throwing.
      EXPECT_EQ(shown.substr(0, w.piece.size()), w.piece);
    } else {
      // A failed search says nothing about the text, so the whole screen is added to the message.
      EXPECT_NE(shown.find(w.piece), std::string::npos) << shown;
    }
  }
}

}  // namespace
