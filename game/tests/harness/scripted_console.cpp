// The scripted console and the temporary folder of the tests.
#include "tests/harness/scripted_console.h"

#include <stdlib.h>

#include <system_error>
#include <utility>

namespace harness {

void ScriptedConsole::write(std::string_view bytes) {
  if (bytes.empty()) return;
  // Joining writes of one attribute keeps one segment per run, so the last segment can still grow
  // after take_new has read it.
  if (!writes_.empty() && writes_.back().attribute == attribute_) {
    writes_.back().text.append(bytes);
  } else {
    writes_.push_back({std::string(bytes), attribute_});
  }
}

void ScriptedConsole::set_attribute(int attribute) {
  // A value outside 0 to 255 neither changes the current attribute nor enters attributes_set.
  if (attribute < 0 || attribute > 255) return;
  attribute_ = attribute;
  attributes_set.push_back(attribute);
}

std::string ScriptedConsole::next_line() {
  // A wake is served once and before typed input: it gives an empty line and leaves the queue and
  // lines_read alone.
  if (woken_) {
    woken_ = false;
    return std::string();
  }
  if (input_.empty()) throw platform::InputClosed{};
  std::optional<std::string> line = std::move(input_.front());
  input_.pop_front();
  // Counted before the check below, so a Ctrl-D counts as a line read too.
  ++lines_read;
  if (!line) {
    // The prompt must be saved before the throw, as show_prompt_again later prints it from here.
    end_key_prompt_ = line_shown();
    throw platform::EndKeyPressed{};
  }
  return *line;
}

// Written as the terminal's console writes it: the attributes are the line's, not changes the game made.
void ScriptedConsole::show_prompt_again() {
  const int now = attribute_;
  // The exchange empties the saved prompt, so a second call prints nothing.
  for (const Segment& piece : std::exchange(end_key_prompt_, {})) {
    attribute_ = piece.attribute;
    write(piece.text);
  }
  attribute_ = now;
}

std::vector<Segment> ScriptedConsole::line_shown() const {
  std::vector<Segment> line;
  // Goes back from the newest write to the last line break. "Hi\nName" in 7 and then "> " in 15
  // give "Name" in 7 and "> " in 15.
  for (size_t i = writes_.size(); i-- > 0;) {
    const Segment& w = writes_[i];
    const size_t nl = w.text.rfind('\n');
    if (nl == std::string::npos) {
      line.insert(line.begin(), w);
      continue;
    }
    if (nl + 1 < w.text.size()) line.insert(line.begin(), {w.text.substr(nl + 1), w.attribute});
    break;
  }
  return line;
}

void ScriptedConsole::wait_key() {
  ++key_waits;
  write(platform::key_wait_text);
  // The entry is dropped unread: lines_read stays as it was, and a Ctrl-D here throws nothing.
  if (key_wait_takes_line && !input_.empty()) input_.pop_front();
  write("\n");
}

void ScriptedConsole::clear_screen() { ++clears; }

std::string ScriptedConsole::transcript() const {
  std::string all;
  for (const auto& w : writes_) all += w.text;
  return all;
}

// Reads on from where the last call stopped, so that a long sweep of many small takes stays linear.
std::string ScriptedConsole::take_new() {
  std::string fresh;
  for (size_t i = taken_write_; i < writes_.size(); ++i)
    fresh.append(writes_[i].text, i == taken_write_ ? taken_offset_ : 0);
  // The offset is needed because write may append to this segment: after "ab" is taken and "cd"
  // joined to it, the next call starts at offset 2 and gives "cd".
  if (!writes_.empty()) {
    taken_write_ = writes_.size() - 1;
    taken_offset_ = writes_.back().text.size();
  }
  return fresh;
}

std::vector<Segment> ScriptedConsole::runs() const { return writes_; }

std::string ScriptedConsole::text_in(int attribute) const {
  std::string joined;
  for (const auto& w : writes_) {
    if (w.attribute != attribute) continue;
    if (!joined.empty()) joined += "|";
    joined += w.text;
  }
  return joined;
}

TempFolder::TempFolder(const std::filesystem::path& under) {
  // mkdtemp writes the name it chose over the six X's in place. If it fails, path_ stays empty and
  // the destructor removes nothing.
  std::string pattern = (under / "brv-test-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness
