// Drawing a weapon from a worn holder into the main hand and sheathing or holstering it again: the holder of every
// kind and one draw and one sheath routine over the member tables.
#include <array>
#include <string>
#include <string_view>

#include "combat/fight_state.h"
#include "items/hand_moves.h"
#include "items/held_weapons.h"
#include "items/item_kinds.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Which holders a draw tests for the kind before it draws.
enum class Precheck : std::uint8_t { each_holder, each_but_first, holder_1a };
// A row carries one hook, so a kind can depart from the common draw in one way only. draw_from and
// draw test the hook at fixed points, and none leaves the common path untouched.
enum class DrawHook : std::uint8_t {
  none,
  dagger_1a_wields,          // instance 1a goes in through wield_in_main_hand and keeps the ranged flag
  electrified_redirect,      // the electrified longsword in a worn sheath 1a is drawn instead
  keeps_ranged_flag,         // the ranged flag stays as it was
  blaster_waits_first,       // the second's wait comes before any test; the flag becomes "yes"
  heavy_blaster_waits_late,  // the wait comes after the tests, before the success line; the flag becomes "yes"
  polearm_class,             // the held weapon class is recomputed after the wait
};

// One kind's whole draw behaviour. not_in is printed when a precheck finds a holder without the
// weapon, final_refusal when the search over holders ends with nothing drawn.
struct DrawRow {
  std::string_view kind;
  // Cuts the holder search from letters 0 to 2 down to letter 0, which is holder 1a.
  bool holder_1a_only;
  // Does the same for the weapon's own instances, both in the draw search and in kind_in.
  bool instance_1a_only;
  Precheck precheck;
  bool main_hand_refusal;  // say_main_hand_full, else say_hands_full
  bool shell_word;         // the shell's draw command knows the word (else combat only)
  std::string_view not_in;
  std::string_view final_refusal;
  DrawHook hook = DrawHook::none;
  std::string_view shown = {};  // the name the success line prints, when not the kind's
};

using D = DrawHook;
using Pc = Precheck;
// row_of takes the first row whose kind matches, so kinds must stay unique. The size is written
// out: one row too many fails to compile, while one too few leaves a trailing row with an empty
// kind that an empty word would match. Change the 21 together with the rows.
constexpr std::array<DrawRow, 21> draw_rows{{
    {"longsword", false, false, Pc::each_holder, true, true, "You do not have a longsword in your longsword sheath.",
     "You need the longsword sheath on your waist to draw your longsword from.", D::electrified_redirect},
    {"electrified longsword", true, true, Pc::holder_1a, true, true,
     "You do not have a electrified longsword in your longsword sheath.",
     "You need the longsword sheath on your waist to draw your electrified longsword from.", D::keeps_ranged_flag},
    {"elven longsword", false, false, Pc::each_holder, true, true,
     "You do not have a longsword in your longsword sheath.",
     "You need the longsword sheath on your waist to draw your elven longsword from.", D::electrified_redirect},
    {"dagger", false, false, Pc::each_but_first, true, true, "You do not have a dagger in your dagger sheath.",
     "You either are not wearing a dagger sheath on your waist or you have no dagger in it.", D::dagger_1a_wields},
    {"rusty dagger", false, false, Pc::holder_1a, false, true,
     "You do not have a rusty dagger in your rusty dagger sheath.",
     "You need the dagger sheath on your waist to draw your rusty dagger from."},
    {"mithril dagger", false, false, Pc::holder_1a, false, true,
     "You do not have a mithril dagger in your dagger sheath.",
     "You need the dagger sheath on your waist to draw your mithril dagger from."},
    {"player crafted dagger", false, false, Pc::holder_1a, false, true,
     "You do not have a player crafted dagger in your dagger sheath.",
     "You need the dagger sheath on your waist to draw your player crafted dagger from."},
    {"hand axe", false, false, Pc::each_holder, false, true, "You do not have a hand axe in your small axe harness.",
     "You need the small axe harness on your waist to draw your hand axe from."},
    {"war axe", true, false, Pc::holder_1a, false, true, "You do not have a war axe in your large harness.",
     "You need the large harness on your waist to draw your war axe from."},
    {"spear", true, false, Pc::holder_1a, false, true, "You do not have a spear in your polearm harness.",
     "You need the polearm harness on your waist to draw your spear from.", D::polearm_class},
    {"adamantine spear", true, false, Pc::holder_1a, false, true,
     "You do not have a adamantine spear in your polearm harness.",
     "You need the polearm harness on your waist to get your adamantine spear from.", D::polearm_class},
    {"farming tools", false, false, Pc::each_holder, false, true,
     "You do not have a farming tools in your small axe harness.",
     "You need the small axe harness on your waist to draw your farming tools from."},
    {"blaster", true, true, Pc::holder_1a, false, true, "You do not have a blaster in your holster.",
     "You need the holster on your waist to draw your blaster from.", D::blaster_waits_first},
    {"heavy blaster", true, true, Pc::holder_1a, false, true, "You do not have a heavy blaster in your holster.",
     "You need the holster on your waist to draw your heavy blaster from.", D::heavy_blaster_waits_late},
    {"player crafted sword", false, false, Pc::each_holder, true, false,
     "You do not have a longsword in your longsword sheath.",
     "You need the longsword sheath on your waist to draw your player crafted sword from.", D::electrified_redirect},
    {"player crafted small axe", false, false, Pc::each_holder, false, false,
     "You do not have a hand axe in your small axe harness.",
     "You need the small axe harness on your waist to draw your hand axe from.", D::none, "hand axe"},
    {"dwarven greataxe", true, false, Pc::holder_1a, false, false,
     "You do not have a dwarven greataxe in your large harness.",
     "You need the large harness on your waist to draw your dwarven greataxe from."},
    {"player crafted large axe", true, false, Pc::holder_1a, false, false,
     "You do not have a player crafted large axe in your large harness.",
     "You need the large harness on your waist to draw your player crafted large axe from."},
    {"quarterstaff", true, false, Pc::holder_1a, false, false,
     "You do not have a quarterstaff in your polearm harness.",
     "You need the polearm harness on your waist to draw your quarterstaff from.", D::polearm_class},
    {"mage staff", true, false, Pc::holder_1a, false, false, "You do not have a mage staff in your polearm harness.",
     "You need the polearm harness on your waist to draw your mage staff from.", D::polearm_class},
    {"player crafted polearm", true, false, Pc::holder_1a, false, false,
     "You do not have a player crafted polearm in your polearm harness.",
     "You need the polearm harness on your waist to draw your player crafted polearm from.", D::polearm_class},
}};

