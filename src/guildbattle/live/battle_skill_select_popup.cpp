#include "guildbattle/live/battle_skill_select_popup.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "guildbattle/live/guild_battle_popup_hub.h"
#include "model/core/answer.h"
#include "model/decks/user_deck_skill.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "net/asset_bundle_or_error.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_setting.h"

namespace olvane {
namespace {

using KIND = Skill::KIND;

// The start of the names of a kind's parts in the popup's template.
const char* KindName(KIND kind) {
  switch (kind) {
    case KIND::Assault: return "assault";
    case KIND::Magic: return "magic";
    case KIND::Heal: return "heal";
    case KIND::Backup: return "backup";
    case KIND::Shoot: return "shoot";
    default: return "yell";
  }
}

// The skills that a kind's pages list: the magic ones with the shoots.
bool InKind(const Skill& skill, KIND kind) {
  switch (kind) {
    case KIND::Assault: return skill.IsAssault();
    case KIND::Magic: return skill.IsMagic() || skill.IsShoot();
    case KIND::Heal: return skill.IsHeal();
    case KIND::Backup: return skill.IsBackup();
    case KIND::Shoot: return skill.IsShoot();
    default: return skill.IsYell();
  }
}

// The kind as the player's words name it.
const char* KindWord(KIND kind) {
  switch (kind) {
    case KIND::Assault: return "攻撃";
    case KIND::Magic: return "魔法";
    case KIND::Heal: return "回復";
    case KIND::Backup: return "援護";
    case KIND::Shoot: return "遠距離";
    default: return "応援";
  }
}

}  // namespace

DEFINE_COMPONENT(BattleSkillSelectPopup);

BattleSkillSelectPopup::BattleSkillSelectPopup(const Rules& rules) : rules(rules) {}

void BattleSkillSelectPopup::Awake() {
  views.clear();
  views.reserve(rules.kinds.size());
  for (const KIND kind : rules.kinds) {
    const std::string name = KindName(kind);
    KindView& view = views.emplace_back();
    view.kind = kind;
    // Not a way into a screen: the names of the kind's parts.
    view.title = Object()->FindById(name + "Title");
    view.defaultItem = Object()->FindById(name + "DefaultItem");
    FindPaging(view, name);
  }
}

void BattleSkillSelectPopup::Begin(Ref<GuildBattlePopupHub> opener, RecList<UserDeckSkill> skills) {
  hub = std::move(opener);
  userDeckSkills = std::move(skills);
  battleLessonBanner->SetActive(true);
}

BattleSkillSelectPopup::KindView* BattleSkillSelectPopup::ViewOf(std::optional<KIND> kind) {
  for (KindView& view : views) {
    if (kind && view.kind == *kind) return &view;
  }
  return nullptr;
}

void BattleSkillSelectPopup::Show(KIND kind) {
  KindView* view = ViewOf(kind);
  if (!view) return;
  if (!view->built) Build(*view);
  currentSkillPopupKind = kind;
  setSkillKind(kind);
}

void BattleSkillSelectPopup::ShowHealPopup() {
  KindView* view = ViewOf(KIND::Heal);
  if (!view) return;
  if (!view->built) Build(*view);
  currentSkillPopupKind = KIND::Heal;
  SkillItemView::DrawHealBanner(Banner());
  setSkillKind(KIND::Heal);
}

void BattleSkillSelectPopup::Build(KindView& view) {
  view.built = true;
  RecList<UserDeckSkill> list;
  for (const Rec<UserDeckSkill>& deckSkill : userDeckSkills) {
    if (deckSkill->Skill() && InKind(*deckSkill->Skill(), view.kind)) list.push_back(deckSkill);
  }
  // The tutorial points at the assault items.
  const bool marked = TutorialManager::NowTutorial() && view.kind == KIND::Assault;
  // Made over frames for a long list: the view is found again by its place, and the items stop with the popup.
  const std::size_t at = static_cast<std::size_t>(IndexOf(view));
  SkillItemView::LayOutPages(
      this, list, skillItemPageTemplate, skillItemTemplate, view.pagesRoot,
      [this, at](const Ref<SceneObject>& page) { AddPage(views.at(at), page); },
      [this, at, marked](const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) {
        if (marked) item->AddComponent<TutorialSetting>()->ActionType = TutorialActionType::InvokeSkill;
        Fill(item, deckSkill, views.at(at).kind);
      },
      [this, at, list](const Rec<UserDeckSkill>& defaultSkill) {
        KindView& built = views.at(at);
        if (defaultSkill) {
          Fill(built.defaultItem, defaultSkill, built.kind);
          built.hasDefault = true;
        }
        Paginate(built, list);
      });
}

void BattleSkillSelectPopup::Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill, KIND shownIn) {
  const Rec<Skill> skill = deckSkill->Skill();
  WriteName(item, *skill);
  item->Find("LabelNumCost")->Get<Label>()->SetText(Format("{0}", rules.apCost(skill)));
  // The uses are written at once as well, for the tutorial's fixed view, which refreshes no item.
  item->Find("LabelNumUsageCount")->Get<Label>()->SetText(rules.usableDisplayNum(rules.usableNum(deckSkill)));
  SkillItemView::Dress(item, skill);
  if (const auto area = item->Get<Button>()) {
    area->onClick.Set(Bind(this, &BattleSkillSelectPopup::OnTapItem, deckSkill->Id));
  }
  item2userDeckSkillId.emplace_back(item, deckSkill->Id);
  item2kind[&*item] = shownIn;
  RefreshItem(item, deckSkill->Id);
}

