// "get my" for the weapons kept in a worn holder at the waist or in backpack 1a on the back, with their own texts.
#include <array>
#include <string>
#include <string_view>

#include "combat/fight_state.h"
#include "items/hand_moves.h"
#include "items/held_weapons.h"
#include "items/item_kinds.h"
#include "items/retrieval/get_my.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Fetches weapons from where they are stowed and prints a line written for each kind. Some kinds
// come out of their own sheath or harness, where the first holder that is worn or held decides the
// outcome; the others come out of backpack 1a while it is on the back. Both paths move the weapon
// with into_free_hand and lower the container's load by its weight. The two tables are joined into
// one run of rows, which the "get my" dispatcher reads through weapon_get_my.
struct HolderMember {
  // Leads both to the holder kind, through holder_of, and to the id of each weapon instance, so it
  // must be a word of the kind table.
  std::string_view kind;
  std::string_view success;
  std::string_view not_found;
  std::string_view held_holder;        // instance 1c lies in the deciding holder, which is held
  std::string_view held_holder_later;  // the same when the deciding holder is 1b or 1c; empty: as above
  std::string_view no_holder;          // no holder of the kind worn or held; empty: the not-found line
  bool refresh_ranged = false;         // into the main hand, the ranged flag is refreshed
};

// Only the two longswords have a text for a missing holder and refresh the ranged flag. For the
// other kinds a missing holder gives the plain not-found line.
constexpr std::array<HolderMember, 5> holder_members{{
    {"hand axe", "You get your hand axe from your small axe harness.",
     "You either don't have a hand axe or it is inaccessible.",
     "You either don't have a hand axe in this harness, or it is inaccessible.", "", ""},
    {"longsword", "You get your longsword from your longsword sheath.",
     "You either don't have a longsword or it is inaccessible.",
     "You either don't have a longsword, or it is inaccessible.", "",
     "You either don't have a longsword in this longsword sheath, or it is inaccessible.", true},
    {"elven longsword", "You get your elven longsword from your longsword sheath.",
     "You either don't have a longsword or it is inaccessible.",
     "You either don't have an elven longsword, or it is inaccessible.",
     "You either don't have a longsword, or it is inaccessible.",
     "You either don't have an elven longsword in this longsword sheath, or it is inaccessible.", true},
    {"war axe", "You get your war axe from your large axe harness.",
     "You either don't have a war axe or it is inaccessible.",
     "You either don't have a war axe in this harness, or it is inaccessible.", "", ""},
    {"farming tools", "You get your farming tools from your small axe harness.",
     "You either don't have a farming tools or it is inaccessible.",
     "You either don't have a farming tools in this harness, or it is inaccessible.", "", ""},
}};

struct BackpackMember {
  std::string_view kind;
  // Only this many letters are tried: 1 means instance 1a alone, 3 means 1a to 1c.
  int instances;
  std::string_view success;
  std::string_view failure;
};

constexpr std::array<BackpackMember, 4> backpack_members{{
    {"electrified longsword", 1, "You get your electrified longsword from your backpack.",
     "You either don't have a electrified longsword or it is inaccessible."},
    {"heavy blaster", 1, "You get your heavy blaster from your backpack.",
     "You either don't have a heavy blaster or it is inaccessible."},
    {"spear", 3, "You get your spear from your backpack.", "You either don't have a spear or it is inaccessible."},
    {"adamantine spear", 3, "You get your adamantine spear from your backpack.",
     "You either don't have a adamantine spear or it is inaccessible."},
}};

// Letter 0 stands for 1a and 2 for 1c. The kind must exist, since the result of find_kind is used
// untested; an instance that does not exist comes back as null, which the callers test.
WeaponRecord* weapon(std::string_view kind, int letter) {
  return find_by_id(weapons, kind_instance_id(find_kind(kind)->id_stem, letter));
}

void get_from_holder(const HolderMember& m) {
  const std::string_view holder_kind = holder_of(m.kind);
  WeaponContainerRecord* deciding = nullptr;
  int deciding_letter = 0;
  // Stops at the first holder that is worn or held, and later ones are not looked at. With 1a in a
  // hand and 1b at the waist, 1a decides and nothing is drawn from 1b.
  for (int letter = 0; letter < 3 && !deciding; ++letter) {
    WeaponContainerRecord* h = find_by_id(weapon_containers, kind_instance_id(holder_kind, letter));
    if (h && (h->location == "waist" || is_held(*h))) deciding = h, deciding_letter = letter;
  }
  if (!deciding) {
    print(m.no_holder.empty() ? m.not_found : m.no_holder, "\n");
    return;
  }
  // Runs only when the deciding holder is worn. A held holder goes straight on to the refusals
  // below.
  for (int letter = 0; letter < 3 && deciding->location == "waist"; ++letter) {
    WeaponRecord* w = weapon(m.kind, letter);
    if (!w || w->location != deciding->id) continue;
    print(m.success, "\n");
    // Must be read before into_free_hand, which may fill the main hand and so change the answer.
    const bool to_main = player.main_hand_used == 0;
    into_free_hand(*w);
    deciding->load -= w->weight;
    if (to_main && m.refresh_ranged) is_ranged_weapon_held();
    return;
  }
  // For a worn holder the loop above would already have taken instance 1c, so a match here means
  // that the holder is held.
  const WeaponRecord* last = weapon(m.kind, 2);
  if (last && last->location == deciding->id) {
    // An elven longsword 1c in a held sheath 1b gives the later text, and in sheath 1a the first
    // one. Kinds with an empty later text use the first for every letter.
    print(deciding_letter > 0 && !m.held_holder_later.empty() ? m.held_holder_later : m.held_holder, "\n");
    return;
  }
  print(m.not_found, "\n");
}

// A backpack 1a that does not exist or is not on the back ends the loop before its first pass,
// which leads to the same failure line as a missing weapon.
void get_from_backpack_1a(const BackpackMember& m) {
  ContainerRecord* pack = find_by_id(containers, "backpack 1a");
  for (int letter = 0; pack && pack->location == "back" && letter < m.instances; ++letter) {
    WeaponRecord* w = weapon(m.kind, letter);
    if (!w || w->location != pack->id) continue;
    print(m.success, "\n");
    const bool to_main = player.main_hand_used == 0;
    into_free_hand(*w);
    pack->load -= w->weight;
    // The flag is set only when the blaster went into the main hand; in the off hand it leaves the
    // flag as it was.
    if (to_main && m.kind == "heavy blaster") fight_state.ranged_weapon_wielded = "yes";
    return;
  }
  print(m.failure, "\n");
}

// Rows count the holder members first, then the backpack members.
constexpr int holder_count = static_cast<int>(holder_members.size());
// Five holder rows and four backpack rows make nine.
constexpr int member_count = holder_count + static_cast<int>(backpack_members.size());

// Must split the rows as run does, or a word would fetch another row's weapon. Row 4 is the last
// holder member, and row 5 becomes backpack row 0, the electrified longsword.
std::string_view word(int i) {
  return i < holder_count ? holder_members[i].kind : backpack_members[i - holder_count].kind;
}
std::string_view no_alias(int) { return {}; }
void run(int i) {
  if (i < holder_count) get_from_holder(holder_members[i]);
  else get_from_backpack_1a(backpack_members[i - holder_count]);
}

}  // namespace

// A const object at namespace scope is visible only in its own source file unless declared extern,
// and the dispatcher needs to reach this one.
extern const GetMyFamily weapon_get_my{member_count, word, no_alias, run};
