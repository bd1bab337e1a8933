// The fight chain's rows in their order, their bindings, and the walk that matches a line against them.
#include "combat/fight_chain.h"

#include <array>
#include <string>

#include "combat/fight.h"
#include "world/calendar.h"
#include "world/wielded_weapon.h"

namespace {

using W = std::string_view;
constexpr std::array<W, 1> stand{"stand"};
constexpr std::array<W, 1> dismount{"dismount"};
constexpr std::array<W, 2> face{"face "};
// The trailing space is part of the prefix: "attack rat" leaves "rat", while a bare "attack" does
// not match these words.
constexpr std::array<W, 2> attack{"attack ", "att "};
// Two rows use these words. driving_retreat stands earlier in the chain, so its handler must pass
// on before the ordinary retreat row sees the line.
constexpr std::array<W, 2> retreat{"retreat", "ret"};
constexpr std::array<W, 2> advance{"advance", "adv"};
constexpr std::array<W, 2> charge{"charge", "cha"};
constexpr std::array<W, 2> parry{"parry", "par"};
constexpr std::array<W, 2> dodge{"dodge", "dod"};
constexpr std::array<W, 2> backstab{"backstab", "bac"};
// Armed and unarmed words share a row here and in the three lists below. A words row hands over
// the whole line, so the handler can still tell "punch" from "jab".
constexpr std::array<W, 2> jab{"jab", "punch"};
constexpr std::array<W, 3> slice{"slice", "sli", "kick"};
constexpr std::array<W, 3> chop{"chop", "hand chop", "cho"};
constexpr std::array<W, 3> thrust{"thrust", "front kick", "thr"};
constexpr std::array<W, 2> feint{"feint", "fei"};
constexpr std::array<W, 6> shoot{"shoot", "sho", "loose", "loo", "snipe", "sni"};
constexpr std::array<W, 1> hide{"hide"};
constexpr std::array<W, 1> unhide{"unhide"};
// The longer prefix has to come first because the first match is the one cut off. "draw my sword"
// leaves "sword"; with the order reversed it would leave "my sword".
constexpr std::array<W, 2> draw_my{"draw my ", "draw "};
constexpr std::array<W, 1> get_my{"get my "};
// This prefix also fits lines that begin with "get my ", and then the rest starts with "my ".
// Three rows use it: a weapon, a container and a plain item.
constexpr std::array<W, 1> get{"get "};
constexpr std::array<W, 1> pick_up{"pick up "};
constexpr std::array<W, 1> get_medipack{"get my medipack"};
constexpr std::array<W, 1> pick_up_medipack{"get medipack"};
constexpr std::array<W, 2> use_medipack{"use medipack", "use my medipack"};
constexpr std::array<W, 2> use_salve{"use healing salve", "use my healing salve"};
constexpr std::array<W, 2> cast{"cast spell", "use magic"};
constexpr std::array<W, 2> potion{"use potion", "use potions"};
constexpr std::array<W, 1> pick_up_orb{"get glow orb"};
constexpr std::array<W, 1> get_my_orb{"get my glow orb"};
constexpr std::array<W, 2> light_orb{"light my glow orb", "light glow orb"};
constexpr std::array<W, 1> search{"search"};
constexpr std::array<W, 2> select{"select arrow", "select quarrel"};
constexpr std::array<W, 2> drop_orb{"drop glow orb", "drop my glow orb"};
constexpr std::array<W, 1> swap{"swap"};
constexpr std::array<W, 1> inv{"inv"};
constexpr std::array<W, 1> skills{"skills"};
constexpr std::array<W, 1> stats{"stats"};
constexpr std::array<W, 1> help_on{"help on"};
constexpr std::array<W, 1> help_off{"help off"};
constexpr std::array<W, 2> look_self{"look self", "l self"};
// Fits "look in my pack" as well, with "in my pack" as the rest. Its row stands before both
// look-in rows, so its handler has to pass such lines on.
constexpr std::array<W, 1> look_at{"look "};
constexpr std::array<W, 2> look{"look", "l"};
// Whole lines, not prefixes. "look in my quiver" would also fit the general look-in prefixes, so
// the quiver row is placed ahead of that one.
constexpr std::array<W, 3> quiver{"rummage my quiver", "rum my quiver", "look in my quiver"};
constexpr std::array<W, 1> put{"put "};
constexpr std::array<W, 4> remove{"remove my ", "remove ", "rem my ", "rem "};
constexpr std::array<W, 2> wear{"wear my ", "wear "};
constexpr std::array<W, 2> drop{"drop my ", "drop "};
constexpr std::array<W, 2> sheath{"sheath my ", "sheath "};
// Without a trailing space this is the bare command, which the "sheath " prefix does not match, so
// it needs a row of its own.
constexpr std::array<W, 1> bare_sheath{"sheath"};
constexpr std::array<W, 1> pray{"pray"};
constexpr std::array<W, 3> undead{"turn undead", "banish undead", "destroy undead"};
constexpr std::array<W, 3> dismount_ride{"dismount caravan", "dismount wagon", "dismount horse"};
constexpr std::array<W, 8> bars{"combat bars on", "combat bars off", "health bar on", "health bar off",
                                "stamina bar on", "stamina bar off", "mana bar on",   "mana bar off"};
constexpr std::array<W, 6> look_in{"rummage my ", "rummage ", "rum my ", "rum ", "look in my ", "look in "};
constexpr std::array<W, 7> souls{"soul silence", "soul stabber", "soul combat", "soul eyes",
                                 "soul shadow",  "soul resist",  "?soul"};
constexpr std::array<W, 3> soul_refused{"soul tinkerer", "soul thief", "soul alchemy"};
constexpr std::array<W, 1> defence_roar{"defence roar"};
constexpr std::array<W, 1> balance_roar{"balance roar"};
constexpr std::array<W, 1> steal{"steal target"};
constexpr std::array<W, 1> slip{"slip "};
constexpr std::array<W, 1> store{"store "};

using F = FightForm;
// Row order is priority, and several rows may see one line in turn. Specific rows precede general
// ones: "drop glow orb" is tried at 0 seconds before the drop_item prefix, which costs 5. The
// posture, mounted and weapon_by_name rows have no words and so are offered each line that gets
// that far; their handlers must return pass_on for the chain to continue.
constexpr std::array<FightRow, 70> rows{{
    {"stand", "combat", F::words, stand, 0},
    {"posture", "combat", F::prefix, {}, 0},
    {"driving_retreat", "combat", F::words, retreat, 0},
    {"dismount", "combat", F::words, dismount, 0},
    {"mounted", "combat", F::prefix, {}, 0},
    {"face", "combat", F::prefix, face, 0},
    {"attack", "combat", F::prefix, attack, 0},
    {"retreat", "combat", F::words, retreat, 0},
    {"advance", "combat", F::words, advance, 0},
    {"charge", "combat", F::words, charge, 0},
    {"parry", "combat", F::words, parry, 0},
    {"dodge", "combat", F::words, dodge, 0},
    {"backstab", "combat", F::words, backstab, 0},
    {"jab", "combat", F::words, jab, 0},
    {"slice", "combat", F::words, slice, 0},
    {"chop", "combat", F::words, chop, 0},
    {"thrust", "combat", F::words, thrust, 0},
    {"feint", "combat", F::words, feint, 0},
    {"shoot", "combat", F::words, shoot, 0},
    {"hide", "combat", F::words, hide, 0},
    {"unhide", "combat", F::words, unhide, 0},
    {"draw_weapon_word", "items", F::prefix, draw_my, 0},
    {"get_my_weapon_word", "items", F::prefix, get_my, 0},
    {"get_weapon_word", "items", F::prefix, get, 0},
    {"pick_up_weapon_word", "items", F::prefix, pick_up, 0},
    {"get_my_medipack", "items", F::words, get_medipack, 0},
    {"get_medipack", "items", F::words, pick_up_medipack, 0},
    {"use_medipack", "items", F::words, use_medipack, 0},
    {"use_healing_salve", "items", F::words, use_salve, 0},
    {"cast_spell", "combat", F::words, cast, 0},
    {"use_potion", "combat", F::words, potion, 0},
    {"get_glow_orb", "items", F::words, pick_up_orb, 0},
    {"get_my_glow_orb", "items", F::words, get_my_orb, 0},
    {"light_glow_orb", "items", F::words, light_orb, 0},
    {"search", "combat", F::words, search, 0},
    {"dismount_ride", "combat", F::words, dismount_ride, 0},
    {"select_ammunition", "combat", F::words, select, 0},
    {"drop_glow_orb", "items", F::words, drop_orb, 0},
    {"get_from_container", "items", F::prefix, get, 0},
    {"swap", "items", F::words, swap, 0},
    {"inv", "items", F::words, inv, 0},
    {"skills", "character", F::words, skills, 0},
    {"stats", "character", F::words, stats, 0},
    {"help_on", "combat", F::words, help_on, 0},
    {"help_off", "combat", F::words, help_off, 0},
    {"look_self", "character", F::words, look_self, 0},
    {"look_self_by_name", "character", F::prefix, look_at, 0},
    {"look", "locations", F::words, look, 0},
    {"weapon_by_name", "items", F::words, {}, 0},
    {"put_in_container", "items", F::prefix, put, 0},
    {"remove_item", "items", F::prefix, remove, 5},
    {"wear_item", "items", F::prefix, wear, 5},
    {"drop_item", "items", F::prefix, drop, 5},
    {"look_in_quiver", "items", F::words, quiver, 0},
    {"draw_item", "items", F::prefix, draw_my, 5},
    {"sheath_item", "items", F::prefix, sheath, 5},
    {"sheath_what", "items", F::words, bare_sheath, 0},
    {"get_my_item", "items", F::prefix, get_my, 6},
    {"get_item", "items", F::prefix, get, 5},
    {"pray", "combat", F::words, pray, 0},
    {"undead", "combat", F::words, undead, 0},
    {"combat_bars", "combat", F::words, bars, 0},
    {"look_in", "items", F::prefix, look_in, 5},
    {"soul_powers", "character", F::words, souls, 5},
    {"soul_refused", "combat", F::words, soul_refused, 0},
    {"defence_roar", "character", F::words, defence_roar, 5},
    {"balance_roar", "character", F::words, balance_roar, 5},
    {"steal_target", "combat", F::words, steal, 0},
    {"slip_item", "items", F::prefix, slip, 0},
    {"store_item", "items", F::prefix, store, 12},
}};

// One slot per row, at the same index, and null until bound. Being a local static, it is ready
// whenever FightBinding objects in other files are constructed at start-up, whatever their order.
std::array<FightAction, rows.size()>& handlers() {
  static std::array<FightAction, rows.size()> table{};
  return table;
}

// Ids have to be unique, since the search stops at the first equal one and a second row of that
// name could not be bound.
int row_index(std::string_view id) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) return static_cast<int>(i);
  return -1;
}

