// The listing against a plain scan of every test's records by id, over many random rooms full of things.
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/console.h"
#include "tests/harness/game_test.h"
#include "text/coloured_text.h"
#include "world/creature_kinds.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/listing.h"
#include "world/listing_state.h"
#include "world/listing_tests.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/reset.h"

namespace {

// The lookups as written before they were indexed: a scan of the kinds table and of each pool by id text.
std::span<CreatureRecord> scanned_kind_instances(std::string_view kind) {
  for (int f = 0; f < creature_family_count; ++f) {
    std::size_t k = 0;
    for (const CreatureKindRow& row : creature_kinds()) {
      if (row.family != static_cast<CreatureFamily>(f)) continue;
      if (row.name == kind) {
        auto all = creatures.families[static_cast<std::size_t>(f)].instances();
        const std::size_t first = k * instances_per_kind;
        if (first >= all.size()) return {};
        return all.subspan(first, std::min<std::size_t>(instances_per_kind, all.size() - first));
      }
      ++k;
    }
  }
  return {};
}

struct Found {
  const std::string* where = nullptr;
  const std::string* name = nullptr;
  bool hidden = false;
};

template <class Pool>
Found scan_pool(Pool& pool, const std::string& id) {
  for (auto& record : pool) {
    if (record.id == id) return {&record.location, &record.name};
  }
  return {};
}

Found scan_townsfolk(std::string_view kind) {
  for (TownsfolkRecord& t : townsfolk) {
    if (t.townsfolk_kind == kind) return {&t.townsfolk_room};
  }
  return {};
}

Found scan_creature(std::string_view kind, int letter) {
  auto instances = scanned_kind_instances(kind);
  if (letter >= static_cast<int>(instances.size())) return {};
  CreatureRecord& c = instances[static_cast<std::size_t>(letter)];
  return {&c.room, &c.name, c.hide_state != 1};
}

Found scan(const ListingTest& test, int letter) {
  const std::string id = kind_instance_id(test.id_base.empty() ? test.name : test.id_base, letter);
  switch (test.pool) {
    case ListedPool::weapon: return scan_pool(weapons, id);
    case ListedPool::armour: return scan_pool(armour_pieces, id);
    case ListedPool::shield: return scan_pool(shields, id);
    case ListedPool::clothes: return scan_pool(clothes, id);
    case ListedPool::jewellery: return scan_pool(jewellery, id);
    case ListedPool::gem: return scan_pool(gemstones, id);
    case ListedPool::container: return scan_pool(containers, id);
    case ListedPool::weapon_container: return scan_pool(weapon_containers, id);
    case ListedPool::light: return scan_pool(light_sources, id);
    case ListedPool::lockpick: return scan_pool(lockpicks, id);
    case ListedPool::healing: return scan_pool(healing_items, id);
    case ListedPool::junk: return scan_pool(junk_items, id);
    case ListedPool::recipe: return scan_pool(recipes, id);
    case ListedPool::chest: return scan_pool(chests, id);
    case ListedPool::quest_item: return {&quest_item.quest_item_place};
    case ListedPool::townsfolk: return scan_townsfolk(test.name);
    case ListedPool::farmer_trader: return {&farmer_trader.npc_room};
    case ListedPool::dragon: return {&dragon.npc_room};
    case ListedPool::creature: return scan_creature(test.name, letter);
    case ListedPool::villain: return {&corvin_slate_records.pool[0].room};
    default: return {};
  }
}

template <class Pool, class InUse>
void scan_mount(Listing& listing, const Pool& pool, std::string_view name, std::string_view suffix, InUse in_use) {
  bool here = false;
  bool used = false;
  for (const auto& mount : pool) {
    here = here || mount.location == world.location;
    used = used || in_use(mount);
  }
  if (!here) return;
  listing_state.listing_line_open = 2;
  add_plain_listing_entry(listing, ", a ");
  add_coloured_listing_entry(listing, std::string(name), "a");
  if (used) add_plain_listing_entry(listing, std::string(suffix));
}

void scan_test(Listing& listing, const ListingTest& test) {
  const auto driven = [](auto& m) { return m.driven == 2; };
  switch (test.pool) {
    case ListedPool::horse:
      return scan_mount(listing, horses, "horse", " which you are riding", [](auto& h) { return h.ridden == 2; });
    case ListedPool::caravan: return scan_mount(listing, trader_caravans, "caravan", " which you are driving", driven);
    case ListedPool::wagon: return scan_mount(listing, farmer_wagons, "wagon", " which you are driving", driven);
    default: break;
  }
  for (int letter = 0; letter < test.count; ++letter) {
    const Found found = scan(test, test.first + letter);
    if (!found.where || *found.where != world.location) continue;
    if (test.hidden_test && found.hidden) continue;
    listing_state.listing_line_open = 2;
    add_plain_listing_entry(listing, std::string(test.separator));
    const std::string name = test.own_name && found.name ? *found.name : std::string(test.name);
    add_coloured_listing_entry(listing, name, test.colour);
  }
}

// The whole line as the plain scan prints it (the townsfolk's comings and goings aside).
void scanned_room_contents() {
  print("Also here is");
  if (world.dark_room == "yes" && world.light == "none") return print(" nothing.\n");
  Listing listing;
  for (const ListingTest& test : listing_tests()) scan_test(listing, test);
  if (listing_state.listing_line_open != 2) return print(" nothing.\n");
  print_listing(listing);
  print(".");
}

// A world filled at random: a share of every pool in the player's room, twin ids and kinds, own names,
// hidden creatures, ridden and driven mounts, the lone figures here or elsewhere, and now and then darkness.
class RandomRoom {
 public:
  explicit RandomRoom(unsigned seed) : dice_(seed) {}

