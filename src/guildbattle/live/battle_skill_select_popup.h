#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/units/skill.h"
#include "net/api.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class AssetBundle;
class GuildBattlePopupHub;
class Label;
struct UserDeckSkill;

// The skill popup of a battle screen: the deck's skills for the player's line, one kind at a time, page by page, each
// with its cost now, its uses left and why it cannot be used; a tap on a usable one fires it at once, with no
// confirmation. The guild battle's popup and the king's are its variants: they differ in the rules they are made with
// and in the steps below that each fills in.
class BattleSkillSelectPopup : public BasePopup {
  COMPONENT(BattleSkillSelectPopup, BasePopup);

 public:
  static constexpr int STATE_AVAILABLE = SkillItemView::STATE_AVAILABLE;
  static constexpr int STATE_NOT_REMAIN_NUM = SkillItemView::STATE_NOT_REMAIN_NUM;
  static constexpr int STATE_NOT_AP_ENOUGH = SkillItemView::STATE_NOT_AP_ENOUGH;
  static constexpr int STATE_NOT_HP_ENOUGH = SkillItemView::STATE_NOT_HP_ENOUGH;
  static constexpr int STATE_NOT_PROPERTY_CHECK_PASS = SkillItemView::STATE_NOT_PROPERTY_CHECK_PASS;

  void OnClickClose() override { HidePopup(); }
  void ShowAssaultPopup() { Show(Skill::KIND::Assault); }
  void ShowMagicPopup() { Show(Skill::KIND::Magic); }
  void ShowHealPopup();
  // Every 0.3 s while the popup is open.
  void AlwaysUpdate();
  void OnClickLeft() { TurnPage(-1); }
  void OnClickRight() { TurnPage(1); }
  void OnClickApHeal();
  void OnClickSkillDetailButton();
  void OnClickBattleLesson();
  void HidePopup();
  // The action: holds the screen, loads the skill's effect, asks the server, and hands the answer to the stage.
  Routine startEffect(Rec<Skill> skill, bool isLimitBreak);
  // The longest that an action waits for the screen to catch up with the battle.
  static constexpr double CATCH_UP_SECONDS = 12;
  // The skill of the item that holds an object; none outside the items.
  Rec<Skill> SkillOfItemHolding(const SceneObject& object) const;
  // The kind of skills shown; none while the popup shows none.
  std::optional<Skill::KIND> KindShown() const { return currentSkillPopupKind; }

  Template skillItemTemplate;
  Template skillItemPageTemplate;

 protected:
  // What makes a battle's popup its own.
  struct Rules {
    // The kinds it shows, in the order of its template's parts.
    std::span<const Skill::KIND> kinds;
    int (*apCost)(const Rec<Skill>& skill);
    // -1 for unlimited.
    int (*usableNum)(const Rec<UserDeckSkill>& deckSkill);
    std::string (*usableDisplayNum)(int usableNum);
    int (*stateOf)(const Rec<UserDeckSkill>& deckSkill);
    // Whether a shortfall of AP leaves the cost's colour as it was.
    bool keepCostColourWhenShort;
    std::string (*guideUrl)();
  };

  struct KindView {
    Skill::KIND kind = Skill::KIND::Assault;
    Ref<SceneObject> pagesRoot;
    Ref<SceneObject> title;
    Ref<SceneObject> defaultItem;
    Ref<SceneObject> pageLabel;
    bool built = false;
    bool hasDefault = false;  // a kind of which the deck has no default skill shows no empty slot
  };

  explicit BattleSkillSelectPopup(const Rules& rules);

  // From the variant's `Init`: the hub that opened the popup, and the skills it offers, in their order.
  void Begin(Ref<GuildBattlePopupHub> hub, RecList<UserDeckSkill> skills);
  void Show(Skill::KIND kind);
  void Build(KindView& view);
  KindView* ViewOf(std::optional<Skill::KIND> kind);
  int IndexOf(const KindView& view) const { return static_cast<int>(&view - views.data()); }
  // Redraws the items and the head at most once a second while the popup shows, unless forced.
  void updateSkillPopup(bool force);
  // The combo hint of the kind shown, from the battle's status now.
  void DrawComboHint();
  void Update() override;

  // The variant's paging: finds the kind's pages and page number, lays them out once its items are made, shows or
  // hides them, and turns them.
  virtual void FindPaging(KindView& view, const std::string& name) = 0;
  virtual void AddPage(KindView&, const Ref<SceneObject>&) {}
  virtual void Paginate(KindView& view, const RecList<UserDeckSkill>& list) = 0;
  virtual void ShowPaging(KindView& view, bool shown) = 0;
  virtual void TurnPage(int step) = 0;
  // What the variant writes on a new item beyond its cost, icons and button.
  virtual void WriteName(const Ref<SceneObject>& item, const Skill& skill) = 0;
  // The buttons of an item for its state now.
  virtual void DrawButtons(const Ref<SceneObject>& item, const Skill& skill, int state) = 0;
  // What the head shows beyond the combo banner.
  virtual void RefreshHead() {}

  // The variant's action: the request, whether its answer is one to present (false ends the action, with the screen
  // given back), what it changes in the battle once the popups have closed, and the hand-over to the stage, which
  // calls `lift` once the player may act again.
  // Whether the screen is on its way to a state of the battle that it already holds, against which an action chosen
  // now would go out for the state that is over.
  virtual bool IsCatchingUp() const { return false; }
  virtual Request SendAction(const Rec<Skill>& skill, bool isLimitBreak) = 0;
  virtual bool Presentable(const Data& answer) = 0;
  virtual void TakeAnswer(const Data& answer) = 0;
  virtual void Present(const Data& answer, std::shared_ptr<AssetBundle> effect, std::function<void()> lift) = 0;

  std::vector<KindView> views;
  std::optional<Skill::KIND> currentSkillPopupKind;
  std::vector<std::pair<Ref<SceneObject>, std::int64_t>> item2userDeckSkillId;

  Wired<SceneObject> headerGaugeRoot{this, "headerGaugeRoot"};
  Wired<SceneObject> comboChanceBalloon{this, "comboChanceBalloon"};
  Wired<SceneObject> chainChanceBalloon{this, "chainChanceBalloon"};
  Wired<SceneObject> chainChanceBalloonWait{this, "chainChanceBalloonWait"};
  Wired<Label> comboInfoLabel{this, "comboInfoLabel"};
  Wired<Label> emptyNote{this, "emptyNote"};
  Wired<SceneObject> battleLessonBanner{this, "battleLessonBanner"};
  Wired<SceneObject> stunNotice{this, "stunNotice"};
  Wired<Label> stunNoticeHead{this, "stunNoticeHead"};
  Wired<Label> stunNoticeWhen{this, "stunNoticeWhen"};

  void Awake() override;

 private:
  void OnDisable() override;
  void Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill, Skill::KIND shownIn);
  void RefreshItem(const Ref<SceneObject>& item, std::int64_t deckSkillId);
  void OnTapItem(std::int64_t deckSkillId);
  void setSkillKind(Skill::KIND kind);
  SkillItemView::ComboBanner Banner() const;
  void DrawStunNotice();

  Rules rules;
  Ref<GuildBattlePopupHub> hub;
  RecList<UserDeckSkill> userDeckSkills;
  // The kind of the page each item stands on: an item is redrawn while its page shows.
  std::map<SceneObject*, Skill::KIND> item2kind;
  std::map<SceneObject*, int> item2state;
  SkillItemView::RefusalNotice refusal;
  SkillItemView::RefreshClock refreshClock;
};

}  // namespace olvane
