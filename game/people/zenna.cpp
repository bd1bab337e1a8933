// Priestess Zenna in the Thornwick chapel: her twelve topics and the one answer she takes.
#include <string_view>

#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/dialogues.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Runs one exchange of question and answer with the priestess. The replies are constant arrays of
// pieces, and a table ties each to a menu number, a keyword and a menu label. The command binding
// calls a small row function, which calls talk_priestess; that prints the menu from the table,
// reads one line and searches the same table for the reply. Menu and matching share the table, so
// a new topic needs only its pieces and a row.
constexpr Piece village[] = {{"lb",
                              "Thornwick is a small, quiet village inside the old thornwick woods,\n"
                              "with a few shops and an inn. The villagers are friendly, if a bit superstitious.\n"}};
constexpr Piece chapel[] = {
    {"lb",
     "The chapel is a place of worship and healing. I hold my services\n"
     "here and offer healing to those in need. Anyone seeking solace or guidance is welcome.\n"}};
constexpr Piece healing[] = {
    {"lb",
     "I can heal wounds and cure ailments, I have a variety of healing spells and abilities at my "
     "disposal. If you are injured or sick, I can help you recover.\n"}};
constexpr Piece gods[] = {
    {"lb",
     "The gods are powerful beings that watch over us all. They can be\n"
     "benevolent or malevolent, depending on how they are treated. I worship the god of light,\n"
     "others worship other gods.\n"},
    {"e", "There is a book in the chapel that contains information about the gods, you can read it to learn more.\n"}};
// The sentence is cut where the tag changes, so that the command to type stands in a piece of its
// own. The blank before the command has to stay at the end of the first piece, or the words would
// run together.
constexpr Piece joining[] = {
    {"lb",
     "To join the clerics guild, you need to prove your devotion to the gods and your willingness to "
     "serve. You can do this by improving the relevant skills and then "},
    {"y", "join clerics guild"},
    {"lb", ".\n"}};
constexpr Piece praying[] = {
    {"lb",
     "Praying is a way to communicate with the gods, you can ask for their guidance, blessings, or "
     "assistance. To pray, just type "},
    {"y", "pray"},
    {"lb", ".\n"},
    {"e", "You can pray during combat or out of combat, with varying results. Praying uses up devotion.\n"}};
constexpr Piece preaching[] = {
    {"lb",
     "Preaching is a way to spread the word of the gods and gain their favor, you can preach to the "
     "villagers and earn their devotion. To preach, just type "},
    {"y", "preach"},
    {"lb", ".\n"},
    {"e",
     "Preaching can only be done once per day, and you need to be in a location with people around to "
     "preach. Preaching gives a boost to your devotion and a small buff for the day depending on the god "
     "you preached to.\n"}};
constexpr Piece blessing[] = {
    {"lb",
     "Blessings are gifts the gods bestow. They can raise your stats, give\n"
     "you resistance to some kinds of damage, or even make you invincible for a short while.\n"
     "To receive a blessing, just type "},
    {"y", "pray"},
    {"lb", " when you are in a holy location such as a chapel or church.\n"},
    {"e", "Blessings can only be gained once per day.\n"}};
constexpr Piece curses[] = {{"lb",
                             "Curses are the opposite of blessings. They can lower your stats,\n"
                             "leave you open to some kinds of damage, or even blind you for a short while.\n"
                             "I can cure curses for a small fee, just type "},
                            {"y", "remove curse"},
                            {"lb", ".\n"}};
constexpr Piece devotion[] = {
    {"lb",
     "Devotion is a measure of your dedication to the gods, it can be increased by preaching, and "
     "donating to the gods. Devotion acts as a resource for prayers, and it also affects the power of "
     "your prayers and the favour of the gods.\n"}};
constexpr Piece god_power[] = {
    {"lb",
     "A god's power is determined by how much you have preached to them, donated to them, or done other "
     "tasks related to them. The more you have done these things, the more powerful they become, and the "
     "stronger the buffs they can provide when you pray to them.\n"
     "You should also be aware that a gods power is localized. So whereas a god might be powerful in the "
     "thornwick area, somewhere else another god might be more favoured.\n"}};
constexpr Piece clerics[] = {
    {"lb",
     "Being a cleric is a noble profession. We serve the gods and help\n"
     "those in need, with healing and support, and we are not without strength in a fight. If\n"
     "you wish to become one, I will guide you.\n"}};

// A row can be chosen by number or by keyword; shown is only printed and is never compared with
// the answer.
struct Topic {
  std::string_view number;
  std::string_view keyword;
  std::string_view shown;
  Pieces reply;
};

// Rows appear in the menu in this order, but the numbers are plain text and not worked out from
// the position, so moving or inserting a row means renumbering by hand. Numbers and keywords must
// stay unique, because the first row that matches wins.
constexpr Topic topics[] = {
    {"1", "thornwick village", "Thornwick village.", village},
    {"2", "the chapel", "The chapel.", chapel},
    {"3", "healing", "Healing.", healing},
    {"4", "the gods", "The gods.", gods},
    {"5", "joining clerics guild", "Joining clerics guild.", joining},
    {"6", "praying", "Praying.", praying},
    {"7", "preaching", "Preaching.", preaching},
    {"8", "blessing", "Blessing.", blessing},
    {"9", "curses", "Curses.", curses},
    {"10", "devotion", "Devotion.", devotion},
    {"11", "a gods power", "A gods power.", god_power},
    {"12", "being a cleric", "Being a cleric.", clerics},
};

// Compares the two places afresh at each call, so the result follows when either of them changes.
bool zenna_here() { return priestess.npc_room == world.location; }

// The match is ignored, as the talk needs nothing from the typed command. The result is done even
// when the answer fitted no topic.
RowResult priestess_row(const ChainMatch&) {
  talk_priestess();
  return RowResult::done;
}

// This object's construction is the only link here between the command name and the two functions.
const CommandBinding bind_priestess("talk_to_priestess", priestess_row, zenna_here);

}  // namespace

void talk_priestess() {
  print("Priestess Zenna says: ",
        dye_light_aqua("Welcome to the chapel, I am the local cleric guildmaster, here to assist you with any "
                       "spiritual needs or guidance."),
        "\n", "What do you want to ask Zenna about?\n");
  // The number is copied into a string first because a string_view cannot be joined to a literal
  // with a plus. The tenth row prints as "10. Devotion."
  for (const Topic& t : topics) print(dye_yellow(std::string(t.number) + ". "), t.shown, "\n");
  show_prompt();
  // An empty line, which the terminal console also returns on a wake-up, equals no number or
  // keyword, so the talk ends without a reply. Exceptions for the end of input are not caught here
  // and leave the function.
  const std::string answer = platform::console().read_line();
  for (const Topic& t : topics) {
    // The whole answer must be equal, case included: "10" does not pick row 1, and "healing" is
    // found while "Healing." is not.
    if (answer != t.number && answer != t.keyword) continue;
    print(dye_light_aqua("Priestess Zenna says: "));
    say_pieces(t.reply);
    return;
  }
}
