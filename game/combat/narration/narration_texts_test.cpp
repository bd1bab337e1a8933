// The quoted hit texts byte for byte, each reached by a queued variant roll, and the routes that choose them.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "combat/narration/dispatchers.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_table.h"
#include "magic/casting.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Runs the narration routines and compares what reaches the screen with full or opening texts. A
// test sets the health of the one struck, which fixes the band, queues a roll, which fixes the
// variant, then calls a routine or a router and reads screen(). The fixtures built on this one add
// the state the routers read: the spell flag, the typed command, the weapon in hand, engaged
// instances and the creature whose turn it is. Health and rolls must be set before the call, since
// both are read during it.
class NarrationTextsTest : public harness::GameTest {
 protected:
  void set_health(CreatureFamily family, int h, int m) {
    family_records(family).current.health = h;
    family_records(family).current.health_max = m;
  }
};

// One expected text and the state that leads to it. The roll is the raw die, which draw_variant
// reduces modulo the table's variant count.
struct Quoted {
  void (*routine)();
  CreatureFamily family;
  // When true, health and max go to the player and the family is ignored; those rows carry rat
  // merely to fill the field.
  bool on_player;
  int health, max, roll;
  // May be just the opening of the output, since the comparison stops at its length.
  std::string_view text;
};

constexpr CreatureFamily undead = CreatureFamily::undead;
// The rows spread over the bands: 8 of 8 is band 1, 6 of 8 is 75 per cent and band 2, 45 of 100 is
// band 3, 3 of 10 is band 4, 1 of 8 is band 5, and -4 of 60 is the kill band.
constexpr Quoted quoted[] = {
    {insubstantial_undead_arrow_attack, undead, false, 8, 8, 0,
     " through its wavering arm the arrow pierces shifting shadow\n"
     "cold darkness tears faintly a thin shaft of steel cutting wisps of night that drift apart\n"
     "the entity recoils sharply hissing as its edges ripple and fray around the wound.\n"},
    {insubstantial_undead_fire_attack, undead, false, 0, 8, 7,
     " directly into its fading heart the inferno shatters the last knot of malevolent darkness\n"
     "a final explosive burst of searing light and freezing mist erupts outward then collapses inward\n"
     "the entity is consumed nothing remains but scorched silence and the faint smell of burnt void.\n"},
    {insubstantial_undead_fight_attack_mode1, undead, false, 3, 10, 9,
     " straight through its core, shredding layers of flickering insubstantial \n"
     "essence a violent burst of frigid black vapor erupts, carrying an oppressive chill into the \n"
     "air the entity twists in silent agony, edges fraying and dissolving at an alarming rate.\n"},
    {undead_melee_blow, undead, false, 6, 8, 2,
     " on its skull, shattering bone with a bone-crunching *crack*.\nIt staggers, moaning with hollow despair.\n"},
    {undead_blaster_blow, undead, false, 1, 8, 0,
     " across its face, vaporizing flesh in a burst of searing plasma.\nIt moans, charred skull smoking darkly.\n"},
    {magic_attack_fire_messages, CreatureFamily::rat, false, 4, 8, 8,
     ", flames engulf the rat's side, the blaze charring its thin hide.\nFlesh smokes, the pain twisting its body in agony.\n"
     "The rat staggers, squealing as it fights to stay upright.\n"},
    {magic_attack_shadow_messages_goblins, CreatureFamily::goblin, false, 1, 8, 0,
     ", a tendril ravages the goblin's body, the dark corrupting its foul core.\nSkin fades, each wail a cry of shadowy anguish.\n"
     "The goblin twitches, teetering on death's dark edge.\n"},
    {magic_attack_holy_messages_orks, CreatureFamily::ork, false, 60, 60, 16,
     ", a light grazes the ork's armour, singeing the rusted plates with a glow.\nA faint burn reddens, the radiant sting rising softly.\n"
     "The ork roars, swatting its smoking plates in fury.\n"},
    {magic_attack_wind_messages_trolls, CreatureFamily::troll, false, -4, 60, 0,
     ", a gust crushes the troll wholly, its form broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\n"
     "The troll falls, a mangled husk claimed by death.\n"},
    {magic_attack_holy_messages_corvin, CreatureFamily::corvin_slate, false, 0, 8, 5,
     ", radiance redeems Corvin wholly, his body reduced to hallowed dust.\nLight scatters, the aura of sanctity thick in the air.\n"
     "He collapses, a unpurified person claimed by purification.\n"},
    {magic_attack_shadow_messages_undead, undead, false, 5, 8, 0,
     ", tendrils chill the undead's arm, the darkness cooling its decayed bone.\nFlesh dulls, the cold gloom clinging faintly.\n"
     "It lurches, rattling its shadowed arm in unease.\n"},
    {magic_attack_wind_messages_undead, undead, false, 8, 8, 6,
     ", a zephyr rips the cloak, tearing the cloak with a sigh.\nA faint sigh.\nThe faint tear frays, the wind's sting rising faintly.\n"
     "The cloak swirls, its tattered cloth flaring in dread.\n"},
    {arrow_attack_messages, CreatureFamily::rat, false, 2, 8, 0,
     ", the arrow impales the rat's legs, the point crippling its limbs.\nBone cracks, agony halting its feeble movements.\n"
     "The rat collapses, twitching in desperate, bleeding shock.\n"},
    {quarrel_attack_messages_undead, undead, false, 1, 8, 0,
     ", the quarrel ravages the undead's core, the bolt piercing its essence.\nIchor gushes, each wail a tormented cry of pain.\n"
     "The undead flickers, teetering on the edge of oblivion's grasp.\n"},
    {quarrel_attack_messages_goblins, CreatureFamily::goblin, false, 5, 8, 3,
     ", the quarrel pierces the goblin's hand, the bolt slicing its claws.\n"},
    {ork_2_blaster_attack, CreatureFamily::ork, false, 8, 8, 0,
     " on its arm, a searing blast scorches scarred hide with smoke.\nIt roars fiercely, tusks bared in brutish rage.\n"},
    {player_necrotic_attack_messages, CreatureFamily::rat, true, 50, 100, 0,
     "\b, a lance of dark magic punches through your side, frost-blackened flesh cracking as you gasp.\n"},
    {player_energy_attack_messages, CreatureFamily::rat, true, 70, 100, 8,
     "\b, searing energy lashes across your ribs\nheat sinks deep into muscle and bone, forcing a sharp wince as pain radiates outward,\n"
     "you stagger half a step, gritting teeth while the burn continues to throb.\n"},
    {player_phase_pistol_attack_messages, CreatureFamily::rat, true, 40, 100, 4,
     "\b, a phase pistol shot clips your elbow, the sharp energy pulse making you wince \n"
     "as your skin sizzles in pain, is that burnt chicken you smell?\n"},
    {player_chaos_attack, CreatureFamily::rat, true, 0, 100, 0,
     "\b directly into your heart chaos consumes the final spark of your being\n"
     "reality collapses inward in a final kaleidoscope of impossible colours and sounds\n"
     "you dissolve into screaming nothingness leaving only echoes of madness behind.\n"},
    {uni_dmg_ranged, CreatureFamily::rat, true, 100, 100, 4,
     "\b, a glancing arrow catches your arm, leaving a shallow cut.\nA few drops of blood emerge, stinging your skin lightly.\n"
     "You wince, brushing off the minor but sharp discomfort.\n"},
    {uni_dmg_ranged, CreatureFamily::rat, true, 90, 100, 0,
     "\b, an arrow grazes your arm, the sharp sting slicing through your skin.\n"
     "A thin trickle of blood seeps out, warm against your trembling limb.\nYou wince in discomfort, shaking off the sudden pain.\n"},
    {uni_dmg_ranged_boulder, CreatureFamily::rat, true, -2, 100, 0,
     " the final boulder crushes you\nshattering bones and yielding flesh instantly as your body is flung broken across \n"
     "the ground darkness claims you amid the thunderous echo of stone and final defeat.\n"},
    {uni_dmg_ranged_hellfire, CreatureFamily::rat, true, 45, 100, 0,
     "\b,\b with a hellfire bolt striking your chest with roaring intensity\n"
     "fire burrows inward with searing force, ribs glowing hot as flesh chars and breath comes in painful \n"
     "gasps, you reel backward coughing ash, the wound pulsing with unholy light beneath your skin.\n"},
};

