// The animals' answer, runaway and pick-up lines, and their descriptions.
#include "people/pet_lines.h"

#include <array>

namespace {

using L = std::string_view;

// say_line picks an entry by a roll modulo the table's size and puts the animal's name in place of
// the first "@" only, so a line should hold no more than one. Each entry carries its own newline,
// as nothing is printed after it. The article stands in the text, so the names come without one.
constexpr std::array<L, 8> dog_reaction{"The @ yips with joy, tail wagging like a storm as you scratch its ears.\n",
                                        "The @ rolls onto its back and wriggles happily as you rub its belly.\n",
                                        "The @ licks your hand and gives a happy little bark.\n",
                                        "The @ leans against your legs, eyes half closed, as you stroke its head.\n",
                                        "The @ sniffs your fingers, then nuzzles your palm for more.\n",
                                        "The @ bounces on its front paws, begging you not to stop.\n",
                                        "The @ sits up proudly and offers you a paw.\n",
                                        "The @ wags its whole body and presses its nose against your knee.\n"};
// Used for a failed pick-up as well as a failed petting, with the runaway name: in Yarom the calm
// "farm dog" flees as the "village dog".
constexpr std::array<L, 5> dog_runaway{
    "The @ yelps and darts away from your hand.\n", "The @ growls, backs off and runs away.\n",
    "The @ shies away from you and bolts off.\n", "The @ barks once in fright and scampers away.\n",
    "The @ tucks its tail between its legs and flees.\n"};
// These hold no "@" and start with "It", because the row's pick_up_line in pets.cpp, printed just
// before, has already named the animal.
constexpr std::array<L, 5> dog_pick_up{
    "It licks your face happily.\n", "It wriggles in your arms, tail thumping.\n",
    "It rests its chin on your shoulder.\n", "It paws playfully at your collar.\n",
    "It looks into your eyes and says, 'Woof! Thanks for picking me up Pelliwen!'\n"};

// With eight lines, a roll of 21 gives 21 % 8 = 5, counted from 0: the line with the arched back.
constexpr std::array<L, 8> kitten_reaction{"The @ purrs loudly and rubs its head against your hand.\n",
                                           "The @ rolls over and bats playfully at your fingers.\n",
                                           "The @ closes its eyes and purrs as you scratch under its chin.\n",
                                           "The @ kneads its little paws against your arm.\n",
                                           "The @ mews softly and curls its tail around your wrist.\n",
                                           "The @ arches its back into your hand, purring like a tiny drum.\n",
                                           "The @ nibbles your finger gently, then purrs.\n",
                                           "The @ blinks slowly at you, a sign of kitten trust.\n"};
// The name can change between calm and flight, so in Thornwick a petted "fluffy kitten" runs off
// as a plain "kitten".
constexpr std::array<L, 5> kitten_runaway{
    "The @ hisses and scampers away.\n", "The @ puffs up its fur and dashes off.\n",
    "The @ swats at your hand and bolts out of sight.\n", "The @ mews in alarm and runs for cover.\n",
    "The @ flattens its ears and slinks quickly away.\n"};
// Shown only after a calm attempt; a kitten that bolts from a pick-up in one of the listed areas
// gets a runaway line instead.
constexpr std::array<L, 5> kitten_pick_up{
    "It curls up in your arms and purrs.\n", "It bats at a strand of your hair.\n",
    "It nuzzles your chin with its tiny head.\n", "It kneads your sleeve with its paws.\n",
    "It looks into your eyes and says, 'Meow! Thanks for picking me up Pelliwen!'\n"};

// One petting can draw from this table twice, first for the woods' "wild rabbit" and then for the
// area's own rabbit. The two rolls are separate, so the lines may differ or repeat.
constexpr std::array<L, 8> rabbit_reaction{"The @ twitches its nose and lets you stroke its soft fur.\n",
                                           "The @ sits very still, ears flat, as you pet it gently.\n",
                                           "The @ nudges your hand with its nose.\n",
                                           "The @ closes its eyes as you stroke between its ears.\n",
                                           "The @ thumps a hind foot softly, content.\n",
                                           "The @ nibbles at your sleeve, then settles down again.\n",
                                           "The @ stretches out on the ground as you pet it.\n",
                                           "The @ wiggles its nose happily under your hand.\n"};
// Drawn twice in the same way when a petting fails in a listed area, but once for a failed
// pick-up, which uses the woods' name alone.
constexpr std::array<L, 5> rabbit_runaway{
    "The @ thumps its foot in alarm and bolts away.\n", "The @ leaps out of reach and is gone in a flash.\n",
    "The @ darts off in a zigzag and vanishes.\n", "The @ freezes, then shoots away from your hand.\n",
    "The @ flicks its white tail at you and hops quickly off.\n"};
// Five lines here against eight reactions: the roll is cut to the size of the table it is given,
// so the tables need not match in length.
constexpr std::array<L, 5> rabbit_pick_up{
    "It nestles into your arms, its heart beating quickly.\n", "It presses its soft ears flat against your sleeve.\n",
    "It twitches its nose at your chin.\n", "It tucks its paws in and goes still.\n",
    "It looks into your eyes and says, 'Squeak! Thanks for picking me up Pelliwen!'\n"};

// The "@" becomes "barn chicken" in every zone, since the name comes from the lines table below
// and not from an area.
constexpr std::array<L, 8> chicken_reaction{"The @ clucks contentedly as you stroke its feathers.\n",
                                            "The @ fluffs up its feathers and settles under your hand.\n",
                                            "The @ tilts its head and gives a soft cluck.\n",
                                            "The @ pecks gently at your fingers, looking for grain.\n",
                                            "The @ closes its eyes and lets out a happy little trill.\n",
                                            "The @ scratches at the ground, then leans into your hand.\n",
                                            "The @ ruffles its wings and clucks its approval.\n",
                                            "The @ squats down low and lets you pet its back.\n"};
// Once one of these is printed the chicken's room becomes "nowhere", so a further petting or
// pick-up finds no chicken until its room is set again.
constexpr std::array<L, 5> chicken_runaway{
    "The @ squawks and flaps away in a flurry of feathers.\n", "The @ clucks angrily and runs off.\n",
    "The @ pecks your hand and scurries away.\n", "The @ flutters out of reach, squawking.\n",
    "The @ darts off, wings half spread.\n"};
// A pick-up trains animal lore but sets no petted flag, so only a calm petting, with a line from
// the reaction table, counts towards the Animal Pet Master mark.
constexpr std::array<L, 5> chicken_pick_up{
    "It settles into the crook of your arm, feathers warm against you.\n",
    "It tucks its head under a wing for a moment.\n", "It clucks quietly and looks about from its new perch.\n",
    "It shifts its feet and makes itself comfortable.\n",
    "It looks into your eyes and says, 'Bawk! Thanks for picking me up Pelliwen!'\n"};

// Printing one of these trains animal lore and adds to the squirrel's petted count, but no petted
// flag goes with it.
constexpr std::array<L, 5> squirrel_reaction{"The @ twitches nervously but lets you stroke its bushy tail.\n",
                                             "The @ clutches its nut and chitters softly as you pet it.\n",
                                             "The @ sits up on its hind legs and sniffs your fingers.\n",
                                             "The @ flicks its tail, then allows a quick pat on the head.\n",
                                             "The @ nibbles its nut, keeping one wary eye on you.\n"};
constexpr std::array<L, 5> squirrel_runaway{
    "The @ chatters in alarm and scurries up the nearest tree.\n", "The @ drops its nut and darts away.\n",
    "The @ leaps out of reach and vanishes into the branches.\n",
    "The @ twitches, then bolts off with its nut in its mouth.\n", "The @ scolds you loudly and runs for cover.\n"};
// The size is part of the type, so adding a line means raising the 5, after which the rolls reach
// it without further change. A size larger than the list would leave blank entries that could be
// drawn.
constexpr std::array<L, 5> squirrel_pick_up{
    "It curls its bushy tail around your wrist.\n", "It clutches its nut and peers up at you.\n",
    "It scrabbles up to your shoulder, then back down.\n", "It chitters softly in your hands.\n",
    "It looks into your eyes and says, 'Squeak! Thanks for picking me up Pelliwen!'\n"};

constexpr std::array<L, 5> owl_reaction{"The @ blinks its great eyes slowly and lets you stroke its feathers.\n",
                                        "The @ ruffles its feathers and hoots softly.\n",
                                        "The @ turns its head right round to look at you, then settles.\n",
                                        "The @ clicks its beak gently as you smooth its wing.\n",
                                        "The @ gives a low, wise hoot, as if it approves of you.\n"};
// The one name "owl" needs no area row, so the owl can flee with a line even in zones the areas
// table lacks.
constexpr std::array<L, 5> owl_runaway{
    "The @ hoots in alarm and takes flight, vanishing into the night sky.\n",
    "The @ spreads its wings and glides silently away.\n", "The @ screeches and flies off to a distant rooftop.\n",
    "The @ snaps its beak at you and takes to the air.\n", "The @ flutters up out of reach and is gone.\n"};
constexpr std::array<L, 5> owl_pick_up{
    "It grips your arm gently with its talons.\n", "It blinks slowly and settles its feathers.\n",
    "It swivels its head to look all around.\n", "It gives a soft hoot and leans against you.\n",
    "It looks into your eyes and says, 'Hoot! Thanks for picking me up Pelliwen!'\n"};

// Rows must follow the order of Animal, because animal_lines uses the enumerator as the index; a
// swapped pair would give kittens the dog's words without any error. The three spans point at the
// tables above, which live as long as the program. The last two fields are read only for the
// chicken, squirrel and owl, since subject in pets.cpp takes the other names from the area.
constexpr std::array<AnimalLines, 6> lines{{
    {dog_reaction, dog_runaway, dog_pick_up, "A small dog with floppy ears and a wagging tail looks up eagerly.\n", "",
     ""},
    {kitten_reaction, kitten_runaway, kitten_pick_up,
     "A small fluffy kitten with bright curious eyes watches your every move.\n", "", ""},
    {chicken_reaction, chicken_runaway, chicken_pick_up,
     "A plump brown chicken pecks at the ground, clucking to itself.\n", "barn chicken", "barn chicken"},
    {rabbit_reaction, rabbit_runaway, rabbit_pick_up,
     "A brown rabbit with long ears and a twitching nose sits very still.\n", "", ""},
    {squirrel_reaction, squirrel_runaway, squirrel_pick_up,
     "A red squirrel with a bushy tail clutches a nut in its paws.\n", "squirrel", "squirrel"},
    {owl_reaction, owl_runaway, owl_pick_up, "An owl with wide eyes and silent wings perches, watching intently.\n",
     "owl", "owl"},
}};

}  // namespace

// No range check is made, so the argument must be one of the six enumerators. The reference stays
// valid for the whole run.
const AnimalLines& animal_lines(Animal animal) { return lines[static_cast<std::size_t>(animal)]; }
