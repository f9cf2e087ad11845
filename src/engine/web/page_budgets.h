#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/web/page_text.h"
#include "platform/http.h"

namespace olvane {

// What a page's pictures may hold in all: each may be as large as a picture may, and a page names up to 256 of them.
struct PictureBudget {
  using Taken = TexturePtr;
  static constexpr std::size_t AT_ONCE = 8;
  static constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;
  // As many as in four pictures of the screen's size, over eight screens' length.
  static constexpr std::uint64_t MAX_PIXELS = std::uint64_t{720} * 1280 * 8 * 4;

  std::size_t bytes = MAX_BYTES;
  std::uint64_t pixels = MAX_PIXELS;
  bool isSpent = false;

  // Of what arrives, before it is taken: a picture whose data does not hold the size its header names is refused as
  // one that could not be had, and takes nothing of the budget.
  static std::string Check(std::string_view body);
  // Null for a picture that could not be had, or that the budget has no room left for.
  TexturePtr Take(HttpTransfer& transfer);
};

// What the style sheets that a page links may hold in all: a page names up to 32.
struct StyleBudget {
  using Taken = std::string;
  // Each as large as a page may be.
  static constexpr std::size_t AT_ONCE = 4;
  static constexpr std::size_t MAX_BYTES = PageText::MAX_STYLE_BYTES;

  std::size_t bytes = MAX_BYTES;
  bool isSpent = false;

  // Empty for a sheet that could not be had, or that the budget has no room left for.
  std::string Take(HttpTransfer& transfer);
};

}  // namespace olvane
