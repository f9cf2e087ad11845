#include "guildbattle/prepare/guild_battle_event_header_ctrl.h"

#include <fmt/format.h>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/guildbattle/league_grade.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleEventHeaderCtrl);

void GuildBattleEventHeaderCtrl::Init(const std::string& spriteName, DateTime startAt, DateTime endAt) {
  eventTitle->SetSprite(fmt::format("guild_battle_event_{}_logo", spriteName));
  eventDateLabel->SetText(fmt::format("開催期間 {} 〜 {}", startAt.ToString("M/d"), endAt.ToString("M/d")));
}

void GuildBattleEventHeaderCtrl::SetLeagueInfo(std::optional<std::int64_t> leagueGradeId) {
  myLeagueGradeRoot->SetActive(leagueGradeId.has_value());
  if (!leagueGradeId) return;
  // A grade that the table does not know leaves the mark as the template draws it.
  if (const Rec<LeagueGrade> grade = LeagueGrade::Find(leagueGradeId)) {
    leagueGradeSprite->SetSprite(fmt::format("no_frame_rank_{}", grade->Name));
  }
}

}  // namespace olvane
