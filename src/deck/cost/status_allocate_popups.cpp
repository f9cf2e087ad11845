/*
 * Shows what giving out cost points, or taking them all back, would change, and sends the request.
 * A confirm popup fills the shared table from AllocatePoint, calls the server when the player
 * agrees, and on the answer runs its opener's callback, closes, and opens a finish popup. That one
 * is created last, so its table is filled from the figures as they stand after the answer.
 */
#include <tuple>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "deck/cost/allocate_point.h"
#include "deck/cost/screens.h"
#include "deck/screens.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "model/account/my_api.h"
#include "model/items/item.h"
#include "model/items/user_item.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using ALLOCATE_TYPE = AllocatePoint::ALLOCATE_TYPE;

}  // namespace

// The four cost ceilings and the free points, as they are or as they would change. See <CostTable>.
class CostTableCtrl : public Component {
  COMPONENT(CostTableCtrl, Component);

 public:
  // The enum's value is also the row's index in the label and arrow lists, so the scene must wire
  // its rows in the enum's order.
  void ShowCost(ALLOCATE_TYPE type, bool changes, const std::string& after) {
    ShowRow(static_cast<std::size_t>(type), AllocatePoint::GetCostBefore(type), changes, after);
  }

  void ShowRemainCost(bool changes, const std::string& after) {
    // The kinds take rows 0 to KIND_COUNT - 1, so the free points use the next one.
    ShowRow(AllocatePoint::KIND_COUNT, AllocatePoint::RemainCostBefore(), changes, after);
  }

 private:
  // The same picture of the points as on the allocation page.
  void Start() override {
    ImageDownloadManager::LoadTexture(Item::FindItem(Item::Types::PointItem), ICON_PING_TYPE::Small,
                                      pictures.at(AllocatePoint::KIND_COUNT));
  }

  // Hides the old value and the arrow when nothing changes. The after label is then the row's only
  // figure, so a caller that passes `changes` as false must still put the current value in
  // `after`.
  void ShowRow(std::size_t row, int before, bool changes, const std::string& after) {
    beforeLabels[row]->SetText(ToText(before, "#,0"));
    beforeLabels[row]->SetActive(changes);
    arrows[row]->SetActive(changes);
    afterLabels[row]->SetText(after);
  }

  WiredList<Label> beforeLabels{this, "CostBefore"};
  WiredList<SceneObject> arrows{this, "Arrow"};
  WiredList<Label> afterLabels{this, "CostAfter"};
  WiredList<Picture> pictures{this, "CostPicture"};
};

DEFINE_COMPONENT(CostTableCtrl);

// Init picks each cost by the enum's value, so the parameters must carry one for each kind. A
// mismatch stops the build here.
static_assert(std::tuple_size_v<decltype(ScreenOf<StatusAllocateConfirmPopup>::Args::costs)> ==
              AllocatePoint::KIND_COUNT);

// Previews an allocation, by hand or automatic, and sends it.
class StatusAllocateConfirmPopup : public BasePopup {
  COMPONENT(StatusAllocateConfirmPopup, BasePopup);

 public:
  void Init(Params param) override {
    ScreenOf<StatusAllocateConfirmPopup>::Args args = ArgsOf<StatusAllocateConfirmPopup>(param);
    // The costs go into `point` first, since the previews below are worked out from it.
    for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
      point.SetCost(type, args.costs.at(static_cast<std::size_t>(type)));
    }
    InitImpl = std::move(args.onAllocated);
    const bool isAuto = args.isAuto;
    HeadlineLabel->SetText(isAuto ? KsStrings::AUTO_ALLOCATE_TEXT : KsStrings::ALLOCATE_TEXT);
    if (isAuto) ShowAutoMessage();
    for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
      // A kind that gets 0 points shows one figure; a kind that gets 5 shows the old value, the
      // arrow and the new value.
      costTable->ShowCost(type, point.GetCost(type) != 0, point.GetCostAfterWithDiff(type));
    }
    costTable->ShowRemainCost(true, Format("[ff787c]{0:#,0}[-]", point.RemainCost()));
  }

 private:
  static constexpr float HELP_UI_ADD_HEIGHT = 40;

  void ShowAutoMessage() {
    AutoMessageText->SetActive(true);
    KsCommon::Grow(BgSprite, HELP_UI_ADD_HEIGHT);
    // If the frame's origin is its centre, 40 more units of height add 20 above and 20 below.
    // Moving it down by 20 keeps the top edge in place, and the buttons go down by the full 40.
    // These shifts are relative, so they must be made once per popup.
    BgSprite->Object()->SetLocalY(BgSprite->Object()->LocalPosition().y - HELP_UI_ADD_HEIGHT / 2);
    ButtonUIRoot->SetLocalY(ButtonUIRoot->LocalPosition().y - HELP_UI_ADD_HEIGHT);
  }

  void OnClickDecide() {
    using enum ALLOCATE_TYPE;
    // The amounts are told apart by position alone, so their order must match the parameters of
    // CostUp.
    MyApi::CostUp(point.GetCost(ORB), point.GetCost(BEAST), point.GetCost(SUBBEAST), point.GetCost(SKILL),
                  Bind(this, &StatusAllocateConfirmPopup::OnAllocated));
  }

  void OnAllocated() {
    // The answer can come after the popup is gone; then the callback and the finish popup are both
    // skipped.
    if (!Alive()) return;
    InitImpl();
    Close();
    AudioManager::PlayHomeSE(HOME_SE::LevelUp);
    PopupManager::CreatePopup<StatusAllocateFinishPopup>();
  }

  void OnClickCancel() { Close(); }

  Wired<Label> HeadlineLabel{this, "titleLabel"};
  Wired<CostTableCtrl> costTable{this, "costTable"};
  Wired<SceneObject> AutoMessageText{this, "AutoMessageText"};
  Wired<Sprite> BgSprite{this, "frame"};
  Wired<SceneObject> ButtonUIRoot{this, "ButtonUIRoot"};
  AllocatePoint point;
  Callback<void()> InitImpl{this};
};

