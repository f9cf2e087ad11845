/*
 * Adds a defeated slime's drop to the saved totals in the settings and tells the caller which
 * effect or orbs to show. Gain chooses the path by the monster's item type. Capture, scout and
 * raid slimes also bring gacha points from their own record, which go through the same capped
 * GainGachaP as a plain gacha drop. Penny and gacha points are capped here; the other totals
 * simply grow.
 */
#include "home/field/home_field_gains.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/math_util.h"
#include "home/field/event_components.h"
#include "home/field/home_monster_ctrl.h"
#include "model/capture/user_capture.h"
#include "model/events/event_slime.h"
#include "model/home/slime_drop_item.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_scout.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_slime.h"
#include "model/user/user.h"

namespace olvane {
namespace {

using Setting::Home;

int MaxAmountOf(Rec<Item>& cached, Item::Types type) {
  // Looked up on the first call and kept in the caller's member, so later calls skip the search.
  if (!cached) cached = Item::Find(static_cast<int>(type));
  return cached->MaxAmount;
}

// Each colour has a total of its own; any other type changes nothing.
void SaveRaidP(HOME_ITEM_TYPE type, int points) {
  using Raid = Setting::RaidEvent;
  switch (type) {
    case HOME_ITEM_TYPE::RAID_RED_P: return Raid::SetSavedRaidRedP(Raid::SavedRaidRedP() + points);
    case HOME_ITEM_TYPE::RAID_YELLOW_P: return Raid::SetSavedRaidYellowP(Raid::SavedRaidYellowP() + points);
    case HOME_ITEM_TYPE::RAID_GREEN_P: return Raid::SetSavedRaidGreenP(Raid::SavedRaidGreenP() + points);
    case HOME_ITEM_TYPE::RAID_BLUE_P: return Raid::SetSavedRaidBlueP(Raid::SavedRaidBlueP() + points);
    default: return;
  }
}

}  // namespace

int HomeFieldGains::PennyMaxAmount() { return MaxAmountOf(penny, Item::Types::Penny); }

int HomeFieldGains::GachapMaxAmount() { return MaxAmountOf(gachap, Item::Types::Gachap); }

// The totals are saved before this returns, so they already include the drop when the caller shows
// it. An unlisted type saves nothing and returns an empty result.
HomeFieldGains::Shown HomeFieldGains::Gain(const HomeMonsterCtrl& monster) {
  switch (monster.ItemType()) {
    case HOME_ITEM_TYPE::PENNY: GainPenny(monster.ItemAmount()); return {"HomeQuest/Effect/EfCoin/EfCoin"};
    case HOME_ITEM_TYPE::GACHA_P: GainGachaP(monster.ItemAmount()); return {"HomeQuest/Effect/EfGachaP/EfGachaP2"};
    case HOME_ITEM_TYPE::CAPTURE_P: GainCapturePoints(monster); return {"HomeQuest/Effect/EfGachaP/EfMedalP"};
    case HOME_ITEM_TYPE::SCOUT_P: GainGatePoint(monster); return {"HomeQuest/Effect/EfGachaP/EfGachaP2"};
    case HOME_ITEM_TYPE::RAID_RED_P:
    case HOME_ITEM_TYPE::RAID_YELLOW_P:
    case HOME_ITEM_TYPE::RAID_GREEN_P:
    case HOME_ITEM_TYPE::RAID_BLUE_P: return GainRaidOrbs(monster);
    default: return {};
  }
}

void HomeFieldGains::GainPenny(int amount) {
  // Room is what the player can still take beyond the amount owned. With a maximum of 1000, 900
  // owned and 80 saved, a gain of 50 gives min(130, 100), so 100 is saved. If more than the
  // maximum is owned, room is negative and the saved total becomes 0.
  const int room = PennyMaxAmount() - User::Me()->Amount(Item::Types::Penny);
  Home::SetSavedPenny(std::min(Home::SavedPenny() + amount, std::max(room, 0)));
}

void HomeFieldGains::GainGachaP(int amount) {
  const int room = GachapMaxAmount() - User::Me()->Amount(Item::Types::Gachap);
  // The cap applies to the saved total and not to the single gain, so many small gains can't pass
  // the maximum together.
  Home::SetSavedGachaP(std::min(Home::SavedGachaP() + amount, std::max(room, 0)));
}

int HomeFieldGains::CapturePoints(const HomeMonsterCtrl& monster) {
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  // Without a capture record the scale is 1, so the slime's own amount goes into the rounding.
  return MathUtil::Ceil(monster.ItemAmount() * (capture ? capture->ActualPointScale() : 1), 0.01f);
}

void HomeFieldGains::GainCapturePoints(const HomeMonsterCtrl& monster) {
  // The monster has to carry an event slime, because the rarity and the gacha points are read from
  // that record.
  const Rec<EventSlime> slime = monster.UserSlime().As<EventSlime>();
  Home::SetSavedCaptureP(Home::SavedCaptureP() + CapturePoints(monster));
  if (slime->IsRare()) {
    // A rare slime is recorded by its token and stays out of the slashed count.
    Home::SetSavedRareToken(EventSlime::AppearedRareSlimeToken());
  } else {
    Home::SetSavedSlashedEventSlimeCount(Home::SavedSlashedEventSlimeCount() + 1);
  }
  GainGachaP(slime->GachaP());
}

void HomeFieldGains::GainGatePoint(const HomeMonsterCtrl& monster) {
  GainGachaP(monster.UserSlime()->GachaP());
  // The gate goes up by one for each slime, whatever amount it carries. The setting is written
  // before the component is told to update, so the new value is there to read; with no component
  // on the scene, only the setting changes.
  Setting::ScoutEvent::SetViewGateP(Setting::ScoutEvent::ViewGateP() + 1);
  if (const auto gate = World::FindComponent<ScoutGateComponent>()) gate->AlwaysUpdate();
}

// A raid slime's gacha points count outside a raid event too; its orbs only during one.
HomeFieldGains::Shown HomeFieldGains::GainRaidOrbs(const HomeMonsterCtrl& monster) {
  const Rec<RaidSlime> slime = monster.UserSlime().As<RaidSlime>();
  GainGachaP(slime->GachaP());
  const Rec<SlimeDropItem> drop = RaidEvent::CurrentEvent() ? SlimeDropItem::GetSlimeDropItem(slime->Id) : nullptr;
  // The gacha points are already saved by now, so leaving here loses only the orbs.
  if (!drop) return {};
  // The number of orbs comes from the drop record, not from the monster's item amount, and the
  // same number is saved and shown.
  SaveRaidP(slime->HomeItemType(), drop->Amount);
  return {.raidSlime = slime, .raidOrbs = drop->Amount};
}

}  // namespace olvane
