#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "net/api.h"

namespace olvane {

class Story;
struct Card;
struct Present;
struct ScoutEvent;
struct ScoutWord;
struct UserScout;
struct UserScoutCard;

// An orb of the scout scene as the views show it.
struct ScoutEnemy {
  Rec<Card> card;
  Rec<Card> textureCard;
  std::string Label;
  int level = 0;
  int hp = 0;
  int maxHp = 0;
  DateTime escapeTime;  // a time left, counted from the zero date
  int scoutCount = 0;
  Vec3 localPosition{0};
  std::string serif;
  int stalkPenny = 0;
};

enum class ScoutResultType { GreatSuccessed = 0, Successed = 1, Failed = 2, Continued = 3 };

// The scout scene's one holder of scout data and sender of scout requests. It pushes SP, the time to the next SP,
// the fever and power-up times and the time to the orb's escape to the views about once a second, and keeps the
// scout state stored on the device in step with the server's.
//
// A time left goes out as a date-time counted from the zero date, whose time of day is the remaining duration; the
// zero date itself means that nothing counts. A fever or power-up time goes out as the time left while it runs, and
// as the smallest time span while it does not.
class ScoutDataBridge : public Component {
  COMPONENT(ScoutDataBridge, Component);

 public:
  using Action = std::function<void()>;

  // Read and written by the SP popup, so that its button keeps its state while the scene lives.
  bool IsRecoverPopupButtonActive = true;

  Event<int> m_stamina_delegate;
  Event<DateTime> m_staminaTime_delegate;
  Event<TimeSpan, TimeSpan> m_feverTime_delegate;
  Event<TimeSpan, TimeSpan, PlayerText> m_scoutPowerupTime_delegate;
  Event<DateTime> m_escapeTime_delegate;
  Event<> m_goHome_delegate;

  void Init();
  // Pushes every value now.
  void UpdateSec();
  void EncountApi(ApiCallback ok, ApiCallback fail);
  void AttackApi(Action ok, Action fail) { ScoutTask(1, std::move(ok), std::move(fail)); }
  void BestAttackApi(Action ok, Action fail) { ScoutTask(2, std::move(ok), std::move(fail)); }
  void GiveUpApi(Action ok, Action fail);
  void RecoverSpApi(int amount, Action ok, Action fail);
  // An answer that says "gohome" resets the stored state and sends the scene home.
  void GoHomeIfIndicated(const Data& answer);

  const Rec<olvane::UserScoutCard>& UserScoutCard() const { return m_userScoutCard; }
  const Rec<olvane::ScoutEvent>& ScoutEvent() const { return m_scoutEvent; }
  const RecList<Present>& Presents() const { return m_presents; }
  bool IsDoBest() const { return m_doBest; }
  bool IsContinue() const { return m_continue; }
  bool IsCriticaled() const { return m_isCriticaled; }
  bool IsCriticalFevered() const { return m_isCriticalFevered; }
  bool IsTicketFevered() const { return m_isTicketFevered; }
  int GetDamage() const { return m_damage; }
  int GetLeaderScoutPower() const { return m_expectedDamage; }
  int GetScoutCount() const;
  ScoutResultType GetResultType() const;
  ScoutEnemy GetScoutEnemy() const;
  std::vector<std::string> GetScoutWordTextureNames() const;
  static std::vector<std::string> GetAllScoutWordTextureNames();
  static Rec<Card> GetLeaderCard();
  static std::string GetLeaderLabel();
  static bool IsFever();
  static bool IsScoutPowerupTime();
  static int GetUserSpNow();
  static int GetUserSpMax();
  // The zero date plus what is left until `moment`, rounded up to the whole second, so that a count shown in minutes
  // and seconds reads 00:00 only as its moment comes; the zero date once it has passed.
  static DateTime LeftUntil(DateTime moment);
  static constexpr std::int64_t GetRecoverSPItemID() { return 21; }
  static std::optional<std::int64_t> PickUpItemId();
  static std::optional<int> PickUpItemAmount();
  static std::optional<int> PickUpStamina();
  static bool IsPickUpItemOrStamina() { return PickUpItemId() || PickUpStamina(); }
  bool IsNeedTalkTutorial() const;
  // False marks this event's talk tutorial as shown; true changes nothing.
  void SetIsNeedTalkTutorial(bool isNeeded);
  static bool IsNeedGateStories();
  // Once for each event: null afterwards, and when there is none.
  static std::optional<std::vector<Story>> GetGateStories();
  DateTime EscapeAt() const;
  bool Escaped() const;
  bool IsBetweenEncountAndScout();

 private:
  void Update() override;
  Routine EncounterTask(ApiCallback ok, ApiCallback fail);
  Routine ScoutTask(int kind, Action ok, Action fail);
  Routine GiveUpTask(Action ok, Action fail);
  Routine RecoverSpTask(int amount, Action ok, Action fail);
  DateTime CalcRecoverTime(const UserScout& scout) const;
  DateTime CalcEscapeTime() const;

  float m_waitSec = 0;
  bool m_doBest = false;
  Rec<olvane::UserScoutCard> m_userScoutCard;
  bool m_continue = false;
  bool m_strike = false;
  bool m_isCriticaled = false;
  bool m_isCriticalFevered = false;
  bool m_isTicketFevered = false;
  RecList<ScoutWord> m_scoutWords;
  int m_damage = 0;
  int m_expectedDamage = 0;
  RecList<Present> m_presents;
  DateTime m_escapeAt;
  bool m_isInit = false;
  Rec<olvane::ScoutEvent> m_scoutEvent;
};

}  // namespace olvane
