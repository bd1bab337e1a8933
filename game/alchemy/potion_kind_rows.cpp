// The potion kinds: their slots, colour lines and fills, one frame over a row with a hook for each kind's own steps.
#include <algorithm>
#include <array>
#include <string_view>

#include "alchemy/alchemy_state.h"
#include "alchemy/cauldron.h"
#include "alchemy/potion_kinds.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// The brewing values a fill reads, taken once.
struct Brew {
  // The order matters, since brew_into fills these by position: q from potion_quality, k from
  // potion_charges, s from skill_alchemy, d from potion_duration and m from potion_coating_damage.
  int q, k, s, d, m;
};

// What sets one kind apart from the others. Rows are looked up by kind, so their order in the
// table is free.
struct KindRow {
  PotionKind kind;
  int first_slot;  // 1-based
  std::string_view colour_line;
  std::string_view debug_label;  // empty: no debug line
  // Runs after brew_into has set value, duration and coating damage, so a fill may replace the
  // last two, and it must set charges, which the value is then multiplied by.
  void (*fill)(PotionRecord&, const Brew&);
};

// All divisions drop the remainder. With q 30, s 10 and k 1 this gives 1 + 2 + 1 + 1 = 5 charges,
// 15 + 2 + 3 = 20 health and 6 + 2 + 1 = 9 stamina.
void deep_red(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 1 + b.s / 10;
  p.health_restored = b.q / 2 + b.s / 4 + 3;
  p.stamina_restored = b.q / 5 + b.s / 5 + 1;
  p.mana_restored = 0;
  p.quality = b.q;
}

void light_red(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 1 + b.s / 10;
  p.health_restored = b.q / 2 + b.s / 4 + 3;
  p.stamina_restored = b.q / 5 + b.s / 5 + 1;
  p.mana_restored = 0;
  // An antidote brew marks the potion with poison 3, the value cure_poison looks for when it is
  // drunk. The flag drops back to 1 here so that the next light red brew does not inherit it.
  if (brew.antidote_brew_flag == 2) {
    p.poison = 3;
    p.antidote = 2;
    brew.antidote_brew_flag = 1;
  }
}

void dark_blue(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 1 + b.s / 10;
  p.health_restored = 0;
  p.stamina_restored = b.q / 6 + b.s / 7 + 2;
  p.mana_restored = b.q / 4 + b.s / 5 + 3;
}

// Charges grow more slowly than for the red kinds: q 30, s 12 and k 1 give 1 + 1 + 1 + 1 = 4
// charges, and 10 + 4 + 5 = 19 mana.
void light_blue(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 20 + 1 + b.s / 12;
  p.health_restored = p.stamina_restored = 0;
  p.mana_restored = b.q / 3 + b.s / 3 + 5;
}

void light_green(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 1 + b.s / 10;
  p.health_restored = p.stamina_restored = 1;
  p.mana_restored = 0;
  // Duration and coating damage replace the ones brew_into has just written. They reach the weapon
  // when the potion is applied, and the coating damage is taken from the player's health if it is
  // drunk.
  p.duration = b.d + player.wis_bonus / 2 + 1;
  p.coating_damage = b.q / 4 + b.s / 5 + 2;
  p.poison = 2;
  const int rogue = static_cast<int>(guilds.rogue_rank);
  // The bonus needs both the vine in the input at index 3 and a rank of at least 3. With q 40 and
  // s 10 the base is 10 + 2 + 2 = 14, and rank 4 adds 4 / 2 + 3 = 5 for 19.
  if (alchemy_state.cauldron_stage_inputs[3] == "powdered crimson vine" && rogue >= 3)
    p.coating_damage += rogue / 2 + 3;
}

void yellow(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 20 + 1 + b.s / 10;
  p.health_restored = p.mana_restored = 0;
  p.stamina_restored = b.q / 3 + b.s / 5 + 5;
}

void golden(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 1 + b.s / 10;
  p.health_restored = p.stamina_restored = 1;
  p.mana_restored = 0;
  p.duration = b.d + 1;
  p.coating_damage = b.q / 3 + b.s / 5 + 2;
  // apply_potion_slot copies this into the weapon's coating_kind, where 2 means holy oil.
  p.holy_oil = 2;
  if (player.class_name == "Cleric") {
    ++p.charges;
    p.coating_damage += 2;
  }
  // Mistbloom trades damage for two more hits of duration, with damage held at 1 or more. It comes
  // after the Cleric's bonus: with q 12 and s 0 the base is 6, so a Cleric ends at 8 - 5 = 3 and
  // anyone else at 1.
  if (alchemy_state.cauldron_stage_inputs[1] == "mistbloom") {
    p.duration += 2;
    p.coating_damage = std::max(p.coating_damage - 5, 1);
  }
}

