/*
 * Turns channels into a colour, where 255 becomes 1, or into a tag of two hex digits each, where
 * 255, 128, 0 becomes [ff8000].
 */
#include "shell/labels/gui_util.h"

#include <fmt/format.h>

namespace olvane::GUIUtil {

Color CreateColor(int red, int green, int blue, int alpha) {
  const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
  return {share(red), share(green), share(blue), share(alpha)};
}

std::string AddColorTag(int red, int green, int blue, std::string_view text) {
  return fmt::format("[{:02x}{:02x}{:02x}]{}[-]", red, green, blue, text);
}

}  // namespace olvane::GUIUtil
