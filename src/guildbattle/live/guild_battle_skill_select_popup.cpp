/*
 * Gives the shared skill selection the guild battle's own rules: what a skill costs, how often it
 * can be used and whether its target condition is met. The constructor hands these to the base as
 * functions, and Init starts the base with the skills of the player's line. An action goes out
 * through SendAction; Presentable judges the answer, TakeAnswer brings it into the battle's state
 * and Present starts its effect. Paging is kept per kind, while one pair of arrows serves
 * whichever kind is shown.
 */
#include "guildbattle/live/guild_battle_skill_select_popup.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/core/answer.h"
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
  // The value read is dropped, as only whether reading throws matters. Present reads the same type
  // again with no catch of its own, so an answer has to pass here first.
  try {
    AnswerOf<GuildBattlesApi::ActionAnswer>(answer);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

using KIND = Skill::KIND;
constexpr KIND KINDS[] = {KIND::Assault, KIND::Magic, KIND::Heal, KIND::Backup, KIND::Shoot, KIND::Yell};

using SkillItemView::Activate;
using SkillItemView::BANNER_X_WITH_BALLOON;

// Whether anything is left for the skill to act on.
bool FailsProperty(const Skill& skill, int hp) {
  using ASK = Skill::ACTIVATE_SWITCH_KIND;
  // True means that the condition is not met and the skill has nothing to act on; false lets it
  // through.
  const Ref<GuildDataManager> s = LiveBattle();
  // Magic also counts as extendable while the battle's magic extension is on, even if the skill
  // itself cannot extend.
  const bool extendable = skill.IsTargetCanExtend() || (skill.IsMagic() && s->IsExtendMagic());
  const int ap = User::Me()->Ap;
  switch (skill.ActivateSwitchKindEnum()) {
    // With all enemies stunned an ordinary skill fails. An extendable one still passes, but only
    // while the player's side does not have the advantage.
    case ASK::ForAliveEnemy: return s->EnemyAllStun() && (!extendable || s->IsAdvantage());
    case ASK::ForStunEnemy: return s->EnemyAllAlive();
    case ASK::ForAliveAlly: return s->AllyAllStun();
    case ASK::ForStunAlly: return s->AllyAllAlive();
    // Counts only the living enemies on the front: with 1 left this fails, with 2 it passes.
    case ASK::ForTwoEnemy: return s->AliveEnemyFrontCount < 2;
    case ASK::ForThreeEnemy: return s->AliveEnemyFrontCount < 3;
    // One living side is enough here, whereas ForOneOfAllyAndEnemy below needs someone alive on
    // both.
    case ASK::ForOneOfAllyOrEnemy: return s->EnemyAllStun() && s->AllyAllStun();
    // The one case that reads hp: it passes only when hp is down to 0 and an enemy still lives.
    case ASK::StunAndForLiveEnemy: return hp > 0 || s->EnemyAllStun();
    case ASK::ForOneOfAllyAndEnemy: return s->EnemyAllStun() || s->AllyAllStun();
    case ASK::ForLiveAllyAndStunEnemy: return s->EnemyAllAlive() && s->AllyAllStun();
    case ASK::ForStunAllyOrStunEnemy: return s->EnemyAllAlive() && s->AllyAllAlive();
    case ASK::ForStunAllyOrLiveEnemy: return s->EnemyAllStun() && s->AllyAllAlive();
    case ASK::ForAliveAndStunEnemyIfTotalStunningCountMoreThanOrEqualHalf:
      // Asks the skill's own ability to extend, not extendable, so the battle's magic extension
      // makes no difference here.
      return s->EnemyAllStun() && s->IsHalfAlive() && (!skill.IsTargetCanExtend() || s->IsAdvantage());
    case ASK::ForAliveAllyWithLessThanHalfHp: return !s->ExistAliveAllyWithLessThanHalfHp();
    // AP matters only once all enemies are stunned. With the advantage the limit is 50, so 49
    // fails and 50 passes; without it the limit is the skill's own Ap, not the actual cost.
    case ASK::ForAliveEnemyOrOver50Ap: return s->EnemyAllStun() && (s->IsAdvantage() ? ap < 50 : ap < skill.Ap);
    default: return false;
  }
}

}  // namespace

DEFINE_COMPONENT(GuildBattleSkillSelectPopup, FIELDS(skillItemTemplate, skillItemPageTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowBackupPopup, ShowShootPopup,
                         ShowYellPopup, OnClickLeft, OnClickRight, OnClickApHeal, OnClickSkillDetailButton,
                         OnClickBattleLesson, OnClickClose));

