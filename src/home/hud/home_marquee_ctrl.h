#pragma once

#include "home/home_quest_component_base.h"

namespace olvane {

class Label;
struct GuildMessage;

// The ticker that runs the guild chat's newest message across the home screen, once on each device.
class HomeMarqueeCtrl : public HomeQuestComponentBase {
  COMPONENT(HomeMarqueeCtrl, HomeQuestComponentBase);

 public:
  Routine AfterInit(Rec<HomeApi::InitAnswer> home) override;
  void PostSync(const Data& data) override;

 private:
  void MarqueeMessage(const RecList<GuildMessage>& messages);
  Routine playMarqueeImpl();
  void updateMessageText();

  Wired<SceneObject> marquee{this, "marquee"};
  Wired<Label> messageText{this, "marqueeText"};
  Rec<GuildMessage> nextMessage;
  bool isPlayMarquee = false;
};

}  // namespace olvane
