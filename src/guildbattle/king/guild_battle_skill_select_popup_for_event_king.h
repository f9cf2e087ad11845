#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/units/skill.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class GalleryView;
class Label;
class PopupCtrlForGuildBattleEventKing;
class SpriteLabel;
struct UserDeckSkill;

// Picks one skill of the used deck against the king, one kind at a time (assault, magic, heal), six to a page, and
// fires it at once. Each item tells its cost now, the uses left and why it cannot be used; the head of the popup
// tells the running combo or chain chance and the hero bonus left.
class GuildBattleSkillSelectPopupForEventKing : public BasePopup {
  COMPONENT(GuildBattleSkillSelectPopupForEventKing, BasePopup);

 public:
  static constexpr char PARAM_POPUP_CTRL[] = "popup_ctrl";
  static constexpr int STATE_AVAILABLE = SkillItemView::STATE_AVAILABLE;
  static constexpr int STATE_NOT_REMAIN_NUM = SkillItemView::STATE_NOT_REMAIN_NUM;
  static constexpr int STATE_NOT_AP_ENOUGH = SkillItemView::STATE_NOT_AP_ENOUGH;
  static constexpr int STATE_NOT_HP_ENOUGH = SkillItemView::STATE_NOT_HP_ENOUGH;
  static constexpr int STATE_NOT_PROPERTY_CHECK_PASS = SkillItemView::STATE_NOT_PROPERTY_CHECK_PASS;

  static bool isAvailable(int state) { return state == STATE_AVAILABLE; }
  static bool isRemainNum(int state) { return !(state & STATE_NOT_REMAIN_NUM); }
  static bool isHpEnough(int state) { return !(state & STATE_NOT_HP_ENOUGH); }
  static bool isApEnough(int state) { return !(state & STATE_NOT_AP_ENOUGH); }
  static bool isSkillPropertyCheckPass(int state) { return !(state & STATE_NOT_PROPERTY_CHECK_PASS); }

  void Init(Params param) override;
  void OnClickClose() override { HidePopup(); }

  void ShowAssaultPopup();
  void ShowMagicPopup();
  void ShowHealPopup();
  void AlwaysUpdate();
  void OnClickLeft();
  void OnClickRight();
  void OnClickApHeal();
  void OnClickSkillDetailButton();
  void OnClickBattleLesson();
  void HidePopup();
  Routine startEffect(Rec<Skill> skill, bool isLimitBreak);

  // The paging of a kind shown here; null for none or any other kind.
  Ref<GalleryView> skillGallery(std::optional<Skill::KIND> kind);
  Ref<GalleryView> getSkillPage(std::optional<Skill::KIND> kind) { return skillGallery(kind); }

  static int getSkillState(const Rec<UserDeckSkill>& deckSkill);

  Template skillItemTemplate;
  Template skillItemPageTemplate;

 private:
  struct KindView {
    Ref<GalleryView> gallery;
    Ref<SceneObject> pagesRoot;
    Ref<SceneObject> title;
    Ref<SceneObject> defaultItem;
    Ref<SceneObject> pageLabel;
    bool built = false;
    bool hasDefault = false;  // a kind of which the deck has no default skill shows no empty slot
    bool showsPageNumbers = false;
  };

  void Awake() override;
  // A refusal that the window showed goes away with it.
  void OnDisable() override;
  KindView* ViewOf(std::optional<Skill::KIND> kind);
  void setActionItems(Skill::KIND kind);
  void setActionItem(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill);
  void setSkillKind(Skill::KIND kind);
  void updateSkillPopup(bool force);
  void updateActionItem(const Ref<SceneObject>& item, std::int64_t deckSkillId);
  SkillItemView::ComboBanner Banner() const;
  void updateComboInfo(Skill::KIND kind);
  void OnTapItem(std::int64_t deckSkillId);

  Wired<SceneObject> headerGaugeRoot{this, "headerGaugeRoot"};
  Wired<SceneObject> comboChanceBalloon{this, "comboChanceBalloon"};
  Wired<SceneObject> chainChanceBalloon{this, "chainChanceBalloon"};
  Wired<SceneObject> chainChanceBalloonWait{this, "chainChanceBalloonWait"};
  Wired<Label> comboInfoLabel{this, "comboInfoLabel"};
  Wired<SceneObject> heroBonusInfo{this, "heroBonusInfo"};
  Wired<SpriteLabel> heroBonusInfoLabel{this, "heroBonusInfoLabel"};
  Wired<SceneObject> battleLessonBanner{this, "battleLessonBanner"};
  std::array<KindView, 3> views;

  Ref<PopupCtrlForGuildBattleEventKing> popupCtrl;
  SkillItemView::RefusalNotice refusal;
  RecList<UserDeckSkill> userDeckSkills;
  std::vector<std::pair<Ref<SceneObject>, std::int64_t>> item2userDeckSkillId;
  std::map<SceneObject*, int> item2state;
  std::optional<Skill::KIND> currentSkillPopupKind;
  SkillItemView::RefreshClock refreshClock;
};

}  // namespace olvane
