// The twenty sword dances over one table: moves, requirement, once a day, effects, announcement and bonuses.
#include "character/sword_dances.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "character/character_state.h"
#include "combat/fight_state.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/words_of_power.h"

// Recognises sword dances from the last four combat moves and turns them into fight bonuses. After
// a move, check_sword_dances walks the table and performs the first row whose moves and
// requirement fit: its effects change balance, stamina or mana at once, and its record is marked
// active. The hit, damage and evasion steps then add the active dance's bonus until
// end_active_sword_dances clears it. The table and the records in sword_dances share one index, so
// their order must agree. In the flags, 2 means yes and 1 means no.
BRV_STATE(SwordDanceState, sword_dances)

namespace {

// The words that count as moves in the history. "none", written when the history is cleared, is
// not among them.
constexpr std::array<std::string_view, 20> move_words{
    "charge",     "dodge",       "parry",      "jab",          "slice",        "chop",          "thrust",
    "feint",      "backstab",    "ambush jab", "ambush slice", "ambush chop",  "ambush thrust", "ambush feint",
    "fire magic", "earth magic", "wind magic", "holy magic",   "shadow magic", "spirit magic"};

bool is_move(const std::string& slot) {
  return std::find(move_words.begin(), move_words.end(), slot) != move_words.end();
}

// Returns a reference, so the effects in the table can write to the fight's balance directly.
int& balance() { return combat_rolls.balance; }
bool fighter() { return player.class_name == "Fighter"; }
bool studied() { return spell_study.studied_flame_strike == 2; }
bool against_undead() { return undead_2.engaged == "yes"; }

// Stamina stops at the maximum: 95 of 100 plus 20 gives 100.
void gain_stamina(int amount) { player.stamina = std::min(player.stamina + amount, player.stamina_max); }

// Wind over mountain and wolf breathing lend a ranked fighter more.
void breathing(int stamina) {
  gain_stamina(stamina);
  // At rank 3 the extra is 10 + 3 = 13 stamina, so wolf breathing gives 28 in all and wind over
  // mountain 33, both within the maximum, and 2 balance.
  if (fighter() && guilds.fighter_rank >= 3u) {
    gain_stamina(10 + static_cast<int>(guilds.fighter_rank));
    balance() += 2;
  }
}

// Chooses the wording. Common and wind end in the same closing print; magic pillar and divine
// print their own text and skip the grey line after it.
enum class Announce { common, wind, magic_pillar, divine };

// One dance as data. The requirement is called after the moves have matched, and the effects run
// once per performance. The hit and damage numbers are fixed unless the row has a function for
// them.
struct DanceRow {
  std::string_view name;
  std::array<std::string_view, 4> moves;  // three back, two back, one back, the current move; "" is not tested
  bool (*requirement)();
  std::string_view used_today;  // the refusal of a once-a-day dance; empty for the others
  void (*effects)();
  Announce announce;
  std::string_view closing;
  std::string_view after;  // a grey line after the announcement
  // hit and damage are ignored where the function below them is set; evasion has no such function
  // and is read from here in every case.
  int hit, damage, evasion;
  int (*hit_by_skill)(SwordDanceRecord&);
  int (*damage_by_skill)(SwordDanceRecord&);
};

bool always() { return true; }

int flame_hit(SwordDanceRecord&) { return 1 + (studied() ? 2 : 0); }
// Called from the damage step, where it also marks the blow as fire magic. With fire skill 23 the
// bonus is 1 + 4 = 5, or 7 once flame strike is studied.
int flame_damage(SwordDanceRecord& d) {
  fight_state.school_of_magic = "fire";
  d.damage_bonus = 1 + player.skill_fire / 5 + (studied() ? 2 : 0);
  return d.damage_bonus;
}
int pillar_damage(SwordDanceRecord& d) {
  fight_state.school_of_magic = "shadow";
  // Each skill is divided and rounded down by itself: four skills of 17 give 1 + 1 + 1 + 1 + 1 =
  // 5, not 1 + 68 / 9 = 8. The total stops at 30.
  d.damage_bonus = std::min(
      30, 1 + player.skill_earth / 9 + player.skill_wind / 9 + player.skill_fire / 9 + player.skill_shadow / 9);
  return d.damage_bonus;
}
// A shadow skill of 22 gives 2 + 2 = 4 to hit here and 3 + 2 = 5 damage in the method below.
int shadow_strike_hit(SwordDanceRecord&) { return 2 + player.skill_shadow / 11; }
int shadow_strike_damage(SwordDanceRecord&) { return 3 + player.skill_shadow / 8; }
// 1 to hit, or 3 against an undead foe; the result is also kept in the dance's record.
int divine_hit(SwordDanceRecord& d) {
  d.hit_bonus = 1 + (against_undead() ? 2 : 0);
  return d.hit_bonus;
}
int divine_damage(SwordDanceRecord& d) {
  // The holy part counts twice against undead: skill 45 gives 2 + 4 = 6, or 10 against them. At
  // skill 70 the undead sum of 16 is cut to 15.
  d.damage_bonus = std::min(15, 2 + player.skill_holy / 10 + (against_undead() ? player.skill_holy / 10 : 0));
  return d.damage_bonus;
}

constexpr std::string_view bang = "!\n";
constexpr std::string_view opportunity =
    "!\nYou wait for the right opportunity, as your foe moves a foot, you strike!\n";

// clang-format off
constexpr std::array<DanceRow, sword_dance_count> dance_rows{{
    {"wind over mountain", {"dodge", "parry", "dodge", "parry"}, [] { return balance() >= 30; },
     "Wind over mountain sword dance already performed for this day.\n", [] { breathing(20); }, Announce::wind, bang, "", 0, 0, 0, nullptr,
     nullptr},
    {"wolf breathing", {"dodge", "parry", "dodge", "parry"}, always, "Wolf breathing sword dance already performed this day.\n",
     [] { breathing(15); }, Announce::common, bang, "", 0, 0, 0, nullptr, nullptr},
    {"light whip", {"parry", "parry", "dodge", "jab"}, always, "", [] { balance() += 1; }, Announce::common,
     ".\n Your weapon darts out towards your foe!\n", "", 1, 1, 1, nullptr, nullptr},
    {"drunken charge", {"slice", "dodge", "chop", "thrust"}, [] { return character.drunk_threshold >= 5; }, "", [] { balance() -= 2; },
     Announce::common, ". \nYou stagger forward with a wild, unsteady motion!\n", "", 2, 3, 0, nullptr, nullptr},
    {"drunken rage", {"chop", "parry", "thrust", "chop"}, [] { return character.drunk_threshold >= 10; }, "", [] { balance() -= 2; },
     Announce::common, bang, "", 3, 7, 0, nullptr, nullptr},
    {"lightning of three prongs", {"parry", "jab", "slice", "chop"}, always, "", [] { balance() += 1; }, Announce::common, bang, "", 2, 2,
     0, nullptr, nullptr},
    {"heron takes flight", {"dodge", "slice", "slice", "parry"}, always, "",
     [] {
       balance() += 2;
       // These 4 points are a loan on the saved skill itself, not on a roll, so they have to be
       // taken back through take_lent_parry when the dance ends or before a save.
       player.skill_parry += 4;
     },
     Announce::common, "! \nYour weapon moves with a graceful, soaring motion to parry your enemy's attacks.\n", "", 1, 1, 2, nullptr, nullptr},
    {"shadow strikes the dragon", {"ambush slice", "parry", "slice", "slice"}, always, "", [] { balance() += 1; }, Announce::common, bang,
     "", 2, 3, 0, nullptr, nullptr},
    {"dragon reborn", {"jab", "parry", "chop", "fire magic"}, always, "", [] { balance() += 1; }, Announce::common, bang,
     "You thrust an open hand at your enemy and flames shoot forth the end of which takes the form of a dragons head!\n", 1, 3, 0, nullptr,
     nullptr},
    {"reckless charge", {"", "parry", "charge", "chop"}, [] { return guilds.fighter_rank >= 6u; }, "", [] { balance() -= 3; },
     Announce::common, bang, "", 4, 4, 0, nullptr, nullptr},
    {"flame strike", {"jab", "feint", "fire magic", "thrust"}, always, "",
     [] {
       // Studying pays three times: balance here, and 2 more in both flame_hit and flame_damage.
       if (studied()) balance() += 2;
     },
     Announce::common, bang, "As you thrust forward with your weapon flames emerge from its base and flickers around and surrounds it!\n", 0, 0,
     0, flame_hit, flame_damage},
    {"magic pillar", {"earth magic", "wind magic", "fire magic", "shadow magic"},
     [] { return player.class_name == "Mage" && player.mana >= 30 && player.stamina > 10; }, "",
     [] {
       balance() -= 3;
       // The requirement asks for at least 30 mana and more than 10 stamina, so mana cannot drop
       // below 0 and at least 1 stamina is left.
       player.mana -= 30;
       player.stamina -= 10;
     },
     Announce::magic_pillar, "", "", 0, 0, 0, nullptr, pillar_damage},
    {"illusions blade", {"jab", "feint", "slice", "feint"}, always, "", [] { balance() += 2; }, Announce::common,
     "!\nYou spin and weave as you feint and attack, your blade seeming as if coming from nowhere!\n", "", 2, 1, 2, nullptr, nullptr},
    {"initiates defence", {"jab", "parry", "jab", "parry"}, always, "", [] { balance() += 1; }, Announce::common, bang, "", 0, 0, 1, nullptr,
     nullptr},
    {"Varelli's defence", {"jab", "feint", "feint", "parry"}, [] { return guilds.fighter_rank >= 4u; }, "",
     [] {
       balance() += 4;
       // Goes through gain_stamina, so the 4 points cannot lift stamina past its maximum.
       gain_stamina(4);
     },
     Announce::common, "!\nYou step back and sidestep carefully, moving yourself onto better ground.\n", "", 0, 0, 3, nullptr, nullptr},
    {"Monte Sarros attack", {"parry", "dodge", "feint", "thrust"}, [] { return guilds.fighter_rank >= 5u; }, "", [] { balance() -= 1; },
     Announce::common, opportunity, "", 4, 3, 0, nullptr, nullptr},
    {"Alvo's Tap", {"jab", "chop", "jab", "feint"}, [] { return guilds.fighter_rank >= 14u; }, "", [] { balance() += 2; }, Announce::common,
     opportunity, "", 2, 2, 2, nullptr, nullptr},
    {"Shadows Impale", {"backstab", "feint", "jab", "thrust"}, [] { return guilds.rogue_rank >= 8u; }, "", [] { balance() -= 1; },
     Announce::common, opportunity, "", 2, 4, 0, nullptr, nullptr},
    {"Shadow Strike", {"", "dodge", "shadow magic", "backstab"}, [] { return guilds.rogue_rank >= 19u; }, "",
     [] { balance() += -1 + player.skill_shadow / 15; }, Announce::common,
     "!\nYou suddenly appear from the shadows and strike, the shadows enhancing your blow!\n", "", 0, 0, 0, shadow_strike_hit,
     shadow_strike_damage},
    {"Divine Strike", {"jab", "parry", "holy magic", "chop"}, [] { return player.mana > 20 && guilds.cleric_rank >= 5u; }, "",
     [] {
       balance() -= 1;
       // The requirement asks for more than 20 mana, so at least 1 remains.
       player.mana -= 20;
     },
     Announce::divine, "!\nYou strike downwards with holy might unto your foe!\n", "", 0, 0, 0, divine_hit, divine_damage},
}};
// clang-format on

constexpr size_t heron = 6;
// The parry loan is tied to this index. If the rows are reordered, the build stops here instead of
// the loan being taken back for another dance.
static_assert(dance_rows[heron].name == "heron takes flight");

bool moves_match(const DanceRow& row) {
  // Oldest move first, in the same order as the moves of a row. Pointers avoid copying the four
  // strings for every row tested.
  const std::array<const std::string*, 4> history{&fight_state.move_3_turns_before, &fight_state.move_2_turns_before,
                                                  &fight_state.move_1_turn_before, &fight_state.current_move};
  for (size_t i = 0; i < history.size(); ++i) {
    // An empty entry accepts whatever is in that slot: reckless charge needs parry, charge, chop
    // and ignores the move before them.
    if (!row.moves[i].empty() && *history[i] != row.moves[i]) return false;
  }
  return true;
}

void announce(const DanceRow& row) {
  switch (row.announce) {
    case Announce::magic_pillar:
      print(
          dye_grey("You have performed the great spell "), dye_light_red("magic pillar"),
          dye_light_purple(
              "!\nA pillar of multi-coloured swirling energy appears above your foe and then comes crashing down!\n"));
      return;
    case Announce::divine:
      print(dye_light_yellow("You have performed the sword dance "), dye_light_aqua(row.name),
            dye_light_yellow(row.closing));
      return;
    // An extra first line; the break leaves the switch and goes on to the common announcement.
    case Announce::wind: print("As you parry your breath becomes calm and measured.\n"); break;
    case Announce::common: break;
  }
  print(dye_grey("You have performed the sword dance "), dye_light_aqua(row.name), dye_grey(row.closing));
  if (!row.after.empty()) print(dye_grey(row.after));
}

// 1 when the dance was performed.
int perform(size_t index) {
  const DanceRow& row = dance_rows[index];
  SwordDanceRecord& dance = sword_dances.dances[index];
  // Moves are compared first, so the requirement is not evaluated for rows that do not fit.
  if (!moves_match(row) || !row.requirement()) return 0;
  // A refused dance returns 0, so the search goes on. Wind over mountain and wolf breathing have
  // the same moves, so once the first is used up, the second can still be performed after the
  // refusal is shown.
  if (!row.used_today.empty() && dance.performed_today == 2) {
    print(dye_light_red(row.used_today));
    return 0;
  }
  row.effects();
  // Flags of other dances are not cleared here. For one dance to be active at a time,
  // end_active_sword_dances must have run since the previous one.
  dance.active = 2;
  announce(row);
  if (!row.used_today.empty()) dance.performed_today = 2;
  return 1;
}

// The active dance, or -1; at most one is active at a time.
int active_dance() {
  for (size_t i = 0; i < dance_rows.size(); ++i) {
    if (sword_dances.dances[i].active == 2) return static_cast<int>(i);
  }
  return -1;
}

// Stops at 0, in case the skill has fallen below 4 during the loan.
void take_lent_parry() { player.skill_parry = std::max(0, player.skill_parry - 4); }

}  // namespace

