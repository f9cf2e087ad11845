/*
 * Provides two popups that take a guild name, one to rename the present guild and one to found a
 * new guild. Both run their input through CheckedName, which gives back the trimmed name, or tells
 * the player what is wrong and gives back nothing. A name that passes goes to the GuildPage found
 * in the scene, which carries out the change, and the popup closes.
 */
#include "base/format.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/string_util.h"
#include "guild/guild_page.h"
#include "model/guild/guild.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane {
namespace {

// The check uses MAX_NAME_SIZE while the message quotes MAX_FULL_WIDTH, so the two must change
// together: 20 goes with 10 full-width characters.
constexpr int MAX_NAME_SIZE = 20;
constexpr int MAX_FULL_WIDTH = 10;

// The name as the field holds it, to be sent, or why it cannot be a guild's name.
std::optional<std::string> CheckedName(const Input& field) {
  // Trimmed before the test, so a name made only of spaces counts as empty.
  const std::string name = Trim(field.Value().Typed());
  if (name.empty()) {
    KsDialogManager::ShowDialog("文字が入力されていません。");
    return std::nullopt;
  }
  if (StringUtil::IsOverwrapSize(name, MAX_NAME_SIZE)) {
    KsDialogManager::ShowDialog(Format("ギルド名が全角{0}文字を超えています。", MAX_FULL_WIDTH));
    return std::nullopt;
  }
  return name;
}

}  // namespace

// Renames the player's guild.
class ChangeGuildNamePopup : public BasePopup {
  COMPONENT(ChangeGuildNamePopup, BasePopup);

 public:
  void Init(Params param) override {
    const Rec<Guild> guild = User::Me() ? User::Me()->JoinedGuild() : nullptr;
    if (guild) nameInput->SetValue(guild->Label.Typed());
  }

  void OnClickChangeGuildName() {
    const std::optional<std::string> name = CheckedName(*nameInput);
    // CheckedName has already shown the reason, and the popup stays open for another try.
    if (!name) return;
    const Rec<Guild> guild = User::Me() ? User::Me()->JoinedGuild() : nullptr;
    // The guild is looked up again instead of being kept from Init, so the comparison is with its
    // present name. An unchanged name closes the popup without a rename.
    if (guild && *name == guild->Label.Typed()) return Close();
    if (const Ref<GuildPage> page = World::FindComponent<GuildPage>()) page->ChangeGuildName(*name);
    Close();
  }

 private:
  Wired<Input> nameInput{this, "nameInput"};
};

DEFINE_COMPONENT(ChangeGuildNamePopup, ACTIONS(OnClickChangeGuildName));

// Takes the name of the guild that the player founds on leaving theirs.
class MakeGuildDialogPopup : public BasePopup {
  COMPONENT(MakeGuildDialogPopup, BasePopup);

 public:
  void OnClickMakeGuild() {
    const std::optional<std::string> name = CheckedName(*nameInput);
    if (!name) return;
    if (const Ref<GuildPage> page = World::FindComponent<GuildPage>()) page->MakeGuild(*name);
    Close();
  }
  void OnClickCancel() { Close(); }

 private:
  Wired<Input> nameInput{this, "nameInput"};
};

DEFINE_COMPONENT(MakeGuildDialogPopup, ACTIONS(OnClickMakeGuild, OnClickCancel));

}  // namespace olvane
