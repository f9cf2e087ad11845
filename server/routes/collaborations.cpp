// Links that open the game for a collaboration.

#include "server/route.h"

namespace olvane::server {

// This world runs no collaboration, so a report earns nothing.
ROUTE("collaborations/archive_mission") { Require(!request.Field("url_scheme").empty(), "リンクが正しくありません。"); }

}  // namespace olvane::server
