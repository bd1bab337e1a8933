// The texts of the help screen's seven pages, piece by piece with their colours.
#include "shell/help_pages.h"

namespace {

using enum Ink;

// clang-format off
constexpr HelpPiece page1[] = {
    {plain, "Most things(not all) are colour coded to help you understand what you can interact with.\n"},
    {plain, "Things that are "}, {yellow, "yellow"}, {plain, " mean that you should type in the yellow text exactly as shown.\n"},
    {plain, "Things that are "}, {blue, "blue"}, {plain, " mean that you can type "}, {purple, ">"}, {yellow, "look"},
    {blue, " blue-thing"}, {plain, " to get a better description of it.\n"},
    {plain, "Things that are "}, {green, "green"}, {plain, " mean that you can type "}, {purple, ">"}, {yellow, "attack"},
    {green, " green-thing"}, {plain, " to attack it.\n"},
    {grey, "You can also use the shortened "}, {yellow, "att"}, {grey, " to attack things"}, {plain, "\n \n"},
    {plain, "Not everything is colour coded. For example, you might see stairs, or a ladder in the description of an area, \ntry "},
    {yellow, "climb ladder"}, {plain, " or "}, {yellow, "climb"}, {plain, " whatever it is and see if it takes you anywhere.\n"},
};

// From this page on, each page opens with a line break, which sets it off from the page before;
// the key wait between them prints none here. The direction words are pieces of their own because
// colour is held per piece.
constexpr HelpPiece page2[] = {
    {plain, "\nFor easier travel all compass directions can be shortened;\n"}, {plain, "Try the following to move around,\n"},
    {yellow, "n"}, {plain, " for north, "}, {yellow, "ne"}, {plain, " for northeast "}, {yellow, "e"}, {plain, " for east, "},
    {yellow, "se"}, {plain, " for southeast"}, {plain, ".\n"},
    {yellow, "s"}, {plain, " for south, "}, {yellow, "sw"}, {plain, " for southwest, "}, {yellow, "w"}, {plain, " for west, "},
    {yellow, "nw"}, {plain, " for northwest.\n"},
};

// The blanks around a coloured word sit inside the plain pieces, since print_piece() adds none;
// dropping one would join two words on the screen.
constexpr HelpPiece page3[] = {
    {plain, "\nTo find your bearings type "}, {yellow, "look"}, {plain, " in any area to see where you are.\n"},
    {plain, "Type in "}, {yellow, "stats"}, {plain, " to see your stats.\n"},
    {plain, "Type in "}, {yellow, "skills"}, {plain, " to see your skills.\n"},
    {grey, "Most skills will not appear until you have used the relevant skill.\n"},
};

// These words are plain text and not taken from the command table, so a renamed command has to be
// changed here by hand.
constexpr HelpPiece page4[] = {
    {plain, "\nType "}, {yellow, "?help"}, {plain, " to see this help section again.\n"},
    {plain, "Type "}, {yellow, "?manual"}, {plain, " to see the ingame manual.\n"},
    {plain, "Type "}, {yellow, "?money"}, {plain, " to see your money.\n"},
};

// The angle brackets mark where the player puts an item's name. Grey carries the side notes, and a
// yellow word within one splits it into three pieces.
constexpr HelpPiece page5[] = {
    {plain, "\nType "}, {yellow, "get <item>"}, {plain, " to pick up an item.\n"},
    {plain, "Type "}, {yellow, "get my <item>"}, {plain, " to get an item in your possession.\n"},
    {plain, "Type "}, {yellow, "drop <item>"}, {plain, " to drop an item in your possession.\n"},
    {plain, "Type "}, {yellow, "wear <item>"}, {plain, " to wear an item.\n"},
    {grey, "Sometimes you will need to use "}, {yellow, "my"}, {grey, " to interact with an item in your hands or possession.\n"},
    {grey, "There are many other commands, read the manual for the full list.\n"},
};

constexpr HelpPiece page6[] = {
    {plain, "\nType "}, {yellow, "save"}, {plain, " to save your game.\n"},
    {plain, "Type "}, {yellow, "load"}, {plain, " to load a game.\n"},
    {plain, "Type "}, {yellow, "endgame"}, {plain, " to end your game.\n"},
};
// clang-format on

constexpr HelpPiece page7[] = {
    {plain, "\nYou can use the cursor up key on your keyboard to scroll through previous commands you have typed."},
    {plain, "\nYou can also edit these commands to make re-typing long commands a lot easier.\n"},
};

// The order here is the order shown. Spans let pages of different lengths share one table, and the
// arrays behind them have static storage, so a span handed out stays valid for the whole run.
constexpr std::span<const HelpPiece> pages[] = {page1, page2, page3, page4, page5, page6, page7};
// help_screen() counts up to help_page_count and not to the table's size. With too few pages it
// would read past the end, with too many the last would not appear, so a mismatch stops the build.
static_assert(std::size(pages) == help_page_count);

}  // namespace

// The index is not checked: the caller keeps it from 0 to 6, as help_screen() does through its
// loop bound.
std::span<const HelpPiece> help_page(int index) { return pages[index]; }
