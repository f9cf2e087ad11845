#pragma once

#include <functional>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "guild/search/guild_search_top_page.h"

namespace olvane {

class Button;
class Label;
class Picture;
class Sprite;
struct Guild;

// What the row of a listed guild and the card of the player's own guild share: the guild's figures, its wishes and
// its appeal, with a background that grows with the appeal.
class GuildSearchCard : public Component {
  COMPONENT(GuildSearchCard, Component);

 public:
  using EXECUTE_MODE = GuildSearchTopPage::EXECUTE_MODE;

  void OnClickGuildInfoButton();

 protected:
  // Everything but the join buttons; the leader's face loads as a routine of `host`.
  void ShowGuild(const Rec<Guild>& guild, bool isShowInfoButton, bool isCenterApplyButton, bool loadOnManager);

  Wired<Label> GuildName{this, "GuildName"};
  Wired<Label> GradeLabel{this, "GradeLabel"};
  Wired<Label> MemberAmount{this, "MemberAmount"};
  Wired<Label> ratingLabel{this, "ratingLabel"};
  Wired<Label> AverageLevel{this, "AverageLevel"};
  Wired<Label> firstRecruitFirstLabel{this, "firstRecruitFirstLabel"};
  Wired<Label> firstRecruitSecondLabel{this, "firstRecruitSecondLabel"};
  Wired<Label> secondRecruitFirstLabel{this, "secondRecruitFirstLabel"};
  Wired<Label> secondRecruitSecondLabel{this, "secondRecruitSecondLabel"};
  Wired<Label> firstMoodLabel{this, "firstMoodLabel"};
  Wired<Label> secondMoodLabel{this, "secondMoodLabel"};
  Wired<Label> multiMemberLabel{this, "multiMemberLabel"};
  Wired<Label> CommentLabel{this, "CommentLabel"};
  Wired<Label> RecentResultlLabel{this, "RecentResultlLabel"};
  Wired<Label> AverageJoinLabel{this, "AverageJoinLabel"};
  Wired<Sprite> commentLabelBGSprite{this, "commentLabelBGSprite"};
  Wired<Sprite> bGSprite{this, "bGSprite"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<Picture> IconTexture{this, "IconTexture"};
  Wired<SceneObject> GuildInfoButton{this, "GuildInfoButton"};
  Wired<SceneObject> BottomButtons{this, "BottomButtons"};
  Wired<SceneObject> SearchButtons{this, "SearchButtons"};
  Wired<SceneObject> ApplyButton{this, "ApplyButton"};

  EXECUTE_MODE _execMode = EXECUTE_MODE::search;
  std::int64_t shownGuildId = 0;
};

// One guild of the results page, with the buttons of its mode: apply, or accept and deny an invitation.
class GuildSearchItem : public GuildSearchCard {
  COMPONENT(GuildSearchItem, GuildSearchCard);

 public:
  using OnApply = std::function<void(Rec<Guild>)>;

  void Init(const Rec<Guild>& guild, EXECUTE_MODE mode, OnApply onClickApplyBtn, bool isShowInfoButton,
            bool isCenterApplyButton);
  void PushApplyButton();
  // The guild that the row shows.
  const Rec<Guild>& Shown() const { return _guild; }
  // Once the player has joined a guild, its row under `list` counts them among its members, as the answer left it.
  static void ShowJoined(SceneObject& list, std::int64_t guildId);
  void OnClickApprove();
  void OnClickDeny();

 private:
  void Deny();

  Wired<SceneObject> ApplyButtons{this, "ApplyButtons"};
  Wired<SceneObject> ScoutButtons{this, "ScoutButtons"};
  Wired<SceneObject> JoinButton{this, "JoinButton"};

  Rec<Guild> _guild;
  Callback<void(Rec<Guild>)> _onClickApplyBtn{this};
};

// The card of the player's own guild on the top page, with the buttons that edit and withdraw its recruitment.
class InfoGuildSearchItem : public GuildSearchCard {
  COMPONENT(InfoGuildSearchItem, GuildSearchCard);

 public:
  void Init(const Rec<Guild>& guild, EXECUTE_MODE mode, bool isShowInfoButton, bool isCenterApplyButton);
  void OnClickRecruit();
  void DelegateRegistMyGuild();
  // For a viewer without the master's role.
  void hideButtonMember();

 private:
  Routine Withdraw();
};

}  // namespace olvane
