/*
 * Posts a link's host to the server as the `url_scheme` parameter.
 */
#include "model/campaigns/collaborations_api.h"

namespace olvane {

Request CollaborationsApi::ArchiveMission(const std::string& host) {
  return Post("collaborations/archive_mission", {{"url_scheme", host}});
}

}  // namespace olvane
