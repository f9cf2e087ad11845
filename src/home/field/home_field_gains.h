#pragma once

#include <string_view>

#include "model/core/record.h"

namespace olvane {

class HomeMonsterCtrl;
struct Item;
struct RaidSlime;

// What a defeated slime's drop adds to the field's unsent gains, held within what a player may own of penny and
// gacha points. The field owns it and shows the gains.
class HomeFieldGains {
 public:
  // What the field shows of a drop: its effect on the field, and the orbs that fly to the raid's panel.
  struct Shown {
    std::string_view effectPath;
    Rec<RaidSlime> raidSlime;
    int raidOrbs = 0;
  };

  // For every drop but AP, a reward slime's and a lottery slime's, which go to the server or to their own controls.
  Shown Gain(const HomeMonsterCtrl& monster);
  // A capture event slime's points, by the event's scale while its fever is on.
  static int CapturePoints(const HomeMonsterCtrl& monster);
  int PennyMaxAmount();
  int GachapMaxAmount();

 private:
  void GainPenny(int amount);
  void GainGachaP(int amount);
  void GainCapturePoints(const HomeMonsterCtrl& monster);
  void GainGatePoint(const HomeMonsterCtrl& monster);
  Shown GainRaidOrbs(const HomeMonsterCtrl& monster);

  Rec<Item> penny;
  Rec<Item> gachap;
};

}  // namespace olvane