TEST_F(NarrationTextsTest, TheQuotedTextsPrintByteForByte) {
  for (const Quoted& q : quoted) {
    if (q.on_player) {
      player.health = q.health;
      player.health_max = q.max;
    } else {
      set_health(q.family, q.health, q.max);
    }
    // Queued afresh for each row, just before the call that uses it up, so that one row's draw
    // cannot shift the next.
    rolls({q.roll});
    q.routine();
    const std::string shown = screen();
    // Cuts the output to the quoted length, which lets the goblin quarrel row quote its first line
    // alone.
    EXPECT_EQ(shown.substr(0, q.text.size()), q.text);
  }
}

TEST_F(NarrationTextsTest, TheAcidTextsNameTheKindThatSpits) {
  // 30 of 100 is band 4, whose variant 0 closes with the attacker's kind.
  player.health = 30;
  player.health_max = 100;
  // Has to be set by hand here, because the routine is called directly and not through the router
  // that records the attacker.
  narration.attacker_type_name = "swamp troll";
  rolls({0});
  player_acid_attack_messages();
  EXPECT_EQ(screen(),
            "\b, acid spit strikes your thigh, the corrosive burn gnawing deep as you stagger, \n"
            "your skin sizzling under the swamp troll's vile attack.\n");
  EXPECT_EQ(narration.hit_message_variant, 0);
}

