/*
 * Registers ProxyUser and builds one from an id and a label, setting nothing else.
 */
#include "model/social/proxy_user.h"

#include "model/core/table.h"

namespace olvane {

RECORD(ProxyUser);

Rec<ProxyUser> ProxyUser::Of(std::int64_t userId, const PlayerText& label) {
  return Make([&](ProxyUser& user) {
    user.Id = userId;
    user.Label = label;
  });
}

}  // namespace olvane
