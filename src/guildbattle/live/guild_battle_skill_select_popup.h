#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/skill_item_view.h"
#include "guildbattle/live/skill_pages.h"
#include "model/units/skill.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class PopupCtrl;
class Sprite;
struct UserDeckSkill;

// Picks one skill of the used deck for the player's line, one kind at a time, page by page, and fires it at once: a
// usable skill needs no confirmation. Each item tells its actual cost, the uses left and why it cannot be used now.
class GuildBattleSkillSelectPopup : public BasePopup {
  COMPONENT(GuildBattleSkillSelectPopup, BasePopup);

 public:
  static constexpr char PARAM_POPUP_CTRL[] = "popup_ctrl";
  static constexpr int STATE_AVAILABLE = SkillItemView::STATE_AVAILABLE;
  static constexpr int STATE_NOT_REMAIN_NUM = SkillItemView::STATE_NOT_REMAIN_NUM;
  static constexpr int STATE_NOT_AP_ENOUGH = SkillItemView::STATE_NOT_AP_ENOUGH;
  static constexpr int STATE_NOT_HP_ENOUGH = SkillItemView::STATE_NOT_HP_ENOUGH;
  static constexpr int STATE_NOT_PROPERTY_CHECK_PASS = SkillItemView::STATE_NOT_PROPERTY_CHECK_PASS;
  static constexpr int KIND_COUNT = 6;

  void Init(Params param) override;
  void OnClickClose() override { HidePopup(); }

  void ShowAssaultPopup() { Show(Skill::KIND::Assault); }
  void ShowMagicPopup() { Show(Skill::KIND::Magic); }
  void ShowHealPopup();
  void ShowBackupPopup() { Show(Skill::KIND::Backup); }
  void ShowShootPopup() { Show(Skill::KIND::Shoot); }
  void ShowYellPopup() { Show(Skill::KIND::Yell); }
  void AlwaysUpdate();
  void UpdateHeartInfo(bool isEnemy, bool emptyMain, bool emptySub, bool isActive, bool isEffective,
                       std::optional<TimeSpan> time);
  void ManualUpdateForTutorial(int usableNum);
  void OnClickLeft() { TurnPage(-1); }
  void OnClickRight() { TurnPage(1); }
  void OnClickApHeal();
  void OnClickSkillDetailButton();
  void OnClickBattleLesson();
  void HidePopup();
  Routine startEffect(Rec<Skill> skill, bool isLimitBreak);

  static int getSkillState(const Rec<UserDeckSkill>& deckSkill);

  Template skillItemTemplate;
  Template skillItemPageTemplate;

 private:
  struct KindView {
    Ref<SceneObject> pagesRoot;
    Ref<SceneObject> title;
    Ref<SceneObject> defaultItem;
    Ref<SceneObject> pageLabel;
    SkillPages pages;
    bool built = false;
    bool hasDefault = false;  // a kind of which the deck has no default skill shows no empty slot
  };

  static int Index(Skill::KIND kind) { return static_cast<int>(kind) - 1; }
  void Awake() override;
  void OnDisable() override;
  void Show(Skill::KIND kind);
  void Build(Skill::KIND kind);
  void Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill);
  void OnTapItem(std::int64_t deckSkillId);
  void setSkillKind(Skill::KIND kind);
  void Refresh(bool force);
  void RefreshItem(const Ref<SceneObject>& item, std::int64_t deckSkillId);
  SkillItemView::ComboBanner Banner() const;
  void DrawComboBanner(Skill::KIND kind);
  void TurnPage(int step);

  SkillItemView::RefusalNotice refusal;
  Wired<SceneObject> headerGaugeRoot{this, "headerGaugeRoot"};
  Wired<SceneObject> comboChanceBalloon{this, "comboChanceBalloon"};
  Wired<SceneObject> chainChanceBalloon{this, "chainChanceBalloon"};
  Wired<SceneObject> chainChanceBalloonWait{this, "chainChanceBalloonWait"};
  Wired<Label> comboInfoLabel{this, "comboInfoLabel"};
  Wired<SceneObject> battleLessonBanner{this, "battleLessonBanner"};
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
  std::array<KindView, KIND_COUNT> views;

  Ref<PopupCtrl> popupCtrl;
  RecList<UserDeckSkill> userDeckSkills;
  std::vector<std::pair<Ref<SceneObject>, std::int64_t>> item2userDeckSkillId;
  std::map<SceneObject*, int> item2state;
  std::optional<Skill::KIND> currentSkillPopupKind;
  SkillItemView::RefreshClock refreshClock;
};

}  // namespace olvane
