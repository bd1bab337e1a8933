// The "pray" command, the shrine prayer and its blessings, the pray and preach lines, the pauses and the preaching boost.
#include <algorithm>
#include <string>

#include "locations/locations_state.h"
#include "magic/religion.h"
#include "people/speech.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/answer_line.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Carries a prayer from the command to its blessing, and holds the texts and boosts of preaching.
// pray_dispatch() turns away all but Clerics and chooses between field and shrine. At a shrine the
// answer selects a table row, devotion shifts, a roll decides whether the god heard, and the row's
// own function grants the blessing. religion.prayed_today, 2 once used, allows one shrine prayer
// until daily_prayer_reset(), which also takes back the farming and holy bonuses.
void one_second_dots(int count) {
  for (int i = 1; i <= count; ++i) timed_pause(1, [i, count] { print(i == count ? ".\n" : "."); });
}

// Healing stops at the maximum: 15 points at 40 of 50 health give 50.
void heal(int amount) { player.health = std::min(player.health + amount, player.health_max); }

void bless_laros() { god_laros.blessing_uses = 4; }
void bless_eliyent() { god_eliyent.blessing_uses = 3; }
void bless_fenimyr() { god_fenimyr.blessing_uses = 3; }
void bless_ele() { god_ele.blessing_uses = 4; }
void bless_baelog() { god_baelog.blessing_uses = 3; }
void bless_sacri() { god_sacri.blessing_uses = 3; }
void bless_opulentus() { god_opulentus.blessing_uses = 2; }
void bless_kydral() { heal(15); }
bool cleric_or_paladin() { return player.class_name == "Cleric" || player.class_name == "Paladin"; }

void bless_naej_cul() {
  // daily_prayer_reset() subtracts the same 15, so the two numbers have to change together.
  player.skill_farming += 15;
  religion.farming_blessing_active = 2;
}

void bless_ori() {
  player.skill_holy += 10;
  religion.holy_blessing_active = 2;
  // Devotion is read after the prayer's cost. A Cleric left with 42 gets 2 + 2 + 2 = 6, and the
  // bonus goes at the sixth daily reset.
  religion.holy_blessing_days = 2 + god_ori.devotion / 20 + (cleric_or_paladin() ? 2 : 0);
}

// Both values use whole division. A Cleric left with a devotion of 45 gets a blow of 1 + 2 + 2 = 5
// and 3 charges, and below 15 there are no charges.
void bless_eloj() {
  religion.eloj_blessing_active = 2;
  god_eloj.blow_damage = 1 + god_eloj.devotion / 20 + (cleric_or_paladin() ? 2 : 0);
  god_eloj.blessing_charges = god_eloj.devotion / 15;
}

struct Loss {
  int god;  // 0 none
  int amount;
};

// One god at the shrine; a threshold of 0 means no roll (Kydral's healing).
struct ShrineRow {
  std::string_view key;
  int gain;
  std::array<Loss, 2> losses;
  int loss_floor;  // an opponent loses only while its devotion is above this
  int threshold;
  // Taken from the god's devotion only when the prayer was heard.
  int cost;
  std::string_view text;
  bool grey;
  bool two_churches_only;
  void (*bless)();
};

constexpr std::string_view heard_kydral =
    "Your prayer has been heard.\nYou feel a warmth within your soul, some wounds have been healed.\n";

