#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "events/tournament/screens.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/tournament_enum.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Params;
class Picture;
class Sprite;
class Table;

namespace TournamentBattle {

struct GuildMember;

// The popup's template; the odds are shown for a guild that the prediction shows.

// One bracket guild: its figures, its odds for each place when the prediction asks, and its members.
class GuildTournamentBattleGuildDetailPopup : public BasePopup {
  COMPONENT(GuildTournamentBattleGuildDetailPopup, BasePopup);

 public:
  static constexpr float MY_GUILD_MEMBER_ADD_Y = 470.0f;
  void Init(Params param) override;
  // The guild shown.
  std::int64_t GuildId() const { return guildId; }

 private:
  std::int64_t guildId = 0;
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> guildQualifyingRankLabel{this, "guildQualifyingRankLabel"};
  Wired<Label> guildRtLabel{this, "guildRtLabel"};
  Wired<Label> guildEventRankLabel{this, "guildEventRankLabel"};
  Wired<Label> guildSumBpLabel{this, "guildSumBpLabel"};
  Wired<Label> uildMemberCountLabel{this, "uildMemberCountLabel"};
  Wired<SceneObject> guildInfoUI{this, "guildInfoUI"};
  WiredList<Label> oddsLabels{this, "detailOdds"};
  Wired<SceneObject> memberUI{this, "memberUI"};
  Wired<Sprite> memberPanel{this, "memberPanel"};
  Wired<SceneObject> memberScroll{this, "memberScroll"};
  Wired<Table> table{this, "table"};
};

// One member of a bracket guild.
class EventTournamentBattleGuildMemberListCtrl : public Component {
  COMPONENT(EventTournamentBattleGuildMemberListCtrl, Component);

 public:
  static constexpr float ROOKIE_NAME_ADD_X = 15.0f;
  static constexpr char ROOKIE_COLOR[] = "[FFFD51]";
  static constexpr char DEFAULT_COLOR[] = "[FFFFFF]";

  void Init(const GuildMember& member, bool isMaster);

 private:
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> sumAtkDfnNameLabel{this, "sumAtkDfnNameLabel"};
  Wired<Label> guildPLabel{this, "guildPLabel"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};
  Wired<SceneObject> masterBadge{this, "masterBadge"};
  Wired<Picture> cardTexture{this, "cardTexture"};
};

}  // namespace TournamentBattle
}  // namespace olvane
