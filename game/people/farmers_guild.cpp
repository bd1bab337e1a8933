// The farmers guild masters of Esora and Yarom: twelve answers that name the farming commands and their rules.
#include <string_view>

#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Answers questions about farming in two guild houses, each with its own menu and farewell. The
// text pieces come first, then one question table per village, then the menus that point to them.
// farmer_row looks up the player's room in guild_rows, runs the menu found there and prints the
// farewell once the talk is over. Most answers are shared by both tables, so a change to such a
// text shows in both villages.
constexpr Piece heading[] = {{"e", "What do you want to ask the storekeeper?\n"}};

constexpr Piece a1[] = {{"la", "The farmer guild master looks up at you and says"},
                        {"",
                         ": The harvest festival is coming! There'll\n"
                         "be games, food, and a market where you can sell your crops.\n"}};
constexpr Piece a2[] = {{"la",
                         "The farmer's guild supports farming in the region. We offer resources and education, hold\n"
                         "events, workshops and markets, and we teach farming that keeps the land good for years to\n"
                         "come.\n"}};
constexpr Piece a3[] = {{"la",
                         "Folk farm to feed themselves and their neighbours. Farming keeps the local economy going,\n"
                         "looks after the land and the creatures on it, and puts coin in the farmer's purse.\n"},
                        {"e", "You will earn money and experience by selling your crops at the local market.\n"}};
// The text is cut wherever the style tag changes, with "y" on the words the player can type.
// Spaces and line breaks at the cuts are part of the strings: "You need to " ends in a space so
// that "plant seeds" does not stick to it.
constexpr Piece a4[] = {
    {"la", "You need to "},
    {"y", "plant seeds"},
    {"la", " and then "},
    {"y", "tend crops"},
    {"la",
     ".\nCrops need sunlight and care. Keep the pests and weeds away from them, and watch them\n"
     "grow day by day. When your crops are ready, you can "},
    {"y", "harvest crop"},
    {"la", " and sell\nthem at the local market where there is a farmer trader you can "},
    {"y", "sell harvest"},
    {"la",
     ".\nYou can buy seeds from the farmer trader at a local market, and you can also buy farming tools and\n"
     "equipment to help you grow your crops more efficiently. Use the command "},
    {"y", "?seeds"},
    {"la", " to see the seeds you have in your satchel, and use "},
    {"y", "?harvest"},
    {"la", " to see your harvest.\n"}};
// The two tagged phrases are separate actions, pulling weeds and treating the tools, so each has
// its own "y" piece.
constexpr Piece a5[] = {
    {"la",
     "Weeds compete with your crops for sunlight, water and nutrients, and they lower your\n"
     "yield. They grow fast and spread faster. If left untended they can\n"
     "destroy your crops and take over your field. To manage weeds, you can "},
    {"y", "weed field"},
    {"la", " regularly to\nremove them by hand or with tools. You can also "},
    {"y", "apply weed killer"},
    {"la",
     " to apply weed killer to\nyour farming tools. You can buy basic weed killer from the farmer trader at the local market, but\n"
     "Alchemists can also concoct potent week killer. It's important to stay on top of weed control to\n"
     "give your crops the best chance to thrive.\n"}};
constexpr Piece a6[] = {{"la",
                         "Rats are drawn to food and shelter, and they will gnaw your crops to nothing.\n"
                         "To manage rats on a farm hit them with a stick, or some\nother blunt or pointy object.\n"
                         "Deal with them quickly, before they cause serious harm.\n"}};
// Neighbouring literals join into one string, so the ends of source lines do not show on screen. A
// line breaks only where the text has \n, as before "on a variety".
constexpr Piece a7[] = {
    {"la",
     "To harvest crops, you need to wait until they are fully grown and ready for harvest. This takes "
     "time and depends\non a variety of factors like tending them, weeds or rats. Once your crops are "
     "ready, you can use the "},
    {"y", "harvest crop"},
    {"la",
     " action to gather them. Make sure to harvest your crops at the right time to ensure\n"
     "they are at their best quality and yield. Use the command "},
    {"y", "?harvest"},
    {"la", " to see your harvest.\n"}};
constexpr Piece a8[] = {{"la",
                         "You can sell your harvested crops at the local market where there is a farmer trader.\n"
                         "They will buy your crops and you can earn money and experience from selling them. You can\n"
                         "use the command "},
                        {"y", "sell harvest"},
                        {"la", " to sell your crops to the farmer trader at the market.\n"}};
// The angle brackets are shown to the player as they stand, marking the place for an item's name.
constexpr Piece a9[] = {
    {"la",
     "You can buy farming items from the farmer trader at the local market. They sell a variety of seeds, "
     "tools, and equipment\nto help you with your farming endeavors. You can use the command "},
    {"y", "buy <item>"},
    {"la", " to purchase items from the farmer trader.\n"}};
// Yarom's answer, without a price. Like the stable and field answers below, it only names the
// command: choosing the question buys nothing.
constexpr Piece a10[] = {{"la", "You can buy a farmhouse here, exit our dialogue and type "},
                         {"y", "buy farmhouse"},
                         {"la", " to purchase a farmhouse.\n"}};
