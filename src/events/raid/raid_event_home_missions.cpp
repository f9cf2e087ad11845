/*
 * Chooses between today's mission and the next raid reward, fills in the chosen panel, and has the
 * guide congratulate the player on finished missions. The missions of the day come as a list whose
 * front and back serve as the day's first and last mission, and the player's current row is
 * measured against them. Two values in the settings carry over between calls: the day that decides
 * the mission's mark and the highest mission id already announced.
 */
#include "events/raid/raid_event_home_missions.h"

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/text_operations.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "model/events/event_mission.h"
#include "model/events/user_event_mission.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_events.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr Vec3 CARD_THUMB_POSITION{0, 0, 0};
constexpr Vec3 BEAST_THUMB_POSITION{0, 0, 0};
constexpr float CARD_THUMB_SCALE = 0.44f;
constexpr float BEAST_THUMB_SCALE = 0.42f;

Rec<UserRaid> MyRaid() { return User::Me()->UserRaid(); }

// Turns an absent list into an empty one, so callers only need to test for empty.
RecList<EventMission> TodayMissions() {
  return EventMission::TodayMissionListForRaid().value_or(RecList<EventMission>());
}

}  // namespace

RaidEventHomeMissions::RaidEventHomeMissions(Component* owner, Thumbs thumbs) : owner(owner), thumbs(thumbs) {}

void RaidEventHomeMissions::setNextRewardIconForDefeatedCount() {
  // Everything from the last reward is cleared first: a card or dragon thumbnail is a child of the
  // texture's object and would otherwise remain under the new icon.
  nextRewardTexture->SetTexture(nullptr);
  nextRewardTexture->Object()->DestroyChildren();
  nextRewardAmount->Object()->SetActive(false);
  const Rec<UserRaid> raid = MyRaid();
  const Rec<RaidEventReward> reward = raid ? raid->NextReward(RaidEventReward::KIND::User) : nullptr;
  if (!reward) {
    // Nothing is left to reach: no icon and no count.
    nextRewardLimitCountLabel->SetText("");
    return;
  }
  if (const Rec<Item> item = reward->Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, nextRewardTexture);
    // The count appears from two upwards; a missing amount is treated like a single item. Cards
    // and dragons show no count.
    const bool isMany = reward->Amount && *reward->Amount >= 2;
    nextRewardAmount->Object()->SetActive(isMany);
    if (isMany) nextRewardAmount->SetText("×" + Extentions::ToCommaString(*reward->Amount));
  } else if (const Rec<Card> card = reward->Card()) {
    const auto thumb = thumbs.card.Instantiate<ThumbCardCtrl>(nextRewardTexture->Object());
    thumb->Init(card, ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCardCtrl::DECK_ICON::None);
    thumb->Object()->SetLocalPosition(CARD_THUMB_POSITION);
    thumb->Object()->SetLocalScale({CARD_THUMB_SCALE, CARD_THUMB_SCALE, 0});
  } else if (const Rec<Beast> beast = reward->Beast()) {
    const auto thumb = thumbs.beast.Instantiate<ThumbBeastCtrl>(nextRewardTexture->Object());
    thumb->Init(beast, ThumbBeastCtrl::DECK_ICON::None, ThumbBeastCtrl::DISPLAY_TYPE::None);
    thumb->Object()->SetLocalPosition(BEAST_THUMB_POSITION);
    thumb->Object()->SetLocalScale({BEAST_THUMB_SCALE, BEAST_THUMB_SCALE, 0});
  }
  // raid cannot be null here, since the reward came from it. A need of 1500 points reads
  // あと1,500貢献Pで.
  nextRewardLimitCountLabel->SetText(Format("あと{0:#,0}貢献Pで", raid->NextRewardNeedPoint(reward)));
}

