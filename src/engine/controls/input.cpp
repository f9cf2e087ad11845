/*
 * Edits a text in `editor` and mirrors it in the label. Whatever may change the text copies it
 * first and ends in `Edited`, which redraws through `Show` and raises `onChange` if the text
 * differs. What the input method is composing stays apart in `composition`: it shows at the caret,
 * and enters the editor as a text event or when the focus goes. Editor positions count characters
 * while the label's offsets count bytes of UTF-8, so `PlaceOf` and `MoveCaretTo` convert between
 * them.
 */
#include "engine/controls/input.h"

#include <cmath>
#include <utility>

#include "base/text.h"
#include "engine/input/touches.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "platform/window.h"

namespace olvane {

DEFINE_COMPONENT(Input, FIELDS(value, limit, multiline, breaks, digitsOnly), ACTIONS(Focus));

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_MARGIN = 4;

int CharacterCount(std::string_view text) { return static_cast<int>(ToUtf32(text).size()); }

}  // namespace

Input::Input() : label(this, "text") {}
Input::~Input() = default;

void Input::SetValue(const std::string& text) {
  const std::string before = editor.Text();
  composition.clear();
  // Replacing everything sends the text through `Rules`, which is also how `SetLimit` cuts a text
  // that is already there.
  editor.SelectAll();
  Insert(text);
  Edited(before);
}

void Input::ClearSent() {
  SetValue("");
  TouchArea::LeaveWake(0);
}

void Input::SetLimit(int units) {
  limit = units;
  SetValue(editor.Text());
}

void Input::Unfocus() {
  if (IsFocused()) Keyboard::Focus(nullptr);
}

void Input::OnClick() {
  // Taken before `Focus`, which may redraw and slide the label away from under the finger.
  const std::optional<Vec2> finger = Placement(*label->Object()).ScreenToLocal(Touches::Pointer());
  Focus();
  // During a composition the label holds characters that the editor does not, so a position read
  // from it would not fit.
  if (finger && composition.empty()) MoveCaretTo(*finger, false);
  Show();
  Base::OnClick();
}

void Input::OnFocus(bool focused) {
  const std::string before = editor.Text();
  if (focused) {
    Keyboard::SetTypingArea(Placement(*Object()).Bounds());
  } else if (!composition.empty()) {
    Insert(std::exchange(composition, ""));
  }
  editor.MoveCaret(editor.Length());
  Edited(before);
}

void Input::OnKeyboard(const WindowEvent& event) {
  const std::string before = editor.Text();
  if (event.type == WindowEvent::Type::Text) {
    composition.clear();
    Insert(event.text);
  } else if (event.type == WindowEvent::Type::Composition) {
    // The composition takes the selection's place as soon as it begins, not when it is committed.
    if (!event.text.empty() && editor.HasSelection()) editor.Erase(0);
    composition = event.text;
  } else if (composition.empty()) {
    // While it composes, the keys are the input method's.
    event.control ? OnShortcut(event) : OnKey(event);
  }
  // A handler of `onSubmit` may have destroyed the field.
  if (Alive()) Edited(before);
}

void Input::OnKey(const WindowEvent& event) {
  const int at = editor.Caret();
  const Vec2 line(0, label->FontSize() + label->LineSpacing());
  switch (event.key) {
    case Key::Backspace: return editor.Erase(-1);
    case Key::Delete: return editor.Erase(1);
    case Key::Left: return editor.MoveCaret(at - 1, event.shift);
    case Key::Right: return editor.MoveCaret(at + 1, event.shift);
    case Key::Up: return MoveCaretTo(PlaceOf(at) + line, event.shift);
    case Key::Down: return MoveCaretTo(PlaceOf(at) - line, event.shift);
    case Key::Home: return editor.MoveCaret(0, event.shift);
    case Key::End: return editor.MoveCaret(editor.Length(), event.shift);
    case Key::Escape: return Unfocus();
    case Key::Enter:
      if (KeepsBreaks()) return Insert("\n");
      Unfocus();
      return onSubmit();
    default: return;
  }
}

