/*
 * Opens a typeface through FreeType and turns single characters into advances and coverage
 * bitmaps. Measuring and drawing both ask `FaceFor` first and hand the call to the fallback face
 * where only that one has the character. Each face owns its FreeType library, face and stroker in
 * `Handles`, which also remembers the size last set, so `Rasterize` changes the state of the face
 * while `Advance` works in unscaled font units and does not depend on it.
 */
#include "platform/font_face.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace olvane {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/opentype/noto";
constexpr const char* FONT_FOLDER_VARIABLE = "OLVANE_FONT_DIR";
// A monochrome outline face that holds the emoji and symbols which players type and the Japanese face lacks.
constexpr const char* SYMBOLS_FILE = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
constexpr const char* SYMBOLS_FILE_VARIABLE = "OLVANE_SYMBOLS_FONT";

// FreeType counts lengths in 1/64 pixel: 12.5 pixels become 800.
FT_F26Dot6 SixtyFourths(float pixels) { return std::lround(pixels * 64); }

// Expects an 8-bit coverage bitmap. In premultiplied white every channel equals the coverage, so
// one byte fills all four. Rows lie `pitch` bytes apart, which may be more than the width.
FontFace::Shape ShapeOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  FontFace::Shape shape{Bitmap(coverage.width, coverage.rows), glyph.left, glyph.top};
  for (int y = 0; y < shape.pixels.Height(); ++y) {
    Pixel* row = shape.pixels.Row(y);
    for (int x = 0; x < shape.pixels.Width(); ++x) {
      const std::uint8_t value = coverage.buffer[y * coverage.pitch + x];
      row[x] = {value, value, value, value};
    }
  }
  return shape;
}

}  // namespace

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  // The size last set on the face, 0 before the first.
  FT_F26Dot6 size = 0;

  // The stroker goes before the library it was made from; closing the library closes the face too.
  // This also runs when the constructor of `FontFace` throws, as `handles` is complete by then.
  ~Handles() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

std::unique_ptr<FontFace> FontFace::OpenJapanese(bool bold) {
  const char* chosen = std::getenv(FONT_FOLDER_VARIABLE);
  const std::filesystem::path folder = chosen ? chosen : FONT_FOLDER;
  auto face = std::make_unique<FontFace>(folder / (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"),
                                         "Noto Sans CJK JP");
  const char* symbols = std::getenv(SYMBOLS_FILE_VARIABLE);
  try {
    face->FallBackTo(std::make_unique<FontFace>(symbols ? symbols : SYMBOLS_FILE, "Symbola"));
  } catch (const std::runtime_error&) {
    // Without it the characters that the Japanese face lacks are its box, and the game plays on.
  }
  return face;
}

FontFace::FontFace(const std::filesystem::path& file, std::string_view family) : handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles->library) == 0 && FT_Stroker_New(handles->library, &handles->stroker) == 0) {
    // A collection holds several faces under one path. An index past the last one makes
    // FT_New_Face fail, which ends the search.
    for (FT_Long index = 0; FT_New_Face(handles->library, file.c_str(), index, &handles->face) == 0; ++index) {
      if (handles->face->family_name && handles->face->family_name == family) return;
      FT_Done_Face(handles->face);
    }
  }
  throw std::runtime_error(
      fmt::format("the font {} is missing ({}): install the package fonts-noto-cjk", family, file.string()));
}

// Defined here because `Handles` is incomplete in the header and the unique_ptr needs its
// destructor.
FontFace::~FontFace() = default;

// Index 0 is the font's glyph for missing characters.
bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(handles->face, character) != 0; }

FontFace& FontFace::FaceFor(char32_t character) {
  // A character that neither face has stays with this one. The fallback is returned only if it has
  // the character, so it then picks itself and the callers' recursion ends.
  return fallback && !Has(character) && fallback->Has(character) ? *fallback : *this;
}

float FontFace::Advance(char32_t character) const {
  if (const FontFace& face = FaceFor(character); &face != this) return face.Advance(character);
  FT_Fixed advance = 0;
  FT_Get_Advance(handles->face, FT_Get_Char_Index(handles->face, character), FT_LOAD_NO_SCALE, &advance);
  // An advance of 500 units in a face of 1000 units per em gives 0.5.
  return static_cast<float>(advance) / handles->face->units_per_EM;
}

FontFace::Shape FontFace::Rasterize(char32_t character, float pixelSize, float outline) {
  if (FontFace& face = FaceFor(character); &face != this) return face.Rasterize(character, pixelSize, outline);
  // Written as a negation so that NaN is turned away as well.
  if (!(pixelSize > 0)) return {};
  pixelSize = std::min(pixelSize, MAX_PIXEL_SIZE);
  outline = std::isnan(outline) ? 0 : std::clamp(outline, 0.f, MAX_OUTLINE);
  // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel.
  if (const FT_F26Dot6 size = SixtyFourths(pixelSize); size != handles->size) {
    if (FT_Set_Char_Size(handles->face, 0, size, 0, 0) != 0) return {};
    handles->size = size;
  }
  FT_Glyph glyph = nullptr;
  // Embedded bitmaps are refused because the stroker needs an outline.
  if (FT_Load_Char(handles->face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(handles->face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(handles->stroker, SixtyFourths(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, handles->stroker, /*inside=*/false, /*destroy=*/true);
  }
  // Success replaces `glyph` with a bitmap glyph, failure leaves the old one. The owner is
  // therefore made only afterwards, and the cast holds only when `drawn` is true.
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
  return drawn ? ShapeOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Shape{};
}

}  // namespace olvane
