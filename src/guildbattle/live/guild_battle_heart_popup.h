#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Button;
class Label;
class Picture;
class ScrollView;
class Sprite;
struct Beast;
struct Subbreak;
struct GuildBattleStatus;
struct GuildUser;
struct UserBeastHeart;
struct UserBeastSubbreak;

// One dragon break or sub break of the dragon-break popups.
class GuildBattleHeartItemCtrl : public Component {
  COMPONENT(GuildBattleHeartItemCtrl, Component);

 public:
  void InitUserHeartInfo(const Rec<UserBeastHeart>& owned, std::function<void(std::int64_t)> invoke);
  void UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter);
  void UpdateActiveSubbreakInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter);
  void UpdateSelectSubbreakInfo(const Rec<UserBeastSubbreak>& owned);
  // The item's own frame, which a running sub break makes lower.
  float Height() const;
  // Stops the description's scrolling and brings it back to its start.
  void ResetScrollBar();
  // An own break whose wait runs past the battle's end strikes nothing: its item says so beside 発動する.
  void ShowWhetherItStrikesInTime();
  // The break that its button invokes; 0 for a row of a running break or a sub break.
  std::int64_t HeartId() const { return heartId; }

 private:
  struct Shown {
    std::string dragon, name, badge, text;
    int level = 1;
  };
  void Fill(const Shown& shown);
  void FillTimes(int waiting, int effect);
  void FillSubbreak(const Rec<Subbreak>& subbreak, const Rec<Beast>& dragon, int level);
  void CreateTags(const std::string& tags);
  // A description taller than five lines gets the scroll bar and a narrower text.
  bool LayoutDescription();
  void SetDescriptionWidths(float background, float label);
  void ShowBooter(const Rec<GuildUser>& booter);
  void ShowTimes(bool shown);
  void ShowDragon(const Rec<Beast>& beast);
  void OnTapInvoke();

  Wired<Label> DragonNameLabel{this, "DragonNameLabel"};
  Wired<Label> DragonSkillNameLabel{this, "DragonSkillNameLabel"};
  Wired<Sprite> DragonSkillResonanceBadgeSprite{this, "DragonSkillResonanceBadgeSprite"};
  Wired<Label> DragonSkillLevelLabel{this, "DragonSkillLevelLabel"};
  Wired<Label> TimePrepareLabel{this, "TimePrepareLabel"};
  Wired<Label> TimeEffectLabel{this, "TimeEffectLabel"};
  Wired<Label> DragonSkillDetailLabel{this, "DragonSkillDetailLabel"};
  Wired<ScrollView> DragonSkillDetailLabelScrollView{this, "DragonSkillDetailLabelScrollView"};
  Wired<SceneObject> DragonSkillDetailLabelScrollBG{this, "DragonSkillDetailLabelScrollBG"};
  Wired<Sprite> DragonSkillDetailSprite{this, "DragonSkillDetailSprite"};
  Wired<Label> DragonUserName{this, "DragonUserName"};
  Wired<Picture> DragonUserFace{this, "DragonUserFace"};
  Wired<SceneObject> activeHeartRoot{this, "activeHeartRoot"};
  Wired<SceneObject> userHeartRoot{this, "userHeartRoot"};
  Wired<Sprite> skillKindFrame{this, "skillKindFrame"};
  Wired<SceneObject> mainUI{this, "mainUI"};
  Wired<Sprite> frameSprite{this, "frameSprite"};
  Wired<SceneObject> tagRoot{this, "tagRoot", Need::Optional};
  Wired<SceneObject> InvokeDragonSkill{this, "InvokeDragonSkill", Need::Optional};
  Wired<SceneObject> lateNote{this, "LateNote", Need::Optional};
  // The own break's wait, as its item shows it.
  int waitingSecs = 0;
  std::function<void(std::int64_t)> invoke;
  std::int64_t heartId = 0;
};

// Chooses and invokes one of the deck's dragon breaks, summons a sub break for the ally's running one, or shows the
// break that runs on either side.
class GuildBattleHeartPopup : public BasePopup {
  COMPONENT(GuildBattleHeartPopup, BasePopup);

 public:
  using InvokeAction = decltype(ScreenOf<GuildBattleHeartPopup>::Args::invoke);
  NESTED_ENUM(DOZUZU_KIND, DEFAULT = 0, NO_DOZUZU = 1, HEART = 2, SUBBREAK = 3, NO_SUBBREAK = 4);
  // Of the deck's dragon breaks, or of its sub breaks: more than a deck can choose.
  static constexpr std::size_t MAX_BREAK_ROWS = 20;

  void Init(Params param) override;
  void OnClickClose() override;
  void UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter,
                             const Rec<GuildUser>& subBooter, bool isEnemy);
  Ref<SceneObject> GaugeRoot() const { return gaugeRoot; }
  void AlwaysUpdate();
  void OnClickSubInvoke();
  void OnClickSubSelect(const Rec<UserBeastSubbreak>& subbreak, const Ref<SceneObject>& anchor);

  Template iconTemplate;

 private:
  Ref<GuildBattleHeartItemCtrl> Item(Ref<GuildBattleHeartItemCtrl>& kept, const char* name);
  void dozuzuUpdate(DOZUZU_KIND kind);
  void FitFrameToItems();
  void Relayout();

  Wired<Sprite> popupFrame{this, "popupFrame"};
  Wired<SceneObject> closeButton{this, "closeButton", Need::Optional};
  Wired<SceneObject> gaugeRoot{this, "gaugeRoot"};
  Wired<SceneObject> heartRoot{this, "heartRoot"};
  Wired<ScrollView> heartScrollView{this, "heartScrollView", Need::Optional};
  Wired<Label> limitTimer{this, "limitTimer", Need::Optional};
  Wired<Button> invocButton{this, "invocButton", Need::Optional};
  Wired<SceneObject> dozuzuRoot{this, "dozuzuRoot", Need::Optional};
  Wired<Sprite> dozuzuBg{this, "dozuzuBg", Need::Optional};
  Wired<Label> dozuzuLabel{this, "dozuzuLabel", Need::Optional};
  Wired<GuildBattleHeartItemCtrl> selectSubbreakItemCtrl{this, "selectSubbreakItemCtrl", Need::Optional};
  Wired<SceneObject> selectSubbreakIconRoot{this, "selectSubbreakIconRoot", Need::Optional};
  Wired<SceneObject> selectmarker{this, "selectmarker", Need::Optional};
  std::vector<Ref<GuildBattleHeartItemCtrl>> guildBattleHeartItemCtrlList;
  RecList<UserBeastSubbreak> userBeastSubbreaks;
  InvokeAction subSelectAction;
  Rec<UserBeastSubbreak> currentSubSelect;
  Ref<GuildBattleHeartItemCtrl> heartItemCtrl;
  Ref<GuildBattleHeartItemCtrl> subbreakItemCtrl;
};

}  // namespace olvane
