#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace olvane {

// What the address of every request carries besides its path.
constexpr const char* USER_KEY_PARAM = "@";

namespace KsCommon {

// Who asks, with which version of the game, on which device.
std::vector<std::pair<std::string, std::string>> AuthParam();
// Appends the authentication pairs to the query of an address of the game server; any other comes back as it was.
std::string CreateUrl(std::string url);

}  // namespace KsCommon

// Appends the versions of the tables that are held, so that the server sends only those that changed.
std::string WithVersionParams(std::string url);
// Without the user key and without a channel's secret.
std::string UrlForLog(std::string_view url);

}  // namespace olvane