GuildBattleSkillSelectPopup::GuildBattleSkillSelectPopup()
    : BattleSkillSelectPopup({
          .kinds = KINDS,
          .apCost = &PopupCtrl::ActualApCost,
          .usableNum = &PopupCtrl::SkillUsableNum,
          .usableDisplayNum = &PopupCtrl::SkillUsableDisplayNum,
          .stateOf = &GuildBattleSkillSelectPopup::getSkillState,
          .keepCostColourWhenShort = false,
          .guideUrl = &KsConst::WEB_PAGE_URL_BATTLE_LESSON1,
      }) {}

void GuildBattleSkillSelectPopup::Awake() {
  BattleSkillSelectPopup::Awake();
  // Side 0 is the ally and side 1 the enemy, and UpdateHeartInfo picks from hearts by the same
  // numbers. Side 1 thus looks for enemyMainHeart, enemySubbreak and so on.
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
  // The hub is kept before the deck is checked, so it is set even when there is no deck and Begin
  // is not reached.
  popupCtrl = ArgsOf<GuildBattleSkillSelectPopup>(param).hub;
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  if (!deck) return;
  Begin(popupCtrl, PopupCtrl::ToPopupViewSkills(
                       deck->UserDeckSkillsByLine(static_cast<UserDeckSkill::LINE>(LiveBattle()->Line()))));
}

void GuildBattleSkillSelectPopup::FindPaging(KindView& view, const std::string& name) {
  view.pagesRoot = Object()->FindById(name + "PagesRoot");
  view.pageLabel = Object()->FindById(name + "PageLabel");
  pages[IndexOf(view)].SetLabel(view.pageLabel);
}

void GuildBattleSkillSelectPopup::Paginate(KindView& view, const RecList<UserDeckSkill>& list) {
  // A kind with no page to turn, as one of no skill or of its default skill alone, shows no page numbers.
  const bool paged =
      std::ranges::any_of(list, [](const Rec<UserDeckSkill>& deckSkill) { return !deckSkill->Skill()->IsDefault(); });
  // No skill, or a default skill alone, leaves paged false. One other skill alone has size 1 and
  // shows no numbers either; a default and one other show them.
  const bool numbered = paged && list.size() != 1;
  for (const char* part : {"Current", "Separator", "Max"}) Activate(view.pageLabel, part, numbered);
  pages[IndexOf(view)].ShowFirst();
}

void GuildBattleSkillSelectPopup::ShowPaging(KindView& view, bool shown) {
  for (const Ref<SceneObject>& part : {view.pagesRoot, view.pageLabel}) {
    if (part) part->SetActive(shown);
  }
  // The arrows are shared by the kinds, so only the kind being shown may set them. Hiding one must
  // not change what another has set.
  if (shown) ShowArrows(view);
}

void GuildBattleSkillSelectPopup::AddPage(KindView& view, const Ref<SceneObject>& page) {
  pages[IndexOf(view)].Add(page);
  // An active root marks the shown kind. A page for a hidden kind is only added, and ShowPaging
  // sets the arrows when that kind's turn comes.
  if (view.pagesRoot && view.pagesRoot->ActiveSelf()) ShowArrows(view);
}

// Arrows beside a kind's only page read as if more skills lay beyond them.
void GuildBattleSkillSelectPopup::ShowArrows(const KindView& view) {
  const bool turns = pages[IndexOf(view)].Count() > 1;
  pageLeftButton->SetActive(turns);
  pageRightButton->SetActive(turns);
}

void GuildBattleSkillSelectPopup::TurnPage(int step) {
  // A kind without a view turns nothing.
  if (KindView* view = ViewOf(currentSkillPopupKind)) pages[IndexOf(*view)].Turn(step);
}

void GuildBattleSkillSelectPopup::WriteName(const Ref<SceneObject>& item, const Skill& skill) {
  if (skill.IsDefault()) {
    item->Find("LabelSkillName")->Get<Label>()->SetText(skill.Label);
  } else {
    ShowSkillName(item, skill);
  }
}

void GuildBattleSkillSelectPopup::DrawButtons(const Ref<SceneObject>& item, const Skill& skill, int state) {
  const bool usableNow = state == STATE_AVAILABLE;
  Activate(item, "ButtonActive", usableNow);
  // A default skill's item has another part for its unusable look, so the name depends on the
  // skill. The usable and unusable parts are switched opposite ways.
  Activate(item, skill.IsDefault() ? "DisableBackground" : "ButtonDisable", !usableNow);
}

