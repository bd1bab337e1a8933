// The fighters guild's lessons by the rank trained from, with the grants the training itself sets.
#include "character/guild_lessons.h"
#include "character/titles.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// Holds the fighters guild's lesson texts and the table that ties each to a rank and, for some
// ranks, to a function that changes the player or guild state. A lesson is a run of pieces, each a
// short key with its text, and sentences are split wherever the key changes, so the spaces, commas
// and newlines at the seams belong to the text. fighter_lessons hands the table out; nothing here
// prints a lesson or calls a grant, which is left to the user of the span.
constexpr std::string_view later_opening =
    "You have trained well, but there is yet a long road to travel. Today we will discuss the\n";
// Breaks off in mid-sentence, so the piece after it has to carry on from "It is time", as the "you
// learned" of ranks 2 and 3 does.
constexpr std::string_view breathing_opening =
    "You have trained well, the guild is proud of you and watches your progress eagerly. It is time\n";

// The moves are named here as text alone. Combat recognises dances through its own routines, so
// changing a sequence in a lesson does not change the dance, and the two have to be edited
// together.
constexpr LessonPiece rank1[] = {
    {"la", "Today I taught you a new sword dance that is available only to ranked fighters.\n"},
    {"la", "Strike with a "},
    {"y", "jab"},
    {"la", ", then "},
    {"y", "parry"},
    {"la", ", "},
    {"y", "feint"},
    {"la", " and "},
    {"y", "jab"},
    {"la", " again. It only works when you are unbalanced\nor worse, and it is lost if you ever change class.\n"},
    {"", "You have earned a new sword dance - "},
    {"a", "Warriors Defence"},
    {"", ".\n"},
};
// lesson_pause is itself a piece and can stand anywhere in the run. The one at the end holds the
// lesson after its last line as well.
constexpr LessonPiece rank2[] = {
    {"la", breathing_opening},
    {"la", "you learned to breathe as a fighter breathes: slow and deep while the blades fly.\n"},
    lesson_pause,
    {"la", "Two dances come from this breathing.\n"},
    {"a", "Wind over Mountain"},
    {"la", ": "},
    {"y", "dodge, parry, dodge, parry"},
    {"la", ", and your evasion and balance\nare lifted. "},
    {"a", "Wolf Breathing"},
    {"la",
     ": the same moves, finished with greater balance, and your\nevasion and stamina are lifted. Each works once per combat.\n"},
    lesson_pause,
};
// The evasion gain described here is not applied by this table, whose row for rank 3 has no grant.
// Editing the text therefore has no effect on the player's numbers.
constexpr LessonPiece rank3[] = {
    {"la", breathing_opening},
    {"la", "you learned to keep your feet when the world is trying to knock you off them.\n"},
    lesson_pause,
    {"e", "Your next few hours is spent dodging daggers and other miscellaneous objects thrown at you.\n"},
    {"e", "You have gained a passive increase to your evasion, it will be lost if you change class.\n"},
    {"e", "Alongside the dagger dodging you also learned how to balance and defend yourself better.\n"},
    lesson_pause,
    {"la", "One more thing, the dance "},
    {"a", "Varelli's defence"},
    {"la", ":\n"},
    {"y", "jab, feint, feint, parry"},
    {"la", ", and you step onto better ground.\n"},
};
constexpr LessonPiece rank4[] = {
    {"", "The guildmaster pants, catching their breath"},
    {"la", ": By following these moves we have been practicing\n"},
    {"y", "dodge"},
    {"la", ", "},
    {"y", "parry"},
    {"la", ", "},
    {"y", "feint"},
    {"la", " and "},
    {"y", "thrust"},
    {"la", ", you wait for your foe to move a foot.\nAnd you will perform Monte Sarro's attack.\n"},
};
// later_opening ends with "discuss the", so the second piece must continue with a noun phrase,
// here "art of charging". The same holds for the other lessons that start with it.
constexpr LessonPiece rank5[] = {
    {"la", later_opening},
    {"la", "art of charging. Close the distance in one rush and let your weight carry the blow.\n"},
    {"e", "Note: This ability can only be used when a certain distance from your enemy.\n"},
};
// The text announces the title, but it is grant_warrior in the table row that records it, so the
// name printed here and the grant must be kept as a pair.
constexpr LessonPiece rank6[] = {
    {"la", later_opening},
    {"la", "importance of titles. A title tells friend and foe what you have made of yourself.\n"},
    {"e",
     "Titles also grant you access to certain areas of the guild and certain training opportunities\nthat are not available to lower ranked members.\n"},
    {"la", "I am granting you the right to use the guild title - "},
    {"a", "Warrior"},
    {"la", ". Wear it proudly.\n"},
};
constexpr LessonPiece rank7[] = {
    {"la", later_opening},
    {"la", "art of reckless charging, for when only brute force will do.\n"},
    {"e", "This move is performed by doing a "},
    {"y", "parry"},
    {"e", ", "},
    {"y", "charge"},
    {"e", " and "},
    {"y", "chop"},
    {"e", ".\n"},
    {"e", "It will give you a powerful attack boost and damage boost, but it will leave you very unbalanced.\n"},
};
// Named for its subject and not for a rank because the rows of ranks 8 and 10 both use it, so an
// edit shows up in both lessons. The starting bonus it describes reaches combat through the
// fighter_balance_bonus link and needs no grant.
constexpr LessonPiece balance_lesson[] = {
    {"la", later_opening},
    {"la", "importance of balance. A fighter off balance is a fighter on the ground.\n"},
    {"e",
     "As a fighter you are trained to maintain better balance than other classes,\nas such you start combat with a higher balance than other classes.\n"},
};
// Paired in the table with fighter_resistance_boost, which is not defined in this file, unlike the
// later boost of rank 16.
constexpr LessonPiece rank9[] = {
    {"la", later_opening},
    {"la", "trouble with magic. Steel is no use against a fireball you never learned to shrug off.\n"},
    lesson_pause,
    {"e", " opens a gate at the side of the Yourd and the general storekeeper, Drogan,\n"},
    {"e", "walks in. He procreeds to throw spells of fire, lightning, earth and all sorts at\n"},
    {"e", "you. By the end of the session you know your natural magic resistance has gone up.\n"},
    {"e", "You will lose this resistance if you change class.\n"},
};
constexpr LessonPiece rank11[] = {
    {"la", later_opening},
    {"la", "importance of titles once more, for you have earned another.\n"},
    {"e",
     "Titles also grant you access to certain areas of the guild and certain training opportunities\nthat are not available to lower ranked members.\n"},
    {"la", "I am granting you the right to use the guild title - "},
    {"a", "Slayer"},
    {"la", ". Wear it proudly.\n"},
};
// The text quotes the command as the player should type it, so it has to follow the word that the
// fight accepts if that is ever renamed. Ranks 14 and 18 quote their commands in the same way.
constexpr LessonPiece rank12[] = {
    {"la", later_opening},
    {"la", "art of defence roaring: a roar from the belly that steels you against the blows to come.\n"},
    {"e",
     "Note: This ability can only be used repeatedly, but drains your stamina, and it will not work if you are silenced\nor in an area where sound is dampened. To use this ability type "},
    {"y", "defence roar"},
    {"e", ".\n"},
};
constexpr LessonPiece rank13[] = {
    {"la", later_opening},
    {"la",
     "art of a new sword dance.\nAlvo was a legendary fighter who was known for his incredible speed and agility.\n"},
    {"la", "His tap goes "},
    {"y", "jab, chop, jab, feint"},
    {"la", ", and it lends you damage, attack, balance and evasion.\n"},
    {"", "You have earned a new sword dance - "},
    {"a", "Alvo's Tap"},
    {"", ".\n"},
};
constexpr LessonPiece rank14[] = {
    {"la", later_opening},
    {"la", "art of balance roaring: a roar that sets your feet as firm as the mountain.\n"},
    {"e",
     "Note: This ability can only be used repeatedly, but drains your stamina, and it will not work if you are silenced\nor in an area where sound is dampened. To use this ability type "},
    {"y", "balance roar"},
    {"e", ".\n"},
};
constexpr LessonPiece rank15[] = {
    {"la", later_opening},
    {"la", "importance of titles, for the guild now calls you "},
    {"a", "Veteran"},
    {"la", ". Wear it proudly.\n"},
};
// The four kinds of damage listed at the end are the four that second_resistance_boost raises, so
// a change to one calls for a change to the other.
constexpr LessonPiece rank16[] = {
    {"", " leads you into the training area and opens a door at the side of the yard and a cowled mage\n"},
    {"", "walks in. He procreeds to throw spells of fire, lightning, earth and all sorts at\n"},
    {"", "you. By the end of the session you know your natural resistances has gone up.\n"},
    {"e",
     "You have gained a resistance boost to wind, holy, shadow and spirit damage.\nThis will be lost if you change class.\n"},
};
constexpr LessonPiece rank17[] = {
    {"la", later_opening},
    {"la", "importance of balance, as a seasoned fighter knows it.\n"},
    {"e", "As a seasoned fighter you have gained a greater balance boost for the start of combat.\n"},
};
constexpr LessonPiece rank18[] = {
    {"la", later_opening},
    {"la",
     "power of the defence roar.\nThrough extra rigourous training and experience in combat your defence roar has become more powerful.\n"},
    {"e",
     "Note: This ability can only be used repeatedly, but drains your stamina, and it will not work if you are silenced\nor in an area where sound is dampened. To use this ability type "},
    {"y", "defence roar"},
    {"e", ".\n"},
};
constexpr LessonPiece rank19[] = {
    {"la", later_opening},
    {"la",
     "importance of titles.\nAnd through extra rigourous training and experience in combat your balance roar has become more powerful.\n"},
    {"la", "I am granting you the right to use the guild title - "},
    {"a", "Champion"},
    {"la", ". Wear it proudly.\n"},
};

