#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/widgets/label.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class AsyncChanger;
class Bar;
class GuildBattleHeartPopup;
class GuildBattleSkillDetailPopup;
class MemberListPopup;

// What every battle screen's popup hub does alike: it makes each popup on first use and afterwards only shows and
// hides it, keeps the header's AP and HP gauges that the popups borrow and gives them back when they close, and
// holds the player's dragon break and sub break choices and the member list.
class GuildBattlePopupHub : public GuildBattleCtrlBase {
  COMPONENT(GuildBattlePopupHub, GuildBattleCtrlBase);

 public:
  static constexpr int HP_VALUE_SPRITE_MAX_WIDTH = 270;

  void Init() override;
  // The player's HP as the strip shows it, counting to the battle's.
  int ShownHp() const { return shownHp; }
  // The time until the fainted player gets up, as the strip's last look read it (see `GuildDataManager::TimeToRevive`):
  // the windows over the strip say the same.
  const std::optional<std::string>& ShownTimeToRevive() const { return shownTimeToRevive; }

  void ShowHeartPopup();
  void showAllyActiveHeartPopup();
  void ShowAllyMemberListPopup();
  // The member list as it stood when a presentation put it away: its rows follow the battle again as it stands.
  void ShowMemberListAgain();
  void AllPopupClose();
  // Closes the windows for a presentation that the battle brings, not the player: a mate's or the enemy's dragon
  // break, the hero that a mate called, the king's change of phase. The window that the player held open comes back as
  // it was once the presentation has given the screen back, so that the tap meant for it still finds it there.
  void PutAwayForPresentation();
  // Whether one of the battle's windows, another popup or a dialog is open.
  bool IsAnyPopupOpen() const;

  // The screen's own AP heal and skill detail, which its skill popup opens.
  virtual void ShowApHealPopup() = 0;
  virtual Ref<GuildBattleSkillDetailPopup> SkillDetailPopup() = 0;

  Ref<MemberListPopup> memberListPopup();
  virtual Ref<GuildBattleHeartPopup> userHeartPopup();
  Ref<GuildBattleHeartPopup> userSubbreakPopup();

  float gaugeDuration = 1;
  Template memberListPopupTemplate;
  Wired<SceneObject> DisplayBlock{this, "DisplayBlock"};
  Wired<SceneObject> Gauges{this, "Gauges"};

 protected:
  // The AP gauge's label for a value.
  virtual std::string ApGaugeText(int value) const = 0;
  // The screen's own answer to a dragon break or sub break the player has chosen.
  virtual void InvokeHeartReady(std::int64_t heartId) = 0;
  virtual void InvokeSubbreakReady(std::int64_t subbreakId) = 0;
  // Once, when the member list is made.
  virtual void PrepareMemberList(const Ref<MemberListPopup>&) {}

  // Whether a presentation that the battle already holds takes the screen of itself as soon as the one on it ends,
  // whatever the player does meanwhile.
  virtual bool PresentationAhead() const { return false; }
  void Update() override;

  // Each way that opens a window says how to open it again, after a presentation has taken it away, by the hub's own
  // way. The way is kept by the hub itself, so it holds no claim on
  // the hub: one would keep the hub, and all that it holds, for good once its page has gone, as it does when the page
  // is left with a window open.
  template <class Hub>
    requires std::derived_from<Hub, GuildBattlePopupHub>
  void Opened(void (Hub::*again)()) {
    openAgain = [this, again] { (static_cast<Hub*>(this)->*again)(); };
  }
  void Opened(std::nullptr_t) { openAgain = nullptr; }

  Ref<SceneObject> MakePopup(const Template& source, Params param);
  Ref<SceneObject> MakePopup(std::string_view path, Params param);
  // Given to each popup that the hub makes, for however it is destroyed: the gauges that it borrowed come home first.
  std::function<void()> GaugesHomeBefore(std::shared_ptr<Ref<SceneObject>> popup);
  void TakeGaugesHome();
  Ref<GuildBattleHeartPopup> ActiveHeartPopup();
  // Moves the gauges on to the state's AP and HP.
  void UpdateGauges();
  void FitHp();
  void ShowStun();

  Wired<SceneObject> PopupRoot{this, "PopupRoot"};
  Wired<AsyncChanger> ApValue{this, "ApValue"};
  Wired<Bar> ApProgress{this, "ApProgress"};
  Wired<AsyncChanger> HpValue{this, "HpValue"};
  Wired<Bar> HpProgress{this, "HpProgress"};
  // Beside the gauges of the guild battle, while the player is stunned.
  Wired<Label> stunLabel{this, "GaugeStunLabel", Need::Optional};
  // The HP that the strip shows, on its way to the state's.
  int shownHp = 0;
  std::optional<std::string> shownTimeToRevive;

  std::vector<Ref<SceneObject>> popups;
  Ref<GuildBattleHeartPopup> _userHeartPopup;
  Ref<GuildBattleHeartPopup> _userSubbreakPopup;
  Ref<MemberListPopup> _memberListPopup;
  // Where the gauges stand while no popup borrows them.
  Ref<SceneObject> gaugesHome;

 private:
  void CloseAll();
  bool IsOwnPopupOpen() const;
  // Whether the screen is the player's: no presentation holds it, no block or request is up.
  bool IsScreenFree() const;
  Routine BringBackAfterPresentation();

  std::function<void()> openAgain;
  // Over the moment between two presentations that follow one another, so that a tap kept during the first, and a
  // window put away for it, wait for the second too: what they open stands once, after both.
  std::optional<BlockHold> betweenPresentations;
  double betweenSince = 0;
  bool betweenTooLong = false;
  // The window that a presentation took away, till it comes back or the player moves on.
  std::function<void()> putAway;
  bool isBringingBack = false;
  // When the last presentation took the screen: the wait for the window counts from it, however many came before.
  double lastPutAwayAt = 0;
  bool heartPopupsMade = false;
  Ref<GuildBattleHeartPopup> activeHeartPopup;
  Vec3 gaugesHomePosition;
  // Their place among their siblings, which decides what they are drawn under: the action buttons' balloons.
  int gaugesHomeIndex = 0;
  int prevMaxHitPoint = 0;
};

}  // namespace olvane
