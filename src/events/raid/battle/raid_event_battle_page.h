#pragma once

#include <string>

#include "engine/content/template.h"
#include "shell/pages/base_page.h"

namespace olvane {

class RaidEventBattleCtrl;

// The page of a raid boss battle: its music, the bot check of a flagged player, the result display made ready
// beforehand, and the battle screen, to which it hands the battle.
class RaidEventBattlePage : public BasePage {
  COMPONENT(RaidEventBattlePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override { return bgmPass; }
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  const Ref<RaidEventBattleCtrl>& BattleCtrl() const { return battleCtrl; }

 private:
  Routine showBotCheckPopupImpl();

  Template RaidEventBattleRoot;
  Template RaidEventBattleResult;
  Wired<SceneObject> rootBattle{this, "rootBattle"};
  Wired<SceneObject> rootResult{this, "rootResult"};
  Ref<RaidEventBattleCtrl> battleCtrl;
  std::string bgmPass = BgmNames::RaidEventBattleNormal;
};

}  // namespace olvane
