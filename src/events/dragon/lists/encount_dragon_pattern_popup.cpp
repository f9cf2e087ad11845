/*
 * Shows which dragons can be met on a map, with their rates and the player's standing against
 * them. The popup stays hidden while it asks the server for the active dragons, then checks that
 * the map is in its term and builds guerrilla rows first and the regular encounter patterns after
 * them. The guerrillas left on this map also feed the patterns' rates through the sum of their
 * own. Each row has an Init() for one of the two sources, and both set the dragon and the rate
 * before the shared methods write them out.
 */
#include "events/dragon/lists/encount_dragon_pattern_popup.h"

#include <tuple>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/sequences.h"
#include "common/banners/banner_ctrl.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "events/dragon/lists/screens.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/dragon_battle_encount_pattern.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/user_dragon.h"
#include "model/units/beast.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane::DragonBattle {
namespace {

constexpr char AREA_CLOSED[] = "現在このエリアに行くことはできません。";
// Days a dragon counts as new after its start: one that started 71 hours ago still has the badge,
// one that started 73 hours ago doesn't.
constexpr int NEW_DAYS = 3;
// Of each list, far more than the dragons that a map brings in one term.
constexpr std::size_t MAX_ROWS = 100;
constexpr Color PICKUP_COLOR{0, 1, 1, 1};

}  // namespace

DEFINE_COMPONENT(EncountDragonListCtrl);
DEFINE_COMPONENT(EncountDragonPatternPopup, FIELDS(listEncountDragonCtrlPrefab));

void EncountDragonListCtrl::Init(DateTime currentTime, const Rec<DragonBattleEncountPattern>& pattern,
                                 int guerrillaRateSum) {
  dragon = pattern->Dragon();
  // Has to come before ShowDragon(), which writes the rate. The sum covers the guerrillas that the
  // popup lists, so it is worked out there and handed in.
  rate = pattern->GetActualRate(currentTime, guerrillaRateSum);
  ShowDragon();
  ShowUserDragon();
  normalBgObject->SetActive(true);
  guerrillaBgObject->SetActive(false);
  viewPickUp(pattern->Pickup);
}

// Needs info.Guerrilla to be set; the popup filters out entries without one. The rate is taken as
// it stands, with no adjustment for the time or for other guerrillas.
void EncountDragonListCtrl::Init(const DragonBattleGuerrillaInfo& info) {
  dragon = info.Guerrilla->Dragon();
  rate = info.Guerrilla->Rate;
  ShowDragon();
  ShowUserDragon();
  guerrillaBgObject->SetActive(true);
  normalBgObject->SetActive(false);
  guerrillaAmountLabel->SetText(Format(
      "残り [ffff00]{0:#,0} / {1:#,0} 体[-]",
      info.RemainAmount ? Extentions::ToCommaString(*info.RemainAmount) : std::string(), info.Guerrilla->Amount));
  viewPickUp(false);
}

void EncountDragonListCtrl::ShowDragon() {
  const Rec<Beast> beast = dragon->Beast();
  nameLabel->SetText(beast->Label);
  costLabel->SetText(Extentions::ToCommaString(beast->Cost));
  incidenseLabel->SetText(std::to_string(rate));
  // A dragon without a start date never carries the badge.
  newBadge->SetActive(dragon->StartAt && dragon->StartAt->AddDays(NEW_DAYS) > Times::Now());
  raritySprite->SetSprite(Format("beast_rarity_r{0}", beast->Rarity));
  LoadIcon();
}

// ShowDragon() doesn't await this, so the texts appear without waiting for the picture.
Routine EncountDragonListCtrl::LoadIcon() {
  co_await ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(dragon->Beast()), BEAST_PING_TYPE::Combined),
                                             iconTexture);
}

void EncountDragonListCtrl::ShowUserDragon() {
  const Rec<UserDragon> mine =
      UserDragon::First([id = dragon->Id](const UserDragon& row) { return row.DragonId == id; });
  const bool ultraRare = dragon->Beast() && dragon->Beast()->IsUltraRare();
  // Without a record of the player's own, the dragon's base drop rate is shown, and the HP and
  // level widgets stay as the prefab has them.
  if (!mine) return dropLabel->SetText(DropRateTexts::Shown(dragon->DropRate, ultraRare) + "%");
  // A record can exist before the first battle. HP and level are then masked and the bar is full,
  // but the drop rate below still comes from the player's record.
  if (mine->BattleCount < 1) {
    hpLabel->SetText("??? / ???");
    hpBar->SetValue(1);
    lvLabel->SetText("??");
  } else {
    hpLabel->SetText(Format("{0:#,0} / {1:#,0}", mine->HpLeft(), mine->MaxHp));
    hpBar->SetValue(mine->MaxHp > 0 ? static_cast<float>(mine->HpLeft()) / static_cast<float>(mine->MaxHp) : 0);
    lvLabel->SetText(std::to_string(mine->Level));
  }
  // A rate of 12.3 reads "12.3%" for an ultra-rare dragon and "12%" for another.
  dropLabel->SetText(DropRateTexts::Shown(mine->DropRate, ultraRare) + "%");
}

