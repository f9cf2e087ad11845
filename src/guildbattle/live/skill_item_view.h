#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class GuildBattleSkillDetailPopup;
class Label;
struct GuildBattleLog;
struct UserDeckSkill;

// What the skill popups of both battle screens draw alike: the parts of a skill item and the combo banner at the head.
namespace SkillItemView {

// Where the combo banner's text stands while a balloon shows beside it.
inline constexpr float BANNER_X_WITH_BALLOON = 30;

// What keeps a skill from being used now: nothing, or one of these.
inline constexpr int STATE_AVAILABLE = 0;
inline constexpr int STATE_NOT_REMAIN_NUM = 1;
inline constexpr int STATE_NOT_AP_ENOUGH = 2;
inline constexpr int STATE_NOT_HP_ENOUGH = 4;
inline constexpr int STATE_NOT_PROPERTY_CHECK_PASS = 8;

// The alert that answers a tap on an item in that state.
const char* RefusalText(int state);

// The alert that says why a skill cannot be used, which goes by itself once its reason no longer holds (a revive, AP
// that came back) or the popup that it answers has gone: it never stands over a screen that it no longer fits, such
// as the battle's result.
class RefusalNotice {
 public:
  void Show(int state, std::int64_t deckSkillId);
  // Once a frame while the popup shows, with the state of each skill now.
  void Follow(const std::function<int(std::int64_t deckSkillId)>& stateOf);
  // The popup has gone.
  void Drop();

 private:
  std::optional<int> showing;
  int reason = 0;
  std::int64_t skillId = 0;
};

// Whether the battle as it stands leaves the skill nothing to act on, with the player's HP.
using NoTargetRule = bool (*)(const Skill& skill, int hp);
// What keeps the skill from being used now, in the order the player is told: no uses left, a stunned player for a
// skill of the standing, too little AP, a standing player for a skill of the stunned, then nothing to act on. In the
// tutorial every skill can be used.
int StateOf(const Skill& skill, int usable, int ap, int cost, NoTargetRule noTarget);

// Lets a popup redraw its items at most once a second, and only while it shows, unless forced. The second is one of
// game time, which both skill popups keep alike.
class RefreshClock {
 public:
  bool Due(bool shown, bool force);
  bool Due(double now, bool shown, bool force);

 private:
  double last = -10;
};

// An item's cost: white while it can be used, the number in red while the AP falls short, grey otherwise. With
// `keepColourWhenShort` a shortfall leaves the label's colour as it was.
void ShowCost(const Ref<Label>& label, int cost, int state, bool keepColourWhenShort);

// What changes with an item's state: its labels grey while it cannot be used, the icon of a skill, and the line that
// tells why, with the uses left in red when there are none.
void DrawState(const Ref<SceneObject>& item, int state, bool isDefault);

// Both do nothing for an item without that child.
void SetColor(const Ref<SceneObject>& item, std::string_view child, Color color);
void Activate(const Ref<SceneObject>& item, std::string_view child, bool shown);

// A skill's icons, the backup's headline and the button of the player's line.
void Dress(const Ref<SceneObject>& item, const Rec<Skill>& skill);

struct ComboBanner {
  Ref<Label> info;
  Ref<SceneObject> comboChance;
  Ref<SceneObject> chainChance;
  Ref<SceneObject> chainChanceWait;
};

// The running combo of a kind: the time left to join it, a mate's to wait for, or the hint of the kind.
void DrawComboBanner(const ComboBanner& banner, Skill::KIND kind);
// A heal joins no combo: the banner only asks for one.
void DrawHealBanner(const ComboBanner& banner);

// Of a kind, more than a deck chooses: the pages of a list that long take a few frames to make.
constexpr std::size_t MAX_SKILL_ROWS = 60;

// Puts the skills of the list but the default one on pages of six under `pagesRoot`, hands each new page to `onPage`
// and each new item to `fill`, a few in a frame (a short list at once), and then hands `done` the default skill, which
// has a slot of its own; null for a list without one. Nothing more is made once `host` is gone.
void LayOutPages(Host host, const RecList<UserDeckSkill>& list, const Template& pageTemplate,
                 const Template& itemTemplate, const Ref<SceneObject>& pagesRoot,
                 std::function<void(const Ref<SceneObject>& page)> onPage,
                 std::function<void(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill)> fill,
                 std::function<void(const Rec<UserDeckSkill>& defaultSkill)> done);

// Opens the detail of the skills of a kind.
void ShowDetail(const Ref<GuildBattleSkillDetailPopup>& detail, Skill::KIND kind);
// Leaves the battle for a page of the game's guide, in the home scene.
void OpenGuide(const std::string& url);

// Holds touches off (keeping them for after) and the controls still while an action is on its way; lets them go once,
// whatever ends the way: an error, an answer that cannot be read, the popup going, or the stage taking over.
class ActionHold {
 public:
  ActionHold();
  ActionHold(const ActionHold&) = delete;
  ActionHold& operator=(const ActionHold&) = delete;
  ~ActionHold() { Release(); }
  void Release();
  // The stage has taken the screen: touches come back, and the controls stay still under the stage's own hold.
  void HandOver();

 private:
  bool held = true;
  UIUpdateHold display = GuildDataManager::HoldUIUpdate();
  std::optional<BlockHold> block;
};

// Fetches the pictures of the combo's cards that the action's effect shows: the first card's, and the second's of a
// magic chain, as cut-ins; the others' upper halves.
Routine LoadComboCards(Rec<GuildBattleLog> log, Rec<Skill> skill);

}  // namespace SkillItemView
}  // namespace olvane
