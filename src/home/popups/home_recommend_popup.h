#pragma once

#include <cstddef>

#include "base/rec.h"
#include "common/makeover_popup.h"
#include "engine/content/template.h"

namespace olvane {

class Label;
class Picture;
class Table;
struct Banner;

// One recommendation: its picture, the time that its event has left, and the way there.
class HomeRecommendItemCtrl : public Component {
  COMPONENT(HomeRecommendItemCtrl, Component);

 public:
  // Removes itself when the picture cannot be had.
  Routine Init(Rec<Banner> banner);

 private:
  Routine showEventTimeLimit(Rec<Banner> banner);

  Wired<SceneObject> timeLimitRoot{this, "timeLimitRoot"};
  Wired<Label> timeLimitLabel{this, "timeLimitLabel"};
  Wired<Picture> bannerTexture{this, "bannerTexture"};
  Wired<SceneObject> buttonRoot{this, "buttonRoot"};
};

// Lists the recommendations "native_banners", and lets the player hide their button for the day.
class HomeRecommendPopup : public MakeoverPopup {
  COMPONENT(HomeRecommendPopup, MakeoverPopup);

 public:
  // Of the banners that the recommendations show.
  static constexpr std::size_t MAX_BANNERS = 20;

  void Init(Params param) override;

 private:
  Routine Open();
  Routine AddItems();
  void OnClickInvisibleCheck();

  Wired<Table> table{this, "table"};
  Wired<SceneObject> invisibleCheck{this, "invisibleCheck"};
  Template homeRecommendItemCtrlTemplate;
  RecList<Banner> banners;
};

}  // namespace olvane
