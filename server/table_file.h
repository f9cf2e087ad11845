#pragma once

#include <string_view>

#include "server/calendar.h"
#include "server/table.h"

namespace olvane::server {

// Reads a table file (see docs/server.md) into `table`. A row whose id is there already changes that row,
// which is how a scenario lies over the base world. Errors name `fileName` and the line.
void ReadTableFile(std::string_view text, std::string_view fileName, Time now, Table& table);

}  // namespace olvane::server
