// The "?titles" command, the bonus each title adds while worn, leaving a class, and the fighter and mage class bonuses.
#include "character/titles.h"

#include <array>
#include <string>
#include <string_view>

#include "character/soul_powers.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/skill_table.h"

namespace {

// Adds and removes the skill bonuses of titles, and takes away what a class gave when the player
// leaves it. Bonuses are written straight into the player's skills, with no separate record, so
// the old title's bonus must come off before the title changes and the new one goes on after it.
// title_command follows that order, and leave_current_guild also cuts skills, maxima and ranks.
// The remaining methods give or take the rank bonuses of fighters and mages.
struct SkillBonus {
  int PlayerRecord::*skill;
  int amount;
};

// The title is what the player wears and sees; the answer is the exact text to type, capitals
// included. The earned test is run again on selection, so typing an unearned title changes
// nothing.
struct TitleRow {
  std::string_view title;
  std::string_view answer;
  bool (*earned)();
  std::array<SkillBonus, 6> bonus;  // unused entries have no skill
};

// One shared title for five guilds: being a novice in a single one is enough.
bool any_novice() {
  return guilds.title_novice_fighter == 2 || guilds.title_novice_mage == 2 || guilds.title_novice_rogue == 2 ||
         guilds.title_novice_cleric == 2 || guilds.title_novice_trader == 2;
}

// In the order "?titles" lists them.
// clang-format off
constexpr std::array title_rows = std::to_array<TitleRow>({
    {"Ork Slayer", "ork Slayer", [] { return guilds.title_ork_slayer == 2; }, {}},
    {"Novice", "novice", any_novice, {}},
    {"Adventurer", "adventurer", [] { return guilds.title_adventurer == 2; },
     {{{&PlayerRecord::skill_forage, 2}, {&PlayerRecord::skill_swimming, 2}, {&PlayerRecord::skill_perception, 2}, {&PlayerRecord::skill_first_aid, 2}}}},
    {"Sneak", "sneak", [] { return guilds.title_sneak == 2 && guilds.rogue_rank >= 5u; },
     {{{&PlayerRecord::skill_hiding, 2}, {&PlayerRecord::skill_sneak, 4}}}},
    {"Footpad", "footpad", [] { return guilds.title_footpad == 2; }, {}},
    {"Apprentice", "apprentice", [] { return guilds.title_apprentice == 2 && guilds.mage_rank >= 5u; },
     {{{&PlayerRecord::skill_fire, 1},
       {&PlayerRecord::skill_earth, 1},
       {&PlayerRecord::skill_wind, 1},
       {&PlayerRecord::skill_holy, 1},
       {&PlayerRecord::skill_shadow, 1},
       {&PlayerRecord::skill_spirit, 1}}}},
    {"Warrior", "warrior", [] { return guilds.title_warrior == 2 && guilds.fighter_rank >= 5u; },
     {{{&PlayerRecord::skill_parry, 3}, {&PlayerRecord::skill_evasion, 3}}}},
});
// clang-format on

const TitleRow* worn_title() {
  // Found by name. A title outside the table gives nullptr, and adding or removing a bonus then
  // does nothing.
  for (const auto& row : title_rows) {
    if (row.title == player.title) return &row;
  }
  return nullptr;
}

void change_title(const TitleRow& row) {
  // Changes the name alone; the caller has to take off the old bonus before and add the new one
  // after.
  player.title = std::string(row.title);
  print("You have changed your title to ", row.title, ".\n");
}

// Selections after the first two, tested in this order; each goes on to the next test.
constexpr std::array<std::string_view, 5> later_answers = {"adventurer", "apprentice", "warrior", "sneak", "footpad"};

const TitleRow& row_answered_by(std::string_view answer) {
  for (const auto& row : title_rows) {
    if (row.answer == answer) return row;
  }
  // Returning a reference needs some row to fall back on. The words passed in this code are all in
  // the table, so they do not get here.
  return title_rows.front();
}

// The member pointer names the rank the losses are multiplied by, so one method serves all five
// classes.
struct ClassLoss {
  std::string_view class_name;
  unsigned GuildState::*rank;
  int health, stamina, mana;  // per rank
};

constexpr std::array class_losses = std::to_array<ClassLoss>({
    {"Mage", &GuildState::mage_rank, 3, 4, 8},
    {"Fighter", &GuildState::fighter_rank, 7, 7, 1},
    {"Rogue", &GuildState::rogue_rank, 5, 7, 3},
    {"Trader", &GuildState::trader_rank, 3, 5, 4},
    {"Cleric", &GuildState::cleric_rank, 5, 5, 5},
});

void leave_class(const ClassLoss& loss) {
  // Copied to an int first, because the rank is unsigned and the products should be signed. A mage
  // of rank 5 loses 15 health, 20 stamina and 40 mana from the maxima.
  const int rank = static_cast<int>(guilds.*loss.rank);
  guild_leave_skill_loss();
  player.health_max -= loss.health * rank;
  player.stamina_max -= loss.stamina * rank;
  player.mana_max -= loss.mana * rank;
  if (loss.class_name == "Fighter") {
    // Reads the rank, so it must run before the reset at the end. A fighter of rank 12 loses the
    // first set of resistances, one of rank 17 or more loses both.
    if (guilds.fighter_rank >= 10u) remove_fighter_resistance_boost();
    if (guilds.fighter_rank >= 17u) remove_fighter_second_resistance_boost();
  }
  if (loss.class_name == "Rogue") {
    end_all_soul_buffs();
    unlearn_soul_powers();
  }
  guilds.*loss.rank = 0;
}

// Lowers a value to its maximum but does not raise one that is below it.
void cut_to(int& value, int maximum) {
  if (value > maximum) value = maximum;
}

// The sign of delta decides between giving and taking, so both directions share this loop.
void add_resistance(int delta, std::array<int PlayerRecord::*, 4> resistances) {
  for (auto r : resistances) player.*r += delta;
}

}  // namespace

