/*
 * Fetches what the game needs before it leaves the title. `downloadInitialResources` asks for the
 * storage permission, downloads the missing resources, then the skill effect and pictures for a
 * player still in the tutorial, and last the mini tutorials' images. Both start branches await it
 * after the session is opened and go on only if it gives true. It needs `User::Me()` to be loaded,
 * since the tutorial's progress and the leader card come from there.
 */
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

// A picture that the tutorial's battle shows, in the order in which they are fetched. A loaded one also goes to the
// cache once it is there, and one that is not awaited lets the next go on at once.
struct TutorialPicture {
  ImageInfo info;
  bool isLoaded = false;
  bool isAwaited = true;
};

// The tutorial can do without any of its pictures, so one whose record the server lacks is left out.
template <class T, class... Kind>
void Add(std::vector<TutorialPicture>& pictures, const Rec<T>& record, Kind... kind) {
  // The pack may be empty, for a record such as a heart whose picture is asked for without a kind.
  if (record) pictures.push_back({.info = CreateImageInfo(record, kind...)});
}

// Adds three pictures for a card: the face, which is only fetched, and two blink pictures, which
// are also loaded. The blinks are pushed without `Add`, so the null check has to stand here.
void AddFaces(std::vector<TutorialPicture>& pictures, const Rec<Card>& card) {
  if (!card) return;
  Add(pictures, card, CARD_PING_TYPE::Face256);
  for (const CARD_PING_TYPE blink : {CARD_PING_TYPE::FaceHalfBlink, CARD_PING_TYPE::FaceBlink}) {
    pictures.push_back({.info = CreateImageInfo(card, blink), .isLoaded = true});
  }
}

// Only the first selected heart and its dragon count. A missing deck or an empty selection adds
// nothing.
void AddDragonBreak(std::vector<TutorialPicture>& pictures, const Rec<UserDeck>& deck) {
  const RecList<UserBeastHeart> selected = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>();
  if (selected.empty()) return;
  const Rec<Beast> dragon = selected.front()->UserBeast()->Beast();
  Add(pictures, dragon, BEAST_PING_TYPE::BattleFace);
  Add(pictures, selected.front()->Heart());
  Add(pictures, dragon, BEAST_PING_TYPE::Face);
  Add(pictures, dragon, BEAST_PING_TYPE::Cutin);
}

// The order here is the order of fetching, so moving a line changes which picture is there first.
// The player must be loaded, while a missing leader or card merely drops its own pictures.
std::vector<TutorialPicture> TutorialPictures() {
  std::vector<TutorialPicture> pictures;
  const Rec<Card> leader = User::Me()->LeaderCard();
  Add(pictures, leader, CARD_PING_TYPE::Stand512);
  Add(pictures, leader, CARD_PING_TYPE::Combined);
  if (const Rec<Beast> dragon = Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID())) {
    Add(pictures, dragon, BEAST_PING_TYPE::Stand);
    if (const Rec<IUnit> origin = dragon->EvolOriginUnit()) {
      // Not awaited, so the faces after it need not wait for this picture to arrive.
      pictures.push_back({.info = CreateImageInfo(origin, BEAST_PING_TYPE::Combined), .isAwaited = false});
    }
  }

  constexpr auto allies = TutorialManager::FORWARD_PLAYER_CARD_IDS;
  constexpr auto enemies = TutorialManager::FORWARD_ENEMY_CARD_IDS;
  for (const std::int64_t id : allies) AddFaces(pictures, Card::Find(id));
  for (const std::int64_t id : enemies) AddFaces(pictures, Card::Find(id));
  Add(pictures, leader, CARD_PING_TYPE::SkillCutin);
  // The two sides use different pictures: `Upper` for the allies and `Stand512` for the enemies.
  for (const std::int64_t id : allies) Add(pictures, Card::Find(id), CARD_PING_TYPE::Upper);
  for (const std::int64_t id : enemies) Add(pictures, Card::Find(id), CARD_PING_TYPE::Stand512);

  Add(pictures, User::TutorialSKill(), ICON_PING_TYPE::Small);
  AddDragonBreak(pictures, User::Me()->UsedDeck());
  Add(pictures, leader, CARD_PING_TYPE::Face512);
  Add(pictures, Card::Find(TutorialManager::MVP_BACK_CARD_ID), CARD_PING_TYPE::Face512);
  return pictures;
}

}  // namespace