TEST_F(NarrationTextsTest, EachRoutineKeepsItsDrawWhereItsTableSays) {
  set_health(undead, 8, 8);
  // The insubstantial table has 7 variants, so 12 leaves 5.
  rolls({12});
  insubstantial_undead_holy_attack();
  EXPECT_EQ(narration.hit_variant_roll, 5);
  // The corporeal arrow table has 8, so 13 leaves 5 as well, this time in the other store.
  rolls({13});
  arrow_attack_messages_undead();
  EXPECT_EQ(narration.hit_message_variant, 5);
  player.health = player.health_max = 100;
  // A draw of 3 must leave both stores at 5, which shows that the necrotic table keeps its draw
  // local.
  rolls({3});
  player_necrotic_attack_messages();
  EXPECT_EQ(narration.hit_message_variant, 5);
  EXPECT_EQ(narration.hit_variant_roll, 5);
}

TEST_F(NarrationTextsTest, ANearDeathTrollNextToTheChestDeviceHealsOnce) {
  CreatureRecord& btc = *find_creature("btc troll 1c");
  // Puts the bearer of the device and the player in the same room, as the heal needs it close by.
  btc.room = world.location = "chronal safety depths";
  // The troll being struck is a different one from the bearer of the device.
  family_records(CreatureFamily::troll).current_name = "cave troll";
  // 1 of 8 is 12.5 per cent, so the blow falls in band 5, near death.
  set_health(CreatureFamily::troll, 1, 8);
  fight_state.combat_input_line = "attack";
  rolls({0});
  troll_2_fight_attack_mode1();
  // Read before the second blow, because the last check needs a screen() that holds the second
  // text alone.
  const std::string first = screen();
  EXPECT_NE(first.find("The device on its chest glows"), std::string::npos) << first;
  // The heal raises the struck troll's health from 1 to 11.
  EXPECT_EQ(family_records(CreatureFamily::troll).current.health, 11);
  // Back to the same near-death health, so that only the record of the heal already used can hold
  // back a second one.
  set_health(CreatureFamily::troll, 1, 8);
  rolls({0});
  troll_2_fight_attack_mode1();
  EXPECT_EQ(screen().find("The device"), std::string::npos);
}

// ---- the undead routes ----

