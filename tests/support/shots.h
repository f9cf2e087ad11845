#pragma once

#include <filesystem>
#include <string_view>

namespace olvane {

class OffscreenWindow;

// Saves the window's last frame as shots/NAME.png beside the program, and lists it in shots/index.html. The part of
// the name before its last "/" is the heading that it goes under.
std::filesystem::path SaveShot(const OffscreenWindow& window, std::string_view name);

}  // namespace olvane
