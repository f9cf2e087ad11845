#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/map/screens.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Bar;
class Label;
class Picture;
class ScrollView;
class Sprite;
class SpriteLabel;
class Table;
class ThumbCardCtrl;
struct Dragon;
struct DragonBattleMap;
struct User;
struct UserCard;
struct UserDragon;

// The last screen before a boss battle. Searching: the area, what a search costs and the button that starts a battle
// against a dragon that the server picks. Chasing: the dragon that got away, with its hit points and a countdown to
// its escape, the chase's cost, and a button to give up. Both show the player's MP, the orbs that will fight and the
// players whose recent battles add to the damage. Open it with
//
//   PageManager::GoScene<DragonBattlePreparePage>({.map = map}, {.refreshType = ...});
class DragonBattlePreparePage : public BasePage {
  COMPONENT(DragonBattlePreparePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  void OnClickSearch();
  void OnClickChase();
  void OnClickResign();
  void OnClickMaou();
  void OnClickList();
  void OnClickOpen();
  void OnClickClose();
  void OnClickNullThumb();
  void onRegainStamina();

 private:
  // What `BeforeInit` fetched: the players whose recent battles add to the damage.
  struct Loaded {
    RecList<User> users;
  };

  Routine RefreshMpLabel();
  Routine CountMembers();
  Routine CheckChaseRemainTime();
  Routine resign();
  void goBattleScene();
  void ShowChasedDragon();
  void ShowDropRate();
  void FillOrbs();
  void applyMemberBonusLabels();
  int SearchCost() const;

  Wired<Picture> FieldBgTexture{this, "FieldBgTexture"};
  Wired<Label> FieldNameLabel{this, "FieldNameLabel"};
  Wired<Picture> FieldPictTexture{this, "FieldPictTexture"};
  Wired<Label> InfoLabel{this, "InfoLabel"};
  Wired<Picture> DragonIconTexture{this, "DragonIconTexture"};
  Wired<Label> DragonNameLabel{this, "DragonNameLabel"};
  Wired<Label> DragonLevelLabel{this, "DragonLevelLabel"};
  Wired<Label> DragonCostLabel{this, "DragonCostLabel"};
  Wired<Label> DragonDropRateLabel{this, "DragonDropRateLabel"};
  Wired<Label> DragonHPLabel{this, "DragonHPLabel"};
  Wired<Bar> DragonHPSlider{this, "DragonHPSlider"};
  Wired<SceneObject> ChaseBalloonObject{this, "ChaseBalloonObject"};
  Wired<Label> ChaseRemainTimeLabel{this, "ChaseRemainTimeLabel"};
  Wired<Label> MPLabel{this, "MPLabel"};
  Wired<Label> RemainTimeLabel{this, "RemainTimeLabel"};
  // Says what the time counts down to, while there is one.
  Wired<SceneObject> RemainTimeWord{this, "RemainTimeWord"};
  Wired<Bar> MpProgressBar{this, "MpProgressBar"};
  Wired<Label> SearchMpLabel{this, "SearchMpLabel"};
  Wired<Label> ChaseMpLabel{this, "ChaseMpLabel"};
  Wired<Label> DamageLabel{this, "DamageLabel"};
  Wired<SceneObject> DamageRookieBonus{this, "DamageRookieBonus"};
  Wired<Label> MemberCountLabel{this, "MemberCountLabel"};
  Wired<SpriteLabel> BonusSpriteLabel{this, "BonusSpriteLabel"};
  Wired<SpriteLabel> DamageSpriteLabel{this, "DamageSpriteLabel"};
  Wired<SceneObject> VSSprite{this, "VSSprite"};
  Wired<Sprite> OrbBgSprite{this, "OrbBgSprite"};
  Wired<SceneObject> PopupObject{this, "PopupObject"};
  Wired<Sprite> PopupSprite{this, "PopupSprite"};
  Wired<SceneObject> OpenButton{this, "OpenButton"};
  Wired<SceneObject> CloseButton{this, "CloseButton"};
  Wired<SceneObject> PopupPanel{this, "PopupPanel"};
  Wired<Table> PopupTableObject{this, "PopupTableObject"};
  Wired<ScrollView> PopupScrollView{this, "PopupScrollView"};
  Wired<SceneObject> ScrollCollider{this, "ScrollCollider"};
  Template GuildMemberPaneTemplate;
  WiredList<ThumbCardCtrl> ThumbCardCtrls{this, "ThumbCardCtrls"};
  WiredList<SceneObject> NullThumbs{this, "NullThumbs"};
  WiredList<SceneObject> SearchObjects{this, "SearchObjects"};
  WiredList<SceneObject> ChaseObjects{this, "ChaseObjects"};
  WiredList<SceneObject> InactiveBonusObjects{this, "InactiveBonusObjects"};
  WiredList<SceneObject> BonusObjects{this, "BonusObjects"};
  WiredList<SceneObject> NeededRepositionObjects{this, "NeededRepositionObjects"};
  int ShrinkDistance = 0;
  int TableBasePositionY = 0;
  int GuildMemberPaneHeight = 0;

  Rec<DragonBattleMap> dragonBattleMap;
  Rec<UserDragon> userDragon;
  Rec<Dragon> dragon;
  bool isChase = false;
  RecList<User> users;
  std::vector<DateTime> memberExpireTimes;
  int guildMemberCount = 0;
  RecList<UserCard> cards;
  int orbCount = 0;
  int currentMp = 0;
  int maxMp = 0;
  Routine refreshMpLabelCoroutine;
  Routine memberPanes;
  Routine checkChaseRemainTimeCoroutine;
  bool isRepositioned = false;
};

}  // namespace olvane
