#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

class Animator;
class Particles;
class Label;
class Params;

namespace TournamentBattle {

struct TopQualifyingData;

// The tournament's top while the qualifying runs: its term, the player's guild and the current top eight with how
// each has moved. A guild battle that the device has not yet shown is told by the arena's announcer first, the old
// standings giving way to the new ones.
class GuildTournamentBattleTopQualifyingCtrl : public Component {
  COMPONENT(GuildTournamentBattleTopQualifyingCtrl, Component);

 public:
  static constexpr float WAIT_ARENA_MOVE_TIME = 1.0f;
  static constexpr float WAIT_WHITE_LIGHT_EFFECT_TIME = 0.6f;
  static constexpr float TIME_START_WHITE_LIGHT_TO_END = 0.6f;
  static constexpr float WAIT_GUILD_INFO_CHANGE_TIME = 1.0f;

  // Given the qualifying's answer.
  Routine Init(Data qualifying);
  Routine ArenaSerifFirstImple();
  Routine ArenaSerifSecondImple();
  void OnClick();
  void OnClickHowToPlay();
  void OnClickRanking();
  void OnClickRewardList();
  void OnClickGuild(std::int64_t guildId);
  // While the arena plays, the standings before the latest battle are shown first.
  bool IsPlayingArena() const { return touchBlock->ActiveSelf(); }
  // Whether the arena shows the standings before the latest battle, waiting for the tap that brings the new ones.
  bool ShowsTheLastStandings() const { return showsLast; }
  // The guild that a tap on the n-th slot, from 0, opens; 0 for an empty slot.
  std::int64_t GuildOfSlot(std::size_t n) const { return n < slots.size() ? slots[n].guildId : 0; }

 private:
  struct Slot {
    std::int64_t guildId = 0;
    Ref<Label> guildLabel;
    Ref<Label> ratingLabel;
    Ref<Label> randomRatingLabel;
    Ref<Label> randomRatingTitleLabel;
    Ref<SceneObject> boxCollider;
    std::array<Ref<SceneObject>, 4> badgeSprites;
    Ref<SceneObject> badgeBgSprite;
    Ref<Particles> particleSystem;  // under the name while the new standings come in
    Ref<Particles> guildNameChangeParticle;
    Ref<SceneObject> guildNameChangeShine;
    Ref<Particles> ratingChangeParticle;
    Ref<SceneObject> ratingChangeFlash;
  };

  void Awake() override;
  Routine showArenaImpl();
  Routine myGuildRankChangeImpl();
  Routine RevealMyGuild();
  Routine randomRatingImpl(float timer);
  Routine myRandomRatingImpl(float timer);
  Routine waitClick();
  Routine TypeSerif(std::string text);
  void hideGuildInfo(int slot);
  void ShowMyGuild(bool before);

  Wired<SceneObject> eventChangedBage{this, "eventChangedBage"};
  Wired<Label> termLabel{this, "termLabel"};
  Wired<SceneObject> touchBlock{this, "touchBlock"};
  Wired<Label> arenaLabel{this, "arenaLabel"};
  Wired<SceneObject> textEndArrowObj{this, "textEndArrowObj"};
  Wired<Animator> arenaAnimator{this, "arenaAnimator"};
  Wired<Label> myGuildLabel{this, "myGuildLabel"};
  Wired<Label> myRankLabel{this, "myRankLabel"};
  Wired<Label> myRatingLabel{this, "myRatingLabel"};
  Wired<Label> myIncrementRankLabel{this, "myIncrementRankLabel"};
  Wired<Label> myRandomRatingLabel{this, "myRandomRatingLabel"};
  std::array<Slot, 8> slots;
  std::shared_ptr<TopQualifyingData> topQualifyingData;
  bool canClick = false;
  bool showsLast = false;
};

}  // namespace TournamentBattle
}  // namespace olvane
