#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace olvane {

// A text with a caret and a selection, which keeps to a length limit. Positions count characters.
class TextEditor {
 public:
  struct Rules {
    int limit = 0;  // in UTF-16 units; 0 for none
    bool multiline = false;
    bool digitsOnly = false;
  };

  std::string Text() const;
  int Length() const { return static_cast<int>(text.size()); }
  int Caret() const { return caret; }
  int SelectionStart() const { return std::min(caret, anchor); }
  int SelectionEnd() const { return std::max(caret, anchor); }
  bool HasSelection() const { return caret != anchor; }
  std::string Slice(int start, int end) const;

  void MoveCaret(int position, bool extendSelection = false);
  void SelectAll();
  // Replaces the selection with as much of `typed` as the rules allow.
  void Insert(std::string_view typed, const Rules& rules);
  // Removes the selection or, without one, the character before (-1) or after (1) the caret.
  void Erase(int direction);

 private:
  std::u32string text;
  int caret = 0;
  int anchor = 0;
};

}  // namespace olvane
