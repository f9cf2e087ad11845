#pragma once

#include <optional>

#include "model/core/ipage_link.h"
#include "model/core/record.h"

namespace olvane {

// A movie that introduces new units, once on each device. Its link opens when it ends.
struct Movie : Record<Movie>, IPageLink {
  NESTED_ENUM(OS, AllOs, Ios, And);

  int VersionNumber = 0;
  std::optional<DateTime> PublishFrom;
  std::optional<DateTime> PublishTo;
  std::optional<DateTime> DownloadFrom;
  std::optional<DateTime> DownloadTo;
  int Os = 0;

  ENUM_COLUMN(Os, OS, AllOs, Ios, And);
  bool IsPlayOs() const { return IsAllOs() || IsAnd(); }
  // Both periods include their ends, and an unset end is open.
  bool InPublish() const;
  bool IsDownload() const;
};

}  // namespace olvane
