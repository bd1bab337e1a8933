// The world events: where the dragon lands, the zombies' one room, Ori's clearing of the hands, the dragon's answers.
#include "trade/world_events.h"

#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Drives the world events through the game harness, which supplies the dice rolls and typed
// answers and collects the screen text and waiting time. Each test places the player and the
// dragon or Ori by writing their rooms directly, runs an event or command, then checks both the
// text and the state left behind. Reading the screen also empties it, so each check sees only what
// was printed since the last read.
class WorldEventsTest : public harness::GameTest {};

TEST_F(WorldEventsTest, TheShadowAlwaysMovesTheDragonButLandsInSightOnlyWhereThePlayerIs) {
  world.location = "village square";
  // 0 % 3 is 0, which picks eboncrag while the player stands in the village square, so the landing
  // lines must be absent.
  rolls({0});
  dragon_shadow();
  EXPECT_EQ(dragon.npc_room, "eboncrag");
  std::string text = screen();
  EXPECT_NE(text.find("Was that a dragon?!\n"), std::string::npos);
  EXPECT_EQ(text.find("Is that a bird?"), std::string::npos);
  // 2 % 3 is not 0, so the dragon comes to the player's own room and the full scene plays.
  rolls({2});
  dragon_shadow();
  EXPECT_EQ(dragon.npc_room, "village square");
  text = screen();
  EXPECT_NE(text.find("No, its a red dragon!\nA huge red dragon just landed in the area before you.\n"),
            std::string::npos)
      << text;
  // The landing has three dotted pauses of three dots at 2 seconds each, nine waits in all. The
  // first shadow adds none, since it landed out of sight.
  EXPECT_EQ(waited_ms(), 9 * 2000);
}

TEST_F(WorldEventsTest, TheZombiesRiseTogetherReadyToAct) {
  // A roll of 1 picks the second room. Only one roll is supplied for three zombies, as the room is
  // chosen once.
  rolls({1});
  spawn_thornwick_zombies();
  for (const char* id : {"zombie 1a", "zombie 1b", "zombie 1c"}) {
    const CreatureRecord* zombie = find_creature(id);
    ASSERT_NE(zombie, nullptr) << id;
    EXPECT_EQ(zombie->room, "shaded riverbank");
    EXPECT_EQ(zombie->readiness, 11);
  }
  EXPECT_EQ(screen(), "\nThere is a dark murmur in the air, something has spawned some zombies in thornwick woods!\n");
}

TEST_F(WorldEventsTest, OriClearsTheHandsAndTheItemsLeaveTheWorld) {
  ori_appears();
  EXPECT_EQ(screen(), "") << "only a kneeling player sees him";
  world.location = "thornwick chapel";
  world.kneeling = 2;
  ori_appears();
  // Discards Ori's speech so that the exact comparison below sees only the command's text.
  screen();
  WeaponRecord& sword = *find_by_id(weapons, "longsword 1a");
  // The record and the player's hand fields are set separately, because the clearing has to undo
  // both.
  sword.location = "in main hand";
  player.main_hand = "longsword";
  player.main_hand_used = 1;
  clear_hands_command();
  EXPECT_EQ(screen(),
            "The god Ori waves his hand and a magical force clears your hands.\nYour hands are now clear.\n"
            "The god Ori disappears as quickly as he came.\n");
  EXPECT_EQ(sword.location, "nowhere");
  EXPECT_EQ(player.main_hand, "nothing");
  EXPECT_EQ(world_events.ori_apparition_room, "celestus");
  // The first clearing sent Ori to celestus, so a second one in the same room is refused.
  clear_hands_command();
  EXPECT_EQ(screen(), "The god Ori is not here.\n");
}

TEST_F(WorldEventsTest, TheDragonsTopicsAndItsFlames) {
  world.location = "eboncrag";
  dragon.npc_room = "eboncrag";
  // The lower-case topic does not match "Thornwick vale", so the dragon stays and can be asked
  // again at once.
  type({"yes", "thornwick vale"});
  talk_red_dragon();
  EXPECT_NE(screen().find("I do not know about that little thing.\n"), std::string::npos);
  EXPECT_EQ(dragon.npc_room, "eboncrag");
  type({"yes", "1"});
  talk_red_dragon();
  const std::string answer = screen();
  EXPECT_NE(answer.find("after a short while it is out of sight.\n"), std::string::npos);
  harness::WidthSweep widths({});
  widths.collect(answer, "the dragon's answer");
  EXPECT_TRUE(widths.faults().empty()) << widths.report();
  EXPECT_EQ(dragon.npc_room, "nowhere");

  dragon.npc_room = "eboncrag";
  player.health = 50;
  // "maybe" goes once round the attack's question loop before "yes" brings the flames.
  type({"maybe", "yes"});
  attack_red_dragon();
  const std::string text = screen();
  EXPECT_NE(text.find("Say that again little thing..\n"), std::string::npos);
  // Five dots match the five pauses asked for in the flames scene.
  EXPECT_NE(text.find(".....\nYou take a shit ton of damage.\n"), std::string::npos) << text;
  EXPECT_EQ(player.health, 0);
  dragon.npc_room = "nowhere";
  look_red_dragon();
  EXPECT_EQ(screen(), "There is no red dragon here.\n");
}

}  // namespace