int GuildBattleSkillSelectPopup::getSkillState(const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  // FailsProperty is handed over as a function and not as a result, so StateOf supplies the HP
  // that it is asked with.
  return SkillItemView::StateOf(*skill, PopupCtrl::SkillUsableNum(deckSkill), User::Me()->Ap,
                                PopupCtrl::ActualApCost(skill), FailsProperty);
}

Request GuildBattleSkillSelectPopup::SendAction(const Rec<Skill>& skill, bool isLimitBreak) {
  // A limit break changes only the kind that is sent: an assault skill used so goes out as Limit
  // with its own Id.
  return GuildBattlesApi::Action(isLimitBreak ? KIND::Limit : skill->KindEnum(), skill->Id);
}

// An answer that cannot be read ends the action as a refused one does: the screen takes taps and updates again.
bool GuildBattleSkillSelectPopup::Presentable(const Data& answer) {
  // Errors are looked for first, so that a refused answer is not also reported as unreadable. Only
  // the unreadable one brings up a dialog here.
  const bool refused = ApiCommon::HasError(answer);
  if (!refused && IsReadableAction(answer)) return true;
  if (!refused) KsDialogManager::ShowAlertDialog(UNREADABLE_ANSWER);
  return false;
}

void GuildBattleSkillSelectPopup::TakeAnswer(const Data& answer) {
  const Ref<GuildDataManager> state = LiveBattle();
  state->StatusRefresh(answer);
  state->TakePlayersAp();
}

void GuildBattleSkillSelectPopup::Present(const Data& answer, std::shared_ptr<AssetBundle> effect,
                                          std::function<void()> lift) {
  // Both the effect and lift are passed on for good. Nothing here calls lift, so that is left to
  // the effect.
  BattleEffectLink::StartEffect(AnswerOf<GuildBattlesApi::ActionAnswer>(answer)->Log, std::move(effect),
                                std::move(lift));
}

void GuildBattleSkillSelectPopup::UpdateHeartInfo(bool isEnemy, bool emptyMain, bool emptySub, bool isActive,
                                                  bool isEffective, std::optional<TimeSpan> time) {
  HeartView& heart = hearts[isEnemy ? 1 : 0];
  const Color dim{0.5f, 0.5f, 0.5f, 1};
  heart.mainHeart->SetColor(emptyMain ? dim : Color::White());
  heart.subbreak->SetColor(emptySub ? dim : Color::White());
  heart.textRoot->SetActive(!emptyMain);
  // At most one of the three marks shows. Active goes before effective, and prepare stands only
  // when neither holds, so with both flags set only active is seen. An empty main heart hides them
  // all.
  heart.active->SetActive(!emptyMain && isActive);
  heart.prepare->SetActive(!emptyMain && !isActive && !isEffective);
  heart.effective->SetActive(!emptyMain && isEffective && !isActive);
  // Written even when there is no time to show, so that an earlier time does not stay on the
  // label.
  heart.time->SetText(emptyMain || !time ? "" : KsCommon::MinutesSecondsText(*time));
}

void GuildBattleSkillSelectPopup::ManualUpdateForTutorial(int usableNum) {
  // The assault items may not be built yet, and the loop below can only write on items that exist.
  if (KindView* assault = ViewOf(KIND::Assault); assault && !assault->built) Build(*assault);
  for (const auto& [item, id] : item2userDeckSkillId) {
    const Rec<UserDeckSkill> deckSkill = UserDeckSkill::Find(id);
    if (deckSkill && !deckSkill->Skill()->IsDefault()) {
      // Each item other than a default skill's gets the same given number, whatever its own count.
      // Only the label changes, not the skill's uses.
      item->Find("LabelNumUsageCount")->Get<Label>()->SetText(PopupCtrl::SkillUsableDisplayNum(usableNum));
    }
  }
  comboChanceBalloon->SetActive(true);
  chainChanceBalloon->SetActive(false);
  ShowTutorialTimeLeft(BattlePageWays::TutorialSecondsLeft());
  // The banner takes its place for a balloon, as the combo balloon has just been switched on.
  comboInfoLabel->Object()->SetLocalX(BANNER_X_WITH_BALLOON);
}

void GuildBattleSkillSelectPopup::ShowTutorialTimeLeft(int seconds) {
  // The seconds are padded to two digits: 125 gives 2 minutes and 05 seconds.
  comboInfoLabel->SetText(
      Format("[FFFF00]{0}分{1:00}秒[-]以内に{2}でコンボ発生！", seconds / 60, seconds % 60, "攻撃"));
}

}  // namespace olvane
