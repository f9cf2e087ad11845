#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace olvane::server {

// The baked pictures, atlases, sounds and bundles, by URL path.
class StaticFiles {
 public:
  explicit StaticFiles(std::filesystem::path bakedFolder) : folder(std::move(bakedFolder)) {}

  std::optional<std::filesystem::path> Locate(std::string_view urlPath) const;

 private:
  std::filesystem::path folder;
};

// The file `relative` inside `folder`, if there is one. A path that leads out of the folder finds nothing.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view relative);

std::string_view ContentTypeOf(const std::filesystem::path& file);

}  // namespace olvane::server
