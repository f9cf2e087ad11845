#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/text/markup.h"

namespace olvane {

class SpriteFont;
struct AtlasSprite;

struct TextStyle {
  float fontSize = 26;
  float letterSpacing = 0;
  float lineSpacing = 0;
  bool bold = false;
  bool markup = true;
  const SpriteFont* spriteFont = nullptr;  // characters that it lacks come from the typeface
};

// The room that a text has, and what gives when that is too little.
struct TextLimits {
  enum class Excess { Cut, Ellipsis, Shrink };
  static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

  float width = UNLIMITED;
  float height = UNLIMITED;
  int lines = 0;  // 0 for any number
  Excess excess = Excess::Cut;

  bool operator==(const TextLimits&) const = default;
};

// A text broken into lines by the Japanese rules. Measures only: nothing is rasterised.
class TextLayout {
 public:
  struct Character : MarkedCharacter {
    const AtlasSprite* sprite = nullptr;
    float advance = 0;  // as a fraction of the font size
    float x = 0;        // from the start of its line
  };

  struct Line {
    int begin = 0, end = 0;  // into Characters
    float width = 0;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const TextLimits& limits = {});
  // Lays another text out in place, reusing the room of the last.
  void Rebuild(std::string_view text, const TextStyle& style, const TextLimits& limits = {});

  const TextStyle& Style() const { return style; }
  const std::vector<Character>& Characters() const { return characters; }
  // An empty text has one empty line.
  const std::vector<Line>& Lines() const { return lines; }
  // Below the style's when the text had to shrink.
  float FontSize() const { return style.fontSize * scale; }
  float LineHeight() const { return (style.fontSize + style.lineSpacing) * scale; }
  Vec2 Size() const;
  // Some of the text did not fit and is left out.
  bool IsCut() const { return cut; }

  // These places are halfway up a line, and measured from the point to which the text is aligned. An alignment runs
  // from (0, 0) for bottom left to (1, 1) for top right.
  Vec2 LineStart(int line, Vec2 alignment) const;
  Vec2 CaretPosition(int offset, Vec2 alignment) const;
  int OffsetAt(Vec2 place, Vec2 alignment) const;

 private:
  void Measure(Character& character) const;
  int OffsetOf(int index) const;
  float StepOf(const Character& character) const;
  float WidthOf(int begin, int end) const;
  void BreakLines(float width);
  int EndOfLine(int begin, float width) const;
  int AvoidStrayEnding(int begin, int end) const;
  int LinesAllowed(const TextLimits& limits) const;
  void EndWithEllipsis(float width);

  TextStyle style;
  int textLength = 0;
  float scale = 1;
  bool cut = false;
  std::vector<Character> characters;
  std::vector<Line> lines{1};
};

}  // namespace olvane
