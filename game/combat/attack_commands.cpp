// The attack commands that open a fight from the main prompt: one word table per family, one routine over it.
#include <array>
#include <string>

#include "combat/combat_actions.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "commands/command_registry.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;
using W = std::string_view;

// Turns a typed attack line into an engaged creature and a combat round. The line is compared with
// the family's own words, then with its kind names and short words, and the first eligible
// creature in the player's room becomes current_creature and is marked as engaged.
// fight_started(family) carries the outcome between the steps: 1 after a failed try, 2 after an
// engagement, and round_or_line reads it to run the round or print the refusal. The command
// bindings reach this through one template instance per family, while corvin_slate has a separate
// path.
struct ShortWord {
  W word;
  W kind;
};

// Which kinds the family's own words scan.
enum class Scan { none, all_kinds, first_kind };

// A family word starts a scan over the kinds, while a short word stands for one kind. The kind in
// a short word must be spelled as in family_kind_names, or named_kind finds no index for it.
struct AttackWords {
  F family;
  std::span<const W> family_words;
  Scan scan;
  std::span<const ShortWord> short_words;
  W not_here;  // the line when nothing was engaged
};

constexpr W rat_words[] = {"attack rat", "att rat", "attack space rat", "att space rat"};
constexpr W goblin_words[] = {"attack goblin", "att goblin", "att gob", "attack space goblin", "att space goblin"};
constexpr W ork_words[] = {"attack ork", "att ork", "attack space ork", "att space ork"};
constexpr W troll_words[] = {"attack troll", "att troll", "att tro", "attack btc troll", "att btc troll"};
constexpr W cultist_words[] = {"attack cultist", "att cultist", "att cult"};

// Short words are compared with the whole line, so "att skel" does not catch "att skel mage" and
// the order of the entries has no effect.
constexpr ShortWord undead_short[] = {{"att zom", "zombie"},
                                      {"att shad", "shadow"},
                                      {"att gho", "ghoul"},
                                      {"att vamp spawn", "vampire spawn"},
                                      {"att skel", "skeleton"},
                                      {"att skel archer", "skeleton archer"},
                                      {"att skel mage", "skeleton mage"},
                                      {"att mum", "mummy"},
                                      {"att dea", "death knight"}};
constexpr ShortWord cultist_short[] = {
    {"att organ", "organ collector"}, {"att prophet", "dark prophet"}, {"att puppet", "puppet master"}};
constexpr ShortWord mbeast_short[] = {{"att g slime", "greater slime"},  {"att mino", "minotaur"},
                                      {"att garg", "gargoyle"},          {"att wolf", "werewolf"},
                                      {"att tree", "sentient tree"},     {"att hill", "hill giant"},
                                      {"att mountain", "mountain giant"}};
// A short word need not resemble its kind: "att d lord" selects "demon noble", and the line for a
// missing creature then prints the kind's name, not the typed word.
constexpr ShortWord demon_short[] = {{"att f sprite", "flame sprite"},        {"att hound", "hell hound"},
                                     {"att inf warrior", "infernal warrior"}, {"att stalker", "hell stalker"},
                                     {"att inf mage", "inferno mage"},        {"att d knight", "demon knight"},
                                     {"att abyss", "abyss sorcerer"},         {"att d lord", "demon noble"}};
constexpr ShortWord humanoid_short[] = {{"att d dwarf", "dark dwarf"}, {"att d elf", "dark elf"},
                                        {"att o brute", "ogre brute"}, {"att o warrior", "ogre warrior"},
                                        {"att o mage", "ogre mage"},   {"att o warlord", "ogre warlord"},
                                        {"att o king", "ogre king"}};
constexpr ShortWord manimal_short[] = {
    {"att boar", "angry boar"},  {"att bear", "raging bear"},   {"att d bear", "drop bear"},
    {"att tiger", "wild tiger"}, {"att croc", "ael crocodile"}, {"att serpent", "venom serpent"},
    {"att crab", "giant crab"},  {"att toad", "giant toad"},    {"att spider", "huge spider"}};

// In the order the main chain tests them; the villain's row is its own.
constexpr std::array<AttackWords, 10> families{{
    {F::rat, rat_words, Scan::all_kinds, {}, "There is no rat here."},
    {F::goblin, goblin_words, Scan::all_kinds, {}, "There is no goblin here."},
    {F::ork, ork_words, Scan::first_kind, {}, "There is no ork here."},
    {F::troll, troll_words, Scan::all_kinds, {}, "There is no troll here."},
    {F::undead, {}, Scan::none, undead_short, "There is no undead here."},
    {F::cultist, cultist_words, Scan::all_kinds, cultist_short, "There is no cultist here."},
    {F::mbeast, {}, Scan::none, mbeast_short, "There is no magical beast here."},
    {F::demon, {}, Scan::none, demon_short, "There is no demon here."},
    {F::humanoid, {}, Scan::none, humanoid_short, "There is no humanoid here."},
    {F::manimal, {}, Scan::none, manimal_short, "There is no manimal here."},
}};

const AttackWords& words_of(F family) {
  for (const AttackWords& w : families)
    if (w.family == family) return w;
  // A family without a row falls back to the rat words. corvin_slate has no row, and its command
  // does not come through here.
  return families[0];
}

