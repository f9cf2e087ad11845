/*
 * Maps user_titles and links a row to its player and its title.
 */
#include "model/social/user_title.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserTitle, "user_titles", COLUMNS(Id, UserId, TitleId, Represent, Rank), LINK(User, UserId),
      LINK(Title, TitleId));

}  // namespace olvane
