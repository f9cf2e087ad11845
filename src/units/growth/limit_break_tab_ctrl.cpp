#include "units/growth/limit_break_tab_ctrl.h"

#include "base/sequences.h"
#include "framework/debug.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"
#include "units/growth/limit_break_confirm_popup.h"
#include "units/growth/limit_break_no_unit_popup.h"

namespace olvane {
namespace {

Params ConfirmParam(std::function<void()> onDecide, bool isLimitBreakingFeed) {
  return {{BaseLimitBreakConfirmPopup::PARAM_KEY_ON_DECIDE, std::move(onDecide)},
          {BaseLimitBreakConfirmPopup::PARAM_KEY_IS_LIMIT_BREAKING_FEED, isLimitBreakingFeed}};
}

}  // namespace

DEFINE_COMPONENT(BaseLimitBreakTabCtrl, ACTIONS(OnClickShowDetail));
DEFINE_COMPONENT(LimitBreakTabCtrl, ACTIONS(OnClickLimitBreakeBulk));
DEFINE_COMPONENT(BeastLimitbreakTabCtrl);

void BaseLimitBreakTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  const Subject& subject = GetSubject();
  ShowBase(subject.cardSelectType, subject.hint);
  ShowCaution(subject.deckCaution);
  if (!baseUserUnit) return;

  if (baseUserUnit->IsMaxLimitbreak()) {
    ShowCaution("◆限界突破の上限回数に到達しました。\n◆これ以上限界突破できません。", TWO_LINE_CAUTION_HEIGHT);
  } else if (const Feeds feeds = FeedCandidates(); !feeds.empty()) {
    ShowFeeds(feeds);
  } else {
    ShowCaution(fmt::format("{0}\n{1}", subject.noFeedCaution, subject.deckCaution), TWO_LINE_CAUTION_HEIGHT);
  }
}

void BaseLimitBreakTabCtrl::OnClickSelectBase() {
  const Subject& subject = GetSubject();
  const auto candidates = Seq::Where(BaseCandidates(), [](const auto& unit) { return !unit->IsMaxLimitbreak(); });
  if (candidates.empty()) {
    PopupManager::CreatePopup(LimitBreakNoUnitPopup::TEMPLATE,
                              {{"isOrbLimitBreak", subject.cardSelectType == SELECT_TYPE::LimitBreak}});
    return;
  }
  GoSelect(subject.selectPage, subject.cardSelectType, BaseAsList(), candidates);
}

void BaseLimitBreakTabCtrl::OnClickLimitBreak(Rec<IUserUnit> feed) {
  const Subject& subject = GetSubject();
  if (!Check(bool(baseUserUnit), subject.noBaseText)) return;
  if (!CheckPenny(StepsToAfford(*feed) * baseUserUnit->LimitBreakPenny())) return;
  if (!Check(!IsInAnyDeck(feed), subject.feedInDeckText)) return;
  PopupManager::CreatePopup(subject.confirmPopup,
                            ConfirmParam(Bind(this, &BaseLimitBreakTabCtrl::OnDecide, feed), feed->LimitbreakStep > 0));
}

void BaseLimitBreakTabCtrl::OnDecide(Rec<IUserUnit> feed) {
  if (!Check(!IsInLockedDeck(baseUserUnit),
             "召喚バトル中は、メインデッキに編成している\nユニットの、限界突破はできません"))
    return;
  LimitBreak(feed);
}

void BaseLimitBreakTabCtrl::OnClickShowDetail() { LimitBreakNoUnitPopup::GoHelp(); }

const BaseLimitBreakTabCtrl::Subject& LimitBreakTabCtrl::GetSubject() const {
  static constexpr Subject ORBS{.cardSelectType = SELECT_TYPE::LimitBreak,
                                .hint = Hint::PAGE::LimitbreakCard,
                                .selectPage = "Page/GridLimitBreakCardPage",
                                .confirmPopup = LimitBreakConfirmPopup::TEMPLATE,
                                .deckCaution = "◆デッキに設定中のオーブは素材として選択できません。",
                                .noFeedCaution = "◆限界突破の素材となるオーブを所持していません。",
                                .noBaseText = "限界突破するオーブを選んでください。",
                                .feedInDeckText = ORB_IN_DECK};
  return ORBS;
}

