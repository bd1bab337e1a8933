// Every way money comes into the purse, played at the top of the money: a full purse and one a satoshi short of
// full refuse the credit with a line that says why and leave the money, the goods or the quest where they were;
// a purse with room for exactly the credit takes it whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "alchemy/reagents.h"
#include "character/character.h"
#include "character/mind.h"
#include "combat/combat_actions.h"
#include "combat/contract_kills.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "crime/pickpocketing.h"
#include "crime/search.h"
#include "crime/stalking.h"
#include "crime/townsfolk_kinds.h"
#include "farming/farm_state.h"
#include "farming/farming.h"
#include "people/people.h"
#include "shell/command_chain.h"
#include "shell/turn_loop.h"
#include "tests/harness/fight_setup.h"
#include "tests/harness/game_test.h"
#include "trade/bank.h"
#include "trade/bounties.h"
#include "trade/contract_completion.h"
#include "trade/contract_table.h"
#include "trade/granted_services.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

using F = CreatureFamily;

// The purse a credit meets.
enum class Purse { full, one_short, just_fits };

// Each row of the table builds a scene, and the test then fills the purse to one of three levels,
// plays the row's action and compares money, text and goods with what that level allows. The
// fixture is declared ahead because the types refer to each other in a circle: a row's action
// takes the fixture, and the fixture takes its parameter from a case that points to a row.
// LostDrop below covers a drop of which only a part comes back.
class PurseTop;

// Scene, action and check are plain function pointers, so the lambdas in the table cannot capture
// anything and must reach the world through its globals. The refusal text and the stayed check are
// tested in both directions: they must hold when the credit is refused and must not hold when it
// fits.
struct CreditRow {
  std::string_view id;
  std::uint64_t amount;  // what the scene's fixed dice make the credit
  void (*scene)();       // the world just before the credit
  std::string (*act)(PurseTop&);
  std::string_view refusal;  // a piece of the line that says why the money stays
  bool (*stayed)();          // the goods or the quest are where they were; none where nothing can stay
  bool experience_too;       // the credit's experience is part of the exchange
};

