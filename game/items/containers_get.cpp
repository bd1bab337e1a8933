// Taking an item out of a container: the entry of each container, the search by the typed word and the hand-over.
#include <array>
#include <string>
#include <string_view>

#include "items/container_lists.h"
#include "items/containers.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// The scimitar, broadsword, katana and phase cannon are never stored, so the search has no rows for them.
constexpr std::array search_runs{
    KindRun{"plain silver ring"},
    KindRun{"plain golden ring"},
    KindRun{"plain iron ring"},
    KindRun{"simple wooden ring"},
    KindRun{"silver amethyst solitaire ring"},
    KindRun{"silver sapphire solitaire ring"},
    KindRun{"silver emerald solitaire ring"},
    KindRun{"silver ruby solitaire ring"},
    KindRun{"silver diamond solitaire ring"},
    KindRun{"silver topaz solitaire ring"},
    KindRun{"gold amethyst solitaire ring"},
    KindRun{"gold sapphire solitaire ring"},
    KindRun{"gold emerald solitaire ring"},
    KindRun{"gold ruby solitaire ring"},
    KindRun{"gold diamond solitaire ring"},
    KindRun{"gold topaz solitaire ring"},
    KindRun{"silver leaf necklace"},
    KindRun{"golden leaf necklace"},
    KindRun{"thin silver necklace"},
    KindRun{"thin golden necklace"},
    KindRun{"ivory tooth necklace"},
    KindRun{"gem pendant necklace"},
    KindRun{"silver leaf earrings"},
    KindRun{"golden leaf earrings"},
    KindRun{"small silver hoop earrings"},
    KindRun{"small golden hoop earrings"},
    KindRun{"small silver stud earrings"},
    KindRun{"small golden stud earrings"},
    KindRun{"ivory tooth earrings"},
    KindRun{"bone hoop earrings"},
    KindRun{"gem stud earrings"},
    KindRun{"brown leather vest"},
    KindRun{"brown leather jacket"},
    KindRun{"black leather vest"},
    KindRun{"black leather jacket"},
    KindRun{"white cotton shirt"},
    KindRun{"blue cotton shirt"},
    KindRun{"yellow cotton shirt"},
    KindRun{"black cotton shirt"},
    KindRun{"brown leather skirt"},
    KindRun{"brown leather trousers"},
    KindRun{"black leather skirt"},
    KindRun{"black leather trousers"},
    KindRun{"blue cotton skirt"},
    KindRun{"blue cotton trousers"},
    KindRun{"black cotton skirt"},
    KindRun{"black cotton trousers"},
    KindRun{"white cotton skirt"},
    KindRun{"white cotton trousers"},
    KindRun{"brown leather pouch"},
    KindRun{"black leather pouch"},
    KindRun{"brown leather boots"},
    KindRun{"black leather boots"},
    KindRun{"fur lined brown leather boots"},
    KindRun{"fur lined black leather boots"},
    KindRun{"sleek black leather boots"},
    KindRun{"sleek brown leather boots"},
    KindRun{"steel sollerets"},
    KindRun{"blackened steel sollerets"},
    KindRun{"tattered robes"},
    KindRun{"tattered hooded robes"},
    KindRun{"bloodied black robes"},
    KindRun{"bloodied white robes"},
    KindRun{"white robes"},
    KindRun{"black robes"},
    KindRun{"blue robes"},
    KindRun{"red robes"},
    KindRun{"brown robes"},
    KindRun{"green robes"},
    KindRun{"purple robes"},
    KindRun{"grey robes"},
    KindRun{"yellow robes"},
    KindRun{"hooded black robes"},
    KindRun{"hooded white robes"},
    KindRun{"hooded blue robes"},
    KindRun{"hooded red robes"},
    KindRun{"hooded grey robes"},
    KindRun{"thornwick cloak", 1},
    KindRun{"blaster"},
    KindRun{"farming tools"},
    KindRun{"rusty dagger"},
    KindRun{"dagger"},
    KindRun{"mithril dagger"},
    KindRun{"longsword"},
    KindRun{"elven longsword"},
    KindRun{"electrified longsword"},
    KindRun{"hand axe"},
    KindRun{"war axe"},
    KindRun{"dwarven greataxe"},
    KindRun{"spear"},
    KindRun{"adamantine spear"},
    KindRun{"quarterstaff"},
    KindRun{"mage staff"},
    KindRun{"heavy blaster"},
    KindRun{"shortbow"},
    KindRun{"longbow"},
    KindRun{"light crossbow"},
    KindRun{"heavy crossbow"},
    KindRun{"player crafted dagger"},
    KindRun{"player crafted sword"},
    KindRun{"player crafted small axe"},
    KindRun{"player crafted large axe"},
    KindRun{"player crafted polearm"},
    KindRun{"player crafted mace"},
    KindRun{"wooden buckler"},
    KindRun{"steel buckler"},
    KindRun{"mithril buckler"},
    KindRun{"dwarven buckler"},
    KindRun{"oak kite shield"},
    KindRun{"steel kite shield"},
    KindRun{"adamantine kite shield"},
    KindRun{"dragonscale kite shield"},
    KindRun{"light body suit"},
    KindRun{"heavy body suit"},
    KindRun{"light phase helm"},
    KindRun{"heavy phase helm"},
    KindRun{"leather armour"},
    KindRun{"leather helm"},
    KindRun{"leather gloves"},
    KindRun{"studded leather armour"},
    KindRun{"studded leather helm"},
    KindRun{"studded leather gloves"},
    KindRun{"chainmail armour"},
    KindRun{"chainmail coif"},
    KindRun{"chainmail gloves"},
    KindRun{"scale mail armour"},
    KindRun{"scale mail helm"},
    KindRun{"scale mail gloves"},
    KindRun{"plate mail armour"},
    KindRun{"plate mail helm"},
    KindRun{"plate mail gauntlets"},
    KindRun{"full plate armour"},
    KindRun{"full plate helm"},
    KindRun{"full plate gauntlets"},
    KindRun{"dwarven full plate armour"},
    KindRun{"dwarven full plate helm"},
    KindRun{"dwarven full plate gauntlets"},
    KindRun{"elven leather armour"},
    KindRun{"elven leather helm"},
    KindRun{"elven leather gloves"},
    KindRun{"mithril armour"},
    KindRun{"mithril helm"},
    KindRun{"mithril gloves"},
    KindRun{"adamantine armour"},
    KindRun{"adamantine helm"},
    KindRun{"adamantine gauntlets"},
    KindRun{"dragonplate armour"},
    KindRun{"dragonplate helm"},
    KindRun{"dragonplate gauntlets"},
    KindRun{"small sapphire", 5},
    KindRun{"small emerald", 5},
    KindRun{"small ruby", 5},
    KindRun{"small amethyst", 5},
    KindRun{"small topaz", 5},
    KindRun{"small diamond", 5},
    KindRun{"small pouch", 5},
    KindRun{"large pouch", 5},
    KindRun{"dagger sheath"},
    KindRun{"longsword sheath"},
    KindRun{"small axe harness"},
    KindRun{"large axe harness"},
    KindRun{"polearm harness"},
    KindRun{"quiver"},
    KindRun{"holster"},
    KindRun{"lantern"},
    KindRun{"glow orb"},
    KindRun{"medipack"},
    KindRun{"healing salve"},
    KindRun{"common bandages"},
    KindRun{"expert bandages"},
    KindRun{"elven bandages"},
    KindRun{"cabinet key", 1},
    KindRun{"paper wallet", 1},
    KindRun{"broken wiring"},
    KindRun{"broken pipes"},
    KindRun{"bent tin cup"},
    KindRun{"worn out boot"},
    KindRun{"rusty spoon"},
    KindRun{"animal teeth"},
    KindRun{"human skull"},
    KindRun{"ruined animal pelt"},
    KindRun{"thornwick spellbook", 1},
    KindRun{"old alchemy recipe", 1},
    KindRun{"worn alchemy recipe", 1},
    KindRun{"dusty alchemy recipe", 1},
    KindRun{"simple lockpick"},
    KindRun{"apprentice lockpick"},
    KindRun{"master lockpick"},
    KindRun{"old oak chest"},
    KindRun{"worn chest"},
    KindRun{"rusty chest"},
    KindRun{"tarnished chest"},
    KindRun{"dented chest"},
    KindRun{"iron banded chest"},
};

