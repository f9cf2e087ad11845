#pragma once

#include <vector>

#include "tools/bake/sheets.h"

namespace olvane::bake {

// Turns each sprite or picture of a sheet into a plain SVG document.
std::vector<Drawing> Expand(const Sheets& sheets, const Sheet& sheet, const Scope& palette);

}  // namespace olvane::bake
