/*
 * Declares the two row components for battle results; an owner creates a row from a template and
 * then calls its Init once to fill it.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/guild_battle_reward_item.h"

namespace olvane {

class Label;
class Picture;
class Sprite;

// One item that a finished battle paid the player.
class BattleResultPresentItemCtrl : public Component {
  COMPONENT(BattleResultPresentItemCtrl, Component);

 public:
  void Init(const Rec<GuildBattleRewardItem>& reward, bool isRookieBattleBonus);
  // Public because the detail popup reads its height to grow the background behind the presents.
  Wired<Sprite> bg{this, "bg"};

 private:
  Wired<Label> presentNameLabel{this, "presentNameLabel"};
  Wired<Label> presentAmountLabel{this, "presentAmountLabel"};
  Wired<Picture> iconTexture{this, "iconTexture"};
};

// A battle of a guild's history: result, date, points, opponent and rating.
class BattleResultItemCtrl : public Component {
  COMPONENT(BattleResultItemCtrl, Component);

 public:
  // HistoryList can offer the detail button, for battles of the player's own guild; HistoryDetail
  // never does.
  enum class TYPE { HistoryList, HistoryDetail };
  // The height that each rule line after the first adds to elmRule.
  static constexpr int RULE_HEIGHT = 30;

  // Without a rating the default rating label stays as it is and no number is written.
  void Init(const Rec<GuildBattleHistory>& history, const RecList<GuildBattleRewardItem>& rewards, TYPE type,
            std::optional<int> rating);
  void OnClickDetail();
  const Rec<GuildBattleHistory>& History() const { return GBH; }
  Wired<Sprite> BG{this, "BG"};

 private:
  Wired<Sprite> BattleResultIcon{this, "BattleResultIcon"};
  Wired<Label> BattleEnemyName{this, "BattleEnemyName"};
  Wired<Label> BattleMyPoint{this, "BattleMyPoint"};
  Wired<Label> BattleEnemyPoint{this, "BattleEnemyPoint"};
  Wired<Label> BattleTitle{this, "BattleTitle"};
  Wired<Label> ruleLabel{this, "ruleLabel"};
  Wired<Label> myRatingLabel{this, "myRatingLabel"};
  Wired<SceneObject> ratingDefaultLabel{this, "ratingDefaultLabel"};
  Wired<SceneObject> detailButton{this, "detailButton"};
  Wired<SceneObject> Labels{this, "Labels"};
  Wired<Sprite> elmRule{this, "elmRule"};
  Wired<SceneObject> ruleTitle{this, "ruleTitle"};

  // Set by Init together with the rewards below and passed on unchanged by OnClickDetail.
  Rec<GuildBattleHistory> GBH;
  RecList<GuildBattleRewardItem> rewards;
};

}  // namespace olvane
