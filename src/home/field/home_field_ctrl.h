#pragma once

#include "home/field/home_behaviour.h"

namespace olvane {

// The actions of the two arrows that turn the field.
class HomeFieldCtrl : public HomeBehaviour {
  COMPONENT(HomeFieldCtrl, HomeBehaviour);

 private:
  void OnClickLeftButton();
  void OnClickRightButton();
  void AfterTurn();
};

}  // namespace olvane
