#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Input;
class Label;
class Sprite;
class Table;
struct GuildMessage;
struct Stamp;

// The guild's chat in the footer during a battle: each message in a bubble, the player's own on their side, the
// newest on top, with a badge for what arrived unseen. A message sent shows once the channel brings it back.
class ChatLogCtrl : public GuildBattleCtrlBase {
  COMPONENT(ChatLogCtrl, GuildBattleCtrlBase);

 public:
  static constexpr float MIN_FRAME_HIGHT = 130;

  void Init() override;
  void AlwaysUpdate() override;
  void ShowChatMessage(const Rec<GuildMessage>& message);
  void Stretch();
  void ShowChat();
  void SendChatMessage() { sendMessageImpl(nullptr); }
  void OnClickShowStamps();
  void OnPostStamp(const Rec<Stamp>& stamp) { sendMessageImpl(stamp); }

  Template ChatContentTemplate;

 private:
  void Awake() override;
  void setContent(const Ref<SceneObject>& content, const Rec<GuildMessage>& message, int textHeight);
  Routine sendMessageImpl(Rec<Stamp> stamp);

  Wired<Label> CalcMessageHeightLabel{this, "CalcMessageHeightLabel"};
  Wired<Input> chatInput{this, "chatInput"};
  Wired<Table> Table{this, "ChatLogTable"};
  Wired<SceneObject> ChatLogBadge{this, "ChatLogBadge"};
  Wired<Sprite> BG{this, "ChatBG"};
  Wired<SceneObject> stampButton{this, "stampButton"};
  std::int64_t lastIndex = 0;
};

}  // namespace olvane
