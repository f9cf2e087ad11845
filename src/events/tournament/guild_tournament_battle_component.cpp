// The small parts that bring the player into the tournament and dress its screens.

#include "assets/background_util.h"
#include "events/tournament/screens.h"
#include "home/home_quest_component_base.h"
#include "model/guild/guild.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/user/user.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane::TournamentBattle {

// The home screen's button to the tournament, shown while the player's guild is not fighting.
class GuildTournamentBattleComponent : public HomeQuestComponentBase {
  COMPONENT(GuildTournamentBattleComponent, HomeQuestComponentBase);

 public:
  void Init() override { AlwaysUpdate(); }
  void AlwaysUpdate() override {
    const Rec<User> me = User::Me();
    tournamentBattleInfoButton->SetActive(!(me && me->InBattle()));
  }
  void OnGuildTournamentBattleInfoButton() {
    PrefsX::SetLong(DataName::PREFS_KEY_REOPEN_TOUNAMENT_TAB, DataName::TOURNAMENT_DEFAULT_TAB);
    const Rec<Guild> guild = User::Me()->JoinedGuild();
    PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
        {.openGuild = guild ? guild->Id : std::int64_t{0}},
        {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
  }

 private:
  Wired<SceneObject> tournamentBattleInfoButton{this, "tournamentBattleInfoButton"};
};

DEFINE_COMPONENT(GuildTournamentBattleComponent, ACTIONS(OnGuildTournamentBattleInfoButton));

// Shows the background of the time of day; its three children are authored hidden.
class GuildTournamentBattleBgCtrl : public Component {
  COMPONENT(GuildTournamentBattleBgCtrl, Component);

 private:
  void Start() override {
    const auto& children = Object()->Children();
    const auto zone = static_cast<std::size_t>(BackGroundUtil::TimeZone());
    if (zone < children.size()) children[zone]->SetActive(true);
  }
};

DEFINE_COMPONENT(GuildTournamentBattleBgCtrl);

// Ends the opening: its clip calls this at the end, which brings the cover in and takes the opening away.
class GuildTournamentBattleOpeningCtrl : public Component {
  COMPONENT(GuildTournamentBattleOpeningCtrl, Component);

 public:
  void animationEventEnd() {
    PageManager::GetTransitionEffect()->Show();
    if (const Ref<SceneObject> root = Object()->Parent()) root->Destroy();
  }
};

DEFINE_COMPONENT(GuildTournamentBattleOpeningCtrl, ACTIONS(animationEventEnd));

// Lets the clips of the tournament play its sound effects by number.
class PlaySEForTournament : public Component {
  COMPONENT(PlaySEForTournament, Component);

 public:
  void PlayTournamentSE(int number) { AudioManager::PlayTournamentSE(static_cast<TOURNAMENT_SE>(number), 1); }
};

DEFINE_COMPONENT(PlaySEForTournament, ACTIONS(PlayTournamentSE));

}  // namespace olvane::TournamentBattle