// One kind's sheathing, with the same two limits on holders and instances as a draw. not_holding
// answers a main hand that holds something else, nothing_suitable a search that found no worn
// holder to take the weapon.
struct SheathRow {
  std::string_view kind;
  bool holder_1a_only;
  bool instance_1a_only;
  std::string_view not_holding;
  std::string_view nothing_suitable;
  // Changes the verb in the success line, adds an early capacity test on holder 1a and has the
  // ranged flag worked out again afterwards.
  bool holster = false;
  bool longsword_redirect = false;  // the electrified longsword in the main hand is sheathed instead
};

// Several drawable kinds have no row here, such as the quarterstaff and the player crafted sword.
// sheath_kind does nothing for them and sheath_command answers that they can't be sheathed.
constexpr std::array<SheathRow, 14> sheath_rows{{
    {"longsword", false, false, "You are not holding a longsword in your main hand.",
     "You have nothing suitable to sheath your longsword in.", false, true},
    {"electrified longsword", true, true, "You are not holding a electrified longsword in your main hand.",
     "You have nothing suitable to sheath your electrified longsword in."},
    {"elven longsword", false, false, "You are not holding a longsword in your main hand.",
     "You have nothing suitable to sheath your elven longsword in.", false, true},
    {"dagger", false, false, "You are not holding a dagger in your main hand.",
     "You have nothing suitable to sheath your dagger in."},
    {"rusty dagger", false, false, "You are not holding a dagger in your main hand.",
     "You have nothing suitable to sheath your rusty dagger in."},
    {"mithril dagger", false, false, "You are not holding a mithril dagger in your main hand.",
     "You have nothing suitable to sheath your mithril dagger in."},
    {"player crafted dagger", false, false, "You are not holding a dagger in your main hand.",
     "You have nothing suitable to sheath your player crafted dagger in."},
    {"hand axe", false, false, "You are not holding a hand axe in your main hand.",
     "You have nothing suitable to sheath your hand axe in."},
    {"war axe", true, false, "You are not holding a war axe in your main hand.",
     "You have nothing suitable to sheath your war axe in."},
    {"spear", true, false, "You are not holding a spear in your main hand.",
     "You have nothing suitable to sheath your spear in."},
    {"adamantine spear", true, false, "You are not holding a adamantine spear in your main hand.",
     "You have nothing suitable to sheath your adamantine spear in."},
    {"farming tools", false, false, "You are not holding a farming tools in your main hand.",
     "You have nothing suitable to sheath your farming tools in."},
    {"blaster", true, true, "You are not holding a blaster in your main hand.",
     "You have nothing suitable to holster your blaster in.", true},
    {"heavy blaster", true, true, "You are not holding a heavy blaster in your main hand.",
     "You have nothing suitable to holster your heavy blaster in.", true},
}};