void apply_title_bonus() {
  const TitleRow* row = worn_title();
  if (row == nullptr) return;
  for (const auto& b : row->bonus) {
    // Adds on each call, so every call needs its own remove_title_bonus before the next one.
    if (b.skill != nullptr) player.*b.skill += b.amount;
  }
}

// A loss taken while the title was worn may leave less than its bonus; no skill goes below 0.
void remove_title_bonus() {
  const TitleRow* row = worn_title();
  if (row == nullptr) return;
  for (const auto& b : row->bonus) {
    if (b.skill == nullptr) continue;
    int& level = player.*b.skill;
    // With a bonus of 4, level 10 goes back to 6, and level 3 goes to 0 instead of -1.
    level = level > b.amount ? level - b.amount : 0;
  }
}

void title_command() {
  // Must come before any change of title, because the bonus is looked up by the title still worn.
  remove_title_bonus();
  print("Choose from your available titles or type ", dye_yellow("exit"), ".\n",
        dye_grey("Any title bonuses do not apply when trying to rank up.\n"));
  for (const auto& row : title_rows) {
    if (row.earned()) print(row.title, "\n");
  }
  print(dye_grey("Type in the exact name of the title you wish to use, or type"), dye_yellow(" none "),
        dye_grey("to clear your title.\n"), dye_light_purple(">"));
  const std::string answer = platform::console().read_line();
  const TitleRow& ork_slayer = row_answered_by("ork Slayer");
  // Does not return: no later answer matches this text, and the method runs on to the final
  // apply_title_bonus.
  if (answer == ork_slayer.answer && ork_slayer.earned()) change_title(ork_slayer);
  const TitleRow& novice = row_answered_by("novice");
  if (answer == novice.answer && novice.earned()) {
    change_title(novice);
    apply_title_bonus();
    return;
  }
  for (auto word : later_answers) {
    const TitleRow& row = row_answered_by(word);
    if (answer == row.answer && row.earned()) change_title(row);
  }
  if (answer == "none") {
    // The old bonus is already off and no title is worn, so there is nothing to apply before
    // returning.
    player.title = no_title;
    return;
  }
  // Also reached after "exit", an unknown answer or an unearned title. The title is then
  // unchanged, and this puts back the bonus taken off at the start.
  apply_title_bonus();
}

void guild_leave_skill_loss() {
  // Every skill in the table keeps 80 percent, rounded down: 17 becomes 13 and 1 becomes 0.
  // Multiplying before dividing keeps the integer result from losing more.
  for (const auto& s : skill_table) skill_level(s) = skill_level(s) * 8 / 10;
}

void leave_current_guild() {
  for (const auto& loss : class_losses) {
    if (loss.class_name == player.class_name) leave_class(loss);
  }
  guilds.mage_rank = guilds.rogue_rank = guilds.fighter_rank = guilds.trader_rank = guilds.cleric_rank = 0;
  guilds.title_novice_rogue = guilds.title_sneak = guilds.title_footpad = 1;
  guilds.title_novice_mage = guilds.title_apprentice = 1;
  guilds.title_novice_fighter = guilds.title_warrior = 1;
  // The maxima were lowered in leave_class, so current values are cut down to them only now.
  cut_to(player.health, player.health_max);
  cut_to(player.mana, player.mana_max);
  cut_to(player.stamina, player.stamina_max);
  // Needs the title still in place to find its bonus, and comes after the 80 percent cut: a sneak
  // skill of 14 with the Sneak title falls to 11, then to 7.
  remove_title_bonus();
  player.title = no_title;
}

void fighter_resistance_boost() {
  // Adds a point on each call without noting it, so it should be called once per gain; the removal
  // below takes the same four back.
  add_resistance(1, {&PlayerRecord::fire_resistance, &PlayerRecord::lightning_resistance,
                     &PlayerRecord::poison_resistance, &PlayerRecord::earth_resistance});
  print(dye_aqua("Your fighter training has given you a resistance boost!\n"));
}

void remove_fighter_resistance_boost() {
  add_resistance(-1, {&PlayerRecord::fire_resistance, &PlayerRecord::lightning_resistance,
                      &PlayerRecord::poison_resistance, &PlayerRecord::earth_resistance});
}

void remove_fighter_second_resistance_boost() {
  add_resistance(-1, {&PlayerRecord::wind_resistance, &PlayerRecord::holy_resistance, &PlayerRecord::shadow_resistance,
                      &PlayerRecord::spirit_resistance});
}

void fighter_balance_bonus(int& balance) {
  // The steps add up: 2 from rank 11, 4 from rank 17 and 6 from rank 26, added to the balance the
  // caller passes in.
  if (guilds.fighter_rank >= 11u) balance += 2;
  if (guilds.fighter_rank >= 17u) balance += 2;
  if (guilds.fighter_rank >= 26u) balance += 2;
}

// The extra charges come only when no shield is up.
void mage_shield_bonus() {
  if (player.shields > 0) return;
  // The steps add up here too: 4 charges from rank 3, 12 from rank 10 and 28 from rank 17. The
  // shield test stands before all three, so the first 4 do not block the rest.
  if (guilds.mage_rank >= 3u) player.shields += 4;
  if (guilds.mage_rank >= 10u) player.shields += 8;
  if (guilds.mage_rank >= 17u) player.shields += 16;
}