void init_sword_dance(SwordDanceRecord& dance) { dance = SwordDanceRecord{}; }

void record_combat_move() {
  // While hidden is 2 the history stays as it is.
  if (world.hidden == 2) return;
  // The older slot moves first; the other way round, one move would end up in both slots. Dodge,
  // parry in the last two turns become the moves three and two turns back. A slot holding "none"
  // is not carried on, and move_1_turn_before itself is not changed here.
  if (is_move(fight_state.move_2_turns_before)) fight_state.move_3_turns_before = fight_state.move_2_turns_before;
  if (is_move(fight_state.move_1_turn_before)) fight_state.move_2_turns_before = fight_state.move_1_turn_before;
}

void check_sword_dances() {
  for (size_t i = 0; i < dance_rows.size(); ++i) {
    // Stops at the first dance performed, so the table order decides between rows that fit the
    // same moves.
    if (perform(i) == 1) return;
  }
}

void end_active_sword_dances() {
  // Must come before the flags are reset, as the active flag is the sole sign that parry points
  // are out on loan.
  if (sword_dances.dances[heron].active == 2) take_lent_parry();
  for (SwordDanceRecord& d : sword_dances.dances) d.active = 1;
}

void return_lent_dance_points() {
  if (sword_dances.dances[heron].active != 2) return;
  take_lent_parry();
  // Clearing the flag keeps a later end_active_sword_dances from taking the 4 points a second
  // time.
  sword_dances.dances[heron].active = 1;
}