// The word's kind: the first run whose first instance bears that name.
const KindRun* searched_kind(std::string_view word) {
  // The scan goes in table order and the first match wins. It returns a pointer into search_runs,
  // which lives as long as the program, so the caller may keep it.
  for (const KindRun& run : search_runs) {
    const ItemKindRow* kind = find_kind(run.kind);
    // A run whose kind is not found is skipped, and the search goes on with the next.
    if (!kind) continue;
    // Instance 0 stands for the whole kind. The word is compared with the name that record bears
    // now, not with run.kind, so the two may differ. The view is tested before its name is read.
    const ItemView first = kind_view(*kind, 0);
    if (first && *first.name == word) return &run;
  }
  return nullptr;
}

// Prints the display name rather than the id: "pine chest", not "pine chest thornwick".
void say_not_in_container() { print("That item is not in the ", containers_state.target_container_name, ".\n"); }

// Expects an item already known to be in the target container. It takes the main hand if that is
// free and otherwise the off hand, and works from the shared strings that search has set.
void hand_over(const ItemView& item) {
  // Returns before anything is changed, so the item stays in the container and the container's
  // load stays the same.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  print("You get your ", containers_state.container_item_word, " from the ", containers_state.target_container_name,
        ".\n");
  if (player.main_hand_used == 0) {
    *item.location = "in main hand";
    player.main_hand_used = 1;
    // The hand shows the word the player typed, which searched_kind has matched exactly to the
    // name of the kind's first record.
    player.main_hand = containers_state.container_item_word;
  } else {
    *item.location = "in off hand";
    player.off_hand_used = 1;
    player.off_hand = containers_state.container_item_word;
  }
  // Must be set before remove_from_container_load, which takes no argument and lowers the load by
  // this shared value. For a pouch the amount includes its own load: one weighing 2 with a load of
  // 5 inside would take 7 off the container.
  containers_state.moved_item_size = stored_amount(item);
  remove_from_container_load();
}

