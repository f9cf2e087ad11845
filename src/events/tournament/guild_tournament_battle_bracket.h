#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "events/tournament/guild_tournament_animator_base_ctrl.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

class Animator;
class Label;
class Particles;

namespace TournamentBattle {

struct GuildInfo;
struct TopQualifyingData;
struct TournamentBattleInfos;
struct TournamentData;

// The announcer presents the eight guilds that reached the bracket, once an event, on the main battle top.
class GuildTournamentBattleQualifyingResultCtrl : public GuildTournamentAnimatorBaseCtrl {
  COMPONENT(GuildTournamentBattleQualifyingResultCtrl, GuildTournamentAnimatorBaseCtrl);

 public:
  Routine Init(std::shared_ptr<TopQualifyingData> qualifying, SharedData data);

 private:
  void viewGuildInfo();
  Routine animatorCtrl();
  Routine randomRatingImpl(float timer);

  Wired<Animator> topMainAnimator{this, "topMainAnimator"};
  Wired<SceneObject> productionRoot{this, "qualifyingResultRoot"};
  WiredList<Label> nameLabels{this, "qrName"};
  WiredList<Label> rateLabels{this, "qrRate"};
  WiredList<Label> glowRateLabels{this, "qrGlowRate"};
  WiredList<SceneObject> badgeSprites{this, "qrBadge"};
  WiredList<Particles> particleSystems{this, "qrParticles"};  // under each name
  std::shared_ptr<TopQualifyingData> topQualifyingData;
  SharedData tournamentData;
};

// The bracket's main line on the main battle top: the eight guilds by qualifying place and how far each came.
class GuildTournamentBattleTournamentCtrl : public Component {
  COMPONENT(GuildTournamentBattleTournamentCtrl, Component);

 public:
  // One guild's line of the bracket, by qualifying place.
  struct GuildLine {
    std::int64_t guildId = 0;
    Ref<Label> nameLabel;
    Ref<SceneObject> winFrame;
    std::vector<Ref<SceneObject>> line;     // the pieces of its path, by level
    std::vector<Ref<SceneObject>> winLine;  // the same pieces highlighted
    Ref<SceneObject> myGuild;
  };

  void Init(const TournamentData& data);

 private:
  void CollectGuildLines();
  void viewGuildInfo(const RecList<GuildInfo>& guilds);
  void viewTournamentLine(TournamentEnum::BATTLE_END_COUNT count);
  void StartTournament();
  void winTournamentLine(TournamentEnum::BATTLE_PHASE phase);
  void loseTournamentLine(TournamentEnum::BATTLE_PHASE phase);

  WiredList<SceneObject> phaseEffects{this, "phaseEffect"};
  WiredList<Label> nameLabels{this, "lineName"};
  WiredList<SceneObject> winFrames{this, "lineWinFrame"};
  WiredList<SceneObject> myGuilds{this, "lineMyGuild"};
  WiredList<SceneObject> linePieces{this, "linePiece"};        // four a line, by level
  WiredList<SceneObject> winLinePieces{this, "lineWinPiece"};  // four a line, by level
  std::vector<GuildLine> guildLines;
  RecList<TournamentBattleInfos> tournamentBattleInfos;
};

}  // namespace TournamentBattle
}  // namespace olvane
