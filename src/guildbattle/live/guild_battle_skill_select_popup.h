#pragma once

#include <array>
#include <optional>

#include "base/date_time.h"
#include "guildbattle/live/battle_skill_select_popup.h"
#include "guildbattle/live/skill_pages.h"

namespace olvane {

class Label;
class PopupCtrl;
class Sprite;

// The guild battle's skill popup: six kinds, each on pages that it turns itself, and the state of both sides' dragon
// breaks at its head. A skill's state counts the player's AP; it fails its property check when the battle leaves it
// nothing to act on.
class GuildBattleSkillSelectPopup : public BattleSkillSelectPopup {
  COMPONENT(GuildBattleSkillSelectPopup, BattleSkillSelectPopup);

 public:
  static constexpr int KIND_COUNT = 6;

  GuildBattleSkillSelectPopup();

  void Init(Params param) override;

  void ShowBackupPopup() { Show(Skill::KIND::Backup); }
  void ShowShootPopup() { Show(Skill::KIND::Shoot); }
  void ShowYellPopup() { Show(Skill::KIND::Yell); }
  void UpdateHeartInfo(bool isEnemy, bool emptyMain, bool emptySub, bool isActive, bool isEffective,
                       std::optional<TimeSpan> time);
  void ManualUpdateForTutorial(int usableNum);
  // The lesson's combo window, in the banner over the skills.
  void ShowTutorialTimeLeft(int seconds);

  static int getSkillState(const Rec<UserDeckSkill>& deckSkill);

 private:
  void Awake() override;
  void FindPaging(KindView& view, const std::string& name) override;
  void AddPage(KindView& view, const Ref<SceneObject>& page) override;
  void Paginate(KindView& view, const RecList<UserDeckSkill>& list) override;
  void ShowPaging(KindView& view, bool shown) override;
  void TurnPage(int step) override;
  void WriteName(const Ref<SceneObject>& item, const Skill& skill) override;
  void DrawButtons(const Ref<SceneObject>& item, const Skill& skill, int state) override;
  Request SendAction(const Rec<Skill>& skill, bool isLimitBreak) override;
  bool Presentable(const Data& answer) override;
  void TakeAnswer(const Data& answer) override;
  void Present(const Data& answer, std::shared_ptr<AssetBundle> effect, std::function<void()> lift) override;

  struct HeartView {
    Ref<Sprite> mainHeart;
    Ref<Sprite> subbreak;
    Ref<SceneObject> textRoot;
    Ref<SceneObject> active;
    Ref<SceneObject> prepare;
    Ref<SceneObject> effective;
    Ref<Label> time;
  };
  std::array<HeartView, 2> hearts;
  std::array<SkillPages, KIND_COUNT> pages;
  Ref<PopupCtrl> popupCtrl;
  // The arrows that turn the shown kind's pages, which show only when it has more than one.
  Wired<SceneObject> pageLeftButton{this, "pageLeftButton"};
  Wired<SceneObject> pageRightButton{this, "pageRightButton"};
  void ShowArrows(const KindView& view);
};

}  // namespace olvane