struct HolderFull {
  std::string_view holder;
  void (*say)();
};

// The holder names must equal what holder_of returns for the kinds in sheath_rows. say_full prints
// nothing for a name that is not listed, so a new holder needs an entry here to have its refusal
// shown.
constexpr std::array<HolderFull, 6> holder_full{{
    {"dagger sheath", say_dagger_sheath_full},
    {"longsword sheath", say_longsword_sheath_full},
    {"small axe harness", say_small_axe_harness_full},
    {"large axe harness", say_large_axe_harness_full},
    {"polearm harness", say_polearm_harness_full},
    {"holster", [] { print("Your holster is too full, empty something from it.\n"); }},
}};

void say_full(std::string_view holder) {
  for (const HolderFull& h : holder_full)
    if (h.holder == holder) h.say();
}

// Row is named by the caller because only the table's type can be deduced. The result points into
// a constant table, so it stays valid, and it is null when no kind matches exactly.
template <class Row>
const Row* row_of(const auto& rows, std::string_view kind) {
  for (const Row& r : rows)
    if (r.kind == kind) return &r;
  return nullptr;
}

// Letter 0 is instance 1a, and the searches go up to letter 2. An unknown kind gives null, as does
// an id without a record, so callers test the pointer before use.
WeaponRecord* weapon(std::string_view kind, int letter) {
  const ItemKindRow* k = find_kind(kind);
  return k ? find_by_id(weapons, kind_instance_id(k->id_stem, letter)) : nullptr;
}

// The holder's own name serves as the id stem here, without the find_kind lookup that weapon
// makes.
WeaponContainerRecord* holder(std::string_view kind, int letter) {
  return find_by_id(weapon_containers, kind_instance_id(kind, letter));
}

bool worn(const WeaponContainerRecord& h) { return h.location == "waist"; }

// A sheathed weapon's location is the id of its holder, so membership is a comparison of ids.
// Whether the holder is worn is left to the caller.
bool kind_in(const DrawRow& r, const WeaponContainerRecord& h) {
  for (int i = 0; i < (r.instance_1a_only ? 1 : 3); ++i)
    if (const WeaponRecord* w = weapon(r.kind, i); w && w->location == h.id) return true;
  return false;
}

// Looks at instance 1a of both sword and sheath, and a missing record counts as no. The sheath
// must be on the waist, so an electrified longsword in an unworn sheath does not trigger the
// redirect.
bool electrified_in_worn_sheath() {
  const WeaponRecord* sword = weapon("electrified longsword", 0);
  const WeaponContainerRecord* sheath = holder("longsword sheath", 0);
  return sword && sheath && worn(*sheath) && sword->location == sheath->id;
}

// Carries out a draw that has passed its tests. A completed draw waits once: the blaster already
// waited in draw, the heavy blaster waits before the success line and the other kinds wait after
// the hand and the load are updated.
void draw_from(const DrawRow& r, WeaponRecord& w, int letter, WeaponContainerRecord& h) {
  if (r.hook == D::heavy_blaster_waits_late) timed_pause(1);
  print("You draw your ", r.shown.empty() ? r.kind : r.shown, ".\n");
  // Only letter 0 of the dagger row takes this path. Daggers 1b and 1c are put into the hand by
  // the assignments below and have the ranged flag worked out again.
  const bool dagger_1a = r.hook == D::dagger_1a_wields && letter == 0;
  if (dagger_1a) {
    wield_in_main_hand();
  } else {
    // The weapon's location and the player's hand fields describe the same fact and must change
    // together: sheath checks player.main_hand first and then looks for a record located in the
    // main hand.
    w.location = "in main hand";
    player.main_hand = w.name;
    player.main_hand_used = 1;
  }
  // The two blasters set the flag directly. Dagger 1a and the electrified longsword skip the
  // check, and for the remaining draws it runs once the hand has been filled.
  if (r.hook == D::blaster_waits_first || r.hook == D::heavy_blaster_waits_late)
    fight_state.ranged_weapon_wielded = "yes";
  else if (!dagger_1a && r.hook != D::keeps_ranged_flag) is_ranged_weapon_held();
  // Undoes what sheath added. A holder with load 8 that gives up a weapon of weight 3 is left with
  // 5. There is no floor at zero here; the fight's draw_item row clamps the loads after the
  // command.
  h.load -= w.weight;
  if (r.hook != D::blaster_waits_first && r.hook != D::heavy_blaster_waits_late) timed_pause(1);
  if (r.hook == D::polearm_class) held_weapon_class();
}

