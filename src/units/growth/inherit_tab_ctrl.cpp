/*
 * Drives the two tabs that move a skill from a feed orb to a base orb. The shared class shows the
 * base, the item and the feed with its skills, and OnClickInherit checks everything before a popup
 * opens. The popup returns the slot, and the subclass's Inherit sends the request and shows the
 * result. Values that differ come from GetSubject(), and steps that differ are virtual.
 */
#include "units/growth/inherit_tab_ctrl.h"

#include "assets/image_download_manager.h"
#include "framework/ks_const.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/masters/global_setting.h"
#include "model/owned/cards_api.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/books/screens.h"
#include "units/grid/screens.h"
#include "units/growth/inherit_popups.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

// Closing the confirmation would bring back the popup behind it.
void KeepSlotChoiceHidden() {
  // Must run before the confirmation closes, while it is still the front popup. A confirmation
  // opened without the slot popup has nothing behind it to restore.
  if (const Ref<SceneObject> confirmation = PopupManager::FindFrontPopupObj()) {
    PopupManager::RemoveOnCloseCallback(confirmation);
  }
}

}  // namespace

DEFINE_COMPONENT(BaseInheritTabCtrl, ACTIONS(OnClickSkillDictionary, OnClickExchangePage));
DEFINE_COMPONENT(InheritTabCtrl);
DEFINE_COMPONENT(ReInheritTabCtrl);

void BaseInheritTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  ShowBase(GetSubject().baseSelectType, GetSubject().hint);
  ShowRules();
  ShowItem();
  if (baseUserUnit) ShowFeed();
}

void BaseInheritTabCtrl::ShowItem() {
  // The item comes from the master data, so its name, unit and picture show even when the player
  // holds none; the count is then 0.
  const Rec<Item> item = Item::FindItem(GetSubject().item);
  const Rec<UserItem> held = InheritUserItem();
  itemCountLabel->SetText(fmt::format("{}{}", held ? held->Amount : 0, item->Unit));
  itemNameLabel->SetText(item->Label);
  ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::LargeNoFrame, itemTexture);
}

void BaseInheritTabCtrl::ShowFeed() {
  const Subject& subject = GetSubject();
  // Fetched again on each call, so a redraw from Reposition works with the feed kept at that
  // moment. It may be null, and then just the panel for choosing one is shown.
  inheritFeedUserCard = subject.keptFeed();
  feedBelt->SetActive(true);
  skillBelt->SetActive(bool(inheritFeedUserCard));

  const auto panel = Template::Load(SelectCardCtrl::TEMPLATE).Instantiate<SelectCardCtrl>(table->Object());
  // Sorted by name, the panel precedes its skills: 05_InheritFeedCard, 07_skill_00, 07_skill_01.
  // The two digits keep 07_skill_10 behind 07_skill_09.
  panel->Object()->SetName(fmt::format("05_{}FeedCard", EnumName(TabState())));
  panel->Init(Bind(this, &BaseInheritTabCtrl::OpenInheritFeedCardSelect), /*showParamName=*/false,
              subject.feedSelectType, inheritFeedUserCard, Bind(this, [this] { Reposition(); }));
  // Starts the list anew, dropping the references to rows that Reposition has destroyed.
  feedRows = {panel->Object()};
  if (!inheritFeedUserCard) return;

  int index = 0;
  // The subject holds a member pointer, so this calls, for example,
  // InheritableSkillsByFeedUserCard on the base with the feed as argument.
  for (const Rec<UserCardSkill>& skill : std::invoke(subject.skillsOf, *BaseUserCard(), inheritFeedUserCard)) {
    const auto row = Template::Load(ListItemSkillCtrl::TEMPLATE).Instantiate<ListItemSkillCtrl>(table->Object());
    row->Object()->SetName(fmt::format("07_skill_{:02}", index++));
    row->Init(skill->Skill(), {skill}, subject.kind.selectRow,
              Bind(this, [this, skill](Rec<Skill>) { OnClickInherit(skill); }), nullptr, BaseUserCard());
    // A locked feed must not be used up, so its select buttons are off. Re-inheriting keeps the
    // feed and leaves the buttons as they are.
    if (subject.usesUpFeed) row->SwitchSelectButtonEnabled(!inheritFeedUserCard->IsLocked());
    feedRows.push_back(row->Object());
  }
}

