#pragma once

#include <string>
#include <vector>

#include "tools/bake/sheets.h"
#include "tools/bake/stage.h"

namespace olvane::bake {

// content/art/<Atlas>/ -> atlases/<Atlas>.png and .json
std::vector<Product> PlanAtlases(const Sheets& sheets, const fs::path& content);

// content/pictures/ -> served/<path>, but content/pictures/builtin/ -> builtin/<path>
std::vector<Product> PlanPictures(const Sheets& sheets, const fs::path& content);

// content/sounds/ -> served/asset_bundle/sounds/ and builtin/
std::vector<Product> PlanSounds(const fs::path& content);

// content/bundles/<group>/<name>/ -> one served zip file each
std::vector<Product> PlanBundles(const Sheets& sheets, const fs::path& content);

// A contact sheet, as PNG, of the drawings whose name or file matches a regular expression.
std::string Preview(const Sheets& sheets, const fs::path& content, const std::string& pattern);

}  // namespace olvane::bake
