#pragma once

#include <initializer_list>
#include <map>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class BattleComboCtrl;
struct GuildBattleStatus;

// Action buttons that carry their side's running combos: on each button the time left, the count that rises as the
// combo grows, and whether the player's next action carries it on or must wait for a mate. The guild battle's
// `ActionButtonsCtrl` and the king's `ActionButtonsCtrlForGuildBattleEventKing` are its variants: each has its own
// buttons, and says where the combo's time stands on them.
class ActionButtonsCtrlBase : public GuildBattleCtrlBase {
  COMPONENT(ActionButtonsCtrlBase, GuildBattleCtrlBase);

 public:
  static constexpr int COUNT_UP_GAP_MS = 101;

  void countUp(const Ref<SceneObject>& button, int combo, const Ref<BattleComboCtrl>& display, bool isPlayBlur);

 protected:
  // Where a button shows its combo's time left, and the back of that label.
  struct TimeParts {
    const char* time;
    const char* timeBack;
  };

  explicit ActionButtonsCtrlBase(TimeParts parts);

  // The counter on a button.
  static Ref<BattleComboCtrl> DisplayOf(const Ref<SceneObject>& button);
  // Nothing is counted yet on these buttons.
  void StartCounts(std::initializer_list<SceneObject*> buttons, DateTime now);
  // A kind's combo on its button while it runs: a magic combo tells only whose turn it is, the others count.
  void UpdateButton(const Ref<SceneObject>& button, DateTime now, std::optional<DateTime> endAt, int count,
                    bool isMagic, std::int64_t lastMember);
  // The magic chain of the side on the magic button: its count, and the time left to carry it on.
  void UpdateMagicChain(const Ref<SceneObject>& button, const GuildBattleStatus& own, DateTime now);
  // Shows `combo` on the button's counter: at once the first time, rising at a measured pace, anew once it falls.
  void Count(const Ref<SceneObject>& button, int combo, DateTime now);
  void ShowLeft(const Ref<SceneObject>& button, TimeSpan left) const;

 private:
  TimeParts parts;
  std::map<SceneObject*, int> buttonToComboCount;
  std::map<SceneObject*, DateTime> buttonToLastComboNumUpdated;
};

namespace ActionButtonParts {
inline constexpr char INFO[] = "Frame/ComboInfo";
inline constexpr char COUNT[] = "Frame/ComboInfo/ComboCount";
inline constexpr char BALLOON[] = "Frame/ComboInfo/Balloon";
inline constexpr char CHAIN[] = "Frame/ComboInfo/Balloon/Chain";
inline constexpr char WAIT[] = "Frame/ComboInfo/Balloon/Wait";
// Does nothing for a button without that part.
void Activate(const Ref<SceneObject>& button, std::string_view path, bool shown);
}  // namespace ActionButtonParts

}  // namespace olvane
