/*
 * Declares the card for a single rookie, used in two settings that the display type given to Init
 * tells apart. The results page makes one card per rookie found, calls Init at once with the
 * statistics, the user, the guild membership and the two button actions, and then names the row.
 * The card also keeps the player's id, which UserId hands out.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
struct GuildUser;
struct User;
struct UserRookieSearch;

// One rookie of the rookie search, with the statistics and rankings by which guilds find rookies; or the rookie that
// the scout confirmation asks about.
class RookieUserSearchItemCtrl : public Component {
  COMPONENT(RookieUserSearchItemCtrl, Component);

 public:
  NESTED_ENUM(DISPLAY_TYPE, SearchResult = 0, ConfirmScout = 1);
  using Action = std::function<void()>;
  using HeightCallback = std::function<void(float height)>;

  // The right button's action comes before the left one's: the results page passes scouting first
  // and the profile second. Both have the same type, so a swap would still compile. The height
  // callback may be left out, as the results page does.
  void Init(const Rec<UserRookieSearch>& userSearch, const Rec<User>& user, const Rec<GuildUser>& guildUser,
            DISPLAY_TYPE type, Action onClickRightButton, Action onClickLeftBtton,
            HeightCallback callbackAddFrameHight = {});
  void OnClickRight();
  void OnClickLeft();
  // Once the rookie it shows has been scouted, a result's scout button says so.
  void ShowScoutState();
  std::int64_t UserId() const { return userId; }

 private:
  // UserId() gives 0 on a card that has not been through Init.
  std::int64_t userId = 0;
  bool isResult = false;
  // The names are plain strings, which the compiler does not compare with the members: renaming a
  // member leaves its string as it was.
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> startLabel{this, "startLabel"};
  Wired<Label> lastLoginLabel{this, "lastLoginLabel"};
  Wired<Label> battleLoginLabel{this, "battleLoginLabel"};
  Wired<Label> powerLabel{this, "powerLabel"};
  Wired<Label> battlePowerLabel{this, "battlePowerLabel"};
  Wired<Label> maxAtkLabel{this, "maxAtkLabel"};
  Wired<Label> maxBuffLabel{this, "maxBuffLabel"};
  Wired<Label> buffCountLabel{this, "buffCountLabel"};
  Wired<Label> rankPowerLabel{this, "rankPowerLabel"};
  Wired<Label> rankMaxAtkLabel{this, "rankMaxAtkLabel"};
  Wired<Label> rankMaxBuffLabel{this, "rankMaxBuffLabel"};
  Wired<Label> rankBuffCountLabel{this, "rankBuffCountLabel"};
  Wired<Label> dayLabel{this, "dayLabel"};
  Wired<Label> commentLabel{this, "commentLabel"};
  Wired<Sprite> commentLabelBGSprite{this, "commentLabelBGSprite"};
  Wired<SceneObject> buttonArea{this, "buttonArea"};
  Wired<SceneObject> profileButton{this, "profileButton"};
  Wired<SceneObject> cancelButton{this, "cancelButton"};
  Wired<SceneObject> scoutButton{this, "scoutButton"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<Sprite> bGSprite{this, "bGSprite"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};

  Callback<void()> onClickRightButton{this};
  Callback<void()> onClickLeftBtton{this};
};

}  // namespace olvane
