/*
 * Splits the launch URL at its first "://" into scheme and host, asking the device for the URL on
 * each call.
 */
#include "platform/bridges.h"

#include <string_view>

#include "platform/device.h"

namespace olvane::Scheme {
namespace {

constexpr std::string_view SEPARATOR = "://";

}  // namespace

std::string GetScheme() {
  const std::string url = Device::Current().LaunchUrl();
  const std::size_t end = url.find(SEPARATOR);
  return end == url.npos ? "" : url.substr(0, end);
}

std::string GetHost() {
  const std::string url = Device::Current().LaunchUrl();
  const std::size_t separator = url.find(SEPARATOR);
  if (separator == url.npos) return "noData";
  const std::string rest = url.substr(separator + SEPARATOR.size());
  // A rest of "shop/item?id=3" gives "shop", one without these marks is kept whole, and "/item"
  // gives an empty host.
  const std::string host = rest.substr(0, rest.find_first_of("/?#"));
  return host.empty() ? "noHost" : host;
}

bool hasHostValue() {
  const std::string host = GetHost();
  return host != "noHost" && host != "noCreate" && host != "noData";
}

}  // namespace olvane::Scheme