Routine BaseInheritTabCtrl::Reposition() {
  // The panel whose callback starts this routine is among the rows destroyed below; waiting a
  // frame lets that callback finish first.
  co_await NextFrame();
  for (const Ref<SceneObject>& row : feedRows) {
    // Hidden as well as destroyed, so the old row does not show beside its replacement whenever
    // the destruction takes effect.
    row->SetActive(false);
    row->Destroy();
  }
  ShowFeed();
  table->Reposition();
}

void BaseInheritTabCtrl::OnClickSelectBase() {
  const auto candidates = ListOf<IUserUnit>(UserCard::InheritableUserCards());
  // Without the item the tab goes no further than an alert, even for choosing a base. The alert
  // about the item comes before the one about candidates.
  if (!CheckItem() || !Check(!candidates.empty(), KsStrings::CARD_NO_SELECTABLE_CARDS)) return;
  GoSelect(GetSubject().baseSelectPage, GetSubject().baseSelectType,
           {.selectable = candidates, .selected = BaseAsList(), .item = InheritUserItem()});
}

void BaseInheritTabCtrl::OpenInheritFeedCardSelect() {
  const Subject& subject = GetSubject();
  if (!CheckItem() || !Check(bool(baseUserUnit), subject.noBaseText)) return;
  // Comes after the base check because the candidates are asked of the base orb itself.
  const auto candidates = ListOf<IUserUnit>(std::invoke(subject.feeds, *BaseUserCard()));
  if (!Check(!candidates.empty(), KsStrings::CARD_NO_SELECTABLE_CARDS)) return;

  RecList<IUserUnit> selected;
  if (inheritFeedUserCard) selected.push_back(inheritFeedUserCard);
  // The base is passed along just where the feed will be used up; for re-inheriting the grid gets
  // null.
  GoSelect(subject.feedSelectPage, subject.feedSelectType,
           {.selectable = candidates, .selected = selected, .base = subject.usesUpFeed ? baseUserUnit : nullptr});
}

void BaseInheritTabCtrl::OnClickInherit(Rec<UserCardSkill> skill) {
  const Subject& subject = GetSubject();
  const InheritKind& kind = subject.kind;
  const Rec<UserCard> base = BaseUserCard();
  // The order matters: the base must be known to exist before its price is read below, and the &&
  // and || chains stop at the first failure, so the player gets one alert at a time.
  if (!CheckItem() || !Check(bool(base), subject.noBaseText) || !Check(bool(skill), subject.noSkillText)) return;
  if (!CheckDeckLock() || !CheckPenny((*base).*kind.penny)) return;

  // Binds the skill now and leaves the slot open. When the popup calls OnDecide(slot), this
  // becomes Inherit(skill, slot).
  const InheritKind::OnDecide onDecide = Bind(this, &BaseInheritTabCtrl::Inherit, skill);
  InheritChoice choice{.base = base, .skill = skill, .item = InheritUserItem(), .onDecide = onDecide};
  // With the inherit slots for this kind of skill all taken, the player picks which to give up.
  // Otherwise the base proposes the slot and the confirmation opens directly, with an empty close
  // callback as no popup waits behind it.
  if (base->IsAllInherited(skill->Skill()->DisplayKind())) {
    kind.openSlots(std::move(choice));
  } else {
    kind.openConfirm(std::move(choice), base->OverridablePriorUserCardSkill(skill), {});
  }
}

void BaseInheritTabCtrl::OnClickSkillDictionary() {
  PageManager::Go<DictionarySkillPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void BaseInheritTabCtrl::OnClickExchangePage() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_EXCHANGE()); }

const BaseInheritTabCtrl::Subject& InheritTabCtrl::GetSubject() const {
  // Static, because callers keep the returned reference, and constant, because the kind, texts and
  // functions do not depend on the orbs shown.
  static constexpr Subject SUBJECT{.kind = INHERIT,
                                   .item = Item::Types::Inherit,
                                   .baseSelectType = SELECT_TYPE::Inherit,
                                   .feedSelectType = SELECT_TYPE::InheritFeed,
                                   .hint = Hint::PAGE::CardInherit,
                                   .baseSelectPage = ScreenOf<GridInheritCardPage>::PATH,
                                   .feedSelectPage = ScreenOf<GridInheritFeedPage>::PATH,
                                   .noBaseText = KsStrings::CARD_SELECT_INHERIT_CARD_BASE,
                                   .noSkillText = KsStrings::CARD_SELECT_INHERIT_CARD_FEED,
                                   .usesUpFeed = true,
                                   .keptFeed = PowerupPage::InheritFeedCard,
                                   .findItem = UserItem::FindInheritItem,
                                   .feeds = &UserCard::InheritFeeds,
                                   .skillsOf = &UserCard::InheritableSkillsByFeedUserCard};
  return SUBJECT;
}

