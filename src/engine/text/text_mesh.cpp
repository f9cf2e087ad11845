/*
 * Turns a laid-out text into quads placed relative to an anchor, which the draw methods then shift
 * and colour. Update picks the scale for rasterising and rebuilds the quads only when the scale,
 * alignment, outline width or font generation differs from `built`. It does not notice a changed
 * layout by itself, which is why Clear has to come first. Glyph quads point into the font's
 * storage, so after a new generation Update must run before anything is drawn.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/text/sprite_font.h"
#include "engine/text/text_layout.h"

namespace olvane {
namespace {

// How far the baseline lies below the middle of a Japanese character, as a fraction of the font size.
constexpr float BASELINE_BELOW_MIDDLE = 0.38f;
constexpr float MIN_GLYPH_PIXELS = 6, MAX_GLYPH_PIXELS = 320;
// A change of scale no larger than this is rounding.
constexpr float STEADY = 1e-5f;

// The nearest of a few sizes, among them that of an unscaled text.
float SteppedScale(float wanted, float pixelsPerScreenUnit, float fontSize) {
  // With 1 pixel per screen unit, a font size of 26 and 3 wanted, the scale goes from 1 to 2 to 4
  // and stops, as 3 is below 4.6. A doubling leaves the wanted scale above 0.575 of the result, so
  // the second loop, which needs less than 0.55, cannot undo it.
  float scale = pixelsPerScreenUnit;
  while (wanted > scale * 1.15f && scale * 2 * fontSize <= MAX_GLYPH_PIXELS) scale *= 2;
  while (wanted < scale * 0.55f && scale * fontSize > 2 * MIN_GLYPH_PIXELS) scale /= 2;
  return scale;
}

}  // namespace

void TextMesh::Update(const TextLayout& layout, Vec2 alignment, float outlineWidth, const Canvas& canvas) {
  // Glyphs match the pixels exactly, except while a tween scales the text: that would rasterise in every frame. A
  // text that first shows at another scale than the screen's is taken to be scaling in, as it mostly is.
  const float shown = canvas.PixelsPerUnit();
  const bool steady = std::abs(shown - lastShown.value_or(canvas.PixelsPerScreenUnit())) < STEADY;
  // When a tween ends, the update that sees its last step still counts as moving; the next one
  // finds no change and can become exact.
  lastShown = shown;
  // Until it is cleared, the layout is the one that the quads were made from.
  const float fontSize = built ? builtFontSize : layout.FontSize();
  exact = steady && shown * fontSize >= MIN_GLYPH_PIXELS && shown * fontSize <= MAX_GLYPH_PIXELS;
  const float scale = exact ? shown : SteppedScale(shown, canvas.PixelsPerScreenUnit(), fontSize);

  const bool sameScale = built && std::abs(scale - built->pixelsPerUnit) < STEADY;
  // Inputs are compared exactly, so a scale within rounding of the built one is replaced by it;
  // otherwise tiny differences would rebuild the mesh.
  const Inputs inputs{alignment, outlineWidth, sameScale ? built->pixelsPerUnit : scale, Font::Generation()};
  this->scale = inputs.pixelsPerUnit;
  // `exact` and `scale` are already set here, as they must be current even when the quads are
  // kept. After Clear, `built` is empty and equals no inputs.
  if (built == inputs) return;
  built = inputs;
  builtFontSize = fontSize;
  glyphs.Clear();
  faceHeights.clear();
  sprites.Clear();
  // Made glyph by glyph in the order of the text, face before outline, and moved behind the faces at the end.
  static Quads<Quad> outlines;
  // One scratch list serves all meshes, so only one mesh may be built at a time.
  outlines.Clear();
  for (int number = 0; number < std::ssize(layout.Lines()); ++number) {
    const TextLayout::Line& line = layout.Lines()[number];
    const Vec2 start = layout.LineStart(number, alignment);
    for (int index = line.begin; index < line.end; ++index) {
      AddCharacter(layout, index, start + Vec2(layout.Characters()[index].x, 0), outlines);
    }
  }
  // Two visible characters with outlines give faces at 0 and 1 and outlines at 2 and 3, with a
  // count of 2.
  faceCount = glyphs.quads.size();
  glyphs.quads.reserve(faceCount + outlines.quads.size());
  for (std::size_t index = 0; index < outlines.quads.size(); ++index) {
    glyphs.Add(outlines.quads[index], outlines.MarkOf(index));
  }
}

float TextMesh::ScaleOn(const Canvas& canvas, float fontSize) {
  return ScaleAt(canvas.PixelsPerUnit(), canvas.PixelsPerScreenUnit(), fontSize);
}

float TextMesh::ScaleAt(float shown, float pixelsPerScreenUnit, float fontSize) {
  // The same choice as Update's first call, which compares with the screen's scale; if they
  // differed, glyphs made ahead at this scale would not be those that Update asks for.
  const bool exact = std::abs(shown - pixelsPerScreenUnit) < STEADY && shown * fontSize >= MIN_GLYPH_PIXELS &&
                     shown * fontSize <= MAX_GLYPH_PIXELS;
  return exact ? shown : SteppedScale(shown, pixelsPerScreenUnit, fontSize);
}

bool TextMesh::MakeGlyphs(const TextLayout& layout, float outlineWidth, float scale, int first, int count) {
  const float size = layout.FontSize() * scale;
  const auto& characters = layout.Characters();
  const int end = static_cast<int>(std::min<std::size_t>(characters.size(), std::max(first, 0) + std::max(count, 0)));
  for (int index = std::max(first, 0); index < end; ++index) {
    const TextLayout::Character& character = characters[index];
    if (character.sprite) continue;
    // Called only so that the font makes the glyph. Size and outline must be computed as in
    // AddCharacter, or the mesh would ask for different glyphs.
    Font::GlyphOf(character.code, layout.Style().bold, size, 0);
    if (outlineWidth > 0) Font::GlyphOf(character.code, layout.Style().bold, size, outlineWidth * scale);
  }
  return end < std::ssize(characters);
}

Vec2 TextMesh::Snap(const Canvas& canvas, Vec2 anchor) const {
  return exact ? canvas.SnapAtAnyScale(anchor) : canvas.Snap(anchor);
}

void TextMesh::AddCharacter(const TextLayout& layout, int index, Vec2 middleLeft, Quads<Quad>& outlines) {
  const TextLayout::Character& character = layout.Characters()[index];
  const float size = layout.FontSize(), scale = built->pixelsPerUnit;
  const float lineBottom = middleLeft.y - size / 2;
  if (character.sprite) {
    const Vec2 extent = Vec2(SpriteFont::WidthOf(*character.sprite), SpriteFont::HEIGHT) * size;
    // At size 20 the sprite is 26 high, and its corner lies 2 left of the character's place and 13
    // below the middle.
    const Vec2 corner = middleLeft - Vec2(SpriteFont::OVERHANG * size, extent.y / 2);
    spriteLevel = std::min(Canvas::LevelFor(extent.y * scale / character.sprite->Size().y), 1);
    const Rect uv = layout.Style().spriteFont->GetAtlas().FilteredUvOf(*character.sprite, spriteLevel);
    sprites.Add({Rect::FromSize(corner, extent), uv}, character.color);
    return;
  }

  // Drops from the middle to the baseline and rounds to a whole pixel: at size 20 and scale 1.5, a
  // middle left of (10.3, 0) gives 15.45 and -11.4, so the pen is at (15, -11). Adding 0.51
  // instead of 0.5 keeps a half that rounding left slightly short from falling to the pixel below.
  const Vec2 pen = glm::floor((middleLeft - Vec2(0, size * BASELINE_BELOW_MIDDLE)) * scale + 0.51f);
  const auto add = [&](Quads<Quad>& quads, float outline) {
    const Font::Glyph& glyph = Font::GlyphOf(character.code, layout.Style().bold, size * scale, outline * scale);
    if (!glyph.page) return false;
    quads.Add({&glyph, {(pen + glyph.area.min) / scale, (pen + glyph.area.max) / scale}}, character.color);
    return true;
  };
  // A blank adds neither quad nor heights, which keeps faceHeights in step with the faces;
  // DrawFaces relies on equal indices.
  if (add(glyphs, 0)) {
    const Rect& area = glyphs.quads.back().area;
    // At size 20 with the line's bottom at -10, a face from -6 to 8 gets 0.2 and 0.9. Parts beyond
    // the line are clamped to the gradient's ends.
    const auto share = [&](float y) { return std::clamp((y - lineBottom) / size, 0.f, 1.f); };
    faceHeights.emplace_back(share(area.min.y), share(area.max.y));
  }
  if (built->outlineWidth > 0) add(outlines, built->outlineWidth);
}

void TextMesh::Expect(Canvas& canvas) const { canvas.Expect(glyphs.quads.data(), glyphs.quads.size() * sizeof(Quad)); }

void TextMesh::DrawSilhouette(Canvas& canvas, Vec2 anchor, Color color) const {
  // Without outlines the faces themselves form the silhouette.
  const std::size_t first = glyphs.quads.size() > faceCount ? faceCount : 0;
  glyphs.ForEach(first, glyphs.quads.size(), [&](const Quad& quad, const std::optional<Color>& mark) {
    canvas.UseImage(quad.glyph->page);
    // A mark lends only its opacity here: 0.5 on a silhouette of 0.8 gives 0.4, in the
    // silhouette's own colour.
    canvas.Rectangle(quad.At(anchor), quad.glyph->uv, mark ? color.WithAlpha(color.a * mark->a) : color);
  });
}

void TextMesh::DrawFaces(Canvas& canvas, Vec2 anchor, Color color, Color gradientTop, Color gradientBottom) const {
  const bool flat = gradientTop == gradientBottom;
  const Vec2* heights = faceHeights.data();
  glyphs.ForEach(0, faceCount, [&](const Quad& quad, const std::optional<Color>& mark) {
    const Color own = mark ? mark->WithAlpha(mark->a * color.a) : color;
    canvas.UseImage(quad.glyph->page);
    if (flat) {
      canvas.Rectangle(quad.At(anchor), quad.glyph->uv, own * gradientTop);
    } else {
      // The quad's address gives its index, so ForEach must pass references into the list, not
      // copies.
      const Vec2 height = heights[&quad - glyphs.quads.data()];
      canvas.Rectangle(quad.At(anchor), quad.glyph->uv, own * Lerp(gradientBottom, gradientTop, height.x),
                       own * Lerp(gradientBottom, gradientTop, height.y));
    }
  });
}

void TextMesh::DrawSprites(Canvas& canvas, Vec2 anchor, Color color) const {
  // Sprites have their own list, so they take no gradient and are absent from the silhouette.
  sprites.ForEach(0, sprites.quads.size(), [&](const SpriteQuad& quad, const std::optional<Color>& mark) {
    canvas.Rectangle(quad.At(anchor), quad.uv, mark ? mark->WithAlpha(mark->a * color.a) : color);
  });
}

}  // namespace olvane
