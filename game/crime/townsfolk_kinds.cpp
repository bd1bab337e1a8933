// The 36 townsfolk kinds that can be stalked and robbed, in the order every theft walks them, with their words.
#include "crime/townsfolk_kinds.h"

#include <array>

#include "world/people.h"

namespace {

// Lists the townsfolk kinds that can be stalked and robbed, and finds either a kind's fixed words
// or a living record of that kind. Each row holds the exact kind name, the pronoun for it and the
// full line printed when the stalk stops. That line is written out because it cannot be built from
// the name: three different farmers all stop as "the farmer". The row order matters to code that
// walks the kinds.
constexpr auto kinds = std::to_array<TownsfolkTheftKind>({
    {"elderly male villager", "him", "You stop stalking the elderly Thornwick villager male.\n"},
    {"elderly female villager", "her", "You stop stalking the elderly Thornwick villager female.\n"},
    {"teenage boy", "him", "You stop stalking the teenage boy.\n"},
    {"young man", "him", "You stop stalking the young man.\n"},
    {"young woman", "her", "You stop stalking the young woman.\n"},
    {"nobleman", "him", "You stop stalking the nobleman.\n"},
    {"noblewoman", "her", "You stop stalking the noblewoman.\n"},
    {"town guard", "him", "You stop stalking the town guard.\n"},
    {"night watchman", "him", "You stop stalking the night watchman.\n"},
    {"castle guard", "him", "You stop stalking the castle guard.\n"},
    {"spotty farmer", "him", "You stop stalking the farmer.\n"},
    {"tired farmer", "him", "You stop stalking the farmer.\n"},
    {"happy farmer", "him", "You stop stalking the farmer.\n"},
    {"baker", "her", "You stop stalking the baker.\n"},
    {"blacksmith apprentice", "him", "You stop stalking the blacksmith apprentice.\n"},
    {"excited merchant", "him", "You stop stalking the merchant.\n"},
    {"old merchant", "him", "You stop stalking the merchant.\n"},
    {"young merchant", "him", "You stop stalking the merchant.\n"},
    {"tall fisherman", "him", "You stop stalking the fisherman.\n"},
    {"small fisherman", "him", "You stop stalking the fisherman.\n"},
    {"bard", "her", "You stop stalking the bard.\n"},
    {"old beggar", "him", "You stop stalking the beggar.\n"},
    {"one legged beggar", "him", "You stop stalking the beggar.\n"},
    {"one armed beggar", "him", "You stop stalking the beggar.\n"},
    {"elderly priest", "him", "You stop stalking the priest.\n"},
    {"young priest", "her", "You stop stalking the priest.\n"},
    {"spotty teenage boy", "him", "You stop stalking the teenage boy.\n"},
    {"long haired teenage boy", "him", "You stop stalking the teenage boy.\n"},
    {"teenage girl", "her", "You stop stalking the teenage girl.\n"},
    {"handsome young man", "him", "You stop stalking the young man.\n"},
    {"ugly young man", "him", "You stop stalking the young man.\n"},
    {"beautiful young woman", "her", "You stop stalking the young woman.\n"},
    {"plain young woman", "her", "You stop stalking the young woman.\n"},
    {"old bearded servant", "them", "You stop stalking the servant.\n"},
    {"young female servant", "them", "You stop stalking the servant.\n"},
    {"middle aged male servant", "them", "You stop stalking the servant.\n"},
});
// Ties the table to the count of 36, so a row lost or added by accident stops the build.
static_assert(kinds.size() == 36);

}  // namespace

// Matches the whole name, so "farmer" alone finds nothing and gives null. A result points into the
// constant table: it stays valid for the whole run and must not be freed.
const TownsfolkTheftKind* townsfolk_theft_kind(std::string_view kind) {
  for (const TownsfolkTheftKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Gives the first record of the kind, wherever that person is, and null when there is none; a
// caller that cares about the room must check it. The pointer leads to the live record, so changes
// made through it, such as to the stalked mark that "steal target" looks for, are seen everywhere.
TownsfolkRecord* townsperson_of_kind(std::string_view kind) {
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == kind) return &t;
  return nullptr;
}
