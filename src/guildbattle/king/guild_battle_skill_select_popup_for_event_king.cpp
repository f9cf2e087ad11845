#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "engine/content/bundle_contents.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/asset_bundle_or_error.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/lists/gallery_view.h"

namespace olvane {
namespace {

using KIND = Skill::KIND;
constexpr KIND KINDS[] = {KIND::Assault, KIND::Magic, KIND::Heal};
constexpr const char* KIND_NAMES[] = {"assault", "magic", "heal"};

bool InKind(const Skill& skill, KIND kind) {
  switch (kind) {
    case KIND::Assault: return skill.IsAssault();
    case KIND::Magic: return skill.IsMagic() || skill.IsShoot();
    default: return skill.IsHeal();
  }
}

// A shoot skill is shown, refreshed and refused with the magic ones.
KIND ShownKind(const Skill& skill) { return skill.IsShoot() ? KIND::Magic : skill.KindEnum(); }

using SkillItemView::Activate;

bool RefusedBySwitch(const Skill& skill, int hp) {
  using ASK = Skill::ACTIVATE_SWITCH_KIND;
  const Ref<GuildDataManager> s = LiveBattle();
  switch (skill.ActivateSwitchKindEnum()) {
    case ASK::ForAliveEnemy: return s->EnemyAllStun() && (!skill.IsTargetCanExtend() || s->IsAdvantage());
    case ASK::ForStunEnemy: return s->EnemyAllAlive();
    case ASK::ForAliveAlly: return s->AllyAllStun();
    case ASK::ForStunAlly: return s->AllyAllAlive();
    case ASK::ForTwoEnemy: return s->AliveEnemyFrontCount <= 1;
    case ASK::ForOneOfAllyOrEnemy: return s->EnemyAllStun() && s->AllyAllStun();
    case ASK::StunAndForLiveEnemy: return hp > 0 || s->EnemyAllStun();
    default: return false;
  }
}

// An action against the second king that did nothing in the phase that its display shows.
bool DidNothing(const Ref<SceneObject>& page, const GuildBattleLog& log) {
  if (log.Skill() && log.Skill()->IsHeal()) return false;
  if (KingBattleLink::IsMeteorPhase(page)) return SumOf(log.Meteors) < 1;
  if (KingBattleLink::IsDefendPhase(page)) return SumOf(log.BarrierDamages) < 1;
  if (KingBattleLink::IsDefeatPhase(page)) return SumOf(log.Damages) < 1;
  return false;
}

}  // namespace

DEFINE_COMPONENT(GuildBattleSkillSelectPopupForEventKing, FIELDS(skillItemTemplate, skillItemPageTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, OnClickLeft, OnClickRight, OnClickApHeal,
                         OnClickSkillDetailButton, OnClickBattleLesson, OnClickClose));

void GuildBattleSkillSelectPopupForEventKing::Awake() {
  for (int at = 0; at < 3; ++at) {
    const std::string name = KIND_NAMES[at];
    KindView& view = views[at];
    view.gallery = Object()->FindById(name + "PagesGalleryView")->Get<GalleryView>();
    view.pagesRoot = view.gallery->ScrollObject();
    view.title = Object()->FindById(name + "Title");
    view.defaultItem = Object()->FindById(name + "DefaultItem");
    view.pageLabel = view.gallery->Object()->FindById("pageIndicator");
  }
}

GuildBattleSkillSelectPopupForEventKing::KindView* GuildBattleSkillSelectPopupForEventKing::ViewOf(
    std::optional<KIND> kind) {
  for (int at = 0; at < 3; ++at) {
    if (kind && KINDS[at] == *kind) return &views[at];
  }
  return nullptr;
}

void GuildBattleSkillSelectPopupForEventKing::Init(Params param) {
  popupCtrl = param.Get<Ref<PopupCtrlForGuildBattleEventKing>>(PARAM_POPUP_CTRL);
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  if (!deck) return;
  RecList<UserDeckSkill> forKing;
  for (const Rec<UserDeckSkill>& deckSkill :
       deck->UserDeckSkillsByLine(static_cast<UserDeckSkill::LINE>(LiveBattle()->Line()))) {
    if (deckSkill->Skill() && deckSkill->Skill()->AvailableToKing) forKing.push_back(deckSkill);
  }
  userDeckSkills = PopupCtrlForGuildBattleEventKing::ToPopupViewSkills(forKing);
  battleLessonBanner->SetActive(true);
}

void GuildBattleSkillSelectPopupForEventKing::ShowAssaultPopup() {
  if (!views[0].built) setActionItems(KIND::Assault);
  currentSkillPopupKind = KIND::Assault;
  setSkillKind(KIND::Assault);
}

void GuildBattleSkillSelectPopupForEventKing::ShowMagicPopup() {
  if (!views[1].built) setActionItems(KIND::Magic);
  currentSkillPopupKind = KIND::Magic;
  setSkillKind(KIND::Magic);
}

void GuildBattleSkillSelectPopupForEventKing::ShowHealPopup() {
  if (!views[2].built) setActionItems(KIND::Heal);
  currentSkillPopupKind = KIND::Heal;
  SkillItemView::DrawHealBanner(Banner());
  setSkillKind(KIND::Heal);
}

void GuildBattleSkillSelectPopupForEventKing::setActionItems(KIND kind) {
  KindView& view = *ViewOf(kind);
  view.built = true;
  RecList<UserDeckSkill> list;
  for (const Rec<UserDeckSkill>& deckSkill : userDeckSkills) {
    if (InKind(*deckSkill->Skill(), kind)) list.push_back(deckSkill);
  }
  const Rec<UserDeckSkill> defaultSkill = SkillItemView::LayOutPages(
      list, skillItemPageTemplate, skillItemTemplate, view.pagesRoot, [](const Ref<SceneObject>&) {},
      [this](const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) { setActionItem(item, deckSkill); });
  if (defaultSkill) {
    setActionItem(view.defaultItem, defaultSkill);
    view.hasDefault = true;
  }
  // The page numbers show over the pages; a pill with nothing in it stays away.
  const bool paged =
      std::ranges::any_of(list, [](const Rec<UserDeckSkill>& deckSkill) { return !deckSkill->Skill()->IsDefault(); });
  view.showsPageNumbers = paged && list.size() != 1;
  if (list.size() == 1) {
    for (const char* part : {"Current", "Separator", "Max"}) Activate(view.pageLabel, part, false);
    return;
  }
  view.gallery->Init(true, false);
  view.gallery->PostInit();
}

void GuildBattleSkillSelectPopupForEventKing::setActionItem(const Ref<SceneObject>& item,
                                                            const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  const bool isDefault = skill->IsDefault();
  item->Find("LabelSkillName")->Get<Label>()->SetText(skill->Label);
  if (!isDefault) Activate(item, "LabelSkillName/ResonanceBadge", false);
  item->Find("LabelNumCost")
      ->Get<Label>()
      ->SetText(Format("{0}", PopupCtrlForGuildBattleEventKing::ActualApCost(skill)));
  SkillItemView::Dress(item, skill);
  if (const auto area = item->Get<Button>()) {
    area->onClick.Set(Bind(this, &GuildBattleSkillSelectPopupForEventKing::OnTapItem, deckSkill->Id));
  }
  item2userDeckSkillId.emplace_back(item, deckSkill->Id);
  updateActionItem(item, deckSkill->Id);
}

void GuildBattleSkillSelectPopupForEventKing::setSkillKind(KIND kind) {
  const Ref<SceneObject> gauges = popupCtrl->Gauges;
  gauges->SetParent(headerGaugeRoot);
  gauges->SetLocalPosition({0, 0, 0});
  updateSkillPopup(true);
  for (int at = 0; at < 3; ++at) {
    const bool shown = KINDS[at] == kind;
    KindView& view = views[at];
    for (const Ref<SceneObject>& part : {view.title, view.gallery->Object()}) {
      if (part) part->SetActive(shown);
    }
    if (view.pageLabel) view.pageLabel->SetActive(shown && view.showsPageNumbers);
    if (view.defaultItem) view.defaultItem->SetActive(shown && view.hasDefault);
  }
}

void GuildBattleSkillSelectPopupForEventKing::updateSkillPopup(bool force) {
  if (!refreshClock.Due(Object()->ActiveInHierarchy(), force)) return;
  for (const auto& [item, id] : item2userDeckSkillId) updateActionItem(item, id);
  if (currentSkillPopupKind == KIND::Assault || currentSkillPopupKind == KIND::Backup) updateComboInfo(KIND::Assault);
  if (currentSkillPopupKind == KIND::Magic) updateComboInfo(KIND::Magic);
  const int bonus = LiveBattle()->GuildBattle->Status->FreeSkillCount(User::Me()->GuildUser());
  heroBonusInfo->SetActive(bonus >= 1);
  if (bonus >= 1) heroBonusInfoLabel->SetText(Format("[{0}]", bonus));
}

void GuildBattleSkillSelectPopupForEventKing::updateActionItem(const Ref<SceneObject>& item, std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill || !currentSkillPopupKind || ShownKind(*deckSkill->Skill()) != *currentSkillPopupKind) return;
  const Rec<Skill> skill = deckSkill->Skill();
  const bool isDefault = skill->IsDefault();
  const int state = getSkillState(deckSkill);
  const bool available = isAvailable(state);
  const int cost = PopupCtrlForGuildBattleEventKing::ActualApCost(skill);
  const bool hero = LiveBattle()->IsHeroBonusEnabled();
  item->Find("LabelNumUsageCount")
      ->Get<Label>()
      ->SetText(PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(
          PopupCtrlForGuildBattleEventKing::SkillUsableNum(deckSkill)));
  SkillItemView::ShowCost(item->Find("LabelNumCost")->Get<Label>(), cost, state, true);
  Activate(item, "ButtonActive", available && !hero);
  if (isDefault) {
    Activate(item, "ButtonActiveOnBonus", available && hero);
    Activate(item, "DisableBackground", !available);
    const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
    if (king && king->IsAtlas() && !hero) {
      if (skill->IsAssault() || skill->IsMagic()) {
        // Among the meteors the default attacks cost nothing, and say so.
        Activate(item, "ButtonActive", available && !king->IsMeteor());
        Activate(item, "ButtonActiveOnBonus", available && king->IsMeteor());
      } else {
        Activate(item, "ButtonActive", available);
      }
      Activate(item, "DisableBackground", !available);
    }
  } else {
    Activate(item, "ButtonActiveOnBonus", available && hero);
    Activate(item, "ButtonDisable", !available);
  }
  const auto known = item2state.find(&*item);
  if (known != item2state.end() && known->second == state) return;
  item2state[&*item] = state;

