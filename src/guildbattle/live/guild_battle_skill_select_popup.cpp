#include "guildbattle/live/guild_battle_skill_select_popup.h"

#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/asset_bundle_or_error.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_setting.h"

namespace olvane {
namespace {

constexpr char UNREADABLE_ANSWER[] = "通信エラーが発生しました。";

// Whether the parts of an action's answer that the effect and the statuses read have the types they need.
bool IsReadableAction(const Data& answer) {
  try {
    answer["log"].As<GuildBattleLog>();
    if (answer["sended_at"].HasValue()) answer["sended_at"].ToLong();
    answer["status"].As<GuildBattleStatus>();
    answer["enemy_status"].As<GuildBattleStatus>();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

using KIND = Skill::KIND;
constexpr KIND KINDS[] = {KIND::Assault, KIND::Magic, KIND::Heal, KIND::Backup, KIND::Shoot, KIND::Yell};
constexpr const char* KIND_NAMES[] = {"assault", "magic", "heal", "backup", "shoot", "yell"};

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

using SkillItemView::Activate;
using SkillItemView::BANNER_X_WITH_BALLOON;

// Whether anything is left for the skill to act on.
bool FailsProperty(const Skill& skill, int hp) {
  using ASK = Skill::ACTIVATE_SWITCH_KIND;
  const Ref<GuildDataManager> s = LiveBattle();
  const bool extendable = skill.IsTargetCanExtend() || (skill.IsMagic() && s->IsExtendMagic());
  const int ap = User::Me()->Ap;
  switch (skill.ActivateSwitchKindEnum()) {
    case ASK::ForAliveEnemy: return s->EnemyAllStun() && (!extendable || s->IsAdvantage());
    case ASK::ForStunEnemy: return s->EnemyAllAlive();
    case ASK::ForAliveAlly: return s->AllyAllStun();
    case ASK::ForStunAlly: return s->AllyAllAlive();
    case ASK::ForTwoEnemy: return s->AliveEnemyFrontCount < 2;
    case ASK::ForThreeEnemy: return s->AliveEnemyFrontCount < 3;
    case ASK::ForOneOfAllyOrEnemy: return s->EnemyAllStun() && s->AllyAllStun();
    case ASK::StunAndForLiveEnemy: return hp > 0 || s->EnemyAllStun();
    case ASK::ForOneOfAllyAndEnemy: return s->EnemyAllStun() || s->AllyAllStun();
    case ASK::ForLiveAllyAndStunEnemy: return s->EnemyAllAlive() && s->AllyAllStun();
    case ASK::ForStunAllyOrStunEnemy: return s->EnemyAllAlive() && s->AllyAllAlive();
    case ASK::ForStunAllyOrLiveEnemy: return s->EnemyAllStun() && s->AllyAllAlive();
    case ASK::ForAliveAndStunEnemyIfTotalStunningCountMoreThanOrEqualHalf:
      return s->EnemyAllStun() && s->IsHalfAlive() && (!skill.IsTargetCanExtend() || s->IsAdvantage());
    case ASK::ForAliveAllyWithLessThanHalfHp: return !s->ExistAliveAllyWithLessThanHalfHp();
    case ASK::ForAliveEnemyOrOver50Ap: return s->EnemyAllStun() && (s->IsAdvantage() ? ap < 50 : ap < skill.Ap);
    default: return false;
  }
}

}  // namespace

DEFINE_COMPONENT(GuildBattleSkillSelectPopup, FIELDS(skillItemTemplate, skillItemPageTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowBackupPopup, ShowShootPopup,
                         ShowYellPopup, OnClickLeft, OnClickRight, OnClickApHeal, OnClickSkillDetailButton,
                         OnClickBattleLesson, OnClickClose));

void GuildBattleSkillSelectPopup::Awake() {
  for (int at = 0; at < KIND_COUNT; ++at) {
    const std::string name = KIND_NAMES[at];
    KindView& view = views[at];
    view.pagesRoot = Object()->FindById(name + "PagesRoot");
    view.title = Object()->FindById(name + "Title");
    view.defaultItem = Object()->FindById(name + "DefaultItem");
    view.pageLabel = Object()->FindById(name + "PageLabel");
    view.pages.SetLabel(view.pageLabel);
  }
  for (int side = 0; side < 2; ++side) {
    const std::string prefix = side ? "enemy" : "ally";
    HeartView& heart = hearts[side];
    heart.mainHeart = Object()->FindById(prefix + "MainHeart")->Get<Sprite>();
    heart.subbreak = Object()->FindById(prefix + "Subbreak")->Get<Sprite>();
    heart.textRoot = Object()->FindById(prefix + "HeartTextRoot");
    heart.active = Object()->FindById(prefix + "HeartActive");
    heart.prepare = Object()->FindById(prefix + "HeartPrepare");
    heart.effective = Object()->FindById(prefix + "HeartEffective");
    heart.time = Object()->FindById(prefix + "HeartTime")->Get<Label>();
  }
}

void GuildBattleSkillSelectPopup::Init(Params param) {
  popupCtrl = param.Get<Ref<PopupCtrl>>(PARAM_POPUP_CTRL);
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  if (!deck) return;
  userDeckSkills =
      PopupCtrl::ToPopupViewSkills(deck->UserDeckSkillsByLine(static_cast<UserDeckSkill::LINE>(LiveBattle()->Line())));
  battleLessonBanner->SetActive(true);
}

void GuildBattleSkillSelectPopup::Show(KIND kind) {
  if (!views[Index(kind)].built) Build(kind);
  currentSkillPopupKind = kind;
  setSkillKind(kind);
}

void GuildBattleSkillSelectPopup::ShowHealPopup() {
  if (!views[Index(KIND::Heal)].built) Build(KIND::Heal);
  currentSkillPopupKind = KIND::Heal;
  SkillItemView::DrawHealBanner(Banner());
  setSkillKind(KIND::Heal);
}

void GuildBattleSkillSelectPopup::Build(KIND kind) {
  KindView& view = views[Index(kind)];
  view.built = true;
  RecList<UserDeckSkill> list;
  for (const Rec<UserDeckSkill>& deckSkill : userDeckSkills) {
    if (deckSkill->Skill() && InKind(*deckSkill->Skill(), kind)) list.push_back(deckSkill);
  }
  const bool marked = TutorialManager::NowTutorial() && kind == KIND::Assault;
  const Rec<UserDeckSkill> defaultSkill = SkillItemView::LayOutPages(
      list, skillItemPageTemplate, skillItemTemplate, view.pagesRoot,
      [&view](const Ref<SceneObject>& page) { view.pages.Add(page); },
      [this, marked](const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) {
        if (marked) item->AddComponent<TutorialSetting>()->ActionType = TutorialActionType::InvokeSkill;
        Fill(item, deckSkill);
      });
  if (defaultSkill) {
    Fill(view.defaultItem, defaultSkill);
    view.hasDefault = true;
  }
  const bool single = list.size() == 1;
  for (const char* part : {"Current", "Separator", "Max"}) Activate(view.pageLabel, part, !single);
  view.pages.ShowFirst();
}

void GuildBattleSkillSelectPopup::TurnPage(int step) {
  if (currentSkillPopupKind) views[Index(*currentSkillPopupKind)].pages.Turn(step);
}

void GuildBattleSkillSelectPopup::Fill(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  const bool isDefault = skill->IsDefault();
  if (isDefault) {
    item->Find("LabelSkillName")->Get<Label>()->SetText(skill->Label);
  } else {
    ShowSkillName(item, *skill);
  }
  item->Find("LabelNumCost")->Get<Label>()->SetText(Format("{0}", PopupCtrl::ActualApCost(skill)));
  // The uses are written at once as well, for the tutorial's fixed view, which refreshes no item.
  item->Find("LabelNumUsageCount")
      ->Get<Label>()
      ->SetText(PopupCtrl::SkillUsableDisplayNum(PopupCtrl::SkillUsableNum(deckSkill)));
  SkillItemView::Dress(item, skill);
  if (const auto area = item->Get<Button>()) {
    area->onClick.Set(Bind(this, &GuildBattleSkillSelectPopup::OnTapItem, deckSkill->Id));
  }
  item2userDeckSkillId.emplace_back(item, deckSkill->Id);
  RefreshItem(item, deckSkill->Id);
}

void GuildBattleSkillSelectPopup::setSkillKind(KIND kind) {
  const Ref<SceneObject> gauges = popupCtrl->Gauges;
  gauges->SetParent(headerGaugeRoot);
  gauges->SetLocalPosition({0, 0, 0});
  Refresh(true);
  for (int at = 0; at < KIND_COUNT; ++at) {
    const bool shown = KINDS[at] == kind;
    KindView& view = views[at];
    for (const Ref<SceneObject>* part : {&view.title, &view.pagesRoot, &view.pageLabel}) {
      if (*part) (*part)->SetActive(shown);
    }
    if (view.defaultItem) view.defaultItem->SetActive(shown && view.hasDefault);
  }
}

void GuildBattleSkillSelectPopup::Refresh(bool force) {
  if (TutorialManager::NowTutorial()) return;
  if (!refreshClock.Due(Object()->ActiveInHierarchy(), force)) return;
  for (const auto& [item, id] : item2userDeckSkillId) RefreshItem(item, id);
  if (!currentSkillPopupKind || *currentSkillPopupKind == KIND::Heal) return;
  DrawComboBanner(*currentSkillPopupKind == KIND::Backup ? KIND::Assault : *currentSkillPopupKind);
}

void GuildBattleSkillSelectPopup::RefreshItem(const Ref<SceneObject>& item, std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill || !currentSkillPopupKind || deckSkill->Skill()->KindEnum() != *currentSkillPopupKind) return;
  const Rec<Skill> skill = deckSkill->Skill();
  const bool isDefault = skill->IsDefault();
  const int state = getSkillState(deckSkill);
  const int usable = PopupCtrl::SkillUsableNum(deckSkill);
  item->Find("LabelNumUsageCount")->Get<Label>()->SetText(PopupCtrl::SkillUsableDisplayNum(usable));
  SkillItemView::ShowCost(item->Find("LabelNumCost")->Get<Label>(), PopupCtrl::ActualApCost(skill), state, false);
  const auto known = item2state.find(&*item);
  if (known != item2state.end() && known->second == state) return;
  item2state[&*item] = state;

  const bool usableNow = state == STATE_AVAILABLE;
  Activate(item, "ButtonActive", usableNow);
  Activate(item, isDefault ? "DisableBackground" : "ButtonDisable", !usableNow);
  SkillItemView::DrawState(item, state, isDefault);
}

int GuildBattleSkillSelectPopup::getSkillState(const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  return SkillItemView::StateOf(*skill, PopupCtrl::SkillUsableNum(deckSkill), User::Me()->Ap,
                                PopupCtrl::ActualApCost(skill), FailsProperty);
}

void GuildBattleSkillSelectPopup::OnTapItem(std::int64_t deckSkillId) {
  const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(deckSkillId);
  if (!deckSkill) return;
  const int state = getSkillState(deckSkill);
  if (state == STATE_AVAILABLE) {
    startEffect(deckSkill->Skill(), false).HostOn(popupCtrl);
    return;
  }
  refusal.Show(state, deckSkillId);
}

void GuildBattleSkillSelectPopup::OnDisable() { refusal.Drop(); }

void GuildBattleSkillSelectPopup::AlwaysUpdate() {
  Refresh(false);
  refusal.Follow([](std::int64_t id) {
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(id);
    return deckSkill ? getSkillState(deckSkill) : SkillItemView::STATE_AVAILABLE;
  });
}

SkillItemView::ComboBanner GuildBattleSkillSelectPopup::Banner() const {
  return {comboInfoLabel, comboChanceBalloon, chainChanceBalloon, chainChanceBalloonWait};
}

void GuildBattleSkillSelectPopup::DrawComboBanner(KIND kind) { SkillItemView::DrawComboBanner(Banner(), kind); }

void GuildBattleSkillSelectPopup::UpdateHeartInfo(bool isEnemy, bool emptyMain, bool emptySub, bool isActive,
                                                  bool isEffective, std::optional<TimeSpan> time) {
  HeartView& heart = hearts[isEnemy ? 1 : 0];
  const Color dim{0.5f, 0.5f, 0.5f, 1};
  heart.mainHeart->SetColor(emptyMain ? dim : Color::White());
  heart.subbreak->SetColor(emptySub ? dim : Color::White());
  heart.textRoot->SetActive(!emptyMain);
  heart.active->SetActive(!emptyMain && isActive);
  heart.prepare->SetActive(!emptyMain && !isActive && !isEffective);
  heart.effective->SetActive(!emptyMain && isEffective && !isActive);
  heart.time->SetText(emptyMain || !time ? "" : Format("{0}:{1:00}", time->Minutes(), time->Seconds()));
}

void GuildBattleSkillSelectPopup::ManualUpdateForTutorial(int usableNum) {
  if (!views[Index(KIND::Assault)].built) Build(KIND::Assault);
  for (const auto& [item, id] : item2userDeckSkillId) {
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(id);
    if (deckSkill && !deckSkill->Skill()->IsDefault()) {
      item->Find("LabelNumUsageCount")->Get<Label>()->SetText(PopupCtrl::SkillUsableDisplayNum(usableNum));
    }
  }
  comboChanceBalloon->SetActive(true);
  chainChanceBalloon->SetActive(false);
  comboInfoLabel->SetText(Format("[FFFF00]{0}分{1:00}秒[-]以内に{2}でコンボ発生！", 5, 0, "攻撃"));
  comboInfoLabel->Object()->SetLocalX(BANNER_X_WITH_BALLOON);
}

void GuildBattleSkillSelectPopup::OnClickApHeal() { popupCtrl->ShowApHealPopup(); }

void GuildBattleSkillSelectPopup::OnClickSkillDetailButton() {
  if (currentSkillPopupKind) SkillItemView::ShowDetail(popupCtrl->SkillDetailPopup(), *currentSkillPopupKind);
}

void GuildBattleSkillSelectPopup::OnClickBattleLesson() {
  SkillItemView::OpenGuide(KsConst::WEB_PAGE_URL_BATTLE_LESSON1());
}

void GuildBattleSkillSelectPopup::HidePopup() {
  if (currentSkillPopupKind) {
    if (const auto root = views[Index(*currentSkillPopupKind)].pagesRoot) root->SetActive(false);
  }
  currentSkillPopupKind.reset();
  popupCtrl->AllPopupClose();
}

Routine GuildBattleSkillSelectPopup::startEffect(Rec<Skill> skill, bool isLimitBreak) {
  const Ref<PopupCtrl> owner = popupCtrl;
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
  const Data answer = co_await GuildBattlesApi::Action(isLimitBreak ? KIND::Limit : skill->KindEnum(), skill->Id);
  const Ref<GuildDataManager> state = LiveBattle();
  const bool refused = ApiCommon::HasError(answer);
  if (refused || !IsReadableAction(answer)) {
    // An answer that cannot be read ends the action as a refused one does: the screen takes taps and updates again.
    hold.Release();
    if (!refused) KsDialogManager::ShowAlertDialog(UNREADABLE_ANSWER);
    co_return;
  }
  const Rec<GuildBattleLog> log = answer["log"].As<GuildBattleLog>();
  co_await SkillItemView::LoadComboCards(log, skill);
  owner->AllPopupClose();
  state->StatusRefresh(answer);
  state->TakePlayersAp();
  hold.HandOver();
  owner->DisplayBlock->SetActive(true);
  BattleEffectLink::StartEffect(answer["log"], effect, Bind(&*owner, [owner] {
                                  if (owner) owner->DisplayBlock->SetActive(false);
                                }));
}

}  // namespace olvane
