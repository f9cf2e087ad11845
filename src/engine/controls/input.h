#pragma once

#include <string>

#include "base/player_text.h"
#include "engine/controls/text_editor.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_area.h"

namespace olvane {

class Label;

// A text field. Enter submits a one-line field and breaks the line in a multi-line one, unless that one wraps a text
// that holds no breaks, where it ends the typing as in a one-line field and a break typed or pasted is a blank; Escape,
// or a touch elsewhere, ends the typing. Its label holds the text and nothing else, and slides within its parent to
// keep the caret in view.
class Input : public TouchArea, public KeyListener {
  COMPONENT(Input, TouchArea);

 public:
  Input();
  ~Input() override;

  // What the player typed, which shows as typed wherever it goes; `Typed` of it for a request or a length. It is the
  // field's one way out: its label is its own.
  PlayerText Value() const { return PlayerText(editor.Text()); }
  // Cut to the limit. Raises `onChange` if that changes it.
  void SetValue(const std::string& text);
  // Empties the field once its line has been sent: a quick second tap on the button that sent it was meant for that
  // line, not for an empty field, and reaches nothing.
  void ClearSent();
  // In UTF-16 units; 0 for none.
  int Limit() const { return limit; }
  void SetLimit(int units);

  bool IsFocused() const { return Keyboard::Focused() == this; }
  void Focus() { Keyboard::Focus(this); }
  void Unfocus();

  void OnClick() override;
  void OnFocus(bool focused) override;
  void OnKeyboard(const WindowEvent& event) override;

  Event<> onChange{this, "change"};
  Event<> onSubmit{this, "submit"};

 protected:
  void OnLoaded() override;
  void OnEnable() override { Show(); }
  void OnDisable() override { Unfocus(); }
  void Update() override;
  void CopyFrom(const Component& original) override;

 private:
  bool KeepsBreaks() const { return multiline && breaks; }
  TextEditor::Rules Rules() const { return {limit, KeepsBreaks(), digitsOnly}; }
  void Insert(const std::string& text) { editor.Insert(text, Rules()); }
  void OnKey(const WindowEvent& event);
  void OnShortcut(const WindowEvent& event);
  void MoveCaretTo(Vec2 inLabel, bool extendSelection);
  // In the label's space, before the character at that position.
  Vec2 PlaceOf(int position) const;
  void Edited(const std::string& before);
  void Show();
  void KeepInView(Vec2 place);
  void ShowMarked(int start, int end);

  Wired<Label> label;
  Wired<SceneObject> placeholder{this, "placeholder", Need::Optional};
  Wired<SceneObject> caret{this, "caret"};
  // Covers the selection, or what the input method holds.
  Wired<SceneObject> mark{this, "mark"};
  std::string value;  // as the template gives it
  int limit = 0;
  bool multiline = false;
  // Whether a multi-line field takes line breaks, or only wraps its text.
  bool breaks = true;
  bool digitsOnly = false;

  TextEditor editor;
  std::string composition;
  double caretMovedAt = 0;
};

}  // namespace olvane