  SkillItemView::DrawState(item, state, isDefault);
}

int GuildBattleSkillSelectPopupForEventKing::getSkillState(const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  return SkillItemView::StateOf(*skill, PopupCtrlForGuildBattleEventKing::SkillUsableNum(deckSkill),
                                LiveBattle()->ActionPoint, PopupCtrlForGuildBattleEventKing::ActualApCost(skill),
                                RefusedBySwitch);
}

void GuildBattleSkillSelectPopupForEventKing::OnTapItem(std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill) return;
  const int state = getSkillState(deckSkill);
  if (isAvailable(state)) {
    startEffect(deckSkill->Skill(), false).HostOn(popupCtrl);
    return;
  }
  refusal.Show(state, deckSkillId);
}

void GuildBattleSkillSelectPopupForEventKing::OnDisable() { refusal.Drop(); }

void GuildBattleSkillSelectPopupForEventKing::AlwaysUpdate() {
  updateSkillPopup(false);
  refusal.Follow([](std::int64_t id) {
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(id);
    return deckSkill ? getSkillState(deckSkill) : SkillItemView::STATE_AVAILABLE;
  });
}

SkillItemView::ComboBanner GuildBattleSkillSelectPopupForEventKing::Banner() const {
  return {comboInfoLabel, comboChanceBalloon, chainChanceBalloon, chainChanceBalloonWait};
}

