// The brewing run: lighting the fire, the five stage prompts, the fixed stage changes, wait and stir, the 8 s waits.
#include "alchemy/cauldron.h"

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/joined_thread.h"
#include "alchemy/listings.h"
#include "platform/console.h"
#include "platform/sleep.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"

// Leads the player through up to five cauldron stages and hands the result to the brewing outcome.
// The prompt leaves its answer in the shared alchemy state, where the run reads it to apply a wait
// or a stir, or to end early. Difficulty, quality and charges build up from stage to stage,
// starting from what the last reset left. Ingredients are used up as they go in, so stopping later
// does not return them.
BRV_STATE(BrewState, brew)

namespace {

// Indexed by stage. The empty first entry keeps the numbers in step and is not printed, since the
// text starts with the second stage.
constexpr std::string_view stage_texts[] = {
    "",
    "The cauldron simmers as you watch over it.\n",
    "Heat waves come off the cauldron water as it bubbles slightly.\n",
    "You can feel the heat on your face as the water gently boils.\n",
    "Waves of hot heat come off the water whilst it bubbles and boils.\n",
};

void train() { alchemy_links().train_alchemy(); }

// The 8 s between stages, on a worker thread joined at once.
void cauldron_stage_wait() {
  run_joined([] { platform::sleep_ms(8000); });
}

// Makes the brew easier but weaker, with one more charge. From the starting 3, 2 and 2, difficulty
// becomes 24 / 10 = 2 and then 1, quality 14 / 10 = 1, and charges 3.
void wait_rule(int stage) {
  alchemy_state.cauldron_stage_inputs[stage] = "wait";
  alchemy_state.potion_creation_difficulty = alchemy_state.potion_creation_difficulty * 8 / 10;
  alchemy_state.potion_quality = alchemy_state.potion_quality * 7 / 10;
  ++brew.potion_charges;
  --alchemy_state.potion_creation_difficulty;
}

// Raises quality at the price of a charge. Multiplying before dividing matters in whole numbers:
// quality 2 becomes 6 / 2 = 3, and difficulty 3 stays at 30 / 8 = 3.
void stir_rule(int stage) {
  alchemy_state.cauldron_stage_inputs[stage] = "stir";
  alchemy_state.potion_creation_difficulty = alchemy_state.potion_creation_difficulty * 10 / 8;
  alchemy_state.potion_quality = alchemy_state.potion_quality * 3 / 2;
  --brew.potion_charges;
}

void debug_lines() {
  if (world.gm_mode != 1) return;
  print(dye_aqua("potion_creation_difficulty = "), alchemy_state.potion_creation_difficulty, "\n",
        dye_aqua("potion quality = "), alchemy_state.potion_quality, "\n", dye_aqua("potion charges = "),
        brew.potion_charges, "\n");
}

// A counted form or a satchel slot into the stage's input; false when the player holds none.
bool place(const CauldronIngredient& item, int stage) {
  // A reference into the forage items, so the count or slot changed below is the player's own.
  ForageItemRecord& r = *item.record;
  if (!item.satchel && r.count <= 0) {
    print("You do not have any ", r.name, ".\n");
    return false;
  }
  if (item.satchel && r.owned == 1) {
    print("You do not have that item in your alchemy satchel.\n");
    return false;
  }
  print("You place some ", r.name, " into the cauldron.\n");
  // The recipe table is compared with this name, not with the full name typed for a satchel slot.
  alchemy_state.cauldron_stage_inputs[stage] = r.name;
  if (!item.satchel) {
    --r.count;
    return true;
  }
  // Location and owned mark change together, which empties the slot. Its quality goes into the
  // brew, whereas a counted form adds none.
  r.location = "nowhere";
  r.owned = 1;
  alchemy_state.potion_quality += r.quality;
  return true;
}

}  // namespace

// Finds counted forms by name and satchel slots by full name, herb by herb. The result says
// nothing about whether the player holds the item; place() tests that, and the satchel flag tells
// it which test to use. An unknown name gives a result without a record.
CauldronIngredient find_cauldron_ingredient(std::string_view line) {
  for (HerbMortarSet& set : forage_items.herbs) {
    for (ForageItemRecord& form : set.forms)
      if (form.name == line) return {&form, false};
    for (auto* slots : {&set.powdered_slots, &set.crushed_slots})
      for (ForageItemRecord& slot : *slots)
        if (slot.full_name == line) return {&slot, true};
  }
  return {};
}

// Asks until it gets a valid step: listings, unknown names and items not held lead back to the
// prompt. Stop, stir and wait just print here, and use_cauldron() acts on them through the stored
// answer.
void cauldron_stage(int stage) {
  print("What do you want to place in the cauldron?\n", dye_yellow("<herb name>"), " or you can ", dye_yellow("stop"),
        ", ", dye_yellow("stir"), ", or ", dye_yellow("wait"), ".\n", "You can also type ", dye_yellow("?forage"),
        " or ", dye_yellow("?satchel"), " or ", dye_yellow("?dried"), ".\n");
  std::string& answer = alchemy_state.cauldron_answer;
  for (;;) {
    print(dye_light_yellow(">"));
    answer = platform::console().read_line();
    if (answer == "?satchel") {
      list_alchemy_satchel();
    } else if (answer == "?forage") {
      list_forage_pouch();
    } else if (answer == "?dried") {
      list_dried_alchemy_items();
    } else if (answer == "stop") {
      return print("You stop the process and step back from the cauldron.\n");
    } else if (answer == "stir") {
      return print(
          "You pick up the long stirring stick by the side and push it into the cauldron and then proceed to "
          "\ngive the contents a good stir.\n");
    } else if (answer == "wait") {
      return print("You patiently wait as the water heats up within the cauldron.\n");
    } else if (const CauldronIngredient item = find_cauldron_ingredient(answer); item.record) {
      if (place(item, stage)) return;
    } else {
      print("You can't add that.\n");
    }
  }
}

// "wait", "thornwick herbs" and "stop" on the starting numbers: the wait leaves difficulty 1,
// quality 1 and 3 charges. The herb stage raises difficulty to 3 and quality to 2, and the stop
// stage still adds 2, so the outcome is rolled against 5 after 9 minutes on the clock.
void use_cauldron() {
  print("You light the fire under the cauldron.\n");
  for (int stage = 0; stage < 5; ++stage) {
    cauldron_stage(stage);
    if (stage > 0) train();
    calendar.clock_minutes += 3;
    if (stage > 0) {
      print(stage_texts[stage]);
      // Added before the wait and stir rules, so from the second stage on they scale the raised
      // number.
      alchemy_state.potion_creation_difficulty += 2;
      if (stage == 1) ++alchemy_state.potion_quality;
    }
    const std::string& answer = alchemy_state.cauldron_answer;
    if (answer == "wait") wait_rule(stage);
    if (answer == "stir") stir_rule(stage);
    if (answer == "stop") {
      // Nothing has been placed or changed yet, so there is no outcome to roll and no reset to
      // make. The 3 minutes have passed, but no training took place.
      if (stage == 0) return print("The fire sputters and goes out. You made nothing this time.\n");
      print("The fire sputters and goes out.\n");
      return brew_outcome();
    }
    debug_lines();
    // The first stage trains down here, past the stop test; later stages train right after the
    // prompt, even when the answer is stop.
    if (stage == 0) train();
    cauldron_stage_wait();
  }
  print("The fire sputters and goes out.\n");
  if (world.gm_mode == 1) print(dye_light_purple("end of cauldron section\n"));
  brew_outcome();
}