// The pointer leads into the static table of rows(), which lives until the program ends, so a case
// can be copied freely.
struct PurseCase {
  const CreditRow* row;
  Purse purse;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's id in place of
// the raw bytes of the struct.
void PrintTo(const PurseCase& c, std::ostream* os) { *os << c.row->id; }

class PurseTop : public harness::GameTest, public testing::WithParamInterface<PurseCase> {
 public:
  // The rows' lambdas are not members of the fixture, so dice and lines give them public access to
  // the harness's queues of rolls and typed lines.
  void dice(std::initializer_list<int> r) { rolls(r); }
  void lines(std::initializer_list<std::string_view> l) { type(l); }
  // The lines played through the turn loop from this room.
  std::string turns(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> l) {
    world.location = std::string(room);
    world.zone = std::string(zone);
    type(l);
    // The turn loop keeps asking for lines, so the run is ended by the typed lines running out.
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
  // A routine that may read the typed lines.
  std::string call(void (*routine)()) {
    run_until_input_ends(routine);
    return screen();
  }
  // One line through the command chain.
  std::string command(std::string_view line) {
    // This path skips the turn loop: the line is stored as the current command and passed once
    // through the chain, with no prompt or turn around it.
    world.command_line = std::string(line);
    run_command_chain(world.command_line);
    return screen();
  }

 protected:
  void SetUp() override {
    // The base set-up comes first, then the new game's values, and only then the vitals, which are
    // worked out from them. The hour is fixed at noon so that no row depends on the starting
    // clock.
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    calendar.clock_hours = 12;
  }
};

// A purse one short has room for a single satoshi, and the smallest credit in the table is 4, so
// that purse must refuse every row. The third purse leaves exactly the row's amount: for the 300
// of maras_reward it holds money_limit - 300 and must end at money_limit. A row with an amount of
// 1 would make the last two purses the same and break the test.
std::uint64_t purse_of(const PurseCase& c) {
  switch (c.purse) {
    case Purse::full: return money_limit;
    case Purse::one_short: return money_limit - 1;
    case Purse::just_fits: return money_limit - c.row->amount;
  }
  // The switch covers all three values; this return only gives the function an end for the
  // compiler.
  return 0;
}

CreatureRecord& engage(std::string_view kind) { return harness::engaged_kind(kind); }

// What the player holds is recorded in three places: the item's location, the name in
// player.main_hand and the used flag. They are set together so that commands reading different
// ones agree. The id must be one from junk_items, as the pointer found is used directly.
void hold_in_main_hand(std::string_view junk) {
  JunkRecord& item = *find_by_id(junk_items, junk);
  item.location = "in main hand";
  player.main_hand = item.name;
  player.main_hand_used = 1;
}

// A chest with neither trap nor lock on the Thornwick square, for a player whose level sets its draws.
ChestRecord& chest_to_open(std::string_view id) {
  // The location is set first because the chest's own location is copied from it two lines below.
  world.location = "thornwick - village square";
  ChestRecord& chest = *find_by_id(chests, id);
  chest.location = world.location;
  chest.trap_kind = 1;
  chest.lock = 1;
  player.level = 1;
  return chest;
}

// The helpers look their record up again on each call, so a check made after the action reads the
// live state and not a copy from the scene.
TownsfolkRecord& villager() { return *townsperson_of_kind("elderly male villager"); }
// The job is reached by position, so slot 3 must go on holding the milk contract that the refusal
// line names.
RogueJob& milk_job() { return rogue_job_book.jobs[3]; }
TradeContract& thorn1() { return contract_live(contract_index("thorn1")); }
int raw(std::string_view herb) { return herb_set(herb).form(HerbForm::raw).count; }

// The table is built on the first call and never changed after that, which keeps the row pointers
// in the cases valid. A row's amount has to be exactly what its scene and dice produce, because
// the purse with just enough room must land on money_limit, neither below nor above it.
const std::vector<CreditRow>& rows() {
  static const std::vector<CreditRow> table = {
      {"maras_reward", 300,
       [] {
         // The hammer must count as found, be carried and have Mara in the room, or the line would
         // be turned down for a reason other than the purse.
         quest_state.hammer_found = 2;
         quest_item.quest_item_place = "on player";
         mara.npc_room = "blacksmith interior";
       },
       [](PurseTop& t) {
         return t.turns("blacksmith interior", "thornwick village", {"give grandfathers hammer to mara"});
       },
       "There's no room in that for my 300 satoshi.",
       [] { return quest_state.hammer_returned == 1 && quest_item.quest_item_place == "on player"; }, true},
      {"esora_mayors_reward", 250,
       [] {
         // The skull, the dagger and the herbs are laid out as the quest wants them. The check
         // afterwards finds the skull still in the hand and all four herbs still there, so a
         // refusal must come before anything is used up.
         hold_in_main_hand("human skull 1a");
         find_by_id(weapons, "rusty dagger 1a")->location = "in off hand";
         herb_set("meadowcress").form(HerbForm::raw).count = 4;
       },
       [](PurseTop& t) {
         return t.turns("esora village - inside mayors house", "esora village", {"you have no power over me"});
       },
       "There's no room in that for my 250 satoshi.",
       [] {
         return quest_state.mayor_quest_state == 1 && raw("meadowcress") == 4 &&
                find_by_id(junk_items, "human skull 1a")->location == "in main hand";
       },
       true},
      {"ernies_dice_win", 5, [] { world.location = "thornwick inn"; },
       [](PurseTop& t) {
         t.dice({5, 5, 0, 0});  // twelve against three
         // The typed lines start the game, stake 5, roll and decline another round; a win pays the
         // 5 that the row names.
         t.lines({"dice", "bet", "5", "roll dice", "no"});
         return t.call(talk_ernie);
       },
       "No room in there for my coins, laddie.", [] { return dice_state.ernie_winnings == 0; }, false},
      {"rat_kill_loot", 5,
       [] {
         world.location = "whispering clearing";
         // A health below zero makes the engaged creature count as killed, so kill_dispatch goes
         // straight to the loot.
         engage("space rat").health = -2;
       },
       [](PurseTop& t) {
         t.dice({3});
         return t.call(kill_dispatch);
       },
       "Your purse cannot hold that much more, and the satoshi are lost.", nullptr, false},
      {"thiefs_loot_with_the_stolen_satoshi", 19,
       [] {
         world.location = "whispering clearing";
         // The drop is 7 of the bandit's own and these 12, 19 in all. Both refusing purses have
         // room for less than 12, so even the stolen share cannot come back in this row.
         engage("bandit").stolen_satoshi = 12;
       },
       [](PurseTop& t) {
         t.dice({2});
         return t.call(kill_dispatch);
       },
       "Your purse cannot hold that much more, and the satoshi are lost.", nullptr, false},
      {"stray_satoshi_search_find", 4,
       [] {
         world.location = "western corridor";
         search_state.station_footprints_found = 2;
         player.wis_bonus = 4;  // against the wealthy purse's penalty
       },
       [](PurseTop& t) {
         t.dice({0, 6, 3});
         return t.call([] { search_command(); });
       },
       "A few satoshi, but your purse cannot hold that much more", [] { return search_state.satoshi_finds == 1; },
       false},
      {"rat_boss_hoard_search_find", 70, [] { world.location = "rat boss lair"; },
       [](PurseTop& t) {
         t.dice({0, 5, 20});
         return t.call([] { search_command(); });
       },
       "A pile of satoshi, but your purse cannot hold that much more",
       [] {
         // A refused hoard leaves the lair unsearched and the emerald unplaced, so the find as a
         // whole is held back, not just its money.
         return search_state.rat_boss_lair_searched == 1 &&
                find_by_id(gemstones, "small emerald 1a")->location == "nowhere";
       },
       false},
      {"pickpocketed_townsperson", 4,
       [] {
         world.location = "thornwick - village square";
         world.zone = "thornwick village";
         // No wanted level may be left over, since the scene is about the purse alone.
         wanted_levels.jurisdiction.clear();
         world.hidden = 2;
         player.class_name = "Warrior";
         player.skill_stealing = 10;
         player.skill_sneak = player.dex_bonus = player.armour = 0;
         villager().townsfolk_room = world.location;
         villager().alertness = 1;
         // The villager's stalked flag and the target's name in stalk_state describe the same
         // stalking and are set together.
         villager().stalked = 2;
         stalk_state.stalk_target_name = "elderly male villager";
       },
       [](PurseTop& t) {
         t.dice({15, 0, 3, 0});
         // When the theft succeeds the villager's alertness must move off 1, and when the purse
         // refuses it must not: the victim notices nothing of a theft that was not made.
         return t.call(steal_from_townsperson);
       },
       "so you leave their coins where they are.", [] { return villager().alertness == 1; }, true},
      {"stalked_goblin_robbed", 5,
       [] {
         world.location = "thornwick - village square";
         harness::stalked_forest_goblin(4);
         // The three values are zeroed so that the queued dice, and not the character's skill or
         // gear, settle the theft.
         player.skill_stealing = player.armour = player.dex_bonus = 0;
       },
       [](PurseTop& t) {
         t.dice({7, 3});
         return t.command("steal target");
       },
       "so you leave the forest goblin its coins.", nullptr, true},
      {"opened_chest", 15, [] { chest_to_open("worn chest 1a"); },
       [](PurseTop& t) {
         t.dice({0, 0, 0});  // the draw, the further-draw bound, the satoshi
         return t.command("open worn chest");
       },
       "Satoshi lie in the chest too, but your purse cannot hold that much more.\nThey are lost with the chest.",
       nullptr, false},
      {"station_forage_find", 17,
       [] {
         find_by_id(containers, "foraging pouch 1c")->location = "waist";
         world.location = "docking bay";
         world.zone = "space station 1st floor";
         world.light = "normal";
         // The four pieces of junk are given a location other than the docking bay, so they do not
         // lie in the room being foraged.
         for (std::string_view id : {"broken wiring 1a", "broken wiring 1b", "broken pipes 1a", "broken pipes 1b"})
           find_by_id(junk_items, id)->location = "somewhere";
       },
       [](PurseTop& t) {
         t.dice({0, 7, 2, 17});
         return t.command("forage");
       },
       "You spot some satoshi, but your purse cannot hold that much more", nullptr, false},
      {"bank_withdrawal", 5,
       [] {
         world.location = "town of tenate - bank";
         world.zone = "town of tenate";
         bank_clerk.npc_room = world.location;
         // With a balance of 1000 the bank can well pay the 5 asked for, so only the purse can
         // stand in the way; a refusal leaves the full 1000.
         bank_accounts.bank_balance_tenate = 1000;
       },
       [](PurseTop& t) {
         t.lines({"5"});
         return t.call(bank_withdraw);
       },
       "your purse cannot hold that much more; the money stays in the bank.",
       [] { return bank_accounts.bank_balance_tenate == 1000; }, false},
      {"shop_sale", 60,
       [] {
         // The weapon's record and the player's hand fields must agree that the dagger is held, as
         // the check reads the record after the sale is refused.
         find_by_id(weapons, "dagger 1a")->location = "in main hand";
         player.main_hand = "dagger";
         player.main_hand_used = 1;
         player.charisma = 10;
         world.light = "normal";
       },
       [](PurseTop& t) {
         // The last typed line accepts the offer, so the refusal is met after the player has
         // agreed to the price.
         return t.turns("blacksmith interior", "thornwick village", {"look", "sell dagger", "y"});
       },
       "Your purse cannot hold that much more, so you keep your dagger.",
       [] { return find_by_id(weapons, "dagger 1a")->location == "in main hand"; }, false},
      {"crop_sale", 300,
       [] {
         world.zone = "esora village";
         // The player, the trader and the wagon share one place through this chained assignment.
         // The 100 herbs loaded next bring 300, which is 3 for each.
         world.location = farmer_trader.npc_room = farmer_wagon1.location = "esora village - market place";
         stock_of(herb).wagon_count = 100;
       },
       [](PurseTop& t) {
         t.lines({"herbs", "yes"});
         return t.call(sell_harvest);
       },
       "your purse cannot hold that much more; the crops stay on your wagon.",
       [] { return stock_of(herb).wagon_count == 100; }, true},
      {"delivered_trade_contract", 646,
       [] {
         player.class_name = "Trader";
         mind.mind_capacity = 100;
         trader_caravans[0].owned = 2;
         trader_caravans[0].location = "at tenate stables";
         world.location = trader_clerk.npc_room = "town of tenate - traders guild office";
         world.zone = "town of tenate - inside traders guild";
         player.skill_trading = 30;
         player.char_bonus = 2;
         town_reputations.tenate_reputation = 39;
         // The contract's terms are read from the table and not repeated here, so days, cargo and
         // load follow any change made there.
         const TradeContractTerms& terms = trade_contract_terms()[static_cast<std::size_t>(contract_index("thorn1"))];
         thorn1().state = 2;
         thorn1().days_left = terms.days_allowed;
         // The goods and their weight are added together, so the caravan's load matches what it
         // carries.
         cargo_count(terms.cargo_kind) += terms.count;
         trader_caravans[0].goods_load += terms.load_weight;
       },
       [](PurseTop& t) { return t.call([] { complete_trade_contract("thorn1"); }); },
       "Your purse cannot hold the payout, so the goods stay with you and the contract waits.",
       [] { return thorn1().state == 2 && town_reputations.tenate_reputation == 39 && player.skill_trading == 30; },
       true},
      {"thornwick_herb_contract", 300,
       [] {
         // State 2 is a contract taken on and not yet completed. Both herbs are checked
         // afterwards, so neither half of the delivery may be taken before the purse is tested.
         herb_contract.herb_contract_state = 2;
         herb_set("pinewort").form(HerbForm::raw).count = 5;
         herb_set("mistbloom").form(HerbForm::raw).count = 5;
       },
       [](PurseTop& t) {
         return t.turns("inside general store thornwick", "thornwick village", {"complete thornwick contract"});
       },
       "There's no room in that for my fee; keep the herbs until there is.",
       [] { return herb_contract.herb_contract_state == 2 && raw("pinewort") == 5 && raw("mistbloom") == 5; }, true},
      {"rogue_contract_turned_in", 225,
       [] {
         world.location = galak.npc_room = "town of orlan - guildmaster room";
         player.class_name = "Rogue";
         guilds.rogue_rank = 6;
         // The job's own fields, the house's accepted flag and the count of jobs held all describe
         // one job and have to agree.
         milk_job().accepted = 2;
         milk_job().found = 2;
         milk_job().days_left = 4;
         rogue_job_book.house_job_accepted = 2;
         rogue_job_book.rogue_jobs_held = 1;
       },
       [](PurseTop& t) { return t.call(complete_job_command); },
       "Your purse cannot hold the pay, so the milk contract stays with you for now.",
       [] {
         // The yarom4 market factor is checked along with the job: a contract that was not turned
         // in must leave the market alone too.
         return milk_job().accepted == 2 && milk_job().found == 2 && rogue_job_book.house_job_accepted == 2 &&
                contract_live(contract_index("yarom4")).market_factor == 150;
       },
       true},
      {"goblin_bounty", 150,
       [] {
         world.location = "elders cottage interior";
         // The kills must still stand at 21 after a refusal, so the bounty can be claimed again
         // once there is room.
         contract_kills.goblin_contract_kills = 21;
       },
       [](PurseTop& t) { return t.call(complete_goblin_quest); },
       "Your purse cannot hold the bounty, so it waits until there is room.",
       [] { return contract_kills.goblin_contract_kills == 21 && bounty_state.goblin_clearings == 1; }, true},
      {"developer_money", 150, [] {},
       [](PurseTop& t) {
         return t.turns("village square", "thornwick village", {"wz63", "giv money"});
       },
       "The purse cannot hold that much more.", nullptr, false},
  };
  return table;
}

// The 19 rows and three purses make 57 cases.
std::vector<PurseCase> cases() {
  std::vector<PurseCase> all;
  // The row is taken by reference because its address is stored; a copy would leave the case
  // pointing to a loop variable that is gone.
  for (const CreditRow& row : rows())
    for (Purse purse : {Purse::full, Purse::one_short, Purse::just_fits}) all.push_back({&row, purse});
  return all;
}

// GoogleTest wants unique names made of letters, digits and underscores, so the ids in the table
// must keep to these. An example is bank_withdrawal_at_the_limit.
std::string case_name(const testing::TestParamInfo<PurseCase>& info) {
  constexpr std::string_view purses[] = {"_at_the_limit", "_one_short_of_it", "_where_it_just_fits"};
  // The enum's value is the index, so the names above must stay in the order of Purse.
  return std::string(info.param.row->id) + std::string(purses[static_cast<int>(info.param.purse)]);
}

TEST_P(PurseTop, TheCreditIsWholeOrRefusedWithItsReason) {
  const CreditRow& row = *GetParam().row;
  row.scene();
  const std::uint64_t purse = purse_of(GetParam());
  // The purse is filled after the scene, so nothing the scene does can disturb the level under
  // test.
  player.satoshi = purse;
  // Experience is noted after the scene and just before the action, so the comparison sees the
  // action's share only.
  const int experience = player.experience;
  screen();
  const std::string shown = row.act(*this);
  const bool fits = GetParam().purse == Purse::just_fits;
  // A credit cut down to the free room would pass unnoticed with a full purse, but one short of
  // the limit it would turn money_limit - 1 into money_limit and fail here.
  EXPECT_EQ(player.satoshi, fits ? money_limit : purse) << shown;
  EXPECT_EQ(shown.find(row.refusal) != std::string::npos, !fits) << shown;
  if (row.stayed) {
    EXPECT_EQ(row.stayed(), !fits) << shown;
  }
  // Experience is compared for refusals only; how much a successful credit brings is not this
  // test's concern.
  if (row.experience_too && !fits) {
    EXPECT_EQ(player.experience, experience) << shown;
  }
}

// The cases are generated before any test body runs, so the table may hold functions and constants
// but no state of a running game.
INSTANTIATE_TEST_SUITE_P(EveryCredit, PurseTop, testing::ValuesIn(cases()), case_name);

// A thief's drop holds the player's own money, which comes back whenever it fits though the whole drop does not.
class LostDrop : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    world.location = "whispering clearing";
  }
};

