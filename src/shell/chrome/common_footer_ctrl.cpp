/*
 * Runs the bottom bar through one shared reference, which Awake sets and the static operations
 * look up. A page change goes through CheckStayPage, which lights the area and leaves the back
 * button off until SetBackButtonEnabled asks the page manager whether there is a way back. A press
 * on it is offered to the web view first and to the page history second. Two loops look once a
 * second at the unread talk and at the gacha on offer, so neither has to be announced to the
 * footer.
 */
#include "shell/chrome/common_footer_ctrl.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "deck/skills/screens.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "gacha/screens.h"
#include "guild/position/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/core/answer.h"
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
#include "shell/web/screens.h"
#include "shell/web/web_view_manager.h"
#include "social/decoration/screens.h"
#include "social/talk/screens.h"
#include "units/books/screens.h"
#include "units/grid/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr char UPPER_DATE_FORMAT[] = "M/d";
constexpr char LOWER_DATE_FORMAT[] = "H:m";

// CheckStayPage compares normalised paths with this table and the next. A new page of either area
// has to be added here, or its button stays unlit.
constexpr std::array unitPages{
    ScreenOf<PowerupTopPage>::PATH,
    ScreenOf<DeckPage>::PATH,
    ScreenOf<GridDeckCardPage>::PATH,
    ScreenOf<GridDeckBeastPage>::PATH,
    ScreenOf<SelectSkillPage>::PATH,
    ScreenOf<PowerupPage>::PATH,
    ScreenOf<GridPowerupCardBasePage>::PATH,
    ScreenOf<GridPowerupCardFeedPage>::PATH,
    ScreenOf<GridEvolCardPage>::PATH,
    ScreenOf<GridBurstCardPage>::PATH,
    ScreenOf<GridInheritCardPage>::PATH,
    ScreenOf<GridInheritFeedPage>::PATH,
    ScreenOf<GridSellPage>::PATH,
    ScreenOf<DictionaryCardPage>::PATH,
    ScreenOf<GridPowerupBeastBasePage>::PATH,
    ScreenOf<GridPowerupBeastFeedPage>::PATH,
};
constexpr std::array guildPages{
    ScreenOf<GuildPage>::PATH,          ScreenOf<PositionPage>::PATH,         ScreenOf<GuildBattleHistoryPage>::PATH,
    ScreenOf<GuildBattleLogPage>::PATH, ScreenOf<GuildSearchTopPage>::PATH,   ScreenOf<GuildSearchPage>::PATH,
    ScreenOf<UserSearchPage>::PATH,     ScreenOf<SelectDecorationPage>::PATH,
};

PerRun<Ref<CommonFooterCtrl>> instance;
PerRun<bool> _isBackPageForceInitOnce;

// The web view page serves many addresses, so its path alone tells no area. For it the URL in its
// arguments decides, and for the others the table does.
bool IsGuildArea(const std::string& pageName, const Params& param) {
  if (pageName != ScreenOf<WebViewPage>::PATH) return std::ranges::count(guildPages, pageName) > 0;
  const std::string url = ArgsOf<WebViewPage>(param).url;
  return Contains(url, KsConst::WEB_PAGE_URL_GUILD_SHOP()) || Contains(url, KsConst::WEB_PAGE_URL_OPERATION());
}

// Looks at the first hello letter and the first talk letter only. A missing one counts as read, so
// a player with neither gets no badge.
bool HasUnreadTalk() {
  const Rec<UserLetter> hello = UserLetter::First(&UserLetter::IsHello);
  const Rec<GuildLetter> talk = GuildLetter::First(&GuildLetter::IsTalk);
  return (hello && Letter::IsUnRead(hello)) || (talk && Letter::IsUnRead(talk));
}