class UndeadRoutesTest : public NarrationTextsTest {
 protected:
  // The base SetUp runs first, and the values here then describe a plain sword blow at full
  // health, band 1. Each test changes just what its route depends on. A magic_attack of 1 goes
  // with weapon blows, and the spell cases set 2.
  void SetUp() override {
    NarrationTextsTest::SetUp();
    set_health(undead, 8, 8);
    casting.magic_attack = 1;
    fight_state.combat_input_line = "attack";
    player.main_hand = "longsword";
  }
  // Roll 0 picks variant 0, and with 8 of 8 health the text is the first cell of whichever table
  // the router chose. The opening "You hit the" followed by the kind comes from the router.
  std::string hit(std::string_view kind) {
    family_records(undead).current_name = std::string(kind);
    rolls({0});
    undead_2_fight_attack_mode1();
    return screen();
  }
};

TEST_F(UndeadRoutesTest, AMeleeHitOnAnEngagedShadowIsInsubstantial) {
  // The third shadow is the engaged one, so the check has to look beyond the first instance.
  kind_instances("shadow")[2].engaged = "yes";
  EXPECT_EQ(hit("shadow"),
            "You hit the shadow through its wavering arm the blow tears a ragged hole in\n"
            "shifting shadow dark wisps coil away like smoke, trailing faint threads of cold \n"
            "negative essence it hisses softly, recoiling with a ripple of distorted, flickering form.\n");
  EXPECT_EQ(narration.insubstantial_undead_flag, 2);
}

// Being engaged does not decide everything: the blaster route keeps its corporeal text for a
// spectre, while melee, spells and missiles have insubstantial ones.
TEST_F(UndeadRoutesTest, ABlasterShotAtASpectreIsToldWithTheCorporealBlasterText) {
  kind_instances("spectre")[0].engaged = "yes";
  fight_state.combat_input_line = "shoot";
  player.main_hand = "phase cannon";
  EXPECT_EQ(hit("spectre"),
            "You hit the spectre on its arm, a searing blast scorches rotting flesh with smoke.\n"
            "It moans faintly, shambling relentlessly.\n");
}

TEST_F(UndeadRoutesTest, AZombieAfterTheShadowHasDiedIsCorporealAgain) {
  kind_instances("shadow")[0].engaged = "yes";
  // Called for its effect: it leaves the flag at 2, which the zombie's blow must not inherit.
  hit("shadow");
  kind_instances("shadow")[0].engaged = "no";
  EXPECT_EQ(hit("zombie"),
            "You hit the zombie across its arm, rotting flesh splits with a splatter of ichor.\n"
            "It moans faintly, shambling with hollow eyes.\n");
  // The flag is worked out again for each blow and falls back to 1 once no shadow or spectre is
  // engaged.
  EXPECT_EQ(narration.insubstantial_undead_flag, 1);
}

TEST_F(UndeadRoutesTest, AnEarthSpellIsToldAsAMeleeBlowAndALooseWithALongbowAsAnArrow) {
  // Earth has no table of its own among the schools, so the spell falls through to the melee text.
  casting.magic_attack = 2;
  fight_state.school_of_magic = "earth";
  EXPECT_TRUE(hit("zombie").starts_with("You hit the zombie across its arm, rotting flesh splits"));
  // Back to a weapon blow, so that the command and the bow choose the route.
  casting.magic_attack = 1;
  fight_state.combat_input_line = "loo";
  player.main_hand = "longbow";
  EXPECT_TRUE(hit("zombie").starts_with("You hit the zombie, the arrow grazes the undead's form"));
  casting.magic_attack = 2;
  fight_state.school_of_magic = "fire";
  // With the fifth shadow engaged, the same fire spell takes the insubstantial table in place of
  // the corporeal one.
  kind_instances("shadow")[4].engaged = "yes";
  EXPECT_TRUE(
      hit("shadow").starts_with("You hit the shadow through its wavering arm flames burst across shifting shadow\n"));
}

