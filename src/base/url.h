#pragma once

#include <string>
#include <string_view>

// Takes URLs apart and puts them together, leaving their escapes as they are.
namespace olvane::Url {

// In lower case; empty for a relative reference.
std::string Scheme(std::string_view url);
std::string Fragment(std::string_view url);
std::string WithoutFragment(std::string_view url);
// Also without the fragment.
std::string WithoutQuery(std::string_view url);
// Where `reference` leads from the page at `base`.
std::string Resolve(std::string_view base, std::string_view reference);
// Whether both are web addresses of one scheme, host and port.
bool SameOrigin(std::string_view a, std::string_view b);

}  // namespace olvane::Url
