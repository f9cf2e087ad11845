/*
 * Binds NeededRating to its table; the lower bound is a plain number.
 */
#include "model/search/needed_rating.h"

#include "model/core/table.h"

namespace olvane {

TABLE(NeededRating, "needed_ratings", COLUMNS(Id, Label, RatingFrom));

}  // namespace olvane