void BattleSkillSelectPopup::setSkillKind(KIND kind) {
  const Ref<SceneObject> gauges = hub->Gauges;
  gauges->SetParent(headerGaugeRoot);
  gauges->SetLocalPosition({0, 0, 0});
  updateSkillPopup(true);
  for (KindView& view : views) {
    const bool shown = view.kind == kind;
    if (view.title) view.title->SetActive(shown);
    ShowPaging(view, shown);
    if (view.defaultItem) view.defaultItem->SetActive(shown && view.hasDefault);
  }
  // A kind of which the line holds no skill says so, in place of an empty frame.
  const bool none = std::ranges::none_of(userDeckSkills, [kind](const Rec<UserDeckSkill>& deckSkill) {
    return deckSkill->Skill() && InKind(*deckSkill->Skill(), kind);
  });
  if (none) {
    emptyNote->SetText(Format(
        "デッキに{0}スキルがセットされていません。\n{0}スキルを持つオーブを編成し、\nスキル配置でセットすると使えます。",
        KindWord(kind)));
  }
  emptyNote->Object()->SetActive(none);
}

void BattleSkillSelectPopup::updateSkillPopup(bool force) {
  if (TutorialManager::NowTutorial()) return;
  if (!refreshClock.Due(Object()->ActiveInHierarchy(), force)) return;
  for (const auto& [item, id] : item2userDeckSkillId) RefreshItem(item, id);
  DrawComboHint();
  DrawStunNotice();
  RefreshHead();
}

// Skills greyed by the player's faint say so at the head, in place of the hint that asks for them, with the time that
// the player gets up. The notice comes as the window's HP strip, counting down, reaches 0, and its time is the one that
// the strip's last look read: counted afresh with the items, at looks of their own, it stood a second off the strip.
void BattleSkillSelectPopup::DrawStunNotice() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const bool down = state && state->HitPoint < 1 && hub && hub->ShownHp() < 1;
  int shown = 0;
  int greyed = 0;
  for (const auto& [item, id] : item2userDeckSkillId) {
    const auto page = item2kind.find(&*item);
    if (!down || page == item2kind.end() || page->second != currentSkillPopupKind) continue;
    ++shown;
    const auto known = item2state.find(&*item);
    if (known != item2state.end() && (known->second & STATE_NOT_HP_ENOUGH)) ++greyed;
  }
  const bool noticed = greyed >= 1;
  stunNotice->SetActive(noticed);
  if (const Ref<SceneObject> band = comboInfoLabel->Object()->Parent()) band->SetActive(!noticed);
  if (!noticed) return;
  // A skill that a fainted player may still use keeps the notice to the ones that are grey.
  stunNoticeHead->SetText(greyed == shown ? "気絶中はスキルを使えません" : "一部のスキルは気絶中使えません");
  const std::optional<std::string>& revive = hub->ShownTimeToRevive();
  stunNoticeWhen->SetText(!revive           ? "しばらくすると立ち上がります"
                          : revive->empty() ? "まもなく立ち上がります"
                                            : Format("あと{0}で立ち上がります", *revive));
}

// The hint counts the window down to the second, and an action of anyone's renews or closes it: drawn in every frame,
// it reads what the battle's status holds in the frame the status changes.
void BattleSkillSelectPopup::DrawComboHint() {
  if (TutorialManager::NowTutorial() || !currentSkillPopupKind || *currentSkillPopupKind == KIND::Heal) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle || !state->GuildBattle->Status) return;
  SkillItemView::DrawComboBanner(Banner(),
                                 *currentSkillPopupKind == KIND::Backup ? KIND::Assault : *currentSkillPopupKind);
}

void BattleSkillSelectPopup::Update() {
  if (Object()->ActiveInHierarchy()) DrawComboHint();
}

