// The brewing outcome: the success roll, the recipe table over the five stage inputs, and the reset.
#include <array>
#include <string_view>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/cauldron.h"
#include "alchemy/potion_kinds.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Settles a brew once its stages are over. The success roll is held against the difficulty those
// stages built up; if it wins, the stage inputs are compared with the recipe table from the top,
// and the first row that fits decides the kind of potion. A row's extra step runs before the
// potion gets its slot, and training follows. Win or lose, the shared brew values then return to
// their starting numbers, from which the next brew counts.
struct RecipeRow {
  std::array<std::string_view, 4> stages;  // empty: not tested
  void (*extra)();
  PotionKind kind;
};

// Gives rows without an extra step something to call, so the caller needs no null test.
void no_extra() {}

// The texts must equal the names the cauldron stores, letter for letter. A herb whose form
// differs, such as powdered instead of dried, is another ingredient.
constexpr RecipeRow recipe_rows[] = {
    {{"wait", "thornwick herbs", "", ""}, no_extra, PotionKind::deep_red},
    {{"heavily dried valebloom", "powdered thornwick herbs", "wait", ""}, no_extra, PotionKind::deep_red},
    {{"lightly dried grasswhistle", "", "powdered thornwick herbs", "stir"},
     [] { brew.antidote_brew_flag = 2; },
     PotionKind::light_red},
    {{"stir", "gloomwort", "", ""}, no_extra, PotionKind::light_green},
    {{"sunthistle", "stir", "", ""}, no_extra, PotionKind::golden},
    {{"wait", "mistbloom", "", ""}, no_extra, PotionKind::golden},
    {{"stir", "lightly dried duskfern", "", ""},
     [] {
       alchemy_state.potion_quality += 9;
       ++brew.potion_charges;
     },
     PotionKind::dark_blue},
    {{"stir", "frostneedle", "", ""}, no_extra, PotionKind::light_blue},
    {{"", "meadowcress", "wait", ""}, no_extra, PotionKind::yellow},
    {{"fetid root", "stir", "powdered barkmallow", ""}, no_extra, PotionKind::grey},
};

// Four stages are compared, so the fifth input never decides the recipe. "stir", "frostneedle" and
// then a stop fits the light blue row, because its last two stages are not tested.
bool matches(const RecipeRow& row) {
  for (std::size_t s = 0; s < row.stages.size(); ++s)
    if (!row.stages[s].empty() && alchemy_state.cauldron_stage_inputs[s] != row.stages[s]) return false;
  return true;
}

}  // namespace

void cauldron_recipes() {
  const auto& in = alchemy_state.cauldron_stage_inputs;
  if (world.gm_mode == 1) {
    print(dye_green("stage 1 = "), in[0], " | stage 2 = ", in[1], " | stage 3 = ", in[2], " | stage 4 = ", in[3],
          " | stage 5 = ", in[4], "\n");
  }
  for (const RecipeRow& row : recipe_rows) {
    if (!matches(row)) continue;
    print("You get a glass phial from nearby and gather up the viable liquid from the cauldron.\n");
    // Has to come before the slot is filled: the dark blue row raises quality and charges here.
    row.extra();
    potion_kind_free_slot(row.kind);
    // Reached after a matching recipe; a mess trains nothing at this point.
    alchemy_links().train_alchemy();
    return;
  }
  print(dye_light_red("You made a mess, no potion can be made from this recipe.\n"));
}

void cauldron_reset() {
  alchemy_state.potion_quality = 2;
  brew.potion_duration = 1;
  alchemy_state.potion_creation_difficulty = 3;
  brew.potion_charges = 2;
  brew.potion_coating_damage = 0;
  // Stages that a stopped brew never reaches keep this word, which no recipe names, so they can't
  // match a leftover from an earlier brew.
  alchemy_state.cauldron_stage_inputs.fill("nothing");
}

// Half the alchemy skill, a die of 0 to 9 and the workshop level must exceed the difficulty; a tie
// fails. Skill 20, die 4 and level 5 make 19, which beats 18 but not 19.
void brew_outcome() {
  const int roll = platform::rand() % 10;
  // Set before the sum so that it counts in this roll; the level stays at 10 afterwards.
  if (world.gm_mode == 1) alchemy_station.alchemy_station_level = 10;
  brew.alchemy_success_chance = player.skill_alchemy / 2 + (roll + alchemy_station.alchemy_station_level);
  if (world.gm_mode == 1) {
    print(dye_aqua("alchemy_success_chance = "), brew.alchemy_success_chance, "\n",
          dye_aqua("potion_creation_difficulty = "), alchemy_state.potion_creation_difficulty, "\n",
          dye_aqua("potion quality = "), alchemy_state.potion_quality, "\n", dye_aqua("potion charges = "),
          brew.potion_charges, "\n");
  }
  if (brew.alchemy_success_chance > alchemy_state.potion_creation_difficulty) {
    print(dye_light_blue("The liquid in the cauldron has settled.\n"));
    platform::console().wait_key();
    cauldron_recipes();
  } else {
    print(
        dye_light_red("Failure.. The liquid in the cauldron disperses, the difficulty of this recipe was too high.\n"));
  }
  if (world.gm_mode == 1) print(dye_blue("alchemy success or failure - reset\n"));
  // Runs on both branches, and after the recipes, which still need the inputs and the quality.
  cauldron_reset();
}
