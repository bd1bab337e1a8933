// The mages guild's lessons by the rank trained from: the words of power lardyk, aegert, ator and ilnum, and Apprentice.
#include "character/guild_lessons.h"
#include "world/guild_state.h"
#include "world/words_of_power.h"

namespace {

// Holds the mage guild's lessons as data: each is a sequence of short codes paired with text,
// broken up by pauses, and most end in a function that grants what the text promises. The table at
// the end ties each sequence and its function to a span of ranks, and mage_lessons hands that
// table out. Words taught in a text and flags set in its function must be kept in step by hand.
constexpr LessonPiece rank1[] = {
    {"", "sits you down opposite him and starts to talk to you whilst weaving his hands, in his\n"},
    {"", "lecture on the Prime Words. "},
    {"la",
     "The prime words are the primary words of power.\nThey represent Fire, Earth, Wind, Holy, Shadow and Spirit.\n"},
    lesson_pause,
    {"la",
     "Secondary and tertiary words are combined from the prime words. The better your skill in\n"
     "a word's prime power, the smaller the chance that a cast of it fails.\n"},
    lesson_pause,
    {"la", "Words of power are learned from guildmasters, from books and scrolls, and from old lore.\n"},
    {"e", "Your lecture goes on for a while, and you try to remember all you can.\n"},
    {"e", "You have been taught the word of power "},
    {"y", "lardyk"},
    {"e", ".\n"},
};
// A taught word sits in a piece of its own because it carries another code than the sentence
// around it. The blanks and full stops at the seams belong to the neighbouring pieces, so they
// must survive an edit.
constexpr LessonPiece rank2[] = {
    {"", "put his hands together in a strange symbol and tilts his head in a bow to you.\n"},
    {"la", "I will teach you a word of power, one that is available to only mages of your rank or higher.\n"},
    {"la", "Spellbooks hold many words, but some are kept by the guild alone.\n"},
    lesson_pause,
    {"la", "This word of power is available only to Mages of the guild that have attained rank two\nor higher."},
    {"la",
     " It summons a shield against all damage, for a limited amount.\n"
     "It can be cast again while your mana lasts, grows stronger with holy magic, and does not\n"
     "stack. Its reagent is medium dried meadowcress. The word\nof power is "},
    {"ly", "aegert"},
    {"la", ", may it serve you well.\n"},
};
constexpr LessonPiece rank3[] = {
    {"", "clasps your hand in a familiar handshake.\n"},
    {"la", "Today I will teach you of the power word Earth."},
    {"la", "\nEarth is the slowest of the prime powers, and the most patient.\n"},
    lesson_pause,
    {"", "The power word "},
    {"ly", "ator"},
    {"", " represents the earth and all its might. By itself it does not\n"},
    {"", "do much, but spoken with the word for shield it hardens your armour for a while.\n"},
    lesson_pause,
    {"", "The rest of the lesson continues with discussions on magecraft, how the weaves are cast and\n"},
    {"", "related discussion. You have learned the power word Ator.\n"},
};
// Announces two rewards, the title and the word, and learn_ilnum_and_apprentice has to grant both.
constexpr LessonPiece rank4[] = {
    {"", "put his hands together in a strange symbol and tilts his head in a bow to you.\n"},
    {"", "You have earned a new title - "},
    {"a", "Apprentice"},
    {"", ". You have proudly earned the right.\n"},
    {"", "Congratulations and wear it with pride. We will also spend this session teaching you about\n"},
    {"", "the prime power word "},
    {"ly", "ilnum"},
    {"", ". This power word by itself will restore\n"},
    {"", "some of your stamina. It can be cast in or out of combat.\n"},
    {"e", "Type "},
    {"y", "?titles"},
    {"e", " to see your list of available titles.\n"},
    lesson_pause,
    {"", "The rest of the lesson continues with discussions on magecraft, how the weaves are cast and\n"},
    {"", "related discussion. You have learned the power word Ilnum and earned the title Apprentice.\n"},
};
// Shared by many ranks, so it names no word or reward and speaks of "their" hands, where the
// earlier lessons say "his".
constexpr LessonPiece later[] = {
    {"", "puts their hands together in a strange symbol and tilts their head in a bow to you.\n"},
    lesson_pause,
};

// Plain assignment, as in the functions below, so taking a lesson twice leaves the same value.
void learn_lardyk() { magic_words.word_lardyk_known = 2; }
void learn_aegert() { magic_words.word_aegert_known = 2; }
void learn_ator() { magic_words.word_ator_known = 2; }
void learn_ilnum_and_apprentice() {
  magic_words.word_ilnum_known = 2;
  guilds.title_apprentice = 2;
}

// The first two numbers are the lowest and highest rank a lesson serves. Together the rows cover 1
// to 19 without gap or overlap: rank 4 gets the Apprentice lesson, and 5 already gets the general
// one, which has no function to call.
constexpr Lesson lessons[] = {
    {1, 1, rank1, learn_lardyk}, {2, 2, rank2, learn_aegert},
    {3, 3, rank3, learn_ator},   {4, 4, rank4, learn_ilnum_and_apprentice},
    {5, 19, later, nullptr},
};

}  // namespace

// The span merely points at the table and copies nothing. It stays valid for the whole run,
// because the array has static storage.
std::span<const Lesson> mage_lessons() { return lessons; }
