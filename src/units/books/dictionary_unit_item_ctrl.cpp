/*
 * Draws one cell of a collection grid and answers a tap on it. Describe has to come first, because
 * it stores the unit and the flags that the other methods read. The thumbnail is made separately
 * in LoadUnitTexture, and only for an unlocked unit; otherwise the cover sprite stays in view.
 */
#include "engine/input/touch_area.h"
#include "engine/widgets/sprite.h"
#include "model/account/user_setting.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "units/books/change_leader_popup.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {

// A cell of a collection book: the thumbnail of a unit that the player has owned, or else a covered slot.
class DictionaryUnitItemCtrl : public GridUnitItemCtrl {
  COMPONENT(DictionaryUnitItemCtrl, GridUnitItemCtrl);

 public:
  void Describe(const PFF_DictionaryUnit& description) override;
  void LoadUnitTexture() override;

 private:
  void ShowDetailPopup();

  Wired<Sprite> notGetSprite{this, "notGetSprite"};
  Wired<SceneObject> buttonDetail{this, "buttonDetail"};
  // Null until Describe has run.
  Rec<IUnit> unit;
  bool isInDictionary = false;
  bool isLeaderIconPage = false;
  bool isSetLeader = false;
};

DEFINE_COMPONENT(DictionaryUnitItemCtrl, ACTIONS(ShowDetailPopup));

void DictionaryUnitItemCtrl::Describe(const PFF_DictionaryUnit& description) {
  unit = description.unit;
  isInDictionary = description.isUnlocked;
  isLeaderIconPage = description.isLeaderIconPage;
  isSetLeader = description.isSetLeader;
  if (!unit->IsBeast()) {
    // A final form has a cover of its own. Dragons skip this and keep the sprite that the cell
    // already has.
    notGetSprite->SetSprite(unit->EvolStep == unit->MaxEvolStep ? "grid_orb_last_evol" : "grid_orb");
  }
  notGetSprite->SetActive(!isInDictionary);
  buttonDetail->SetActive(!isInDictionary);
}

void DictionaryUnitItemCtrl::LoadUnitTexture() {
  // The order of the tests matters: a locked cell returns before the flag is set, so it can still
  // load after a later Describe unlocks it. Once set, the flag stops a second thumbnail from being
  // made.
  if (!isInDictionary || std::exchange(isTextureAlloc, true)) return;
  if (unit->IsBeast()) return ThumbBeastCtrl::Create(thumbRoot)->Init(unit.As<Beast>());

  const Ref<ThumbCardCtrl> orb = ThumbCardCtrl::Create(thumbRoot);
  orb->Init(unit.As<Card>());
  // LeaderCardSet tells an icon that the player chose from one that follows the main deck. Only
  // the chosen one is marked and stops taking touches; an icon that merely follows can still be
  // tapped and fixed as a choice.
  if (isLeaderIconPage && isSetLeader && User::Me()->UserSetting()->LeaderCardSet) {
    orb->SetSelectedLeaderIcon();
    Get<TouchArea>()->SetEnabled(false);
  }
}

void DictionaryUnitItemCtrl::ShowDetailPopup() {
  // Doesn't ask whether the unit is unlocked, as the icon page lists only owned orbs.
  if (isLeaderIconPage) {
    ChangeLeaderPopup::Open(unit, false);
  } else if (isInDictionary) {
    UnitDetailPopup::Open(unit);
  }
}

}  // namespace olvane
