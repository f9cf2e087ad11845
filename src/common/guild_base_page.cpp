/*
 * Defines the component for guild pages; its overrides sit inline in the header.
 */
#include "common/guild_base_page.h"

namespace olvane {

DEFINE_COMPONENT(GuildBasePage);

}  // namespace olvane