void BattleSkillSelectPopup::RefreshItem(const Ref<SceneObject>& item, std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  const auto page = item2kind.find(&*item);
  if (!deckSkill || !currentSkillPopupKind || page == item2kind.end() || page->second != *currentSkillPopupKind) return;
  const Rec<Skill> skill = deckSkill->Skill();
  const int state = rules.stateOf(deckSkill);
  item->Find("LabelNumUsageCount")->Get<Label>()->SetText(rules.usableDisplayNum(rules.usableNum(deckSkill)));
  SkillItemView::ShowCost(item->Find("LabelNumCost")->Get<Label>(), rules.apCost(skill), state,
                          rules.keepCostColourWhenShort);
  DrawButtons(item, *skill, state);
  const auto known = item2state.find(&*item);
  if (known != item2state.end() && known->second == state) return;
  item2state[&*item] = state;
  SkillItemView::DrawState(item, state, skill->IsDefault());
}

void BattleSkillSelectPopup::OnTapItem(std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill) return;
  const int state = rules.stateOf(deckSkill);
  if (state == STATE_AVAILABLE) {
    startEffect(deckSkill->Skill(), false).HostOn(hub);
    return;
  }
  refusal.Show(state, deckSkillId);
}

Rec<Skill> BattleSkillSelectPopup::SkillOfItemHolding(const SceneObject& object) const {
  for (const auto& [item, deckSkillId] : item2userDeckSkillId) {
    if (!item || !object.IsWithin(*item)) continue;
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
    return deckSkill ? deckSkill->Skill() : nullptr;
  }
  return nullptr;
}

void BattleSkillSelectPopup::OnDisable() { refusal.Drop(); }

void BattleSkillSelectPopup::AlwaysUpdate() {
  updateSkillPopup(false);
  // In the look that the strip above has just taken.
  DrawStunNotice();
  refusal.Follow([stateOf = rules.stateOf](std::int64_t id) {
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(id);
    return deckSkill ? stateOf(deckSkill) : SkillItemView::STATE_AVAILABLE;
  });
}

SkillItemView::ComboBanner BattleSkillSelectPopup::Banner() const {
  return {comboInfoLabel, comboChanceBalloon, chainChanceBalloon, chainChanceBalloonWait};
}

void BattleSkillSelectPopup::OnClickApHeal() { hub->ShowApHealPopup(); }

void BattleSkillSelectPopup::OnClickSkillDetailButton() {
  if (currentSkillPopupKind) SkillItemView::ShowDetail(hub->SkillDetailPopup(), *currentSkillPopupKind);
}

void BattleSkillSelectPopup::OnClickBattleLesson() { SkillItemView::OpenGuide(rules.guideUrl()); }

void BattleSkillSelectPopup::HidePopup() {
  if (KindView* view = ViewOf(currentSkillPopupKind)) ShowPaging(*view, false);
  currentSkillPopupKind.reset();
  hub->AllPopupClose();
}

Routine BattleSkillSelectPopup::startEffect(Rec<Skill> skill, bool isLimitBreak) {
  const Ref<GuildBattlePopupHub> owner = hub;
  if (IsCatchingUp()) {
    // The skill goes out once the screen shows what the battle holds, for what the player then sees; the screen
    // goes on meanwhile, and taps made on it are kept.
    const BlockHold catchingUp(BlockHold::ForEffect{});
    const double since = Clock::Time();
    co_await Until([this, since] { return !IsCatchingUp() || Clock::Time() - since > CATCH_UP_SECONDS; });
    if (!owner) co_return;
  }
  SkillItemView::ActionHold hold;
  co_await GuildDataManager::WaitApiRequestIfNeed().HostOn(owner);
  std::shared_ptr<AssetBundle> effect;
  if (!skill->IsNone()) {
    const AssetBundleOrError bundle = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
    if (bundle.Error()) {
      hold.Release();
      co_await Ended(KsDialogManager::ShowAlertDialog(*bundle.Error()));
      co_return;
    }
    effect = bundle.AssetBundle();
  }
  const Data answer = co_await SendAction(skill, isLimitBreak);
  if (!owner || !LiveBattle()) co_return;
  if (!Presentable(answer)) {
    hold.Release();
    co_return;
  }
  co_await SkillItemView::LoadComboCards(AnswerOf<GuildBattlesApi::ActionAnswer>(answer)->Log, skill);
  if (!owner) co_return;
  owner->AllPopupClose();
  TakeAnswer(answer);
  hold.HandOver();
  owner->DisplayBlock->SetActive(true);
  Present(answer, effect, Bind(&*owner, [owner] {
            if (owner) owner->DisplayBlock->SetActive(false);
          }));
}

}  // namespace olvane
