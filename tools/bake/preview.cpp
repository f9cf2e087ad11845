/*
 * Lays the matching drawings out in rows on one large SVG, each under its label, and renders that
 * to a PNG. Cells run from left to right and wrap at the sheet's width, while the lowest edge so
 * far gives both the next row's top and the final height.
 */
#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "tools/bake/planners.h"

namespace olvane::bake {
namespace {

constexpr int kSheetWidth = 1600, kLargestCell = 520, kSmallestCell = 96, kGap = 8, kLabelHeight = 16;

// Ids are only unique inside a drawing, so each gets a prefix of its own on the shared sheet.
std::string WithOwnIds(const std::string& svg, int index) {
  // With index 3, id="a" becomes id="d3_a" and url(#a) becomes url(#d3_a), so definitions and
  // references stay in step.
  return std::regex_replace(svg, std::regex(R"((id="|url\(#|href="#))"), fmt::format("$1d{}_", index));
}

}  // namespace

std::string Preview(const Sheets& sheets, const fs::path& content, const std::string& pattern) {
  const std::regex wanted(pattern);
  std::string body;
  int x = kGap, y = kGap, bottom = kGap, index = 0;
  for (const Drawing& drawing : sheets.DrawingsUnder(content)) {
    if (!std::regex_search(drawing.Name, wanted) && !std::regex_search(drawing.Place, wanted)) continue;
    // Shrinks but never enlarges: 1040 x 260 gets a scale of 0.5 and fills 520 x 130. The cell may
    // be wider than the drawing, to leave room for the label.
    const double scale = std::min(1.0, 1.0 * kLargestCell / std::max(drawing.Width, drawing.Height));
    const int width = std::max(kSmallestCell, static_cast<int>(drawing.Width * scale));
    // A cell is at most kLargestCell wide, so it always fits on a fresh row.
    if (x + width > kSheetWidth) x = kGap, y = bottom;
    body +=
        fmt::format(R"svg(<text x="{}" y="{}" font-size="11" font-family="Noto Sans CJK JP" fill="#fff">{}</text>)svg"
                    R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg",
                    x, y + 11, fs::path(drawing.Name).stem().string(), x, y + kLabelHeight, scale,
                    WithOwnIds(drawing.Svg, index++));
    x += width + kGap;
    bottom = std::max(bottom, y + kLabelHeight + static_cast<int>(drawing.Height * scale) + kGap);
  }
  // The index only advances for drawings that matched, so 0 means there was none.
  if (index == 0) throw ContentError(pattern, "matches no drawing");
  const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                      R"(<rect width="{0}" height="{1}" fill="#4a5068"/>{2}</svg>)",
                                      kSheetWidth, bottom, body);
  return Image::Render({.Name = "preview", .Place = pattern, .Width = kSheetWidth, .Height = bottom, .Svg = svg})
      .EncodePng();
}

}  // namespace olvane::bake
