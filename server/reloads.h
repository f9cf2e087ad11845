#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/call.h"
#include "server/settings.h"
#include "server/world.h"

namespace olvane::server {

// Adds to an answer the tables in which the client is behind. A version is a digest of the rows that the player
// sees, so no handler has to say what it changed, and versions hold across restarts.
class Reloads {
 public:
  void AddTo(Row& answer, const Call& call, Id userId, World& world, const Settings& settings);

  // The next answers bring the tables without a version again; for when an answer may not have arrived.
  void ForgetSent() { sent.clear(); }

 private:
  // The client reports no version for three tables, so what each player was last sent of them is kept here.
  std::map<Id, std::map<std::string_view, std::string>> sent;
};

}  // namespace olvane::server