  void fill() {
    world.location = pick({"village square", "docking bay", "old mill"});
    world.zone = "proving grounds";  // no townsfolk come or go here
    density_ = pick({0.0, 0.02, 0.1, 0.4, 0.9});
    scatter(weapons);
    scatter(armour_pieces);
    scatter(shields);
    scatter(clothes);
    scatter(jewellery);
    scatter(gemstones);
    scatter(containers);
    scatter(weapon_containers);
    scatter(light_sources);
    scatter(lockpicks);
    scatter(healing_items);
    scatter(junk_items);
    scatter(recipes);
    scatter(chests);
    for (WeaponRecord& w : weapons) {
      if (chance(0.1)) w.name = "blade no " + std::to_string(roll(1000));
    }
    scatter_people();
    scatter_creatures();
    scatter_mounts();
    const bool dark = chance(0.05);
    world.dark_room = dark ? "yes" : "no";
    world.light = dark ? "none" : "lantern";
    listing_state.listing_line_open = chance(0.05) ? 2 : 1;
  }

 private:
  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(dice_); }
  template <class T>
  T pick(std::initializer_list<T> options) {
    return options.begin()[roll(static_cast<int>(options.size()))];
  }
  std::string place() {
    if (chance(density_)) return world.location;
    return pick<std::string>({"nowhere", "dead", "on player", "old mill", "village square", ""});
  }
  // Another record's id (or a townsperson's kind) copied over this one's: the test looks at the first only.
  template <class Pool, class Field>
  void maybe_twin(Pool& pool, Field field) {
    if (!chance(0.3)) return;
    const int n = static_cast<int>(pool.end() - pool.begin());
    auto& to = pool.begin()[roll(n)];
    to.*field = pool.begin()[roll(n)].*field;
  }
  template <class Pool>
  void scatter(Pool& pool) {
    for (auto& record : pool) record.location = place();
    maybe_twin(pool, &Pool::value_type::id);
  }
  void scatter_people() {
    for (TownsfolkRecord& t : townsfolk) t.townsfolk_room = place();
    maybe_twin(townsfolk, &TownsfolkRecord::townsfolk_kind);
    quest_item.quest_item_place = place();
    farmer_trader.npc_room = place();
    dragon.npc_room = place();
    corvin_slate_records.pool[0].room = place();
  }
  void scatter_creatures() {
    for (CreatureFamilyRecords& family : creatures.families) {
      for (CreatureRecord& c : family.instances()) {
        c.room = place();
        c.hide_state = pick({1, 1, 2, 3});
        if (chance(0.1)) c.name = "named " + std::to_string(roll(100));
      }
    }
  }
  void scatter_mounts() {
    for (HorseRecord& h : horses) {
      h.location = place();
      h.ridden = pick({1, 2});
    }
    for (TraderCaravanRecord& c : trader_caravans) {
      c.location = place();
      c.driven = pick({1, 1, 2});
    }
    for (FarmerWagonRecord& w : farmer_wagons) {
      w.location = place();
      w.driven = pick({1, 1, 2});
    }
  }