void GuildBattleSkillSelectPopupForEventKing::updateComboInfo(KIND kind) {
  SkillItemView::DrawComboBanner(Banner(), kind);
}

Ref<GalleryView> GuildBattleSkillSelectPopupForEventKing::skillGallery(std::optional<KIND> kind) {
  KindView* view = ViewOf(kind);
  return view ? view->gallery : nullptr;
}

void GuildBattleSkillSelectPopupForEventKing::OnClickLeft() {
  if (const Ref<GalleryView> gallery = skillGallery(currentSkillPopupKind)) gallery->BefoerPosition();
}

void GuildBattleSkillSelectPopupForEventKing::OnClickRight() {
  if (const Ref<GalleryView> gallery = skillGallery(currentSkillPopupKind)) gallery->NextPosition();
}

void GuildBattleSkillSelectPopupForEventKing::OnClickApHeal() { popupCtrl->ShowApHealPopup(); }

void GuildBattleSkillSelectPopupForEventKing::OnClickSkillDetailButton() {
  if (currentSkillPopupKind) SkillItemView::ShowDetail(popupCtrl->SkillDetailPopup(), *currentSkillPopupKind);
}

void GuildBattleSkillSelectPopupForEventKing::OnClickBattleLesson() {
  SkillItemView::OpenGuide(KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX());
}

