// The thornwick spellbook: its look and its reading loop of ten pages in five chapters, which teach words of
// power, give a day's study bonus and train Scholarship and the magic schools.
#include <array>
#include <string>
#include <string_view>

#include "character/training.h"
#include "items/reading.h"
#include "items/things.h"
#include "magic/magic.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Reads a book page by page and hands out what each page teaches. A table gives every page its
// entry demands, difficulty, time, text and rewards, and read_page applies them in a fixed order:
// entry test, roll, text, word, study mark, training and time. The reader loop then asks for a
// line, which closes the book, jumps to the start of a chapter or turns to the next page. A
// refused or failed page ends the whole reading. Progress lives in the shared magic_words,
// spell_study and training states, not in the book.
constexpr std::string_view unreadable =
    "Unfortunetly you can not make these out no matter how much you stare at the page.\n";

struct SpellbookPage {
  // Printed as the heading and matched against a typed "chapter" line.
  int chapter;
  // Marks the page where a chapter jump lands and where the heading is printed. Each chapter needs
  // exactly one.
  bool opens_chapter;
  bool needs_mage;
  // The lowest mage rank that may read the page; 0 asks for none.
  unsigned min_rank;
  // Empty on the pages that make no demand, since they cannot refuse.
  std::string_view refusal;
  // Used twice: the reading roll must reach it, and a page that was read passes it on as the
  // scholarship training value.
  int difficulty;
  // Handed to spend_reading_time whether the page is read or given up.
  int base_minutes;
  std::array<std::string_view, 6> text;  // plain, then the words of power in light yellow, alternating
  // Null on the two pages that teach no new word, the joined ignis fulmen and the flame strike.
  int MagicWordsState::*word;
  std::string_view word_name;
  // Must be set on every page, because study_from follows it without a null test.
  int SpellStudyState::*study;
  // When empty, the study mark still changes, but nothing is printed.
  std::string_view study_line;
  // Null where a page trains no school, as with fulmen, ignis fulmen and tasin.
  void (*train_school)();
  // Read only when train_school is set; the pages without a school carry 0.
  int spell_difficulty;
};

// Sizes the page table and ends the reading loop, so it must change together with the rows.
constexpr int page_count = 10;

