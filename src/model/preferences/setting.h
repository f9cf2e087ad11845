#pragma once

#include "base/enum.h"
#include "model/preferences/preference.h"

// The player's local preferences and small pieces of saved screen state, in one group for each feature. The other
// groups are in the files beside this one.
namespace olvane::Setting {

struct Audio {
  PREFERENCE(Float, SEVolume, "Audio.SEVolume", 1);
  PREFERENCE(Float, BGMVolume, "Audio.BGMVolume", 1);
};

// The progress of this installation. It is in the save file, which outlives a wipe of the preferences.
struct User {
  // A member's name is its key in the save file.
  NESTED_ENUM(MiniTutorialType, Devil, Boss, OldMission, Mission, Deck, OrbPowerup, BeastPowerup, SlimeLevelup,
              DragonDropRate);

  // Whether the bundle cache has been cleared once for this version.
  static bool OldAssetsDeleted();
  static void SetOldAssetsDeleted(bool deleted);

  // Ask `ExistsTutorialProgress` first: reading a missing step stores 0.
  static int TutorialProgress();
  static void SetTutorialProgress(int step);
  static bool ExistsTutorialProgress();
  static void DeleteTutorialProgress();

  static bool IsShowedMiniTutorial(MiniTutorialType type);
  static void SaveShowedMinitutorial(MiniTutorialType type);
};

struct GameSetting {
  static constexpr float STAMP_SMALL_SIZE_RATE = 0.5f;
  PREFERENCE(Bool, IsStampSizeSmall, "GameSetting.StampSize");
};

struct Purchase {
  PREFERENCE(Bool, IsPurchasing, "Purchase.IsPurchasing");
};

// When two analytics events were last sent.
struct Attribution {
  PREFERENCE(Instant, GuildBattleLastSentDate, "BattleJoinedAt");
  PREFERENCE(Instant, GuildChatLastSentDate, "GuildChattedAt");
};

struct PlayedMovie {
  PREFERENCE(IntList, PlayedMovieIds, "PlayedMovie.MovieIds");
};

}  // namespace olvane::Setting

namespace olvane {
using MiniTutorialType = Setting::User::MiniTutorialType;
}