// The rest of the line when the row takes it; false when it does not.
bool matches(const FightRow& row, std::string_view line, std::string_view& rest) {
  // An empty word list takes any line whole, whichever form the row has. The test must come before
  // the loop, which would find nothing to compare and refuse the line.
  if (row.words.empty()) {
    rest = line;
    return true;
  }
  for (std::string_view w : row.words) {
    if (row.form == FightForm::words ? line == w : line.starts_with(w)) {
      // A prefix row passes on what follows the matched word, so "put " turns "put rope in pack"
      // into "rope in pack". The result is a view into the line, not a copy.
      rest = row.form == FightForm::words ? line : line.substr(w.size());
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const FightRow> fight_chain() { return rows; }

// The first binding stays: a second one for the same id is refused and changes nothing.
// FightBinding discards this result, so a caller that needs to know about a refusal has to call
// the function directly.
bool bind_fight_command(std::string_view id, FightAction action) {
  const int i = row_index(id);
  if (i < 0 || handlers()[i]) return false;
  handlers()[i] = action;
  return true;
}

// Null stands for both an unknown id and a row that has no handler yet, so test the result before
// calling it.
FightAction fight_handler(std::string_view id) {
  const int i = row_index(id);
  return i < 0 ? nullptr : handlers()[i];
}

// Words are compared exactly, case and spacing included, which is why the line must arrive
// normalised. The walk ends at the first handler that returns something other than pass_on.
FightEnd run_fight_chain(std::string_view line) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string_view rest;
    // An unbound row is skipped before matching and so costs no time.
    if (!handlers()[i] || !matches(rows[i], line, rest)) continue;
    // The clock moves before the handler runs, so the handler sees the later time, and passing on
    // does not give it back. If get_my_item passes on "get my rope", its 6 seconds stay and
    // get_item adds 5, making 11.
    calendar.clock_seconds += rows[i].seconds;
    const FightEnd end = handlers()[i](rest);
    if (end != FightEnd::pass_on) return end;
  }
  // Reached when no bound row matched or each one that did passed on; the caller then prints its
  // own reply.
  return FightEnd::pass_on;
}

bool fight_family_engaged() { return engaged_family() != nullptr; }

// The family is looked up before the action because the action may kill or release the creature,
// after which engaged_family could find none or another. The row lives in a constant table, so the
// pointer is still good for the round end.
FightEnd take_turn(void (*action)(), bool re_derive) {
  const FamilyTraits* family = engaged_family();
  if (!family) return FightEnd::pass_on;
  action();
  // Comes after the action, which may have changed what the player holds, and before round_end, so
  // that the round end works with the updated weapon. Pass false to skip it.
  if (re_derive) evaluate_wielded_weapon();
  round_end(family->family);
  return FightEnd::turn;
}