// The first three pieces repeat a10, and a change to one wording has to be made in both. The price
// is plain text that no code here reads, so it does not follow a change to the cost charged
// elsewhere.
constexpr Piece a10_esora[] = {
    {"la", "You can buy a farmhouse here, exit our dialogue and type "},
    {"y", "buy farmhouse"},
    {"la", " to purchase a farmhouse.\n"},
    {"e",
     "A farmhouse will provide you with a place to sleep and store your items, it costs 12,000 satoshi, \n"
     "before any discounts.\n"}};
constexpr Piece a11[] = {{"la", "You can buy a farm stable here, exit our dialogue and type "},
                         {"y", "buy farm stable"},
                         {"la", " to purchase a farm stable.\n"}};
constexpr Piece a12[] = {{"la", "You can buy an extra field here, exit our dialogue and type "},
                         {"y", "buy extra field"},
                         {"la", " to purchase an extra field.\n"}};

// Kept apart from Esora's table because the two differ in the wording of question 8, in the
// farmhouse answer and in Esora's extra line. A question meant for both guilds has to be added to
// both tables.
constexpr Question yarom_questions[] = {
    {.number = 1, .shown = "Tell me about the latest news.", .reply = a1},
    {.number = 2, .shown = "Tell me more about the farmers guild.", .reply = a2},
    {.number = 3, .shown = "What is the purpose of farming?", .reply = a3},
    {.number = 4, .shown = "How do you grow crops?", .reply = a4},
    {.number = 5, .shown = "Tell me about weeds on a farm.", .reply = a5},
    {.number = 6, .shown = "Rats on a farm?", .reply = a6},
    {.number = 7, .shown = "How to harvest crops?", .reply = a7},
    {.number = 8, .shown = "Where to sell crops?", .reply = a8},
    {.number = 9, .shown = "Buy farming items.", .reply = a9},
    {.number = 10, .shown = "Buy farmhouse.", .reply = a10},
    {.number = 11, .shown = "Buy farm stable.", .reply = a11},
    {.number = 12, .shown = "Buy extra field.", .reply = a12},
};

// Esora's menu shows a second line numbered 6 that has no answer.
constexpr Question esora_questions[] = {
    {.number = 1, .shown = "Tell me about the latest news.", .reply = a1},
    {.number = 2, .shown = "Tell me more about the farmers guild.", .reply = a2},
    {.number = 3, .shown = "What is the purpose of farming?", .reply = a3},
    {.number = 4, .shown = "How do you grow crops?", .reply = a4},
    {.number = 5, .shown = "Tell me about weeds on a farm.", .reply = a5},
    {.number = 6, .shown = "Rats on a farm?", .reply = a6},
    {.number = 6, .shown = "How do you tend crops?", .after = After::leaves},
    {.number = 7, .shown = "How to harvest crops?", .reply = a7},
    {.number = 8, .shown = "Where to sell harvest?", .reply = a8},
    {.number = 9, .shown = "Buy farming items.", .reply = a9},
    {.number = 10, .shown = "Buy farmhouse.", .reply = a10_esora},
    {.number = 11, .shown = "Buy farm stable.", .reply = a11},
    {.number = 12, .shown = "Buy extra field.", .reply = a12},
};

// The two menus differ only in their question tables; heading, instruction and the handling of
// misheard answers are the same.
constexpr DialogueMenu yarom_menu{
    .heading = heading, .questions = yarom_questions, .instruction = common_instruction, .misheard = Misheard::ends};
constexpr DialogueMenu esora_menu{
    .heading = heading, .questions = esora_questions, .instruction = common_instruction, .misheard = Misheard::ends};

// Ties a guild room to what is said in it, so another guild needs only a menu and a row, with no
// change to farmer_row.
struct GuildRow {
  // Compared with world.location as a whole string, so it must match the room's name letter for
  // letter.
  std::string_view room;
  // Not owned: it points to a menu in static storage, which lives as long as the program.
  // farmer_row follows it without a null test, so each row needs a menu.
  const DialogueMenu* menu;
  // Starts with a space because it is printed straight after "The farmer nods at you:".
  std::string_view farewell;
};

constexpr GuildRow guild_rows[] = {
    {"esora village - inside farmers guild", &esora_menu, " Happy harvests."},
    {"yarom village - inside farmers guild", &yarom_menu, " Gods bless ya crops!"},
};

// Outside the two guilds the words do nothing at all.
RowResult farmer_row(const ChainMatch&) {
  // The loop does not stop at a match. The rooms in the table differ, so one visit fits one row,
  // but a second row for the same room would run its menu as well.
  for (const GuildRow& row : guild_rows) {
    if (world.location != row.room) continue;
    run_dialogue(*row.menu);
    print(dye_light_aqua("The farmer nods at you:"), row.farewell, "\n");
  }
  // The command counts as done even when no row matched, so the silence outside the guilds is not
  // reported as a failure.
  return RowResult::done;
}

const CommandBinding bind_farmer("talk_to_farmer", farmer_row);

}  // namespace
