#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "base/per_run.h"
#include "platform/draw_list.h"
#include "platform/font_face.h"

namespace olvane::Font {
namespace {

constexpr int PAGE_SIDE = 1024;
// Blank pixels round each glyph, so that a scaled or turned one fades out at its edge.
constexpr int MARGIN = 1;
// Sizes are kept in quarters of a pixel, up to this many pixels: a glyph asked for larger is drawn at it.
constexpr float STEPS_PER_PIXEL = 4;
constexpr float MAX_SCALED_PIXELS = 16'000;

// Glyphs on shelves of similar height. A glyph is white, so a page keeps only its coverage, a quarter of the
// colours that the window copies to the graphics card and then lets go of.
class Page : public DrawImage {
 public:
  // The place of the shape together with its margin; empty when the page is full.
  std::optional<PixelRect> Add(const Bitmap& shape) {
    const int width = shape.Width() + 2 * MARGIN, height = shape.Height() + 2 * MARGIN;
    PixelRect* shelf = ShelfFor(width + MARGIN, (height + MARGIN + 7) / 8 * 8);
    if (!shelf) return std::nullopt;
    const PixelRect place{shelf->width, shelf->y, width, height};
    shelf->width += width + MARGIN;
    for (int y = 0; y < shape.Height(); ++y) {
      const Pixel* row = shape.Row(y);
      std::uint8_t* to = &coverage[static_cast<std::size_t>(place.y + MARGIN + y) * PAGE_SIDE + place.x + MARGIN];
      for (int x = 0; x < shape.Width(); ++x) to[x] = row[x].a;
    }
    if (!colours.Empty()) colours.Paste(shape, place.x + MARGIN, place.y + MARGIN);
    ++revision;
    return place;
  }

  const Bitmap& DrawPixels(int) const override {
    if (!colours.Empty()) return colours;
    colours = Bitmap(PAGE_SIDE, PAGE_SIDE);
    for (int y = 0; y < PAGE_SIDE; ++y) {
      Pixel* row = colours.Row(y);
      const std::uint8_t* from = &coverage[static_cast<std::size_t>(y) * PAGE_SIDE];
      for (int x = 0; x < PAGE_SIDE; ++x) row[x] = {from[x], from[x], from[x], from[x]};
    }
    return colours;
  }
  Coverage DrawCoverage() const override { return {coverage.data(), {PAGE_SIDE, PAGE_SIDE}}; }
  void ForgetPixels() const override { colours = Bitmap(); }
  std::uint64_t Revision(int) const override { return revision; }

 private:
  PixelRect* ShelfFor(int width, int height) {
    for (PixelRect& shelf : shelves) {
      if (shelf.height == height && shelf.width + width <= PAGE_SIDE) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > PAGE_SIDE || width > PAGE_SIDE) return nullptr;
    return &shelves.emplace_back(PixelRect{0, top, 0, height});
  }

  std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(static_cast<std::size_t>(PAGE_SIDE) * PAGE_SIDE);
  mutable Bitmap colours;          // made when drawn, until forgotten
  std::vector<PixelRect> shelves;  // the part of each that is taken
  std::uint64_t revision = 0;
};

struct Weight {
  std::unique_ptr<FontFace> face;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

struct State {
  std::array<Weight, 2> weights;  // regular, bold
  std::vector<std::shared_ptr<Page>> pages;
  int generation = 0;
  std::int64_t rasterized = 0;
};
PerRun<State> state;

Weight& WeightOf(bool bold) {
  Weight& weight = state->weights[bold];
  if (!weight.face) weight.face = FontFace::OpenJapanese(bold);
  return weight;
}

Glyph Store(const FontFace::Shape& shape) {
  if (shape.pixels.Empty()) return {};
  auto& pages = state->pages;
  std::optional<PixelRect> place = pages.empty() ? std::nullopt : pages.back()->Add(shape.pixels);
  if (!place) place = pages.emplace_back(std::make_shared<Page>())->Add(shape.pixels);
  if (!place) return {};
  const Vec2 size(place->width, place->height), onPage(place->x, PAGE_SIDE - place->y - place->height);
  return {pages.back().get(), Rect::FromSize({shape.left - MARGIN, shape.top + MARGIN - size.y}, size),
          Rect::FromSize(onPage / float{PAGE_SIDE}, size / float{PAGE_SIDE})};
}

}  // namespace

void Load() {
  WeightOf(false);
  WeightOf(true);
}

float Advance(char32_t character, bool bold) {
  Weight& weight = WeightOf(bold);
  const auto [entry, isNew] = weight.advances.try_emplace(character);
  if (isNew) entry->second = weight.face->Advance(character);
  return entry->second;
}

const Glyph& GlyphOf(char32_t character, bool bold, float pixelSize, float outline) {
  // Each fits the sixteen bits of its part of the key.
  const auto steps = [](float pixels) -> std::uint64_t {
    return std::isnan(pixels) ? 0 : std::lround(std::clamp(pixels, 0.f, MAX_SCALED_PIXELS) * STEPS_PER_PIXEL);
  };
  const std::uint64_t sizeSteps = steps(pixelSize), outlineSteps = steps(outline);
  Weight& weight = WeightOf(bold);
  const std::uint64_t key = outlineSteps << 48 | sizeSteps << 32 | character;
  if (const auto found = weight.glyphs.find(key); found != weight.glyphs.end()) return found->second;

  const float size = sizeSteps / STEPS_PER_PIXEL, swell = outlineSteps / STEPS_PER_PIXEL;
  Glyph glyph;
  if (size > FontFace::MAX_PIXEL_SIZE) {
    // The largest shape that is rasterised, drawn larger.
    const float shrink = FontFace::MAX_PIXEL_SIZE / size;
    glyph = GlyphOf(character, bold, FontFace::MAX_PIXEL_SIZE, swell * shrink);
    glyph.area = {glyph.area.min / shrink, glyph.area.max / shrink};
  } else {
    ++state->rasterized;
    glyph = Store(weight.face->Rasterize(character, size, swell));
  }
  return weight.glyphs.emplace(key, glyph).first->second;
}

int Generation() { return state->generation; }

void TrimPages() {
  if (state->pages.size() <= MAX_PAGES) return;
  state->pages.clear();
  for (Weight& weight : state->weights) weight.glyphs.clear();
  ++state->generation;
}

std::int64_t RasterizedGlyphs() { return state->rasterized; }

}  // namespace olvane::Font
