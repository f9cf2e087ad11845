#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace olvane {

// Takes the link's text.
using LinkTarget = std::function<void(const std::string&)>;

// What each key opens. The target of a key that is known but does nothing is empty.
const std::map<std::string_view, LinkTarget>& LinkTable();

}  // namespace olvane
