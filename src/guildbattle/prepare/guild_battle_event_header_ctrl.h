#pragma once

#include <optional>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Sprite;

// The running event's logo and period on the prepare page, with the guild's league during a league event.
class GuildBattleEventHeaderCtrl : public Component {
  COMPONENT(GuildBattleEventHeaderCtrl, Component);

 public:
  void Init(const std::string& spriteName, DateTime startAt, DateTime endAt);
  void SetLeagueInfo(std::optional<std::int64_t> leagueGradeId);

 private:
  Wired<Sprite> eventTitle{this, "eventTitle"};
  Wired<Label> eventDateLabel{this, "eventDateLabel"};
  Wired<SceneObject> myLeagueGradeRoot{this, "myLeagueGradeRoot"};
  Wired<Sprite> leagueGradeSprite{this, "leagueGradeSprite"};
};

}  // namespace olvane
