#pragma once

#include <optional>

#include "model/home/slime.h"

namespace olvane {

// What one defeat drops.
struct SlimeDrop {
  HOME_ITEM_TYPE itemType = HOME_ITEM_TYPE::NO_ITEM;
  int itemAmount = 0;
};

// A slime that can stand on the home field: one of the player's own kinds, or an event's. The field makes its model.
struct MySlime : IModel {
  // Its kind, whose id is what the field save keeps.
  virtual Rec<olvane::Slime> Slime() const = 0;
  virtual SlimeDrop DropItem() const = 0;

  // Unless overridden, those of the player's normal slime.
  virtual std::optional<int> Exp() const;
  virtual int Ap() const;
  // What a slime of an event gives besides its drop, after the normal slime. Varies from call to call.
  int GachaP() const;
  // Among the candidates of its group.
  virtual int Weight() const { return 0; }

  virtual void Lockon(int partitionId) const {}
  // The field raises the touch block at the lock-on, and the slime's reward presentation lowers it.
  virtual bool BlocksTouchesOnLockon() const { return false; }
};

// The gains of a defeat: raised by the player's guild position, then varied by up to 5 percent.
class MySlimeBehavior {
 public:
  static int ExpRandomized(const MySlime& slime);
  static int GachapRandomized(int gachap);
  static int PennyRandomized(int penny);
};

}  // namespace olvane