void GuildBattleSkillSelectPopupForEventKing::HidePopup() {
  if (const Ref<GalleryView> gallery = skillGallery(currentSkillPopupKind)) gallery->Object()->SetActive(false);
  currentSkillPopupKind.reset();
  popupCtrl->AllPopupClose();
}

Routine GuildBattleSkillSelectPopupForEventKing::startEffect(Rec<Skill> skill, bool isLimitBreak) {
  const Ref<PopupCtrlForGuildBattleEventKing> owner = popupCtrl;
  SkillItemView::ActionHold hold;
  co_await GuildDataManager::WaitApiRequestIfNeed().HostOn(owner);
  Template effect;
  if (!skill->IsNone()) {
    const AssetBundleOrError bundle = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
    if (bundle.Error()) {
      hold.Release();
      co_await Ended(KsDialogManager::ShowAlertDialog(*bundle.Error()));
      co_return;
    }
    effect = BundleContents::LoadMainTemplate(*bundle.AssetBundle());
  }
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  const GuildBattleKing::BATTLE_PHASE phase = isLimitBreak || !king || !king->IsAtlas()
                                                  ? GuildBattleKing::BATTLE_PHASE::Default
                                                  : KingBattleLink::BattlePhase(owner->Object());
  const Data answer = co_await GuildBattlesApi::ActionForGuildBattleEventKing(
      isLimitBreak ? KIND::Limit : skill->KindEnum(), skill->Id, phase);
  const Ref<GuildDataManager> state = LiveBattle();
  if (ApiCommon::HasError(answer) || !state || !owner) co_return;
  const Rec<GuildBattleLog> log = answer["log"].As<GuildBattleLog>();
  if (!log) co_return;
  // Against the second king, an action that did nothing in the phase shown plays nothing.
  if (king && king->IsAtlas() && DidNothing(owner->Object(), *log)) co_return;
  co_await SkillItemView::LoadComboCards(log, skill);
  if (!owner) co_return;
  owner->AllPopupClose();
  state->TakePlayersAp();
  // The server's AP cannot hold the recovery that has come due since it counted it.
  state->RecoverApForEventKing(answer);
  const auto parameter = std::make_shared<EffectParameter>(answer["log"].As<GuildBattleLog>(), effect);
  hold.HandOver();
  owner->DisplayBlock->SetActive(true);
  KingBattleLink::StartEffect(parameter,
                              Bind(&*owner,
                                   [owner] {
                                     if (owner) owner->DisplayBlock->SetActive(false);
                                   }),
                              true, false);
}

}  // namespace olvane
