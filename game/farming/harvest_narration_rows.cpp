// The narration of a full harvest of each crop: four sentences, the first three followed by five dots.
#include "farming/crop_texts.h"

namespace {

// Holds the text a full harvest prints, one row of four sentences for each crop, as constant data
// that harvest_narration hands out and harvest_plot's narration prints. The rows carry no key: a
// row belongs to the crop whose enum value equals its position, so the rows must stay in the order
// of Crop. The first three sentences of a row end without a newline because the pausing dots are
// printed straight after them. The fourth has no dots after it and therefore brings its own
// newline.
constexpr std::array<std::array<std::string_view, 4>, crop_count> rows{{
    {
        "You roll up your sleeves and begin harvesting the entire carrot bed...",
        "Your hands fly through the lush tops, gripping thick bunches at once.",
        "With powerful pulls, bright orange carrots erupt from the soil in heavy waves.",
        "You shake off the dirt and pile the fresh, heavy carrots into your harvest sack.\n",
    },
    {
        "You grab your spade and attack the rich potato mound with purpose...",
        "Soil flies as you dig deep, unearthing clusters of heavy, earth-covered spuds.",
        "potato after potato tumbles free, round, fat, and satisfyingly solid.",
        "You heap the massive yield into your sack, the weight pulling at your shoulder.\n",
    },
    {
        "You move swiftly through the crisp lettuce rows, knife flashing in the sun...",
        "Each head is sliced clean at the base with a sharp, satisfying *crack*.",
        "Tight, vibrant green heads fall into your arms like fresh snowballs.",
        "The whole patch is finally cleared, a mountain of crisp lettuce ready for market.\n",
    },
    {
        "You wade into the cabbage patch, twisting massive heads free with strong hands...",
        "Each cabbage tears away with a deep *thunk*, heavy and solid as cannonballs.",
        "The air fills with the sharp scent of fresh-cut leaves as the field empties.",
        "A towering stack of perfect cabbages now fills your harvest sack to bursting.\n",
    },
    {
        "You plunge into the tangled tomato jungle, hands darting between vines...",
        "Ripe red fruits drop into your palms like warm rubies, one after another.",
        "The vines shake and rustle as entire clusters are stripped clean.",
        "Your sack swells with lots of sun-warmed tomatoes, a glorious red harvest.\n",
    },
    {
        "You pull up the first onion and the whole row begins to surrender...",
        "Bulbs pop from the earth with sharp, earthy cracks, long green tops whipping free.",
        "The pungent scent rises strong as dozens of golden onions are yanked up at once.",
        "The entire crop is cleared, a hefty pile of crisp, perfect onions ready to store.\n",
    },
    {
        "You move through the sprawling cucumber vines, snatching fruit after fruit...",
        "Long, firm cucumbers snap off cleanly, cool and heavy in your hands.",
        "The vines tremble and collapse as the whole crop is stripped in minutes.",
        "Your sack overflows with dark green bounty, a mountain of fresh cucumbers.\n",
    },
    {
        "You kneel in the fragrant herb patch and begin gathering armfuls of leaves...",
        "The air fills with intense aroma — mint, thyme, rosemary, all at once.",
        "Bundles of fresh herbs are tied swiftly and stuffed into your sack.",
        "The entire fragrant crop is harvested, your hands and clothes smell of summer.\n",
    },
    {
        "You raise your scythe and begin the great sweep across the golden wheat field...",
        "The blade sings through the air — *shuck, shuck, shuck* — stalks fall in perfect rows.",
        "A sea of golden grain collapses before you, heavy heads bowing to the harvest.",
        "You gather massive sheaves and bind them, the crop is yours, the wheat is won.\n",
    },
}};

}  // namespace

// The crop's enum value is the row index, with no range check, so the argument has to be a real
// crop below crop_count. The result refers to constant data that lives as long as the program, so
// callers may keep the reference. When a crop is added, its row goes at the matching position: one
// row too many fails to compile, but one too few compiles and leaves the last crop with four empty
// sentences.
const std::array<std::string_view, 4>& harvest_narration(Crop crop) { return rows[static_cast<std::size_t>(crop)]; }
