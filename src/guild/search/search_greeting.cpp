#include "guild/search/search_greeting.h"

#include "engine/content/template.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "social/fav_actions.h"

namespace olvane::SearchGreeting {
namespace {

constexpr char HELLO_BUTTON[] = "Button/GuildHelloButton";

}  // namespace

void ShowDialog(const std::string& message, std::int64_t userId, const PlayerText& label) {
  const Ref<SceneObject> button = Template::Load(HELLO_BUTTON).Instantiate();
  KsDialogManager::ShowCustomBtnDialog(message, button, true, [userId, label] { FavActions::Hello(userId, label); });
}

}  // namespace olvane::SearchGreeting
