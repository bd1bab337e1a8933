// The feature table: a row per word the look-at command takes for a fixture, with its room test, text and refusal.
#include <array>
#include <string_view>

#include "alchemy/alchemy.h"
#include "locations/feature_looks.h"
#include "locations/look_at.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

using FeatureHook = void (*)();

// Present when `location` is `room`; `alchemy` rows follow the last workshop shown. Texts are marked up.
struct FeatureRow {
  // Compared whole and case for case with what look_at_feature receives, so a two-word key such as
  // "repair bot" needs its single space. Near neighbours are separate rows: "screens" belongs to
  // the middle corridor and "screen" to the temporal nexus, and neither answers for the other.
  std::string_view word;
  // Must equal world.location character for character, as in "esora village - inside mayors
  // house". Rows with a hook and rows marked alchemy leave it empty, because run_feature does not
  // consult it for them. A row with neither needs a room here, or it matches just an empty
  // location.
  std::string_view room = {};
  // Goes through print_marked_up, which is why it may hold spans such as {y:tap panels}. An empty
  // text is a signal: once the presence test passes, run_feature puts mayor_text in its place. A
  // new row without a hook that leaves this blank would therefore describe the mayor.
  std::string_view text = {};
  // Goes through plain print, unlike the text, so colour spans do not belong here. Each refusal
  // carries its own newline, as run_feature adds none. Hook rows leave it empty because
  // run_feature returns before reading it.
  std::string_view refusal = {};
  FeatureHook hook = nullptr;  // in place of the test and the text
  // Swaps the room comparison for a test of the alchemy station's level, so a room given in such a
  // row would have no effect on the look. The rows are filled by position and this is the sixth
  // value, which is why the oven, mortar, cauldron and alchemy table spell out nullptr for the
  // hook before true.
  bool alchemy = false;
};

