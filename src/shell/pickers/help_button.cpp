/*
 * Turns a press of a help button into a web popup: the kind held in `mType` picks a path, which is
 * joined to the site's base address and passed to the popup as its `urlString`.
 */
#include "engine/controls/button.h"
#include "framework/web_page_urls.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {

// Opens a page of the game's web site in a popup: <Button style="help" class="HelpButton" mType="CARD_EVOL"/>.
class HelpButton : public Button {
  COMPONENT(HelpButton, Button);

  NESTED_ENUM(HELP_TYPE, CARD_POWERUP, CARD_EVOL, CARD_BURST, CARD_INHERIT, MISSION_LIST, MISSION_GET, CARD_DICTIONARY,
              SKILL_DICTIONARY);

  static std::string BASE_URL() { return KsConst::WebPageUrl("site"); }

  std::string CreateURLString() const {
    switch (mType) {
      case HELP_TYPE::CARD_POWERUP: return BASE_URL() + "/news-release";
      case HELP_TYPE::CARD_EVOL: return BASE_URL() + "/service-information";
      case HELP_TYPE::CARD_BURST: return BASE_URL() + "/about-us";
      case HELP_TYPE::CARD_INHERIT:
      case HELP_TYPE::MISSION_LIST:
      case HELP_TYPE::MISSION_GET:
      case HELP_TYPE::CARD_DICTIONARY:
      case HELP_TYPE::SKILL_DICTIONARY: return BASE_URL() + "/recruit";
    }
    // Reached only if `mType` holds a number outside the named kinds, since each named one returns
    // above.
    return BASE_URL();
  }

  void Activate() override {
    PopupManager::CreatePopup<WebViewPopup>({.urlString = CreateURLString()});
    Base::Activate();
  }

  // A button whose layout sets no `mType` keeps this kind and so opens "/recruit".
  HELP_TYPE mType = HELP_TYPE::CARD_INHERIT;
};

DEFINE_COMPONENT(HelpButton, FIELDS(mType));

}  // namespace olvane
