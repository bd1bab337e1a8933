// The clerics guild's lessons by the rank trained from: preaching, the words aegert and ilnum, preaching in the towns.
#include "character/guild_lessons.h"
#include "world/words_of_power.h"

namespace {

// Holds what a cleric is told and taught at each rank from 1 to 19. A lesson joins a range of
// ranks to a list of text pieces and, for two of the ranks, to a function that marks a word of
// power as known. The guild's shared lesson code gets the whole table through cleric_lessons. This
// opening line is shared by the lessons after the first, which has its own wording.
constexpr std::string_view sits = " sits you down opposite themselve and starts to talk to you.\n";

// One sentence runs on over several pieces, "and then ", "preach", " " and "to the", so their
// order and their spaces at the ends must be kept.
constexpr LessonPiece rank1[] = {
    {"", " sits you down opposite themselves and starts to talk to you.\n"},
    {"",
     "The gods have been watching your progress and are pleased with your dedication to the path of the cleric.\n"
     "It is time you learned to preach: to spread the word of the gods, gain their devotion\n"
     "and favour, and learn their lore as you do.\n"},
    {"e",
     "You spend a few hours discussing the importance of preaching, and how to use it to gain devotion \n"
     "and strengthen your connection to the gods. To preach, you will need to find a suitable location, a holy location, and then "},
    {"y", "preach"},
    {"", " "},
    {"", "to the\n"},
    {"e",
     "gathered crowd. Preaching is a way to gain devotion with the gods. A holy place gives more\n"
     "devotion, and each god grants a buff for the day to those who preach for them there. What\n"
     "you gain depends on your scholarship and the gods' power in the area. For now you can only\n"
     "preach at Thornwick Village.\n"},
    {"lr", "If you ask a cleric guildmaster about ranking up any bonus you have from preaching will be turned off.\n"},
};
constexpr LessonPiece rank2[] = {
    {"", sits},
    {"",
     "Your dedication to the path of the cleric has been unwavering, and you are now ready\n"
     "to learn the aegert spell, a powerful\n"
     "healing spell that will allow you to summon a shield about yourself.\n"},
};
constexpr LessonPiece rank3[] = {
    {"", sits},
    {"",
     "You have shown great dedication to the path of the cleric, and you may now preach\n"
     "at the other villages, for more devotion and a buff for the day by the god you preach for.\n"},
};
constexpr LessonPiece rank4[] = {
    {"", sits},
    {"",
     "Your dedication to the path of the cleric has been unwavering, and you are now ready\n"
     "to learn the ilnum spell, a powerful\n"
     "stamina restoration spell that will allow you to regain your energy.\n"},
    {"e",
     "If you already know the ilnum spell, you still gain a boost to its power instead. The boost\n"
     "to the ilnum spell increases with every two ranks up, and at rank 20 it will be a significant boost\n"
     "to the spell's stamina restoration power.\n"},
};
// The first piece ends without a line break; the second one starts with it.
constexpr LessonPiece rank8[] = {
    {"", sits},
    {"",
     "Congratulations brethen, you have reached a high enough rank within the clerics guild to preach in the towns."},
    {"", "\nPreaching in a town gives slightly better results than in a village.\n"},
};
// For ranks that bring nothing new, so the training still shows the guildmaster sitting down to
// talk.
constexpr LessonPiece plain[] = {{"", sits}};

// Storing 2 again changes nothing for a player who already knows the word, so repeating the lesson
// does no harm to the mark.
void learn_aegert() { magic_words.word_aegert_known = 2; }
void learn_ilnum() { magic_words.word_ilnum_known = 2; }

// The first two numbers are the lowest and highest rank a row serves. The ranges follow on without
// gap or overlap: rank 6 falls in 5 to 7 and gets the plain text, rank 8 has its own. A null
// function means no word is taught. A new lesson inside a range means splitting that range.
constexpr Lesson lessons[] = {
    {1, 1, rank1, nullptr}, {2, 2, rank2, learn_aegert}, {3, 3, rank3, nullptr},  {4, 4, rank4, learn_ilnum},
    {5, 7, plain, nullptr}, {8, 8, rank8, nullptr},      {9, 19, plain, nullptr},
};

}  // namespace

// The span only points at the table, which lives as long as the program, so callers may keep it.
std::span<const Lesson> cleric_lessons() { return lessons; }