// Sets both groups of objects and the label colour in either case, so the result doesn't depend on
// how the prefab was saved.
void EncountDragonListCtrl::viewPickUp(bool pickup) {
  for (const auto& object : pickupObjects) object->SetActive(pickup);
  for (const auto& object : notPickupObjects) object->SetActive(!pickup);
  for (const auto& label : pickupLabels) label->SetColor(pickup ? PICKUP_COLOR : Color::White());
}

void EncountDragonPatternPopup::Init(Params param) {
  // Not awaited: the banner is updated without waiting for the server's answer.
  build(param);
  bannerCtrl->UpdateBanner();
}

Routine EncountDragonPatternPopup::build(Params param) {
  const std::int64_t mapId = ArgsOf<EncountDragonPatternPopup>(param).mapId;
  // Hidden until the answer and the map have passed their checks, so no half-filled popup shows.
  rootObject->SetActive(false);
  const Data answer = co_await DragonBattleApi::ActiveDragons(mapId);
  if (ApiCommon::HasError(answer)) {
    PopupManager::DestroyPopup(Object());
    co_return;
  }
  const Rec<DragonBattleMap> map = DragonBattleMap::Find(mapId);
  // Taken after the answer has arrived, and used for the map's term, the dragons' terms and the
  // rates alike, so that all rows agree on one moment.
  const DateTime now = Times::Now();
  // The root stays hidden here; closing in on the map page is left to the dialog's callback, which
  // forces that page to be entered anew.
  if (!map || !EventTerm::InTerm(*map, now)) {
    KsDialogManager::ShowDialog(
        AREA_CLOSED, [] { PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::ForcePage}); });
    co_return;
  }
  rootObject->SetActive(true);
  mapNameLabel->SetText(map->Label);

  // Keeps the guerrillas of this map that have some left. The rows and the sum below read
  // info.Guerrilla without a check and rely on this filter.
  const std::vector<DragonBattleGuerrillaInfo> infos =
      Seq::Where(ApiCommon::GetGuerrillaInfos(answer), [mapId](const DragonBattleGuerrillaInfo& info) {
        return info.Guerrilla && info.RemainAmount && *info.RemainAmount > 0 &&
               info.Guerrilla->DragonBattleMapId == mapId;
      });
  const auto guerrillaRow = [this, infos](std::size_t index) {
    const Ref<EncountDragonListCtrl> row = listEncountDragonCtrlPrefab.Instantiate<EncountDragonListCtrl>(gridRoot);
    row->Init(infos[index]);
    // The leading 1 puts guerrillas ahead of the patterns' 2 when sorted by name: "10003" comes
    // before "20000".
    row->Object()->SetName(Format("1{0:0000}", index));
  };
  co_await Ended(RowFeed::Fill(this, infos.size(), MAX_ROWS, "The guerrilla dragons", guerrillaRow));

  const Rec<DragonBattleMapSchedule> schedule = map->CurrentSchedule();
  const Rec<DragonBattleEncountPatternGroup> group = schedule ? schedule->DragonBattleEncountPatternGroup() : nullptr;
  // Without a current schedule or its group, the popup ends with the guerrilla rows alone.
  if (!group) co_return;
  mapPatternLabel->SetText(Format("{0}[FFFF80] {1}[-]", schedule->Label, map->GetTermLabel()));
  const RecList<DragonBattleEncountPattern> inTerm =
      Seq::Where(group->DragonBattleEncountPatterns(), [now](const Rec<DragonBattleEncountPattern>& pattern) {
        // The sort key and the rows read the dragon and its beast without a check, so patterns
        // lacking either must be dropped here.
        return pattern->Dragon() && pattern->Dragon()->Beast() && EventTerm::InTerm(*pattern->Dragon(), now);
      });
  const RecList<DragonBattleEncountPattern> ordered =
      Seq::Sorted(inTerm, [](const Rec<DragonBattleEncountPattern>& a, const Rec<DragonBattleEncountPattern>& b) {
        // Highest weight first, then rarity, then cost: (30, 4, 20) comes before (30, 4, 15), and
        // both before (10, 5, 25).
        const auto key = [](const Rec<DragonBattleEncountPattern>& pattern) {
          const Rec<Beast> beast = pattern->Dragon()->Beast();
          return std::make_tuple(pattern->Weight, beast->Rarity, beast->Cost);
        };
        return key(a) > key(b);
      });
  // Guerrillas that have run out were filtered away above and add nothing. Two that remain, with
  // rates 5 and 10, give 15.
  const int guerrillaRateSum =
      Seq::Sum(infos, [](const DragonBattleGuerrillaInfo& info) { return info.Guerrilla->Rate; });
  const auto patternRow = [this, now, ordered, guerrillaRateSum](std::size_t index) {
    const Ref<EncountDragonListCtrl> row = listEncountDragonCtrlPrefab.Instantiate<EncountDragonListCtrl>(gridRoot);
    row->Init(now, ordered[index], guerrillaRateSum);
    row->Object()->SetName(Format("2{0:0000}", index));
  };
  co_await Ended(RowFeed::Fill(this, ordered.size(), MAX_ROWS, "The encounter patterns", patternRow));
}

}  // namespace olvane::DragonBattle
