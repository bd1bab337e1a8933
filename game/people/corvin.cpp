// Corvin Slate, the villain of the station: his six questions, his plan and the question that angers him.
#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/dialogues.h"
#include "text/coloured_text.h"
#include "world/creatures.h"

namespace {

// Runs the talk with Corvin Slate as a data table handed to the shared dialogue routine.
// corvin_row prints the greeting and calls talk_corvin_slate, which passes menu to run_dialogue;
// from there each answer is looked up in questions and the matching pieces are printed. One row
// calls forcefield instead, which also changes Corvin's creature record. No row sets an After
// value, so the talk goes on after every answer until the player says "back".
constexpr Piece heading[] = {{"e", "What do you want to ask him?\n"}};
constexpr Piece instruction[] = {
    {"e", "Please type in the relevant number. Or type "}, {"y", "back"}, {"e", " to end this dialogue.\n"}};
constexpr Piece misheard[] = {{"la", "Corvin squints at you"}, {"", ": What are you talking about?\n"}};

constexpr Piece a1[] = {{"la", "Corvin smirks at you"},
                        {"",
                         ": To steal control of it, of course. Rewrite history and I can take\n"
                         "what another created.\n"}};
constexpr Piece a2[] = {{"la", "Corvin howls"},
                        {"",
                         ": The greatest invention of my age should have been mine! It is not fair!\n"
                         "And so I must make it mine.\n"}};
constexpr Piece a3[] = {{"la", "Corvin snarls at you"},
                        {"",
                         ": I am Corvin Slate. You have met my creations already, I should\n"
                         "think.\n"}};
constexpr Piece a4[] = {{"la", "Corvin whines"},
                        {"",
                         ": All went to plan. My zidaz arov izer trolls had taken the station and my\n"
                         "accomplice had destroyed the time portals. Then the accomplice jumped into the dimensional\n"
                         "time portal ahead of me, a forcefield went up behind them, and I was betrayed!\n"}};
constexpr Piece a5[] = {{"la", "Corvin says slyly"},
                        {"",
                         ": Those in power used to keep things tidy and hidden. They bribed the law\n"
                         "speakers, so that our side always won.\n"}};
constexpr Piece a6[] = {{"la", "Corvin eyes you as he speaks"},
                        {"",
                         ": I had only just got the forcefield down when you came along\n"
                         "with your irritating questions.\n"}};
constexpr Piece plan[] = {{"",
                           "I will go back to the past and steal the currency, then fool the masses by taking its\n"
                           "ticker name. Hardly anyone understands the technology, they will never know the\n"
                           "difference.\n"}};

// Hook for question 6. converse prints no reply for a row with a hook, so a6 has to be printed
// here. The creature record may be absent, in which case the text still appears and nothing
// changes. Each asking adds 2 again, so three askings raise readiness by 6.
void forcefield() {
  say_pieces(a6);
  if (CreatureRecord* corvin = find_creature("corvin slate")) corvin->readiness += 2;
}

// Rows 1 to 6 take the number, the shown text or its lower-case form, compared exactly. The last
// row has number 0 and no shown text, so it gets no menu line and "0" does not match it; "Bitcoin"
// or an empty answer brings up plan.
constexpr Question questions[] = {
    {.number = 1, .shown = "Why did you attack the station?", .also = {"why did you attack the station?"}, .reply = a1},
    {.number = 2, .shown = "What are you trying to do here?", .also = {"what are you trying to do here?"}, .reply = a2},
    {.number = 3, .shown = "Who are you?", .also = {"who are you?"}, .reply = a3},
    {.number = 4, .shown = "Why are you still here?", .also = {"why are you still here?"}, .reply = a4},
    {.number = 5, .shown = "Two vultures?", .also = {"two vultures?"}, .reply = a5},
    {.number = 6, .shown = "Forcefield?", .also = {"forcefield?"}, .hook = forcefield},
    {.number = 0, .shown = {}, .also = {"Bitcoin"}, .reply = plan, .or_empty = true},
};

constexpr DialogueMenu menu{.heading = heading,
                            .questions = questions,
                            .instruction = instruction,
                            .misheard = Misheard::reask,
                            .not_understood = misheard};

RowResult corvin_row(const ChainMatch&) {
  print("You call out to him and he turns around and notices you.\n", dye_light_aqua("Corvin asks:"),
        " What do you want? Can't you see I'm busy here!\n");
  // The greeting is printed only in this row, so a direct call of talk_corvin_slate starts at the
  // menu.
  talk_corvin_slate();
  return RowResult::done;
}

const CommandBinding bind_corvin("talk_to_corvin", corvin_row);

}  // namespace

void talk_corvin_slate() { run_dialogue(menu); }
