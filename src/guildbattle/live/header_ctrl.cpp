/*
 * Fills the header from the battle record that GuildDataManager holds. Init must come first: it
 * gives the number and gauge changers their callbacks, start values and duration. After that
 * SyncUpdate only hands them new targets, while AlwaysUpdate runs the clock and starts the next
 * running line once the last has stopped. Which line comes next hangs on state kept between calls:
 * the newest message's time, whether this round's announcement has run, and the skill kind due.
 * The tutorial puts in its own names, points and time through separate calls.
 */
#include "guildbattle/live/header_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/date_time_util.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/marquee_animation.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float GAUGE_GLOW_SPAN = 348;

// Looked up anew on each call and not checked for null, so whoever calls this needs a battle to be
// loaded. Init asks for it only outside the tutorial.
const Rec<GuildBattle>& Battle() { return GuildDataManager::Instance()->GuildBattle; }

void ShowDigits(const Ref<SceneObject>& number, std::int64_t value) {
  number->Get<SpriteLabel>()->SetText(Extentions::ToCommaString(value));
}

}  // namespace

DEFINE_COMPONENT(HeaderCtrl, FIELDS(bpGaugeDuration, maxBpGage, minBpGage));

void HeaderCtrl::Init() {
  const bool tutorial = TutorialManager::NowTutorial();
  if (tutorial) {
    _GuildNameLabel->SetText("ミル団");
    _EnemyGuildNameLabel->SetText("ドラゴン団");
  } else {
    const Rec<Guild> own = Battle()->Guild();
    const Rec<GuildBattleMatch> enemy = EnemyExt::AsMatch(Battle()->Enemy);
    _GuildNameLabel->SetText(own ? own->Label : PlayerText());
    _EnemyGuildNameLabel->SetText(enemy && enemy->Guild() ? enemy->Guild()->Label : PlayerText());
  }
  // Points only rise in a battle: the numbers start at what the battle holds, so that coming back to the page never
  // shows fewer than the player saw before, and count up only to what is gained from here.
  const auto show = [](Ref<SceneObject> number, std::int64_t value) { ShowDigits(number, value); };
  AsyncPlayerBP->InitLong(tutorial ? 0 : currentPlayerBP(), bpGaugeDuration, show);
  AsyncEnemyBP->InitLong(tutorial ? 0 : currentEnemyBP(), bpGaugeDuration, show);
  AsyncPlayerBPGauge->InitFloat(1, bpGaugeDuration, Bind(this, [this](Ref<SceneObject>, float scale) {
                                  PlayerBPGauge->SetLocalScale({scale, 1, 1});
                                  // The glow follows the gauge's edge, with 1 as the middle: a
                                  // scale of 1.5 puts it at 174, a scale of 0.5 at -174.
                                  BPEffect->SetLocalX((scale - 1) * GAUGE_GLOW_SPAN);
                                }));
  AsyncEnemyBPGauge->InitFloat(1, bpGaugeDuration, Bind(this, [this](Ref<SceneObject>, float scale) {
                                 EnemyBPGauge->SetLocalScale({scale, 1, 1});
                               }));
  // NextMarquee runs only a message created after this mark, so those up to it are not run again
  // when the page opens.
  lastMessageCreatedAt = GuildDataManager::Instance()->LastMessageUnixTime;
  if (!tutorial) UpdateGauges(currentPlayerBP(), currentEnemyBP(), false);
}

std::int64_t HeaderCtrl::currentPlayerBP() const { return Battle()->Status->BattleP; }

std::int64_t HeaderCtrl::currentEnemyBP() const { return Battle()->EnemyStatus->BattleP; }

void HeaderCtrl::SyncUpdate() {
  AsyncPlayerBP->SetValueLong(currentPlayerBP());
  AsyncEnemyBP->SetValueLong(currentEnemyBP());
  UpdateGauges(currentPlayerBP(), currentEnemyBP(), false);
}

