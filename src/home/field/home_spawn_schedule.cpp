/*
 * Turns timed reserves in SlimePrefs into births and sounds those out of view. Appoint adds a
 * reserve, TakeDue later spends one and names a partition, and the caller places the slime and
 * reports it to SoundBirth. Only the time of the last sound is held here; reserves and slimes live
 * in SlimePrefs.
 */
#include "home/field/home_spawn_schedule.h"

#include <cstdlib>

#include "base/format.h"
#include "base/random.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr int MAX_PARTITION_DRAWS = 50;
constexpr float SOUND_INTERVAL = 2;
constexpr float NEAR_VOLUME = 0.7f;
constexpr float FAR_VOLUME = 0.3f;

}  // namespace

std::optional<int> HomeSpawnSchedule::TakeDue() {
  const Rec<HomeSetting> caps = HomeSetting::instance();
  if (SlimePrefs::AllCount() >= caps->MaxSlimeCount) {
    SlimePrefs::RemoveAllReserve();
    return std::nullopt;
  }
  if (!SlimePrefs::IsBornTime()) return std::nullopt;

  for (int draw = 0; draw < MAX_PARTITION_DRAWS; ++draw) {
    const int partitionId = Random::Range(0, KsConst::HOME_PARTITION_COUNT);
    if (std::ssize(SlimePrefs::PartitionSlimeIds().at(partitionId)) >= caps->MaxSlimeCountArea) continue;
    // Spent only once a partition with room is found, so 50 unlucky draws leave it for a later
    // call.
    SlimePrefs::RemoveReserve();
    return partitionId;
  }
  return std::nullopt;
}

void HomeSpawnSchedule::Appoint() {
  const Rec<HomeSetting> caps = HomeSetting::instance();
  // Reserves count as slimes to come: with a cap of 20, 15 slimes and 5 reserves stop a new one.
  if (std::ssize(SlimePrefs::Reserves()) + SlimePrefs::AllCount() >= caps->MaxSlimeCount) return;
  const float delay = caps->MakeSlimeBornTime();
  Debug::Log(Concat("スライム出現を予約：", delay, "秒後"));
  SlimePrefs::AddReserve(delay);
}

void HomeSpawnSchedule::SoundBirth(int partitionId, int shownPartitionId) {
  if (KsCommon::FromNow(lastSoundAt) <= SOUND_INTERVAL) return;
  lastSoundAt = Times::Now().Ticks();
  const int apart = std::abs(partitionId - shownPartitionId);
  // With partition 0 shown, a birth in 1 plays at 0.7, one in 2 at 0.3, and one in 0 is silent.
  if (apart > 0) AudioManager::PlayHomeSE(HOME_SE::Slime_003, apart == 1 ? NEAR_VOLUME : FAR_VOLUME);
}

}  // namespace olvane
