#include "engine/text/text_mesh.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/text/sprite_font.h"
#include "engine/text/text_layout.h"

namespace olvane {
namespace {

// How far the baseline lies below the middle of a Japanese character, as a fraction of the font size.
constexpr float BASELINE_BELOW_MIDDLE = 0.38f;
constexpr float MAX_GLYPH_PIXELS = 320;

// An unscaled text gets glyphs that match the pixels. A scaled one gets the nearest of a few sizes, so that a tween
// does not rasterise in every frame.
float RasterScale(const Canvas& canvas, float fontSize) {
  const float wanted = canvas.PixelsPerUnit();
  float scale = canvas.PixelsPerScreenUnit();
  while (wanted > scale * 1.15f && scale * 2 * fontSize <= MAX_GLYPH_PIXELS) scale *= 2;
  while (wanted < scale * 0.55f && scale * fontSize > 12) scale /= 2;
  return scale;
}

}  // namespace

void TextMesh::Update(const TextLayout& layout, Vec2 alignment, float outlineWidth, const Canvas& canvas) {
  const Inputs inputs{alignment, outlineWidth, RasterScale(canvas, layout.FontSize()), Font::Generation()};
  if (built == inputs) return;
  built = inputs;
  faces.clear();
  outlines.clear();
  sprites.clear();
  for (int number = 0; number < std::ssize(layout.Lines()); ++number) {
    const TextLayout::Line& line = layout.Lines()[number];
    const Vec2 start = layout.LineStart(number, alignment);
    for (int index = line.begin; index < line.end; ++index) {
      AddCharacter(layout, index, start + Vec2(layout.Characters()[index].x, 0));
    }
  }
}

void TextMesh::AddCharacter(const TextLayout& layout, int index, Vec2 middleLeft) {
  const TextLayout::Character& character = layout.Characters()[index];
  const float size = layout.FontSize(), scale = built->pixelsPerUnit;
  const float lineBottom = middleLeft.y - size / 2;
  if (character.sprite) {
    sprites.push_back({nullptr, Rect::FromSize({middleLeft.x, lineBottom}, {character.advance * size, size}),
                       layout.Style().spriteFont->GetAtlas().UvOf(*character.sprite), character.color});
    spriteLevel = std::min(Canvas::LevelFor(size * scale / character.sprite->Size().y), 1);
    return;
  }

  const Vec2 pen = glm::floor((middleLeft - Vec2(0, size * BASELINE_BELOW_MIDDLE)) * scale + 0.51f);
  const auto add = [&](std::vector<Quad>& quads, float outline) {
    const Font::Glyph glyph = Font::GlyphOf(character.code, layout.Style().bold, size * scale, outline * scale);
    if (!glyph.page) return;
    const Rect area{(pen + glyph.area.min) / scale, (pen + glyph.area.max) / scale};
    const auto share = [&](float y) { return std::clamp((y - lineBottom) / size, 0.f, 1.f); };
    quads.push_back({glyph.page, area, glyph.uv, character.color, share(area.min.y), share(area.max.y)});
  };
  add(faces, 0);
  if (built->outlineWidth > 0) add(outlines, built->outlineWidth);
}

void TextMesh::DrawSilhouette(Canvas& canvas, Vec2 anchor, Color color) const {
  for (const Quad& quad : outlines.empty() ? faces : outlines) {
    canvas.UseImage(quad.page);
    canvas.Rectangle(quad.At(anchor), quad.uv, quad.marked ? color.WithAlpha(color.a * quad.marked->a) : color);
  }
}

void TextMesh::DrawFaces(Canvas& canvas, Vec2 anchor, Color color, Color gradientTop, Color gradientBottom) const {
  for (const Quad& quad : faces) {
    const Color own = quad.ColorOver(color);
    canvas.UseImage(quad.page);
    canvas.Rectangle(quad.At(anchor), quad.uv, own * Lerp(gradientBottom, gradientTop, quad.bottom),
                     own * Lerp(gradientBottom, gradientTop, quad.top));
  }
}

void TextMesh::DrawSprites(Canvas& canvas, Vec2 anchor, Color color) const {
  for (const Quad& quad : sprites) canvas.Rectangle(quad.At(anchor), quad.uv, quad.ColorOver(color));
}

}  // namespace olvane