  std::mt19937 dice_;
  double density_ = 0;
};

class ListingReference : public harness::GameTest {
 protected:
  // What one routine printed on a console of its own, the listing line's state as given before it.
  template <class Fn>
  static std::vector<harness::Segment> printed(Fn routine, int line_open, int& line_open_after) {
    harness::ScriptedConsole own;
    platform::Console& before = platform::console();
    platform::set_console(&own);
    listing_state.listing_line_open = line_open;
    routine();
    line_open_after = listing_state.listing_line_open;
    platform::set_console(&before);
    return own.runs();
  }
  static std::string text_of(const std::vector<harness::Segment>& runs) {
    std::string text;
    for (const harness::Segment& run : runs) text += run.text + "{" + std::to_string(run.attribute) + "}";
    return text;
  }
};

TEST_F(ListingReference, EveryRandomRoomListsWhatThePlainScanLists) {
  RandomRoom room(4242);
  int non_empty = 0;
  for (int trial = 0; trial < 400; ++trial) {
    if (trial % 20 == 0) reset_world();
    room.fill();
    const int line_open = listing_state.listing_line_open;
    int open_now = 0;
    int open_scanned = 0;
    const auto now = printed([] { list_room_contents(); }, line_open, open_now);
    const auto scanned = printed(scanned_room_contents, line_open, open_scanned);
    ASSERT_EQ(text_of(now), text_of(scanned)) << "trial " << trial;
    ASSERT_EQ(open_now, open_scanned) << "trial " << trial;
    non_empty += now.size() > 2 ? 1 : 0;
  }
  EXPECT_GT(non_empty, 200);  // most rooms were not empty
}

TEST_F(ListingReference, KindsFindTheirInstancesAndFlagsAsTheTableScanDoes) {
  for (const CreatureKindRow& row : creature_kinds()) {
    const auto indexed = kind_instances(row.name);
    const auto scanned = scanned_kind_instances(row.name);
    EXPECT_EQ(indexed.data(), scanned.data()) << row.name;
    EXPECT_EQ(indexed.size(), scanned.size()) << row.name;
    EXPECT_NE(kind_engaged(row.name), nullptr) << row.name;
    EXPECT_FALSE(family_kinds(row.family).empty()) << row.name;
  }
  EXPECT_EQ(kind_instances("boss rat").size(), 1u);
  EXPECT_EQ(&kind_instances("huge spider").back(), &family_records(CreatureFamily::manimal).instances().back());
  for (std::string_view unknown : {"", "rat", "space rats", "Space rat", "corvin slate", "zzz"}) {
    EXPECT_TRUE(kind_instances(unknown).empty()) << unknown;
  }
  EXPECT_EQ(kind_engaged("corvin slate"), &corvin_slate_engaged);
  EXPECT_EQ(kind_engaged("spider"), nullptr);
  EXPECT_TRUE(family_kinds(CreatureFamily::corvin_slate).empty());
}

}  // namespace
