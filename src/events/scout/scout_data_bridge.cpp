/*
 * Keeps the state of a scout encounter between server requests and feeds it to the scene. Init
 * restores the saved escape time, and Update then pushes stamina, fever, power-up and escape
 * countdowns through delegates about once a second. The encounter, scout, give-up and recovery
 * requests are coroutines that await an answer and then run a failure or success callback. The
 * first two store their results in members that the getters read, and the saved settings record
 * whether an encounter is still open.
 */
#include "events/scout/scout_data_bridge.h"

#include "base/format.h"
#include "base/log.h"
#include "common/story/story.h"
#include "engine/scene/clock.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/core/answer.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_card.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_scout.h"
#include "model/scout/scout_api.h"
#include "model/scout/scout_appearance_stamp.h"
#include "model/scout/scout_card.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_word.h"
#include "model/scout/user_scout.h"
#include "model/scout/user_scout_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "platform/preferences.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {
namespace {

constexpr float PUSH_INTERVAL = 1;
constexpr std::int64_t FALLBACK_WORDS[] = {5, 6};
constexpr std::int64_t PLACEHOLDER_CARD = 1;
constexpr int PLACEHOLDER_HP = 1000;
constexpr int PLACEHOLDER_STALK_PENNY = 100;

const DateTime ZERO_DATE = DateTime::MinValue();
// What the gauges take for "nothing runs".
constexpr TimeSpan NOTHING_RUNS{std::numeric_limits<std::int64_t>::min()};

// Null when there is no user yet, so callers check the result before using it.
Rec<UserScout> MyScout() { return User::Me() ? User::Me()->UserScout() : nullptr; }

// A stored event id is the low half of the id.
int Low32(std::int64_t id) { return static_cast<int>(static_cast<std::uint32_t>(id)); }

}  // namespace

DEFINE_COMPONENT(ScoutDataBridge);

void ScoutDataBridge::Init() {
  // The pushes and the way home call these delegates without a check, so each starts as a handler
  // that does nothing. Set the scene's own handlers after Init, or they are replaced here.
  const auto quiet = [](auto&&...) {};
  m_stamina_delegate.Set(quiet);
  m_staminaTime_delegate.Set(quiet);
  m_feverTime_delegate.Set(quiet);
  m_scoutPowerupTime_delegate.Set(quiet);
  m_escapeTime_delegate.Set(quiet);
  m_goHome_delegate.Set(quiet);
  m_isInit = true;
  m_escapeAt = Setting::ScoutEvent::EscapeAt();
  m_scoutEvent = ScoutEvent::CurrentEvent();
  // When the appearance stamp does not verify, the saved encounter is dropped, and
  // IsBetweenEncountAndScout answers false from then on until a new one is saved.
  if (!ScoutAppearanceStamp::VerifyAppearedAt()) {
    Preferences::Together([&] {
      Setting::ScoutEvent::SetBetweenEncountAndScout(false);
      Setting::ScoutEvent::SetEscapeAt(ZERO_DATE);
    });
  }
}

void ScoutDataBridge::Update() {
  if (!m_isInit) return;
  m_waitSec += Clock::DeltaTime();
  // UpdateSec sets the wait back to zero and does not carry the excess over, so a frame of 3
  // seconds gives one push, not three.
  if (m_waitSec > PUSH_INTERVAL) UpdateSec();
}

void ScoutDataBridge::UpdateSec() {
  m_waitSec = 0;
  const Rec<UserScout> scout = MyScout();
  // Without scout data nothing is pushed, not even the escape time.
  if (!scout) return;
  m_stamina_delegate(scout->SpNow());
  // ZERO_DATE tells the listener that no recovery is being counted, here because stamina is full.
  m_staminaTime_delegate(scout->IsSpMax() ? ZERO_DATE : CalcRecoverTime(*scout));
  const DateTime now = Times::Now();
  if (scout->IsFever()) {
    // The first value is the time left and the second the full length; the end time is read only
    // while the fever runs.
    m_feverTime_delegate(*scout->FeverEndAt() - now, TimeSpan::FromSeconds(scout->FeverSecs));
  } else {
    m_feverTime_delegate(NOTHING_RUNS, NOTHING_RUNS);
  }
  // The name of whoever started the power-up is never passed on.
  const TimeSpan full = TimeSpan::FromSeconds(scout->SpecialSecs);
  m_scoutPowerupTime_delegate(scout->IsSpecial() ? *scout->SpecialEndAt() - now : NOTHING_RUNS, full, PlayerText());
  m_escapeTime_delegate(CalcEscapeTime());
}

