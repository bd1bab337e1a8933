// Building, joining and printing coloured text; every segment ends with the attribute back at 7.
#include "text/coloured_text.h"

#include <streambuf>

#include "platform/console.h"

namespace {

// Unbuffered, so plain and coloured pieces reach the console in the order they were written.
class ConsoleBuf final : public std::streambuf {
 protected:
  // With no put area set, a single character written to the stream arrives here and goes straight
  // to the console.
  int_type overflow(int_type ch) override {
    if (ch != traits_type::eof()) {
      char c = traits_type::to_char_type(ch);
      platform::console().write(std::string_view(&c, 1));
    }
    // Returns something other than eof even when ch is eof, because an eof result would tell the
    // stream that the write had failed.
    return traits_type::not_eof(ch);
  }
  // Passes a whole string on in one write, where the default would go character by character
  // through overflow. Returning n reports all of it as written.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    platform::console().write(std::string_view(s, static_cast<size_t>(n)));
    return n;
  }
};

// Must stay above the definition of out, which takes its address: objects in one source file are
// initialised from top to bottom.
ConsoleBuf console_buf;

// The attribute is set on the console directly while the value travels through os, so the colours
// fit the text only if os holds nothing back. An attribute of no_colour is ignored by the setter,
// and the value then shows in whatever colour is in force; the reset to 7 follows in either case.
template <class V>
std::ostream& print_plain_segment(std::ostream& os, const ColouredSegment<V>& s) {
  set_text_attribute(s.attribute);
  os << s.value;
  reset_text_attribute();
  return os;
}

}  // namespace

std::ostream out(&console_buf);

ColouredText coloured(std::string_view text, std::string_view code) {
  // An unknown code gives no_colour rather than an error.
  return ColouredText(std::string(text), colour_code_to_attribute(code));
}

ColouredText coloured(std::string_view text, std::string_view foreground, std::string_view background) {
  return ColouredText(std::string(text), colour_pair_to_attribute(foreground, background));
}

// The attribute is read when the text is built, so a later colour change does not affect it.
ColouredText coloured_current(std::string_view text) { return ColouredText(std::string(text), current_attribute()); }

// The plain part becomes a segment with the attribute in force now, followed by copies of the
// coloured segments; neither argument is changed.
ColouredText concat_text_coloured(std::string_view plain, const ColouredText& coloured) {
  ColouredText result = coloured_current(plain);
  result.segments.insert(result.segments.end(), coloured.segments.begin(), coloured.segments.end());
  return result;
}

ColouredText concat_coloured(const ColouredText& a, const ColouredText& b) {
  ColouredText result = a;
  result.segments.insert(result.segments.end(), b.segments.begin(), b.segments.end());
  return result;
}

ColouredText operator+(const ColouredText& a, const ColouredText& b) { return concat_coloured(a, b); }

std::ostream& print_segment(std::ostream& os, const ColouredSegment<std::string>& s) {
  return print_plain_segment(os, s);
}
std::ostream& print_int_segment(std::ostream& os, const ColouredSegment<int>& s) { return print_plain_segment(os, s); }
std::ostream& print_u64_segment(std::ostream& os, const ColouredSegment<std::uint64_t>& s) {
  return print_plain_segment(os, s);
}
std::ostream& print_i64_segment(std::ostream& os, const ColouredSegment<std::int64_t>& s) {
  return print_plain_segment(os, s);
}

// Each inner segment ends by resetting to 7, so the outer attribute lasts no longer than the first
// inner segment, and shows there only if that segment has no valid colour of its own.
std::ostream& print_nested_segment(std::ostream& os, const ColouredSegment<ColouredText>& s) {
  set_text_attribute(s.attribute);
  print_coloured(os, s.value);
  reset_text_attribute();
  return os;
}

// A text without segments leaves the console's attribute untouched.
std::ostream& print_coloured(std::ostream& os, const ColouredText& t) {
  for (const auto& s : t.segments) print_segment(os, s);
  return os;
}
std::ostream& print_coloured_int(std::ostream& os, const ColouredInt& t) {
  for (const auto& s : t.segments) print_int_segment(os, s);
  return os;
}
std::ostream& print_coloured_u64(std::ostream& os, const ColouredU64& t) {
  for (const auto& s : t.segments) print_u64_segment(os, s);
  return os;
}
std::ostream& print_coloured_i64(std::ostream& os, const ColouredI64& t) {
  for (const auto& s : t.segments) print_i64_segment(os, s);
  return os;
}
std::ostream& print_coloured_nested(std::ostream& os, const ColouredNested& t) {
  for (const auto& s : t.segments) print_nested_segment(os, s);
  return os;
}

// These overloads let coloured pieces stand beside plain ones in a chain of <<, which is what
// print relies on.
std::ostream& operator<<(std::ostream& os, const ColouredText& t) { return print_coloured(os, t); }
std::ostream& operator<<(std::ostream& os, const ColouredInt& t) { return print_coloured_int(os, t); }
std::ostream& operator<<(std::ostream& os, const ColouredU64& t) { return print_coloured_u64(os, t); }
std::ostream& operator<<(std::ostream& os, const ColouredI64& t) { return print_coloured_i64(os, t); }
std::ostream& operator<<(std::ostream& os, const ColouredNested& t) { return print_coloured_nested(os, t); }
