#pragma once

#include "shell/pages/base_page.h"

namespace olvane {

// A page with the guild's background and music.
class GuildBasePage : public BasePage {
  COMPONENT(GuildBasePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::Guild; }
  std::string bgm() const override { return BgmNames::GuildTop; }
};

}  // namespace olvane
