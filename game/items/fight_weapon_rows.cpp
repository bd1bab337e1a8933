// The fight's weapon words: drawing a weapon by name, picking one up from the room, and the holders and shoulders
// named in full (holster, sheath, sling, unsling).
#include <array>
#include <string_view>

#include "combat/fight_chain.h"
#include "items/floor.h"
#include "items/held_weapons.h"
#include "text/coloured_text.h"
#include "world/hands.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// Matches typed words exactly against three tables and runs the routine found there, with rows at
// the end tying each lookup to a named fight binding. A draw or a pick-up first passes the checks
// on the hands and then goes through take_turn, whose result becomes the answer. A refusal, like a
// holster or sling line, returns FightEnd::prompt without calling take_turn. Text that fits no row
// returns FightEnd::pass_on.
struct DrawWord {
  std::string_view word;
  void (*draw)();
  bool after_get_my;
};

// The sizes of these tables are written out. A row too many fails to compile, while a size larger
// than the rows leaves blank entries whose routine is null, so change the number together with the
// rows.
constexpr std::array<DrawWord, 20> draw_words{{
    {"longsword", draw_longsword, true},
    {"elven longsword", draw_elven_longsword, true},
    {"hand axe", draw_hand_axe, true},
    {"dagger", draw_dagger, true},
    {"mithril dagger", draw_mithril_dagger, true},
    {"electrified longsword", draw_electrified_longsword, true},
    {"player crafted dagger", draw_player_dagger, true},
    {"player crafted sword", draw_player_sword, true},
    {"player crafted small axe", draw_player_small_axe, true},
    {"player crafted large axe", draw_player_large_axe, true},
    {"player crafted polearm", draw_player_polearm, true},
    {"rusty dagger", draw_rusty_dagger, false},
    {"spear", draw_spear, true},
    {"adamantine spear", draw_adamantine_spear, true},
    {"quarterstaff", draw_quarterstaff, true},
    {"mage staff", draw_mage_staff, true},
    {"war axe", draw_war_axe, true},
    {"dwarven greataxe", draw_dwarven_greataxe, true},
    {"blaster", draw_blaster, true},
    {"heavy blaster", draw_heavy_blaster, true},
}};

struct PickUpWord {
  std::string_view word;
  int (*pick_up)();
  bool pick_up_form;       // also taken after "pick up "
  bool main_hand_refusal;  // refused whenever the main hand holds something
};

// With both flags false, a word is taken after "get" alone and needs just one free hand. So "pick
// up dagger" passes on, while "pick up blaster" is taken.
constexpr std::array<PickUpWord, 13> pick_up_words{{
    {"longsword", pick_up_longsword, false, true},
    {"elven longsword", pick_up_elven_longsword, false, false},
    {"hand axe", pick_up_hand_axe, false, true},
    {"dagger", pick_up_dagger, false, false},
    {"mithril dagger", pick_up_mithril_dagger, true, false},
    {"rusty dagger", pick_up_rusty_dagger, false, false},
    {"spear", pick_up_spear, false, false},
    {"adamantine spear", pick_up_adamantine_spear, true, false},
    {"quarterstaff", pick_up_quarterstaff, true, false},
    {"mage staff", pick_up_mage_staff, true, false},
    {"war axe", pick_up_war_axe, true, false},
    {"dwarven greataxe", pick_up_dwarven_greataxe, true, false},
    {"blaster", pick_up_blaster, true, false},
}};

// The whole lines that put a weapon in or take one out of its holder by name; prompt again at no cost.
struct ByNameWord {
  std::string_view line;
  void (*routine)();
};

