// The Book of the Gods and the sermons fit the 90 columns of the game's listing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "magic/book_of_gods.h"
#include "magic/sermons.h"
#include "tests/harness/line_widths.h"

namespace {

// Given to the game word for word, though wider than the listing: each chapter's first line.
constexpr std::string_view given_chapter_lines[] = {
    "Naej-cul is the father of the gods, and the god of cosmic order. He is opposed by Laros, the god of",
    "Kydral is the god of healing and restoration. He is opposed by Eloj, the god of death, entropy, and",
    "Ori is the god of light, protection, and hope. She is opposed by Laros, the god of shadows, deception,",
    "Opulentus is the god of wealth, abundance, and prosperity. He is opposed by Sacri, the goddess of",
    "Fenimyr is the god of honour, duty, and courage. He is opposed by Ele, the god of fear, terror, and",
    "Eliyent is the goddess of magic, arcane knowledge, and mystery. She is opposed by Ele, the god of fear,",
    "Baelog is the god of hunting and nature. He is opposed by Eloj, the god of death, entropy, and undeath.",
    "Laros is the god of shadows, deception, and oblivion. He is the primary opponent of Naej-cul (cosmic",
    "Ele is the god of fear, terror, and paralysis. He is the primary opponent of Fenimyr (honour and",
    "Eloj is the god of death, entropy, and undeath. He is the primary opponent of Kydral (healing and",
    "Sacri is the goddess of poverty, deprivation, and suffering. She is the primary opponent of Opulentus",
};

// The first lines of each god's stages and its crowd line, as given.
constexpr std::string_view given_sermon_lines[] = {
    "Gather, ye people, and hear the good tidings! Kydral, the Gentle Healer, has not abandoned this",
    "Kydral teaches us that suffering is not the end of the story. Even as fever burns and bones ache,",
    "And so I say unto you, in the hour of your deepest affliction, when the flesh fails and hope",
    "Ori's light does not falter in the storm of deception. When shadows coil and chaos strikes, Her",
    "And lo, the eternal flame of Ori shall never be quenched! In the face of encroaching night, Her",
    "Opulentus teaches that poverty is no virtue when abundance lies within reach. The idle hand",
    "Thus speaks the Golden Lord: 'I have poured abundance upon the diligent and the faithful! Let",
    "Fenimyr teaches that fear is the thief of valour. When Ele's chill whisper promises ease in",
    "And thus the oath is sealed: Fenimyr demands not mere words, but deeds forged in fire! Stand",
    "Thus the arcane veil is lifted: Eliyent, Mistress of Mysteries, unveils the final truth! The",
    "Laros teaches that resistance only prolongs torment. When Ori's light blinds and Naej-Cul's laws",
    "And in the final hush, Laros speaks the undeniable truth: all light fades, all order crumbles,",
    "Eloj teaches that healing is cruelty disguised as hope. When Kydral stitches flesh and revives",
    "And so the cycle closes in perfect silence: Eloj, Lord of Death and Entropy, claims what was",
    "And in the ashes of every broken dream, Sacri speaks the final comfort: abundance is illusion,",
    "The crowd listens attentively to your words, some nodding in agreement while others seem skeptical.",
    "The crowd stirs restlessly; some grip weapons tighter, others breathe deeper as if scenting distant woods.",
    "The crowd listens in uneasy silence; some shift uncomfortably, others stare with strange fascination.",
    "The crowd grows quiet and uneasy; eyes dart nervously, breaths shorten, some step back instinctively.",
    "The crowd falls into a heavy hush; some bow their heads as if already weary, others glance toward the "
    "horizon with distant eyes.",
    "The crowd stands in somber stillness; some clutch their worn cloaks tighter, others nod slowly with weary "
    "recognition.",
};

// The chapters come straight from the book's table, so no game or screen is set up. Wide lines
// pass only if they stand in the given list, and a fault anywhere else shows up in the sweep's
// report.
TEST(LoreTextWidths, EveryChapterOfTheBookFits) {
  harness::WidthSweep sweep(given_chapter_lines);
  for (const BookChapter& chapter : book_chapters()) {
    // The parts are joined before measuring because a line may run across their borders: the
    // hidden power's last line continues with the word itself. The full stop is added only when
    // there is a word, so that its column is counted too; a chapter without one gets no stray
    // line.
    sweep.collect(std::string(chapter.title) + std::string(chapter.text) + std::string(chapter.hidden_power) +
                      std::string(chapter.word) + (chapter.word.empty() ? "" : ".\n"),
                  chapter.title.substr(0, chapter.title.find('\n')));
  }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // Checked in the other direction as well: a given line that no chapter contains any longer fails
  // here, so an edit to a chapter's first line has to be matched in the list.
  for (std::string_view line : given_chapter_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

// Works like the chapter test, but over three levels: sermons, their stages and the passages of
// each stage. Passages are measured one at a time, never joined, so each one starts at the left
// edge.
TEST(LoreTextWidths, EverySermonPassageFits) {
  harness::WidthSweep sweep(given_sermon_lines);
  // Counts passages only; the crowd lines are swept but left out of the total.
  int passages = 0;
  for (const Sermon& sermon : sermons()) {
    for (const auto& stage : sermon.stages)
      for (std::string_view passage : stage) {
        ++passages;
        // The first 40 characters serve as the label, enough to find the passage in a report. A
        // shorter passage is simply used whole, as substr stops at the end.
        sweep.collect(passage, passage.substr(0, 40));
      }
    // One crowd line belongs to each sermon, so it is swept outside the stage loop. The shared
    // label does not say whose it is; the line itself has to tell.
    sweep.collect(sermon.crowd_line, "crowd");
  }
  // The exact total notices a passage that is lost, added or skipped by the loops, which the width
  // check alone would not. Adding or removing a passage means changing this number too.
  EXPECT_EQ(passages, 132);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // The given list mixes passage lines with whole crowd lines, so this can hold only after both
  // have been swept.
  for (std::string_view line : given_sermon_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
