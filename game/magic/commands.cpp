// The magic and religion rows of the command chain: spells, words, devotion, prayers, preaching, services and the book.
#include "commands/command_registry.h"
#include "magic/casting.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Binds the magic and religion command keys to their routines. Each row pairs a key with an
// instance of run, which ignores the match, calls the routine named as its template argument and
// reports the command as done.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

void unlock_ator() {
  magic_words.word_ator_known = 2;
  print("Word of Power: Ator unlocked.\n");
}

// Compared afresh on each call, so the condition follows the book if its location changes. It is
// attached to the reading row only.
bool where_the_book_lies() { return world.location == book_of_gods.location; }

const CommandBinding rows[] = {
    {"hndf2", run<unlock_ator>},
    {"get_occult_tome", run<read_occult_tome>},
    {"heal_wounds", run<heal_wounds_service>},
    {"read_book_of_gods", run<read_book_of_gods>, where_the_book_lies},
    {"cast_spell", run<cast_spell_command>},
    {"q_power", run<power_command>},
    {"cancel_shield", run<cancel_shield>},
    {"q_devotion", run<show_devotion>},
    {"preach", run<preach_command>},
    {"pray", run<pray_dispatch>},
    {"pray_to_gods", run<shrine_prayer>},
    {"remove_curse", run<remove_curse_command>},
    {"donate", run<donate_command>},
    {"q_donate", run<donate_help>},
};

}  // namespace