void Input::OnShortcut(const WindowEvent& event) {
  if (event.key == Key::A) editor.SelectAll();
  if (event.key == Key::V) Insert(Keyboard::Clipboard());
  if ((event.key == Key::C || event.key == Key::X) && editor.HasSelection()) {
    Keyboard::SetClipboard(editor.Slice(editor.SelectionStart(), editor.SelectionEnd()));
    if (event.key == Key::X) editor.Erase(0);
  }
}

void Input::MoveCaretTo(Vec2 inLabel, bool extendSelection) {
  // Behind an "é", which takes two bytes, the offset 2 becomes the position 1.
  editor.MoveCaret(CharacterCount(label->Text().substr(0, label->OffsetAt(inLabel))), extendSelection);
}

Vec2 Input::PlaceOf(int position) const {
  return label->CaretPosition(ToUtf8(ToUtf32(label->Text()).substr(0, position)).size());
}

void Input::OnLoaded() {
  // A copy may already have its text from `CopyFrom`, and the template's must not be added to
  // that.
  if (editor.Length() == 0) Insert(std::exchange(value, ""));
  Show();
}

void Input::CopyFrom(const Component& original) { editor = static_cast<const Input&>(original).editor; }

void Input::Update() {
  // The caret shows in the first half of each period: 1.3 seconds after the last `Show` the rest
  // is 0.3 and it is visible, at 1.7 it is not.
  caret->SetActive(IsFocused() && std::fmod(Clock::RealTime() - caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

void Input::Edited(const std::string& before) {
  Show();
  if (editor.Text() != before) onChange();
}

void Input::Show() {
  const int at = editor.Caret(), afterComposition = at + CharacterCount(composition);
  // "ab" with the caret at 1 and "x" composing shows "axb". The label needs this text before
  // `PlaceOf` measures in it below.
  label->SetText(editor.Slice(0, at) + composition + editor.Slice(at, editor.Length()));
  if (placeholder) placeholder->SetActive(label->Text().empty());

  const Vec2 place = PlaceOf(IsFocused() ? afterComposition : 0);
  KeepInView(place);
  caret->SetLocalPosition(place.x, place.y);
  caret->SetActive(IsFocused());
  caretMovedAt = Clock::RealTime();
  if (composition.empty()) return ShowMarked(editor.SelectionStart(), editor.SelectionEnd());
  ShowMarked(at, afterComposition);
}

void Input::KeepInView(Vec2 place) {
  SceneObject& text = *label->Object();
  const Rect view = text.Parent()->Box(), box = text.Box();
  const float halfLine = static_cast<float>(label->FontSize()) / 2 + CARET_MARGIN;
  if (multiline) {
    // The text slides by whole lines, as many as bring the caret's line into view, so that the line at the top of
    // the field shows whole as the first one does, not cut through its letters.
    const float atStart = view.max.y - box.max.y;
    const float line = static_cast<float>(label->FontSize() + label->LineSpacing());
    const float shortBy = view.min.y + halfLine - place.y - atStart;
    // A caret 45 short with lines of 30 takes 2 lines. The 0.01 keeps a rounding error from adding
    // a line where a whole number is enough.
    const float lines = shortBy > 0 ? std::ceil(shortBy / line - 0.01f) : 0;
    text.SetLocalY(atStart + lines * line);
  } else {
    const float atStart = view.min.x + CARET_MARGIN - box.min.x;
    // In a view from -100 to 100 with the box starting at 0, the text rests at -96. A caret at 250
    // pulls it to 96 - 250 = -154; one at 50 leaves it at rest.
    text.SetLocalX(std::min(atStart, view.max.x - CARET_MARGIN - place.x));
  }
}

// A stretch of several lines is marked as whole lines.
void Input::ShowMarked(int start, int end) {
  mark->SetActive(start != end);
  if (start == end) return;
  const Vec2 from = PlaceOf(start), to = PlaceOf(end);
  const Rect box = label->Object()->Box();
  const bool oneLine = from.y == to.y;
  const float left = oneLine ? from.x : box.min.x, right = oneLine ? to.x : box.max.x;
  // From the first line to the third it is two lines down, and one more covers the height of the
  // line itself.
  mark->SetSize({right - left, from.y - to.y + static_cast<float>(label->FontSize() + label->LineSpacing())});
  mark->SetLocalPosition((left + right) / 2, (from.y + to.y) / 2);
}

}  // namespace olvane
