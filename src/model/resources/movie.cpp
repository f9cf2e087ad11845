/*
 * Binds the movie columns to the "movies" table and answers both period questions through
 * `PublishTerm::InPublish`, so showing and downloading follow one rule for their bounds.
 */
#include "model/resources/movie.h"

#include "model/core/table.h"
#include "model/masters/publish_term.h"

namespace olvane {

TABLE(Movie, "movies", COLUMNS(PageName, Id, VersionNumber), MOMENTS(PublishFrom, PublishTo, DownloadFrom, DownloadTo),
      COLUMNS(LinkUrl, Os));

bool Movie::InPublish() const { return PublishTerm::InPublish({PublishFrom, PublishTo}); }
bool Movie::IsDownload() const { return PublishTerm::InPublish({DownloadFrom, DownloadTo}); }

}  // namespace olvane