// Expresses the time left as a date counted from ZERO_DATE, so 90 seconds left comes out as about
// 00:01:30 on the first day. A moment that is now or past gives ZERO_DATE itself, which callers
// compare against to see that time is up.
DateTime ScoutDataBridge::LeftUntil(DateTime moment) {
  const DateTime now = Times::Now();
  return moment <= now ? ZERO_DATE : ZERO_DATE + KsCommon::CountdownLeft(moment - now);
}

DateTime ScoutDataBridge::CalcRecoverTime(const UserScout& scout) const {
  if (!scout.SpUpdatedAt) return ZERO_DATE;
  // Counts the points gained since the stored figure, plus the one now due. With Sp 10, SpNow() 12
  // and an interval of 180, owed is 3, so the next point comes 540 seconds after SpUpdatedAt.
  const int owed = scout.SpNow() - scout.Sp + 1;
  return LeftUntil(scout.SpUpdatedAt->AddSeconds(static_cast<double>(owed) * scout.SpRecoverInterval));
}

// Counts to the kept m_escapeAt, which Init can restore from the settings before any card is
// loaded; EscapeAt() instead works from the card.
DateTime ScoutDataBridge::CalcEscapeTime() const { return LeftUntil(m_escapeAt); }

DateTime ScoutDataBridge::EscapeAt() const {
  // With no card or no appearance time the result is ZERO_DATE, so Escaped() then answers true.
  if (!m_userScoutCard || !m_userScoutCard->AppearedAt) return ZERO_DATE;
  return m_userScoutCard->AppearedAt->AddSeconds(m_userScoutCard->EscapeSecs);
}

bool ScoutDataBridge::Escaped() const { return EscapeAt() < Times::Now(); }

// Not a plain query: once the escape time has passed, it also clears the saved flag. It relies on
// m_escapeAt, so Init or an encounter must have set that first.
bool ScoutDataBridge::IsBetweenEncountAndScout() {
  if (!Setting::ScoutEvent::BetweenEncountAndScout()) return false;
  if (CalcEscapeTime() != ZERO_DATE) return true;
  Setting::ScoutEvent::SetBetweenEncountAndScout(false);
  return false;
}

void ScoutDataBridge::EncountApi(ApiCallback ok, ApiCallback fail) { EncounterTask(std::move(ok), std::move(fail)); }

Routine ScoutDataBridge::EncounterTask(ApiCallback ok, ApiCallback fail) {
  // Here and in each request below, an answer that cannot be read is one lost: `fail` runs, where the scene waited.
  const Data answer = co_await AnswerOrFailure(this, ScoutApi::Encounter());
  if (ApiCommon::HasError(answer)) {
    // The failure callback is awaited to its end before the answer may send the player home.
    co_await fail(answer);
    GoHomeIfIndicated(answer);
    co_return;
  }
  Rec<ScoutApi::EncounterResult> result;
  // C++ does not allow co_await inside a catch handler, so this flag carries the failure out to
  // where `fail` can be awaited.
  bool readable = true;
  try {
    result = AnswerOf<ScoutApi::EncounterAnswer>(answer)->Result;
  } catch (const std::exception& error) {
    Log::Warning(Concat("ScoutDataBridge.EncounterTask: ", error.what()));
    readable = false;
  }
  // An answer that cannot be read, or that carries no encounter at all, is a failed transfer: the player may send it
  // again. Taken in, it would leave the scene before a placeholder orb that can be neither scouted nor left.
  if (!readable || !result) {
    co_await fail(answer);
    co_return;
  }
  m_expectedDamage = result->ExpectedDamage;
  m_doBest = result->DoBest;
  m_userScoutCard = result->UserScoutCard;
  // EscapeAt() reads the card, so the new card must be stored before this line.
  m_escapeAt = EscapeAt();
  if (const Rec<olvane::ScoutEvent> current = ScoutEvent::CurrentEvent()) m_scoutEvent = current;
  // Saved so that the encounter can be found again: Init reads the escape time back, and
  // IsBetweenEncountAndScout reads the flag.
  Preferences::Together([&] {
    ScoutAppearanceStamp::UpdateLastAppearedAt();
    Setting::ScoutEvent::SetIsEncouted(false);
    Setting::ScoutEvent::SetBetweenEncountAndScout(true);
    Setting::ScoutEvent::SetEscapeAt(m_escapeAt);
  });
  co_await ok(answer);
}

