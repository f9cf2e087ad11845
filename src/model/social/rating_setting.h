#pragma once

#include "model/core/record.h"

namespace olvane {

// A term over which guilds are rated, and the texts with which ratings and ranks are written.
struct RatingSetting : Record<RatingSetting> {
  static constexpr auto PATH_RATING_FONT_PROFILE = "Atlas/Profile/BitmapFont/RatingFont_Profile_Num02";
  static constexpr auto PATH_RATING_FONT_GUILD = "Atlas/Guild/BitmapFont/RatingFont_Guild_Num02";
  static constexpr auto PATH_RATING_FONT_GUILDBATTLE = "Atlas/GuildBattle/BitmapFont/RatingFont_GuildBattle_Num02";
  static constexpr auto PATH_RATING_FONT_GUILDBATTLEPREPARE =
      "Atlas/GuildBattlePrepare/BitmapFont/RatingFont_GuildBattlePrepare_Num02";

  static constexpr auto KEY_RATING_RANK_NONE = "-";
  static constexpr auto KEY_RATING_SIGN = "+#;-#;";
  static constexpr auto KEY_RATING_RANK = "位";
  static constexpr auto KEY_RATING_DEFAULT_RANK = "-位";
  static constexpr auto KEY_GUILD_RATING = "guild_rating";

  // The rating-up popup opens at every interval from the threshold on.
  static constexpr int EFFECT_START_RATING_THRESHOLD = 1600;
  static constexpr int EFFECT_RATING_INTERVAL = 100;
  static constexpr int DEFAULT_RATING = 1500;

  int RatingGradietionFontThreshold = 0;
  int FixedBaseRating = 0;
  float ResetFactor = 0;
  std::int64_t ParameterSetId = 0;
  std::int64_t FactorSetId = 0;
  std::int64_t InitialRatingSetId = 0;
  std::int64_t RatingRewardSetId = 0;
  DateTime StartAt;
  DateTime EndAt;

  // The term in force, whose ends are both excluded, or null.
  static Rec<RatingSetting> GetCurrent();
  static bool HasCurrentModel() { return GetCurrent() != nullptr; }
  // A rating this high is written in the gradation font.
  static bool UsesGradationFont(int rating);
};

}  // namespace olvane
