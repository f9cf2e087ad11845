#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/bitmap.h"

namespace olvane {

// One typeface of a font file: measures and rasterises single characters.
class FontFace {
 public:
  // A character's shape in premultiplied white, and where its top left corner lies from the pen (y up).
  struct Shape {
    Bitmap pixels;
    int left = 0, top = 0;
  };

  // The game's Japanese face. Throws std::runtime_error with one line for the player when it is not installed.
  // Characters that it lacks, emoji above all, are drawn from a symbols face when that is installed, and as the
  // Japanese face's empty box when not.
  static std::unique_ptr<FontFace> OpenJapanese(bool bold);
  // Throws likewise when the file is missing or has no face of that family.
  FontFace(const std::filesystem::path& file, std::string_view family);
  ~FontFace();

  // As a fraction of the font size.
  float Advance(char32_t character) const;
  // The largest shape it makes: its pixels grow with the square of the size, and one of 25,600 pixels took seconds
  // and gigabytes. A larger size is drawn from this one, scaled.
  static constexpr float MAX_PIXEL_SIZE = 320;
  static constexpr float MAX_OUTLINE = MAX_PIXEL_SIZE / 8;

  // `outline` swells the shape by that many pixels all round. A size or an outline past its bound is taken at the
  // bound; a size that is no positive number gives no shape.
  Shape Rasterize(char32_t character, float pixelSize, float outline);

  // Draws the characters that this face lacks from that one.
  void FallBackTo(std::unique_ptr<FontFace> face) { fallback = std::move(face); }

 private:
  struct Handles;
  bool Has(char32_t character) const;
  // This face, or the fallback where only that one has the character.
  FontFace& FaceFor(char32_t character);
  const FontFace& FaceFor(char32_t character) const { return const_cast<FontFace*>(this)->FaceFor(character); }

  std::unique_ptr<Handles> handles;
  std::unique_ptr<FontFace> fallback;
};

}  // namespace olvane
