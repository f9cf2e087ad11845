/*
 * Builds the list of drop rate panes once the server has synced, then keeps the counts, panes and
 * auto-raise mark in step with the stored records. A raise in one pane comes back through
 * updateDevilScreen, which redraws them all; the switch goes through ToggleAutoRaise, which hands
 * the panes their rows anew. Leaving always runs FadeOut and then EndFadeOut, where isGoBoss
 * decides whether the battle map is opened as well.
 */
#include "events/dragon/droprate/dragon_drop_rate_list_popup.h"

#include <tuple>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "framework/text_operations.h"
#include "model/account/user_setting.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon.h"
#include "model/items/item.h"
#include "model/preferences/setting.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr char DEVIL_COMMENT[] = "ドラゴンを仲間にしたいニャら\n卵ドロップ率を上げるのニャ";
constexpr float LETTER_INTERVAL = 0.02f;
// Far more kinds of dragon than a term lets drop eggs.
constexpr std::size_t MAX_DRAGONS = 100;
// Days from 30 December 1899 to the start of our date-times' count.
constexpr double DAY_ZERO = 693593;

// Reads as off while no setting record exists.
bool AutoRaise() {
  const Rec<UserSetting> setting = UserSetting::First();
  return setting && setting->AutoRaiseDragonDropRate;
}

// The day of the end of the dragon's term, as an ordinal day; a dragon without an end counts as day 0.
double EndDay(const Rec<UserDragon>& row) {
  const Rec<Dragon> dragon = row->Dragon();
  if (!dragon || !dragon->EndAt) return 0;
  // The time of day is dropped, so dragons that end on the same day tie here and are ordered by
  // rarity and cost.
  return static_cast<double>(static_cast<long long>(dragon->EndAt->Ticks() / TimeSpan::TICKS_PER_DAY)) - DAY_ZERO;
}

// Sorted from the greatest key down. The end day is negated, so the soonest end leads: day 45000
// comes before 45003, and a dragon without an end, at 0, before both. Ties go to the higher
// rarity, then the higher cost; a missing beast counts as 0 for both.
RecList<UserDragon> OrderedRows() {
  return Seq::Sorted(UserDragon::GetCurrentEnableList(), [](const Rec<UserDragon>& a, const Rec<UserDragon>& b) {
    const auto key = [](const Rec<UserDragon>& row) {
      const Rec<Dragon> dragon = row->Dragon();
      const Rec<Beast> beast = dragon ? dragon->Beast() : nullptr;
      return std::make_tuple(-EndDay(row), beast ? beast->Rarity : 0, beast ? beast->Cost : 0);
    };
    return key(a) > key(b);
  });
}

}  // namespace

DEFINE_COMPONENT(DragonDropRateListPopup, FIELDS(DragonDropRatePane),
                 ACTIONS(OnClickBoss, FadeOut, EndFadeOut, OnClickAutoDroprateButton));

void DragonDropRateListPopup::Init(Params param) { build(param); }

// The tweeners are gathered on first use and picked by their order on the object, so that order
// must match VISIBLE and INVISIBLE. An object with too few gives null, which callers take as no
// fade.
Ref<Tweener> DragonDropRateListPopup::fadeTweener(int index) {
  if (fadeTweeners.empty()) fadeTweeners = Object()->GetAll<Tweener>();
  return index < static_cast<int>(fadeTweeners.size()) ? fadeTweeners[index] : nullptr;
}

// The sync is awaited first because the rows, the counts and the hunt's state below are read from
// the records it brings up to date. If it fails, the popup removes itself before any pane is made.
Routine DragonDropRateListPopup::build(Params param) {
  const Data answer = co_await DragonBattleApi::Sync();
  if (ApiCommon::HasError(answer)) {
    Object()->SetActive(false);
    PopupManager::DestroyPopup(Object());
    co_return;
  }
  if (const Ref<Tweener> fadeIn = fadeTweener(VISIBLE)) fadeIn->Replay();
  ShowCounts();
  const Param given = ArgsOf<DragonDropRateListPopup>(param);
  // No hunt held: the way to the dragons is greyed, as the home's is.
  if (const Ref<Button> button = bossBattleButton->Get<Button>()) button->SetInteractable(DragonBattleTerm::IsHeld());
  // Coming from the home's boss selection, the way to the dragons is hidden, the close button
  // moves to the middle at x 0, and the panes wait until the background has loaded.
  if (given.isFromHomeBossSelectPage) {
    bossBattleButton->SetActive(false);
    closeButton->SetLocalX(0);
    co_await ImageDownloadManager::LoadTexture(CreateImageInfo(BackGroundUtil::FieldBgKind(given.mapImage)), bg);
  }
  const RecList<UserDragon> rows = OrderedRows();
  // The list is captured by value, so an index means the same dragon until the fill has ended,
  // whatever happens to the records meanwhile.
  const auto makePane = [this, rows](std::size_t index) {
    const Ref<olvane::DragonDropRatePane> pane =
        DragonDropRatePane.Instantiate<olvane::DragonDropRatePane>(DragonDropRateUITable->Object());
    // Padded with zeros so that sorting by name keeps the row order: index 7 becomes 0007.
    pane->Object()->SetName(Format("{0:0000}", index));
    pane->Init(rows[index], Bind(this, &DragonDropRateListPopup::updateDevilScreen));
    dragonDropRatePanes.push_back(pane);
  };
  co_await Ended(RowFeed::Fill(this, rows.size(), MAX_DRAGONS, "The dragons' drop rates", makePane));
  // Laid out only after the fill has ended, when all the panes are there, and scrolled back only
  // after the layout.
  DragonDropRateUITable->Reposition();
  DragonScrollView->ResetPosition();
  _talkDevil = talkDevil(DEVIL_COMMENT);
  if (!Setting::User::IsShowedMiniTutorial(Setting::User::MiniTutorialType::Devil)) {
    devilRoot->SetActive(false);
    co_await StoryManager::StartMiniTutorial(Setting::User::MiniTutorialType::DragonDropRate);
    devilRoot->SetActive(true);
  }
}

