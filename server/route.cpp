#include "server/route.h"

#include <map>

namespace olvane::server {
namespace {

// Filled before main and only read afterwards, as are the hooks.
std::map<std::string_view, Route>& Routes() {
  static std::map<std::string_view, Route> routes;
  return routes;
}

}  // namespace

const Route* Route::Find(std::string_view path) {
  const auto found = Routes().find(path);
  return found == Routes().end() ? nullptr : &found->second;
}

bool Route::Add(std::string_view path, Route route) {
  if (!Routes().emplace(path, route).second) throw std::logic_error(fmt::format("{} has two handlers", path));
  return true;
}

Hooks& Hooks::Registered() {
  static Hooks hooks;
  return hooks;
}

}  // namespace olvane::server