DEFINE_COMPONENT(StatusAllocateConfirmPopup, ACTIONS(OnClickDecide, OnClickCancel));

// Previews a reset and the item that it uses up, and sends it. The player must hold that item.
class StatusResetConfirmPopup : public BasePopup {
  COMPONENT(StatusResetConfirmPopup, BasePopup);

 public:
  void Init(Params param) override {
    InitImpl = ArgsOf<StatusResetConfirmPopup>(param).onReset;
    for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
      // A kind whose ceiling the reset leaves as it was shows a single figure without an arrow.
      costTable->ShowCost(type, AllocatePoint::GetCostBefore(type) != AllocatePoint::GetCostAfterReset(type),
                          AllocatePoint::GetCostAfterResetWithDiff(type));
    }
    costTable->ShowRemainCost(true, AllocatePoint::GetRemainCostAfterReset());
    ShowItem(*UserItem::FindResetItem());
  }

 private:
  void ShowItem(const UserItem& owned) {
    const Rec<Item> item = owned.Item();
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, ItemIcon);
    ResetItemCountBefore->SetText(Format(KsStrings::ITEM_ALLOCATE_COUNT, owned.Amount));
    // A reset costs one item: an owner of 3 sees 3 and then 2. The owned amount itself is not
    // changed here.
    ResetItemCountAfter->SetText(Format("[ff787c]{0}個[-]", owned.Amount - 1));
    ResetItemName->SetText(item->Label);
    ResetItenNameTop->SetText(Format(KsStrings::RESET_CONFIRM, item->Label));
  }

  void OnClickReset() { MyApi::CostReset(Bind(this, &StatusResetConfirmPopup::OnReset)); }

  void OnReset() {
    if (!Alive()) return;
    InitImpl();
    Close();
    PopupManager::CreatePopup<StatusResetFinishPopup>();
  }

  void OnClickCancel() { Close(); }

  Wired<CostTableCtrl> costTable{this, "costTable"};
  Wired<Picture> ItemIcon{this, "ItemIcon"};
  Wired<Label> ResetItemCountBefore{this, "ResetItemCountBefore"};
  Wired<Label> ResetItemCountAfter{this, "ResetItemCountAfter"};
  Wired<Label> ResetItemName{this, "ResetItemName"};
  Wired<Label> ResetItenNameTop{this, "ResetItenNameTop"};
  Callback<void()> InitImpl{this};
};

DEFINE_COMPONENT(StatusResetConfirmPopup, ACTIONS(OnClickReset, OnClickCancel));

// Shows the ceilings and the free points as the server now has them.
class StatusResetFinishPopup : public BasePopup {
  COMPONENT(StatusResetFinishPopup, BasePopup);

 public:
  void Init(Params) override {
    for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
      // Nothing is pending any more, so the current ceiling goes in as the after value, and the
      // old value and arrow are hidden.
      costTable->ShowCost(type, false, ToText(AllocatePoint::GetCostBefore(type)));
    }
    costTable->ShowRemainCost(false, ToText(AllocatePoint::RemainCostBefore(), "#,0"));
  }

 private:
  Wired<CostTableCtrl> costTable{this, "costTable"};
};

DEFINE_COMPONENT(StatusResetFinishPopup);

// The same after an allocation, with a way to the deck that can now hold more.
class StatusAllocateFinishPopup : public StatusResetFinishPopup {
  COMPONENT(StatusAllocateFinishPopup, StatusResetFinishPopup);

  void GoDeckPage() {
    Close();
    // No deck is named, so DeckPage falls back to the one in use.
    PageManager::GoScene<DeckPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
  }
};

DEFINE_COMPONENT(StatusAllocateFinishPopup, ACTIONS(GoDeckPage));

}  // namespace olvane
