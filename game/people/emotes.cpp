// The emotes: the table of gesture words and their lines, the rows that roll or test, and the free emote.
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// A coin flip's two faces: the roll's 1, then its 0.
void reveal(std::string_view heads, std::string_view tails) {
  // The roll is made before the wait, so the key press only delays the result and cannot change
  // it. A roll of 7 leaves 1 and shows heads; 8 leaves 0 and shows tails.
  const bool one = platform::rand() % 2 == 1;
  platform::console().wait_key();
  print(dye_bright_white(one ? heads : tails), "\n");
}

// Does not go through reveal because the same roll also picks the opening line. A 1 gives the
// golden coin and then the 'B', a 0 the other coin and the Dragons Head, so the two choices have
// to be changed as a pair.
bool bitcoin() {
  const bool one = platform::rand() % 2 == 1;
  print(one ? "You pull out a golden coin with a Bitcoin symbol and flip it, catching it to reveal..\n"
            : "You pull out a coin with a Bitcoin symbol and flip it, catching it to reveal..\n");
  platform::console().wait_key();
  print(dye_bright_white(one ? "The BitCoin 'B'." : "A Dragons Head."), "\n");
  return true;
}

bool flip_coin() {
  print("Taking a coin out of your pocket you flip it into the air, it spins over and over, \n",
        "then starts to come back down and you quickly snatch it out of the air before \n",
        "turning and opening your hand, revealing that the coin landed on..\n");
  // reveal does both the rolling and the waiting, so the coin's whole flight is printed before
  // either happens.
  reveal("Heads.", "Tails.");
  return true;
}

// Prints the refusal itself and returns true when the flip must not go on. Only worn_body1 is
// looked at, and the word "nothing" there means no armour.
bool wearing_armour() {
  if (player.worn_body1 == "nothing") return false;
  print("You can not do flips whilst wearing armour.\n");
  return true;
}

constexpr std::string_view stumble =
    "You stumble and fail, falling to the floor in a crumpled heap, how embarrasing.\n";

bool flip_backward() {
  // Returning true marks the line as handled even though no flip took place. A false here would
  // send "flip backward" on down the command chain after the refusal had been printed.
  if (wearing_armour()) return true;
  // No roll is involved: a dex_bonus of 6 lands the flip and 5 stumbles.
  print(player.dex_bonus >= 6
            ? "You jump backwards the air and your body flips over backwards in the air in a most stylish fashion.\n"
            : stumble);
  return true;
}

bool flip_forward() {
  if (wearing_armour()) return true;
  // The forward flip is judged on dexterity, where 5 is enough and 4 stumbles.
  print(player.dexterity >= 5 ? "You jump into the air and do an expertly executed forward flip.\n" : stumble);
  return true;
}

bool roll_dice() {
  // For a non-negative roll the remainder runs from 0 to 5, and the added 1 makes it a face from 1
  // to 6: a roll of 17 leaves 5 and shows 6.
  const int face = platform::rand() % 6 + 1;
  print("You pull out a dice and roll it, it lands on .. ");
  platform::console().wait_key();
  print(face, "\n");
  // This comes on top of what emote_command charges for a handled line, so rolling the dice is
  // charged 3 seconds here and 4 there, 7 in all.
  add_command_cost({3, Unit::seconds, Timing::in_handler});
  return true;
}

// The words count as handled whether or not the gnome is here, so even the "no gnome" answer ends
// the chain and is charged its time.
bool spit_gnome() {
  print(gnome.npc_room == world.location ? "You spit at the gnome, he scowls at you.\n" : "There is no gnome here.\n");
  return true;
}

// Away from Mohrt the words are no emote at all.
bool wave_mohrt() {
  // This test must come before any printing. The false travels through emote to emote_command,
  // which passes the line on without charging time, so a later row of the chain can still take the
  // words.
  if (mohrt.npc_room != world.location) return false;
  print("You wave at Mohrt.\n");
  return true;
}

// A row is either plain or special. With special null, line is printed; with special set, the
// function prints its own text and its result decides whether the input was handled. word is
// compared with the whole typed line, which is why it may contain spaces.
struct EmoteRow {
  std::string_view word;
  std::string_view line;
  bool (*special)() = nullptr;  // true once it has printed; its line is then unused
};

