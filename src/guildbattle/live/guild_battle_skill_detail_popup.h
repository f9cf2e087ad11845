#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/content/template.h"
#include "guildbattle/live/skill_pages.h"
#include "model/units/skill.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class ListItemSkillCtrl;
struct UserDeckSkill;

// Browses the battle skills of the player's line by kind and page, with their costs and uses left, and shows the
// full description of the one tapped: on opening and with each tab, of the kind's first, so that the view is never
// blank. It sends nothing.
class GuildBattleSkillDetailPopup : public BasePopup {
  COMPONENT(GuildBattleSkillDetailPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickClose() override { Object()->SetActive(false); }
  void ShowInit(Skill::KIND kind);
  void OnClickAssaultTab() { ShowInit(Skill::KIND::Assault); }
  void OnClickMagicTab() { ShowInit(Skill::KIND::Magic); }
  void OnClickHealTab() { ShowInit(Skill::KIND::Heal); }
  void OnClickBackupTab() { ShowInit(Skill::KIND::Backup); }
  void OnClickShootTab() { ShowInit(Skill::KIND::Shoot); }
  void OnClickYellTab() { ShowInit(Skill::KIND::Yell); }
  void OnClickLeft() { TurnPage(-1); }
  void OnClickRight() { TurnPage(1); }

  Template skillDetailTemplate;
  Template skillItemPageTemplate;
  Template skillItemTemplate;

 private:
  static constexpr int KINDS = 6;
  struct KindView {
    Ref<SceneObject> grid;
    Ref<SceneObject> pageLabel;
    Ref<SceneObject> tab;
    SkillPages pages;
    // The skills that its pages list.
    int listed = 0;
  };

  void Awake() override;
  void Build(Skill::KIND kind, const RecList<UserDeckSkill>& list);
  void Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill);
  void OnTapItem(Ref<SceneObject> item, std::int64_t deckSkillId);
  void setSkillKind(Skill::KIND kind);
  // Shows the first skill of the shown kind unless one of it is shown already.
  void SelectFirstOfKind();
  bool IsOfShownKind(const Ref<SceneObject>& item) const;
  void Refresh(const Ref<SceneObject>& item, std::int64_t deckSkillId);
  void TurnPage(int step);
  // Arrows beside the shown kind's only page read as if more skills lay beyond them.
  void ShowArrows();

  Wired<SceneObject> skillDetailRoot{this, "skillDetailRoot"};
  Wired<SceneObject> detailPageLeftButton{this, "detailPageLeftButton"};
  Wired<SceneObject> detailPageRightButton{this, "detailPageRightButton"};
  Wired<Label> emptyNote{this, "emptyNote"};
  std::array<KindView, KINDS> views;
  std::optional<Skill::KIND> currentSkillPopupKind;
  Ref<ListItemSkillCtrl> listItemSkillCtrl;
  Ref<SceneObject> selectingSkillDisp;
  Ref<SceneObject> selectedItem;
  std::vector<std::pair<Ref<SceneObject>, std::int64_t>> itemUserDeckSkillIds;
};

}  // namespace olvane
