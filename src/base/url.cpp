/*
 * Splits URLs at their marks alone, without checking that the parts are well formed. Resolve joins
 * a reference to a base with the help of Scheme, Root and the Without forms, while SameOrigin
 * compares what Origin gives. A missing part comes back as an empty string, not as an error.
 */
#include "base/url.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/text.h"

namespace olvane::Url {
namespace {

// The "scheme://host:port" that it starts with, or nothing.
std::string_view Root(std::string_view url) {
  const std::size_t colon = Scheme(url).size();
  if (colon == 0 || !url.substr(colon).starts_with("://")) return {};
  return url.substr(0, url.find_first_of("/?#", colon + 3));
}

std::string Origin(std::string_view url) {
  const std::string scheme = Scheme(url), root = ToLower(Root(url));
  if (scheme != "http" && scheme != "https") return "";
  const std::string_view usualPort = scheme == "http" ? ":80" : ":443";
  return root.ends_with(usualPort) ? root.substr(0, root.size() - usualPort.size()) : root;
}

// Needs a path that starts with a slash. "/a/b/../c" gives "/a/c"; a ".." with nothing left to
// remove is dropped.
std::string WithoutDotSegments(std::string_view absolutePath) {
  const std::vector<std::string> segments = Split(absolutePath.substr(1), '/');
  std::vector<std::string> kept;
  for (const std::string& segment : segments) {
    if (segment == ".." && !kept.empty()) kept.pop_back();
    if (segment != ".." && segment != ".") kept.push_back(segment);
  }
  // The empty piece keeps the slash at the end, so "/a/b/.." gives "/a/".
  if (segments.back() == ".." || segments.back() == ".") kept.emplace_back();
  return "/" + Join("/", kept);
}

}  // namespace

std::string Scheme(std::string_view url) {
  const auto end = std::ranges::find_if_not(url, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
  });
  return end != url.end() && *end == ':' ? ToLower(std::string_view(url.begin(), end)) : "";
}

std::string Fragment(std::string_view url) {
  const std::size_t mark = url.find('#');
  return mark == url.npos ? "" : std::string(url.substr(mark + 1));
}

std::string WithoutFragment(std::string_view url) { return std::string(url.substr(0, url.find('#'))); }

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string Resolve(std::string_view base, std::string_view reference) {
  const std::string given(reference);
  if (!Scheme(given).empty()) return given;
  if (given.empty() || given.starts_with('#')) return WithoutFragment(base) + given;
  if (given.starts_with('?')) return WithoutQuery(base) + given;
  if (given.starts_with("//")) return Scheme(base) + ":" + given;

  const std::string root(Root(base));
  std::string path = WithoutQuery(given);
  const std::string rest = given.substr(path.size());
  if (!path.starts_with('/')) {
    const std::string basePath = WithoutQuery(base).substr(root.size());
    path = (basePath.starts_with('/') ? basePath.substr(0, basePath.rfind('/') + 1) : "/") + path;
  }
  return root + WithoutDotSegments(path) + rest;
}

// Without the first test, two addresses that are not http or https would match, as both origins
// are empty.
bool SameOrigin(std::string_view a, std::string_view b) { return !Origin(a).empty() && Origin(a) == Origin(b); }

}  // namespace olvane::Url
