#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/map/screens.h"
#include "net/data.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Bar;
class Label;
class MapController;
class Picture;
class Sprite;
class StageSelectButtonsController;
struct Banner;
struct DragonBattleMap;
struct User;

// The entry of the dragon battle: the world map with a stage for each open area, the player's MP, the dragon point
// gauge towards the next reward, the next guerrilla and the buttons to the lists. A running chase sends the player
// straight on to the preparation page. Open it with
//
//   PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = ...});
class DragonBattleMapPage : public BasePage {
  COMPONENT(DragonBattleMapPage, BasePage);

 public:
  // Set by the boss battle for a dragon that got away.

  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override { return MapBgm(); }
  // The map's music for the time of day, which the preparation page plays on.
  static std::string MapBgm();
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

  void OnClickDropRate();
  void OnClickMission();
  void OnClickDragonList();
  void OnClickExchange();
  void OnClickHowTo();
  void OnClickGuerrillaSchedule();
  void OnClickDragonCampaign();

  // "あと 12:34" to the next point of MP, in whole minutes; empty at the cap. The preparation page shows it too.
  static std::string RegainText(const Rec<User>& me);
  // The points of MP come back since `next`, one each `interval` seconds, up to the cap; `next` moves on by as many.
  // The two pages count them so between their requests.
  static int Regained(int current, int max, std::optional<DateTime>& next, int interval);

  // The area whose stage is centred; null when no area is open.
  Rec<DragonBattleMap> SelectedMap() const;

 private:
  // What `BeforeInit` fetched: the map's answer, with its guerrillas; empty in a tutorial.
  struct Loaded {
    Data answer;
  };

  void applyDragonPoint();
  void showNextGuerrillaSchedule();
  void showMissionBadgeIfNeeded();
  Routine updateBySecImpl();
  Routine ShowHomeInfoPopup(Rec<Banner> banner);

  Wired<SceneObject> MapPanel{this, "MapPanel"};
  Template DragonBattleSelectMapTemplate;
  Wired<SceneObject> NewMissionSprite{this, "NewMissionSprite"};
  Wired<SceneObject> DragonPointRoot{this, "DragonPointRoot"};
  Wired<Label> DragonPointLabel{this, "DragonPointLabel"};
  Wired<Bar> DragonPointProgressBar{this, "DragonPointProgressBar"};
  Wired<Picture> RewardTexture{this, "RewardTexture"};
  Wired<Label> RewardAmountLabel{this, "RewardAmountLabel"};
  Wired<Bar> MPProgressBar{this, "MPProgressBar"};
  Wired<Label> MPLabel{this, "MPLabel"};
  Wired<Label> RemainTimeLabel{this, "RemainTimeLabel"};
  // Says what the time counts down to, while there is one.
  Wired<SceneObject> RemainTimeWord{this, "RemainTimeWord"};
  Wired<SceneObject> HowToButton{this, "HowToButton"};
  Wired<StageSelectButtonsController> StageSelectButtonController{this, "StageSelectButtonController"};
  Wired<SceneObject> dragonCampaignButton{this, "dragonCampaignButton"};
  Wired<Sprite> NextViewBG{this, "NextViewBG"};
  Wired<SceneObject> NextGuerrillaSchedule{this, "NextGuerrillaSchedule"};
  Wired<Label> NextGuerrillaScheduleLabel{this, "NextGuerrillaScheduleLabel"};

  RecList<DragonBattleMap> enabledMaps;
  Ref<MapController> map;
  int maxMp = 0;
  int currentMp = 0;
};

}  // namespace olvane