// Order has no effect on the result, since the input must equal a word in full: "dance sad" is not
// caught by the shorter "dance" above it. A line is printed as it stands, so it must bring its own
// newline. A row for the bare word "emote" would never be reached, because emote tests that word
// first.
constexpr auto emote_rows = std::to_array<EmoteRow>({
    {"agree", "You agree wholeheartedly.\n"},
    {"amaze", "You look around in utter amazement.\n"},
    {"angry", "You scowl, red in the face with anger.\n"},
    {"apologize", "You apologize sincerely.\n"},
    {"applaud", "You applaud loudly.\n"},
    {"applaud self", "You applaud yourself heartily.\n"},
    {"babble", "You babble on about nothing in particular.\n"},
    {"bark", "You bark like a dog.\n"},
    {"beam", "You beam with delight.\n"},
    {"beg", "You get down on your knees and beg.\n"},
    {"belch", "You let out a long, loud belch.\n"},
    {"bite", "You bite your lip.\n"},
    {"blink", "You blink in surprise.\n"},
    {"blush", "You blush a deep shade of red.\n"},
    {"bonk", "You bonk yourself on the head.\n"},
    {"bounce", "You bounce up and down on the spot.\n"},
    {"bow", "You bow gracefully.\n"},
    {"brandish", "You brandish your fists in a threatening manner.\n"},
    {"brb", "You announce that you will be right back.\n"},
    {"bye", "You wave goodbye to everyone.\n"},
    {"cackle", "You cackle gleefully.\n"},
    {"cheer", "You cheer enthusiastically.\n"},
    {"chortle", "You chortle to yourself.\n"},
    {"chuckle", "You chuckle quietly.\n"},
    {"clap", "You clap your hands together.\n"},
    {"cough", "You cough into your hand.\n"},
    {"cringe", "You cringe in embarrassment.\n"},
    {"cry", "You burst into tears.\n"},
    {"cry self", "You cry to yourself quietly.\n"},
    {"dance", "You dance a little jig.\n"},
    {"dance chicken", "You flap your arms and strut about, dancing like a chicken.\n"},
    {"dance happy", "You dance happily, a big grin on your face.\n"},
    {"dance sad", "You shuffle your feet in a slow, sad dance.\n"},
    {"dance techno", "You jerk your arms and legs about to a beat only you can hear.\n"},
    {"drool", "You drool all over your chin.\n"},
    {"fear", "You tremble with fear.\n"},
    {"flex", "You flex your muscles proudly.\n"},
    {"flinch", "You flinch as if struck.\n"},
    {"flip finger", "You make a rude gesture with your finger.\n"},
    {"frown", "You frown.\n"},
    {"gasp", "You gasp in astonishment.\n"},
    {"giggle", "You giggle like a child.\n"},
    {"glare", "You glare angrily at nothing in particular.\n"},
    {"glitch", "You twitch and stutter as if your body skipped a moment in time.\n"},
    {"glower", "You glower darkly.\n"},
    {"grimace", "You grimace in pain.\n"},
    {"groan", "You groan loudly.\n"},
    {"growl", "You growl menacingly.\n"},
    {"hail self", "You hail yourself as a true hero.\n"},
    {"hiss", "You hiss like a snake.\n"},
    {"hop", "You hop about on one foot.\n"},
    {"howl", "You throw back your head and howl at the sky.\n"},
    {"hug", "You give everyone a warm hug.\n"},
    {"hum", "You hum a little tune.\n"},
    {"jitter", "You jitter about nervously.\n"},
    {"laugh", "You laugh out loud.\n"},
    {"laugh maniacally", "You laugh maniacally, your eyes wild.\n"},
    {"leer", "You leer at everyone around you.\n"},
    {"mumble", "You mumble something under your breath.\n"},
    {"no", "You shake your head, no.\n"},
    {"nod", "You nod.\n"},
    {"nod goblin", "You nod at the goblin.\n"},
    {"nod ork", "You nod at the ork.\n"},
    {"nod rat", "You nod at the rat.\n"},
    {"nod troll", "You nod at the troll.\n"},
    {"nosepick", "You pick your nose when you think no one is looking.\n"},
    {"pant", "You pant heavily.\n"},
    {"point", "You point into the distance.\n"},
    {"ponder", "You ponder the situation.\n"},
    {"pout", "You pout sulkily.\n"},
    {"puff", "You puff out your chest.\n"},
    {"question", "You look around with a questioning expression.\n"},
    {"regret", "You sigh, full of regret.\n"},
    {"roar", "You let out a mighty roar.\n"},
    {"scream", "You scream at the top of your lungs.\n"},
    {"scream in panic", "You scream in panic and look for somewhere to run.\n"},
    {"scratch", "You scratch your head.\n"},
    {"scoff", "You scoff at the very idea.\n"},
    {"shiver", "You shiver from the cold.\n"},
    {"shrug", "You shrug your shoulders.\n"},
    {"sigh", "You sigh deeply.\n"},
    {"smile", "You smile.\n"},
    {"smile happy", "You smile happily.\n"},
    {"smile sad", "You smile sadly.\n"},
    {"smile sexy", "You flash a sexy smile.\n"},
    {"smile excited", "You smile excitedly, barely able to keep still.\n"},
    {"smile evil", "You smile an evil smile.\n"},
    {"smile shy", "You smile shyly and look at your feet.\n"},
    {"smile proud", "You smile proudly.\n"},
    {"smirk", "You smirk.\n"},
    {"snarl", "You snarl, baring your teeth.\n"},
    {"sneer", "You sneer in contempt.\n"},
    {"sniff", "You sniff the air.\n"},
    {"snort", "You snort with laughter.\n"},
    {"sneeze", "You sneeze.\n"},
    {"sneeze loudly", "You sneeze so loudly that birds take flight.\n"},
    {"snuggle", "You snuggle up in your cloak.\n"},
    {"sob", "You sob quietly.\n"},
    {"spit", "You spit on the ground.\n"},
    {"spit disgust", "You spit on the ground in disgust.\n"},
    {"squint", "You squint into the distance.\n"},
    {"stomp", "You stomp your foot.\n"},
    {"stretch", "You stretch your arms and back.\n"},
    {"taunt", "You taunt your enemies.\n"},
    {"thank", "You thank everyone.\n"},
    {"thank self", "You thank yourself for a job well done.\n"},
    {"twirl", "You twirl around on the spot.\n"},
    {"wail", "You wail in despair.\n"},
    {"wave", "You wave.\n"},
    {"whistle", "You whistle a merry tune.\n"},
    {"wink", "You wink.\n"},
    {"yawn", "You yawn.\n"},
    {"yes", "You nod your head, yes.\n"},
    {"admire", "You look around with admiration.\n"},
    {"beckon", "You beckon everyone to come closer.\n"},
    {"blow kiss", "You blow a kiss into the air.\n"},
    {"bow deep", "You bow deeply, sweeping your arm low.\n"},
    {"boggle", "You boggle at the very thought.\n"},
    {"brag", "You brag about your many great deeds.\n"},
    {"brood", "You brood darkly in silence.\n"},
    {"calm", "You take a deep breath and calm yourself.\n"},
    {"clink", "You raise an imaginary mug and clink it against another.\n"},
    {"confused", "You look thoroughly confused.\n"},
    {"cower", "You cower in fear.\n"},
    {"crack knuckles", "You crack your knuckles loudly.\n"},
    {"cross arms", "You cross your arms.\n"},
    {"duck", "You duck as if something flew over your head.\n"},
    {"eye roll", "You roll your eyes.\n"},
    {"facepalm", "You cover your face with your palm.\n"},
    {"faint", "You faint dramatically to the ground.\n"},
    {"fidget", "You fidget restlessly.\n"},
    {"finger wag", "You wag your finger disapprovingly.\n"},
    {"handshake", "You hold out your hand for a handshake.\n"},
    {"headstand", "You do a wobbly headstand.\n"},
    {"hiccup", "You hiccup loudly.\n"},
    {"inspect", "You inspect your surroundings carefully.\n"},
    {"kiss", "You pucker up for a kiss.\n"},
    {"lick", "You lick your lips.\n"},
    {"listen", "You cup a hand to your ear and listen carefully.\n"},
    {"peek", "You peek around cautiously.\n"},
    {"poke", "You poke the air with your finger.\n"},
    {"sulk", "You sulk in a corner.\n"},
    {"salute", "You salute smartly.\n"},
    {"sneak", "You tiptoe about in an exaggerated sneaky fashion.\n"},
    {"tap foot", "You tap your foot impatiently.\n"},
    {"snap fingers", "You snap your fingers.\n"},
    {"sing", "You sing a song from your homeland.\n"},
    {"hum loud", "You hum loudly and a little out of tune.\n"},
    {"chew", "You chew thoughtfully.\n"},
    {"burp", "You burp.\n"},
    {"splash", "You pretend to splash about in water.\n"},
    {"spin", "You spin around on your heel.\n"},
    {"swoon", "You swoon.\n"},
    {"twiddle", "You twiddle your thumbs.\n"},
    {"whine", "You whine.\n"},
    {"whimper", "You whimper softly.\n"},
    {"whoop", "You let out a loud whoop.\n"},
    {"yodel", "You yodel as if from a mountain top.\n"},
    {"zone out", "You stare blankly into space.\n"},
    {"zigzag", "You zigzag back and forth.\n"},
    {"shriek", "You let out a piercing shriek.\n"},
    {"mourn", "You bow your head in mourning.\n"},
    {"offer", "You hold out an open hand in offering.\n"},
    {"present", "You present yourself with a flourish.\n"},
    {"brace", "You brace yourself for what is to come.\n"},
    {"chew gum", "You chew on a piece of sap gum.\n"},
    {"smack lips", "You smack your lips.\n"},
    {"tickle", "You wiggle your fingers as if to tickle someone.\n"},
    {"dust off", "You dust yourself off.\n"},
    {"polish", "You polish your gear until it shines.\n"},
    {"scroll", "You unroll an imaginary scroll and pretend to read it.\n"},
    {"write", "You pretend to write something down.\n"},
    {"draw", "You sketch a quick drawing in the air.\n"},
    {"meditate", "You sit still and meditate.\n"},
    {"sniffle", "You sniffle.\n"},
    {"salute self", "You salute yourself proudly.\n"},
    {"stomp twice", "You stomp your foot twice.\n"},
    {"bow playful", "You bow playfully with a wink.\n"},
    {"clap slow", "You clap slowly and sarcastically.\n"},
    {"count", "You count on your fingers.\n"},
    {"juggle", "You juggle a few pebbles.\n"},
    {"balance", "You balance on one leg.\n"},
    {"salute king", "You salute as if the king himself stood before you.\n"},
    {"mock", "You mock everyone around you.\n"},
    {"grin mischievous", "You grin mischievously.\n"},
    {"lean", "You lean casually against nothing.\n"},
    {"nod solemn", "You nod solemnly.\n"},
    {"gasp laugh", "You gasp and then burst out laughing.\n"},
    {"peekaboo", "You cover your eyes and then shout peekaboo.\n"},
    {"rub hands", "You rub your hands together.\n"},
    {"finger gun", "You point a finger gun and pretend to shoot.\n"},
    {"bitcoin", "", bitcoin},
    {"flip backward", "", flip_backward},
    {"flip forward", "", flip_forward},
    {"flip coin", "", flip_coin},
    {"roll dice", "", roll_dice},
    {"spit gnome", "", spit_gnome},
    {"wave mohrt", "", wave_mohrt},
});
// Has to be changed with each row added or removed, or the build stops. That catches a row lost by
// accident while the table is being edited.
static_assert(emote_rows.size() == 198, "191 plain rows and 7 special ones");