// The title grants assign a fixed value, so running one again leaves the state as it was.
void grant_warrior() { guilds.title_warrior = 2; }
void grant_slayer() { guilds.title_slayer = 2; }
void grant_champion() { guilds.title_champion = 2; }
// Adds to the current values, unlike the title grants, so each call counts: a wind resistance of 3
// becomes 4, and 5 after a second call. The caller must run it once per training. The loss on
// changing class that the lesson mentions is not handled here, and whatever undoes the boost has
// to take off the same single point from all four.
void second_resistance_boost() {
  player.wind_resistance += 1;
  player.holy_resistance += 1;
  player.shadow_resistance += 1;
  player.spirit_resistance += 1;
}

// The ranks run from 1 to 19 without a gap, and both numbers of a row are the same, so each rank
// has exactly one row. The last column is the grant, where nullptr means that the lesson is text
// alone, so it must be tested before it is called.
constexpr Lesson lessons[] = {
    {1, 1, rank1, nullptr},
    {2, 2, rank2, nullptr},
    {3, 3, rank3, nullptr},
    {4, 4, rank4, nullptr},
    {5, 5, rank5, nullptr},
    {6, 6, rank6, grant_warrior},
    {7, 7, rank7, nullptr},
    {8, 8, balance_lesson, nullptr},
    {9, 9, rank9, fighter_resistance_boost},
    {10, 10, balance_lesson, nullptr},
    {11, 11, rank11, grant_slayer},
    {12, 12, rank12, nullptr},
    {13, 13, rank13, nullptr},
    {14, 14, rank14, nullptr},
    {15, 15, rank15, nullptr},
    {16, 16, rank16, second_resistance_boost},
    {17, 17, rank17, nullptr},
    {18, 18, rank18, nullptr},
    {19, 19, rank19, grant_champion},
};

}  // namespace

// Returns a view of the constant table and not a copy, so it stays valid for the whole run. Its
// length comes from the array, and a row added above is included without any change here.
std::span<const Lesson> fighter_lessons() { return lessons; }