Routine ScoutDataBridge::ScoutTask(int kind, Action ok, Action fail) {
  // Without a card that belongs to a user scout no request is sent, and neither callback runs.
  if (!m_userScoutCard || !m_userScoutCard->UserScoutId) co_return;
  const Data answer =
      co_await AnswerOrFailure(this, ScoutApi::Scout(m_userScoutCard->Id, static_cast<ScoutApi::ScoutKind>(kind)));
  if (ApiCommon::HasError(answer)) {
    if (fail) fail();
    GoHomeIfIndicated(answer);
    co_return;
  }
  if (const auto result = AnswerOf<ScoutApi::ScoutAnswer>(answer)->Result) {
    m_continue = result->Continuous;
    m_strike = result->Strike;
    m_damage = result->Damage;
    m_isCriticaled = result->Critical;
    m_isCriticalFevered = result->CriticalFevered;
    m_isTicketFevered = result->TicketFevered;
    m_scoutWords = result->ScoutWords();
    m_presents = result->Presents;
    // The escape time and the result type below are worked out from this card, so it has to be
    // replaced before them.
    m_userScoutCard = result->UserScoutCard;
  }
  // An event that ended while the request ran leaves the scene's event as it was.
  if (const Rec<olvane::ScoutEvent> current = ScoutEvent::CurrentEvent()) m_scoutEvent = current;
  // A deadline that is missing or already past does not overwrite the kept one, since EscapeAt()
  // must lie ahead of now.
  if (m_userScoutCard && EscapeAt() > Times::Now()) m_escapeAt = EscapeAt();

  if (GetResultType() == ScoutResultType::Continued) {
    // The encounter goes on only if its stamp still verifies. Otherwise the player is sent home
    // after the dialog, and neither `ok` nor `fail` runs.
    if (!ScoutAppearanceStamp::VerifyAppearedAt()) {
      co_await Ended(KsDialogManager::ShowDialog("通信エラーが発生しました。ホームに戻ります。"));
      m_goHome_delegate();
      co_return;
    }
    Setting::ScoutEvent::SetBetweenEncountAndScout(true);
  } else {
    // Every other result ends the encounter, so its saved state is cleared and the stamp renewed.
    Setting::ScoutEvent::Reset();
    ScoutAppearanceStamp::UpdateLastAppearedAt();
  }
  // Comes after both branches, and so after Reset, which leaves m_escapeAt as the saved time
  // whether the encounter goes on or has ended.
  Setting::ScoutEvent::SetEscapeAt(m_escapeAt);
  if (ok) ok();
}

void ScoutDataBridge::GiveUpApi(Action ok, Action fail) { GiveUpTask(std::move(ok), std::move(fail)); }