// Turns the points into two scales that add up to 2, so that 1 each is a draw: 300 against 100
// gives 1.5 and 0.5. With no points on either side the gauges stay as they are, unless
// evenWhenNone asks for the draw.
void HeaderCtrl::UpdateGauges(std::int64_t own, std::int64_t enemy, bool evenWhenNone) {
  if (own == 0 && enemy == 0 && !evenWhenNone) return;
  const double sum = static_cast<double>(own + enemy);
  // The sum is zero here only when evenWhenNone let it through; the check keeps that from dividing
  // by zero.
  float player = sum > 0 ? static_cast<float>(2 * own / sum) : 1;
  float opponent = sum > 0 ? static_cast<float>(2 * enemy / sum) : 1;
  // The limits hold only while both sides have points: 900 against 100 gives 1.8 and 0.2, shown by
  // default as 1.6 and 0.4. A side without points may shrink to 0 and leave the other the full 2.
  // The two limits should themselves add up to 2, or the clamped gauges no longer do.
  if (own > 0 && enemy > 0) {
    player = std::clamp(player, minBpGage, maxBpGage);
    opponent = std::clamp(opponent, minBpGage, maxBpGage);
  }
  AsyncPlayerBPGauge->SetValueFloat(player);
  AsyncEnemyBPGauge->SetValueFloat(opponent);
}

void HeaderCtrl::ManualUpdateForTutorial(int playerBP, int enemyBP) {
  TimeHeadline->SetActive(false);
  TimeMinutes->Object()->SetActive(false);
  TimeSeconds->Object()->SetActive(false);
  TimeLossTime->SetActive(true);
  // The lesson's battle is in its loss time: beside it the time left that its combo's window counts, so that the
  // window's five minutes do not stand against a battle that seems over.
  TimeLossTimeAhead->Object()->SetActive(true);
  ShowTutorialTimeLeft(BattlePageWays::TutorialSecondsLeft());
  TimeGroup->SetLocalX(BattlePageWays::LOSS_TIME_AHEAD_SHIFT);
  AsyncPlayerBP->SetValueLong(playerBP);
  AsyncEnemyBP->SetValueLong(enemyBP);
  // Passing true draws the gauges even when the lesson sets both sides to 0.
  UpdateGauges(playerBP, enemyBP, true);
}

void HeaderCtrl::ShowTutorialTimeLeft(int seconds) {
  TimeLossTimeAhead->SetText(BattlePageWays::LossTimeText({.begun = true, .seconds = seconds}));
}

// Laid out again only when it changes: the clock is looked at on every tick.
void HeaderCtrl::ShowLossTimeAhead() {
  const std::optional<BattlePageWays::LossTimeShown> ahead = BattlePageWays::LossTime();
  // Both are empty at first, so the label and TimeGroup keep the state the scene gave them until
  // there is a loss time to show.
  if (ahead == shownLossTimeAhead) return;
  shownLossTimeAhead = ahead;
  TimeLossTimeAhead->Object()->SetActive(ahead.has_value());
  if (ahead) TimeLossTimeAhead->SetText(BattlePageWays::LossTimeText(*ahead));
  TimeGroup->SetLocalX(ahead ? BattlePageWays::LOSS_TIME_AHEAD_SHIFT : 0);
}

void HeaderCtrl::ShowTime() {
  const DateTime now = Times::Now();
  const bool lossTime = now > Battle()->EndAt;
  TimeHeadline->SetActive(!lossTime);
  TimeMinutes->Object()->SetActive(!lossTime);
  TimeSeconds->Object()->SetActive(!lossTime);
  TimeLossTime->SetActive(lossTime);
  // Stands before the return below, because it has to run both before and after the battle's end.
  ShowLossTimeAhead();
  if (lossTime) return;
  const TimeSpan left = Battle()->EndAt - now;
  // The cast drops the fraction: 59.9 seconds count as 59. The time left is not negative here, so
  // the initial -1 matches nothing and the first call writes the clock.
  const auto secondsLeft = static_cast<std::int64_t>(left.TotalSeconds());
  if (secondsLeft == shownSecondsLeft) return;
  shownSecondsLeft = secondsLeft;
  BattlePageWays::ShowClock(*TimeMinutes, *TimeSeconds, left);
}

