#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/files.h"

namespace olvane::bake {

// The local server's table files, with every cell as text. They say which pictures the server must have.
class WorldTables {
 public:
  using Row = std::map<std::string, std::string>;

  explicit WorldTables(const fs::path& world) : world(world), files(FilesUnder(world, ".txt")) {}

  // The base world's rows, then those that a scenario adds or changes. A table without a file has none.
  const std::vector<Row>& Rows(const std::string& table) const;

  // The `wanted` cell of the first row whose `column` is `value`, or "".
  std::string Find(const std::string& table, const std::string& column, const std::string& value,
                   const std::string& wanted) const;

 private:
  fs::path world;
  std::vector<fs::path> files;
  mutable std::map<std::string, std::vector<Row>> tables;
};

}  // namespace olvane::bake
