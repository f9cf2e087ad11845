#pragma once

#include <span>
#include <string_view>

namespace olvane::server {

// A table of the client, by its full name and the short one under which its version travels.
struct TableName {
  std::string_view shortName;  // the key of its version; empty for a table that has none
  std::string_view name;
};

// Every table that the client loads. Any other table of the world stays on the server.
std::span<const TableName> ClientTables();

}  // namespace olvane::server
