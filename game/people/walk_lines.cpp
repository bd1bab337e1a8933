// The words of every arrival and departure: three lines a set, five for the nobles.
#include "people/walk_lines.h"

#include <array>

namespace {

using L = std::string_view;

// Holds the text shown when townsfolk and animals come and go, as read-only arrays of string views
// that the WalkLines objects in the second half of the file expose. The arrays are private to this
// file; the WalkLines object of the same name pairs a span over its array with the flag that says
// how a line is put together. Text thus goes one way: literal, array, span, then the code that
// reads the span. A new set needs three edits: an array here, a WalkLines object with the right
// flag below, and an extern declaration in the header.
constexpr std::array<L, 3> village_man_in{
    "An elderly villager shuffles in, leaning on a knotted walking stick.\n",
    "An old man wanders into the area, his eyes scanning for something you can not see.\n",
    "A grizzled villager ambles up, muttering about the weather.\n"};
// The array size is written by hand. A fourth literal would not compile, but two literals for a
// size of three would, and the last view would then be empty. Losing the comma between two
// literals has the same effect, since neighbouring literals are joined into one.
constexpr std::array<L, 3> village_woman_in{
    "An elderly woman bustles in with a basket of eggs on her arm.\n",
    "A grey haired village woman walks up slowly, humming an old tune.\n",
    "An old woman wrapped in a shawl comes along the path, nodding to no one in particular.\n"};
// The line break is part of the text, in this set and in all the others, so printing code need not
// add one. A line without it would run into whatever is printed next.
constexpr std::array<L, 3> teenage_boy_in{"A teenage boy runs in, kicking a pebble ahead of him.\n",
                                          "A lanky teenage boy saunters up, whistling through his teeth.\n",
                                          "A teenage boy comes by, swinging a stick like a sword.\n"};
constexpr std::array<L, 3> young_man_in{"A young man strides in, a sack of grain over his shoulder.\n",
                                        "A young man walks up, wiping the sweat from his brow.\n",
                                        "A broad shouldered young man wanders in, looking about for work.\n"};
constexpr std::array<L, 3> young_woman_in{"A young woman walks in carrying a bundle of washing.\n",
                                          "A young woman hurries up, a basket of bread on her hip.\n",
                                          "A young woman strolls in, her hair tied back with a ribbon.\n"};
// With five entries the valid indexes are 0 to 4, while the sets of three stop at 2. Code that
// picks a line must take its range from the size of the span, because index 3 or 4 would read past
// the end of a shorter set.
constexpr std::array<L, 5> nobleman_in{"A nobleman in a velvet doublet steps in, his nose held high.\n",
                                       "A well dressed nobleman strolls up, twirling a silver topped cane.\n",
                                       "A nobleman arrives, brushing dust from his fine cloak with a frown.\n",
                                       "A portly nobleman saunters in, rings glinting on every finger.\n",
                                       "A nobleman walks in with measured steps, as if the street were his own.\n"};
constexpr std::array<L, 5> noblewoman_in{
    "A noblewoman sweeps in, her silk skirts whispering over the ground.\n",
    "A noblewoman arrives, a lace fan fluttering before her face.\n",
    "An elegant noblewoman glides up, a jewelled pin at her throat.\n",
    "A noblewoman steps in daintily, careful to keep her hem out of the mud.\n",
    "A noblewoman strolls up, looking over the common folk with polite interest.\n"};
// The animal is named inside the sentence, so the walker's kind must not be put in front. With a
// prefix the first line would come out as "A small dog A scruffy small dog trots in".
constexpr std::array<L, 3> small_dog_in{"A scruffy small dog trots in, its tail wagging.\n",
                                        "A small dog bounds up, sniffing at everything in sight.\n",
                                        "A little brown dog pads in and sits down to scratch an ear.\n"};
constexpr std::array<L, 3> kitten_in{"A kitten creeps in, pouncing at a blowing leaf.\n",
                                     "A small grey kitten wanders up, mewing softly.\n",
                                     "A kitten tumbles in, chasing its own tail.\n"};
constexpr std::array<L, 3> owl_in{"An owl swoops down and settles on a nearby perch.\n",
                                  "A tawny owl glides in silently and blinks at you.\n",
                                  "An owl flutters down from the rooftops, its feathers ruffled.\n"};
// The first phrase set: the text starts with a lower case verb because its subject is supplied
// when it is printed. For the kind "merchant" the first entry becomes "A merchant wanders in,
// looking over the goods on display." The literal has no leading blank, since the prefix already
// ends in one and a second would show as a gap.
constexpr std::array<L, 3> merchant_in{"wanders in, looking over the goods on display.\n",
                                       "comes along the street, counting a handful of coins.\n",
                                       "strolls up, glancing about for a bargain.\n"};
// No line names a craft or a tool of one, so the same three phrases read right after several kinds
// of walker, a baker or a smith for example. A line about ovens or anvils would tie the set to one
// of them.
constexpr std::array<L, 3> trade_in{"arrives, wiping their hands on a worn apron.\n",
                                    "walks up, their sleeves rolled to the elbow.\n",
                                    "comes by, their arms full with the day's work.\n"};
constexpr std::array<L, 3> fisher_in{"walks up from the pier, salt on their boots and a net over one shoulder.\n",
                                     "wanders in, smelling faintly of fish and tar.\n",
                                     "comes along, a basket of the morning's catch on their back.\n"};
constexpr std::array<L, 3> beggar_in{"shuffles in, holding out a chipped wooden bowl.\n",
                                     "limps up, their rags flapping in the wind.\n",
                                     "drifts in and settles against a wall, watching the passers by.\n"};
// Saying "their" keeps the phrase right for a man or a woman, as the text cannot tell which walker
// will be put in front of it.
constexpr std::array<L, 3> priest_in{"walks in slowly, their hands folded in prayer.\n",
                                     "arrives, murmuring a blessing to those they pass.\n",
                                     "comes by, their robes brushing the dusty ground.\n"};
constexpr std::array<L, 3> bard_in{"strolls in, a lute slung across their back.\n",
                                   "wanders up, humming a tavern song.\n",
                                   "arrives with a sweep of their feathered cap.\n"};
// The lantern and the dark make these night lines; printed by day, "steps out of the dark" would
// jar with the scene.
constexpr std::array<L, 3> watch_in{"walks in, their lantern swinging on its pole.\n",
                                    "arrives on their rounds, keys jangling at their belt.\n",
                                    "steps out of the dark, peering at every doorway.\n"};
constexpr std::array<L, 3> guard_in{"marches in, their hand resting on their sword.\n",
                                    "arrives on patrol, eyeing the crowd.\n",
                                    "strides up, their mail clinking with every step.\n"};
constexpr std::array<L, 3> farmer_in{"trudges in, mud caked on their boots.\n",
                                     "walks up, a hoe over their shoulder.\n",
                                     "comes along the lane, chewing on a stalk of straw.\n"};
// Whole sentences again after the run of phrases, so the matching WalkLines object has to carry
// false. The clearing, the undergrowth and the log also place the rabbit in the woods, not in a
// street.
constexpr std::array<L, 3> rabbit_in{
    "A wild rabbit hops cautiously into the clearing, its ears twitching at every sound.\n",
    "A brown rabbit bounds out of the undergrowth and stops to nibble the grass.\n",
    "A rabbit pokes its head out from behind a log, its nose twitching.\n"};
constexpr std::array<L, 3> squirrel_in{"A squirrel scampers down a tree trunk and sits up to look at you.\n",
                                       "A red squirrel darts out of the bushes with a nut in its mouth.\n",
                                       "A squirrel leaps from a branch and lands nearby, its tail flicking.\n"};

// Departure sentences mostly say "the" where arrivals say "a" or "an", since the walker is taken
// to be in view already. A new line here should keep to that, or it will sound as if a second
// villager had turned up.
constexpr std::array<L, 3> village_man_out{"The elderly villager shuffles off down the lane.\n",
                                           "The old man wanders away, still muttering to himself.\n",
                                           "The grizzled villager nods to you and hobbles off.\n"};
constexpr std::array<L, 3> village_woman_out{"The elderly woman bustles off with her basket.\n",
                                             "The old woman pulls her shawl tight and walks away.\n",
                                             "The village woman wanders off, humming as she goes.\n"};
// The lines say "youngster" and give no sex, unlike the arrival sentences of teenage_boy_in, so
// they also suit a girl.
constexpr std::array<L, 3> teenage_lad_out{"One of the youngsters runs off, laughing.\n",
                                           "The youngster wanders away, kicking at the dust.\n",
                                           "The youngster dashes off at someone's call.\n"};
constexpr std::array<L, 3> young_man_out{"The young man heads off about his business.\n",
                                         "The young man strides away without a backward glance.\n",
                                         "The young man wanders off down the street.\n"};
constexpr std::array<L, 3> young_woman_out{"The young woman walks off, her basket on her hip.\n",
                                           "The young woman hurries away on some errand.\n",
                                           "The young woman strolls off, humming to herself.\n"};
// The length is independent of the arrival set's. Nothing in this file pairs entry with entry, so
// either set can grow alone as long as its own array size is raised with it.
constexpr std::array<L, 5> nobleman_out{"The nobleman sniffs and strides away.\n",
                                        "The nobleman leaves, his cloak swirling behind him.\n",
                                        "The nobleman saunters off, twirling his cane.\n",
                                        "The nobleman departs, muttering about the smell of the street.\n",
                                        "The nobleman walks off with his nose held high.\n"};
constexpr std::array<L, 5> noblewoman_out{
    "The noblewoman sweeps away, her skirts rustling.\n", "The noblewoman departs with a flick of her fan.\n",
    "The noblewoman glides off without a word.\n", "The noblewoman leaves, lifting her hem above the mud.\n",
    "The noblewoman strolls away, nodding politely to no one.\n"};
constexpr std::array<L, 3> small_dog_out{"The small dog trots off after a scent.\n",
                                         "The small dog barks once and runs away.\n",
                                         "The small dog wanders off, its tail wagging.\n"};
constexpr std::array<L, 3> kitten_out{"The kitten darts off after something only it can see.\n",
                                      "The kitten slinks away into the shadows.\n", "The kitten scampers off.\n"};
constexpr std::array<L, 3> owl_out{"The owl spreads its wings and flies off.\n",
                                   "The owl hoots softly and glides away.\n",
                                   "The owl takes to the air and is gone.\n"};
// This set has no arrival set of the same name in the file, so a search for the matching "_in"
// finds nothing.
constexpr std::array<L, 3> chicken_out{"The chicken clucks indignantly and struts away.\n",
                                       "The chicken flaps off in a flurry of feathers.\n",
                                       "The chicken wanders away, pecking at the ground.\n"};
// Departing phrases get the same prefix as arriving ones, article included: the first entry prints
// as "A guard marches off to continue the patrol."
constexpr std::array<L, 3> guard_out{"marches off to continue the patrol.\n", "strides away, scanning the crowd.\n",
                                     "heads off towards the gate.\n"};
// Two of these phrases call the walker "he" or "his", so the set fits only a man of the watch.
constexpr std::array<L, 3> watch_out{"walks off on his rounds, lantern swinging.\n",
                                     "heads off to check the next street.\n",
                                     "moves away, rattling each door he passes.\n"};
constexpr std::array<L, 3> farmer_out{"trudges off towards the fields.\n", "heads home, a hoe over their shoulder.\n",
                                      "wanders off, their boots squelching.\n"};
// The ovens and the flour tie these phrases to one trade, in contrast to the general wording of
// trade_in.
constexpr std::array<L, 3> baker_out{"hurries off before the bread burns.\n", "heads back to their ovens.\n",
                                     "walks away, dusting flour from their hands.\n"};
constexpr std::array<L, 3> apprentice_out{"hurries back to the forge.\n", "runs off, late for their master.\n",
                                          "heads away, soot still on their face.\n"};
constexpr std::array<L, 3> merchant_out{"heads off to find a better bargain.\n",
                                        "wanders away, counting their coins.\n", "leaves, muttering about prices.\n"};
constexpr std::array<L, 3> fisher_out{"heads back down to the pier, his net over his shoulder.\n",
                                      "walks off towards the boats.\n",
                                      "wanders away, smelling of the sea as he goes.\n"};
constexpr std::array<L, 3> bard_out{"strolls off, strumming a lively tune.\n", "bows with a flourish and leaves.\n",
                                    "wanders away, humming to themselves.\n"};
constexpr std::array<L, 3> beggar_out{"shuffles off, rattling their bowl.\n",
                                      "limps away to try their luck elsewhere.\n", "drifts off into the crowd.\n"};
constexpr std::array<L, 3> priest_out{"walks away, murmuring a prayer.\n", "leaves to tend to their flock.\n",
                                      "heads off towards the chapel.\n"};
// Back to full sentences: each starts with "The rabbit" and needs no prefix, which is why the flag
// further down is false again.
constexpr std::array<L, 3> rabbit_out{"The rabbit bolts into the undergrowth.\n",
                                      "The rabbit hops away and is lost among the ferns.\n",
                                      "The rabbit thumps a hind foot and dashes off.\n"};
constexpr std::array<L, 3> squirrel_out{"The squirrel scurries up a tree and out of sight.\n",
                                        "The squirrel chatters angrily and bounds away.\n",
                                        "The squirrel darts off through the branches.\n"};

}  // namespace

