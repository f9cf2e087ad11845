#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/core/record.h"

namespace olvane {

// A music or effect file on the server.
struct Sound : Record<Sound> {
  NESTED_ENUM(KIND, Bgm, Se);

  int Kind = 0;
  std::string FileName;       // with its extension
  bool InitResource = false;  // it belongs to the first download
  int Version = 0;
  std::optional<int> IntroSamples;  // where the looping part of a piece of music begins

  // By its name without the extension.
  static Rec<Sound> GetBgmByFileName(std::string_view name);

  ENUM_COLUMN(Kind, KIND, Bgm, Se);
  // The name of the file's folder.
  std::string GetKindName() const;
};

}  // namespace olvane