// The kind a line names by "attack <kind>", "att <kind>" or a short word; -1 for none.
int named_kind(const AttackWords& w, std::string_view line) {
  const auto names = family_kind_names(w.family);
  for (std::size_t k = 0; k < names.size(); ++k)
    if (line == "attack " + std::string(names[k]) || line == "att " + std::string(names[k])) return static_cast<int>(k);
  // Short words are tried after the full names and yield an index into the same name list: "att
  // dea" gives "death knight", whose position among the undead names is returned.
  for (const ShortWord& s : w.short_words)
    if (s.word == line)
      for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == s.kind) return static_cast<int>(k);
  return -1;
}

CreatureRecord* free_in_room(F family, int kind) {
  // The boss rat may be picked even when present is already 1; for the other kinds such a record
  // is skipped, so a second attack command takes another creature of the kind or finds none.
  const bool boss = family_kind_names(family)[static_cast<std::size_t>(kind)] == "boss rat";
  for (CreatureRecord& r : kind_pool(family, kind))
    if (r.room == world.location && (boss || r.present != 1)) return &r;
  return nullptr;
}

// Works on current_creature, which the caller must have set just before.
void engage_current_creature() {
  CreatureRecord& r = *current_creature;
  r.present = 1;
  r.engaged = "yes";
  r.readiness += 10;
  // Readiness gains 10 but ends no lower than 10: 5 becomes 15, while -4 becomes 6 and is raised
  // to 10.
  if (r.readiness < 10) r.readiness = 10;
}

void kind_missing_line(std::string_view kind) {
  if (kind == "boss rat") print("There is no boss rat here.\n");
  else if (kind == "cave troll") print("There is no cave troll here not in combat, try cave face troll.\n");
  else print("There is no ", kind, " here not in combat, try face ", kind, ".\n");
}

}  // namespace

void attack_family_command(F family, std::string_view line) {
  const AttackWords& w = words_of(family);
  // Set before any test, so each early way out leaves 1 and a 2 from an earlier fight cannot start
  // a round.
  fight_started(family) = 1;
  int first = 0;
  int last = -1;
  bool family_word = false;
  for (W word : w.family_words)
    if (word == line) family_word = true;
  // A family word scans from kind 0 to the last one, or kind 0 alone for first_kind, as with the
  // orks. Rows with Scan::none have no family words, so they always take the other branch, where
  // both ends of the range are the one named kind.
  if (family_word) last = w.scan == Scan::first_kind ? 0 : static_cast<int>(family_kind_names(family).size()) - 1;
  else first = last = named_kind(w, line);
  // named_kind gave -1: nothing is printed here, and the caller prints the family's own line
  // because fight_started is still 1.
  if (last < 0) return;
  // Lower kind indexes win: a later kind is looked at only when no free creature of the earlier
  // ones is in the room.
  for (int k = first; k <= last; ++k)
    if (CreatureRecord* r = free_in_room(family, k)) {
      current_creature = r;
      engage_current_creature();
      player.engaged_with = std::string(traits(family).word);
      fight_started(family) = 2;
      return;
    }
  // Only a line that named a kind gets this message, and the caller's family line follows it.
  // After a family word the caller's line stands alone.
  if (!family_word) kind_missing_line(family_kind_names(family)[static_cast<std::size_t>(first)]);
}

// Uses the single record at pool[0] and does not test present, so repeating the command in the
// same room sets readiness back to 20 instead of adding to it.
void attack_corvin_slate_command() {
  CreatureRecord& corvin = corvin_slate_records.pool[0];
  if (corvin.room != world.location) {
    fight_started(F::corvin_slate) = 1;
    return;
  }
  corvin.present = 1;
  corvin.engaged = "yes";
  player.engaged_with = std::string(traits(F::corvin_slate).word);
  corvin.readiness = 20;
  fight_started(F::corvin_slate) = 2;
}

namespace {

// Prints the refusal itself, so a caller that gets true has only to stop. It is asked before any
// creature is touched, which keeps a seated player from engaging one.
bool sitting() {
  if (!fight_links().sitting_or_kneeling()) return false;
  print("You can't do that while sitting or kneeling.\n");
  return true;
}

// Must follow the family's attack command, which has just set fight_started to 1 or 2.
void round_or_line(F family, std::string_view not_here) {
  if (fight_started(family) == 2) combat_round(family);
  else print(not_here, "\n");
}

// The handler receives only the match, so the family is fixed as a template argument. It answers
// done even when the attack was refused, since a line has been printed by then.
template <F family>
RowResult family_row(const ChainMatch& m) {
  if (sitting()) return RowResult::done;
  attack_family_command(family, m.line);
  round_or_line(family, words_of(family).not_here);
  return RowResult::done;
}

RowResult corvin_row(const ChainMatch&) {
  if (sitting()) return RowResult::done;
  attack_corvin_slate_command();
  round_or_line(F::corvin_slate, "There is no corvin here.");
  return RowResult::done;
}

// A command name may mention one kind while its handler serves the whole family: the handler for
// "attack_zombie" picks the undead kind from the typed line.
const CommandBinding bindings[] = {
    {"attack_rat", family_row<F::rat>},
    {"attack_goblin", family_row<F::goblin>},
    {"attack_ork", family_row<F::ork>},
    {"attack_troll", family_row<F::troll>},
    {"attack_zombie", family_row<F::undead>},
    {"attack_cultist", family_row<F::cultist>},
    {"attack_slime", family_row<F::mbeast>},
    {"attack_imp", family_row<F::demon>},
    {"attack_bandit", family_row<F::humanoid>},
    {"attack_angry_boar", family_row<F::manimal>},
    {"attack_corvin", corvin_row},
};

}  // namespace
