// The rogues guild's lessons by the rank trained from, with the soul powers and titles each teaches.
#include "character/guild_lessons.h"
#include "character/soul_powers.h"
#include "world/guild_state.h"

namespace {

// Holds the rogues' training texts and rewards as constant data. Each rankN array is one talk, cut
// into pieces wherever the style code in front of the text changes, and the lessons table joins a
// talk to the rank it is trained from and to a function that records what was taught, or nullptr.
// Callers get the table through rogue_lessons(); the flags end up in the globals souls and guilds,
// each set to 2. A talk and its function are linked only by their row, so a change to one usually
// calls for a change to the other.
constexpr LessonPiece rank_line{"bw", "You have gained a rank within the rogues guild.\n"};
// Added to the talks of ranks 2, 8, 9 and 15; the other soul power lessons do without it.
constexpr LessonPiece soul_note{"e",
                                "Note: When you talk to rogue guild masters all your soul abilities will turn off.\n"};
// Starts with a blank and a verb, so the subject of the sentence has to be on the line already.
constexpr std::string_view finger = " clasps your hand with his little finger sticking out.\n";
constexpr std::string_view wiggle = " clasps your hand with his little finger sticking out and wiggles it.\n";

// Blanks and line breaks belong to the pieces themselves: "then " ends with the blank that parts
// it from "stalk". When rewording a piece, check both of its neighbours.
constexpr LessonPiece rank1[] = {
    {"", " sits you down opposite him and starts to talk to you whilst weaving his hands in thieves cant.\n"},
    {"la", "Hiding is the first art of our trade.\nTo rob someone, hide, then "},
    {"y", "stalk"},
    {"la", " your mark, and then "},
    {"y", "steal <npc target>"},
    {"la", " from them.\n"},
    rank_line,
};
constexpr LessonPiece rank2[] = {
    {"", " clasps your hand in a familiar handshake.\n"},
    {"la", "I will teach you a soul power: "},
    {"ly", "soul silence"},
    {"la", ". It helps you hide and sneak,\nonce per day, for an hour. While hidden you may also "},
    {"y", "slip <item>"},
    {"la", " to stow an item unseen.\n"},
    {"e", "Note: Soul abilities grow with your rank.\n"},
    soul_note,
    rank_line,
};
// The first sentence is written out here and not taken from finger, so an edit to finger does not
// reach it. The recipe is only told: the row for rank 3 has nullptr and records nothing.
constexpr LessonPiece rank3[] = {
    {"", " clasps your hand with his little finger sticking out.\n"},
    {"la", "I will teach you a new poison recipe, one that is available to only rogues of your rank or higher.\n"},
    {"la",
     "In the cauldron stir, add raw gloomwort, do any step, add powdered crimson vine, and end\n"
     "with any step you like: the poison comes out with a better potency.\n"},
    {"e", "Note: This is a rogue specific recipe. Rogue bonuses will not be added if you change class.\n"},
    rank_line,
};
constexpr LessonPiece rank4[] = {
    {"", finger},
    {"la", "Your next soul power is "},
    {"y", "soul tinkerer"},
    {"la", ". It lends your lockpicking and disarming a steadier\nhand, once per day, for an hour.\n"},
    rank_line,
};
constexpr LessonPiece rank5[] = {
    {"", " shakes your hand and congratulates you on your new guild rank.\n"},
    {"la", "Guards remember faces. Ask any rogues guildmaster "},
    {"y", "?wanted"},
    {"la", " and we will tell you\nhow wanted you are. And type "},
    {"y", "?soul"},
    {"la", " to check your soul powers and their timers.\n"},
    rank_line,
};
// The title named here is granted by title_sneak in the same row of the table.
constexpr LessonPiece rank6[] = {
    {"", " clasps your hand with their little finger sticking out.\n"},
    {"", "You have earned a new title - "},
    {"a", "Sneak\n"},
    {"la", "Wear it and your hiding and sneaking will be the better for it.\n"},
    {"e", "Type "},
    {"y", "?titles"},
    {"e", " to see your list of available titles.\n"},
    rank_line,
};
// One of the town-bound lessons: training_gate of the rogues guild lets rank 7 train only in the
// room of tayla.
constexpr LessonPiece rank7[] = {
    {"", " sits you down opposite him and starts to talk to you whilst weaving his hands,\n"},
    {"la", "there is a sword dance only rogues can do:\n"},
    {"y", "backstab, feint, jab, thrust"},
    {"la", ". They call it Shadows Impale.\n"},
    rank_line,
};
constexpr LessonPiece rank8[] = {
    {"", " clasps your hand in a familiar handshake.\n"},
    {"la", "Your next soul power is "},
    {"ly", "soul disguise"},
    {"la", ". It hides who you are from the guards,\nfor two hours to begin with.\n"},
    soul_note,
    rank_line,
};
// Training from rank 9 is bound to the room of galak, as are ranks 13 and 17.
constexpr LessonPiece rank9[] = {
    {"", wiggle},
    {"la", "Your next soul power is "},
    {"ly", "soul alchemy"},
    {"la", ". It sharpens your alchemy.\n"},
    soul_note,
    rank_line,
};
constexpr LessonPiece rank10[] = {
    {"", wiggle},        {"la", "Your next soul power is "},
    {"ly", "soul eyes"}, {"la", ". It sharpens your sight and lets you see in the dark.\n"},
    rank_line,
};
// Training from rank 11 is bound to the room of ernie, as is rank 19.
constexpr LessonPiece rank11[] = {
    {"", finger},
    {"la", "Your next soul power is "},
    {"ly", "soul resist"},
    {"la", ". It hardens you against poison, shadow,\nlightning and spirit.\n"},
    rank_line,
};
constexpr LessonPiece rank12[] = {
    {"", finger},       {"", "You have earned a new title - "},
    {"a", "Footpad\n"}, {"la", "With it the black market will open its doors to you.\n"},
    rank_line,
};
constexpr LessonPiece rank13[] = {
    {"", finger},
    {"la", "Your next soul power is "},
    {"ly", "soul thief"},
    {"la", ". It makes your fingers lighter when you steal,\nonce per day.\n"},
    rank_line,
};
// Opens the alchemy rooms in words only; its row has nullptr, so no flag is set by this lesson.
constexpr LessonPiece rank14[] = {
    {"", finger},
    {"la", "You may now use the guild's specialist alchemy rooms.\n"},
    {"e", "Note: This is a rogue specific area. You will gain alchemy bonuses when using it.\n"},
    rank_line,
};
constexpr LessonPiece rank15[] = {
    {"", finger},
    {"la", "Your next soul power is "},
    {"ly", "soul stabber"},
    {"la", ". It drives your backstab deeper, for about five\nminutes, several times a day.\n"},
    soul_note,
    rank_line,
};
// Has no rank_line, so the talk itself does not announce the new rank. The same holds for rank19
// and rank20.
constexpr LessonPiece rank16[] = {
    {"", finger},
    {"la", "Your next soul power is "},
    {"ly", "soul shadow"},
    {"la", ". While you are hidden it strengthens\nyour shadow magic, once per day.\n"},
};
// Speaks of stronger powers, but its row has nullptr: nothing in souls is written by this
// training.
constexpr LessonPiece rank17[] = {
    {"", finger},
    {"la", "Your soul resist and soul disguise have grown stronger.\n"},
    rank_line,
};
constexpr LessonPiece rank18[] = {
    {"", wiggle},
    {"la", "The sword dance "},
    {"lr", "Shadow Strike"},
    {"la", ": a "},
    {"y", "dodge"},
    {"la", ", then any shadow magic, then a "},
    {"ly", "backstab"},
    {"la", ".\n"},
    {"", finger},
    rank_line,
};
constexpr LessonPiece rank19[] = {
    {"", finger},
    {"la", "Your last soul power is "},
    {"ly", "soul combat"},
    {"la", ". It lifts your weapon skills, your hits,\nyour damage and your evasion, once per day.\n"},
};
// The last talk is the handshake alone, with no reward and no rank line.
constexpr LessonPiece rank20[] = {{"", finger}};

// The learn functions take no arguments and write a fixed 2, so they all fit the table's function
// column and a repeated lesson leaves the flag as it was.
void learn_silence() { souls.soul_silence_learned = 2; }
void learn_tinkerer() { souls.soul_tinkerer_learned = 2; }
// Runs with the training from rank 6. rogue_titles_unlock grants the same title from rank 7, the
// rank that training leads to, so the two places have to be changed together.
void title_sneak() { guilds.title_sneak = 2; }
void learn_disguise() { souls.soul_disguise_learned = 2; }
void learn_alchemy() { souls.soul_alchemy_learned = 2; }
void learn_eyes() { souls.soul_eyes_learned = 2; }
void learn_resist() { souls.soul_resist_learned = 2; }
// Pairs with the test for a rank above 12 in rogue_titles_unlock: training from 12 leads to 13,
// where that test first holds.
void title_footpad() { guilds.title_footpad = 2; }
void learn_thief() { souls.soul_thief_learned = 2; }
void learn_stabber() { souls.soul_stabber_learned = 2; }
void learn_shadow() { souls.soul_shadow_learned = 2; }
void learn_combat() { souls.soul_combat_learned = 2; }

// One row for each rank from 1 to 20, in order and without gaps, with the same number in both rank
// columns; ranks 0 and 21 have none. The row for 12, for example, prints rank12, which names the
// title Footpad, and title_footpad then sets the flag for it.
constexpr Lesson lessons[] = {
    {1, 1, rank1, nullptr},         {2, 2, rank2, learn_silence},   {3, 3, rank3, nullptr},
    {4, 4, rank4, learn_tinkerer},  {5, 5, rank5, nullptr},         {6, 6, rank6, title_sneak},
    {7, 7, rank7, nullptr},         {8, 8, rank8, learn_disguise},  {9, 9, rank9, learn_alchemy},
    {10, 10, rank10, learn_eyes},   {11, 11, rank11, learn_resist}, {12, 12, rank12, title_footpad},
    {13, 13, rank13, learn_thief},  {14, 14, rank14, nullptr},      {15, 15, rank15, learn_stabber},
    {16, 16, rank16, learn_shadow}, {17, 17, rank17, nullptr},      {18, 18, rank18, nullptr},
    {19, 19, rank19, learn_combat}, {20, 20, rank20, nullptr},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
// Its length comes from the array, so a new row needs no count to be changed.
std::span<const Lesson> rogue_lessons() { return lessons; }
