/*
 * Turns a request for an effect into a file name, finds or loads its clip and starts it on one of
 * two channels, one for single shots and one for loops. The typed Play methods build a name from
 * an enumerator or an id and end in PlaySE, which starts the LoadAndPlaySE routine. Decoded clips
 * are shared through cachedSes, ordered by last use. UI_SE::Start takes a path of its own, past
 * both PlaySE and the cache.
 */
#include "base/text.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/controls/button.h"
#include "framework/debug.h"
#include "platform/paths.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

// Trimming in a batch leaves room for several new effects before the next trim: the 40th entry
// brings the cache down to 29.
constexpr int TRIMMED_SE_COUNT = 11;
// What a button's `sound` says when its handler plays something of its own.
constexpr std::string_view SILENT_BUTTON = "None";

template <NamedEnum Effect>
std::string perseEnumToSeFileName(Effect se) {
  // The whole name is lowercased, so enumerators that differ only in case would share one file.
  return ToLower("se_" + EnumName(se));
}

void FadeOutAndStop(const Ref<AudioSource>& source, float duration) {
  // The callbacks capture the source by value because they run after this function has returned.
  // The channel is left at volume zero; StartEffect sets it anew for the next effect.
  Tween::Value(source, source->Volume(), 0.0f,
               {.duration = duration, .ease = Ease::Linear, .onEnd = [source] { source->Stop(); }},
               [source](float volume) { source->SetVolume(volume); });
}

}  // namespace

void AudioManager::PlaySE(const std::string& fileName, float volumeFactor, float pitch, bool isLoop) {
  const Ref<AudioManager> self = InstanceOrNull();
  // At volume zero nothing is loaded or cached, and onEffect is not raised.
  if (self && self->SEVolume != 0) self->LoadAndPlaySE({fileName, volumeFactor, pitch, isLoop});
}

Routine AudioManager::LoadAndPlaySE(Effect effect) {
  ClipPointer clip = TakeCachedSE(effect.name);
  // Other routines may run during this wait, so the cache can have changed by the time the clip
  // arrives.
  if (!clip) clip = co_await LoadClip(SE_PATH, effect.name);
  if (!clip) {
    Debug::Log("AudioClipがダウンロードできない〜〜〜〜" + effect.name);
    co_return;
  }
  // A hit was taken out above and goes back in at the end, which is what keeps the vector in order
  // of last use.
  CacheSE(effect.name, clip);
  StartEffect(effect, clip);
}

AudioManager::ClipPointer AudioManager::TakeCachedSE(const std::string& name) {
  const auto entry = std::ranges::find_if(cachedSes, [&](const auto& cached) { return cached.first == name; });
  if (entry == cachedSes.end()) return nullptr;
  ClipPointer clip = std::move(entry->second);
  // The erase invalidates the iterator, so the clip is moved out first.
  cachedSes.erase(entry);
  return clip;
}

void AudioManager::CacheSE(const std::string& name, ClipPointer clip) {
  // Another load of the same file may have finished first.
  TakeCachedSE(name);
  cachedSes.emplace_back(name, std::move(clip));
  if (CachedSECount() >= MAX_CACHE_SE_COUNT) cachedSes.erase(cachedSes.begin(), cachedSes.begin() + TRIMMED_SE_COUNT);
}

void AudioManager::StartEffect(const Effect& effect, const ClipPointer& clip) {
  const Ref<AudioSource>& source = effect.isLoop ? seLoopAudioSource : seAudioSource;
  source->SetPitch(effect.pitch);
  // The stored volume is scaled per effect: 0.5 with a factor of 0.8 gives 0.4. It is read after
  // any loading, so a change made meanwhile counts.
  source->SetVolume(SEVolume * effect.volumeFactor);
  if (effect.isLoop) {
    source->SetClip(clip);
    source->Play();
  } else {
    source->PlayOneShot(clip);
  }
  onEffect(effect.name);
}