// False ends the start and leaves the player on the title; a retry runs all the steps again from
// the top.
Coroutine<bool> TitlePage::downloadInitialResources() {
  // The request road is taking the game elsewhere, and would end this routine with the loading indicator up.
  if (PageManager::IsLoading()) co_return false;
  co_await AskForStorageOnce();

  // In an optional so that it can be let go early; on the other ways out, the end of the routine
  // lets it go.
  std::optional<BlockHold> block(std::in_place);
  if (!co_await DownloadMissingResources()) co_return false;

  std::optional<LoadingHold> loading(std::in_place, LoadingType::LoadingSmall, true);
  if (!User::Me()->IsTutorialFinished()) {
    // An error with the skill effect stops the start, unlike a missing picture, which the tutorial
    // does without.
    if (const std::string error = co_await DownloadTutorialSkill(); !error.empty()) {
      // Both are dropped before the dialog is awaited; otherwise they would stay up for as long as
      // it is open.
      block.reset();
      loading.reset();
      co_await KsDialogManager::ShowAlertDialog(error);
      co_return false;
    }
    co_await DownloadTutorialPictures();
  }
  std::vector<ImageInfo> miniTutorials;
  for (const MiniTutorialType type : EnumValues<MiniTutorialType>()) {
    miniTutorials.push_back(CreateImageInfo(type, MINI_TUTORIAL_VERSION));
  }
  // Gives no result to check, so the start goes on whatever becomes of these images.
  co_await ImageDownloadManager::DownloadTextures(std::move(miniTutorials));
  co_return true;
}

Routine TitlePage::AskForStorageOnce() {
  using Requester = AndroidRuntimePermissionRequester;
  constexpr auto STORAGE = Requester::Permission::WRITE_EXTERNAL_STRAGE;
  // Must be read before the next line sets the mark, or the question would count as settled on the
  // very first visit.
  const bool isSettled = Requester::IsPermissionGranted(STORAGE) || Requester::IsPermissionAlreadyRequested(STORAGE);
  // Saved before the dialog opens, so a player who closes the game during the question is not
  // asked again at the next start. The title's info button then offers the way to grant it.
  Requester::SavePermissionAlreadyRequested(STORAGE);
  if (isSettled) co_return;

  const Ref<Requester> requester = Object()->GetOrAdd<Requester>();
  co_await KsDialogManager::ShowAlertDialog(KsStrings::ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES,
                                            [requester] { requester->ShowPermissionPopup(STORAGE); }, {});
  // The dialog closes before the system has answered, hence the wait. If its callback never ran,
  // no request is under way and this passes at once.
  co_await While([&] { return requester->IsBusy(); });
  // Asks for the permission's real state, because a refusal for good reports no result. The
  // download goes on after the help text, granted or not.
  if (!Requester::IsPermissionGranted(STORAGE))
    co_await KsDialogManager::ShowDialog(KsStrings::ANDROID_RUNTIME_PERMISSION_BEFORE_DOWNLOAD_RESOURCES_HELP);
}

Coroutine<bool> TitlePage::DownloadMissingResources() {
  const int resourceTotalCount = co_await downloadProgressCtrl->GetResourceTotalCount(false);
  // Nothing missing counts as success, with no size dialog and no progress shown.
  if (resourceTotalCount == 0) co_return true;
  // The size is asked about only where the setting demands it; turning it down gives false and so
  // ends the start.
  if (LocalSetting::ForceDownloadSizeDisplay() && !co_await downloadProgressCtrl->ShowDownloadSize()) co_return false;
  co_return co_await downloadProgressCtrl->DownloadResources(!User::Me()->IsTutorialFinished(), false,
                                                             resourceTotalCount);
}

// Gives the error to show; empty for none.
Coroutine<std::string> TitlePage::DownloadTutorialSkill() {
  const Rec<Skill> skill = User::TutorialSKill();
  // No skill is not an error: the tutorial simply gets no effect template.
  if (!skill) co_return "";
  const AssetBundleOrError effect = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
  if (effect.Error()) co_return *effect.Error();
  // Kept in the manager's instance because the tutorial begins after this routine has ended.
  TutorialManager::Instance()->skillEffectTemplate = BundleContents::LoadMainTemplate(*effect.AssetBundle());
  co_return "";
}

// One after another, while the next already travel.
Routine TitlePage::DownloadTutorialPictures() {
  const std::vector<TutorialPicture> pictures = TutorialPictures();
  std::vector<ImageInfo> infos;
  for (const TutorialPicture& picture : pictures) infos.push_back(picture.info);
  // Gets the whole list beforehand, which lets it fetch further on while the loop waits. The loop
  // then asks in the same order.
  ImageDownloadManager::Ahead ahead(infos);
  for (const TutorialPicture& picture : pictures) {
    const Routine download = ahead.Next(picture.info);
    if (picture.isAwaited) co_await download;
    // A failed download leaves no file, so the file is looked for before it is loaded. Example: a
    // blink picture that did not arrive is passed over, and the next picture follows.
    if (picture.isLoaded && ImageDownloadManager::IsImageFileExist(picture.info)) {
      co_await ImageDownloadManager::LoadTexture(picture.info);
    }
    co_await FrameRoom();
  }
}

}  // namespace olvane