// clang-format off
constexpr auto feature_rows = std::to_array<FeatureRow>({
    {"artifact", {}, {}, {}, look_artifact},
    {"sky", {}, {}, {}, look_sky},
    {"sundial", {}, {}, {}, look_sundial},
    {"clock", {}, {}, {}, look_clock},
    {"airlock", "docking bay",
     "The nearest airlock is firmly closed and through it you see your starship on the other side. You have\n"
     "no way back aboard for now, whatever waits for you lies deeper inside the station.\n",
     "There is no airlock here.\n"},
    {"repair bot", {}, {}, {}, look_repair_bot},
    {"screens", "middle corridor",
     "Some of the screens flicker red and black with large {r:WARNING TEMPORAL INSTABILITY} flashing on them.\n",
     "There are no screens here.\n"},
    {"signs", "observation junction",
     "Holopgrahic signs hover in the air before you, pointing northwards is the observational area, westward\n"
     "is the armoury, medical bay and docking bay and eastward is the temporal history corridor and lift.\n",
     "There are no signs here.\n"},
    {"schematics", "temporal history corridor early",
     "Looking closer at the schematics you notice a repeating pattern, that of a mandala network overlaying\n"
     "every map, ring within ring, each joined to its neighbours by fine lines of light. At its\n"
     "centre sits a single circle labelled 'New Tiamat'.\n",
     "There are no schematics here.\n"},
    {"temporal stabilisers", "temporal history corridor middle",
     "The early stabilisers prevented travellers from going to the wrong time when making jumps.\n"
     "Later models were smaller and could be carried, but these bulky ones still hum faintly.\n",
     "There are no temporal stabilisers here.\n"},
    {"wormhole generators", "temporal history corridor middle",
     "The wormhole generators were used to punch open the portals. Much to researchers surprise, early travels\n"
     "through them worked better than anyone dared hope, if not always where they were aimed.\n",
     "There are no wormhole generators here.\n"},
    {"walls", "temporal history corridor later",
     "Holographic images jump to life as you look at the walls, telling what seems to be multiple stories at once,\n"
     "journeys through ages and worlds that overlap and blur into one another as you watch.\n",
     "There are no interesting walls or walls at all to look at here.\n"},
    {"time machines", "temporal history corridor current",
     "Unfortunately for you these time machines on display are just shells of the real things, as such these are "
     "non-functional\nand you will have to go deeper into the space station.\n",
     "There are no time machines here.\n"},
    {"cabinet", "corridor of secrets",
     "The cabinet looks made of unbreakable reflective material, there is a keyhole on one side.\n",
     "There is no cabinet here.\n"},
    {"door", "habitat area",
     "There is dust around the edges, whoever left it open did so seemingly a long time ago.\n",
     "There is no door here.\n"},
    {"displays", "communal area",
     "One of the displays flickers into life and shows three initials, STC, Slate Time Core.\n"
     "You remember the name, a multi-planetary company that failed, run by one Corvin Slate.\n"
     "A dubious person, who lost it all when it was found that he had cheated and stolen\n"
     "other people's work and ideas.\n",
     "There are no displays here.\n"},
    {"screen", "temporal nexus",
     "You look at some of the working screens and images of the reality you know flicker before you. Of the world "
     "computer that\nkeeps every ledger honest, of cities and worlds you remember, the very\n"
     "reality you were sent here to preserve.\n",
     "There is no screen here.\n"},
    {"viewers", "corridor of time",
     "The viewers show the notorious criminal Corvin Slate and his slate time core mercenary\n"
     "trolls, all in the service of a still more secret gang and its overlord, dominant in every\n"
     "scene shown. Yet in your true reality the criminal was a failure, mocked and outcast.\n"
     "Something, somewhere, has been changed.\n",
     "There are no viewers here.\n"},
    {"images", {}, {}, {}, look_images},
    {"hologram", {}, {}, {}, look_hologram},
    {"phenomena", {}, {}, {}, look_phenomena},
    {"oven", {},
     "The oven is white with old burn marks on its bottom and site. It appears old and\n"
     "heavily used. An opening is at the base of it for users to place coal.\n",
     "There is no oven here.\n", nullptr, true},
    {"mortar", {},
     "The mortar is made of dark hardened clay with a few chips on its outer edges.\n"
     " A pestle of similar colour and make rests inside it.\n",
     "There is no mortar here.\n", nullptr, true},
    {"cauldron", {},
     "The cauldron is medium sized, made of iron and blackened. A large ladle rests\nagainst its side.\n",
     "There is no cauldron here.\n", nullptr, true},
    {"alchemy table", {},
     "The alchemy table is made of polished oak wood, with a layer of dust on top.\n"
     "On the table are various alchemical tools, such as beakers, flasks and vials.\n",
     "There is no alchemy table here.\n", nullptr, true},
    {"bookshelves", "general store upstairs thornwick",
     "The bookshelves are made of polished oak wood, with a layer of dust on top.\n"
     "On the shelves are various alchemical tomes, such as 'The Art of Potion Making' and 'The Art of Crushing'.\n",
     "There are no bookshelves here.\n"},
    {"map", "general store upstairs thornwick",
     "The map shows a village labelled 'Thornwick' with thick woods to its north, west and east.\n"
     "In the thicker western woods a small castle is drawn, and to the south rise mountains.\n"
     "Two towns lie to the northeast and the southeast, joined to the village by dotted roads.\n"
     "An arrow points east off the edge of the map, over one word, 'City'.\n"
     "The ink has faded in places, but the roads are still easy to follow.\n",
     "There is no map here.\n"},
    {"menhirs", "deephollow",
     "The menhirs are large, weathered stone pillars standing in a circle. Each one is engraved with a\n"
     "different figure, each figure seems to be performing a different move, one parrying, one jabbing,\n"
     "one slicing and one chopping.\n",
     "There are no menhirs here.\n"},
    {"storage box", "thornwick inn",
     "The storage box is around 4 foot tall and 1 foot wide. It stands against one wall\n"
     "of the inn, its dark wood worn smooth by many hands. A heavy iron lock keeps it shut,\n"
     "and the innkeeper keeps the only other key behind the counter.\n"
     "A small brass plate is fixed to its lid, and the writing on it\n"
     "reads '100 limit'.\n",
     "There is no storage box here.\n"},
    {"sign", "eastern woods edge",
     "The sign reads: {bw:Stables!} Horse purchases, Caravan Purchases. \n"
     "Or a place for your horse or caravan to rest a night.\n"
     "{bw:The passenger caravan to Esu is here from 7am to 1pm.}\n",
     "There is no sign here.\n"},
    {"outcrop", "ratnest rise",
     "The outcrop looks old and weathered with time, half covered with fallen leaves and moss.\n"
     "It does however look like it could be climbed.\n",
     "There is no outcrop here.\n"},
    {"signpost", {}, {}, {}, look_signpost},
    {"storage chest", {}, {}, {}, look_storage_chest},
    {"weapon rack", {}, {}, {}, look_weapon_rack},
    {"farming rack", {}, {}, {}, look_farming_rack},
    {"armour stand", {}, {}, {}, look_armour_stand},
    {"innkeeper", "thornwick inn",
     "The innkeeper is a stout woman with a weathered face, her grizzled braid streaked\n"
     "with grey and tied back with a strip of leather. Her sleeves are rolled to the elbow\n"
     "and her forearms are strong from years of hauling barrels and kettles.\n"
     "She keeps one eye on the room at all times, missing nothing that happens at her tables.\n"
     "When she smiles the hardness leaves her face at once, and the regulars smile back.\n"
     "A heavy ring of keys hangs at her belt and jingles as she moves.\n",
     "There is no innkeeper here.\n"},
    {"elder thane", "elders cottage interior",
     "Elder Thane is a tall, lean man with a stern face etched with deep lines of worry.\n"
     "His grey hair is cut short and his beard is neatly kept, as befits the head of the\n"
     "village. He wears a long brown coat, patched at the elbows, over a plain linen shirt.\n"
     "His eyes are sharp and watchful, and they rest on you a moment longer than is comfortable.\n"
     "A carved walking staff leans beside his chair, though he hardly seems to need it.\n"
     "He carries the weight of the village on his shoulders, and it shows.\n",
     "There is no Elder Thane here.\n"},
    {"poster", {}, {}, {}, look_poster},
    {"esora mayor", "esora village - inside mayors house", {}, "There is no mayor here.\n"},
    {"medibot", {}, {}, {}, look_medibot},
    {"panels", "docking bay",
     "The panels are linked to your docked starship, and provide extra technical services. Such as;\n"
     "If you gain any more stat points you can use them if you {y:tap panels}.\n",
     "There are no panels here.\n"},
    {"mayor", "esora village - inside mayors house", {}, "There is no mayor here.\n"},
});
// clang-format on