// clang-format off
constexpr std::array<SpellbookPage, page_count> pages{{
    {1, true, false, 0, {}, 2, 8,
     {"You open the spellbook to its first chapter, its old dark leather cover soft to the touch.\n"
      "The first pages show glyphs of flame and a hand held open, palm outward, the fingers\n"
      "spread wide as if to push the heat away from the body. Beneath them one word is written\n"
      "again and again in bold red ink, and as you read it the air seems to warm: ",
      "ignis", ".\nThe notes say it is the word of fire, the first that any student of the art should master.\n", {}, {}},
     &MagicWordsState::word_ignis_known, "ignis", &SpellStudyState::ignis_studied_today,
     "You feel more studied on using the Ignis spell for a day.\n", train_fire_magic_spell, 1},
    {1, false, false, 0, {}, 2, 8,
     {"Turning the pages reveals more glyphs and drawn images of hands in various motions, most of\n"
      "them resting gently on the chest or the brow of a wounded figure. A soft light is drawn\n"
      "around the hands, and the word beneath them is written in a calm and even script: ",
      "lardyk", ".\nIt is the word of healing, the notes say, and it asks for a steady heart.\n", {}, {}},
     &MagicWordsState::word_lardyk_known, "lardyk", &SpellStudyState::lardyk_studied_today,
     "You feel more studied on using the Lardyk spell for a day.\n", train_holy_magic_spell, 1},
    {2, true, true, 0, unreadable, 3, 10,
     {"The glyphs seem to swirl in your minds eye until you can make out the motions of the hands\n"
      "that throw a crackling line of light across the page. The word written beside it is\n",
      "fulmen", ", which the notes say means bolt, and beside it is drawn a sprig of lightly dried\n"
      "crimson vine, which the caster holds while the word is spoken.\n", {}, {}},
     &MagicWordsState::word_fulmen_known, "fulmen", &SpellStudyState::fulmen_studied_today,
     "You feel more studied on using the Fulmen spell for a day.\n", nullptr, 0},
    {2, false, false, 2, "Your mage skills and rank are not good enough to read anymore.\n", 3, 10,
     {"Your greater knowledge and skills of scholarship and magic reveals to you another few more pages.\n"
      "They show the two words you have learned joined together as one, the flame and the bolt\n"
      "thrown from the same open hand in a single breath: ",
      "ignis fulmen",
      ".\nThe notes warn that this spell was made only for combat situations, for it burns as it\n"
      "strikes and cares little for what stands beyond its target. The drawings show a caster\n"
      "bracing their feet, one hand held back to steady the other.\n",
      {}, {}},
     nullptr, {}, &SpellStudyState::studied_ignis_fulmen, {}, nullptr, 0},
    {3, true, false, 3, unreadable, 4, 12,
     {"Your greater knowledge and skills of magic reveals to you another few more pages, add another power word.\n"
      "The ink here is darker, and the drawings show a figure fading into the shadows around it\n"
      "until only its eyes remain, watching. The hands are folded close to the body, the fingers\n"
      "bent inward as if holding something small and cold. Written beneath them in a thin,\n"
      "cramped hand is the word ",
      "gonif", ".\nThe notes say it draws the darkness near and lets the caster take what the darkness hides.\n",
      {}, {}},
     &MagicWordsState::word_gonif_known, "gonif", &SpellStudyState::studied_gonif,
     "You feel more studied on using the gonif spell for a day.\n", train_shadow_magic_spell, 2},
    {3, false, false, 0, {}, 4, 12,
     {"You turn the pages, devouring the knowledge with your mind, eager to read and learn more.\n"
      "A small sun is drawn at the centre of the page, and around it hands cupped as if carrying\n"
      "water. The light spills out between the fingers and chases the shadows into the corners of\n"
      "the drawn room. The word beside the sun is written in a bright yellow ink: ",
      "luc", ".\nIt is the word of light, the notes say, and it will burn for as long as the caster walks.\n", {},
      {}},
     &MagicWordsState::word_luc_known, "luc", &SpellStudyState::studied_luc,
     "You feel more studied on using the luc spell for a day.\n", train_fire_magic_spell, 2},
    {4, true, false, 4, unreadable, 5, 14,
     {"As you turn the pages you are faced with drawings and images of individuals or groups of people seemingly\n"
      "frozen where they stand, their faces caught in surprise, their weapons raised but never\n"
      "falling. A caster stands before them with one hand held up, the fingers pressed together\n"
      "like a closed door. The word written beneath the caster is ",
      "tasin", ".\nThe notes say it binds the body where it stands, and that a strong will can shrug it off.\n",
      {}, {}},
     &MagicWordsState::word_tasin_known, "tasin", &SpellStudyState::tasin_studied_today,
     "You feel more studied on using the tasin spell for a day.\n", nullptr, 0},
    {4, false, false, 0, {}, 5, 14,
     {"These pages are mostly black.\n"
      "Only at their edges can you make out the drawings, thin grey lines showing a caster whose\n"
      "shadow has grown long and reaches across the floor towards a figure that stands unaware.\n"
      "Where the shadow touches the figure the lines break apart, as if the ink had been torn.\n"
      "Across the black, in letters so faint you must tilt the page, is the word ",
      "rosal", ".\nThe notes say little of it, only that the shadow it wakes is hungry, and that the caster\n"
      "should never let it grow longer than they can bear to carry.\n",
      {}, {}},
     &MagicWordsState::word_rosal_known, "rosal", &SpellStudyState::studied_rosal,
     "You feel more studied on using the rosal spell for a day.\n", train_shadow_magic_spell, 3},
    {5, true, false, 5, unreadable, 6, 16,
     {"Your greater knowledge and skills of magic reveals to you another few more pages. These pages\n"
      "show a swordsman and a caster in one person, the blade held low in one hand while the\n"
      "other hand burns. The drawings run one after another like a dance: first a jab, then a\n"
      "feint that draws the opponent's guard aside, then any fire magic the caster knows spoken\n"
      "into the steel, and last a thrust whose blow carries half the fire spell's power with it\n"
      "into the foe. The notes call it the flame strike.\n",
      {}, {}, {}, {}},
     nullptr, {}, &SpellStudyState::studied_flame_strike, {}, train_fire_magic_spell, 2},
    {5, false, false, 0, {}, 6, 16,
     {"The next few pages repeatedly depict the drawing of just two people, a caster and someone opposite them.\n"
      "Each time the caster lays a hand upon the other and speaks, and each time a thread of\n"
      "light passes between them, the caster growing pale as the other grows strong. The words\n"
      "written between them are ",
      "sircas lardyk",
      ",\nand further down the page, where the thread is drawn the other way and the caster takes\n"
      "rather than gives, only the first of them remains: ",
      "sircas", ".\n"},
     &MagicWordsState::word_sircas_known, "sircas", &SpellStudyState::sircas_studied_today,
     "You feel more studied on using the sircas spell for a day.\n", train_spirit_magic_spell, 4},
}};
// clang-format on

bool spellbook_held() {
  // Only instance 1a counts, in either hand. The test is made once before the first page, not
  // again between pages.
  const RecipeRecord* book = find_by_id(recipes, "thornwick spellbook 1a");
  return book != nullptr && (book->location == "in main hand" || book->location == "in off hand");
}

// A page without demands is still guarded by the one before it, because jumps land only on chapter
// openings. The luc page asks for nothing, for example, but is reached only through the gonif
// page, which needs rank 3.
bool may_enter(const SpellbookPage& page) {
  if (page.needs_mage && player.class_name != "Mage") return false;
  return guilds.mage_rank >= page.min_rank;
}