// The order of tests decides which refusal the player sees: full main hand, redirect, precheck on
// holder 1a, then the search holder by holder. Only the main hand is tested, so a filled off hand
// does not stop a draw here.
void draw(const DrawRow& r) {
  // This wait is spent even when the draw is then refused, for example because the main hand is
  // full.
  if (r.hook == D::blaster_waits_first) timed_pause(1);
  if (player.main_hand_used == 1) {
    // The cast gives both arms of the conditional the type void, which the expression needs.
    r.main_hand_refusal ? say_main_hand_full() : static_cast<void>(say_hands_full());
    return;
  }
  // Comes before any look at the named kind, so asking for a longsword brings out the electrified
  // one even when a plain longsword is sheathed too. The electrified row has a different hook, so
  // the call does not redirect again.
  if (r.hook == D::electrified_redirect && electrified_in_worn_sheath()) {
    draw_electrified_longsword();
    return;
  }
  const WeaponContainerRecord* first = holder(holder_of(r.kind), 0);
  // This test does not ask whether holder 1a is worn. If the holder exists without the weapon, the
  // draw ends with not_in; if it has no record, the test is skipped and the search below decides.
  if (r.precheck == Pc::holder_1a && first && !kind_in(r, *first)) {
    print(r.not_in, "\n");
    return;
  }
  // Holders are tried in letter order and the first worn one with the weapon wins.
  for (int hl = 0; hl < (r.holder_1a_only ? 1 : 3); ++hl) {
    WeaponContainerRecord* h = holder(holder_of(r.kind), hl);
    if (!h) continue;
    // With each_holder, the first worn holder lacking the kind ends the draw: if harness 1a is
    // worn without a hand axe, one in harness 1b is not reached. The dagger's each_but_first
    // exempts letter 0, so a worn but empty sheath 1a lets the search go on to 1b.
    const bool prechecked = r.precheck == Pc::each_holder || (r.precheck == Pc::each_but_first && hl > 0);
    if (prechecked && worn(*h) && !kind_in(r, *h)) {
      print(r.not_in, "\n");
      return;
    }
    for (int i = 0; i < (r.instance_1a_only ? 1 : 3); ++i) {
      WeaponRecord* w = weapon(r.kind, i);
      if (w && w->location == h->id && worn(*h)) {
        draw_from(r, *w, i, *h);
        return;
      }
    }
  }
  // Reached when no holder searched was both worn and holding the weapon, including when the
  // weapon sits in a holder that is not on the waist.
  print(r.final_refusal, "\n");
}

// Finds the held instance and moves it into the first worn holder, unless that holder is full. The
// kind must be known to find_kind and have a record for instance 1a, since both are used without a
// null test.
void sheath(const SheathRow& r) {
  // Goes by the sword's location and runs before the name check, so the redirect does not depend
  // on what player.main_hand reads.
  if (r.longsword_redirect) {
    if (const WeaponRecord* e = weapon("electrified longsword", 0); e && e->location == "in main hand") {
      sheath_electrified_longsword();
      return;
    }
  }
  if (player.main_hand != find_kind(r.kind)->name) {
    print(r.not_holding, "\n");
    return;
  }
  // Instance 1a's weight stands for the kind in the capacity tests, while the load below grows by
  // the weight of the instance actually held.
  const int weight = weapon(r.kind, 0)->weight;
  // Holster kinds meet this test whether or not holster 1a is worn, so a full holster is reported
  // before a missing one. With capacity 10 and load 8, a weight of 2 fits exactly and a weight of
  // 3 is refused.
  if (const WeaponContainerRecord* h1 = holder(holder_of(r.kind), 0);
      r.holster && h1 && h1->load + weight > h1->capacity) {
    say_full(holder_of(r.kind));
    return;
  }
  for (int hl = 0; hl < (r.holder_1a_only ? 1 : 3); ++hl) {
    WeaponContainerRecord* h = holder(holder_of(r.kind), hl);
    if (!h) continue;
    // A full worn holder ends the routine at once. Holder 1b is not tried when 1a is worn and
    // full, even if it has room.
    if (worn(*h) && h->load + weight > h->capacity) {
      say_full(holder_of(r.kind));
      return;
    }
    for (int i = 0; i < (r.instance_1a_only ? 1 : 3); ++i) {
      WeaponRecord* w = weapon(r.kind, i);
      // The name check above does not tell which instance is held, so the record located in the
      // main hand is looked for here.
      if (!w || w->location != "in main hand" || !worn(*h)) continue;
      print(r.holster ? "You holster your " : "You sheath your ", r.kind, ".\n");
      h->load += w->weight;
      // Storing the holder's id is what lets kind_in and the draw search find the weapon again.
      w->location = h->id;
      clear_main_hand();
      // Runs after the hand is cleared, so that the check sees the hand without the weapon.
      if (r.holster) is_ranged_weapon_held();
      return;
    }
  }
  print(r.nothing_suitable, "\n");
}

