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
struct UserSearch;

// What a row of the player search and the card of the player's own registration share: the registration's wishes,
// the comment with a background that grows with it, the leader orb and the buttons.
class UserSearchCard : public Component {
  COMPONENT(UserSearchCard, Component);

 public:
  NESTED_ENUM(DISPLAY_TYPE, SearchResult = 0, ConfirmScout = 1);
  using Action = std::function<void()>;

  void OnClickDecide();
  void OnClickCancel();

 protected:
  // An absent registration shows no wishes; an absent membership no leader frame.
  void ShowRegistration(const Rec<UserSearch>& registration, const Rec<User>& user, const Rec<GuildUser>& member);
  void SetActions(Action decide, Action cancel);

  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Label> servePLabel{this, "servePLabel"};
  Wired<Label> battleRateLabel{this, "battleRateLabel"};
  Wired<Label> appealLabel1{this, "appealLabel1"};
  Wired<Label> appealLabel2{this, "appealLabel2"};
  Wired<Label> moodsLabel1{this, "moodsLabel1"};
  Wired<Label> moodsLabel2{this, "moodsLabel2"};
  Wired<Label> commentLabel{this, "commentLabel"};
  Wired<Sprite> commentLabelBGSprite{this, "commentLabelBGSprite"};
  Wired<Label> firstRecruitFirstLabel{this, "firstRecruitFirstLabel"};
  Wired<Label> firstRecruitSecondLabel{this, "firstRecruitSecondLabel"};
  Wired<Label> secondRecruitLabel{this, "secondRecruitLabel"};
  Wired<Label> multiMemberLabel{this, "multiMemberLabel"};
  Wired<Label> joinBattleFirstLabel{this, "joinBattleFirstLabel"};
  Wired<Label> joinBattleSecondLabel{this, "joinBattleSecondLabel"};
  Wired<Label> joinBattleThirdLabel{this, "joinBattleThirdLabel"};
  Wired<SceneObject> buttonArea{this, "buttonArea"};
  Wired<SceneObject> profileButton{this, "profileButton"};
  Wired<SceneObject> scoutButton{this, "scoutButton"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<Sprite> bGSprite{this, "bGSprite"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};

  Callback<void()> onClickDecide{this};
  Callback<void()> onClickCancel{this};
};

// One registered player of the player search, or the player that the scout confirmation asks about.
class UserSearchItemCtrl : public UserSearchCard {
  COMPONENT(UserSearchItemCtrl, UserSearchCard);

 public:
  using HeightCallback = std::function<void(float height)>;

  void Init(const Rec<UserSearch>& userSearch, const Rec<User>& user, const Rec<GuildUser>& guildUser,
            DISPLAY_TYPE type, Action onClickDecide, Action onClickCancel, HeightCallback callbackAddFrameHight = {});
  // Once the player it shows has been scouted, a result's scout button says so.
  void ShowScoutState();
  // The player that it shows.
  std::int64_t UserId() const { return userId; }

 private:
  std::int64_t userId = 0;
  bool isResult = false;
  Wired<Label> lastLoginLabel{this, "lastLoginLabel"};
  Wired<SceneObject> cancelButton{this, "cancelButton"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
};

// The player's own registration on the top page, with the rookie's statistics while the player is one.
class InfoUserSearchItemCtrl : public UserSearchCard {
  COMPONENT(InfoUserSearchItemCtrl, UserSearchCard);

 public:
  void Init(DISPLAY_TYPE type, Action onClickDecide, Action onClickCancel);

 private:
  void ShowRookie(const Rec<User>& me, const Rec<GuildUser>& member);

  Wired<SceneObject> rookieUI{this, "rookieUI"};
  Wired<SceneObject> commonUI{this, "commonUI"};
  Wired<SceneObject> underUI{this, "underUI"};
  Wired<Label> rookiepowerLabel{this, "rookiepowerLabel"};
  Wired<Label> rookiebattlePowerLabel{this, "rookiebattlePowerLabel"};
  Wired<Label> rookiemaxAtkLabel{this, "rookiemaxAtkLabel"};
  Wired<Label> rookiemaxBuffLabel{this, "rookiemaxBuffLabel"};
  Wired<Label> rookiebuffCountLabel{this, "rookiebuffCountLabel"};
  Wired<Label> rankPowerLabel{this, "rankPowerLabel"};
  Wired<Label> rankMaxAtkLabel{this, "rankMaxAtkLabel"};
  Wired<Label> rankMaxBuffLabel{this, "rankMaxBuffLabel"};
  Wired<Label> rankBuffCountLabel{this, "rankBuffCountLabel"};
  Wired<Label> rookieStartLabel{this, "rookieStartLabel"};
  Wired<Label> rookieBattleRateLabel{this, "rookieBattleRateLabel"};
  Wired<Label> rookieDayLabel{this, "rookieDayLabel"};
};

}  // namespace olvane