// The area buttons drop the page history, so that going back does not lead from one area into
// another, and they have the page rebuilt.
template <class Page>
void GoArea() {
  PageManager::GoScene<Page>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

void RefuseBack() { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

}  // namespace

DEFINE_COMPONENT(CommonFooterCtrl,
                 ACTIONS(OnClickBack, OnClickHomeQuest, OnClickGacha, OnClickPowerup, OnClickGuild, OnClickHomeTalk));

Ref<CommonFooterCtrl> CommonFooterCtrl::INSTANCE() { return *instance; }

void CommonFooterCtrl::Awake() { *instance = this; }

void CommonFooterCtrl::Start() {
  // In a tutorial neither loop starts, so the badge and the gacha button are left as they are.
  if (TutorialManager::NowTutorial()) return;
  if (homeTalkButton->ActiveSelf()) checkHomeMenuBadge();
  changeGachaButtonFromCollabo();
}

// The whole hierarchy counts: a footer that is active itself but lies under an inactive parent is
// not in sight.
bool CommonFooterCtrl::InSight() {
  const Ref<CommonFooterCtrl> footer = INSTANCE();
  return footer && footer->Object()->ActiveInHierarchy();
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

// The disabled look lies under the button. At home the talk button has their place, whatever way led home: a way home
// that keeps the history, as a battle's result does, leaves nothing to go back to from there, where the back key asks
// to quit.
void CommonFooterCtrl::ShowBackButton(bool canGoBack, std::string_view pageName) {
  // The path is normalised before the comparison, since callers hand over page names as they have
  // them.
  const bool home = Template::NormalizePath(pageName) == ScreenOf<HomeQuestPage>::PATH;
  backButton->SetActive(canGoBack && !home);
  backButtonDisable->SetActive(!home);
}

// Judges by the page that is coming, not by the current one. The back button goes off last and
// stays off while that page is being set up.
void CommonFooterCtrl::CheckStayPage(std::string_view nextPageName, const Params& param) {
  const Ref<CommonFooterCtrl> footer = INSTANCE();
  if (!footer) return;
  const std::string pageName = Template::NormalizePath(nextPageName);
  footer->LightHomeStay->SetActive(pageName == ScreenOf<HomeQuestPage>::PATH);
  footer->homeTalkButton->SetActive(pageName == ScreenOf<HomeQuestPage>::PATH);
  footer->LightGachaStay->SetActive(pageName == ScreenOf<GachaPage>::PATH);
  footer->LightUnitStay->SetActive(std::ranges::count(unitPages, pageName) > 0);
  footer->LightGuildStay->SetActive(IsGuildArea(pageName, param));
  SetBackButtonDisabledForInitAfter(pageName);
}

// The wish is kept outside the component, so it outlives a footer that is replaced on the way to
// another scene.
void CommonFooterCtrl::SetBackPageForceInitOnce() { *_isBackPageForceInitOnce = true; }
void CommonFooterCtrl::ResetBackPageForceInitOnce() { *_isBackPageForceInitOnce = false; }

void CommonFooterCtrl::Back() { INSTANCE() ? INSTANCE()->OnClickBack() : RefuseBack(); }

void CommonFooterCtrl::OnClickBack() {
  // The button's own active state is the record of whether going back is allowed. Back() comes
  // here without a touch on the button, so the check cannot be left to the button being hidden.
  if (!backButton->ActiveSelf() || TutorialManager::NowTutorial()) return RefuseBack();
  // A step back inside the web view ends the press here, before the flag below is read, so a wish
  // for a rebuild waits for the press that really leaves the page.
  if (WebViewManager::GoBackCurrentPageWebView()) return;
  // Reads and clears the flag in one step: this return rebuilds its page, and the next one does
  // not unless it is asked for again.
  const bool rebuilds = std::exchange(*_isBackPageForceInitOnce, false);
  PageManager::Back({}, rebuilds ? REFRESH_TYPE::Force : REFRESH_TYPE::None);
}

void CommonFooterCtrl::OnClickHomeQuest() { PageManager::GoHome(); }
void CommonFooterCtrl::OnClickGacha() { GoArea<GachaPage>(); }
void CommonFooterCtrl::OnClickPowerup() { GoArea<PowerupTopPage>(); }
void CommonFooterCtrl::OnClickGuild() { GoArea<GuildPage>(); }

void CommonFooterCtrl::OnClickHomeTalk() {
  IHomePage* home = FindHomePage();
  // A press is ignored while the home page blocks its controls. Where no home page is found,
  // nothing blocks and the request goes out.
  if (home && home->IsUIActionBlock()) return;
  // The popup is made from the answer, so it appears when the messages have arrived and not at the
  // press.
  MyGuildsApi::GuildMessages(0, GlobalSetting::First()->MaxTalkCount, [](const Data& answer) {
    const Rec<MyGuildsApi::GuildMessagesAnswer> read = AnswerOf<MyGuildsApi::GuildMessagesAnswer>(answer);
    PopupManager::CreatePopup<HomeTalkPopup>({.guildMessages = read->Messages, .guildStampIds = read->GuildStampIds});
  });
}

// Each look overwrites the badge, so what ShowHomeMenuBadgeFromPopup sets holds only until the
// next one, about a second at most while this runs.
Routine CommonFooterCtrl::checkHomeMenuBadge() {
  while (true) {
    homeMenuBadge->SetActive(HasUnreadTalk());
    co_await Seconds(1);
  }
}

Routine CommonFooterCtrl::changeGachaButtonFromCollabo() {
  while (true) {
    // A hidden button is skipped, and catches up at the first look after it is shown again.
    if (buttonGacha->ActiveInHierarchy()) ShowGachaButton();
    co_await Seconds(1);
  }
}

void CommonFooterCtrl::ShowGachaButton() {
  // A collaboration goes before an anniversary. With both running, its icon shows and the balloon
  // tells its end; with neither, the plain icon shows. One of the three icons is on in each case.
  const Rec<Gacha> collabo = Gacha::GetCollaboGacha();
  const Rec<Gacha> special = collabo ? collabo : Gacha::GetAnniversaryGacha();
  buttonGachaIcon->SetActive(!special);
  buttonCollaboGachaIcon->SetActive(collabo != nullptr);
  buttonAnniversaryGachaIcon->SetActive(special && !collabo);

  const bool showsBalloon = special && Scenes::ActiveName() == ScreenOf<HomeQuestPage>::SCENE;
  gachaBalloonRoot->SetActive(showsBalloon);
  if (!showsBalloon) return;
  // Relies on a special gacha having an end. One that ends on March 5 at 18:30 reads "3/5" above
  // and "18:30まで" below.
  const DateTime end = special->EndAt.value();
  gachaBalloonUpperLabel->SetText(end.ToString(UPPER_DATE_FORMAT));
  gachaBalloonLowerLabel->SetText(end.ToString(LOWER_DATE_FORMAT) + "まで");
}

}  // namespace olvane