namespace walk_lines {
// The leading colons are required. Inside walk_lines the plain name already means the object being
// defined, so without them the initialiser would refer to itself and not to the array. The
// qualified name finds the array because the members of an unnamed namespace are visible in the
// scope around it.
const WalkLines village_man_in{false, ::village_man_in};
// A const object at namespace scope is normally local to its file. The extern declaration in the
// header, included above, is what makes these visible to other files, so a set left out of the
// header cannot be used elsewhere.
const WalkLines village_woman_in{false, ::village_woman_in};
// Flag, views and span are all constants, so these objects are ready before any start-up code
// runs, and another file's global may refer to them whatever the order of initialisation.
const WalkLines teenage_boy_in{false, ::teenage_boy_in};
const WalkLines young_man_in{false, ::young_man_in};
const WalkLines young_woman_in{false, ::young_woman_in};
// The span takes its length from the array, five here, so changing the number of lines needs no
// edit at this place. It owns nothing, but the array lasts as long as the program and the span
// cannot outlive it.
const WalkLines nobleman_in{false, ::nobleman_in};
const WalkLines noblewoman_in{false, ::noblewoman_in};
const WalkLines small_dog_in{false, ::small_dog_in};
const WalkLines kitten_in{false, ::kitten_in};
const WalkLines owl_in{false, ::owl_in};
// From here the flag is true, because these arrays hold phrases without a subject. It is set by
// hand and nothing checks it against the text: with false, the player would see a bare "wanders
// in, looking over the goods on display."
const WalkLines merchant_in{true, ::merchant_in};
const WalkLines trade_in{true, ::trade_in};
const WalkLines fisher_in{true, ::fisher_in};
const WalkLines beggar_in{true, ::beggar_in};
const WalkLines priest_in{true, ::priest_in};
const WalkLines bard_in{true, ::bard_in};
const WalkLines watch_in{true, ::watch_in};
const WalkLines guard_in{true, ::guard_in};
const WalkLines farmer_in{true, ::farmer_in};
// The animals of the woods are sentences, so the flag returns to false after the run of trades.
const WalkLines rabbit_in{false, ::rabbit_in};
const WalkLines squirrel_in{false, ::squirrel_in};
const WalkLines village_man_out{false, ::village_man_out};
const WalkLines village_woman_out{false, ::village_woman_out};
const WalkLines teenage_lad_out{false, ::teenage_lad_out};
const WalkLines young_man_out{false, ::young_man_out};
const WalkLines young_woman_out{false, ::young_woman_out};
const WalkLines nobleman_out{false, ::nobleman_out};
const WalkLines noblewoman_out{false, ::noblewoman_out};
const WalkLines small_dog_out{false, ::small_dog_out};
const WalkLines kitten_out{false, ::kitten_out};
const WalkLines owl_out{false, ::owl_out};
const WalkLines chicken_out{false, ::chicken_out};
// The departing phrases start here and run to priest_out. The flag must follow the wording of the
// array, not whether the walker is a person: the nobles are people too, yet their sets are
// sentences.
const WalkLines guard_out{true, ::guard_out};
const WalkLines watch_out{true, ::watch_out};
const WalkLines farmer_out{true, ::farmer_out};
const WalkLines baker_out{true, ::baker_out};
const WalkLines apprentice_out{true, ::apprentice_out};
const WalkLines merchant_out{true, ::merchant_out};
const WalkLines fisher_out{true, ::fisher_out};
const WalkLines bard_out{true, ::bard_out};
const WalkLines beggar_out{true, ::beggar_out};
const WalkLines priest_out{true, ::priest_out};
// False, as the text names the animal; true would give "A rabbit The rabbit bolts into the
// undergrowth."
const WalkLines rabbit_out{false, ::rabbit_out};
const WalkLines squirrel_out{false, ::squirrel_out};
}  // namespace walk_lines
