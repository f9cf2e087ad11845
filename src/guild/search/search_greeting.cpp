/*
 * Shows a message with a greeting button and a close button, both made anew from their templates
 * for each dialog. The overload with a player's id wraps the greeting in a function and passes it
 * to the other.
 */
#include "guild/search/search_greeting.h"

#include "engine/content/template.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "social/fav_actions.h"

namespace olvane::SearchGreeting {
namespace {

constexpr char HELLO_BUTTON[] = "Button/GuildHelloButton";
constexpr char CLOSE_BUTTON[] = "Button/DialogCloseButton";

}  // namespace

void ShowDialog(const std::string& message, std::int64_t userId, const PlayerText& label) {
  // Captured by value, since the tap comes after this call has returned.
  ShowDialog(message, [userId, label] { FavActions::Hello(userId, label); });
}

void ShowDialog(const std::string& message, std::function<void()> greet) {
  KsDialogManager::ShowCustomBtnDialog(message, Template::Load(HELLO_BUTTON).Instantiate(),
                                       Template::Load(CLOSE_BUTTON).Instantiate(), std::move(greet), nullptr);
}

}  // namespace olvane::SearchGreeting
