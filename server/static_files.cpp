/*
 * Turns a URL path into a regular file below the baked folder. Atlas paths lead to "atlases" and
 * the rest to "served", and both end in FileInside, which walks the path step by step.
 */
#include "server/static_files.h"

#include <string>

#include "server/text.h"

namespace olvane::server {

std::optional<std::filesystem::path> StaticFiles::Locate(std::string_view urlPath) const {
  // An atlas is asked for as <name>/<name><version>.png; there is only ever its current picture.
  constexpr std::string_view kAtlases = "asset_bundle/images/atlas/";
  if (urlPath.starts_with(kAtlases)) {
    const auto steps = Split(urlPath.substr(kAtlases.size()), '/');
    // So icons/icons7.png finds atlases/icons.png: the version is dropped.
    if (steps.size() != 2 || !steps[1].starts_with(steps[0]) || !steps[1].ends_with(".png")) return std::nullopt;
    return FileInside(folder / "atlases", std::string(steps[0]) + ".png");
  }
  return FileInside(folder / "served", urlPath);
}

std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view relative) {
  std::filesystem::path file = folder;
  for (std::string_view step : Split(relative, '/')) {
    if (step == ".." || step.find('\0') != step.npos) return std::nullopt;
    // Empty steps come from leading or doubled slashes; skipping them makes "/a//b" find the same
    // file as "a/b".
    if (!step.empty()) file /= step;
  }
  // With an error code, a missing file yields false instead of an exception.
  std::error_code unreadable;
  if (!is_regular_file(file, unreadable)) return std::nullopt;
  return file;
}

std::string_view ContentTypeOf(const std::filesystem::path& file) {
  constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
  };
  for (const auto& [extension, type] : kTypes) {
    // The comparison is exact: ".PNG" gets the generic type.
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace olvane::server