TEST_F(LostDrop, TheStolenSatoshiComeBackWhenTheyFitAndTheRestIsLost) {
  struct Row {
    std::string_view id;
    // The purse starts at money_limit minus this room, and the satoshi taken are added to it for
    // the expected end.
    std::uint64_t room;  // what the purse can take
    std::uint64_t taken;
    // An empty line means that no message is looked for.
    std::string_view line;
  };
  // The bandit drops 7 of its own and the 12 it stole: 19 in all.
  const Row rows[] = {
      {"room_for_all", 19, 19, ""},
      {"room_for_the_stolen_share", 12, 12, "you take back your own 12 stolen satoshi; the rest is lost."},
      {"room_for_more_than_the_share", 18, 12, "you take back your own 12 stolen satoshi; the rest is lost."},
      {"room_short_of_the_share", 11, 0, "Your purse cannot hold that much more, and the satoshi are lost."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // The bandit is engaged afresh on each pass, since the kill of the pass before used it up.
    CreatureRecord& bandit = harness::engaged_kind("bandit");
    bandit.health = -2;
    bandit.stolen_satoshi = 12;
    player.satoshi = money_limit - row.room;
    screen();
    rolls({2});
    run_until_input_ends(kill_dispatch);
    const std::string shown = screen();
    // The drop is announced at its full 19 in all four rows, whatever the purse can then take.
    EXPECT_NE(shown.find("The humanoid dropped 19 satoshi."), std::string::npos) << shown;
    // With room for 18, the 19 do not fit but the stolen 12 do, so the purse ends 6 below the
    // limit; the free room is not filled up with the bandit's own coins.
    EXPECT_EQ(player.satoshi, money_limit - row.room + row.taken) << shown;
    if (!row.line.empty()) {
      EXPECT_NE(shown.find(row.line), std::string::npos) << shown;
    }
    // The stolen amount is cleared even when nothing was taken back, so the same satoshi cannot be
    // returned later.
    EXPECT_EQ(bandit.stolen_satoshi, 0);
  }
}

// What a refusal calls lost is not left in the room: the chest is gone, and no satoshi lie there.
TEST_F(LostDrop, AChestsSatoshiTheFullPurseCannotTakeGoWithTheChest) {
  ChestRecord& chest = chest_to_open("old oak chest 1a");
  player.satoshi = money_limit - 1;
  rolls({0, 0, 0});
  world.command_line = "open old oak chest";
  run_command_chain(world.command_line);
  // The second command tries to pick up what was refused; its failure shows that no satoshi were
  // put in the room.
  world.command_line = "get satoshi";
  run_command_chain(world.command_line);
  // The screen is read once after both commands, so the text holds the answers to both.
  const std::string shown = screen();
  EXPECT_NE(shown.find("They are lost with the chest."), std::string::npos) << shown;
  EXPECT_NE(shown.find("The chest breaks apart and crumbles."), std::string::npos) << shown;
  EXPECT_NE(shown.find("That item is not here."), std::string::npos) << shown;
  EXPECT_EQ(chest.location, "nowhere");
  EXPECT_EQ(player.satoshi, money_limit - 1);
}

}  // namespace