void HeaderCtrl::AlwaysUpdate() {
  ShowTime();
  // A message's line is made as it arrives rather than when its turn comes.
  const RecList<GuildMessage>& messages = GuildDataManager::Instance()->Messages;
  if (!messages.empty()) _MarqueeAnimation->Prepare(messages.back());
  if (_MarqueeAnimation->isMoving) return;
  NextMarquee();
}

// Picks one line by rank: a new message, then the announcement of the event or else of the special
// rule, once a round, then the skill kind due.
void HeaderCtrl::NextMarquee() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state->Messages.empty()) {
    const Rec<GuildMessage>& newest = state->Messages.back();
    const std::int64_t createdAt = DateTimeUtil::UnixTime(newest->CreatedAt);
    // The mark moves only when the line really starts; a message whose sender is not found leaves
    // it, and is looked at again on the next call.
    if (createdAt > lastMessageCreatedAt && newest->GuildUser()) {
      lastMessageCreatedAt = createdAt;
      return _MarqueeAnimation->StartAnimation(newest);
    }
  }
  const Rec<GuildBattleEventSchedule> eventSchedule = state->GuildBattleEventSchedule();
  if (GuildBattleEvent::InTerm() && !beforeMarqueeRule && eventSchedule) {
    _MarqueeAnimation->StartAnimation(eventSchedule->ShortLabel.empty() ? eventSchedule->Label
                                                                        : eventSchedule->ShortLabel);
    // The flag also keeps the special rule's line out of this round, as the event's has taken its
    // place.
    beforeMarqueeRule = true;
    if (eventSchedule->IsMagicChainCombo()) skillKind = Skill::KIND::Magic;
    return;
  }
  const Rec<GuildBattleSpecialRuleSchedule> rule = state->GuildBattleSpecialRuleSchedule();
  if (beforeMarqueeRule || !rule) {
    // Shows the kind due now, and only then moves on to the one for the next call.
    _MarqueeAnimation->StartAnimation(skillKind, Battle()->Status, Battle()->EnemyStatus);
    return AdvanceSkillKind();
  }
  _MarqueeAnimation->StartAnimation(rule->ShortLabel.empty() ? rule->Label : rule->ShortLabel);
  beforeMarqueeRule = true;
  // The round then opens with magic, and AdvanceSkillKind goes on to Assault, Yell and Shoot.
  if (rule->IsMagicChainCombo()) skillKind = Skill::KIND::Magic;
}

void HeaderCtrl::AdvanceSkillKind() {
  using KIND = Skill::KIND;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleSpecialRuleSchedule> rule = state->GuildBattleSpecialRuleSchedule();
  // Ends a round: clearing the flag lets the announcement run again before the next skill line.
  const auto restart = [this] {
    skillKind = KIND::Assault;
    beforeMarqueeRule = false;
  };
  // Here a round is a single skill line, so the announcement, if there is one, comes back after
  // each.
  if (state->IsAllFront()) return restart();
  // Without a magic chain combo the order is Assault, Yell, Shoot. Magic is reached here only when
  // NextMarquee has set it.
  if (!state->IsMagicChainCombo() || (rule && rule->IsMagicChainCombo())) {
    if (skillKind == KIND::Assault)
      skillKind = KIND::Yell;
    else if (skillKind == KIND::Yell)
      skillKind = KIND::Shoot;
    else if (skillKind == KIND::Magic)
      skillKind = KIND::Assault;
    else
      restart();
    return;
  }
  // The combo holds but does not come from the special rule, so Magic has its turn after Assault:
  // Assault, Magic, Yell, Shoot.
  if (skillKind == KIND::Assault)
    skillKind = KIND::Magic;
  else if (skillKind == KIND::Magic)
    skillKind = KIND::Yell;
  else if (skillKind == KIND::Yell)
    skillKind = KIND::Shoot;
  else
    restart();
}

}  // namespace olvane
