// Lines 8551 to 11784: every jewellery record and every clothes record but the Thornwick cloak, fourteen lines each,
// in the file's four runs of kinds.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

// A kind's place here fixes its lines: three records of fourteen lines make 42 a kind, so entry i
// begins at 8551 + 42i, and the fifteen kinds end just before 9181.
constexpr std::array<std::string_view, 15> earrings_and_necklaces = {
    "silver leaf earrings",       "golden leaf earrings",       "small silver hoop earrings",
    "small golden hoop earrings", "small silver stud earrings", "small golden stud earrings",
    "ivory tooth earrings",       "bone hoop earrings",         "gem stud earrings",
    "silver leaf necklace",       "golden leaf necklace",       "thin silver necklace",
    "thin golden necklace",       "ivory tooth necklace",       "gem pendant necklace",
};
// The names must match the pool's kinds, since the record ids are built from them. Entry 20,
// "brown leather boots", begins at 9181 + 42 * 20 = 10021.
constexpr std::array<std::string_view, 28> garments = {
    "brown leather vest",        "brown leather jacket",      "black leather vest",        "black leather jacket",
    "white cotton shirt",        "blue cotton shirt",         "yellow cotton shirt",       "black cotton shirt",
    "brown leather skirt",       "brown leather trousers",    "black leather skirt",       "black leather trousers",
    "blue cotton skirt",         "blue cotton trousers",      "black cotton skirt",        "black cotton trousers",
    "white cotton skirt",        "white cotton trousers",     "brown leather thigh pouch", "black leather thigh pouch",
    "brown leather boots",       "black leather boots",       "fur-lined brown boots",     "fur-lined black boots",
    "sleek black leather boots", "sleek brown leather boots", "steel sollerets",           "blackened steel sollerets",
};
constexpr std::array<std::string_view, 16> rings = {
    "plain silver ring",
    "plain golden ring",
    "silver amethyst solitaire ring",
    "silver sapphire solitaire ring",
    "silver emerald solitaire ring",
    "silver ruby solitaire ring",
    "silver diamond solitaire ring",
    "plain iron ring",
    "simple wooden ring",
    "silver topaz solitaire ring",
    "gold amethyst solitaire ring",
    "gold sapphire solitaire ring",
    "gold emerald solitaire ring",
    "gold ruby solitaire ring",
    "gold diamond solitaire ring",
    "gold topaz solitaire ring",
};
// The last kind, entry 17, begins at 11029 + 42 * 17 = 11743, and its third record ends on 11784.
constexpr std::array<std::string_view, 18> robes = {
    "tattered robes",   "tattered hooded robes", "bloodied black robes", "bloodied white robes",
    "white robes",      "black robes",           "blue robes",           "red robes",
    "brown robes",      "green robes",           "purple robes",         "grey robes",
    "yellow robes",     "hooded black robes",    "hooded white robes",   "hooded blue robes",
    "hooded red robes", "hooded grey robes",
};

// The fourteen lines of one record: five ints, three places, six extra values.
template <auto& pool, class Record>
void record_rows(SchemaRows& r, const std::string& id) {
  // The order of these calls is the order of the lines within a record: size is its first line,
  // spare_value its fifth, the places its sixth to eighth and the enchantments its ninth to
  // fourteenth.
  field_of<pool, &Record::size>(r, K34, id);
  field_of<pool, &Record::weight>(r, K34, id);
  field_of<pool, &Record::durability>(r, K34, id);
  field_of<pool, &Record::value>(r, K34, id);
  field_of<pool, &Record::spare_value>(r, K34, id);
  all_locations_of<pool>(r, {id});
  array_of<pool, &Record::enchantments>(r, K34, id);
}

// The pool is a reference template argument, so it must be an object with static storage, and n is
// deduced from the array.
template <auto& pool, class Record, std::size_t n>
void run(SchemaRows& r, const std::array<std::string_view, n>& kinds) {
  // All three records of a kind are written before the next kind starts.
  for (std::string_view kind : kinds) {
    for (int letter = 0; letter < 3; ++letter) record_rows<pool, Record>(r, kind_instance_id(kind, letter));
  }
}

}  // namespace

void jewellery_clothes_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 8551);
  // Each starting line below equals the end of the run before it: 8551 + 15 * 42 = 9181, + 28 * 42
  // = 10357, + 16 * 42 = 11029, + 18 * 42 = 11785. Adding a kind to one list breaks this sum for
  // the runs after it.
  run<jewellery, JewelleryRecord>(r, earrings_and_necklaces);
  run<clothes, ClothesRecord>(r.at(9181), garments);
  run<jewellery, JewelleryRecord>(r.at(10357), rings);
  run<clothes, ClothesRecord>(r.at(11029), robes);
  r.at(11785);
}
