/*
 * Finds the rating term in force and decides from its threshold how a rating is written.
 */
#include "model/social/rating_setting.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(RatingSetting, "rating_settings",
      COLUMNS(RatingGradietionFontThreshold, Id, FixedBaseRating, ResetFactor, ParameterSetId, FactorSetId,
              InitialRatingSetId, RatingRewardSetId),
      MOMENTS(StartAt, EndAt));

Rec<RatingSetting> RatingSetting::GetCurrent() {
  // The time is taken once, so the search tests the terms against the same moment.
  return First([now = Times::Now()](const auto& term) {
    return Term::Holds(term->StartAt, term->EndAt, now, Term::BOTH_ENDS_EXCLUDED);
  });
}

bool RatingSetting::UsesGradationFont(int rating) {
  const Rec<RatingSetting> term = GetCurrent();
  // The threshold itself qualifies; without a current term nothing does.
  return term && rating >= term->RatingGradietionFontThreshold;
}

}  // namespace olvane
