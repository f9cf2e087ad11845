/*
 * Fills the settings page from the stored state and writes each change back. Init sets the
 * sliders, draws the switches, then grows the notification frame for the rows that apply, before
 * the tables are laid out. Device switches change NotificationManager and redraw at once; server
 * switches redraw only when NotificationSettingApi calls back. The event kind, read once in Init,
 * decides whether the event row shows, what it is called and which server setting its switch
 * changes.
 */
#include "home/settings/settings_page.h"

#include "engine/controls/slider.h"
#include "engine/controls/table.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "model/masters/global_setting.h"
#include "model/notifications/notification_setting_api.h"
#include "model/notifications/user_notification_setting.h"
#include "model/preferences/setting.h"
#include "model/store/user_monthly_pack.h"
#include "platform/bridges.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr char ON_BUTTON_SPRITE_NAME[] = "btn_on";
constexpr char OFF_BUTTON_SPRITE_NAME[] = "btn_off";
constexpr float CELL_HEIGHT = 88;
constexpr float NOTIFICATION_CELL_HEIGHT = 220;

// Capture and scout have captions of their own; any other kind falls through to the raid caption.
const char* EventCaption(NotificationSetting::KIND kind) {
  if (kind == NotificationSetting::KIND::Capture) return KsStrings::SETTING_NOTIFICATION_CAPTURE;
  if (kind == NotificationSetting::KIND::Scout) return KsStrings::SETTING_NOTIFICATION_SCOUT;
  return KsStrings::SETTING_NOTIFICATION_RAID;
}

}  // namespace

DEFINE_COMPONENT(SettingsPage,
                 ACTIONS(OnSeSliderChanged, OnBgmSliderChanged, OnClickBeforeBattleStart, OnClickBattleStart,
                         OnClickBeforeBattleEnd, OnClickBattleEnd, OnClickMaxMP, OnClickDragonGuerrilla,
                         OnClickMonthlyPack, OnClickBattleJoinNotification, OnClickCountdownPresent, OnClickHomeEvent,
                         OnClickStampSize, OnClickNativeSetting));

Routine SettingsPage::Init(Params param) {
  seSlider->SetValue(AudioManager::getSEVolume());
  bgmSlider->SetValue(AudioManager::getBGMVolume());
  // Must come before ShowSwitches and applyHiddenSprites, which both read eventKind.
  eventKind = NotificationSetting::GetCurrentEventKind();
  ShowSwitches();
  dispIosNotificationSetting();
  applyHiddenSprites();
  // The rows and heights set above stand for a frame before the tables are laid out.
  co_await NextFrame();
  notificationRows->Reposition();
  table->Reposition();
}

void SettingsPage::ShowSwitches() {
  const auto isOn = &NotificationManager::GetNotificationEnabled;
  UpdateSprite(beforeBattleStartSprite, isOn(LocalType::BeforeGuildBattleStart));
  UpdateSprite(battleStartSprite, isOn(LocalType::GuildBattleStart));
  UpdateSprite(beforeBattleEndSprite, isOn(LocalType::BeforeGuildBattleEnd));
  UpdateSprite(battleEndSprite, isOn(LocalType::GuildBattleEnd));
  UpdateSprite(maxMpSprite, isOn(LocalType::MaxMP));
  UpdateSprite(dragonGuerrillaSprite, isOn(LocalType::DragonGuerrilla));
  UpdateSprite(monthlyPackSprite, isOn(LocalType::MonthlyPack));
  UpdateSprite(battleJoinNotificationSprite, UserNotificationSetting::IsEnabled(ServerKind::BattleJoin));
  UpdateSprite(countdownPresentSprite, UserNotificationSetting::IsEnabled(ServerKind::TreasureBox));
  UpdateSprite(homeEventSprite, UserNotificationSetting::IsEnabled(eventKind));
  UpdateSprite(otherStampSizeButton, Setting::GameSetting::IsStampSizeSmall());
}