Routine ScoutDataBridge::GiveUpTask(Action ok, Action fail) {
  const Data answer = co_await AnswerOrFailure(this, ScoutApi::GiveUp());
  // On an error the saved encounter stays as it was; it is reset only once the server has accepted
  // the request.
  if (ApiCommon::HasError(answer)) {
    if (fail) fail();
    co_return;
  }
  Setting::ScoutEvent::Reset();
  ScoutAppearanceStamp::UpdateLastAppearedAt();
  if (ok) ok();
}

void ScoutDataBridge::RecoverSpApi(int amount, Action ok, Action fail) {
  RecoverSpTask(amount, std::move(ok), std::move(fail));
}

Routine ScoutDataBridge::RecoverSpTask(int amount, Action ok, Action fail) {
  const Data answer = co_await AnswerOrFailure(this, ScoutApi::RecoverSp(amount));
  if (ApiCommon::HasError(answer)) {
    if (fail) fail();
    GoHomeIfIndicated(answer);
    co_return;
  }
  // The answer's figures are not read here; the stamina shown comes from the user's scout data at
  // the next push.
  if (ok) ok();
}

void ScoutDataBridge::GoHomeIfIndicated(const Data& answer) {
  if (!ScoutApi::SendsHome(answer)) return;
  // The saved encounter is cleared before the scene is left, so that the next one does not take it
  // for still open.
  Setting::ScoutEvent::Reset();
  ScoutAppearanceStamp::UpdateLastAppearedAt();
  m_goHome_delegate();
}

int ScoutDataBridge::GetScoutCount() const { return m_userScoutCard ? m_userScoutCard->ScoutCount : 0; }

// The order of the tests decides the result. A continuing encounter wins over a strike, and a
// strike counts as a great success without asking the card. With no flag set and no card the
// result is Failed.
ScoutResultType ScoutDataBridge::GetResultType() const {
  if (m_continue) return ScoutResultType::Continued;
  if (m_strike) return ScoutResultType::GreatSuccessed;
  if (m_userScoutCard && m_userScoutCard->IsSuccess()) return ScoutResultType::Successed;
  return ScoutResultType::Failed;
}

ScoutEnemy ScoutDataBridge::GetScoutEnemy() const {
  ScoutEnemy enemy{.escapeTime = CalcEscapeTime()};
  const Rec<ScoutCard> scoutCard =
      m_userScoutCard && m_userScoutCard->ScoutCardId ? ScoutCard::Find(*m_userScoutCard->ScoutCardId) : nullptr;
  if (!scoutCard) {
    // A scene opened without an encounter shows a stand-in.
    enemy.card = enemy.textureCard = Card::Find(PLACEHOLDER_CARD);
    enemy.Label = enemy.card ? enemy.card->Label : "";
    enemy.level = 1;
    enemy.hp = enemy.maxHp = PLACEHOLDER_HP;
    enemy.serif = "serif";
    enemy.stalkPenny = PLACEHOLDER_STALK_PENNY;
    return enemy;
  }
  enemy.card = scoutCard->Card();
  // The picture is chosen by level, so textureCard can differ from card.
  enemy.textureCard = scoutCard->GetTextureCard(m_userScoutCard->Level);
  enemy.Label = scoutCard->Label;
  enemy.level = m_userScoutCard->Level;
  enemy.hp = m_userScoutCard->Hp;
  enemy.maxHp = m_userScoutCard->MaxHp;
  enemy.scoutCount = m_userScoutCard->ScoutCount;
  enemy.localPosition = {scoutCard->LocalPositionX, scoutCard->LocalPositionY, scoutCard->LocalPositionZ};
  enemy.serif = m_userScoutCard->Text;
  enemy.stalkPenny = m_userScoutCard->StalkPenny;
  return enemy;
}

std::vector<std::string> ScoutDataBridge::GetScoutWordTextureNames() const {
  std::vector<std::string> names;
  // With no words from a scout, the fallback ids are looked up instead. Both paths give one entry
  // per word, with an empty name where a word is not found, so positions still match.
  if (m_scoutWords.empty()) {
    for (const std::int64_t id : FALLBACK_WORDS) {
      const Rec<ScoutWord> word = ScoutWord::Find(id);
      names.push_back(word ? word->TextureName : "");
    }
    return names;
  }
  // An id that names no word gives no picture, and the talk goes on without one.
  for (const Rec<ScoutWord>& word : m_scoutWords) names.push_back(word ? word->TextureName : "");
  return names;
}

