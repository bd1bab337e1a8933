// Looking at creatures: one routine over the description table for the ten families, the villain and the dragon.
#include <string>
#include <string_view>

#include "locations/creature_looks.h"
#include "locations/look_at.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Words the look-at command hands to a family that no kind of it answers to.
struct ExtraWord {
  std::string_view word;
  CreatureFamily family;
};
// Being listed makes the family take the word, so the command ends there, without a description,
// instead of going on to the later steps.
constexpr ExtraWord extra_words[] = {{"troll", CreatureFamily::troll}, {"ork noble", CreatureFamily::ork}};

// Walks a list separated by bars and compares whole entries: in "rat|big rat" the word "big rat"
// matches on the second pass, while "big" matches nothing. An empty list gives false.
bool has_word(std::string_view words, std::string_view word) {
  while (!words.empty()) {
    const auto bar = words.find('|');
    if (words.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) break;
    words.remove_prefix(bar + 1);
  }
  return false;
}

bool family_takes(CreatureFamily family, std::string_view word) {
  for (const CreatureLookRow& row : creature_look_rows()) {
    if (row.family == family && has_word(row.words, word)) return true;
  }
  for (const ExtraWord& extra : extra_words) {
    if (extra.family == family && extra.word == word) return true;
  }
  return false;
}

// The typed line, not the word, decides: only "look <kind>" and "l <kind>" describe.
std::string_view kind_word_of_line(std::string_view line) {
  // Only the first prefix is cut, so "look at rat" gives "at rat" and not "rat". A line with
  // neither prefix gives an empty view.
  if (line.starts_with("look ")) return line.substr(5);
  if (line.starts_with("l ")) return line.substr(2);
  return {};
}

// One creature of the kind in the player's room is enough; how many there are makes no difference.
bool kind_is_here(std::string_view kind) {
  for (const CreatureRecord& c : kind_instances(kind)) {
    if (c.room == world.location) return true;
  }
  return false;
}

// Several kinds may answer to the same typed word, so a kind that is not in the room is passed
// over and the search goes on. The first one present is described; if none is, nothing is printed.
void look_family(CreatureFamily family, std::string_view line) {
  const std::string_view typed = kind_word_of_line(line);
  for (const CreatureLookRow& row : creature_look_rows()) {
    if (row.family != family || !has_word(row.words, typed)) continue;
    if (kind_is_here(row.kind)) {
      print(row.text);
      return;
    }
  }
}

void look_corvin_slate(std::string_view line) {
  // The empty test must come first, since it guards the access to pool[0].
  const auto pool = corvin_slate_records.instances();
  if (pool.empty() || pool[0].room != world.location) {
    print("There is no Corvin Slate here.\n");
    return;
  }
  // The absence notice above answers any wording, but the description needs this exact line: "l
  // corvin slate" beside him prints nothing.
  if (line != "look corvin slate") return;
  print(
      "He looks occupied, muttering to himself whilst staring at the forcefield blocking the way east.\n"
      "You make out a few words, something about rewriting history, before the rest is lost.\n");
}

void look_huge_red_dragon() {
  print(
      "A massive red dragon towers before you, its scales shimmering like molten metal.\n"
      "Its eyes glow like embers in a dying fire, and they are fixed upon you.\n"
      "Great wings fold along its back and its long tail sweeps the ground, scattering stones.\n"
      "Heat rolls off its body in waves, and the air about it smells of smoke and scorched earth.\n");
}

constexpr CreatureFamily families[] = {CreatureFamily::rat,    CreatureFamily::goblin,   CreatureFamily::ork,
                                       CreatureFamily::troll,  CreatureFamily::undead,   CreatureFamily::cultist,
                                       CreatureFamily::demon,  CreatureFamily::humanoid, CreatureFamily::mbeast,
                                       CreatureFamily::manimal};

}  // namespace

// The word decides which routine takes the command, and the line decides what it prints. True is
// returned even when the family printed nothing, which keeps look_at_thing from going on to the
// any_item step or its closing message. Families are tried in table order, so the first to know a
// word keeps it.
bool look_at_creature(std::string_view word, std::string_view line) {
  for (CreatureFamily family : families) {
    if (family_takes(family, word)) {
      look_family(family, line);
      return true;
    }
  }
  if (word == "huge red dragon") {
    look_huge_red_dragon();
    return true;
  }
  if (word == "corvin slate") {
    look_corvin_slate(line);
    return true;
  }
  return false;
}
