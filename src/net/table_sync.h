#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/data.h"

namespace olvane {

// What a request to the game server needs of the local tables. The application fills it.
class TableSync {
 public:
  // Throws until `Use` has been called in this run.
  static TableSync& Current();
  static void Use(std::unique_ptr<TableSync> tables);

  virtual ~TableSync() = default;

  // Short name and version of each table that is held.
  virtual std::vector<std::pair<std::string, std::string>> LoadedVersions() = 0;
  // Decodes an answer and takes over the tables in it. Gives none, and drops the cache, when a checksum is wrong.
  virtual std::optional<Data> Receive(std::string body) = 0;
};

}  // namespace olvane
