#pragma once

#include "model/core/record.h"

namespace olvane {

// A tab of stamps. Of a shop group a guild may use only the stamps that it has obtained.
struct StampGroup : Record<StampGroup> {
  static constexpr std::int64_t SHOP_ID = 100;

  std::string Label;
  int VersionNumber = 0;
  std::optional<DateTime> PublishFrom;

  Many<struct Stamp> Stamps;

  bool IsShopGroup() const { return Id >= SHOP_ID; }
  bool IsPublished() const;

  static RecList<StampGroup> PublishedStampGroups() { return Where(&StampGroup::IsPublished); }
  static bool ShowSelectStampButton() { return !PublishedStampGroups().empty(); }
};

}  // namespace olvane
