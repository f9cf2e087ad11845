/*
 * Declares the row for a beaten rescued battle, which holds its record from Init on and uses it
 * again when the tap asks for the result.
 */
#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "model/raid/battle_data.h"

namespace olvane {

class Label;
class Picture;
class Sprite;

// A rescued battle whose boss has fallen; a tap shows what it brought.
class RaidEventSupportCompletionListItem : public Component {
  COMPONENT(RaidEventSupportCompletionListItem, Component);

 public:
  // Must run before a tap is handled: the record is dereferenced both here and in ShowDetailImpl
  // without a null test.
  void Init(const Rec<Raid::DefeatedData>& defeated);
  void OnClickShowDetailPopup();
  const Rec<Raid::DefeatedData>& Defeated() const { return defeatedData; }

 private:
  Routine ShowDetailImpl();

  Wired<Picture> bossTexture{this, "bossTexture"};
  Wired<Label> bossLevelNumLabel{this, "bossLevelNumLabel"};
  Wired<Label> bossNameLabel{this, "bossNameLabel"};
  Wired<Label> magnificationRescuePoint{this, "magnificationRescuePoint"};
  Wired<Picture> userLeaderOrbTexture{this, "userLeaderOrbTexture"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> supportNumLabel{this, "supportNumLabel"};
  Wired<Label> comboNumLabel{this, "comboNumLabel"};
  Wired<Sprite> supportTypeTexture{this, "supportTypeTexture"};
  // Set by Init; supplies the id for the result request and the finder's data for the popup.
  Rec<Raid::DefeatedData> defeatedData;
};

}  // namespace olvane