// Lines are compared whole, so each accepted spelling needs its own row; several spellings share
// one routine.
constexpr std::array<ByNameWord, 29> by_name_words{{
    {"holster my blaster", holster_blaster},
    {"holster blaster", holster_blaster},
    {"holster my heavy blaster", holster_heavy_blaster},
    {"holster heavy blaster", holster_heavy_blaster},
    {"wear my shortbow", sling_shortbow},
    {"wear shortbow", sling_shortbow},
    {"wear my longbow", sling_longbow},
    {"wear longbow", sling_longbow},
    {"wear my light crossbow", sling_light_crossbow},
    {"wear light crossbow", sling_light_crossbow},
    {"wear my heavy crossbow", sling_heavy_crossbow},
    {"wear heavy crossbow", sling_heavy_crossbow},
    {"remove my shortbow", unsling_shortbow},
    {"rem shortbow", unsling_shortbow},
    {"remove shortbow", unsling_shortbow},
    {"remove my longbow", unsling_longbow},
    {"rem longbow", unsling_longbow},
    {"remove longbow", unsling_longbow},
    {"remove my light crossbow", unsling_light_crossbow},
    {"rem light crossbow", unsling_light_crossbow},
    {"remove light crossbow", unsling_light_crossbow},
    {"remove my heavy crossbow", unsling_heavy_crossbow},
    {"rem heavy crossbow", unsling_heavy_crossbow},
    {"remove heavy crossbow", unsling_heavy_crossbow},
    {"sheath dagger", sheath_dagger},
    {"sheath my dagger", sheath_dagger},
    {"sheath longsword", sheath_longsword},
    {"sheath my longsword", sheath_longsword},
    {"sheath my electrified longsword", sheath_electrified_longsword},
}};

// Prints the refusal itself, so a caller that gets true must only return the prompt.
bool main_hand_refused() {
  if (player.main_hand_used != 1) return false;
  print("Your mainhand has something in it, empty it first.\n");
  return true;
}

// The routine a turn-taking row runs once the engaged family is known.
int (*chosen_pick_up)() = nullptr;

FightEnd draw_word(std::string_view rest, bool get_my) {
  for (const DrawWord& w : draw_words) {
    // A row barred from the "get my" form is skipped as if it did not match: "rusty dagger" with
    // get_my set runs off the end of the table and passes on.
    if (w.word != rest || (get_my && !w.after_get_my)) continue;
    if (main_hand_refused()) return FightEnd::prompt;
    return take_turn(w.draw);
  }
  return FightEnd::pass_on;
}

// Both kinds of refusal come before take_turn, so a player with no room in hand is told so and
// keeps the turn.
FightEnd pick_up_word(std::string_view rest, bool pick_up_prefix) {
  for (const PickUpWord& w : pick_up_words) {
    if (w.word != rest || (pick_up_prefix && !w.pick_up_form)) continue;
    // This test is stricter than the one below. With the main hand full and the off hand free,
    // "longsword" is refused here, but "dagger" goes on to be picked up.
    if (w.main_hand_refusal && main_hand_refused()) return FightEnd::prompt;
    if (both_hands_used()) {
      say_hands_full();
      return FightEnd::prompt;
    }
    // The lambda captures nothing, so it cannot carry the row; the routine travels through this
    // variable and must be stored before take_turn is called. The int result of the pick-up is
    // dropped.
    chosen_pick_up = w.pick_up;
    return take_turn([] { chosen_pick_up(); });
  }
  return FightEnd::pass_on;
}

FightEnd by_name_row(std::string_view line) {
  for (const ByNameWord& w : by_name_words) {
    if (w.line != line) continue;
    w.routine();
    // The routine may have changed what is in hand, so the wielded weapon is evaluated again after
    // it and before the prompt returns.
    evaluate_wielded_weapon();
    return FightEnd::prompt;
  }
  return FightEnd::pass_on;
}

// The two draw rows share draw_word and the two pick-up rows share pick_up_word; the flag tells
// the shared function which typed form it is serving.
const FightBinding rows[] = {
    {"draw_weapon_word", [](std::string_view rest) { return draw_word(rest, false); }},
    {"get_my_weapon_word", [](std::string_view rest) { return draw_word(rest, true); }},
    {"get_weapon_word", [](std::string_view rest) { return pick_up_word(rest, false); }},
    {"pick_up_weapon_word", [](std::string_view rest) { return pick_up_word(rest, true); }},
    {"weapon_by_name", by_name_row},
};

}  // namespace
