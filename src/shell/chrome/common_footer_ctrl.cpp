#include "shell/chrome/common_footer_ctrl.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/gacha/gacha.h"
#include "model/guild/guild_letter.h"
#include "model/guild/guild_message.h"
#include "model/guild/my_guilds_api.h"
#include "model/masters/global_setting.h"
#include "model/social/letter.h"
#include "model/social/user_letter.h"
#include "shell/application/application_util.h"
#include "shell/pages/page_manager.h"
#include "shell/pages/page_roles.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/web_view_manager.h"

namespace olvane {
namespace {

constexpr char HOME_PAGE[] = "Prefab/Page/HomeQuestPage";
constexpr char UPPER_DATE_FORMAT[] = "M/d";
constexpr char LOWER_DATE_FORMAT[] = "H:m";

constexpr std::array unitPages{
    "Prefab/Page/PowerupTopPage",           "Prefab/Page/DeckPage",
    "Prefab/Page/GridDeckCardPage",         "Prefab/Page/GridDeckBeastPage",
    "Prefab/Page/SelectSkillPage",          "Prefab/Page/PowerupPage",
    "Prefab/Page/GridPowerupCardBasePage",  "Prefab/Page/GridPowerupCardFeedPage",
    "Prefab/Page/GridEvolCardPage",         "Prefab/Page/GridBurstCardPage",
    "Prefab/Page/GridInheritCardPage",      "Prefab/Page/GridInheritFeedPage",
    "Prefab/Page/GridSelectSellPage",       "Prefab/Page/DictionaryCardPage",
    "Prefab/Page/GridPowerupBeastBasePage", "Prefab/Page/GridPowerupBeastFeedPage",
};
constexpr std::array guildPages{
    "Prefab/Page/GuildPage",          "Prefab/Page/PositionPage",         "Prefab/Page/GuildBattleHistoryPage",
    "Prefab/Page/GuildBattleLogPage", "Prefab/Page/GuildSearchTopPage",   "Prefab/Page/GuildSearchPage",
    "Prefab/Page/UserSearchPage",     "Prefab/Page/SelectDecorationPage",
};

PerRun<Ref<CommonFooterCtrl>> instance;
PerRun<bool> _isBackPageForceInitOnce;

bool IsGuildArea(const std::string& pageName, const Params& param) {
  if (pageName != "Prefab/Page/WebViewPage") return std::ranges::count(guildPages, pageName) > 0;
  const std::string url = param.GetValueOrDefault(KsConst::WEB_PAGE_PARAM_URL_STRING, "");
  return Contains(url, KsConst::WEB_PAGE_URL_GUILD_SHOP()) || Contains(url, KsConst::WEB_PAGE_URL_OPERATION());
}

bool HasUnreadTalk() {
  const Rec<UserLetter> hello = UserLetter::First(&UserLetter::IsHello);
  const Rec<GuildLetter> talk = GuildLetter::First(&GuildLetter::IsTalk);
  return (hello && Letter::IsUnRead(hello)) || (talk && Letter::IsUnRead(talk));
}

void GoArea(std::string_view pageName) {
  PageManager::GoScene("01_Home", pageName, {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

void RefuseBack() { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

}  // namespace

DEFINE_COMPONENT(CommonFooterCtrl,
                 ACTIONS(OnClickBack, OnClickHomeQuest, OnClickGacha, OnClickPowerup, OnClickGuild, OnClickHomeTalk));

Ref<CommonFooterCtrl> CommonFooterCtrl::INSTANCE() { return *instance; }

void CommonFooterCtrl::Awake() { *instance = this; }

void CommonFooterCtrl::Start() {
  if (TutorialManager::NowTutorial()) return;
  if (homeTalkButton->ActiveSelf()) checkHomeMenuBadge();
  changeGachaButtonFromCollabo();
}

void CommonFooterCtrl::Show() {
  if (INSTANCE()) INSTANCE()->ShowInPlace();
}

void CommonFooterCtrl::Hide() {
  if (INSTANCE()) INSTANCE()->SetActive(false);
}

void CommonFooterCtrl::ShowAnimation(float duration) {
  if (INSTANCE()) INSTANCE()->SlideIn(duration);
}

void CommonFooterCtrl::HideAnimation(float duration) {
  if (INSTANCE()) INSTANCE()->SlideOut(duration);
}

void CommonFooterCtrl::SetBackButtonDisabled() { SetBackButtonDisabledForInitAfter(PageManager::CurrentPageName()); }

void CommonFooterCtrl::SetBackButtonEnabled() {
  if (INSTANCE()) INSTANCE()->ShowBackButton(PageManager::CanGoBack(), PageManager::CurrentPageName());
}

void CommonFooterCtrl::SetBackButtonDisabledForInitAfter(std::string_view nextPageName) {
  if (INSTANCE()) INSTANCE()->ShowBackButton(false, nextPageName);
}

// The disabled look lies under the button. At home the talk button has their place.
void CommonFooterCtrl::ShowBackButton(bool canGoBack, std::string_view pageName) {
  backButton->SetActive(canGoBack);
  backButtonDisable->SetActive(Template::NormalizePath(pageName) != HOME_PAGE);
}

void CommonFooterCtrl::CheckStayPage(std::string_view nextPageName, const Params& param) {
  const Ref<CommonFooterCtrl> footer = INSTANCE();
  if (!footer) return;
  const std::string pageName = Template::NormalizePath(nextPageName);
  footer->LightHomeStay->SetActive(pageName == HOME_PAGE);
  footer->homeTalkButton->SetActive(pageName == HOME_PAGE);
  footer->LightGachaStay->SetActive(pageName == "Prefab/Page/GachaPage");
  footer->LightUnitStay->SetActive(std::ranges::count(unitPages, pageName) > 0);
  footer->LightGuildStay->SetActive(IsGuildArea(pageName, param));
  SetBackButtonDisabledForInitAfter(pageName);
}

void CommonFooterCtrl::SetBackPageForceInitOnce() { *_isBackPageForceInitOnce = true; }
void CommonFooterCtrl::ResetBackPageForceInitOnce() { *_isBackPageForceInitOnce = false; }

void CommonFooterCtrl::Back() { INSTANCE() ? INSTANCE()->OnClickBack() : RefuseBack(); }

void CommonFooterCtrl::OnClickBack() {
  if (!backButton->ActiveSelf() || TutorialManager::NowTutorial()) return RefuseBack();
  if (WebViewManager::GoBackCurrentPageWebView()) return;
  const bool rebuilds = std::exchange(*_isBackPageForceInitOnce, false);
  PageManager::Back({}, rebuilds ? REFRESH_TYPE::Force : REFRESH_TYPE::None);
}

void CommonFooterCtrl::OnClickHomeQuest() { PageManager::GoHome(); }
void CommonFooterCtrl::OnClickGacha() { GoArea("Page/GachaPage"); }
void CommonFooterCtrl::OnClickPowerup() { GoArea("Page/PowerupTopPage"); }
void CommonFooterCtrl::OnClickGuild() { GoArea("Page/GuildPage"); }

void CommonFooterCtrl::OnClickHomeTalk() {
  IHomePage* home = FindHomePage();
  if (home && home->IsUIActionBlock()) return;
  MyGuildsApi::GuildMessages(0, GlobalSetting::First()->MaxTalkCount, [](const Data& answer) {
    PopupManager::CreatePopup("HomeQuest/Popup/HomeTalkPopup",
                              {{"guildMessages", answer["messages"].AsList<GuildMessage>()},
                               {"guildStampIds", answer["guild_stamp_ids"].As<std::vector<int>>()}});
  });
}

Routine CommonFooterCtrl::checkHomeMenuBadge() {
  while (true) {
    homeMenuBadge->SetActive(HasUnreadTalk());
    co_await Seconds(1);
  }
}

Routine CommonFooterCtrl::changeGachaButtonFromCollabo() {
  while (true) {
    if (buttonGacha->ActiveInHierarchy()) ShowGachaButton();
    co_await Seconds(1);
  }
}

void CommonFooterCtrl::ShowGachaButton() {
  const Rec<Gacha> collabo = Gacha::GetCollaboGacha();
  const Rec<Gacha> special = collabo ? collabo : Gacha::GetAnniversaryGacha();
  buttonGachaIcon->SetActive(!special);
  buttonCollaboGachaIcon->SetActive(collabo != nullptr);
  buttonAnniversaryGachaIcon->SetActive(special && !collabo);

  const bool showsBalloon = special && Scenes::ActiveName() == "HomeQuest";
  gachaBalloonRoot->SetActive(showsBalloon);
  if (!showsBalloon) return;
  const DateTime end = special->EndAt.value();
  gachaBalloonUpperLabel->SetText(end.ToString(UPPER_DATE_FORMAT));
  gachaBalloonLowerLabel->SetText(end.ToString(LOWER_DATE_FORMAT) + "まで");
}

}  // namespace olvane
