#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace olvane {

class Animator;
class HomeQuestPage;
class RaidEventHomeFeverItem;
struct GuildRaid;
struct RaidEventFeverBonus;

// The raid's running fevers on the home screen: a slot for each of the time, item and rare-boss fevers, with their
// gauges and texts; the effects over the field and the music that a time or rare-boss fever brings; and the guild's
// call for help, which stirs while a rare boss is about. The raid's home component owns it and runs its check.
class RaidEventHomeFevers {
 public:
  // The effects that the fevers bring, as the owner's template names them.
  struct Effects {
    const Template& timeFever3D;
    const Template& timeFever2D;
    const Template& rareBossFever3D;
    const Template& rareBossFever2D;
  };

  RaidEventHomeFevers(Component* owner, Effects effects);

  // The field that the effects stand in, and the page whose music comes back when they end.
  void Attach(Ref<SceneObject> field, Ref<HomeQuestPage> page);
  // `isMyRareRaiding` while the player's own boss, still alive, is a rare one.
  void feverCheck(bool isMyRareRaiding);
  void hideTimeFeverEffect();
  void hideRareBossFeverEffect();

 private:
  void showTimeFeverEffect(const Rec<RaidEventFeverBonus>& timeFever);
  void showRareBossFeverEffect(const Rec<GuildRaid>& guildRaid, bool isFever, bool isEncount);
  void hideEffect(Ref<SceneObject>& effect);
  void timeFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever);
  void itemFeverUpdate(const Rec<GuildRaid>& guildRaid);
  void rareBossFeverUpdate(const Rec<GuildRaid>& guildRaid);
  void timeFeverAndRareBossFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever, const Rec<GuildRaid>& guildRaid);

  Component* const owner;
  const Effects effects;
  Wired<Animator> supportAnimator{owner, "supportAnimator"};
  Wired<SceneObject> supportGuildMemberIcon{owner, "supportGuildMemberIcon"};
  Wired<RaidEventHomeFeverItem> itemBoostForRaidEventHomeFeverItem{owner, "itemBoostForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> timeFeverForRaidEventHomeFeverItem{owner, "timeFeverForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> rareBossForRaidEventHomeFeverItem{owner, "rareBossForRaidEventHomeFeverItem"};
  Wired<RaidEventHomeFeverItem> timeFeverAndRareBossForRaidEventHomeFeverItem{
      owner, "timeFeverAndRareBossForRaidEventHomeFeverItem"};
  Ref<SceneObject> field;
  Ref<HomeQuestPage> page;
  Ref<SceneObject> timeFeverEffect3D;
  Ref<SceneObject> rareBossFeverEffect3D;
  bool isTimeFever = false;
  bool isItemFever = false;
  bool isRareBossFever = false;
  bool isRareBossEncount = false;
};

}  // namespace olvane