// Sets the three shared strings that the rest of the path reads, then runs it. The id is compared
// with item locations, while display is only for messages: with "storage box thornwick", "storage
// box" and "dagger", a dagger located at the full id is fetched and the line says "from the
// storage box".
void search(std::string_view id, std::string_view display, std::string_view word) {
  containers_state.target_container = std::string(id);
  containers_state.target_container_name = std::string(display);
  containers_state.container_item_word = std::string(word);
  get_item_from_container();
}

void debug_word(std::string_view word) {
  if (world.gm_mode == 1) print(dye_red("determine itemx = "), word, "\n");
}

// Every worn instance of the kind, 1a to 1c, searched in turn.
void search_each_worn(std::string_view stem, std::string_view word) {
  // The lambda returns false each time so that the run does not stop at the first worn instance.
  // Each worn one gets its own search and message: with two small pouches worn and the item in the
  // second, the not-in line for the first comes before the line for getting it.
  any_in_run({stem}, [&](const ItemView& worn) {
    // Instances not on the waist are passed over, so a pouch held in a hand is not searched. The
    // id keeps the worn ones apart, while stem is the same name for all of them.
    if (*worn.location == "waist") search(*worn.id, stem, word);
    return false;
  });
}

// Gives the position, counted from 1, of the first record in the player's current place. Callers
// build the container id from that number, so the order of the pool matters.
template <class Pool>
int first_here(const Pool& pool) {
  for (int n = 1; n <= static_cast<int>(pool.size()); ++n)
    if (pool[n - 1].location == world.location) return n;
  // Zero is never a valid number here, so callers can test the result directly as a condition.
  return 0;
}

}  // namespace

std::span<const KindRun> get_from_search_runs() { return search_runs; }

// Takes no arguments: the target container's id and name and the typed word must be in
// containers_state beforehand, as search arranges.
void get_item_from_container() {
  const KindRun* run = searched_kind(containers_state.container_item_word);
  // For a word of no known kind run is null, and the && stops there before run is followed; the
  // player then gets the not-in line.
  const bool taken = run && any_in_run(*run, [](const ItemView& item) {
                       // A stored item's location is the id of its container, so instances lying
                       // elsewhere are passed over and the run goes on to the next one.
                       if (*item.location != containers_state.target_container) return false;
                       item.make_current();
                       hand_over(item);
                       // True even when hand_over refused because of full hands: the item was
                       // found, so the run stops and the not-in line is not printed after the
                       // hands-full line.
                       return true;
                     });
  if (!taken) say_not_in_container();
}

void get_from_my_backpack(std::string_view word) {
  // Only a backpack located on the back counts. Without one the view is empty and the command ends
  // without a message.
  const ItemView pack = first_in_run({"backpack"}, [](const std::string& where) { return where == "back"; });
  if (pack) search(*pack.id, *pack.name, word);
}

// As with the other two waist searches, nothing is printed when none of the kind is worn.
void get_from_my_small_pouch(std::string_view word) { search_each_worn("small pouch", word); }
void get_from_my_large_pouch(std::string_view word) { search_each_worn("large pouch", word); }
void get_from_my_dagger_sheath(std::string_view word) { search_each_worn("dagger sheath", word); }

void get_from_storage_box(std::string_view word) {
  // Comes before the place is tested, so a game master sees the word even where there is no
  // storage box.
  debug_word(word);
  // The box can be reached from this one place; anywhere else the command does nothing and prints
  // nothing.
  if (world.location == "thornwick inn") search("storage box thornwick", "storage box", word);
}

void get_from_pine_chest(std::string_view word) {
  debug_word(word);
  if (world.location == "players house main room") search("pine chest thornwick", "pine chest", word);
}

void get_from_vault(std::string_view word) {
  debug_word(word);
  // The two vaults have separate ids and so separate contents, but both are called "bank vault" in
  // messages. Rooms and ids come from containers_state, so a change there is followed here.
  if (world.location == containers_state.orlan_vault_room) search(containers_state.orlan_vault_id, "bank vault", word);
  else if (world.location == containers_state.tenate_vault_room)
    search(containers_state.tenate_vault_id, "bank vault", word);
}

void get_from_caravan(std::string_view word) {
  debug_word(word);
  // The number becomes part of the id: if the second caravan is the first one found here, the
  // search is for "caravan 2". The joined string is a temporary, which is enough because search
  // copies it.
  if (int n = first_here(trader_caravans)) search("caravan " + std::to_string(n), "caravan", word);
}

void get_from_saddlebag(std::string_view word) {
  debug_word(word);
  // Built like the caravan id but with an "a" at the end: the third horse in the pool gives
  // "saddlebag 3a". With no horse here the number is 0 and nothing is searched.
  if (int n = first_here(horses)) search("saddlebag " + std::to_string(n) + "a", "saddlebag", word);
}
