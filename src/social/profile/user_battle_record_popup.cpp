/*
 * Fills the battle record popup from the summary it is opened with. `Init` stores the record and
 * `Start` draws it, so `Init` has to come first.
 */
#include "social/profile/user_battle_record_popup.h"

#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr auto TIMES = "{0}回";
// Groups the digits by thousands: 1234567 shows as 1,234,567, and zero as 0.
constexpr auto DAMAGE = "{0:###,0}";

}  // namespace

DEFINE_COMPONENT(UserBattleRecordPopup, ACTIONS(OnClose, TableReposition));

void UserBattleRecordPopup::Init(Params param) { _summary = ArgsOf<UserBattleRecordPopup>(param).summary; }

void UserBattleRecordPopup::DispPage() {
  // Without a record the labels keep the text they already have.
  if (!_summary) return;
  BattleCountLabel->SetText(Format(TIMES, _summary->AttendCount));
  StunCountLabel->SetText(Format(TIMES, _summary->StunCount));
  HeartCountLabel->SetText(Format(TIMES, _summary->HeartCount));
  FrontMaxAssaultDamageLabel->SetText(Format(DAMAGE, _summary->MaxAssaultDamage));
  FrontMaxMagicDamageLabel->SetText(Format(DAMAGE, _summary->MaxMagicDamage));
  BackCriticalCountLabel->SetText(Format(TIMES, _summary->MaxCriticalCount));
  // The back row's two damage labels take the backup and yell maxima.
  BackMaxAssaultDamageLabel->SetText(Format(DAMAGE, _summary->MaxBackupDamage));
  BackMaxMagicDamageLabel->SetText(Format(DAMAGE, _summary->MaxYell));
}

void UserBattleRecordPopup::TableReposition() { Table->Reposition(); }

}  // namespace olvane
