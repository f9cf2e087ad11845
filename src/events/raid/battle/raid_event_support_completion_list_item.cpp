/*
 * Draws one row for a rescued battle whose boss is beaten and opens its detail on a tap. Init
 * keeps the record, and ShowDetailImpl uses its id to ask for the battle's result, then passes
 * both the result and the record to the detail popup.
 */
#include "events/raid/battle/raid_event_support_completion_list_item.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_event_support_completion_detail_popup.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/raid/battle/screens.h"
#include "model/core/answer.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "net/api_common.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventSupportCompletionListItem, ACTIONS(OnClickShowDetailPopup));

void RaidEventSupportCompletionListItem::Init(const Rec<Raid::DefeatedData>& defeated) {
  defeatedData = defeated;
  const Rec<RaidBoss> boss = RaidBoss::Find(defeated->RaidBossId);
  RaidRescue::LoadBossFace(defeated->RaidBossId, bossTexture);
  bossLevelNumLabel->SetText(std::to_string(defeated->Level));
  // A boss that isn't found gives an empty name; the level and the rest come from the record
  // itself.
  bossNameLabel->SetText(boss ? boss->Label : "");
  RaidRescue::LoadFace(defeated->OwnerLeaderCardId, userLeaderOrbTexture);
  userNameLabel->SetText(Format("{0}からの救援依頼", defeated->OwnerLabel));
  supportNumLabel->SetText(std::to_string(defeated->AttendCount) + "人参戦");
  comboNumLabel->SetText(std::to_string(defeated->Combo));
  magnificationRescuePoint->SetText(RaidRescue::RescueFactor(*defeated));
  supportTypeTexture->Object()->SetActive(defeated->HasGuildUser);
  // The picture is set only when the icon is shown, since a hidden icon needs none.
  if (defeated->HasGuildUser) supportTypeTexture->SetSprite("raid_icon_guild");
}

void RaidEventSupportCompletionListItem::OnClickShowDetailPopup() { ShowDetailImpl(); }

Routine RaidEventSupportCompletionListItem::ShowDetailImpl() {
  const Data answer = co_await RaidApi::BattleResult(defeatedData->Id, LoadingType::Loading);
  // After an error no popup opens and the row stays, so it can be tapped again.
  if (ApiCommon::HasError(answer)) co_return;
  PopupManager::CreatePopup<RaidEventSupportCompletionDetailPopup>(
      {.result = AnswerOf<RaidApi::BattleAnswer>(answer), .rescued = defeatedData});
}

}  // namespace olvane
