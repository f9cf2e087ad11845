#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "engine/content/template_node.h"

// The named colours and styles of content/theme/.
namespace olvane::Theme {

std::optional<Color> FindColor(std::string_view name);
// Throws for an unknown name.
Color ColorOf(std::string_view name);

// The style made for that element, else the one made for any. Null for none.
const TemplateNode* FindStyle(std::string_view element, std::string_view name);

}  // namespace olvane::Theme
