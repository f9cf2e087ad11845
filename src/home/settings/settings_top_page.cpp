// The smaller set of settings pages. Only the ways between them work: their switches and shares have no effect yet.

#include "engine/controls/table.h"
#include "home/settings/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

// The moves between these pages go through here, with no parameters and a forced refresh.
void GoSettings(std::string_view pageName) { PageManager::Go(pageName, {}, {.refreshType = REFRESH_TYPE::Force}); }

}  // namespace

// The hub of the three pages: it leads to the other two, and each of them has a handler that leads
// back.
class SettingsTopPage : public BasePage {
  COMPONENT(SettingsTopPage, BasePage);

  void OnClickGoSettingsPush() { GoSettings(ScreenOf<SettingsPushPage>::PATH); }
  void OnClickGoSettingsMigration() { GoSettings(ScreenOf<SettingsMigrationPage>::PATH); }
};
DEFINE_COMPONENT(SettingsTopPage, ACTIONS(OnClickGoSettingsPush, OnClickGoSettingsMigration));

// Its one handler is the way back to the top page.
class SettingsPushPage : public BasePage {
  COMPONENT(SettingsPushPage, BasePage);

  Routine Init(Params param) override {
    co_await Base::Init(param);
    PushHelpButton->SetActive(false);
    // Laid out last, with the base's Init finished and the help button already hidden.
    table->Reposition();
  }

  void OnClickSettingsTop() { GoSettings(ScreenOf<SettingsTopPage>::PATH); }

  Wired<SceneObject> PushHelpButton{this, "PushHelpButton"};
  Wired<Table> table{this, "table"};
};
DEFINE_COMPONENT(SettingsPushPage, ACTIONS(OnClickSettingsTop));

// Three of its handlers only raise an alert with a fixed Japanese text: password entry, password
// issue, and about the transfer. The fourth leads back to the top page.
class SettingsMigrationPage : public BasePage {
  COMPONENT(SettingsMigrationPage, BasePage);

  void OnClickInputPassword() { KsDialogManager::ShowAlertDialog("パスワード入力"); }
  void OnClickCreatePassword() { KsDialogManager::ShowAlertDialog("パスワード発行"); }
  void OnClickAboutMigration() { KsDialogManager::ShowAlertDialog("引き継ぎについて"); }
  void OnClickGoSettingTop() { GoSettings(ScreenOf<SettingsTopPage>::PATH); }
};
DEFINE_COMPONENT(SettingsMigrationPage,
                 ACTIONS(OnClickInputPassword, OnClickCreatePassword, OnClickAboutMigration, OnClickGoSettingTop));

}  // namespace olvane
