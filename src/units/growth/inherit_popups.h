#pragma once

#include "engine/controls/table.h"
#include "engine/scene/callback.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {

class ElmSKillCtrl;

namespace inherit_detail {
template <class Popup>
void OpenSlots(InheritChoice choice) {
  PopupManager::CreatePopup<Popup>({.choice = std::move(choice)});
}
template <class Popup>
void OpenConfirm(InheritChoice choice, Rec<UserCardSkill> slot, std::function<void()> onClose) {
  PopupManager::CreatePopup<Popup>({.choice = std::move(choice), .slot = std::move(slot)}, std::move(onClose));
}
}  // namespace inherit_detail

// What a tab and its two popups agree on; inheriting and re-inheriting each have one of these.
struct InheritKind {
  using OnDecide = decltype(InheritChoice::onDecide);

  // Asks which inherited skill to give up, or asks before the skill is inherited over `slot` (none for a free one).
  void (*openSlots)(InheritChoice choice);
  void (*openConfirm)(InheritChoice choice, Rec<UserCardSkill> slot, std::function<void()> onClose);
  int UserCard::* penny;
  ListItemSkillCtrl::BUTTON_TYPE selectRow;
  ListItemSkillCtrl::BUTTON_TYPE confirmRow;
};

inline constexpr InheritKind INHERIT{.openSlots = &inherit_detail::OpenSlots<InheritOverrideSkillSelectPopup>,
                                     .openConfirm = &inherit_detail::OpenConfirm<InheritConfirmPopup>,
                                     .penny = &UserCard::InheritPenny,
                                     .selectRow = ListItemSkillCtrl::BUTTON_TYPE::SelectInheritSkill,
                                     .confirmRow = ListItemSkillCtrl::BUTTON_TYPE::ConfirmInheritSkill};

inline constexpr InheritKind RE_INHERIT{.openSlots = &inherit_detail::OpenSlots<ReInheritOverrideSkillSelectPopup>,
                                        .openConfirm = &inherit_detail::OpenConfirm<ReInheritConfirmPopup>,
                                        .penny = &UserCard::ReInheritPenny,
                                        .selectRow = ListItemSkillCtrl::BUTTON_TYPE::SelectReInheritSkill,
                                        .confirmRow = ListItemSkillCtrl::BUTTON_TYPE::ConfirmReInheritSkill};

// Asks which inherited skill to give up when no slot is free. It hides while the confirmation is open.
class InheritOverrideSkillSelectPopup : public BasePopup {
  COMPONENT(InheritOverrideSkillSelectPopup, BasePopup);

 public:
  void Init(Params param) override { Show(ArgsOf<InheritOverrideSkillSelectPopup>(param).choice); }

 protected:
  void Show(InheritChoice given);

 private:
  virtual const InheritKind& Kind() const { return INHERIT; }
  void openInheritConfirmPopup(const Rec<UserCardSkill>& slot);

  Wired<Table> table{this, "table"};
  Wired<SceneObject> popUpFrame{this, "Window"};
  InheritChoice choice;
};

class ReInheritOverrideSkillSelectPopup : public InheritOverrideSkillSelectPopup {
  COMPONENT(ReInheritOverrideSkillSelectPopup, InheritOverrideSkillSelectPopup);

 public:
  void Init(Params param) override { Show(ArgsOf<ReInheritOverrideSkillSelectPopup>(param).choice); }

 private:
  const InheritKind& Kind() const override { return RE_INHERIT; }
};

// Shows the skill, what it replaces and what it costs. It stays open after the decision: the tab closes it.
class BaseInheritConfirmPopup : public BasePopup {
  COMPONENT(BaseInheritConfirmPopup, BasePopup);

 public:
  void OnClickDecide() { OnDecide(slot); }

 protected:
  void Show(InheritChoice choice, Rec<UserCardSkill> over);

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

 public:
  void Init(Params param) override {
    auto args = ArgsOf<ReInheritConfirmPopup>(param);
    Show(std::move(args.choice), std::move(args.slot));
  }

 private:
  const InheritKind& Kind() const override { return RE_INHERIT; }
};

}  // namespace olvane
