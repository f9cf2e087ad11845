#pragma once

#include "engine/content/template.h"
#include "model/items/user_item.h"
#include "model/owned/iuser_unit.h"
#include "model/owned/user_card_skill.h"
#include "shell/popups/base_popup.h"
#include "units/items/screens.h"

namespace olvane {

// Asks before growth items are spent on a unit. It stays open after the decision: the caller closes it.
class UseItemPopup : public BasePopup {
  COMPONENT(UseItemPopup, BasePopup);

 public:
  // `skillId` is that of the one skill whose cap can be raised, else 0.
  using OnDecide = decltype(ItemUse::onDecide);

  // `limitSkills` are the skills that a cap item would raise.
  static Ref<SceneObject> Open(const Rec<IUserUnit>& unit, const Rec<UserItem>& item, int amount, OnDecide onDecide,
                               const RecList<UserCardSkill>& limitSkills = {});
  // The gold for each item used.
  static int PennyPerUse(const IUserUnit& unit, const Item& item);

  void Init(Params param) override;
  void OnClickDecide();
  void OnClickCancel();

 private:
  // Null for an item that has none.
  Ref<SceneObject> ShowHeading(const Item& item);
  Ref<SceneObject> AddUnitPanel(const Item& item);

  Wired<SceneObject> LabelPowerup{this, "LabelPowerup"};
  Wired<SceneObject> LabelSkillup{this, "LabelSkillup"};
  Wired<SceneObject> LabelEvolup{this, "LabelEvolup"};
  Wired<SceneObject> attentionPowerup{this, "attentionPowerup"};
  Wired<SceneObject> attentionEvolup{this, "attentionEvolup"};
  Wired<SceneObject> cardFrame{this, "cardFrame"};
  Wired<SceneObject> itemFrame{this, "itemFrame"};
  Wired<SceneObject> popupFrame{this, "popupFrame"};
  Template cardItemLayoutCtrlTemplate;
  Template popupItemCtrlTemplate;

  Rec<IUserUnit> userUnit;
  Rec<UserItem> userItem;
  int amount = 0;
  int usePenny = 0;
  Callback<void(Rec<UserItem>, int, std::int64_t)> onClickDecide{this};
  RecList<UserCardSkill> limitSkillList;
  std::int64_t limitSkillId = 0;
};

}  // namespace olvane
