#pragma once

#include "base/rec.h"
#include "events/tournament/screens.h"
#include "model/tournament/tournament_enum.h"
#include "shell/pages/base_page.h"

namespace olvane {

struct GuildTournamentBattle;

namespace TournamentBattle {

struct TournamentData;

// The tournament's one page. It fetches the answers before it is built, then shows the opening on the first visit of
// an event, the qualifying while it runs, a result that has not been shown yet, or the bracket, each over the fitting
// background and music. After a result it rebuilds itself from the same answers.
class GuildTournamentBattlePage : public BasePage {
  COMPONENT(GuildTournamentBattlePage, BasePage);

 public:
  static constexpr char TEMPLATE_FOLDER[] = "EventTournamentBattle/";

  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  // The production that the answer has for the player now.
  static TournamentEnum::RESULT_ANIMATOR_TYPE checkBattleResultPlay(const TournamentData& data);
  Routine ChangeBG(bool isMainBattleBG);

 private:
  Routine PlayOpening();
  Routine PlayResult(TournamentEnum::RESULT_ANIMATOR_TYPE production, ScreenArgs<GuildTournamentBattlePage> args);
  Ref<SceneObject> MakeBG(const std::string& name);

  Wired<SceneObject> topBGTemplateCreateRoot{this, "topBGTemplateCreateRoot"};
  Wired<SceneObject> topTemplateCreateRoot{this, "topTemplateCreateRoot"};
  bool isBetBgm = false;
  Rec<GuildTournamentBattle> openEvent;
  Ref<SceneObject> bgObj;
};

}  // namespace TournamentBattle
}  // namespace olvane