// In the order the answer is tested.
// clang-format off
constexpr std::array<ShrineRow, 11> shrine_rows{{
    {"laros", 4, {{{god::naej_cul, 2}, {god::ori, 2}}}, 2, 35, 9,
     "You feel a surge of shadows and stealth, your stealing will be blessed today.\n", false, false, bless_laros},
    {"eliyent", 3, {{{god::ele, 3}, {0, 0}}}, 2, 35, 7,
     "You feel a surge of arcane energy coursing through your veins, your magic will be blessed today.\n", false,
     false, bless_eliyent},
    {"fenimyr", 3, {{{god::ele, 3}, {0, 0}}}, 2, 35, 7,
     "You feel a surge of courage and honour, you feel tougher, that less damage will be taken.\n", false, false,
     bless_fenimyr},
    {"ele", 4, {{{god::fenimyr, 2}, {god::eliyent, 2}}}, 2, 35, 7,
     "You feel a surge of dread and fear, you feel that retreating will be blessed today.\n", false, false, bless_ele},
    {"baelog", 3, {{{god::eloj, 3}, {0, 0}}}, 2, 35, 7,
     "You feel a surge of keen accuracy and focus, your ranged attacks will be blessed today.\n", false, false,
     bless_baelog},
    {"sacri", 3, {{{god::opulentus, 3}, {0, 0}}}, 2, 35, 7,
     "You feel a surge of compassion and empathy for those who are suffering.\n", false, false, bless_sacri},
    {"opulentus", 3, {{{god::sacri, 3}, {0, 0}}}, 2, 35, 7,
     "You feel a surge of wealth and prosperity, you feel that a random search will be blessed today.\n", false, false,
     bless_opulentus},
    {"kydral", 2, {{{god::eloj, 2}, {0, 0}}}, 2, 0, 0, heard_kydral, false, false, bless_kydral},
    {"naej-cul", 2, {{{god::laros, 2}, {0, 0}}}, 2, 35, 6,
     "A warmth feels your soul, you feel that your farming will be blessed today.\n", false, true, bless_naej_cul},
    {"ori", 2, {{{god::laros, 2}, {0, 0}}}, 2, 30, 10,
     "You feel as if a goddess has smiled upon you, you feel that your holy skill will be blessed today.\n", false, true,
     bless_ori},
    {"eloj", 2, {{{god::kydral, 1}, {god::baelog, 1}}}, 1, 30, 6,
     "You feel a chill in your soul, you feel that the death god has smiled upon you.\n", true, false, bless_eloj},
}};
// clang-format on

bool in_the_two_churches() {
  return world.location == "esora village - inside church" ||
         world.location == "yarom village - inside sea facing chapel";
}

const ShrineRow* shrine_row(const std::string& answer) {
  for (const ShrineRow& row : shrine_rows)
    if (row.key == answer) return row.two_churches_only && !in_the_two_churches() ? nullptr : &row;
  return nullptr;
}

void devotion_shift(const ShrineRow& row, GodRecord& god) {
  // The limit is tested before the gain, so 49 with a gain of 4 becomes 53 and then stops growing
  // here.
  if (god.devotion < 50) god.devotion += row.gain;
  for (const Loss& loss : row.losses) {
    if (loss.god == 0) continue;
    GodRecord& opponent = god_by_number(loss.god);
    // Tested before the loss as well: with a floor of 2 and a loss of 2, an opponent at 3 falls to
    // 1 and is then left alone.
    if (opponent.devotion > row.loss_floor) opponent.devotion -= loss.amount;
  }
}

void print_heard(const ShrineRow& row) { print(row.grey ? dye_grey(row.text) : dye_light_yellow(row.text)); }

// True when the god heard the prayer.
bool pray_at_shrine(const ShrineRow& row) {
  GodRecord& god = god_by_number(god_number(row.key));
  prayer_pause_long();
  if (row.threshold == 0) {
    print_heard(row);
    religion.prayed_today = 2;
    devotion_shift(row, god);
    row.bless();
    return true;
  }
  // Comes before the roll, so the gain already helps this prayer and stays even if it goes
  // unheard.
  devotion_shift(row, god);
  religion.rolln = platform::rand() % 20 + god.devotion;
  // Reaching the threshold is not enough. For Laros at 20 devotion the gain makes 24, and against
  // 35 only a die of 12 to 19 succeeds, 8 chances in 20.
  if (religion.rolln <= row.threshold) return false;
  print_heard(row);
  // Paid before the blessing, whose strength for Ori and Eloj depends on the devotion that
  // remains.
  god.devotion -= row.cost;
  religion.prayed_today = 2;
  row.bless();
  return true;
}

