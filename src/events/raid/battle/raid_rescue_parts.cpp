/*
 * Builds the ordered request list from a rescue answer and fills the small display parts that the
 * raid popups share, such as faces, the point factor and RP. OrderedRescueList works on its
 * arguments alone, while MyId and ShowRp read the current user. ShowRp takes one reading of the RP
 * and passes it to both the number and, through Share, the gauge, so the two agree.
 */
#include "events/raid/battle/raid_rescue_parts.h"

#include <algorithm>
#include <tuple>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/raid/battle/raid_event_support_completion_list_item.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "framework/time_texts.h"
#include "model/raid/raid_boss.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/units/card.h"
#include "model/user/user.h"

namespace olvane {

std::vector<Rec<Raid::RescueData>> OrderedRescueList(const Raid::RescueListAnswer& answer, std::int64_t myId) {
  std::vector<Rec<Raid::RescueData>> list;
  for (const Rec<Raid::RescueData>& joined : answer.JoinedBattles) {
    // A row without a UserId can't be matched to the player, so it stays in the list.
    if (joined->UserId && *joined->UserId == myId) continue;
    list.push_back(joined->With([](Raid::RescueData& row) { row.isJoined = true; }));
  }
  for (const Rec<Raid::RescueData>& asked : answer.RescueBattles) {
    if (asked->UserId && *asked->UserId == myId) continue;
    list.push_back(asked);
  }
  // Tuples compare from left to right with true above false. A rare battle counts as such only
  // with a guild member in it: a rare one with just a follower, (false, false, false, true), ranks
  // below a plain joined one, (false, true, false, false).
  const auto key = [](const Rec<Raid::RescueData>& row) {
    return std::tuple(row->IsRareBattle() && row->HasGuildUser, row->isJoined, row->HasGuildUser, row->HasFollowerUser);
  };
  // The sort is stable so that rows with equal keys keep the order in which they were added above.
  std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return key(a) > key(b); });
  return list;
}

namespace RaidRescue {

std::int64_t MyId() { return User::Me()->Id; }

// Divides as double and narrows only the result, which keeps large 64-bit counts precise. 30 of
// 120 gives 0.25. There is no upper clamp, so a part above the whole gives more than 1.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.f;
}

void LoadFace(std::int64_t leaderCardId, const Ref<Picture>& picture) {
  if (const Rec<Card> card = Card::Find(leaderCardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, picture);
  }
}

void LoadBossFace(std::int64_t bossId, const Ref<Picture>& picture) {
  if (const Rec<RaidBoss> boss = RaidBoss::Find(bossId)) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Face), picture);
  }
}

std::string RescueFactor(const UserRaidBossBattle& battle) {
  return Format("救援P {0}倍", battle.RescuePointFactor.value_or(0.f));
}

std::string RpTimeText(const UserRaid& raid) {
  const TimeSpan span = raid.GetRegainRPSpan();
  return span.Ticks() <= 0 ? "" : "あと" + KsCommon::RemainTimeFormatMOneSorZero(span);
}

void ShowRp(const Ref<Label>& number, const Ref<Bar>& bar, const Ref<Label>& timer) {
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  // Without a raid record the three widgets keep what they last showed.
  if (!raid) return;
  const int rp = raid->GetRPWithRegain();
  timer->SetText(RpTimeText(*raid));
  number->SetText(Format("{0}/{1}", rp, raid->MaxRp));
  bar->SetValue(Share(rp, raid->MaxRp));
}

// Rows of a list go at once, before the new ones come.
void ClearRows(const Ref<SceneObject>& root) {
  for (const Ref<SceneObject>& child : root->Children()) {
    // Only children that carry one of the two row components go; anything else under the root
    // stays.
    if (child->Get<RaidEventSupportRequestListItem>() || child->Get<RaidEventSupportCompletionListItem>()) {
      child->SetActive(false);
      child->Destroy();
    }
  }
}

// The list goes back to its start once its rows, laid out at the end of this frame, can be measured.
Routine ResetScrollOnceLaidOut(Ref<ScrollView> view) {
  co_await NextFrame();
  // The view can disappear during the frame's wait, so it is tested only now.
  if (view) view->ResetPosition();
}

// Zero padding makes text order match number order: a plain "10" would sort before "2", but padded
// to equal length 2 comes first.
std::string RowName(int number) { return Format("{0:000000000000000000000000}", number); }

}  // namespace RaidRescue
}  // namespace olvane
