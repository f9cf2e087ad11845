#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
class Widget;

namespace RegionBattle {

struct GuildRegionBattleUnionMessage;

// One message of a union's talk: the sender, the sender's guild, when, and the text or the stamp.
class GuildRegionBattleUnionChatListItemCtrl : public Component {
  COMPONENT(GuildRegionBattleUnionChatListItemCtrl, Component);

 public:
  static constexpr int PADDING_MESSAGE_HEIGHT = 60;

  void Init(const Rec<GuildRegionBattleUnionMessage>& message);
  float GetHeight() const;
  // The message that the row shows; null before `Init`.
  const Rec<GuildRegionBattleUnionMessage>& Message() const { return unionMessage; }

  void OnClickMemberInfoButton();

 private:
  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<Sprite> messageBGSprite{this, "messageBGSprite"};
  Wired<Picture> userThumb{this, "userThumb"};
  Wired<Widget> messageRootWidget{this, "messageRootWidget"};
  Wired<Picture> stampImage{this, "stampImage"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Rec<GuildRegionBattleUnionMessage> unionMessage;
};

}  // namespace RegionBattle
}  // namespace olvane
