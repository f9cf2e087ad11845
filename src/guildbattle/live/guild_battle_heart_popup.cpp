#include "guildbattle/live/guild_battle_heart_popup.h"

#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/controls/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/display/thumb_beast_ctrl.h"

namespace olvane {
namespace {

constexpr char ITEM_TEMPLATE[] = "GuildBattle/UI/GuildBattleHeartItemCtrl";
constexpr char SKILL_HEART_NAME[] = "skill_01";
constexpr char SKILL_SUBBREAK_NAME[] = "skill_02";
constexpr float HEART_SINGLE_INVOKE_ROOT = 170;

std::string Seconds(int seconds, bool dashForZero) {
  if (dashForZero && seconds == 0) return "-";
  return Format("{0}：{1:00}", seconds / 60, seconds % 60);
}

// A fainted member of the front line can invoke nothing.
bool RefusedWhileFainted() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (state->GuildBattle->Status->HP(User::Me()->GuildUser()) == 0 && state->IsFront()) {
    KsDialogManager::ShowAlertDialog("気絶中のため使用できません。");
    return true;
  }
  return false;
}

}  // namespace

DEFINE_COMPONENT(GuildBattleHeartItemCtrl, ACTIONS(OnTapInvoke));
DEFINE_COMPONENT(GuildBattleHeartPopup, FIELDS(iconTemplate), ACTIONS(OnClickClose, OnClickSubInvoke));

void GuildBattleHeartItemCtrl::ShowTimes(bool shown) {
  for (const char* root : {"timePrepareLabecRoot", "timeEffectLabelRoot"}) {
    if (const auto found = Object()->FindById(root)) found->SetActive(shown);
  }
}

void GuildBattleHeartItemCtrl::ShowDragon(const Rec<Beast>& beast) {
  const Ref<SceneObject> root = Object()->FindById("DragonThumbRoot");
  root->DestroyChildren();
  if (beast) ThumbBeastCtrl::Create(root)->Init(beast);
}

void GuildBattleHeartItemCtrl::Fill(const std::string& dragon, const std::string& name, int level, int waiting,
                                    int effect, const std::string& text) {
  DragonNameLabel->SetText(dragon);
  DragonSkillNameLabel->SetText(name);
  DragonSkillLevelLabel->SetText(Format("Lv{0}", level));
  TimePrepareLabel->SetText(Seconds(waiting, false));
  TimeEffectLabel->SetText(Seconds(effect, true));
  DragonSkillDetailLabel->SetText(text);
}

void GuildBattleHeartItemCtrl::InitUserHeartInfo(const Rec<UserBeastHeart>& owned,
                                                 std::function<void(std::int64_t)> action) {
  invoke = std::move(action);
  heartId = owned->HeartId;
  const Rec<Heart> heart = owned->Heart();
  int waiting = owned->ActualLatencySecs.value_or(heart ? heart->LatencySecs : 0);
  const int effect = owned->ActualReactionSecs.value_or(heart ? heart->ReactionSecs : 0);
  if (const auto rule = GuildDataManager::Instance()->GuildBattleSpecialRuleSchedule()) {
    waiting = rule->CalculationLatencySecs(waiting);
  }
  const Rec<UserBeast> beast = owned->UserBeast();
  const Rec<Beast> dragon = beast ? beast->Beast() : nullptr;
  Fill(dragon ? dragon->Label : "", heart ? heart->Label : "", owned->Level, waiting, effect,
       heart ? heart->FlavorTextPopup : "");
  ShowDragon(dragon);
  ShowTimes(true);
  userHeartRoot->SetActive(true);
  activeHeartRoot->SetActive(false);
}

void GuildBattleHeartItemCtrl::OnTapInvoke() {
  if (RefusedWhileFainted()) return;
  if (invoke) invoke(heartId);
}

void GuildBattleHeartItemCtrl::ShowBooter(const Rec<GuildUser>& booter) {
  DragonUserName->SetText(Format("[FFF9AD]{0}[-]が召喚!!", booter ? booter->Label : ""));
  userHeartRoot->SetActive(false);
  activeHeartRoot->SetActive(true);
}

