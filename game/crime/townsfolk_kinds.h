// The townsfolk kinds of stalking and pickpocketing: their pronoun and the words that end a stalk.
#pragma once

#include <span>
#include <string_view>

struct TownsfolkRecord;

struct TownsfolkTheftKind {
  std::string_view kind;
  std::string_view pronoun;  // "him", "her" or "them"
  std::string_view stop_text;
};

// The kind's row, or none for a name that is no such kind (a pet, a creature).
const TownsfolkTheftKind* townsfolk_theft_kind(std::string_view kind);
// The one record of the kind.
TownsfolkRecord* townsperson_of_kind(std::string_view kind);
