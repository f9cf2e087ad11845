#include "shell/application/application_manager.h"

#include <system_error>

#include "base/format.h"
#include "base/per_run.h"
#include "engine/input/app_events.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "model/account/init_api.h"
#include "model/campaigns/collabo.h"
#include "model/capture/capture_api.h"
#include "model/capture/capture_event.h"
#include "model/core/answer.h"
#include "model/core/data_manager.h"
#include "model/home/home_api.h"
#include "model/home/hunted_tokens.h"
#include "model/home/slime_prefs.h"
#include "model/items/present.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "net/user_key_util.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/pages/page_manager.h"
#include "shell/pages/page_roles.h"
#include "shell/shell_features.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using Setting::Home;
using Setting::RaidEvent;

PerRun<Event<>> gainsSettled;

bool HasGains() {
  return Home::SavedExp() != 0 || Home::SavedPenny() != 0 || Home::SavedGachaP() != 0 ||
         Home::SavedSlimeHuntCount() != 0;
}

HomeApi::Gains SavedGains() {
  return {.exp = Home::SavedExp(),
          .gachap = Home::SavedGachaP(),
          .penny = Home::SavedPenny(),
          .slimeP = Home::SavedSlimeHuntCount(),
          .captureP = Home::SavedSlashedEventSlimeCount(),
          .captureToken = Home::SavedRareToken(),
          .rewardSlimeToken = HuntedTokens::RewardSlime(),
          .raidRedP = RaidEvent::SavedRaidRedP(),
          .raidYellowP = RaidEvent::SavedRaidYellowP(),
          .raidGreenP = RaidEvent::SavedRaidGreenP(),
          .raidBlueP = RaidEvent::SavedRaidBlueP(),
          .lotterySlimeToken = HuntedTokens::LotterySlime()};
}

// What was gained while the request ran stays for the next one.
void TakeOff(const HomeApi::Gains& sent, int capturePoints) {
  Home::SetSavedExp(Home::SavedExp() - sent.exp);
  Home::SetSavedPenny(Home::SavedPenny() - sent.penny);
  Home::SetSavedGachaP(Home::SavedGachaP() - sent.gachap);
  Home::SetSavedSlimeHuntCount(Home::SavedSlimeHuntCount() - sent.slimeP);
  Home::SetSavedSlashedEventSlimeCount(Home::SavedSlashedEventSlimeCount() - sent.captureP.value());
  Home::SetSavedCaptureP(Home::SavedCaptureP() - capturePoints);
  RaidEvent::SetSavedRaidRedP(RaidEvent::SavedRaidRedP() - sent.raidRedP);
  RaidEvent::SetSavedRaidYellowP(RaidEvent::SavedRaidYellowP() - sent.raidYellowP);
  RaidEvent::SetSavedRaidGreenP(RaidEvent::SavedRaidGreenP() - sent.raidGreenP);
  RaidEvent::SetSavedRaidBlueP(RaidEvent::SavedRaidBlueP() - sent.raidBlueP);
  if (Home::SavedRareToken() == sent.captureToken) Home::SetSavedRareToken(std::nullopt);
  if (sent.rewardSlimeToken) HuntedTokens::SetRewardSlime(std::nullopt);
  if (sent.lotterySlimeToken) HuntedTokens::SetLotterySlime(std::nullopt);
  ApplicationManager::GainsSettled()();
}

bool IsRefused(const Data& answer) {
  return ApiCommon::HasError(answer) || ApiCommon::IsSessionExpired(answer) || ApiCommon::IsMaintenance(answer);
}

}  // namespace

struct ApplicationManager::Sending {
  HomeApi::Gains gains = SavedGains();
  int capturePoints = Home::SavedCaptureP();
  Rec<User> userBefore = User::Me();

  // The player's record totals the hunted slimes, and nothing but a sending raises that.
  bool WasCounted() const {
    const Rec<User> me = User::Me();
    return me && me->Id == userBefore->Id && gains.slimeP > 0 && me->SlimeP == userBefore->SlimeP + gains.slimeP;
  }
};

DEFINE_COMPONENT(ApplicationManager);

Event<>& ApplicationManager::GainsSettled() { return *gainsSettled; }

std::filesystem::path ApplicationManager::GetAppExtenalResourcesRootPath() { return Paths::Data(); }

void ApplicationManager::DeleteAllResources() {
  std::error_code ignored;
  std::filesystem::remove_all(GetAppExtenalResourcesRootPath() / "asset_bundle/", ignored);
}