void GuildBattleHeartItemCtrl::UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status,
                                                     const Rec<GuildUser>& booter) {
  const Rec<Heart> heart = Heart::Find(status->HeartId);
  const Rec<Beast> dragon = Beast::Find(status->HeartBootBeastId);
  Fill(dragon ? dragon->Label : "", heart ? heart->Label : "", status->HeartLevel.value_or(1), status->HeartLatencySecs,
       status->HeartReactionSecs, heart ? heart->FlavorTextPopup : "");
  ShowDragon(dragon);
  ShowTimes(true);
  ShowBooter(booter);
}

void GuildBattleHeartItemCtrl::UpdateActiveSubbreakInfo(const Rec<GuildBattleStatus>& status,
                                                        const Rec<GuildUser>& booter) {
  const Rec<Subbreak> subbreak = Subbreak::Find(status->SubbreakId);
  const Rec<Beast> dragon = Beast::Find(status->SubbreakBeastId);
  Fill(dragon ? dragon->Label : "", subbreak ? subbreak->Label : "", status->SubbreakLevel.value_or(1), 0, 0,
       subbreak ? subbreak->FlavorTextPopup : "");
  ShowDragon(dragon);
  ShowTimes(false);
  ShowBooter(booter);
}

void GuildBattleHeartItemCtrl::UpdateSelectSubbreakInfo(const Rec<UserBeastSubbreak>& owned) {
  const Rec<Subbreak> subbreak = owned->Subbreak();
  const Rec<UserBeast> beast = owned->UserBeast();
  const Rec<Beast> dragon = beast ? beast->Beast() : nullptr;
  Fill(dragon ? dragon->Label : "", subbreak ? subbreak->Label : "", owned->Level, 0, 0,
       subbreak ? subbreak->FlavorTextPopup : "");
  ShowDragon(dragon);
  ShowTimes(false);
  userHeartRoot->SetActive(false);
  activeHeartRoot->SetActive(false);
}

void GuildBattleHeartPopup::Init(Params param) {
  if (!param.Contains(PARAM_INVOKE_HEART_READY)) return;
  const InvokeAction invoke = param.Get<InvokeAction>(PARAM_INVOKE_HEART_READY);
  if (param.Contains(PARAM_USER_BEAST_SUBBREAK)) {
    userBeastSubbreaks = param.Get<RecList<UserBeastSubbreak>>(PARAM_USER_BEAST_SUBBREAK);
    subSelectAction = invoke;
    Ref<SceneObject> first;
    for (const Rec<UserBeastSubbreak>& owned : userBeastSubbreaks) {
      if (!iconTemplate || !selectSubbreakIconRoot) break;
      const Ref<SceneObject> icon = iconTemplate.Instantiate(selectSubbreakIconRoot);
      const Rec<UserBeast> beast = owned->UserBeast();
      if (beast && beast->Beast()) ThumbBeastCtrl::Create(icon)->Init(beast->Beast());
      icon->Get<Button>()->onClick.Set(Bind(this, &GuildBattleHeartPopup::OnClickSubSelect, owned, icon));
      if (!first) first = icon;
    }
    if (!userBeastSubbreaks.empty()) OnClickSubSelect(userBeastSubbreaks.front(), first);
    if (selectSubbreakIconRoot) {
      if (const auto grid = selectSubbreakIconRoot->Get<Grid>()) grid->Reposition();
    }
    return;
  }
  if (!param.Contains(PARAM_USER_BEAST_HEART)) return;
  dozuzuUpdate(DOZUZU_KIND::HEART);
  const auto hearts = param.Get<RecList<UserBeastHeart>>(PARAM_USER_BEAST_HEART);
  for (const Rec<UserBeastHeart>& owned : hearts) {
    const Ref<SceneObject> item = Template::Load(ITEM_TEMPLATE).Instantiate(heartRoot);
    item->Get<GuildBattleHeartItemCtrl>()->InitUserHeartInfo(owned, invoke);
    item->SetName(Format("heart_{0:00000}", owned->HeartId));
  }
  if (hearts.size() == 1) heartRoot->SetLocalY(HEART_SINGLE_INVOKE_ROOT);
}

