#pragma once

#include <cstddef>
#include <cstdint>

#include "base/geometry.h"

namespace olvane {

class DrawImage;

// The game's typeface, and the pages in which its rasterised glyphs are kept.
namespace Font {

// The pages of glyphs kept, a megabyte each: past them all are let go of at once, and a new generation begins.
inline constexpr std::size_t MAX_PAGES = 12;

struct Glyph {
  const DrawImage* page = nullptr;  // null for a blank
  Rect area;                        // in pixels from the pen on the baseline, y up
  Rect uv;
};

// Opens the font files now instead of on first use. Throws with one line for the player when they are missing.
void Load();
// As a fraction of the font size.
float Advance(char32_t character, bool bold);
// `outline` swells the glyph by that many pixels. Stays in place for as long as Generation stays the same.
const Glyph& GlyphOf(char32_t character, bool bold, float pixelSize, float outline);
int Generation();
// Starts a new generation when too many pages have filled up. Call between frames.
void TrimPages();
std::int64_t RasterizedGlyphs();

}  // namespace Font
}  // namespace olvane