// Where the system forbids notifications, the switches give way to a button that leads to its settings.
void SettingsPage::dispIosNotificationSetting() {
  if (IOSNotification::IsNotificationPermitted()) return;
  iosNativeSettingRootObj->SetActive(true);
  // The frame gains 220, and the contents move down by as much to make room for the button. With
  // two optional rows added later, the frame grows by 220 + 2 * 88 = 396 in all.
  notificationFrame->SetHeight(notificationFrame->Size().y + NOTIFICATION_CELL_HEIGHT);
  const Ref<SceneObject> contents = notificationContentsWidget->Object();
  KsCommon::MoveDown(contents, NOTIFICATION_CELL_HEIGHT);
  notificationContentsWidget->SetAlpha(0.5f);
  // Inactive areas are included because applyHiddenSprites, which runs after this, may still
  // switch on rows whose touch areas would otherwise stay live.
  for (const Ref<TouchArea>& area : contents->GetAllInChildren<TouchArea>(Inactive::Include)) area->SetEnabled(false);
}

void SettingsPage::applyHiddenSprites() {
  if (eventKind) {
    addNotificationCellHeight(homeButtons);
    homeEventLabel->SetText(EventCaption(*eventKind));
  }
  if (UserMonthlyPack::HasValidPack()) addNotificationCellHeight(monthlyPackButtons);
  if (GlobalSetting::IsNotifyBattleJoinOpenAt()) addNotificationCellHeight(battleJoinNotificationButton);
}

// Call it once per row: each call adds 88 to the present height, even if the row was already
// active.
void SettingsPage::addNotificationCellHeight(const Ref<SceneObject>& row) {
  row->SetActive(true);
  notificationFrame->SetHeight(notificationFrame->Size().y + CELL_HEIGHT);
}

void SettingsPage::UpdateSprite(const Ref<Sprite>& sprite, bool enabled) {
  sprite->SetSprite(enabled ? ON_BUTTON_SPRITE_NAME : OFF_BUTTON_SPRITE_NAME);
}

void SettingsPage::OnSeSliderChanged() { AudioManager::saveSEVolume(seSlider->Value()); }
void SettingsPage::OnBgmSliderChanged() { AudioManager::saveBGMVolume(bgmSlider->Value()); }

// Inverts the stored value, not what the sprite shows, so the switch follows the store.
void SettingsPage::SwitchNotificationEnabled(LocalType type, const Ref<Sprite>& sprite) {
  const bool enabled = !NotificationManager::GetNotificationEnabled(type);
  NotificationManager::SetNotificationEnabled(type, enabled);
  UpdateSprite(sprite, enabled);
}

void SettingsPage::OnClickHomeEvent() {
  // With no event kind there is no setting to switch, and reading the empty optional would be
  // undefined.
  if (eventKind) SwitchOnServer(*eventKind, homeEventSprite);
}

void SettingsPage::SwitchOnServer(ServerKind kind, const Ref<Sprite>& sprite) {
  const bool enabled = !UserNotificationSetting::IsEnabled(kind);
  // The sprite may be gone when the answer comes, so the callback holds copies and no page
  // pointer, and checks the sprite before drawing.
  NotificationSettingApi::Set(kind, enabled, [kind, enabled, sprite] {
    // The capture event also has a setting on the device, which is brought into line with the
    // server's here.
    if (kind == ServerKind::Capture) NotificationManager::SetNotificationEnabled(LocalType::CaptureEvent, enabled);
    if (sprite) UpdateSprite(sprite, enabled);
  });
}

void SettingsPage::OnClickStampSize() {
  Setting::GameSetting::SetIsStampSizeSmall(!Setting::GameSetting::IsStampSizeSmall());
  UpdateSprite(otherStampSizeButton, Setting::GameSetting::IsStampSizeSmall());
}

void SettingsPage::OnClickNativeSetting() { IOSNotification::OpenAppSettingPage(); }

}  // namespace olvane
