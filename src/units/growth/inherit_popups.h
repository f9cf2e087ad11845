#pragma once

#include "engine/controls/table.h"
#include "engine/scene/callback.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"
#include "shell/popups/base_popup.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {

class ElmSKillCtrl;

// What a tab and its two popups agree on; inheriting and re-inheriting each have one of these.
struct InheritKind {
  // Takes the slot to overwrite.
  using OnDecide = std::function<void(Rec<UserCardSkill>)>;

  static constexpr char PARAM_USER_ITEM[] = "userItem";
  static constexpr char PARAM_ON_DECIDE[] = "OnDecide";
  static constexpr char PARAM_SLOT[] = "selectedInheritedUserCardSkill";

  const char* baseKey;
  const char* skillKey;
  const char* slotPopup;
  const char* confirmPopup;
  int UserCard::* penny;
  ListItemSkillCtrl::BUTTON_TYPE selectRow;
  ListItemSkillCtrl::BUTTON_TYPE confirmRow;
};

inline constexpr InheritKind INHERIT{.baseKey = "inheritUserCard",
                                     .skillKey = "inheritedUserCardSkill",
                                     .slotPopup = ScreenOf<InheritOverrideSkillSelectPopup>::PATH,
                                     .confirmPopup = ScreenOf<InheritConfirmPopup>::PATH,
                                     .penny = &UserCard::InheritPenny,
                                     .selectRow = ListItemSkillCtrl::BUTTON_TYPE::SelectInheritSkill,
                                     .confirmRow = ListItemSkillCtrl::BUTTON_TYPE::ConfirmInheritSkill};

inline constexpr InheritKind RE_INHERIT{.baseKey = "reInheritUserCard",
                                        .skillKey = "reInheritedUserCardSkill",
                                        .slotPopup = ScreenOf<ReInheritOverrideSkillSelectPopup>::PATH,
                                        .confirmPopup = ScreenOf<ReInheritConfirmPopup>::PATH,
                                        .penny = &UserCard::ReInheritPenny,
                                        .selectRow = ListItemSkillCtrl::BUTTON_TYPE::SelectReInheritSkill,
                                        .confirmRow = ListItemSkillCtrl::BUTTON_TYPE::ConfirmReInheritSkill};

// Asks which inherited skill to give up when no slot is free. It hides while the confirmation is open.
class InheritOverrideSkillSelectPopup : public BasePopup {
  COMPONENT(InheritOverrideSkillSelectPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  virtual const InheritKind& Kind() const { return INHERIT; }
  void openInheritConfirmPopup(const Rec<UserCardSkill>& slot);

  Wired<Table> table{this, "table"};
  Wired<SceneObject> popUpFrame{this, "Window"};
  Params popupParam;
};

class ReInheritOverrideSkillSelectPopup : public InheritOverrideSkillSelectPopup {
  COMPONENT(ReInheritOverrideSkillSelectPopup, InheritOverrideSkillSelectPopup);

  const InheritKind& Kind() const override { return RE_INHERIT; }
};

// Shows the skill, what it replaces and what it costs. It stays open after the decision: the tab closes it.
class BaseInheritConfirmPopup : public BasePopup {
  COMPONENT(BaseInheritConfirmPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickDecide() { OnDecide(slot); }

 private:
  virtual const InheritKind& Kind() const = 0;
  void FitFrame();

  Wired<SceneObject> popupFrame{this, "popupFrame"};
  Wired<Table> table{this, "table"};
  Wired<SceneObject> overrideMessageBox{this, "overrideMessageBox"};
  Wired<SceneObject> inheritMessageBox{this, "inheritMessageBox"};
  Wired<ElmSKillCtrl> overriddenSkill{this, "overriddenSkill"};
  Wired<SceneObject> skillFrame{this, "skillFrame"};
  Wired<SceneObject> itemFrame{this, "itemFrame"};
  Wired<SceneObject> footer{this, "footer"};

  Rec<UserCardSkill> slot;
  Callback<void(Rec<UserCardSkill>)> OnDecide{this};
};

// Inheriting uses the feed up, so the player must first tick their consent.
class InheritConfirmPopup : public BaseInheritConfirmPopup {
  COMPONENT(InheritConfirmPopup, BaseInheritConfirmPopup);

 public:
  void Init(Params param) override;
  void OnClickCheck();

 private:
  const InheritKind& Kind() const override { return INHERIT; }
  void uiUpdate();

  Wired<SceneObject> alertMessage{this, "alertMessage"};
  Wired<SceneObject> alertLabel{this, "alertLabel"};
  Wired<SceneObject> check{this, "check"};
  Wired<Sprite> inheritButton{this, "inheritButton"};
  bool isInherited = false;
};

class ReInheritConfirmPopup : public BaseInheritConfirmPopup {
  COMPONENT(ReInheritConfirmPopup, BaseInheritConfirmPopup);

  const InheritKind& Kind() const override { return RE_INHERIT; }
};

}  // namespace olvane