void GuildBattleHeartPopup::dozuzuUpdate(DOZUZU_KIND kind) {
  const Ref<SceneObject> box = dozuzuLabel ? dozuzuLabel->Object()->Parent() : nullptr;
  if (!box) return;
  switch (kind) {
    case DOZUZU_KIND::DEFAULT:
    case DOZUZU_KIND::NO_DOZUZU: return box->SetActive(false);
    case DOZUZU_KIND::HEART:
      dozuzuLabel->SetText("[4F2507FF]ドラゴンブレイクは\n一つしか使えないから注意してね！[-]");
      break;
    case DOZUZU_KIND::SUBBREAK:
      dozuzuLabel->SetText(Format(
          "[4F2507FF]サブドラはドラブレ発動の[-]\n[FF0000]{0}秒前[-][4F2507FF]までしか召喚できないから注意してね！[-]",
          GuildDataManager::Instance()->SubDragonBrakeLimitTimeForEventSchedule()));
      break;
    case DOZUZU_KIND::NO_SUBBREAK: dozuzuLabel->SetText("[4F2507FF]サブドラは\nデッキを編成して使おう♪[-]"); break;
  }
  box->SetActive(true);
}

Ref<GuildBattleHeartItemCtrl> GuildBattleHeartPopup::Item(const char* name) {
  if (const auto found = heartRoot->Find(name)) return found->Get<GuildBattleHeartItemCtrl>();
  const Ref<SceneObject> item = Template::Load(ITEM_TEMPLATE).Instantiate(heartRoot);
  item->SetName(name);
  return item->Get<GuildBattleHeartItemCtrl>();
}

void GuildBattleHeartPopup::UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter,
                                                  const Rec<GuildUser>& subBooter, bool isEnemy) {
  if (!userBeastSubbreaks.empty()) {
    if (limitTimer) AlwaysUpdate();
    return;
  }
  Item(SKILL_HEART_NAME)->UpdateActiveHeartInfo(status, booter);
  if (subBooter) {
    const Ref<GuildBattleHeartItemCtrl> sub = Item(SKILL_SUBBREAK_NAME);
    sub->Object()->SetActive(true);
    sub->UpdateActiveSubbreakInfo(status, subBooter);
    return dozuzuUpdate(DOZUZU_KIND::DEFAULT);
  }
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  const DOZUZU_KIND kind = isEnemy                                               ? DOZUZU_KIND::NO_DOZUZU
                           : !deck || deck->SelectedUserBeastSubbreaks().empty() ? DOZUZU_KIND::NO_SUBBREAK
                                                                                 : DOZUZU_KIND::SUBBREAK;
  if (const auto sub = heartRoot->Find(SKILL_SUBBREAK_NAME);
      sub && (isEnemy || kind == DOZUZU_KIND::NO_SUBBREAK || !status->CanSubbreakStart())) {
    sub->SetActive(false);
  }
  dozuzuUpdate(kind);
}

void GuildBattleHeartPopup::AlwaysUpdate() {
  if (!limitTimer) return;
  const Rec<GuildBattleStatus> status = GuildDataManager::Instance()->GuildBattle->Status;
  const TimeSpan left = status->SubbreakLimitAt ? *status->SubbreakLimitAt - Times::Now() : TimeSpan::Zero();
  const bool open = left > TimeSpan::Zero();
  if (open) limitTimer->SetText(Format("{0}:{1:00}", left.Minutes(), left.Seconds()));
  if (invocButton) {
    invocButton->SetInteractable(open);
    if (const auto sprite = invocButton->Object()->Get<Sprite>()) {
      sprite->SetSprite(open ? "popup_button_summon" : "popup_button_summon_disable");
    }
  }
}

void GuildBattleHeartPopup::OnClickSubSelect(const Rec<UserBeastSubbreak>& subbreak, const Ref<SceneObject>& anchor) {
  currentSubSelect = subbreak;
  Item("select")->UpdateSelectSubbreakInfo(subbreak);
  if (selectmarker && anchor) {
    selectmarker->SetParent(anchor);
    selectmarker->SetLocalPosition({0, 0, 0});
    selectmarker->SetActive(true);
  }
}

void GuildBattleHeartPopup::OnClickSubInvoke() {
  if (RefusedWhileFainted()) return;
  if (subSelectAction && currentSubSelect) subSelectAction(currentSubSelect->SubbreakId);
}

}  // namespace olvane
