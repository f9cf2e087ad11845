#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/player_text.h"
#include "engine/scene/routine.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/widgets/widget.h"

namespace olvane {

class SpriteFont;

// Shows a text, which may hold colour mark-up. Its size is right as soon as any setter returns.
class Label : public Widget {
  COMPONENT(Label, Widget);

 public:
  // Auto goes by the sides of the box that were set: none grows, the width alone wraps, both shrink.
  NESTED_ENUM(Overflow, Auto, Grow, Wrap, Shrink, Ellipsis, Clip);
  // Auto follows the pivot.
  NESTED_ENUM(Align, Auto, Left, Center, Right);
  NESTED_ENUM(VerticalAlign, Auto, Top, Middle, Bottom);

  Label();
  ~Label() override;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { Change(text, std::move(value)); }
  // Shows a text that a player typed as it stands, whether or not this label reads mark-up: nothing in it can colour
  // or hide the rest.
  void SetText(const PlayerText& value);
  // Copies the text into the room of the last one: with `ReserveText`, a label whose text changes in play allocates
  // nothing for it.
  void AssignText(std::string_view value);
  void ReserveText(std::size_t bytes) { text.reserve(bytes); }
  // Has the glyphs of a text that this label will show later made at its next drawing, which knows their size on
  // screen, so that showing that text then makes none.
  void PrepareGlyphs(std::string_view upcoming);
  // Makes now the glyphs of its own text, `count` characters from `first` on, at the size at which a flat camera that
  // gives a screen unit `pixelsPerScreenUnit` window pixels shows them: for a label that no window has drawn yet, such
  // as one of a template's prototype, so that its first drawing makes none. Returns whether characters are left.
  bool MakeGlyphs(float pixelsPerScreenUnit, int first, int count) const;
  // Sets the text and activates the object.
  void Show(std::string value);
  void Show(const PlayerText& value);
  // As the player reads it: without the mark-up.
  std::string PlainText() const;
  // Off for a label that shows no colours of ours. What a player typed shows as typed either way (`SetText`).
  bool UsesMarkup() const { return markup; }
  void SetUsesMarkup(bool value) { Change(markup, value); }

  int FontSize() const { return fontSize; }
  void SetFontSize(int value) { Change(fontSize, std::max(value, 1)); }
  bool IsBold() const { return bold; }
  void SetBold(bool value) { Change(bold, value); }
  // A sprite font by name; empty for the typeface. Throws for an unknown one.
  std::string FontName() const;
  void SetFont(const std::string& name);
  float LetterSpacing() const { return letterSpacing; }
  void SetLetterSpacing(float value) { Change(letterSpacing, value); }
  // A line is as high as the font size plus this; a quarter of the font size until it is set.
  int LineSpacing() const { return lineSpacing.value_or((fontSize + 2) / 4); }
  void SetLineSpacing(int value) { Change(lineSpacing, std::optional(value)); }

  Overflow GetOverflow() const { return overflow; }
  void SetOverflow(Overflow value) { Change(overflow, value); }
  // The most lines to show, 0 for any number. A longer text shrinks, or ends as the overflow says.
  int MaxLines() const { return lines; }
  void SetMaxLines(int value) { Change(lines, value); }
  // Where a width that grows stops and the text wraps; 0 for nowhere.
  float MaxWidth() const { return maxWidth; }
  void SetMaxWidth(float value) { Change(maxWidth, value); }
  void SetAlign(Align value) { align = value; }

  // A transparent colour turns these off.
  void SetOutlineColor(Color value) { outline = value; }
  void SetShadow(Color value, Vec2 offset);
  // Multiplies each line from top to bottom; white and white is none.
  void SetGradient(Color top, Color bottom);

  // Of the text itself, which may be less than the box.
  Vec2 PrintedSize() const;
  int LineCount() const;
  // Below FontSize when the text had to shrink.
  float PrintedFontSize() const;
  // Some of the text does not show.
  bool IsCut() const;
  // The size that another text would take in this label's font and width, given all the height it needs.
  Vec2 Measure(std::string_view otherText) const;
  // The local place, halfway up its line, of a caret before that byte of the text; and the other way round.
  Vec2 CaretPosition(std::size_t offset) const;
  std::size_t OffsetAt(Vec2 local) const;

  void Draw(Canvas& canvas) override;

 protected:
  Vec2 SizeFor(Vec2 given) const override;
  glm::bvec2 FreeSides() const override;
  bool SizedByContent() const override { return true; }

 private:
  // The text as a template stores it: mark-up of ours.
  void SetTemplateText(std::string value) { SetText(std::move(value)); }
  // Made on demand, so that a run of setters lays the text out once and a label that is never shown rasterises
  // nothing. It lies in the label itself, as drawing reads it in every frame: what drawing reads comes first.
  struct Cache {
    bool stale = true;
    TextLimits limits;
    TextMesh mesh;
    // Laid out again in place when stale, so that a changed text reuses the room of the last. Its quads are in the
    // mesh, so drawing reads nothing of it.
    std::optional<TextLayout> layout;
    std::string upcoming;  // texts whose glyphs the next drawing makes
  };

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  void Invalidate();
  TextStyle Style() const;
  TextLimits Limits() const { return LimitsFor(Size()); }
  TextLimits LimitsFor(Vec2 size) const;
  const TextLayout& Layout() const { return LayoutWithin(Limits()); }
  const TextLayout& LayoutWithin(const TextLimits& limits) const;
  // From (0, 0) for bottom left to (1, 1) for top right.
  Vec2 Alignment() const { return AlignmentFor(Object()->Pivot()); }
  Vec2 AlignmentFor(Vec2 pivot) const;
  // The local point of the box to which the text is aligned.
  Vec2 Anchor() const { return AnchorIn(Object()->Box(), Alignment()); }
  static Vec2 AnchorIn(const Rect& box, Vec2 alignment) { return box.min + box.Size() * alignment; }
  float OutlineWidth() const { return outline.a > 0 ? outlineWidth : 0; }
  std::optional<int> OwnLineSpacing() const { return lineSpacing; }
  void SetOwnLineSpacing(std::optional<int> value) { Change(lineSpacing, value); }

  // Drawing reads these and most of the cache in every frame, and the rest only to lay the text out.
  std::string text;
  int fontSize = 26;
  Overflow overflow = Overflow::Auto;
  int lines = 0;
  float maxWidth = 0;
  Align align = Align::Auto;
  VerticalAlign valign = VerticalAlign::Auto;
  Color outline = Color::Clear();
  float outlineWidth = 2;
  Color shadow = Color::Clear();
  Vec2 shadowOffset{0, -2};
  Color gradientTop, gradientBottom;
  std::unique_ptr<SpriteFont> spriteFont;
  mutable Cache cache;

  bool markup = true;
  bool bold = false;
  float letterSpacing = 0;
  std::optional<int> lineSpacing;
};

// Makes the glyphs of the labels under `root`, as `Label::MakeGlyphs` does, about a millisecond's worth a frame: for a
// scene that is not shown yet, so that the frame that first shows it makes none.
Routine MakeGlyphsAhead(Ref<SceneObject> root, float pixelsPerScreenUnit, Inactive inactive = Inactive::Skip);

}  // namespace olvane
