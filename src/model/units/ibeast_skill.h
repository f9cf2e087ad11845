#pragma once

#include "model/core/record.h"
#include "model/masters/publish_term.h"
#include "model/units/resonance.h"

namespace olvane {

// A dragon break (`Heart`) or a sub break (`Subbreak`): the columns and rules that the two masters share.
struct IBeastSkill : IModel, Resonance {
  std::string Label;
  std::string Text;
  std::string Tag;  // tags joined by ":"
  std::string FlavorTextBoot;
  std::string FlavorTextFire;
  std::string FlavorTextPopup;
  std::string TextForKing;  // replaces FlavorTextPopup against a Vuvevu king
  int MaxLevel = 0;
  int LabelTextureVersionNumber = 0;
  std::optional<DateTime> PublishAt;

  bool IsPublishing() const { return PublishTerm::IsPublished(PublishAt); }
};

}  // namespace olvane
