#pragma once

#include "engine/scene/component.h"
#include "model/home/home_api.h"
#include "net/data.h"

namespace olvane {

// Something on the home screen that follows the player's numbers and the clock. The page calls its components one
// after another and without guards, so they must bear missing data.
class HomeQuestComponentBase : public Component {
  COMPONENT(HomeQuestComponentBase, Component);

 public:
  // Only for a component that the page has made from a template of its own.
  virtual void Init() {}
  // After the entry's popups, with the answer of home/init, which may be empty.
  virtual Routine AfterInit(Rec<HomeApi::InitAnswer> home);
  // The field has refreshed the player's numbers.
  virtual void Sync() {}
  // The field's gains have been sent, and this is the answer.
  virtual void PostSync(const Data& data) {}
  // Every 0.3 s, once all components have had their `AfterInit`.
  virtual void AlwaysUpdate() {}
};

}  // namespace olvane