void print_page_text(const SpellbookPage& page) {
  // Even pieces are plain and odd ones coloured. On the last page pieces 1 and 3, "sircas lardyk"
  // and "sircas", come out yellow. A text that starts with a coloured word would need an empty
  // first piece.
  for (std::size_t i = 0; i < page.text.size(); ++i) {
    if (i % 2 == 0) {
      print(page.text[i]);
    } else {
      print(dye_light_yellow(page.text[i]));
    }
  }
}

void learn_from(const SpellbookPage& page) {
  // Only a word at 1 is learned and moves to 2. Reading the page again finds the 2 and prints
  // nothing.
  if (page.word != nullptr && magic_words.*page.word == 1) {
    print("You have learned the word of power ", page.word_name, ".\n");
    magic_words.*page.word = 2;
  }
}

void study_from(const SpellbookPage& page) {
  // Works like the words of power: 1 becomes 2, and any other value is left alone. Nothing here
  // sets the mark back, so a repeated reading gives no second bonus by itself.
  if (spell_study.*page.study != 1) return;
  if (!page.study_line.empty()) print(page.study_line);
  spell_study.*page.study = 2;
}

void train_from(const SpellbookPage& page) {
  if (page.train_school == nullptr) return;
  // The school functions take no arguments, so the difficulty and the penalty must be placed in
  // the shared training state before the call.
  training.spell_difficulty = page.spell_difficulty;
  training.spellbook_study_penalty = 2;
  page.train_school();
}

// The first page of a chapter, from a line "chapter 1" to "chapter 5" exactly as typed; -1 for any other line.
int chapter_start(const std::string& line) {
  for (int i = 0; i < page_count; ++i) {
    // The whole line must match, so "Chapter 2" or "chapter 02" finds nothing. The result is a
    // page index and not a chapter number: "chapter 3" gives 4, the fifth page.
    if (pages[i].opens_chapter && line == "chapter " + std::to_string(pages[i].chapter)) return i;
  }
  return -1;
}

// Reads one page; false ends the reading.
bool read_page(const SpellbookPage& page) {
  // Comes before the roll and the clock, so a refused page costs no time and trains nothing.
  if (!may_enter(page)) {
    print(page.refusal);
    return false;
  }
  // Every page goes through its own roll, so success on one says nothing about the next.
  roll_reading();
  if (page.opens_chapter) print(dye_light_aqua("Chapter " + std::to_string(page.chapter) + "\n"));
  trying_to_read(3);
  // A roll equal to the difficulty succeeds: the first page, at 2, fails on 1 and is read on 2.
  // The last chapter needs 6.
  if (reading.reading_roll < page.difficulty) {
    // Giving up costs the page's minutes too, but the reader sees no text and gains no word, study
    // mark or training.
    spend_reading_time(page.base_minutes);
    print("You try to read the spellbook but you are having difficulty making out the words and give up.\n");
    return false;
  }
  print_page_text(page);
  learn_from(page);
  // The flame strike's dance is trained before its study mark is set.
  const bool train_first = page.word == nullptr && page.train_school != nullptr;
  // Of the ten pages only the flame strike has a school but no word. Ignis fulmen has no word
  // either, but with no school to train it takes the usual order.
  if (train_first) train_from(page);
  study_from(page);
  if (!train_first) train_from(page);
  spend_reading_time(page.base_minutes);
  // Must be set before train_scholarship, which takes no argument. Harder pages pass a higher
  // value, from 2 in the first chapter to 6 in the last.
  training.scholarship_training_value = page.difficulty;
  train_scholarship();
  return true;
}

// Returns the line as typed and leaves its meaning to the caller. An empty line is an answer too
// and turns the page.
std::string ask_next() {
  print(dye_grey("To stop type "), dye_yellow("exit"), dye_grey(", or type "), dye_yellow("chapter <number>"),
        dye_grey(" or hit any key to continue.\n"), dye_yellow(">"));
  return platform::console().read_line();
}

}  // namespace

// Opens at the first page on every call, since no place in the book is kept between readings.
// Besides "exit", the reading ends on a refused page, a failed roll or the last page, and then no
// closing line is printed.
void read_thornwick_spellbook() {
  if (!spellbook_held()) {
    print("You do not have that spellbook in either of your hands.\n");
    return;
  }
  // Game master mode overwrites the player's class, rank and scholarship, and they are not put
  // back after the reading. Rank 5 is the highest that any page asks for, so no page refuses.
  if (world.gm_mode == 1) {
    player.class_name = "Mage";
    guilds.mage_rank = 5;
    player.skill_scholarship = 6;
  }
  int page = 0;
  while (read_page(pages[page])) {
    const std::string line = ask_next();
    if (line == "exit") {
      print("You close the spellbook.\n");
      return;
    }
    // A line that names no chapter, such as "chapter 6", counts as a plain key press and turns the
    // page.
    const int chapter = chapter_start(line);
    if (chapter >= 0) {
      // The jump itself tests nothing; read_page does so on the next pass. At rank 4, "chapter 5"
      // goes to index 8, prints the refusal and ends the reading.
      page = chapter;
    } else if (++page == page_count) {
      // After index 9 the counter becomes 10, and returning here keeps the loop from reading past
      // the end of the table.
      return;
    }
  }
}
