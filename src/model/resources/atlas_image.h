#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/core/record.h"

namespace olvane {

// An atlas picture on the server. The versions that the client downloads come from its own list, not from here.
struct AtlasImage : Record<AtlasImage> {
  std::string FileName;
  std::optional<int> VersionAndroid;
  std::optional<int> VersionIos;

  // The row of that file, when exactly one row has it.
  static Rec<AtlasImage> FindByName(std::string_view name);
};

}  // namespace olvane
