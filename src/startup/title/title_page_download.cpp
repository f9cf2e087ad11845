#include "assets/image_download_manager.h"
#include "engine/content/bundle_contents.h"
#include "framework/ks_strings.h"
#include "model/decks/user_deck.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/download/download_progress_ctrl.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/permissions/android_runtime_permission_requester.h"
#include "startup/title/title_page.h"

namespace olvane {
namespace {

constexpr int MINI_TUTORIAL_VERSION = 1;

// The tutorial can do without any of its pictures, so one whose record the server lacks is left out.
template <class T, class... Kind>
Routine Fetch(const Rec<T>& record, Kind... kind) {
  return record ? ImageDownloadManager::DownloadTexture(record, kind...) : Routine();
}

Routine DownloadFaces(Rec<Card> card) {
  if (!card) co_return;
  co_await Fetch(card, CARD_PING_TYPE::Face256);
  co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceHalfBlink);
  co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceBlink);
}

Routine DownloadDragonBreak(Rec<UserDeck> deck) {
  const RecList<UserBeastHeart> selected = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>();
  if (selected.empty()) co_return;
  const Rec<Beast> dragon = selected.front()->UserBeast()->Beast();
  co_await Fetch(dragon, BEAST_PING_TYPE::BattleFace);
  co_await Fetch(selected.front()->Heart());
  co_await Fetch(dragon, BEAST_PING_TYPE::Face);
  co_await Fetch(dragon, BEAST_PING_TYPE::Cutin);
}

}  // namespace

Coroutine<bool> TitlePage::downloadInitialResources() {
  // The request road is taking the game elsewhere, and would end this routine with the loading indicator up.
  if (PageManager::IsLoading()) co_return false;
  co_await AskForStorageOnce();

  std::optional<BlockHold> block(std::in_place);
  if (!co_await DownloadMissingResources()) co_return false;

  std::optional<LoadingHold> loading(std::in_place, LoadingType::LoadingSmall, true);
  if (!User::Me()->IsTutorialFinished()) {
    if (const std::string error = co_await DownloadTutorialSkill(); !error.empty()) {
      block.reset();
      loading.reset();
      co_await KsDialogManager::ShowAlertDialog(error);
      co_return false;
    }
    co_await DownloadTutorialPictures();
  }
  for (const MiniTutorialType type : EnumValues<MiniTutorialType>()) {
    co_await ImageDownloadManager::DownloadTexture(type, MINI_TUTORIAL_VERSION);
  }
  co_return true;
}

Routine TitlePage::AskForStorageOnce() {
  using Requester = AndroidRuntimePermissionRequester;
  constexpr auto STORAGE = Requester::Permission::WRITE_EXTERNAL_STRAGE;
  const bool isSettled = Requester::IsPermissionGranted(STORAGE) || Requester::IsPermissionAlreadyRequested(STORAGE);
  Requester::SavePermissionAlreadyRequested(STORAGE);
  if (isSettled) co_return;

  const Ref<Requester> requester = Object()->GetOrAdd<Requester>();
  co_await KsDialogManager::ShowAlertDialog(KsStrings::ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES,
                                            [requester] { requester->ShowPermissionPopup(STORAGE); }, {});
  co_await While([&] { return requester->IsBusy(); });
  if (!Requester::IsPermissionGranted(STORAGE))
    co_await KsDialogManager::ShowDialog(KsStrings::ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES_HELP);
}

Coroutine<bool> TitlePage::DownloadMissingResources() {
  const int resourceTotalCount = downloadProgressCtrl->GetResourceTotalCount(false);
  if (resourceTotalCount == 0) co_return true;
  if (LocalSetting::ForceDownloadSizeDisplay() && !co_await downloadProgressCtrl->ShowDownloadSize()) co_return false;
  co_return co_await downloadProgressCtrl->DownloadResources(!User::Me()->IsTutorialFinished(), false,
                                                             resourceTotalCount);
}

// Gives the error to show; empty for none.
Coroutine<std::string> TitlePage::DownloadTutorialSkill() {
  const Rec<Skill> skill = User::TutorialSKill();
  if (!skill) co_return "";
  const AssetBundleOrError effect = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
  if (effect.Error()) co_return *effect.Error();
  TutorialManager::Instance()->skillEffectTemplate = BundleContents::LoadMainTemplate(*effect.AssetBundle());
  co_return "";
}

Routine TitlePage::DownloadTutorialPictures() {
  const Rec<Card> leader = User::Me()->LeaderCard();
  co_await Fetch(leader, CARD_PING_TYPE::Stand512);
  co_await Fetch(leader, CARD_PING_TYPE::Combined);
  if (const Rec<Beast> dragon = Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID())) {
    co_await Fetch(dragon, BEAST_PING_TYPE::Stand);
    Fetch(dragon->EvolOriginUnit(), BEAST_PING_TYPE::Combined);
  }

  constexpr auto allies = TutorialManager::FORWARD_PLAYER_CARD_IDS;
  constexpr auto enemies = TutorialManager::FORWARD_ENEMY_CARD_IDS;
  for (const std::int64_t id : allies) co_await DownloadFaces(Card::Find(id));
  for (const std::int64_t id : enemies) co_await DownloadFaces(Card::Find(id));
  co_await Fetch(leader, CARD_PING_TYPE::SkillCutin);
  for (const std::int64_t id : allies) co_await Fetch(Card::Find(id), CARD_PING_TYPE::Upper);
  for (const std::int64_t id : enemies) co_await Fetch(Card::Find(id), CARD_PING_TYPE::Stand512);

  co_await Fetch(User::TutorialSKill(), ICON_PING_TYPE::Small);
  co_await DownloadDragonBreak(User::Me()->UsedDeck());
  co_await Fetch(leader, CARD_PING_TYPE::Face512);
  co_await Fetch(Card::Find(TutorialManager::MVP_BACK_CARD_ID), CARD_PING_TYPE::Face512);
}

}  // namespace olvane
