/*
 * Runs the countdown present page: it loads the current box's bundle, shows the box, and ticks the
 * timer until the box can be received. The loop then accepts the box at the server, plays the
 * opening and its rewards under a block, and brings on the next box from a bundle of its own.
 * BeforeInit refuses the page unless there is a box with a loaded bundle, and Init relies on that.
 * Inside the loop, a missing box, a failed request or a missing bundle leads home.
 */
#include "events/campaigns/countdown_present_page.h"

#include <fmt/format.h>

#include <optional>

#include "assets/assets_factory.h"
#include "events/campaigns/countdown_present_ctrls.h"
#include "events/campaigns/countdown_present_detail_popup.h"
#include "events/campaigns/screens.h"
#include "framework/times.h"
#include "home/screens.h"
#include "model/account/my_api.h"
#include "model/campaigns/treasure_box.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/masters/global_setting.h"
#include "model/resources/bundle_asset.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr float OPENING = 3;
constexpr float ITEM_SHOWN = 2;
constexpr float BETWEEN_ITEMS = 1;
constexpr float BOX_EXIT = 1;
constexpr float NEXT_BOX_ENTER = 1.5f;
constexpr float AFTER_NEXT_BOX = 1;

Rec<UserTreasureBox> CurrentBox() { return User::Me()->UserTreasureBox(); }

}  // namespace

DEFINE_COMPONENT(CountdownPresentPage, ACTIONS(OnClickDetailButton));

Coroutine<std::shared_ptr<IAssets>> CountdownPresentPage::LoadAssets(Rec<UserTreasureBox> box) {
  const Rec<TreasureBox> master = box ? box->TreasureBox() : nullptr;
  if (!master) co_return nullptr;
  // The number is padded to five digits: ImageNumber 12 looks for countdown_present/00012.
  const Rec<BundleAsset> row =
      BundleAsset::FindBundleAssetByString(fmt::format("countdown_present/{:05}", master->ImageNumber));
  const std::shared_ptr<SimpleAssets> assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row);
  co_return assets;
}

Coroutine<bool> CountdownPresentPage::BeforeInit(ChangeParams param) {
  if (!GlobalSetting::IsTreasureBoxStart()) co_return false;
  const std::shared_ptr<IAssets> assets = co_await LoadAssets(CurrentBox());
  if (!assets) co_return false;
  Prepare(*param, assets);
  co_return true;
}

Routine CountdownPresentPage::Init(Params param) {
  // The roots must be known before ApplyAssets, which instantiates the box and backdrop under
  // them.
  countdownPresent3DCtrl->SetRoot();
  ApplyAssets(Prepared<std::shared_ptr<IAssets>>(param));
  const Rec<UserTreasureBox> box = CurrentBox();
  countdownPresentInfoCtrl->Init(*box);
  countdownPresent3DCtrl->CreateCountdownBox(*box, false);
  co_await NextFrame();
}

void CountdownPresentPage::ApplyAssets(const std::shared_ptr<IAssets>& assets) {
  assets->EventFolderName = EDITOR_ASSET_FOLDER_PATH;
  countdownPresentInfoCtrl->SetResource(assets);
  countdownPresent3DCtrl->SetResource(assets);
  // Kept in a member because the detail popup can be opened long after the assets are disposed of
  // below.
  detailTextureForDetailPopup = assets->LoadTextureImmediately("Detail");
  assets->Dispose();
}

Routine CountdownPresentPage::AfterInit(Params param) {
  // Started without co_await: the loop runs on while AfterInit finishes.
  countdownLoop();
  co_await NextFrame();
}

void CountdownPresentPage::OnClickDetailButton() {
  PopupManager::CreatePopup<CountdownPresentDetailPopup>({.detailTexture = detailTextureForDetailPopup});
}

void CountdownPresentPage::GoHome() {
  PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

Routine CountdownPresentPage::countdownLoop() {
  while (true) {
    const Rec<UserTreasureBox> box = CurrentBox();
    if (!box) co_return GoHome();
    countdownPresentInfoCtrl->AlwaysUpdate(*box);
    if (!box->IsReceive()) {
      co_await Times::UntilNextSecond();
      continue;
    }

    // Noted before the request, since the current box may be another one afterwards, while the
    // rewards to show belong to this one.
    const std::int64_t groupId = box->TreasureBoxRewardGroupId;
    if (ApiCommon::HasError(co_await MyApi::AcceptTreasureBox())) co_return GoHome();

    // The optional allows an early release by reset; on a co_return before that, the hold goes
    // with the scope.
    std::optional<BlockHold> block(std::in_place);
    countdownPresentInfoCtrl->HeaderFooterGrayOutMaskOn();
    PopupManager::DestroyAllPopup();
    countdownPresent3DCtrl->CountdownBoxOpen();
    countdownPresentInfoCtrl->Exit();
    co_await Seconds(OPENING);

    const RecList<TreasureBoxReward> rewards = TreasureBoxReward::Rewards(groupId);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      countdownPresentInfoCtrl->itemGetEffectPlay(*rewards[i]);
      co_await Seconds(ITEM_SHOWN);
      countdownPresentInfoCtrl->itemGetEffectExit();
      if (i + 1 < rewards.size()) co_await Seconds(BETWEEN_ITEMS);
    }
    countdownPresent3DCtrl->CountdownBoxExit();
    co_await Seconds(BOX_EXIT);

    const Rec<UserTreasureBox> next = CurrentBox();
    const std::shared_ptr<IAssets> assets = co_await LoadAssets(next);
    if (!assets) co_return GoHome();
    ApplyAssets(assets);
    countdownPresent3DCtrl->CreateCountdownBox(*next, true);
    countdownPresentInfoCtrl->itemGetEffectDeactivate();
    co_await Seconds(NEXT_BOX_ENTER);
    // The Exit above cleared isPlayEnter, without which this Enter would be ignored.
    countdownPresentInfoCtrl->Enter(*next);
    block.reset();
    countdownPresentInfoCtrl->HeaderFooterGrayOutMaskOff();
    co_await Seconds(AFTER_NEXT_BOX);
  }
}

}  // namespace olvane