constexpr std::string_view mayor_text =
    "Before you stands a short, stout creature, no taller than a child, with a weathered\n"
    "face as brown and creased as old bark. Two bright eyes peer out from beneath bushy brows,\n"
    "missing nothing of you, your boots or your purse.\n"
    "He wears a fine green waistcoat, a little too tight, with a chain of office across his\n"
    "chest. His hands are never still, turning a small silver coin over and over between his\n"
    "fingers. Behind him on the wall hang maps of the village fields and the roads beyond.\n"
    "He clears his throat as though a speech were always waiting to be given.\n"
    "For all his size he carries himself like a man who is used to being listened to.\n";

// Runs at compile time inside the static_assert, so a repeated word stops the build and costs
// nothing during play. It must stay constexpr, and so must the table it reads.
constexpr bool words_are_unique() {
  for (std::size_t i = 0; i < feature_rows.size(); ++i) {
    // Stopping below i compares each pair once and keeps a row from being compared with itself.
    // For i = 0 the loop does not run; for i = 3 the row is held against rows 0, 1 and 2.
    for (std::size_t j = 0; j < i; ++j) {
      // Only the words have to differ. Rows may share a room, as the stabilisers and the
      // generators do, and "mayor" and "esora mayor" may share a room and a refusal as well.
      if (feature_rows[i].word == feature_rows[j].word) return false;
    }
  }
  return true;
}
// Adding or removing a row means changing 43 here too. The uniqueness half matters because
// look_at_feature stops at the first match: a second row with the same word could not be reached,
// and its text would silently go unseen.
static_assert(feature_rows.size() == 43 && words_are_unique());

// Settles a row in a fixed order: a hook takes over completely, otherwise presence is decided by
// workshop level or by room, and then either the refusal or the text is printed. It reports
// nothing back, so the caller cannot tell a refusal from a description.
void run_feature(const FeatureRow& row) {
  // This has to come before the presence test. A hook row has an empty room and an empty refusal,
  // so falling through would normally print an empty string, and the hook's own output would be
  // followed by a second answer.
  if (row.hook) {
    row.hook();
    return;
  }
  // One of two tests applies, not both. With the station level at 0 "oven" is refused, and from
  // level 1 it is described whatever world.location holds. "map" ignores the level and needs the
  // location to be exactly "general store upstairs thornwick".
  const bool present = row.alchemy ? alchemy_station.alchemy_station_level >= 1 : world.location == row.room;
  if (!present) {
    print(row.refusal);
  } else {
    // The fallback serves both "mayor" and "esora mayor", which leave their text empty so that one
    // description covers the two words. Since it sits behind the presence test, the mayor is
    // described just in his house and refused elsewhere.
    print_marked_up(row.text.empty() ? mayor_text : row.text);
  }
}

}  // namespace

// True means the word belongs to the table and has been dealt with, even when the answer was a
// refusal: "menhirs" typed in the docking bay prints "There are no menhirs here." and still
// returns true. False means that no row ran and nothing was printed here, leaving the caller free
// to try the word elsewhere.
bool look_at_feature(std::string_view word) {
  for (const FeatureRow& row : feature_rows) {
    // There is no trimming, case folding or prefix match, so "Sky" and "the sky" both pass through
    // unmatched. Any such tidying has to happen before the call.
    if (row.word == word) {
      run_feature(row);
      return true;
    }
  }
  return false;
}

// Gives one entry per row in table order, hook and alchemy rows included. Their room comes out
// empty, so a reader of the list must take an empty room as "not tied to a room by this table" and
// not as a place. The mayor's house appears twice, once for each of his words.
std::vector<FeatureSite> feature_sites() {
  std::vector<FeatureSite> sites;
  for (const FeatureRow& row : feature_rows) sites.push_back({row.word, row.room});
  return sites;
}