std::vector<std::string> ScoutDataBridge::GetAllScoutWordTextureNames() {
  std::vector<std::string> names;
  for (const Rec<ScoutWord>& word : ScoutWord::All()) names.push_back(word->TextureName);
  return names;
}

// Follows the chain from deck to leader to owned card, and gives null as soon as a link is
// missing. User::Me() itself must not be null here.
Rec<Card> ScoutDataBridge::GetLeaderCard() {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  const Rec<UserDeckCard> leader = deck ? deck->LeaderCard() : nullptr;
  const Rec<UserCard> owned = leader ? leader->UserCard() : nullptr;
  return owned ? owned->Card() : nullptr;
}

std::string ScoutDataBridge::GetLeaderLabel() {
  const Rec<Card> card = GetLeaderCard();
  return card ? card->Label : "";
}

bool ScoutDataBridge::IsFever() {
  const Rec<UserScout> scout = MyScout();
  return scout && scout->IsFever();
}

bool ScoutDataBridge::IsScoutPowerupTime() {
  const Rec<UserScout> scout = MyScout();
  return scout && scout->IsSpecial();
}

int ScoutDataBridge::GetUserSpNow() {
  const Rec<UserScout> scout = MyScout();
  return scout ? scout->SpNow() : 0;
}

int ScoutDataBridge::GetUserSpMax() {
  const Rec<UserScout> scout = MyScout();
  return scout ? scout->MaxSp : 0;
}

std::optional<std::int64_t> ScoutDataBridge::PickUpItemId() {
  const Rec<UserScout> scout = MyScout();
  // Empty both when there is no scout data and when the data names no item.
  return scout ? scout->PickUpItemId : std::nullopt;
}

std::optional<int> ScoutDataBridge::PickUpItemAmount() {
  const Rec<UserScout> scout = MyScout();
  return scout ? scout->PickUpAmount : std::nullopt;
}

std::optional<int> ScoutDataBridge::PickUpStamina() {
  const Rec<UserScout> scout = MyScout();
  return scout ? scout->PickUpSp : std::nullopt;
}

bool ScoutDataBridge::IsNeedTalkTutorial() const {
  // The setting holds an int, so the event's id is cut to its low 32 bits before comparing:
  // 4294967301 is compared as 5. Without an event no tutorial is needed.
  return m_scoutEvent && Low32(m_scoutEvent->Id) != Setting::ScoutEvent::ShowedTalkTutorialEventId();
}

void ScoutDataBridge::SetIsNeedTalkTutorial(bool isNeeded) {
  // Only false has an effect, marking the current event's tutorial as shown; passing true does not
  // bring it back.
  if (!isNeeded && m_scoutEvent) Setting::ScoutEvent::SetShowedTalkTutorialEventId(Low32(m_scoutEvent->Id));
}

bool ScoutDataBridge::IsNeedGateStories() {
  const Rec<olvane::ScoutEvent> event = ScoutEvent::CurrentEvent();
  // Needs a running event that is not the one last recorded as shown and that has gate stories at
  // all.
  return event && event->Id != static_cast<std::int64_t>(Setting::ScoutEvent::ShowedStoryEventId_Gate()) &&
         !event->GateStories().empty();
}

std::optional<std::vector<Story>> ScoutDataBridge::GetGateStories() {
  if (!IsNeedGateStories()) return std::nullopt;
  const Rec<olvane::ScoutEvent> event = ScoutEvent::CurrentEvent();
  // Recorded when the stories are handed out, not when they have been played, so a caller that
  // drops the result has still used them up.
  Setting::ScoutEvent::SetShowedStoryEventId_Gate(Low32(event->Id));
  return Story::FromRecords(event->GateStories());
}

}  // namespace olvane