void InheritTabCtrl::ShowRules() {
  constexpr float BG_HEIGHT = 234;
  if (GlobalSetting::IsGainSkillLevelStart()) {
    // The additional text about the skill limit makes the caution longer, so this case sets its
    // height explicitly.
    ShowCaution(std::string(KsStrings::CARD_INHERIT_COUTION_TEXT) + KsStrings::CARD_INHERIT_COUTION_SKILL_LIMIT_TEXT,
                BG_HEIGHT);
  } else {
    ShowCaution(KsStrings::CARD_INHERIT_COUTION_TEXT);
  }
}

bool InheritTabCtrl::CheckDeckLock() const {
  return Check(!IsInLockedDeck(baseUserUnit), KsStrings::CARD_BATTLE_DECK_ORB_CANT_INHERIT);
}

void InheritTabCtrl::Inherit(Rec<UserCardSkill> skill, Rec<UserCardSkill> slot) {
  // Item and medals are captured as the request is sent. By the time of the answer the last item
  // may be spent and the medal count changed, yet the effect needs the earlier values.
  const auto onDone = [this, item = InheritUserItem()->Item(), skill, medals = MedalsHeld()](const Data&) {
    KeepSlotChoiceHidden();
    ShowResult(CreateInheritEffectParam(item, skill->Skill(), medals), CreateBaseParam());
  };
  // The slot names the target and comes first; the skill names the source. Swapping the pairs
  // would ask for the transfer in the opposite direction.
  CardsApi::Inherit(slot->UserCardId, slot->Id, skill->UserCardId, skill->Id, Bind(this, onDone));
}

const BaseInheritTabCtrl::Subject& ReInheritTabCtrl::GetSubject() const {
  // Unlike inheriting, the feed survives, so usesUpFeed is false: its lock does not disable the
  // rows, and the feed grid gets no base.
  static constexpr Subject SUBJECT{.kind = RE_INHERIT,
                                   .item = Item::Types::ReInherit,
                                   .baseSelectType = SELECT_TYPE::ReInherit,
                                   .feedSelectType = SELECT_TYPE::ReInheritFeed,
                                   .hint = Hint::PAGE::CardReInherit,
                                   .baseSelectPage = ScreenOf<GridReInheritCardPage>::PATH,
                                   .feedSelectPage = ScreenOf<GridReInheritFeedPage>::PATH,
                                   .noBaseText = KsStrings::CARD_SELECT_RE_INHERIT_CARD_BASE,
                                   .noSkillText = KsStrings::CARD_SELECT_RE_INHERIT_CARD_FEED,
                                   .usesUpFeed = false,
                                   .keptFeed = PowerupPage::ReInheritFeedCard,
                                   .findItem = UserItem::FindReInheritItem,
                                   .feeds = &UserCard::ReInheritFeeds,
                                   .skillsOf = &UserCard::ReInheritableSkillsByFeedUserCard};
  return SUBJECT;
}

void ReInheritTabCtrl::ShowRules() { ShowCaution(KsStrings::CARD_RE_INHERIT_COUTION_TEXT); }

std::string ReInheritTabCtrl::NoItemText() const {
  // Built at run time since the item's label comes from the master data.
  return fmt::format("{0}がありません。", Item::FindItem(Item::Types::ReInherit)->Label);
}

bool ReInheritTabCtrl::CheckDeckLock() const {
  // Both orbs change here, so both are checked. The feed is looked at after the base has passed,
  // which keeps it to one alert.
  return Check(!IsInLockedDeck(baseUserUnit), KsStrings::CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_BASE) &&
         Check(!IsInLockedDeck(inheritFeedUserCard), KsStrings::CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_FEED);
}

void ReInheritTabCtrl::Inherit(Rec<UserCardSkill> skill, Rec<UserCardSkill> slot) {
  // A battle may have begun while the popups were open.
  if (!CheckDeckLock()) return;
  // No medals are captured, as the re-inherit effect takes just the item and the skill.
  const auto onDone = [this, item = InheritUserItem()->Item(), skill](const Data&) {
    KeepSlotChoiceHidden();
    ShowResult(CreateReInheritEffectParam(item, skill->Skill()), CreateBaseParam());
  };
  CardsApi::ReInherit(slot->UserCardId, slot->Id, skill->UserCardId, skill->Id, Bind(this, onDone));
}

}  // namespace olvane