// Quality and boosts are left alone here because grey_boosts has already written them.
void grey(PotionRecord& p, const Brew& b) {
  p.charges = b.k + b.q / 15 + 2 + b.s / 10;
  p.health_restored = p.stamina_restored = p.mana_restored = 0;
}

// Each kind owns the five slots from its first_slot on, so these ranges must not overlap. The fill
// and the lookup in potion_kind_free_slot both depend on every PotionKind having a row.
constexpr KindRow kind_rows[] = {
    {PotionKind::deep_red, 1, "The colour is a deep red.\n", "health = ", deep_red},
    {PotionKind::light_red, 6, "The colour is light red.\n", "health = ", light_red},
    {PotionKind::dark_blue, 11, "The colour is dark blue.\n", "health = ", dark_blue},
    {PotionKind::light_blue, 16, "The colour is a light blue.\n", "health = ", light_blue},
    {PotionKind::light_green, 26, "The colour is a light green.\n", "poison damage = ", light_green},
    {PotionKind::yellow, 31, "The colour is yellow.\n", "health = ", yellow},
    {PotionKind::golden, 36, "The colour is golden.\n", "", golden},
    {PotionKind::grey, 51, "The colour is grey.\n", "", grey},
};

// The grey kind's quality and boosts come before the frame, added to what the slot holds.
void grey_boosts(PotionRecord& p, int q) {
  p.quality = q;
  // Without the barkmallow the potion still records its quality but gains no boosts. With it, q 40
  // adds 8, 5 and 4.
  if (alchemy_state.cauldron_stage_inputs[2] != "powdered barkmallow") return;
  p.boost_1 += p.quality / 5;
  p.boost_2 += p.quality / 7;
  p.boost_3 += p.quality / 10;
}

// The steps build on each other: the common values first, then the kind's fill, which may replace
// some of them, then the value, which needs the final charges. Naming comes last, after the colour
// has been shown.
void brew_into(PotionRecord& p, const KindRow& row) {
  const Brew b{alchemy_state.potion_quality, brew.potion_charges, player.skill_alchemy, brew.potion_duration,
               brew.potion_coating_damage};
  if (row.kind == PotionKind::grey) grey_boosts(p, b.q);
  p.slot_state = 2;
  p.brewed = 2;
  p.value = b.q * 10;
  p.duration = b.d;
  p.coating_damage = b.m;
  row.fill(p, b);
  // The value counts the charges before the Cleric's extra one on holy oil.
  const int charges_for_value =
      row.kind == PotionKind::golden && player.class_name == "Cleric" ? p.charges - 1 : p.charges;
  // The price is ten times the quality for each charge counted: q 30 with 5 charges gives 300 * 5
  // = 1500. A Cleric's golden potion with 6 charges is also priced for 5.
  p.value *= charges_for_value;
  if (world.gm_mode == 1 && !row.debug_label.empty()) {
    const int shown = row.kind == PotionKind::light_green ? p.coating_damage : p.health_restored;
    print(dye_light_blue(row.debug_label), shown, "\n");
  }
  print(row.colour_line);
  name_potion(p);
}

// The length is counted in bytes, and control characters are refused. Taking each character as
// unsigned keeps bytes above 127 from comparing as negative and being refused as control
// characters. An empty line passes.
bool acceptable_name(const std::string& name) {
  return name.size() <= 20 &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == 127; });
}

}  // namespace

// Asks again until a name is accepted. The name is stored exactly as typed, and use_potion later
// matches it letter for letter.
void name_potion(PotionRecord& potion) {
  print("Name your potion.\n", dye_purple(">"));
  std::string name = platform::console().read_line();
  while (!acceptable_name(name)) {
    print("Name must be 20 characters or less. Please enter a shorter name.\n", dye_purple(">"));
    name = platform::console().read_line();
  }
  potion.name = name;
  print("You have named your potion ", name, ".\n");
}

void potion_kind_free_slot(PotionKind kind) {
  // The result is used without a check, so a new PotionKind needs a row in kind_rows before it can
  // be passed here.
  const KindRow& row = *std::ranges::find(kind_rows, kind, &KindRow::kind);
  for (int i = 0; i < potion_slots_per_kind; ++i) {
    // first_slot counts from 1 and the array from 0, so yellow's 31 searches indices 30 to 34. The
    // first slot in state 1 is taken.
    PotionRecord& p = potion_slots[row.first_slot - 1 + i];
    if (p.slot_state == 1) return brew_into(p, row);
  }
  print("You can not make anymore potions of this type. The max is 5 of a kind.\n");
}