// A listed kind without shell_word gives null just like an unknown word, so draw_command answers
// both in the same way.
const DrawRow* shell_draw_row(std::string_view word) {
  const DrawRow* r = row_of<DrawRow>(draw_rows, word);
  return r && r->shell_word ? r : nullptr;
}

}  // namespace

// Ignores shell_word, so this reaches the kinds that draw_command turns away. A kind without a row
// does nothing and prints nothing.
void draw_kind(std::string_view kind) {
  if (const DrawRow* r = row_of<DrawRow>(draw_rows, kind)) draw(*r);
}

void sheath_kind(std::string_view kind) {
  if (const SheathRow* r = row_of<SheathRow>(sheath_rows, kind)) sheath(*r);
}

// The main hand is tested before the word, so a full hand gets this refusal even for a word that
// can't be drawn. It also means a blaster asked for here with a full hand costs no wait.
void draw_command(std::string_view word) {
  if (player.main_hand_used == 1) {
    print("Your mainhand has something in it, empty it first.\n");
    return;
  }
  if (const DrawRow* r = shell_draw_row(word)) {
    draw(*r);
    return;
  }
  print("You can't draw that.\n");
}

// The word must equal the main hand's name exactly. The blasters have rows too, so with a blaster
// in hand this command holsters it and prints the holster wording.
void sheath_command(std::string_view word) {
  if (player.main_hand != word) {
    print("You need the ", word, " in your main hand to sheath it.\n");
    return;
  }
  if (const SheathRow* r = row_of<SheathRow>(sheath_rows, word)) {
    sheath(*r);
    return;
  }
  print("You can't sheath that.\n");
}

// Makes no hand test of its own; sheath prints the not-holding refusal.
void holster_command(std::string_view word) {
  if (word == "blaster" || word == "heavy blaster") {
    sheath_kind(word);
    return;
  }
  print("You can't holster that.\n");
}

// The named draws and sheaths pass a literal that must match a row's kind letter for letter,
// because a mismatch is silently ignored.
void draw_dagger() { draw_kind("dagger"); }
void draw_rusty_dagger() { draw_kind("rusty dagger"); }
void draw_mithril_dagger() { draw_kind("mithril dagger"); }
void draw_player_dagger() { draw_kind("player crafted dagger"); }
void draw_longsword() { draw_kind("longsword"); }
void draw_elven_longsword() { draw_kind("elven longsword"); }
void draw_player_sword() { draw_kind("player crafted sword"); }
void draw_electrified_longsword() { draw_kind("electrified longsword"); }
void draw_hand_axe() { draw_kind("hand axe"); }
void draw_player_small_axe() { draw_kind("player crafted small axe"); }
void draw_war_axe() { draw_kind("war axe"); }
void draw_dwarven_greataxe() { draw_kind("dwarven greataxe"); }
void draw_player_large_axe() { draw_kind("player crafted large axe"); }
void draw_spear() { draw_kind("spear"); }
void draw_adamantine_spear() { draw_kind("adamantine spear"); }
void draw_quarterstaff() { draw_kind("quarterstaff"); }
void draw_mage_staff() { draw_kind("mage staff"); }
void draw_player_polearm() { draw_kind("player crafted polearm"); }
void draw_blaster() { draw_kind("blaster"); }
void draw_heavy_blaster() { draw_kind("heavy blaster"); }
void sheath_dagger() { sheath_kind("dagger"); }
void sheath_longsword() { sheath_kind("longsword"); }
void sheath_electrified_longsword() { sheath_kind("electrified longsword"); }
void holster_blaster() { sheath_kind("blaster"); }
void holster_heavy_blaster() { sheath_kind("heavy blaster"); }