// The same command and longbow that gave the zombie an arrow text give the goblin a melee one. For
// Corvin Slate even "shoot" with the longbow still in hand ends in melee.
TEST_F(UndeadRoutesTest, TheEarlyFamiliesKnowOnlyShootAndCorvinSlateTakesBowShotsInMelee) {
  family_records(CreatureFamily::goblin).current_name = "goblin archer";
  set_health(CreatureFamily::goblin, 8, 8);
  fight_state.combat_input_line = "loo";
  player.main_hand = "longbow";
  rolls({0});
  goblin_2_fight_attack_mode1();
  EXPECT_TRUE(screen().starts_with("You hit the goblin archer across its flank")) << "melee, not the arrow";
  set_health(CreatureFamily::corvin_slate, 8, 8);
  fight_state.combat_input_line = "shoot";
  // Each routed blow draws its own variant, so a second roll is queued for the second blow.
  rolls({0});
  corvin_slate_2_fight_attack_mode1();
  EXPECT_EQ(screen(),
            "You hit Corvin Slate across his arm, splitting flesh with a splatter of blood.\n"
            "He screams shrilly, whining incoherently in pain.\n");
}

// ---- the hits the player takes ----

class HitsTakenTest : public NarrationTextsTest {
 protected:
  // 90 of 100 is band 1, so with roll 0 the expected openings come from the first cell of each
  // table. The flag sends the router to the ranged texts.
  void SetUp() override {
    NarrationTextsTest::SetUp();
    fight_state.ranged_enemy_attack = "yes";
    player.health = 90;
    player.health_max = 100;
  }
  std::string taken(std::string_view kind) {
    // State 5 marks the creature whose blow is being told, and the router finds the attacker by
    // it.
    kind_instances(kind)[0].turn_state = 5;
    rolls({0});
    player_hit_mode1_a();
    // Put back before the next kind is tried; otherwise two creatures would be in state 5 and the
    // router could pick the earlier one.
    kind_instances(kind)[0].turn_state = 1;
    return screen();
  }
};

TEST_F(HitsTakenTest, TheRouterHandsEachShootingKindToItsTexts) {
  struct Case {
    std::string_view kind, opening;
  };
  // The order matters for the last check, which expects the name left by the final acid spitter in
  // the list. The archer and the collector reach the same cell and differ only in the inserted
  // missile.
  constexpr Case cases[] = {
      {"boss rat", "\b, a glob of acid spit from the boss rat splashes your arm"},
      {"skeleton mage", "\b, a bolt of violet necromantic energy glances your shoulder"},
      {"swamp troll", "\b, a glob of acid spit from the swamp troll splashes"},
      {"venom serpent", "\b, a glob of acid spit from the venom serpent splashes"},
      {"leader", "\b across your arm chaos energy lashes"},
      {"puppet master", "\b across your arm chaos energy lashes"},
      {"hill giant", " the boulder slams into your side\n"},
      {"mountain giant", " the boulder slams into your side\n"},
      {"inferno mage", "\b, a hellfire bolt grazes your side"},
      {"abyss sorcerer", "\b, a hellfire bolt grazes your side"},
      {"ogre mage", "\b, a bolt of magic glances your shoulder\n"},
      {"goblin archer", "\b, an arrow grazes your arm"},
      {"organ collector", "\b, a quarrel grazes your arm"},
  };
  for (const Case& c : cases) EXPECT_TRUE(taken(c.kind).starts_with(c.opening)) << c.kind;
  // The kinds tried after the serpent do not spit acid and leave the recorded name as it was.
  EXPECT_EQ(narration.attacker_type_name, "venom serpent");
}

TEST_F(HitsTakenTest, CorvinSlatesPhasePistolAndAMeleeBlowFromAGiant) {
  // Corvin Slate is reached through his own record pool and not by a kind name.
  corvin_slate_records.pool[0].turn_state = 5;
  rolls({0});
  player_hit_mode1_a();
  EXPECT_TRUE(screen().starts_with("\b, a phase pistol shot grazes your arm"));
  // Cleared so that the giant below is the one attacker in state 5.
  corvin_slate_records.pool[0].turn_state = 1;
  // The same giant throws a boulder when this is "yes"; with "no" the blow is told as melee.
  fight_state.ranged_enemy_attack = "no";
  kind_instances("hill giant")[0].turn_state = 5;
  rolls({0});
  player_hit_mode1_a();
  EXPECT_TRUE(screen().starts_with("with a brutal strike across your face")) << "the router's own melee table";
}

}  // namespace
