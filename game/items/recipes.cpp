// The alchemy recipes: their looks and their reading, which tells the first two cauldron stages of a potion.
#include <string_view>

#include "character/training.h"
#include "items/reading.h"
#include "items/things.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/item_pools.h"

namespace {

// Describes and reads three alchemy recipes from constant rows, so the two shared routines hold
// the logic and the rows hold the wording and difficulty. Both routines first require the recipe
// to be in a hand. Reading rolls against the row's difficulty, then either gives up or prints the
// two cauldron stages, and both outcomes spend game time. Only a successful reading goes on to
// train Scholarship.
struct RecipeRow {
  std::string_view id;
  std::string_view look_first_line;  // before "a ... leather cord. You can "
  std::string_view look_cord;
  int difficulty;
  int dots;
  std::string_view opening;  // three lines
  std::string_view stage_intro;
  std::string_view stage_one;
  std::string_view stage_two;
  bool second_key_wait;
};

// Difficulty 1 fails only on a total of 0: with Scholarship 0 that is one die result in six, and
// from Scholarship 3 the roll always succeeds.
constexpr RecipeRow old_recipe{
    "old alchemy recipe 1a",
    "This old papyrus scroll bears the marks of time. It is rolled and carefully tied with,\n",
    "a leather cord. You can ",
    1,
    3,
    "You open the old alchemy recipe, its an old papyrus scroll, weathered and rough to the touch.\n"
    "Faded ink in a careful hand runs across it, the notes of an alchemist who brewed for the\n"
    "sick of Thornwick, and in the margin a drawing of a cauldron sits above the words that\n",
    "on the first cauldron stage you should ",
    "wait",
    "thornwick herbs",
    false};

constexpr RecipeRow worn_recipe{
    "worn alchemy recipe 1a",
    "This worn parchment scroll has seen a lot of use over its years, it is tied with,\n",
    "a brown leather cord. You can ",
    2,
    4,
    "You gently open the worn alchemy recipe, the worn parchment feels soft under your fingers.\n"
    "Stains of old brews spot the page, and many hands have traced the lines of its neat\n"
    "script, which explains in plain words that\n",
    "on the first cauldron stage you should ",
    "stir",
    "gloomwort",
    true};

// The opening ends in "go on to", so this stage_intro starts with "say that"; the two have to be
// edited together.
constexpr RecipeRow dusty_recipe{
    "dusty alchemy recipe 1a",
    "This dusty leather scroll feels smooth under your touch. It is rolled and \n",
    "carefully tied with a black leather cord. You can ",
    3,
    4,
    "You open the dusty alchemy recipe, its an dusty papyrus scroll, weathered and rough to the touch.\n"
    "Beneath the dust a picture shows a cauldron and beside it\n"
    "a person breathing steadily, wrapped in a blue aura, and the words around them go on to\n",
    "say that on the first cauldron stage you should ",
    "stir",
    "lightly dried duskfern",
    true};

// Null covers both a recipe absent from the pool and one that is not in a hand, so callers give
// one refusal for both.
const RecipeRecord* held(const RecipeRow& row) {
  const RecipeRecord* recipe = find_by_id(recipes, row.id);
  if (recipe == nullptr || (recipe->location != "in main hand" && recipe->location != "in off hand")) {
    return nullptr;
  }
  return recipe;
}

void look_at(const RecipeRow& row, std::string_view read_line) {
  if (held(row) == nullptr) {
    print("You do not have that recipe in either of your hands.\n");
    return;
  }
  print(row.look_first_line, row.look_cord, dye_yellow(read_line), ".\n");
}

void read_recipe(const RecipeRow& row) {
  if (held(row) == nullptr) {
    print("You do not have that recipe in either of your hands.\n");
    return;
  }
  // Set before the roll and therefore also on a failed reading; train_scholarship takes no
  // argument and is called only at the end of a successful one.
  training.scholarship_training_value = row.difficulty;
  roll_reading();
  trying_to_read(row.dots);
  // Equal is enough to succeed. With Scholarship 7 the roll is 7 / 3 = 2 plus 0 to 5, so the dusty
  // recipe at difficulty 3 fails only when the die gives 0.
  if (reading.reading_roll < row.difficulty) {
    spend_reading_time(8);
    print("You try to read the old alchemy scroll but you are having difficulty and give up.\n");
    return;
  }
  print(row.opening, row.stage_intro, dye_light_yellow(row.stage_one), " and that on the second\n",
        "cauldron stage you should add raw ", dye_light_yellow(row.stage_two), ".\n");
  platform::console().wait_key();
  print(
      "Reading further down the scroll it indicates that you can stop after these two stages, for\n"
      "the simplest of healing potions, or you can continue with adding further herbs or actions at\n"
      "your own discretion.\n");
  if (row.second_key_wait) platform::console().wait_key();
  // Comes after the key waits, so the player has read the text before the clock moves. Scholarship
  // 7 makes it 8 - 1 = 7 minutes with a pause of 4; from Scholarship 20 it stays at 3 with no
  // pause.
  spend_reading_time(8);
  train_scholarship();
}

}  // namespace

void look_at_old_alchemy_recipe() { look_at(old_recipe, "read old alchemy recipe"); }
void look_at_worn_alchemy_recipe() { look_at(worn_recipe, "read worn alchemy recipe"); }
void look_at_dusty_alchemy_recipe() { look_at(dusty_recipe, "read dusty alchemy recipe"); }
void read_old_alchemy_recipe() { read_recipe(old_recipe); }
void read_worn_alchemy_recipe() { read_recipe(worn_recipe); }
void read_dusty_alchemy_recipe() { read_recipe(dusty_recipe); }