// Gives the existing panes their rows again by position, without creating or removing any. It
// stops at the shorter list: five panes and four rows leave the fifth pane as it was.
void DragonDropRateListPopup::FillPanes() {
  const RecList<UserDragon> rows = OrderedRows();
  const std::function<void()> action = Bind(this, &DragonDropRateListPopup::updateDevilScreen);
  for (int i = 0; i < static_cast<int>(dragonDropRatePanes.size()) && i < static_cast<int>(rows.size()); ++i) {
    dragonDropRatePanes[i]->Init(rows[i], action);
  }
}

void DragonDropRateListPopup::ShowCounts() {
  const Rec<User> me = User::Me();
  haveFangLabel->SetText(Extentions::ToCommaString(me->Amount(Item::Types::HomePoint)));
  havePennyLabel->SetText(Extentions::ToCommaString(me->Amount(Item::Types::Penny)));
  DropRateAutoUpButtonCheckMarkObject->SetActive(AutoRaise());
}

// Fangs are shared by all dragons, so spending them on one can switch off the button of another;
// hence each pane is redrawn, not just the one raised.
void DragonDropRateListPopup::updateDevilScreen() {
  ShowCounts();
  for (const auto& pane : dragonDropRatePanes) {
    pane->changeButtonActivity();
    pane->changeCurrentRate();
  }
}

// The text is taken by value because the routine outlives the call. It is cut as UTF-32, since a
// cut between UTF-8 bytes could split a Japanese letter. At 0.02 seconds a letter, fifty letters
// take about a second.
Routine DragonDropRateListPopup::talkDevil(std::string text) {
  devilBalloonLabel->SetText("");
  devilAnimator->SetTrigger(devilCommented ? "comment" : "action");
  devilCommented = true;
  const std::u32string letters = ToUtf32(text);
  for (std::size_t shown = 1; shown <= letters.size(); ++shown) {
    devilBalloonLabel->SetText(ToUtf8(letters.substr(0, shown)));
    co_await Seconds(LETTER_INTERVAL);
  }
}

void DragonDropRateListPopup::OnClickBoss() {
  // Set before the fade, because without a closing tweener EndFadeOut runs inside FadeOut and
  // reads the flag at once.
  isGoBoss = true;
  FadeOut();
}

void DragonDropRateListPopup::FadeOut() {
  // Closing happens once; later presses must not replay the fade or end it twice.
  if (!canFade) return;
  canFade = false;
  if (const Ref<Tweener> fadeOut = fadeTweener(INVISIBLE)) {
    fadeOut->Replay();
  } else {
    // With no fade to wait for, the end follows immediately.
    EndFadeOut();
  }
  PopupManager::FadeOutPopupLetterBox();
}

void DragonDropRateListPopup::EndFadeOut() {
  if (isGoBoss) {
    PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
  }
  OnClickClose();
}

void DragonDropRateListPopup::OnClickAutoDroprateButton() { ToggleAutoRaise(); }

// Asks for the opposite of the stored setting and shows nothing until the answer is in. The mark
// moves only if the stored setting then equals the request, so a refused change leaves the screen
// as it was. A second press before the answer asks for the same value again.
Routine DragonDropRateListPopup::ToggleAutoRaise() {
  const bool requested = !AutoRaise();
  const Data answer = co_await DragonBattleApi::ActivateAutoRaiseDropRate(requested);
  if (ApiCommon::HasError(answer) || AutoRaise() != requested) co_return;
  DropRateAutoUpButtonCheckMarkObject->SetActive(requested);
  FillPanes();
}

}  // namespace olvane