// Compares each pair of rows once, 198 * 197 / 2 = 19503 comparisons for the present table. It is
// constexpr so that the assertion below can run it while compiling, at no cost during play.
constexpr bool words_distinct() {
  // The inner index starts one past i, because a row compared with itself would look like a
  // duplicate.
  for (std::size_t i = 0; i < emote_rows.size(); ++i)
    for (std::size_t j = i + 1; j < emote_rows.size(); ++j)
      if (emote_rows[i].word == emote_rows[j].word) return false;
  return true;
}
// emote stops at the first row that matches, so a second row with the same word would be silently
// unreachable. This turns such a duplicate into a build error.
static_assert(words_distinct(), "a line matches at most one emote");

// Puts the typed text between "You " and a full stop: "dance badly" becomes "You dance badly." The
// text is read straight from the console and only printed, so typing a command word at this prompt
// does not run that command.
void free_emote() {
  print(dye_grey("Type in the emote you wish to perform, it will be prefixed with 'You'."), "\n", "\n",
        dye_light_purple(">"));
  const std::string text = platform::console().read_line();
  print("You ", text, ".\n");
}

// Returns true when the line was an emote and has been dealt with, false when it is left for
// others. emote_command charges time and ends the chain on true alone.
bool emote(std::string_view line) {
  if (line == "emote") {
    free_emote();
    // emote_command adds its 4 seconds after this, so a free emote comes to 14 seconds against 4
    // for a plain row.
    add_command_cost({10, Unit::seconds, Timing::in_handler});
    return true;
  }
  for (const EmoteRow& row : emote_rows) {
    if (row.word != line) continue;
    if (!row.special) {
      print(row.line);
      return true;
    }
    // The special's result is final. On false the search does not go on to later rows, and as the
    // words are distinct none of them could match anyway.
    return row.special();
  }
  return false;
}

// Puts the emotes into the command chain. Input that is no emote is passed on with no time
// charged, so other commands still get their turn. A plain "smile" prints its line and costs 4
// seconds; a flip refused because of armour costs the same 4.
RowResult emote_command(const ChainMatch& m) {
  if (!emote(m.line)) return RowResult::pass_on;
  add_command_cost({4, Unit::seconds, Timing::in_handler});
  return RowResult::done;
}

// One binding serves all the emote words, because the handler decides from the line itself whether
// it applies.
const CommandBinding bind_emote("step_emote", emote_command);

}  // namespace
