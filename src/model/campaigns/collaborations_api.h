#pragma once

#include <string>

#include "net/api.h"

namespace olvane {

// The request of the collaboration campaigns.
struct CollaborationsApi {
  // Reports the host of a link that opened the game. The server takes a repeated report.
  static Request ArchiveMission(const std::string& host);
};

}  // namespace olvane
