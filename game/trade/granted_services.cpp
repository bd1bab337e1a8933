// The granted services: the station's medical dispensary, the Thornwick herb contract and the statue's rank reward.
#include "trade/granted_services.h"

#include <array>
#include <climits>
#include <string_view>

#include "alchemy/alchemy.h"
#include "character/character_state.h"
#include "character/experience.h"
#include "character/mind.h"
#include "character/training.h"
#include "commands/command_registry.h"
#include "items/things.h"
#include "locations/room_model.h"
#include "people/speech.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

// The contract's progress, shared by the routines below: herb_contract_state becomes 2 on signing
// and 1 on delivery, while herb_contract_wait is set to 5 on delivery and counted down to 0.
BRV_STATE(HerbContract, herb_contract)
BRV_STATE(GnomeMap, gnome_map)

namespace {

// The number needed of each herb, so a delivery uses ten in all. The check before the delivery and
// the loop that uses the herbs up both read it.
constexpr int herbs_wanted = 5;
constexpr int alchemist_stock_cap = 5;
// The delivery's line and its reward agree: the line as the storekeeper says it.
constexpr int herb_contract_experience = 250;
// The delivery text spells out 250 and 300 as fixed words, so a change to either constant needs
// the same change there.
constexpr std::uint64_t herb_contract_satoshi = 300;

// Wraps a plain routine as a command handler, chosen at compile time. The command counts as done
// even when the routine only printed a refusal.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

bool in_medical_bay() { return world.location == "medical bay"; }
bool in_general_store() { return world.location == "inside general store thornwick"; }
bool at_village_outskirts() { return world.location == "village outskirts"; }

// The third entry limits a command to one location. The gnome's row has none, so talk_to_gnome
// must check for itself that he is there.
const CommandBinding service_rows[] = {
    {"pay_medical_dispensary", run<pay_medical_dispensary>, in_medical_bay},
    {"complete_thornwick_contract", run<complete_thornwick_contract>, in_general_store},
    {"claim_reward", run<claim_rank_reward>, at_village_outskirts},
    {"talk_to_gnome", run<talk_to_gnome>},
};

// The delivery's trading practice: lower skills learn more from it.
struct PracticeStep {
  int up_to_skill;
  int learning_load;
  int gain;
};

// The rows must stay in rising order, since the first one whose up_to_skill is not below the skill
// applies. Skill 3 passes over 2 and stops at 4, for a load of 14 and a gain of 8. INT_MAX makes
// the last row catch every skill above 6.
constexpr std::array<PracticeStep, 4> practice_steps{{{2, 17, 12}, {4, 14, 8}, {6, 11, 4}, {INT_MAX, 9, 0}}};

void herb_contract_trading_practice() {
  lore_skill_tier_bonus();
  // The gain starts afresh from the tier bonus on each delivery, so nothing is left over from
  // earlier training; the bonus is read only after lore_skill_tier_bonus has run.
  training.skill_gain = training.skill_tier_bonus;
  for (const PracticeStep& step : practice_steps) {
    if (player.skill_trading > step.up_to_skill) continue;
    player.skill_trading_learning += mind.learning_load_step + step.learning_load;
    training.skill_gain += step.gain;
    break;
  }
  // A negative tier bonus could outweigh the step's gain, and practice must not take progress
  // away.
  if (training.skill_gain < 0) training.skill_gain = 0;
  player.skill_trading_progress += training.skill_gain;
  // Progress runs to 100 and the rest carries over: 95 and a gain of 12 make 107, so the skill
  // rises by one and 7 remains. One delivery raises the skill by one at most.
  if (player.skill_trading_progress >= 100) {
    ++player.skill_trading;
    player.skill_trading_progress -= 100;
  }
  if (player.skill_trading_learning > character.learning_load_cap)
    player.skill_trading_learning = character.learning_load_cap;
}

}  // namespace

// The limit is tested here and not in grant_medipack, which anyone calling it directly must allow
// for.
void pay_medical_dispensary() {
  if (count_medipacks() >= 3) {
    print(dye_light_red("Max amount of medical packs existing, use one up before using the dispensary.\n"));
    return;
  }
  grant_medipack();
}

void grant_medipack() {
  // Medipacks are three fixed records that are reused, not created. The first one found at
  // "nowhere" is put in the player's location; a missing record or one in use is passed over.
  for (std::string_view id : {"medipack 1a", "medipack 1b", "medipack 1c"}) {
    HealingItemRecord* medipack = find_by_id(healing_items, id);
    if (medipack == nullptr || medipack->location != "nowhere") continue;
    print("The medical dispensary takes your payment, it beeps and boops and out pops a medipack onto a table.\n");
    medipack->location = world.location;
    medipack->issued = 1;
    return;
  }
  print("ERROR no medipacks available.\n");
}

void sign_herb_contract() {
  print(dye_light_aqua("The storekeeper nods at your signing and hands you the contract.\n"),
        dye_grey("Use the command "), dye_yellow("?contracts"), dye_grey(" to see your current contracts.\n"));
  herb_contract_signed();
}