void AudioManager::PlayButtonSound(const Button& button) {
  if (button.Sound() == SILENT_BUTTON) return;
  // A button that names no sound gets the OK effect; other names are parsed as UI_SE, so "Start"
  // reaches the built-in clip.
  PlayUiSE(button.Sound().empty() ? UI_SE::OK : ParseValue<UI_SE>(button.Sound()));
}

void AudioManager::PlayUiSE(UI_SE se, float volumeFactor) {
  if (se != UI_SE::Start) return PlaySE(perseEnumToSeFileName(se), volumeFactor);

  const Ref<AudioManager> self = InstanceOrNull();
  if (!self) return;
  // Loaded on first use from the baked files and kept in its own field, so it needs no download
  // and ClearSECache does not drop it.
  if (!self->SE_START) self->SE_START = AudioClip::Load(Paths::Baked() / "builtin/se_start.wav");
  self->StartEffect({perseEnumToSeFileName(se)}, self->SE_START);
}

void AudioManager::PlayGachaSE(GACHA_SE se, float volumeFactor, float pitch, bool isLoop) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor, pitch, isLoop);
}

void AudioManager::PlayIntroSE(INTRO_SE se, float volumeFactor) { PlaySE(perseEnumToSeFileName(se), volumeFactor); }

void AudioManager::PlayHomeSE(HOME_SE se, float volumeFactor) { PlaySE(perseEnumToSeFileName(se), volumeFactor); }

void AudioManager::PlayPowerupSE(POWERUP_SE se, float volumeFactor) { PlaySE(perseEnumToSeFileName(se), volumeFactor); }

void AudioManager::PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayGuildBattleEventKingSEForAtlas(GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayRaidEventSE(RAID_EVENT_SE se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayRatingSE(RATING_SE se, float volumeFactor) { PlaySE(perseEnumToSeFileName(se), volumeFactor); }

void AudioManager::PlayTournamentSE(TOURNAMENT_SE se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayGuldRegionBattleSE(GUILD_REGION_BATTL_EVENT_SE se, float volumeFactor) {
  PlaySE(perseEnumToSeFileName(se), volumeFactor);
}

void AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE se, std::int64_t id, int count) {
  PlaySE(GetGuildBattleSEName(se, id, count));
}

std::string AudioManager::GetGuildBattleSEName(GUILD_BATTLE_SE se, std::int64_t id, int count) {
  // A count of zero or less adds no suffix. Common with id 7 and count 2 gives "se_battle_07_2";
  // T2D with id 123 and no count gives "se_2D_00123".
  const std::string suffix = count > 0 ? fmt::format("_{}", count) : "";
  switch (se) {
    case GUILD_BATTLE_SE::Common: return fmt::format("se_battle_{:02}{}", id, suffix);
    case GUILD_BATTLE_SE::T2D: return fmt::format("se_2D_{:05}{}", id, suffix);
    case GUILD_BATTLE_SE::T3D: return fmt::format("se_3D_{:05}{}", id, suffix);
  }
  return suffix;
}

void AudioManager::StopSE() {
  // Only the single-shot channel stops. An effect still loading is not cancelled and sounds once
  // its clip arrives.
  if (const Ref<AudioManager> self = InstanceOrNull()) self->seAudioSource->Stop();
}

void AudioManager::StopLoopSE() {
  if (const Ref<AudioManager> self = InstanceOrNull()) self->seLoopAudioSource->Stop();
}

void AudioManager::StopSEWithFadeOut(float duration) {
  if (const Ref<AudioManager> self = InstanceOrNull()) FadeOutAndStop(self->seAudioSource, duration);
}

void AudioManager::StopLoopSEWithFadeOut(float duration) {
  if (const Ref<AudioManager> self = InstanceOrNull()) FadeOutAndStop(self->seLoopAudioSource, duration);
}

void AudioManager::ClearSECache() {
  if (const Ref<AudioManager> self = InstanceOrNull()) self->cachedSes.clear();
}

}  // namespace olvane