void unheard_prayer() { print("You pray unto the heavens with no idea whether or not you were heard.\n"); }

}  // namespace

void prayer_pause_long() { one_second_dots(6); }
void prayer_pause_short() { one_second_dots(4); }

void pray_dispatch() {
  if (player.class_name != "Cleric") {
    unheard_prayer();
    return;
  }
  // A holy_place of 1 means that there is no shrine here, so the prayer is a field prayer.
  if (locations_state.holy_place == 1) field_prayer();
  else shrine_prayer();
}

void shrine_prayer() {
  // The three refusals come before the question and return without using up the day's prayer.
  if (religion.prayed_today == 2) {
    print("You have already prayed this day.\n");
    return;
  }
  if (world.hidden == 2) {
    print("You are hidden, you cannot pray while hidden.\n");
    return;
  }
  if (world.kneeling != 2) {
    print("You need to be kneeling to pray to the Gods here.\n");
    return;
  }
  print("Which god do you pray to?\n", dye_purple(">"));
  const ShrineRow* row = shrine_row(read_command_answer());
  if (row != nullptr && pray_at_shrine(*row)) return;
  // An unknown god, one that does not answer here and a failed roll all end the same way, and each
  // uses up the day's prayer.
  prayer_pause_long();
  religion.prayed_today = 2;
  unheard_prayer();
}

std::string pray_to_text() {
  std::string said = player_said();
  if (const int g = god_number(said); g > 0) print(god_row(g).pray_line);
  // Returned even when no god matched, so the caller can look the name up itself.
  return said;
}

std::string preach_of_text() {
  std::string said = player_said();
  if (const int g = god_number(said); g > 0) {
    print(god_row(g).preach_line);
    // Marks the god as the one preached of; reset_god_preach_flags() puts the mark back to 1.
    god_by_number(g).preached_now = 2;
  }
  return said;
}

void reset_god_preach_flags() {
  for (int g = 1; g <= god_count; ++g) god_by_number(g).preached_now = 1;
}

void prayer_skill_boost(int g) {
  religion.prayer_bonus = 8;
  if (player.main_hand == "amulet of naej-cul") religion.prayer_bonus += 2;
  // With no god named, only the base bonus is left in religion.prayer_bonus and no skill changes.
  if (g == 0) return;
  GodRecord& god = god_by_number(g);
  // With the amulet, a devotion of 30 and the town of Tenate this makes 8 + 2 + 2 + 4 = 16, or 8
  // for each of a pair of skills.
  religion.prayer_bonus += god.devotion / 12;
  if (world.zone == "town of tenate" || world.zone == "town of orlan") religion.prayer_bonus += 4;
  const GodRow& row = god_row(g);
  god.skill_boost_active = 2;
  // Kept with the god so that end_preaching_boosts() removes the amount given, even if devotion or
  // zone has changed since.
  god.skill_boost_amount = religion.prayer_bonus;
  if (row.boost_second == nullptr) {
    player.*row.boost_first += religion.prayer_bonus;
  } else {
    player.*row.boost_first += religion.prayer_bonus / 2;
    player.*row.boost_second += religion.prayer_bonus / 2;
  }
  print(row.boost_line);
}

void daily_prayer_reset() {
  religion.prayed_today = 1;
  if (religion.farming_blessing_active == 2) {
    religion.farming_blessing_active = 1;
    player.skill_farming -= 15;
  }
  // The counter stops at 1, and the reset that finds it there removes the bonus. A blessing of 2
  // days therefore ends at the second reset.
  if (religion.holy_blessing_days > 1) {
    religion.holy_blessing_days -= 1;
  } else if (religion.holy_blessing_active == 2) {
    religion.holy_blessing_active = 1;
    // Matches the 10 that bless_ori() added.
    player.skill_holy -= 10;
  }
}
