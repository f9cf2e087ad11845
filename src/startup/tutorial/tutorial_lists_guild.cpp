// The scripted guild battle, its result, and the two endings after the choice of a guild.

#include <numeric>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/tutorial/screens.h"
#include "guild/tutorial/tutorial_guild_pages.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/live/action_buttons_ctrl.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/header_ctrl.h"
#include "guildbattle/live/heart_ctrl.h"
#include "guildbattle/live/player_enemies_ctrl.h"
#include "guildbattle/live/player_info_ctrl.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/screens.h"
#include "home/notification_urge_permission_popup.h"
#include "model/analytics/analytics_manager.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_card.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "startup/tutorial/game_tutorial_script.h"
#include "startup/tutorial/screens.h"
#include "startup/tutorial/tutorial_result_page.h"

namespace olvane {
namespace {

using namespace tutorial_lines;
using Type = TutorialData::TutorialType;
using Override = TutorialData::TutorialActionTypeOverrideSetting;
using TutorialStatus = AnalyticsManager::TutorialStatus;
using TM = TutorialManager;

constexpr CHARA FAIRY = CHARA::Dozuzu;
constexpr CHARA GUIDE = CHARA::Arena;
constexpr char CUTIN_ROOT[] = "Prefab/Page/Tutorial/TutorialCutin/";
constexpr char TWO_DIGIT[] = "Frame/ComboInfo/ComboCount/Num/TwoDigit";
constexpr char TWO_DIGIT_BLUR[] = "Frame/ComboInfo/ComboCount/Num/TwoDigit/Blur_01";
constexpr int FULL_AP = 100;
constexpr char DAMAGE_COUNT[] = "DamagePlayerSkill(Clone)";
constexpr float DAMAGE_COUNT_LIFE = 3;
constexpr float LOOK_AGAIN = 0.1f;
// On the end page the lines stand above the footer, whose buttons they name.
constexpr int OVER_THE_FOOTER = 120;

template <class T>
Ref<T> Battle() {
  return World::FindComponent<T>();
}

Ref<SceneObject> AssaultButton() { return World::Find("AssaultButton"); }

Ref<SceneObject> UnderAssaultButton(std::string_view path) {
  const Ref<SceneObject> button = AssaultButton();
  return button ? button->Find(path) : nullptr;
}

void SetComboAnimation(bool enabled) {
  if (const Ref<SceneObject> digits = UnderAssaultButton(TWO_DIGIT)) {
    if (const Ref<Animator> animator = digits->Get<Animator>()) animator->SetEnabled(enabled);
  }
}

void SetComboBlur(bool active) {
  if (const Ref<SceneObject> blur = UnderAssaultButton(TWO_DIGIT_BLUR)) blur->SetActive(active);
}

int SkillAp() {
  const Rec<Skill> skill = User::TutorialSKill();
  return skill ? skill->Ap : 0;
}

Rec<UserBeastHeart> FirstDragonBreak() {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  const RecList<UserBeastHeart> hearts = deck ? deck->SelectedUserBeastHearts() : RecList<UserBeastHeart>();
  return hearts.empty() ? nullptr : hearts.front();
}

// Takes the pressed control back and closes what the battle screen has open, so that the script plays alone.
void ClearTheStage(TM& manager) {
  if (manager.reset) manager.reset();
  if (const Ref<PopupCtrl> popups = Battle<PopupCtrl>()) popups->AllPopupClose();
}

template <std::size_t N>
std::vector<std::int64_t> Values(const std::array<int, N>& values) {
  return {values.begin(), values.end()};
}

// What a blow on the enemy front dealt, as the battle's rows tell it.
std::string BurntText(std::int64_t total) {
  return Format("敵前衛に合計{0}のダメージ！", Extentions::ToCommaString(total));
}

// The battle's log row of what the player did, as the battle writes a member's: the lesson's log showed nothing of it.
void LogTheAction(GuildBattleLog::KIND kind, std::int64_t unitId, OptionalId skillId, std::string text,
                  std::optional<int> combos = {}, OptionalId heartId = {}, std::optional<std::string> shortText = {}) {
  const Rec<User> me = User::Me();
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!me || !state) return;
  state->BattleLogs.push_back(GuildBattleLog::Make([&](GuildBattleLog& log) {
    log.Id = static_cast<std::int64_t>(state->BattleLogs.size()) + 1;
    log.UserId = me->Id;
    log.Kind = static_cast<int>(kind);
    log.CardId = unitId;
    log.SkillId = skillId;
    log.HeartId = heartId;
    if (heartId) log.HeartTiming = static_cast<int>(GuildBattleLog::HEART_TIMING::Fire);
    log.Level = 1;
    log.Combos = combos;
    log.DisplayCombo = combos.has_value();
    log.CreatedAt = Times::Now();
    log.ShortText = shortText.value_or(text);
    log.Text = std::move(text);
  }));
  // The battle's own loops wait in the lesson: the row is taken at once.
  if (const Ref<BattleLogCtrl> rows = Battle<BattleLogCtrl>()) rows->updateLog(1);
}

// The orb that leads the player's deck, whose skill the lesson plays.
std::int64_t LeaderCardId() {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  const Rec<UserDeckCard> leader = deck ? deck->LeaderCard() : nullptr;
  const Rec<UserCard> card = leader ? leader->UserCard() : nullptr;
  return card ? card->CardId : TM::LEADER_CARD_ID;
}

// The player's skill, played as the battle plays an attack, with the figures that the script gives.
Routine ScriptedAttack(Host host, bool second) {
  TM& manager = *TM::Instance();
  ClearTheStage(manager);
  const Rec<Skill> skill = User::TutorialSKill();
  const auto damages = second ? Values(TM::SECOND_SKILL_DAMAGES) : Values(TM::FIRST_SKILL_DAMAGES);
  const std::vector<std::int64_t> targets(TM::FORWARD_ENEMY_CARD_IDS.begin(), TM::FORWARD_ENEMY_CARD_IDS.begin() + 4);
  auto effect = std::make_shared<EffectParameterForTest>(
      GuildBattleLog::Make(), manager.skillEffectTemplate, skill ? skill->Id : 0, 4, targets, damages, false,
      std::accumulate(damages.begin(), damages.end(), std::int64_t{0}),
      second ? TM::SECOND_SKILL_COMBO_NUM : TM::FIRST_SKILL_COMBO_NUM,
      second ? TM::SECOND_SKILL_COMBO_CUTIN_NUM : TM::FIRST_SKILL_COMBO_CUTIN_NUM, "", "", Template());
  effect->SetMainCardId(TM::LEADER_CARD_ID);
  effect->SetPrevComboCardIds({TM::FORWARD_PLAYER_CARD_IDS.begin(), TM::FORWARD_PLAYER_CARD_IDS.end()});
  const BlockHold block;
  const Ref<ActionButtonsCtrl> buttons = Battle<ActionButtonsCtrl>();
  if (buttons) buttons->ManualUpdateForTutorial(false, -1);

  if (const Ref<BattleEffectCtrl> sequencer = BattleEffectCtrl::Find())
    co_await Ended(sequencer->startEffect(effect, {}));
  LogTheAction(GuildBattleLog::KIND::Assault, LeaderCardId(), skill ? OptionalId(skill->Id) : OptionalId(),
               BurntText(std::accumulate(damages.begin(), damages.end(), std::int64_t{0})),
               second ? TM::SECOND_SKILL_COMBO_NUM : TM::FIRST_SKILL_COMBO_NUM);

  // The last blow lands as the lesson's loss time runs out: the guide says next that the battle's time is over.
  if (second) BattlePageWays::EndTutorialLossTime();
  const int ap = FULL_AP - SkillAp() * (second ? 2 : 1);
  if (const Ref<HeaderCtrl> header = Battle<HeaderCtrl>()) {
    second ? header->ManualUpdateForTutorial(TM::THIRD_PLAYER_BP_VALUE, TM::THIRD_ENEMY_BP_VALUE)
           : header->ManualUpdateForTutorial(TM::SECOND_PLAYER_BP_VALUE, TM::SECOND_ENEMY_BP_VALUE);
  }
  // The footer's gauges are the popups' own, so they follow the second attack too: left as they were, they would
  // show the AP of one attack after two.
  if (const Ref<PopupCtrl> popups = Battle<PopupCtrl>()) popups->ManualUpdateForTutorial(ap, second ? 0 : 1);
  if (const Ref<PlayerInfoCtrl> info = Battle<PlayerInfoCtrl>()) info->ManualUpdateForTutorial(ap);
  if (const Ref<PlayerEnemiesCtrl> enemies = Battle<PlayerEnemiesCtrl>()) {
    enemies->ManualUpdateForTutorial(second ? TM::ENEMY_HP_RATIOS_AFTER_SECOND_SKILL
                                            : TM::ENEMY_HP_RATIOS_AFTER_FIRST_SKILL);
  }
  if (!second) {
    SetComboBlur(true);
    SetComboAnimation(true);
    if (buttons) buttons->ManualUpdateForTutorial(true, TM::FIRST_SKILL_COMBO_NUM);
  }
  // The damage count rises away by itself; the lines and the cut-in that follow come once it has gone.
  for (float waited = 0; World::Find(DAMAGE_COUNT) && waited < DAMAGE_COUNT_LIFE; waited += LOOK_AGAIN) {
    co_await Seconds(LOOK_AGAIN);
  }
  manager.FinishWaitingUserAction();
}

Routine ReadyDragonBreak(Host host) {
  TM& manager = *TM::Instance();
  ClearTheStage(manager);
  const Rec<UserBeastHeart> heart = FirstDragonBreak();
  if (const Ref<BattleEffectCtrl> sequencer = BattleEffectCtrl::Find()) {
    co_await Ended(sequencer->InvokeHeartReady(1, true, false, {}));
  }
  manager.HoldTouches();
  if (const Ref<HeartCtrl> panel = Battle<HeartCtrl>()) panel->ManualUpdateForTutorial(true, heart);
  manager.FinishWaitingUserAction();
}

void InvokeDragonBreak(TM& manager) {
  const Rec<UserBeastHeart> heart = FirstDragonBreak();
  const auto done = [heart] {
    // The breath burns the enemy front as it fires: its row tells the damage, by which the score and the enemies'
    // gauges move, as a break's fire moves them in a battle.
    const std::int64_t burnt = std::accumulate(TM::BREAK_DAMAGES.begin(), TM::BREAK_DAMAGES.end(), std::int64_t{0});
    if (heart && heart->Heart()) {
      const Rec<UserBeast> dragon = heart->UserBeast();
      LogTheAction(GuildBattleLog::KIND::Heart, dragon ? dragon->BeastId : 0, {},
                   Format("{0}\n{1}", heart->Heart()->FlavorTextFire, BurntText(burnt)), {}, heart->HeartId,
                   BurntText(burnt));
    }
    if (const Ref<HeaderCtrl> header = Battle<HeaderCtrl>()) {
      header->ManualUpdateForTutorial(TM::BREAK_PLAYER_BP_VALUE, TM::BREAK_ENEMY_BP_VALUE);
    }
    if (const Ref<PlayerEnemiesCtrl> enemies = Battle<PlayerEnemiesCtrl>()) {
      enemies->ManualUpdateForTutorial(TM::ENEMY_HP_RATIOS_AFTER_BREAK);
    }
    if (const Ref<HeartCtrl> panel = Battle<HeartCtrl>()) panel->ManualUpdateForTutorial(false, heart);
    SetComboBlur(false);
    SetComboAnimation(false);
    // The dragon break joins the guild's combo, which the guide's next line names as grown: the second attack goes on
    // from it.
    if (const Ref<ActionButtonsCtrl> buttons = Battle<ActionButtonsCtrl>()) {
      buttons->ManualUpdateForTutorial(true, TM::SECOND_SKILL_COMBO_NUM);
    }
    TM::Instance()->FinishWaitingAction();
  };
  const Ref<BattleEffectCtrl> sequencer = BattleEffectCtrl::Find();
  if (!sequencer) return done();
  sequencer->HeartEffect(heart, false, done);
}

TutorialData Act(Type type, TutorialData::Action action) { return {type, std::move(action)}; }
TutorialData Cutin(const char* name) {
  return Act(Type::NoWaitAction, [name](TM& manager) { manager.ShowTutorialCutin(std::string(CUTIN_ROOT) + name); });
}
TutorialData Trigger(const char* trigger) {
  return Act(Type::NoWaitAction, [trigger](TM& manager) { manager.ProgressTutorialCutin(trigger); });
}
// The attack button has the dragon break's button (or the running break's dragon) just above it: the arrow comes down
// on the attack button's right shoulder from the free space beside them, clear of both.
// The skills stand one above another in the list: the arrow comes in from the list's empty left side, level with the
// skill, instead of lying on the skill above it.
TutorialData TapSkill(TutorialData::Action action) {
  TutorialData step{TutorialActionType::InvokeSkill, std::move(action), Vec3(-239, -150, 0), Override::Override};
  step.arrowTilt = -90;
  return step;
}
// The dragon break's button has the back row's faces just above it: the arrow comes in level with it from the free
// space on its right, before the HP and AP.
TutorialData TapDragonBreak(TutorialData::Action action) {
  TutorialData step{TutorialActionType::OpenDragonPopup, std::move(action), Vec3(167, -132, 0)};
  step.arrowTilt = 90;
  return step;
}
// The break's 発動する has its description's parchment just above it: a smaller arrow comes in level with it from the
// empty space on its left, where coming down it lay over the description.
TutorialData TapInvokeDragonBreak(TutorialData::Action action) {
  TutorialData step{TutorialActionType::InvokeDragonSkill, std::move(action), Vec3(-199, -106, 0), Override::Override};
  step.arrowTilt = -90;
  step.arrowScale = 0.8f;
  return step;
}
TutorialData TapAttack(TutorialData::Action action) {
  TutorialData step{TutorialActionType::OpenSkillPopup, std::move(action), Vec3(112, -13, 0)};
  step.arrowTilt = 12;
  return step;
}
// While the dragon break runs, its countdown and badge fill the space beside the attack button's shoulder that the
// whole arrow came down through: a half-size arrow comes in from the narrow gap between them, the HP and AP bars and
// the magic button.
TutorialData TapAttackDuringBreak(TutorialData::Action action) {
  TutorialData step{TutorialActionType::OpenSkillPopup, std::move(action), Vec3(140, -27, 0)};
  step.arrowTilt = 60;
  step.arrowScale = 0.5f;
  return step;
}
void Say1(TutorialSteps& steps, CHARA who, Face face, std::string text, Sheet sheet, bool hides) {
  steps.emplace_back(MakeLine({who, face, std::move(text)}, sheet, hides));
}

// The last step of both endings: the game is the player's now.
TutorialData Finish() {
  return Act(Type::NoWaitAction, [](TM&) {
    AnalyticsManager::TrackEvent(KsConst::Attribution::FINISH_TUTORIAL, "user_id", std::to_string(User::Me()->Id));
    AnalyticsManager::UsageTrackEvent(TutorialStatus::TutorialFinish);
  });
}

void ToEndPage(TutorialSteps& steps) {
  steps.push_back(Act(Type::WaitAction, [](TM& manager) {
    if (PageManager::IsCurrentPage<TutorialMakeGuildEndPage>()) return manager.FinishWaitingAction();
    manager.changeScene(ScreenOf<TutorialMakeGuildEndPage>::SCENE, ScreenOf<TutorialMakeGuildEndPage>::PATH, {},
                        [] { TM::Instance()->FinishWaitingAction(); });
  }));
}

void AskForNotifications(TutorialSteps& steps) {
  steps.push_back(Act(Type::NoWaitAction, [](TM&) {
    PopupManager::CreatePopup<NotificationUrgePermissionPopup>(
        {.type = NotificationUrgePermissionPopup::TYPE::Tutorial});
    if (const Ref<TutorialMakeGuildEndPage> end = World::FindComponent<TutorialMakeGuildEndPage>()) end->ShowPrompt();
    TM::Instance()->ReleaseTouches();
  }));
  steps.emplace_back(Type::Pause);
  steps.push_back(Finish());
}

}  // namespace

