/*
 * Edits UTF-32 text between a caret and an anchor, which are equal when nothing is selected.
 * Insert and Erase both leave the two together again.
 */
#include "engine/controls/text_editor.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace olvane {
namespace {

std::optional<char32_t> Admit(char32_t character, const TextEditor::Rules& rules) {
  if (rules.digitsOnly) {
    // A Japanese input method gives full-width digits.
    if (character >= U'０' && character <= U'９') return character - U'０' + U'0';
    return character >= U'0' && character <= U'9' ? std::optional(character) : std::nullopt;
  }
  if (character == U'\n') return rules.multiline ? character : U' ';
  if (character == U'\t') return U' ';
  const bool isControl = character < U' ' || character == 0x7F;
  return isControl ? std::nullopt : std::optional(character);
}

}  // namespace

std::string TextEditor::Text() const { return ToUtf8(text); }

std::string TextEditor::Slice(int start, int end) const { return ToUtf8(text.substr(start, end - start)); }

void TextEditor::MoveCaret(int position, bool extendSelection) {
  caret = std::clamp(position, 0, Length());
  if (!extendSelection) anchor = caret;
}

void TextEditor::SelectAll() {
  anchor = 0;
  caret = Length();
}

void TextEditor::Insert(std::string_view typed, const Rules& rules) {
  if (HasSelection()) Erase(0);
  // Counted after the selection is gone, so that its room is free for what is typed.
  int units = Utf16Length(Text());
  for (const char32_t character : ToUtf32(typed)) {
    const std::optional<char32_t> admitted = Admit(character, rules);
    if (!admitted) continue;
    // A character above 0xFFFF takes a surrogate pair in UTF-16.
    units += *admitted > 0xFFFF ? 2 : 1;
    // The first character that does not fit ends the insertion, even if a narrower one follows.
    if (rules.limit > 0 && units > rules.limit) break;
    text.insert(caret++, 1, *admitted);
  }
  anchor = caret;
}

void TextEditor::Erase(int direction) {
  // Selects the neighbour to erase. At either end of the text the clamp leaves the selection
  // empty, and nothing goes.
  if (!HasSelection()) MoveCaret(caret + direction, true);
  text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  MoveCaret(SelectionStart());
}

}  // namespace olvane