RecList<IUserUnit> LimitBreakTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserCard::LimitbreakableUserCards());
}

LimitBreakTabCtrl::Feeds LimitBreakTabCtrl::FeedCandidates() const {
  return ListOf<IUserUnit>(BaseUserCard()->LimitbreakFeeds());
}

int LimitBreakTabCtrl::StepsToAfford(const IUserUnit& feed) const {
  return std::min(baseUserUnit->LimitbreakRemainCount(), feed.EvolStep);
}

void LimitBreakTabCtrl::OnClickLimitBreakeBulk() {
  const auto isSpare = [](const auto& feed) { return !feed->IsLocked() && feed->Unit()->Id == feed->EvolOrigin(); };
  const Feeds feeds = Seq::Take(Seq::Where(CurrentFeeds(), isSpare), baseUserUnit->LimitbreakRemainCount());
  if (!Check(!feeds.empty(),
             "まとめて限界突破に使用可能な素材オーブを所持していません。\n\n"
             "[FFABAB]まとめて限界突破における素材オーブは\n未進化のみ選択されます。[-]")) {
    return;
  }
  if (!CheckPenny(Seq::Count(feeds) * baseUserUnit->LimitBreakPenny())) return;

  const Params param = ConfirmParam(Bind(this, &LimitBreakTabCtrl::LimitBreakBulk, feeds), false);
  param.Set(LimitBreakConfirmPopup::PARAM_KEY_BASE_USER_CARD, baseUserUnit);
  param.Set(LimitBreakConfirmPopup::PARAM_KEY_LIMIT_BREAK_FEEDS, Seq::Count(feeds));
  PopupManager::CreatePopup(LimitBreakConfirmPopup::TEMPLATE, param);
}

void LimitBreakTabCtrl::LimitBreakBulk(Feeds feeds) {
  const auto onDone = [this, feeds, skills = BaseUserCard()->UserCardSkills(), medals = MedalsHeld()](const Data&) {
    ShowResult(CreateLimitBreakCardEffectParam(feeds, baseUserUnit->LimitbreakStep, skills, medals),
               CreateAfterEffectParam(SELECT_TYPE::LimitBreak), Setting::Powerup::IsSkipEffectLimitBreak());
  };
  CardsApi::Limitbreak(baseUserUnit->Id, IdsOf(feeds), Bind(this, onDone));
}

const BaseLimitBreakTabCtrl::Subject& BeastLimitbreakTabCtrl::GetSubject() const {
  static constexpr Subject DRAGONS{.cardSelectType = SELECT_TYPE::BeastLimitBreak,
                                   .hint = Hint::PAGE::LimitbreakBeast,
                                   .selectPage = "Page/GridLimitBreakBeastBasePage",
                                   .confirmPopup = LimitBreakBeastConfirmPopup::TEMPLATE,
                                   .deckCaution = "◆デッキ編成中のドラゴンは素材として選択できません。",
                                   .noFeedCaution = "◆限界突破できるドラゴンがありません。",
                                   .noBaseText = "限界突破するドラゴンを選んでください。",
                                   .feedInDeckText = "デッキ編成中のドラゴンを素材とすることはできません。"};
  return DRAGONS;
}

RecList<IUserUnit> BeastLimitbreakTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserBeast::LimitbreakableUserBeasts());
}

BeastLimitbreakTabCtrl::Feeds BeastLimitbreakTabCtrl::FeedCandidates() const {
  return ListOf<IUserUnit>(BaseUserBeast()->LimitbreakFeeds());
}

void BeastLimitbreakTabCtrl::LimitBreak(const Rec<IUserUnit>& feed) {
  const auto onDone = [this, feed, breakLevel = BreakLevel(), medals = MedalsHeld()](const Data&) {
    ShowResult(CreateLimitBreakBeastEffectParam({feed}, baseUserUnit->LimitbreakStep, breakLevel, medals),
               CreateAfterEffectParam(SELECT_TYPE::BeastLimitBreak), Setting::Powerup::IsSkipEffectLimitBreak());
  };
  BeastsApi::Limitbreak(baseUserUnit->Id, {feed->Id}, Bind(this, onDone),
                        [](const auto&...) { Debug::Log("<color=red> うまく通ってないゼーー</color>"); });
}

}  // namespace olvane
