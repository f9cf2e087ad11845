#pragma once

#include "home/home_quest_component_base.h"

namespace olvane {

class Animator;
class HomeQuestPage;
class Label;
struct Banner;

// The button for the server's recommendations. It keeps out of the way of battles and fevers, and of a player who has
// hidden it for the day.
class HomeRecommendComponent : public HomeQuestComponentBase {
  COMPONENT(HomeRecommendComponent, HomeQuestComponentBase);

 public:
  static bool IsHiddenToday();
  static void RememberAsSeen(const RecList<Banner>& banners);

  void Init() override;
  void SetBanners(RecList<Banner> banners) { nativeBanners = std::move(banners); }
  Routine AfterInit(Rec<HomeApi::InitAnswer> home) override;
  void AlwaysUpdate() override;

 private:
  void OnClickRecommendButton();
  bool isShowButton();
  bool isInvisibleCheckButtonEnabled();
  bool hasRecommendUpdated();
  std::string unreadFirstMessage();
  Routine Appear();
  Routine Disappear();
  Routine ShowBalloon(std::string message);

  Wired<Animator> anime{this, "recommend"};
  Wired<Label> messageLabel{this, "messageLabel"};
  RecList<Banner> nativeBanners;
  Ref<HomeQuestPage> homeQuestPage;
  Routine entranceOrExit;
};

}  // namespace olvane