void herb_contract_signed() { herb_contract.herb_contract_state = 2; }

void complete_thornwick_contract() {
  const int pinewort = forage_item_count("pinewort");
  const int mistbloom = forage_item_count("mistbloom");
  // All three conditions must hold: 5 of each herb and a contract in state 2. With 5 pinewort and
  // 4 mistbloom nothing is taken and the contract stays signed.
  if (pinewort >= herbs_wanted && mistbloom >= herbs_wanted && herb_contract.herb_contract_state == 2) {
    deliver_herb_contract();
    return;
  }
  print("You do not have all the items to complete the contract.\n");
  if (world.gm_mode == 1)
    print("pinewort = ", pinewort, " mistbloom = ", mistbloom, " contract = ", herb_contract.herb_contract_state, "\n");
}

void deliver_herb_contract() {
  // Crediting can fail, so it comes before every other change; once it succeeds, nothing below can
  // turn the delivery down.
  if (!credit_satoshi(herb_contract_satoshi)) {
    print(dye_light_aqua("The storekeeper looks at your bulging purse.\n"),
          "There's no room in that for my fee; keep the herbs until there is.\n");
    return;
  }
  print(dye_light_aqua("The storekeeper observes your signature and then takes your delivery and contract.\n"),
        dye_light_aqua("Smiling at you he says: "), "Thank you, here is your fee and the contract will be \n",
        "available again in several days or less.\n",
        dye_grey("You have earned 250 exp, 300 satoshi and some trader skill.\n"));
  herb_contract_completed();
  alchemist_restock();
}

void herb_contract_completed() {
  // Each pass uses one of each herb, five passes in all. The herbs are not counted here, so the
  // caller must have made sure of them.
  for (int i = 0; i < herbs_wanted; ++i) {
    use_forage_item("pinewort");
    use_forage_item("mistbloom");
  }
  herb_contract.herb_contract_state = 1;
  herb_contract.herb_contract_wait = 5;
  town_reputations.thornwick_reputation += 5;
  gain_experience(herb_contract_experience);
  check_level_up();
  update_mind_status();
  // The mind fields are compared after the experience, the level check and the status update. A
  // full mind still gets the fee, reputation and experience, but no trading practice.
  if (mind.mind_used < mind.mind_capacity) herb_contract_trading_practice();
}

void alchemist_restock() {
  // Both stocks rise by 2 and are held at 5: 4 becomes 6 and is cut to 5, and a stock of 8 comes
  // down to 5 too.
  for (int* stock : {&shop_stock.alchemist_pinewort_stock, &shop_stock.alchemist_mistbloom_stock}) {
    *stock += 2;
    if (*stock > alchemist_stock_cap) *stock = alchemist_stock_cap;
  }
}

void count_down_herb_contract_wait() {
  // Stops at 0, so extra calls after the wait has run out do no harm.
  if (herb_contract.herb_contract_wait > 0) --herb_contract.herb_contract_wait;
}

void claim_rank_reward() {
  const GuildState& g = guilds;
  // One rank of 5 in any of these five guilds is enough. A farmer rank does not count, however
  // high.
  if (g.mage_rank < 5 && g.fighter_rank < 5 && g.rogue_rank < 5 && g.cleric_rank < 5 && g.trader_rank < 5) {
    print("You are not high enough rank to claim this reward.\n");
    return;
  }
  grant_adventurer_title();
}

void grant_adventurer_title() {
  print("Congratulations. A bitcoin wallet has appeared.\n", "You have also earned the title ", dye_aqua("Adventurer"),
        ". You can type ", dye_yellow("?titles"), " to see and select a title.\n",
        dye_grey("The Adventurer title bestows benefits when worn.\n"));
  // A repeated claim leaves a wallet in a hand or a container where it is, so neither loses track of it.
  JunkRecord* wallet = find_by_id(junk_items, "bitcoin paper wallet 1a");
  if (wallet != nullptr && (wallet->location == "nowhere" || find_room(wallet->location) != nullptr))
    wallet->location = world.location;
  // Setting 2 again changes nothing, so a repeated claim leaves the title as it was.
  guilds.title_adventurer = 2;
}

void talk_to_gnome() {
  // This check stands in for the location test that the gnome's command row does not have.
  if (gnome.npc_room != world.location) {
    print("There is no gnome here to talk to.\n");
    return;
  }
  print("The gnome looks up from his signpost: ", dye_light_aqua("I can map these northern woods for you, want it?\n"));
  ask_yes_or_no();
  // Only the exact answer yes unlocks the map; anything else ends the talk without a further line.
  if (player_said() == "yes") unlock_northern_woods_map();
}

void unlock_northern_woods_map() {
  gnome_map.northern_woods_map_unlocked = 2;
  print(dye_grey("The gnome scribbles the paths of the northern woods onto your map.\n"));
}
