// The eleven chapters of the Book of the Gods, one per god in menu order, and the two words of power they teach.
#include "magic/book_of_gods.h"

namespace {

// Each entry is positional: menu line, main text, lesson text, pointer to the flag for the learned
// word, and the word itself. Several of these are plain strings, so swapping two would still
// compile. Only Kydral (index 1) and Ele (index 8) teach a word; the other nine hold an empty
// lesson, a null member pointer and an empty word, so the pointer must be checked before use. The
// two teaching texts lack a final newline because their lessons begin with one, and each lesson
// ends in a space so that the word can follow directly. The member pointer names a field, not a
// player's state, which keeps the table constant.
constexpr std::array<BookChapter, 11> chapters{{
    {"Naej-cul (father of the gods, cosmic order)\n",
     "Naej-cul is the father of the gods, and the god of cosmic order. He is opposed by Laros, the god of\n"
     "shadows, deception and oblivion, who would unmake the order his father laid down.\n"
     "He is drawn as an old man of endless height, his beard a river of stars, his eyes suns.\n"
     "His followers are judges, scholars and keepers of law, who value duty and a promise kept.\n"
     "His power is strongest in the old village chapels, where the bells still ring the hours,\n"
     "and weakest where thieves gather in the dark streets of the great towns.\n",
     "", nullptr, ""},
    {"Kydral (healing, restoration)\n",
     "Kydral is the god of healing and restoration. He is opposed by Eloj, the god of death, entropy, and\n"
     "undeath, whose touch he undoes wherever he walks.\n"
     "He is shown as a gentle man in white, with a bowl of clear water and a sprig of herbs.\n"
     "His followers are healers, midwives and herbalists, who value mercy, care and patience.\n"
     "His power is strongest in Thornwick, where the sick were once cured at the chapel door,\n"
     "and weakest in the catacombs of Orlan, where the dead do not rest.",
     "\nIt is written that the faithful of Kydral were given a hidden power: a word that mends the\n"
     "flesh when it is spoken with a calm mind and an open hand. You read the word over and over\n"
     "until it settles in your thoughts. You have learned the word of power ",
     &MagicWordsState::word_lardyk_known, "lardyk"},
    {"Ori (light, protection, hope)\n",
     "Ori is the god of light, protection, and hope. She is opposed by Laros, the god of shadows, deception,\n"
     "and oblivion, whose darkness her light was kindled to hold back.\n"
     "She is drawn in silver armour, a lantern raised high and a shield of dawn upon her arm.\n"
     "Her followers are guards, paladins and all who keep watch, who value faith and hope.\n"
     "Her power is strongest in the churches of Esora and Yarom, where her lamps never go out,\n"
     "and weakest in the shadowed alleys of Tenate, where the followers of Laros meet.\n",
     "", nullptr, ""},
    {"Opulentus (wealth, abundance, prosperity)\n",
     "Opulentus is the god of wealth, abundance, and prosperity. He is opposed by Sacri, the goddess of\n"
     "poverty, deprivation, and suffering, who teaches that riches are a chain.\n"
     "He is drawn as a broad, laughing man in gold robes, coins spilling from his open palms.\n"
     "His followers are merchants, traders and bankers, who value a fair deal and a full purse.\n"
     "His power is strongest at the Esu trading post, where the caravans meet,\n"
     "and weakest in the poor quarters of the towns, where Sacri is prayed to.\n",
     "", nullptr, ""},
    {"Fenimyr (honour, duty, courage)\n",
     "Fenimyr is the god of honour, duty, and courage. He is opposed by Ele, the god of fear, terror, and\n"
     "paralysis, who steals the courage from the hearts of warriors.\n"
     "He is drawn as a scarred warrior with a plain sword, standing at the head of the line.\n"
     "His followers are soldiers and knights of every guild, who value their word and comrades.\n"
     "His power is strongest in Tenate, where the guilds of arms train,\n"
     "and weakest in the lonely wilds, where fear walks beside every traveller.\n",
     "", nullptr, ""},
    {"Eliyent (magic, arcane knowledge, mystery)\n",
     "Eliyent is the goddess of magic, arcane knowledge, and mystery. She is opposed by Ele, the god of fear,\n"
     "terror and paralysis, whose dread silences the words of power in a caster's mouth.\n"
     "She is drawn veiled in violet, with runes that glow and fade upon her outstretched hands.\n"
     "Her followers are mages, sorcerers and seekers of lore, who value study and a steady mind.\n"
     "Her power is strongest in Tenate, where the mages guild keeps its libraries,\n"
     "and weakest in the deep swamps, where the old terrors of Ele still linger.\n",
     "", nullptr, ""},
    {"Baelog (hunting, nature)\n",
     "Baelog is the god of hunting and nature. He is opposed by Eloj, the god of death, entropy, and undeath.\n"
     "He hunts the walking dead, for they are a wrong against the living wild.\n"
     "He is drawn as a tall hunter with antlers in his hair, a longbow and a wolf at his side.\n"
     "His followers are hunters, trappers and woodsmen, who value a clean shot and the seasons.\n"
     "His power is strongest in the villages of Alysi and Dengin, close to the woods and hills,\n"
     "and weakest in the towns, where the wild has been walled out.\n",
     "", nullptr, ""},
    {"Laros (shadows, deception, oblivion)\n",
     "Laros is the god of shadows, deception, and oblivion. He is the primary opponent of Naej-cul (cosmic\n"
     "order) and of Ori (light and protection), whose order and light he would see swallowed.\n"
     "He is drawn as a faceless figure in a cloak of smoke, a knife hidden in every fold.\n"
     "His followers are thieves, spies and the forgotten, who value secrets and a quiet step.\n"
     "His power is strongest in the back streets of Tenate and Orlan,\n"
     "and weakest in the chapels of the villages, where the lamps of Ori burn all night.\n",
     "", nullptr, ""},
    {"Ele (fear, terror, paralysis)\n",
     "Ele is the god of fear, terror, and paralysis. He is the primary opponent of Fenimyr (honour and\n"
     "courage) and of Eliyent (magic and mystery), whose courage and whose spells he freezes.\n"
     "He is drawn as a pale shape of staring eyes, and those who look upon him cannot move.\n"
     "His followers are few and they hide, for they value the power of dread over others.\n"
     "His power is strongest in the swamps and the dark woods, where travellers feel watched,\n"
     "and weakest where warriors gather and the lamps of magic burn brightly.",
     "\nIt is said that those who master their own fear can move faster than fear itself, and that\n"
     "Ele once whispered a word that quickens the body. It is written at the foot of the page.\n"
     "You have learned the word of power ",
     &MagicWordsState::word_vexar_known, "vexar"},
    {"Eloj (death, entropy, undeath)\n",
     "Eloj is the god of death, entropy, and undeath. He is the primary opponent of Kydral (healing and\n"
     "restoration) and of Baelog (hunting and nature), whose living things he claims in the end.\n"
     "He is drawn as a hooded skeleton holding an hourglass whose sand never stops running.\n"
     "His followers are necromancers and the weary, who value an end to all things and silence.\n"
     "His power is strongest in the catacombs of Orlan and the graveyards of the land,\n"
     "and weakest in Thornwick, where Kydral's healers still keep the chapel.\n",
     "", nullptr, ""},
    {"Sacri (poverty, deprivation, suffering)\n",
     "Sacri is the goddess of poverty, deprivation, and suffering. She is the primary opponent of Opulentus\n"
     "(wealth and prosperity), whose riches she calls a chain upon the soul.\n"
     "She is drawn as a thin woman in a patched grey cloak, an empty bowl held out before her.\n"
     "Her followers are beggars, hermits and the destitute, who value endurance and sharing.\n"
     "Her power is strongest in the poor quarters of Orlan,\n"
     "and weakest at the Esu trading post, where gold changes hands all day.\n",
     "", nullptr, ""},
}};

}  // namespace

// Hands out the table itself by reference, so nothing is copied, and the reference stays valid for
// the whole run because the array has static storage. This is the only way in from other files, as
// the array's own name is local to this one. The table is constant-initialised, so even code that
// runs during start-up sees all the chapters filled in. The size is part of the return type:
// adding a twelfth chapter means changing the 11 here, in the array above and in the matching
// declaration, and inserting it anywhere but the end shifts the index of the chapters after it.
const std::array<BookChapter, 11>& book_chapters() { return chapters; }
