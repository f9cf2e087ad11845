#pragma once

#include "model/preferences/preference.h"
#include "model/social/rating_setting.h"

// What the home field keeps between sendings and starts, and what the player chose there.
namespace olvane::Setting {

struct Home {
  // What the field has gained since the gains were last sent.
  RUN_VALUE(int, SavedExp);
  RUN_VALUE(int, SavedPenny);
  RUN_VALUE(int, SavedGachaP);
  RUN_VALUE(int, SavedSlimeHuntCount);
  RUN_VALUE(int, SavedCaptureP);
  RUN_VALUE(int, SavedSlashedEventSlimeCount);
  RUN_VALUE(std::optional<int>, SavedRareToken);

  // The level for which the field last spawned its level-up slimes, and the player whose level that was.
  PREFERENCE(SavedInt, LastLevelup, "Home.LastLevelup");
  PREFERENCE(SavedLong, BeforeUserId, "Home.BeforeUserIdLong");
  PREFERENCE(SavedBool, NeedShowTreasureEffect, "Home.NeedShowTreasureEffect");

  PREFERENCE(Int, LastCheckedUserGeneralDailyMissionId, "Home.LastCheckedUserGeneralDailyMissionId ");
  PREFERENCE(Int, LastCheckedUserGeneralWeeklyMissionId, "Home.LastCheckedUserGeneralWeeklyMissionId ");
  PREFERENCE(Int, LastCheckedUserSeasonMissionId, "Home.LastCheckedUserSeasonMissionId ");
  PREFERENCE(Long, LastCheckedUserTalkId, "Home.LastCheckedUserTalkId");
  // The area of the field, 0 to 3.
  PREFERENCE(Int, CurrentPartitionId, "Home.CurrentPartitionId");
  PREFERENCE(IntList, DisplayedHomeInfoIds, "Home.DisplayedTopInfomationIds");

  // The guild's grade and rating when their effects were last considered.
  PREFERENCE(Int, LastGuildId, "Home.LastGuildId");
  PREFERENCE(Int, LastGradeId, "Home.LastGradeId");
  PREFERENCE(Long, RatingSettingId, "Home.RatingSettingId");
  PREFERENCE(Long, ShowedEffectGuildId, "Home.ShowedEffectGuildId");
  PREFERENCE(Int, SucceededRatingThreshold, "Home.SucceededRatingThreshold", RatingSetting::DEFAULT_RATING);

  // True once the popup has been shown.
  PREFERENCE(Bool, ShowRegisterRestorePopup, "Home.ShowRegisterRestorePopup");
  PREFERENCE(Ticks, ShowNotificationUrgePermissionPopupAt, "Home.ShowNotificationUrgePermissionPopupAt");
};

struct HomeRecommend {
  PREFERENCE(LongList, DisplayedRecommendMessageIds, "Home.Recommend.DisplayedRecommendMessageIds");
  PREFERENCE(LongList, ShowedNativeBannerIds, "Home.Recommend.ShowedNativeBannerIds");
  // When the player hid the recommendation for the day.
  PREFERENCE(OptionalTicks, LastInvisibleCheckedRecommendButtondAt, "Home.Recommend.LastInvisibleCheckedAt");
};

struct HomeMission {
  PREFERENCE(Bool, IsShowedBingoStory, "Home.Mission.IsShowedBingoStory");
  PREFERENCE(Bool, ShowedBingoPanelMission, "Home.Mission.ShowedBingoPanelMission");

  // The index of the quiz's next question; -1 before the first.
  static std::int64_t QuizProgression(std::int64_t missionId) { return Stored::Long::Read(QuizKey(missionId), -1); }
  static bool IsQuizProgressionExist(std::int64_t missionId) { return QuizProgression(missionId) != -1; }
  static void SaveQuizProgression(std::int64_t missionId, std::int64_t progression) {
    Stored::Long::Write(QuizKey(missionId), progression);
  }

 private:
  static std::string QuizKey(std::int64_t missionId) {
    return "Home.Mission.QuizProgression." + std::to_string(missionId);
  }
};

}  // namespace olvane::Setting
