// Line editing with this run's history on a terminal, through the BSD editline library; the line is drawn
// by a view of the editor's own (line_view.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct EditorState;

// end_key: Ctrl-D on an empty line, with the terminal still there.
enum class LineEnd { line, woken, end_key, closed };

struct EditedLine {
  LineEnd end;
  std::string text;
};

class LineEditor {
 public:
  // Reads keys from in_fd, draws on out_fd; a byte on wake_fd ends a read at once. While it lives the terminal
  // is in its raw key mode, between reads as well, under a guard (see RawKeyMode).
  LineEditor(int in_fd, int out_fd, int wake_fd);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;
  // False when editline could not start on these descriptors.
  bool active() const;
  // One line, edited after what is already shown on its screen line (bytes as printed, escape codes and all),
  // of any length within the cap at any size of the screen.
  // A wake-up keeps the half-typed text for the next read; an end of input gives back what was typed.
  // A typed line, and what is left of a longer one, is cut to the cap on a character boundary.
  EditedLine read(std::string_view shown);
  // One key: all the bytes of a character, an escape sequence or a paste; a string the terminal sends is no
  // key. False at the end of input. A wake-up is left for the next read.
  bool wait_key();
  // What this run has typed is forgotten: the history, the text a kill keeps for a yank, a half-typed line.
  void forget();

 private:
  // A finished line, cut to the cap, goes into the history.
  EditedLine remembered(EditedLine got);

  std::unique_ptr<EditorState> state_;
};

}  // namespace platform
