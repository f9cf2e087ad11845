#pragma once

#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Animator;
class Label;
class ScrollView;
class Sprite;
class Table;

// The footer of the battle: the log and the chat, one at a time, in a frame that grows with its list, and a button
// back to the top of a list scrolled far down.
class FooterCtrl : public GuildBattleCtrlBase {
  COMPONENT(FooterCtrl, GuildBattleCtrlBase);

 public:
  NESTED_ENUM(FOOTER_STATUS, BattleLog = 0, Chat = 1);
  static constexpr char KEY_BUTTON_ANIM_START[] = "ButtonAnimStart";
  static constexpr char KEY_BUTTON_ANIM_END[] = "ButtonAnimEnd";
  static constexpr float SCROLL_TOP_BUTTTON_DISPLAY_THRESHOLD_HEIGHT = 390;
  static constexpr float WAIT_TIME_BUTTON_ANIM_END = 0.15f;

  void Init() override;
  void EnableBattleLog();
  void EnableChat();
  void UpdateHeight();
  void OnClickScrollTopButton();

  // How far the list has been scrolled down from its top.
  float ScrollY() const;

  FOOTER_STATUS FooterStatus = FOOTER_STATUS::BattleLog;

 private:
  void Show(bool chat);
  Routine ScrollTopButton();
  Ref<Table> CurrentTable() const;

  Wired<SceneObject> ChatRoot{this, "ChatRoot"};
  Wired<SceneObject> BattleLogRoot{this, "BattleLogRoot"};
  Wired<Table> ChatLogTable{this, "ChatLogTable"};
  Wired<Table> BattleLogTable{this, "BattleLogTable"};
  Wired<SceneObject> TextTalkOn{this, "TextTalkOn"};
  Wired<SceneObject> TextTalkOff{this, "TextTalkOff"};
  Wired<SceneObject> TextLogOn{this, "TextLogOn"};
  Wired<SceneObject> TextLogOff{this, "TextLogOff"};
  Wired<ScrollView> scrollRootUIScrollView{this, "scrollRootUIScrollView"};
  Wired<SceneObject> scrollTopButtonObj{this, "scrollTopButtonObj"};
  Wired<Animator> scrollTopButtonAnimator{this, "scrollTopButtonObj"};
  Wired<Sprite> Frame{this, "Frame"};
  bool inited = false;
};

}  // namespace olvane
