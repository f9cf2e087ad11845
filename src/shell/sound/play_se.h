#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/sound/sound_effects.h"

namespace olvane {

// Lets the clips of its object play effects: <Event at="0.3" call="PlayHomeSE(LevelUp)"/>.
class PlaySE : public Component {
  COMPONENT(PlaySE, Component);

 public:
  void PlayBattleSE(int id);
  void PlayIntroSE(INTRO_SE se);
  void PlayHomeSE(HOME_SE se);
  void PlayGachaSE(GACHA_SE se);
  void PlayRatingSE(RATING_SE se);
  void PlayTournamentSE(TOURNAMENT_SE se);
  void PlayPowerupSE(POWERUP_SE se);
  void PlayUiSE(UI_SE se);
};

// The same for any file, named without its extension.
class PlaySEByFileName : public PlaySE {
  COMPONENT(PlaySEByFileName, olvane::PlaySE);

 public:
  void PlaySE(const std::string& fileName);
};

// The same for the scout event.
class PlaySEForEventScout : public PlaySE {
  COMPONENT(PlaySEForEventScout, PlaySE);

 public:
  void PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se);
};

// The same for the effect of a rising rating.
class PlaySEForRating : public PlaySE {
  COMPONENT(PlaySEForRating, PlaySE);

 public:
  void PlayRatingEndSE();
};

}  // namespace olvane