void ApplicationManager::Start() {
  AppEvents::Pause().Add(this, Bind(this, &ApplicationManager::OnApplicationPause));
  AppEvents::Quit().Add(this, [] { SlimePrefs::Save(); });

  // Keeps the downloaded pictures and sounds out of the device's media library.
  std::error_code ignored;
  std::filesystem::create_directories(GetAppExtenalResourcesRootPath(), ignored);
  try {
    AppendToFile(GetAppExtenalResourcesRootPath() / ".nomedia", "");
  } catch (const std::system_error&) {
    // Whatever lies under the name, the game goes on without it.
  }
}

void ApplicationManager::LateUpdate() {
  SettleUnanswered();
  if (std::exchange(isSendingDue, false) && User::Me()) GetItems(false);
}

void ApplicationManager::OnApplicationPause(bool paused) {
  Debug::Log(Concat("paused: ", paused));
  if (!paused) {
    ShellFeatures::Current().DeleteAllPastNotifications();
    Collabo::SchemeSave();
  }
  if (PageManager::IsLoading()) return;
  if (paused) {
    SlimePrefs::Save();
    isPausedOnce = true;
  } else if (isPausedOnce) {
    Resume();
  }
}

void ApplicationManager::Resume() {
  const Ref<BasePage> page = TutorialManager::NowTutorial() ? nullptr : PageManager::GetCurrentPage();
  if (ILiveBattlePage* battle = RoleOf<ILiveBattlePage>(page)) {
    battle->IsNeedExitBattle() ? battle->ExitBattle() : battle->Reload();
  } else if (RoleOf<IHomePage>(page)) {
    if (CaptureEvent::CurrentEvent()) CaptureApi::AppearRare();
    GetItems(false, {}, {}, [] { InitApi::Resume(); });
  } else if (User::Me() || UserKeyUtil::ExistsUserKey()) {
    // A new install has no player to name, and would get an error on the title or in the middle of a transfer.
    InitApi::Resume();
  }
}

void ApplicationManager::GetItems(bool waitLastConnection, OnSuccess onSuccess, OnError onError,
                                  std::function<void()> onNotConnected) {
  const Ref<ApplicationManager> self = Instance();
  // The tutorial's field sends as any field does: held until the tutorial ended, its gains were lost to a quit on
  // the way (the next start showed the first level again), and the guild joined meanwhile counted the player there.
  if ((!self->isConnecting || waitLastConnection) && HasGains()) {
    self->SendGains(std::move(onSuccess), std::move(onError));
  } else if (onNotConnected) {
    onNotConnected();
  }
}

Routine ApplicationManager::SendGains(OnSuccess onSuccess, OnError onError) {
  while (isConnecting) co_await NextFrame();
  isConnecting = true;
  const Coroutine<Data> delivery = Deliver();
  co_await delivery.Wait();
  isConnecting = false;

  const Data answer = delivery.Value();
  // An answer whose values are not of their columns' types is refused as a whole: the screens that wait for the
  // sending (its indicator, a level-up) are told, instead of waiting for an answer that never comes.
  Rec<HomeApi::GetItemsAnswer> items;
  try {
    if (!IsRefused(answer)) items = AnswerOf<HomeApi::GetItemsAnswer>(answer);
  } catch (const DataError&) {
    items = nullptr;
  }
  if (!items) {
    onError(answer);
    co_return;
  }
  if (const Rec<Present> reward = items->LevelupReward) {
    DataManager::Instance()->PushStoredData("home_levelup_reward", reward);
  }
  onSuccess(answer);
}

// The request has no id by which the server could tell a repeat. So after a lost answer nothing is sent until the
// player's record has shown what became of that sending.
Coroutine<Data> ApplicationManager::Deliver() {
  if (unanswered) {
    const Data tables = co_await AnswerOrFailure(this, InitApi::CatchUp());
    if (IsRefused(tables)) co_return tables;
    SettleUnanswered();
    unanswered.reset();
    if (!HasGains()) co_return tables;
  }

  const auto sending = std::make_shared<const Sending>();
  // The gains leave what is saved in the frame that the player's record counts them in: a frame later, the header
  // showed them twice.
  const auto isTakenOff = std::make_shared<bool>(false);
  const auto takeOff = [sending, isTakenOff](const Data& answer) {
    if (IsRefused(answer) || std::exchange(*isTakenOff, true)) return;
    TakeOff(sending->gains, sending->capturePoints);
  };
  const Data answer = co_await AnswerOrFailure(this, HomeApi::GetItems(sending->gains, {}, {}, takeOff));
  if (ApiCommon::IsLost(answer)) unanswered = sending;
  takeOff(answer);
  co_return answer;
}

void ApplicationManager::SettleUnanswered() {
  if (!unanswered || !unanswered->WasCounted()) return;
  TakeOff(unanswered->gains, unanswered->capturePoints);
  unanswered.reset();
}

}  // namespace olvane
