/*
 * Components that expose sound effects as actions and forward each call to the static methods of
 * AudioManager. They hold no state here and leave volume, pitch and looping at their defaults.
 */
#include "shell/sound/play_se.h"

#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(PlaySE, ACTIONS(PlayBattleSE, PlayIntroSE, PlayHomeSE, PlayGachaSE, PlayRatingSE, PlayTournamentSE,
                                 PlayPowerupSE, PlayUiSE));
DEFINE_COMPONENT(PlaySEByFileName, ACTIONS(PlaySE));
DEFINE_COMPONENT(PlaySEForEventScout, ACTIONS(PlayScoutRushEventSE));
DEFINE_COMPONENT(PlaySEForRating, ACTIONS(PlayRatingEndSE));

// The id becomes part of the file name, padded to two digits: 7 plays "se_battle_07".
void PlaySE::PlayBattleSE(int id) { AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, id); }
// The AudioManager qualifier matters: without it the name would resolve to this method, which
// would call itself.
void PlaySE::PlayIntroSE(INTRO_SE se) { AudioManager::PlayIntroSE(se); }
void PlaySE::PlayHomeSE(HOME_SE se) { AudioManager::PlayHomeSE(se); }
void PlaySE::PlayGachaSE(GACHA_SE se) { AudioManager::PlayGachaSE(se); }
void PlaySE::PlayRatingSE(RATING_SE se) { AudioManager::PlayRatingSE(se); }
void PlaySE::PlayTournamentSE(TOURNAMENT_SE se) { AudioManager::PlayTournamentSE(se); }
void PlaySE::PlayPowerupSE(POWERUP_SE se) { AudioManager::PlayPowerupSE(se); }
void PlaySE::PlayUiSE(UI_SE se) { AudioManager::PlayUiSE(se); }

// The name is passed on as given, with no "se_" prefix added and no lowercasing.
void PlaySEByFileName::PlaySE(const std::string& fileName) { AudioManager::PlaySE(fileName); }

void PlaySEForEventScout::PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se) { AudioManager::PlayScoutRushEventSE(se); }

void PlaySEForRating::PlayRatingEndSE() { AudioManager::PlayRatingSE(RATING_SE::RatingUP_end); }

}  // namespace olvane
