#pragma once

#include "home/home_quest_component_base.h"

namespace olvane {

class HomeDozuzuCtrl;

// Has the guide announce what the player's monthly packs have brought today.
class MonthlyPackManager : public HomeQuestComponentBase {
  COMPONENT(MonthlyPackManager, HomeQuestComponentBase);

 public:
  using HomeQuestComponentBase::Init;
  void Init(const Ref<HomeDozuzuCtrl>& guide) { dozuzu = guide; }
  Routine AfterInit(Rec<HomeApi::InitAnswer> home) override;

 private:
  void playDozuzu(std::int64_t packId);

  Ref<HomeDozuzuCtrl> dozuzu;
};

}  // namespace olvane
