#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/value.h"

namespace olvane::server {

// Fills in a web page:
//   {{name}}, {{a.b}}       the value, escaped; {{.}} is the current element of a list
//   {{#name}}...{{/name}}   once for each element of a list, or once unless the value is null, false, 0 or empty
//   {{^name}}...{{/name}}   only when the above would show nothing
//   {{>path}}               another page, which `load` reads
std::string RenderPage(std::string_view source, const Value& values,
                       const std::function<std::string(std::string_view)>& load);

}  // namespace olvane::server
