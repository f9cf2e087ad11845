#pragma once

#include <functional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Button;
class Label;
struct Beast;
struct GuildBattleStatus;
struct GuildUser;
struct UserBeastHeart;
struct UserBeastSubbreak;

// One dragon break or sub break of the dragon-break popups.
class GuildBattleHeartItemCtrl : public Component {
  COMPONENT(GuildBattleHeartItemCtrl, Component);

 public:
  void InitUserHeartInfo(const Rec<UserBeastHeart>& owned, std::function<void(std::int64_t)> invoke);
  void UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter);
  void UpdateActiveSubbreakInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter);
  void UpdateSelectSubbreakInfo(const Rec<UserBeastSubbreak>& owned);

 private:
  void Fill(const std::string& dragon, const std::string& name, int level, int waiting, int effect,
            const std::string& text);
  void ShowBooter(const Rec<GuildUser>& booter);
  void ShowTimes(bool shown);
  void ShowDragon(const Rec<Beast>& beast);
  void OnTapInvoke();

  Wired<Label> DragonNameLabel{this, "DragonNameLabel"};
  Wired<Label> DragonSkillNameLabel{this, "DragonSkillNameLabel"};
  Wired<Label> DragonSkillLevelLabel{this, "DragonSkillLevelLabel"};
  Wired<Label> TimePrepareLabel{this, "TimePrepareLabel"};
  Wired<Label> TimeEffectLabel{this, "TimeEffectLabel"};
  Wired<Label> DragonSkillDetailLabel{this, "DragonSkillDetailLabel"};
  Wired<Label> DragonUserName{this, "DragonUserName"};
  Wired<SceneObject> activeHeartRoot{this, "activeHeartRoot"};
  Wired<SceneObject> userHeartRoot{this, "userHeartRoot"};
  std::function<void(std::int64_t)> invoke;
  std::int64_t heartId = 0;
};

// Chooses and invokes one of the deck's dragon breaks, summons a sub break for the ally's running one, or shows the
// break that runs on either side.
class GuildBattleHeartPopup : public BasePopup {
  COMPONENT(GuildBattleHeartPopup, BasePopup);

 public:
  using InvokeAction = std::function<void(std::int64_t)>;
  NESTED_ENUM(DOZUZU_KIND, DEFAULT = 0, NO_DOZUZU = 1, HEART = 2, SUBBREAK = 3, NO_SUBBREAK = 4);
  static constexpr char PARAM_USER_BEAST_HEART[] = "user_beast_heart";
  static constexpr char PARAM_USER_BEAST_SUBBREAK[] = "user_beast_subbreak";
  static constexpr char PARAM_INVOKE_HEART_READY[] = "invoke_heart_ready";

  void Init(Params param) override;
  void OnClickClose() override { Object()->SetActive(false); }
  void UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter,
                             const Rec<GuildUser>& subBooter, bool isEnemy);
  Ref<SceneObject> GaugeRoot() const { return gaugeRoot; }
  void AlwaysUpdate();
  void OnClickSubInvoke();
  void OnClickSubSelect(const Rec<UserBeastSubbreak>& subbreak, const Ref<SceneObject>& anchor);

  Template iconTemplate;

 private:
  Ref<GuildBattleHeartItemCtrl> Item(const char* name);
  void dozuzuUpdate(DOZUZU_KIND kind);

  Wired<SceneObject> gaugeRoot{this, "gaugeRoot"};
  Wired<SceneObject> heartRoot{this, "heartRoot"};
  Wired<Label> limitTimer{this, "limitTimer", Need::Optional};
  Wired<Button> invocButton{this, "invocButton", Need::Optional};
  Wired<Label> dozuzuLabel{this, "dozuzuLabel", Need::Optional};
  Wired<SceneObject> selectSubbreakIconRoot{this, "selectSubbreakIconRoot", Need::Optional};
  Wired<SceneObject> selectmarker{this, "selectmarker", Need::Optional};
  RecList<UserBeastSubbreak> userBeastSubbreaks;
  InvokeAction subSelectAction;
  Rec<UserBeastSubbreak> currentSubSelect;
};

}  // namespace olvane