void RaidEventHomeMissions::displayEventMissionOrDailyMission() {
  const RecList<EventMission> today = TodayMissions();
  const Rec<UserEventMission> row = UserEventMission::NowUserEventMission();
  const Rec<EventMission> current = row ? row->EventMission() : nullptr;

  Rec<EventMission> shown;
  bool isDaily = true;
  // The player's row counts only if its mission belongs to today. A row left from another day
  // falls through to today's first mission.
  if (current && !today.empty() && current->Day == today.front()->Day) {
    shown = current;
    // Only the day's last mission, with its goal reached, ends the daily panel. With missions 7, 8
    // and 9 today, a row on 8 keeps the panel whatever its amount, and a row on 9 with 5 of 5
    // gives way to the next reward.
    isDaily = !(current->Id == today.back()->Id && row->Amount == current->Goal);
  } else {
    shown = today.empty() ? nullptr : today.front();
    // No mission today: the panel of the next reward takes its place.
    isDaily = shown != nullptr;
  }
  if (!isDaily) {
    dailyMissionRoot->SetActive(false);
    eventMissionRoot->SetActive(true);
    // Switched on explicitly because HideMissionAndReward may have switched it off.
    nextRewardRoot->SetActive(true);
    return;
  }
  dailyMissionRoot->SetActive(true);
  eventMissionRoot->SetActive(false);
  // today is not empty here, as isDaily implies a mission. On day 3 the mark shows while the saved
  // day is 3 or less, and is gone from 4 on.
  dailyMissionRewardEffect->SetActive(Setting::RaidEvent::ShowPopupEventMissionDay() < today.front()->Day + 1);
  if (const Rec<Item> item = shown->ItemId ? Item::Find(*shown->ItemId) : nullptr) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, dailyMissionRewardTexture);
  }
  dailyMissionRewardAmount->Object()->SetActive(shown->ItemAmount > 1);
  dailyMissionRewardAmount->SetText("×" + Extentions::ToCommaString(shown->ItemAmount));
}

// Leaves eventMissionRoot on and takes away only the reward inside the choice;
// displayEventMissionOrDailyMission puts the reward or the mission back.
void RaidEventHomeMissions::HideMissionAndReward() {
  dailyMissionRoot->SetActive(false);
  eventMissionRoot->SetActive(true);
  nextRewardRoot->SetActive(false);
}

// Changes the display only; the next displayEventMissionOrDailyMission decides again from the
// saved day.
void RaidEventHomeMissions::MarkListSeen() { dailyMissionRewardEffect->SetActive(false); }

void RaidEventHomeMissions::postClearEventMission() {
  const RecList<EventMission> today = TodayMissions();
  if (today.empty()) return;
  // The order matters because postDozuzu drops a mission whose id is not above the last one saved:
  // once 9 is announced, 8 gets no message.
  for (const Rec<UserEventMission>& row : Seq::OrderBy(User::Me()->UserEventMissions(), &UserEventMission::Id)) {
    const Rec<EventMission> mission = row->EventMission();
    if (!mission || row->Amount < mission->Goal) continue;
    // Finished rows from other days are passed over without a message.
    if (mission->Day == today.front()->Day) postDozuzu(static_cast<int>(mission->Id));
  }
}

void RaidEventHomeMissions::postDozuzu(int missionId) {
  if (Setting::RaidEvent::ClearEventMissionId() >= missionId) return;
  // Saved before anything is shown, so repeated calls with the same finished mission announce it
  // at most once.
  Setting::RaidEvent::SetClearEventMissionId(missionId);
  const Rec<EventMission> mission = EventMission::Find(missionId);
  const Ref<HomeDozuzuCtrl> guide = World::FindComponent<HomeDozuzuCtrl>();
  if (!mission || !guide) return;
  guide->PublishMessage(Format("{0}\n達成おめでとう〜♪\n報酬はプレゼントから受け取れるよ♪", mission->ShortLabel), 0,
                        false);
  const Rec<EventMission> todayLast = EventMission::TodayLastMission(EventMission::EVENT_NAME_RAID);
  const Rec<EventMission> eventLast = EventMission::LastMission(EventMission::EVENT_NAME_RAID);
  // The closing message follows only for the day's last mission. When that is also the event's
  // last, the line about tomorrow is left out.
  if (!todayLast || !eventLast || todayLast->Id != mission->Id) return;
  guide->PublishMessage(
      todayLast->Id == eventLast->Id ? "ミッションコンプリート!!" : "ミッションコンプリート!!\n明日も頑張ってね♪", 0,
      false);
}

}  // namespace olvane
