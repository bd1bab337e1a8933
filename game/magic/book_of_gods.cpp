// "read book of gods": the chapter menu, a chapter and its word of power, and another chapter or the shelf.
#include <string>

#include "magic/book_of_gods.h"
#include "magic/religion.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"

namespace {

// 0 for a line that is not exactly "1" to "11".
int chapter_number(const std::string& line) {
  for (int n = 1; n <= 11; ++n)
    if (line == std::to_string(n)) return n;
  return 0;
}

void read_chapter(const BookChapter& chapter) {
  print(chapter.text);
  if (chapter.teaches == nullptr) return;
  print(dye_grey(chapter.hidden_power), dye_yellow(chapter.word), dye_grey(".\n"));
  magic_words.*chapter.teaches = 2;
}

// The answers are taken as typed, neither trimmed nor lower-cased.
std::string read_answer() {
  show_prompt();
  return platform::console().read_line();
}

}  // namespace

void read_book_of_gods() {
  const auto& chapters = book_chapters();
  for (;;) {
    print("You pick up the book, it is a very well crafted book.\n", "The book is titled ",
          dye_blue("The Book of the Gods"), ".\n",
          "The book is quite heavy, but you manage to hold it in your hands and read it.\n",
          "Which chapter do you want to read? (1-11)\n");
    for (std::size_t i = 0; i < chapters.size(); ++i)
      print(dye_yellow(std::to_string(i + 1) + ". "), chapters[i].title);
    const std::string choice = read_answer();
    if (const int n = chapter_number(choice); n > 0) read_chapter(chapters[static_cast<std::size_t>(n - 1)]);
    else print("There is no chapter ", choice, " in this book.\n");
    print("Do you want to read another chapter? (y/n)\n");
    if (read_answer() != "y") break;
  }
  print("You close the book and put it back on the shelf.\n");
}
