#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/text/font.h"

namespace olvane {

class Canvas;
class TextLayout;

// The quads of a laid-out text, from glyphs rasterised for the size at which the window shows them.
class TextMesh {
 public:
  // To be called when the layout has changed.
  void Clear() { built.reset(); }
  // Rebuilds only if something differs from last time.
  void Update(const TextLayout& layout, Vec2 alignment, float outlineWidth, const Canvas& canvas);

  // The pixels for a unit at which the last update rasterised; none before the first.
  std::optional<float> Scale() const { return scale; }
  // The pixels for a unit at which an update on that canvas would rasterise a text that holds still.
  static float ScaleOn(const Canvas& canvas, float fontSize);
  // The same, for a text shown at `shown` pixels for a unit where the screen has `pixelsPerScreenUnit`.
  static float ScaleAt(float shown, float pixelsPerScreenUnit, float fontSize);
  // Rasterises the glyphs of a text without showing it, so that an update that shows it later finds them made: those
  // of `count` characters from `first` on. Returns whether characters are left after those.
  static bool MakeGlyphs(const TextLayout& layout, float outlineWidth, float scale, int first = 0,
                         int count = std::numeric_limits<int>::max());

  // The nearest place for the anchor at which the glyphs are sharp.
  Vec2 Snap(const Canvas& canvas, Vec2 anchor) const;

  // `anchor` is the local point to which the text is aligned. The silhouette includes the outline.
  void DrawSilhouette(Canvas& canvas, Vec2 anchor, Color color) const;
  void DrawFaces(Canvas& canvas, Vec2 anchor, Color color, Color gradientTop, Color gradientBottom) const;
  // The characters of a sprite font, whose texture the caller has put in use.
  void DrawSprites(Canvas& canvas, Vec2 anchor, Color color) const;
  int SpriteLevel() const { return spriteLevel; }
  // Tells the canvas where the quads lie, so that the next frame asks for them ahead of drawing them.
  void Expect(Canvas& canvas) const;
  // Past what drawing reads of the mesh itself, which it reads from its start.
  const char* EndOfDrawn() const { return reinterpret_cast<const char*>(&faceHeights); }

 private:
  struct Inputs {
    Vec2 alignment;
    float outlineWidth;
    float pixelsPerUnit;
    int generation;

    bool operator==(const Inputs&) const = default;
  };

  // What drawing reads of a glyph, kept small, as a large scene reads every one of them in every frame: its page and
  // texture coordinates stay with the font, which keeps them in place for as long as its generation lasts.
  struct Quad {
    const Font::Glyph* glyph = nullptr;
    Rect area;

    Rect At(Vec2 anchor) const { return {area.min + anchor, area.max + anchor}; }
  };
  // A character of a sprite font, whose texture coordinates are in its atlas.
  struct SpriteQuad {
    Rect area, uv;

    Rect At(Vec2 anchor) const { return {area.min + anchor, area.max + anchor}; }
  };

  // Quads with the colours that mark-up gave some of them, which are kept apart and only once any quad has one.
  template <class Shape>
  struct Quads {
    std::vector<Shape> quads;
    std::vector<std::optional<Color>> marks;

    void Clear() {
      quads.clear();
      marks.clear();
    }
    void Add(const Shape& quad, const std::optional<Color>& mark) {
      if (mark || !marks.empty()) {
        marks.resize(quads.size());
        marks.push_back(mark);
      }
      quads.push_back(quad);
    }
    const std::optional<Color>& MarkOf(std::size_t index) const { return marks.empty() ? NONE : marks[index]; }
    // Calls `visit(quad, mark)` for those from `first` to before `last`. A text without marks takes the short way.
    template <class Visit>
    void ForEach(std::size_t first, std::size_t last, const Visit& visit) const {
      if (marks.empty()) {
        for (std::size_t index = first; index < last; ++index) visit(quads[index], NONE);
      } else {
        for (std::size_t index = first; index < last; ++index) visit(quads[index], marks[index]);
      }
    }

    static constexpr std::optional<Color> NONE{};
  };

  void AddCharacter(const TextLayout& layout, int index, Vec2 middleLeft, Quads<Quad>& outlines);

  // Drawing reads these first, in this order.
  std::optional<Inputs> built;
  float builtFontSize = 0;
  std::optional<float> lastShown;  // pixels for a unit at the last update
  std::optional<float> scale;      // and those at which it rasterised, which a new layout keeps
  bool exact = false;
  // The faces of the glyphs, then their outlines, in one block that drawing reads straight through.
  std::size_t faceCount = 0;
  Quads<Quad> glyphs;
  // How far up the line the bottom and top of each face are, which only a gradient reads.
  std::vector<Vec2> faceHeights;
  Quads<SpriteQuad> sprites;
  int spriteLevel = 0;
};

}  // namespace olvane