void clear_last_combat_moves() {
  // "none" fits no move in the table, so old moves cannot complete a dance; current_move is left
  // alone.
  fight_state.move_1_turn_before = "none";
  fight_state.move_2_turns_before = "none";
  fight_state.move_3_turns_before = "none";
}

void sword_dance_hit_bonus() {
  // Fighters get this point even without an active dance.
  if (fighter()) combat_rolls.attack_roll += 1;
  const int i = active_dance();
  if (i < 0) return;
  const DanceRow& row = dance_rows[static_cast<size_t>(i)];
  // A skill function replaces the fixed number rather than adding to it. A fighter in drunken
  // charge gets 1 + 2 = 3.
  combat_rolls.attack_roll +=
      row.hit_by_skill != nullptr ? row.hit_by_skill(sword_dances.dances[static_cast<size_t>(i)]) : row.hit;
}

void sword_dance_damage_bonus() {
  if (fighter()) combat_rolls.damage_dealt += 1;
  const int i = active_dance();
  if (i < 0) return;
  const DanceRow& row = dance_rows[static_cast<size_t>(i)];
  // For flame strike and magic pillar this call also sets the school of magic, so it has an effect
  // beyond the number it returns.
  combat_rolls.damage_dealt +=
      row.damage_by_skill != nullptr ? row.damage_by_skill(sword_dances.dances[static_cast<size_t>(i)]) : row.damage;
}

void sword_dance_enemy_penalty() {
  if (fighter() && guilds.fighter_rank >= 3u) combat_rolls.evasion_roll += 1;
  const int i = active_dance();
  // Added to the fighter's own point: a fighter of rank 3 with heron takes flight gets 1 + 2 = 3.
  if (i >= 0) combat_rolls.evasion_roll += dance_rows[static_cast<size_t>(i)].evasion;
}

void sword_dance_daily_reset() {
  // Rows 0 and 1, wind over mountain and wolf breathing, are the ones with a once-a-day refusal.
  // Another such dance would need its reset here too.
  sword_dances.dances[0].performed_today = 1;
  sword_dances.dances[1].performed_today = 1;
}
