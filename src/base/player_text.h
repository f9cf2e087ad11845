#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace olvane {

// A text that a player typed: a name, a guild's name, a comment, a greeting, a chat line. Nobody of ours wrote it, so
// it never turns into mark-up by itself: a label shows it as it was typed (`Label::SetText`), and `Format` and
// `Concat` put it into a text of ours with its brackets escaped, so that nothing in it can colour or hide what follows.
// Either way it is shown with each character that would be drawn as nothing made visible, so that two texts that
// differ never look the same.
// It turns into a plain string only by name, through `Typed`, for what is not shown with mark-up: a request, an edit
// field, a length, a comparison.
class PlayerText {
 public:
  PlayerText() = default;
  explicit PlayerText(std::string typed) : typed(std::move(typed)) {}

  // As the player typed it. Never for a text that is read as mark-up.
  const std::string& Typed() const { return typed; }
  // As it is shown: each character drawn as nothing (a joiner, a selector, a control) stands as `HIDDEN_MARK`.
  std::string Shown() const;
  // As it may stand inside a mark-up text, shown.
  std::string Escaped() const;

  bool empty() const { return typed.empty(); }
  friend bool operator==(const PlayerText&, const PlayerText&) = default;
  friend auto operator<=>(const PlayerText&, const PlayerText&) = default;

 private:
  std::string typed;
};

// The most characters of a player's text that the game takes from outside, the most that a label lays out: a name of
// megabytes was gone through whole each time it was shown, a third of a second on the frame that showed it.
inline constexpr std::size_t MOST_TYPED_CHARACTERS = 8192;

// A chat line in a running line of text: on one line, its breaks (typed, or sent as "\n") each a space, and past
// `maxLength` UTF-16 units cut there and ended with "...". Every marquee that shows a message goes through it.
PlayerText MarqueeLine(const PlayerText& text, int maxLength);

// The mark that a player's text shows for a character that would be drawn as nothing: the mark that Japanese type has
// long set for a character it cannot show.
inline constexpr std::string_view HIDDEN_MARK = "〓";

// Mark-up reads "[[]" as a bracket that starts nothing.
inline constexpr std::string_view ESCAPED_MARKUP_BRACKET = "[[]";

// Any text that nobody of ours wrote, made safe to put into mark-up: it shows as it stands.
std::string EscapeMarkup(std::string_view text);

}  // namespace olvane
