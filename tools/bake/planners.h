#pragma once

#include <string>
#include <vector>

#include "tools/bake/sheets.h"
#include "tools/bake/stage.h"

namespace olvane::bake {

// content/art/<Atlas>/ -> atlases/<Atlas>.png and .json
std::vector<Product> PlanAtlases(const Sheets& sheets, const fs::path& content);

// content/pictures/ -> served/<path>
std::vector<Product> PlanPictures(const Sheets& sheets, const fs::path& content);

// A contact sheet, as PNG, of the drawings whose name or file matches a regular expression.
std::string Preview(const Sheets& sheets, const fs::path& content, const std::string& pattern);

}  // namespace olvane::bake