TutorialSteps GameTutorialScript::tutorialData5() {
  TutorialSteps steps;
  steps.push_back(GoTo<TutorialColosseumPage>());
  Talk(steps,
       {
           {GUIDE, Face::Normal, "[user_label]さん、いよいよ\n[ef273a]召喚バトル[-]が始まります！"},
           {GUIDE, Face::Smiling,
            "今日は特別に、トップギルド\n[009ffa]ミル団[-]の[ff5400]前衛[-]として\n出場していただきます。"},
           {GUIDE, Face::Smiling2, "わたしのオーブも力を貸しますから、\n安心してくださいね。"},
           {FAIRY, Face::Smiling, "勇者さまのデビュー戦だね！\nわくわくする～♪"},
       },
       Sheet::Hidden, Hides::Last);
  steps.push_back(GoTo<GuildBattlePage>());
  Talk(steps,
       {
           {GUIDE, Face::Normal, "ここがバトルの舞台です。"},
           {GUIDE, Face::Normal, "召喚バトルは、[ef273a]ギルド対ギルド[-]の\nチーム戦です。"},
       },
       Sheet::Hidden, Hides::None);
  steps.push_back(Cutin("A/TutorialCutinA"));
  steps.emplace_back(Type::Wait, 0.0f);
  Say1(steps, GUIDE, Face::Smiling, "こちらが味方の[009ffa]ミル団[-]。\n[ff5400]前衛[-]の5人が前に立ちます。",
       Sheet::Hidden, false);
  steps.push_back(Trigger("A1ToA2"));
  Say1(steps, GUIDE, Face::Smiling, "そしてこちらが対戦相手の\n[ff4545]ドラゴン団[-]です。", Sheet::Hidden, false);
  steps.push_back(Trigger("A2ToA3"));
  Say1(steps, GUIDE, Face::Normal, "どちらのギルドも、[ff5400]前衛[-]と\n[098106]後衛[-]に分かれて戦います。",
       Sheet::Hidden, false);
  steps.push_back(Cutin("B/TutorialCutinB"));
  steps.emplace_back(Type::Wait, 1.0f);
  Say1(steps, GUIDE, Face::Normal, "相手に与えたダメージは\n[ef273a]バトルポイント【BP】[-]になります。", Sheet::Hidden,
       false);
  steps.push_back(Trigger("B1ToB2"));
  Talk(steps,
       {
           {GUIDE, Face::Normal, "上のゲージは、それぞれの\nギルドの[ef273a]BPの合計[-]です。"},
           {GUIDE, Face::Normal,
            "今はバトル最後の[ef273a]ロスタイム[-]。\n終わったときにBPが多いギルドの\n[ef273a]勝ち[-]です！"},
       },
       Sheet::Hidden, Hides::None);
  steps.push_back(Act(Type::NoWaitAction, [](TM& manager) {
    manager.ProgressTutorialCutin("B2ToB3");
    SetComboAnimation(false);
  }));
  Say1(steps, GUIDE, Face::Smiling, "では、[ef273a]攻撃ボタン[-]を押して\nスキルを選んでみましょう。", Sheet::Hidden,
       true);
  steps.push_back(TapAttack([](TM& manager) { manager.FinishWaitingUserAction(); }));
  steps.emplace_back([] {
    // The attack button goes back to the page's layer, under the skill list that it has just opened.
    if (const Ref<SceneObject> button = AssaultButton(); button && button->Parent()) {
      button->SetLayer(button->Parent()->Layer());
    }
    const Rec<Skill> skill = User::TutorialSKill();
    const std::string label = skill ? skill->Label : "";
    return MakeLine({GUIDE, Face::Normal, label + "を選択してください。"}, Sheet::Shown, true);
  });
  steps.push_back(TapSkill([](TM& manager) { ScriptedAttack(&manager, false); }));
  Say1(steps, FAIRY, Face::Smiling, "すごーい！\n相手の前衛がぐらついてる！", Sheet::Hidden, false);
  steps.push_back(Cutin("C/TutorialCutinC"));
  steps.emplace_back(Type::Wait, 0.0f);
  Say1(steps, GUIDE, Face::Smiling, "味方と交互に攻撃すると\n[ef273a]コンボ[-]がつながります。", Sheet::Hidden, false);
  steps.push_back(Trigger("C1ToC2"));
  Talk(steps,
       {
           {GUIDE, Face::Normal, "コンボが増えるほど、ダメージも\n[098106]応援[-]の効果も大きくなります。"},
           {GUIDE, Face::Smiling2, "コンボをつなげることが\n勝利へのいちばんの近道なんです。"},
       },
       Sheet::Hidden, Hides::None);
  steps.push_back(Trigger("C2ToC3"));
  Say1(steps, GUIDE, Face::Smiling, "次は[03a4e5]ドラゴンブレイク[-]です！", Sheet::Hidden, false);
  steps.push_back(TapDragonBreak([](TM& manager) { manager.FinishWaitingUserAction(); }));
  Say1(steps, GUIDE, Face::Normal, "赤いドラゴンの\n[03a4e5]ドラゴンブレイク[-]を使いましょう。", Sheet::Shown, true);
  steps.push_back(TapInvokeDragonBreak([](TM& manager) { ReadyDragonBreak(&manager); }));
  steps.push_back(Cutin("D/TutorialCutinD"));
  steps.emplace_back(Type::Wait, 1.0f);
  steps.push_back(Act(Type::NoWaitAction, [](TM& manager) { manager.ReleaseTouches(); }));
  Talk(steps,
       {
           {GUIDE, Face::Normal, "[03a4e5]ドラゴンブレイク[-]は、ギルド全体を\n強くしたり、相手を弱くしたりします。"},
           {GUIDE, Face::Normal, "発動まで時間がかかりますが、\n戦況を[ef273a]一気にひっくり返す[-]力があります。"},
       },
       Sheet::Hidden, Hides::None);
  // The panel shows the break's wait as a battle counts it, and the lesson fires the break within seconds: the guide
  // says which is which, so that the 待機中 beside it is not read as a countdown that the lesson ran short.
  steps.emplace_back([] {
    const Rec<UserBeastHeart> heart = FirstDragonBreak();
    const int wait = heart && heart->ActualLatencySecs ? *heart->ActualLatencySecs : 0;
    return MakeLine(
        {GUIDE, Face::Smiling,
         Format("本番のバトルでは、待機時間の\n[ef273a]{0}:{1:00}[-]が過ぎてから発動します。\n今回は練習なので、"
                "もうすぐですよ！",
                wait / 60, wait % 60)},
        Sheet::Hidden, true);
  });
  steps.push_back(Trigger("D1ToD2"));
  steps.push_back(Act(Type::WaitAction, InvokeDragonBreak));
  Say1(steps, GUIDE, Face::Smiling, "[03a4e5]ドラゴンブレイク[-]が発動しました！\n増えたコンボで、もう一度攻撃です！",
       Sheet::Hidden, true);
  steps.push_back(TapAttackDuringBreak([](TM& manager) {
    if (const Ref<SceneObject> digits = World::Find("TwoDigit")) digits->SetActive(false);
    manager.FinishWaitingUserAction();
  }));
  steps.push_back(TapSkill([](TM& manager) { ScriptedAttack(&manager, true); }));
  Talk(steps,
       {
           {FAIRY, Face::Smiling, "やったー！\nさっきよりずっと大きなダメージ！"},
           {GUIDE, Face::Smiling2, "BPもぐんと増えましたね。\nお見事です！"},
           {GUIDE, Face::Normal, "ちょうどバトルの時間が\n終わりました。結果を見てみましょう。"},
       },
       Sheet::Hidden, Hides::Last);
  steps.emplace_back(Type::Save, TutorialProgress::BattleEnd);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialData6() {
  TutorialSteps steps;
  steps.push_back(GoTo<TutorialResultPage>());
  Talk(steps,
       {
           {FAIRY, Face::Smiling, "勝った！勝ったよ、勇者さま！\n[009ffa]ミル団[-]の逆転勝利！"},
           {GUIDE, Face::Smiling2, "はじめてとは思えない戦いぶりでした。\nおめでとうございます！"},
           {FAIRY, Face::Normal, "でもね、上には上がいるんだって。"},
           {GUIDE, Face::Normal, "ええ。上位のギルドには、\n長く戦ってきた[ef273a]ベテラン[-]が\nそろっています。"},
           {FAIRY, Face::Serious, "勇者さまも、仲間と一緒に\nもっと強くならなくちゃね！"},
           {GUIDE, Face::Smiling,
            "実は、今日の戦いを見た\nたくさんのギルドから\n[ef273a]お誘い[-]が届いているんですよ。"},
           {FAIRY, Face::Smiling, "すごいすごい！\nさっそく見に行こう！"},
       },
       Sheet::Hidden, Hides::Last);
  steps.push_back(Act(Type::NoWaitAction, [](TM&) {
    if (const Ref<TutorialResultPage> result = World::FindComponent<TutorialResultPage>()) result->ShowPrompt();
  }));
  steps.emplace_back(Type::Pause);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialRecommendGuildData() {
  TutorialSteps steps;
  ToEndPage(steps);
  TalkAt(steps,
         {
             {GUIDE, Face::Smiling, "ギルドへの[ef273a]加入[-]が完了しました！"},
             {FAIRY, Face::Smiling, "新しい仲間ができたね、勇者さま♪"},
             {GUIDE, Face::Normal, "右下の[ef273a]ギルド[-]ボタンから、\nメンバーやトークを見られます。"},
             {FAIRY, Face::Normal, "まずはみんなに\n[ef273a]あいさつ[-]してみようよ！"},
             {GUIDE, Face::Normal, "召喚バトルは、メンバーみんなで\n戦うチーム戦です。"},
             {GUIDE, Face::Smiling2, "仲間と[ef273a]協力[-]することが、\n勝利への近道ですよ。"},
             {FAIRY, Face::Normal, "それとね、アタシから\n[ef273a]プレゼント[-]があるの。"},
             {FAIRY, Face::Smiling, "強いドラゴンを連れてきたよ。\nきっと力になってくれるはず！"},
             {GUIDE, Face::Normal, "これで準備はととのいました。"},
             {GUIDE, Face::Smiling, "目指すは[ef273a]トップギルド[-]です！"},
             {FAIRY, Face::Smiling, "一緒にがんばろうね、\n[user_label]！"},
         },
         Sheet::Hidden, Hides::Last, OVER_THE_FOOTER);
  AskForNotifications(steps);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialMakeGuildData() {
  TutorialSteps steps;
  ToEndPage(steps);
  TalkAt(steps,
         {
             {GUIDE, Face::Smiling, "新ギルド【[user_label]団】\nの設立を受け付けました。"},
             {GUIDE, Face::Normal, "ギルドの名前は、\n[ef273a]ギルド[-]画面からいつでも変えられます。"},
             {FAIRY, Face::Normal, "仲間はメニューの[ef273a]ギルド検索[-]から\n募集できるんだって！"},
             {FAIRY, Face::Smiling, "それとね、アタシから[ef273a]プレゼント[-]！\n強いドラゴンを連れてきたよ♪"},
             {FAIRY, Face::Smiling, "目指すは[ef273a]トップギルド[-]！\n一緒にがんばろうね！"},
         },
         Sheet::Hidden, Hides::Last, OVER_THE_FOOTER);
  AskForNotifications(steps);
  return steps;
}

}  // namespace olvane
