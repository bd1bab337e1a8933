// The lines that tell how each form of a herb goes into the mortar; herbs without their own lines use thornwick's.
#include "alchemy/mortar.h"

#include <array>

namespace {

// Supplies the sentence printed when a herb form goes into the mortar. mortar_placement_line looks
// for the herb's own row and picks the text by the form's number. A herb without a row gets the
// first row's sentence with its own name put in place of thornwick herbs. use_mortar calls it with
// the name from the herb's row, after the portion has been taken, and adds the line break itself,
// so the texts end at the full stop.
struct PlacementRow {
  std::string_view herb;
  std::array<std::string_view, herb_form_count> lines;  // fresh, lightly, medium, heavily dried
};

// The thornwick row has to stay first, because the fallback reads row 0 without searching for it.
// The other rows may stand in any order, as they are found by name. Inside a row the order is
// fixed by the form's number: fresh is 0, lightly dried 1, medium dried 2 and heavily dried 3. A
// row with fewer than four texts would still compile, with the remaining entries empty, and the
// player would then see a blank line for those forms.
constexpr PlacementRow placement_rows[] = {
    {"thornwick herbs",
     {"You place a handful of fresh thornwick herbs into the mortar and grasp the pestle.",
      "You add a pinch of delicately dried thornwick herbs to the mortar, then take up the pestle.",
      "You place some evenly dried thornwick herbs in the mortar and ready the pestle.",
      "You load robust, heavily dried thornwick herbs into the mortar, gripping the pestle firmly."}},
    {"meadowcress",
     {"You place a bundle of lush meadowcress into the mortar and seize the pestle.",
      "You sprinkle a small amount of lightly dried meadowcress into the mortar, then lift the pestle.",
      "You place a portion of well-dried meadowcress in the mortar and prepare the pestle.",
      "You pack dense, heavily dried meadowcress into the mortar, clutching the pestle tightly."}},
    {"valebloom",
     {"You place vibrant valebloom flowers into the mortar and take hold of the pestle.",
      "You scatter fragile, lightly dried valebloom into the mortar, then grasp the pestle.",
      "You place neatly dried valebloom in the mortar and ready the pestle.",
      "You load thick, heavily dried valebloom into the mortar, gripping the pestle firmly."}},
    {"sunthistle",
     {"You place prickly sunthistle into the mortar and seize the pestle.",
      "You sprinkle brittle, lightly dried sunthistle into the mortar, then lift the pestle.",
      "You place crisp, medium-dried sunthistle in the mortar and prepare the pestle.",
      "You pack tough, heavily dried sunthistle into the mortar, clutching the pestle tightly."}},
    {"gloomwort",
     {"You place somber gloomwort into the mortar and grasp the pestle.",
      "You add delicate, lightly dried gloomwort to the mortar, then take up the pestle.",
      "You place evenly dried gloomwort in the mortar and ready the pestle.",
      "You load dense, heavily dried gloomwort into the mortar, gripping the pestle firmly."}},
    {"moldspike",
     {"You place fungal moldspike into the mortar and seize the pestle.",
      "You sprinkle crumbly, lightly dried moldspike into the mortar, then lift the pestle.",
      "You place firm, medium-dried moldspike in the mortar and prepare the pestle.",
      "You pack rigid, heavily dried moldspike into the mortar, clutching the pestle tightly."}},
    {"fetid root",
     {"You place pungent fetid root into the mortar and grasp the pestle.",
      "You add brittle, lightly dried fetid root to the mortar, then take up the pestle.",
      "You place sturdy, medium-dried fetid root in the mortar and ready the pestle.",
      "You load tough, heavily dried fetid root into the mortar, gripping the pestle firmly."}},
    {"duskfern",
     {"You place feathery duskfern into the mortar and seize the pestle.",
      "You sprinkle fragile, lightly dried duskfern into the mortar, then lift the pestle.",
      "You place soft, medium-dried duskfern in the mortar and prepare the pestle.",
      "You pack dense, heavily dried duskfern into the mortar, clutching the pestle tightly."}},
    {"barkmallow",
     {"You place chewy barkmallow into the mortar and grasp the pestle.",
      "You add brittle, lightly dried barkmallow to the mortar, then take up the pestle.",
      "You place firm, medium-dried barkmallow in the mortar and ready the pestle.",
      "You load tough, heavily dried barkmallow into the mortar, gripping the pestle firmly."}},
    {"starpetal",
     {"You place radiant starpetal into the mortar and seize the pestle.",
      "You sprinkle fragile, lightly dried starpetal into the mortar, then lift the pestle.",
      "You place crisp, medium-dried starpetal in the mortar and prepare the pestle.",
      "You pack dense, heavily dried starpetal into the mortar, clutching the pestle tightly."}},
    {"crimson vine",
     {"You place supple crimson vine into the mortar and grasp the pestle.",
      "You add brittle, lightly dried crimson vine to the mortar, then take up the pestle.",
      "You place firm, medium-dried crimson vine in the mortar and ready the pestle.",
      "You load tough, heavily dried crimson vine into the mortar, gripping the pestle firmly."}},
    {"mistbloom",
     {"You place ethereal mistbloom into the mortar and seize the pestle.",
      "You sprinkle delicate, lightly dried mistbloom into the mortar, then lift the pestle.",
      "You place soft, medium-dried mistbloom in the mortar and prepare the pestle.",
      "You pack dense, heavily dried mistbloom into the mortar, clutching the pestle tightly."}},
    {"saffron moss",
     {"You place vibrant saffron moss into the mortar and grasp the pestle.",
      "You add brittle, lightly dried saffron moss to the mortar, then take up the pestle.",
      "You place firm, medium-dried saffron moss in the mortar and ready the pestle.",
      "You load tough, heavily dried saffron moss into the mortar, gripping the pestle firmly."}},
    {"frostneedle",
     {"You place icy frostneedle into the mortar and seize the pestle.",
      "You sprinkle fragile, lightly dried frostneedle into the mortar, then lift the pestle.",
      "You place crisp, medium-dried frostneedle in the mortar and prepare the pestle.",
      "You pack dense, heavily dried frostneedle into the mortar, clutching the pestle tightly."}},
    {"pinewort",
     {"You place resinous pinewort into the mortar and grasp the pestle.",
      "You add brittle, lightly dried pinewort to the mortar, then take up the pestle.",
      "You place firm, medium-dried pinewort in the mortar and ready the pestle.",
      "You load tough, heavily dried pinewort into the mortar, gripping the pestle firmly."}},
    {"stonebloom",
     {"You place hardy stonebloom into the mortar and seize the pestle.",
      "You sprinkle brittle, lightly dried stonebloom into the mortar, then lift the pestle.",
      "You place firm, medium-dried stonebloom in the mortar and prepare the pestle.",
      "You pack tough, heavily dried stonebloom into the mortar, clutching the pestle tightly."}},
};

// This must be spelt exactly as in all four texts of the first row. If one of them is reworded
// without this phrase, herbs that borrow the sentence have nothing to replace.
constexpr std::string_view template_herb = "thornwick herbs";

}  // namespace

// Returns a new string in both cases, so the caller owns the text and the table is never changed.
// The herb name goes into a borrowed sentence as it was passed, with no change of capitals.
std::string mortar_placement_line(std::string_view herb, HerbForm form) {
  // The enumerator's value is used as an array index with no range check, so the order of HerbForm
  // and the order of the texts must change together.
  const int f = static_cast<int>(form);
  // The comparison is exact and the first hit wins, so a second row for the same herb would never
  // be reached.
  for (const PlacementRow& row : placement_rows)
    if (row.herb == herb) return std::string(row.lines[f]);
  // A copy is needed since the table holds views of constant text, and the next step edits the
  // sentence.
  std::string line(placement_rows[0].lines[f]);
  // Replaces the first occurrence, and the two names may differ in length: for peakroot, 15
  // characters give way to 8 and the line reads "a handful of fresh peakroot". If the phrase
  // weren't found, find would return npos and replace would throw std::out_of_range.
  line.replace(line.find(template_herb), template_herb.size(), herb);
  return line;
}
