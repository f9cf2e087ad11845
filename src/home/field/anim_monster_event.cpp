/*
 * Answers the events of a monster's clips, mostly with sounds sent through HomeQuestCtrl. Idle
 * cycles are counted for each monster until listeners are told to move on, while the time of the
 * last spawn sound is shared by all of them.
 */
#include "home/field/anim_monster_event.h"

#include "base/per_run.h"
#include "base/random.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "home/field/home_quest_ctrl.h"

namespace olvane {
namespace {

constexpr int MAX_IDLE_CYCLES = 5;
constexpr float SPAWN_SOUND_INTERVAL = 2;

// Each is taken when a draw from 0 to 99 is below its number.
constexpr std::pair<int, HOME_SE> DEATH_VOICES[]{{17, HOME_SE::Slime_006_1}, {33, HOME_SE::Slime_006_2},
                                                 {50, HOME_SE::Slime_006_3}, {67, HOME_SE::Slime_006_4},
                                                 {83, HOME_SE::Slime_006_5}, {100, HOME_SE::Slime_006_6}};

// Kept outside the component so that monsters spawning together make one sound, not one each.
PerRun<std::int64_t> lastSpawnSEAt;

}  // namespace

DEFINE_COMPONENT(AnimMonsterEvent, ACTIONS(OnIdleEnd, OnJumpPreEnd, OnJumpEnd, OnDeathEnd),
                 ACTIONS(SE_Jump, SE_Spawn, SE_DeathVoice, SE_Explosion, SE_LotterySlime));

void AnimMonsterEvent::OnIdleEnd() {
  // The draw is 0 or 1 and is made anew each cycle: the fourth idle ends the wait half the time,
  // and the fifth does so at the latest.
  if (++idleCount < MAX_IDLE_CYCLES - Random::Range(0, 2)) return;
  OnMonsterIdleEnd();
  idleCount = 0;
}

void AnimMonsterEvent::SE_Jump() { HomeQuestCtrl::ShotSE(HOME_SE::Slime_002); }

void AnimMonsterEvent::SE_Spawn() {
  // A spawn kept silent does not store its time, so a steady stream of spawns cannot put off the
  // next sound.
  if (KsCommon::FromNow(*lastSpawnSEAt) <= SPAWN_SOUND_INTERVAL) return;
  *lastSpawnSEAt = Times::Now().Ticks();
  HomeQuestCtrl::ShotSE(HOME_SE::Slime_003);
}

void AnimMonsterEvent::SE_DeathVoice() {
  const int draw = Random::Range(0, 100);
  // The first limit above the draw wins, so 40 passes 17 and 33 and takes the voice at 50. Limits
  // must rise and end at 100 for every draw to find a voice.
  for (const auto& [limit, voice] : DEATH_VOICES) {
    if (draw < limit) return HomeQuestCtrl::ShotSE(voice);
  }
}

void AnimMonsterEvent::SE_Explosion() {
  HomeQuestCtrl::ShotSE(Random::Value() < 0.5f ? HOME_SE::Hero_006a : HOME_SE::Hero_006b);
}

void AnimMonsterEvent::SE_LotterySlime() { HomeQuestCtrl::ShotSE(HOME_SE::Item_005); }

}  // namespace olvane
