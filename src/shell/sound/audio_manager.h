#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/download_error.h"
#include "base/rec.h"
#include "framework/ks_singleton_component.h"
#include "shell/sound/bgm_names.h"
#include "shell/sound/sound_effects.h"

namespace olvane {

class AudioClip;
class AudioSource;
class Button;
struct Sound;

// Plays music and effects, keeps their volumes and downloads their files. A file that is missing is not heard and is no
// error; neither is playing something where there is no manager.
class AudioManager : public KsSingletonComponent<AudioManager> {
  COMPONENT(AudioManager, KsSingletonComponent);

 public:
  using BGM = BgmNames;

  static constexpr char ROOT_SOUND_PATH[] = "asset_bundle/sounds/";
  static constexpr char BGM_PATH[] = "asset_bundle/sounds/bgm/";
  static constexpr char SE_PATH[] = "asset_bundle/sounds/se/";
  static constexpr int MAX_CACHE_SE_COUNT = 40;
  // Of the volume, in a frame.
  static constexpr float FADE_SPEED = 0.01f;

  AudioManager();
  ~AudioManager() override;

  // Does nothing for the name last asked for, even after `StopBGM`: play `BGM::None` in between.
  static void PlayBGM(const std::string& fileName);
  // The volume comes back once the new file has loaded.
  static Routine PlayBgmWithFade(const std::string& fileName, float downSpeed = FADE_SPEED);
  // The volume stays down until it is reset or saved.
  static Routine Fade(std::function<void()> callback = {});
  static void CancelFade();
  static void StopBGM();
  static bool CheckBGMExists(const std::string& name);
  static std::string CurrenBGMName();

  static void saveSEVolume(float volume);
  static void saveBGMVolume(float volume);
  // Changes the volume in force only; the player's setting stays, and `ResetBGMVolume` brings it back.
  static void ApplyBGMVolume(float volume);
  static void ResetSEVolume();
  static void ResetBGMVolume();
  // In force, which a fade may have lowered.
  static float getSEVolume();
  static float getBGMVolume();
  // As stored.
  static float loadSEVolume();
  static float loadBGMVolume();

  // Volume and pitch belong to the channel, so they also change the effects that are still sounding.
  static void PlaySE(const std::string& fileName, float volumeFactor = 1, float pitch = 1, bool isLoop = false);
  static void PlayUiSE(UI_SE se, float volumeFactor = 1);
  static void PlayIntroSE(INTRO_SE se, float volumeFactor = 1);
  static void PlayHomeSE(HOME_SE se, float volumeFactor = 1);
  static void PlayPowerupSE(POWERUP_SE se, float volumeFactor = 1);
  static void PlayGachaSE(GACHA_SE se, float volumeFactor = 1, float pitch = 1, bool isLoop = false);
  static void PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se, float volumeFactor = 1);
  static void PlayGuildBattleEventKingSEForAtlas(GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS se, float volumeFactor = 1);
  static void PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se, float volumeFactor = 1);
  static void PlayRaidEventSE(RAID_EVENT_SE se, float volumeFactor = 1);
  static void PlayRatingSE(RATING_SE se, float volumeFactor = 1);
  static void PlayTournamentSE(TOURNAMENT_SE se, float volumeFactor = 1);
  static void PlayGuldRegionBattleSE(GUILD_REGION_BATTL_EVENT_SE se, float volumeFactor = 1);
  static void PlayGuildBattleSE(GUILD_BATTLE_SE se, std::int64_t id, int count = 0);
  static std::string GetGuildBattleSEName(GUILD_BATTLE_SE se, std::int64_t id, int count = 0);

  static void StopSE();
  static void StopLoopSE();
  static void StopSEWithFadeOut(float duration);
  static void StopLoopSEWithFadeOut(float duration);
  static void ClearSECache();

  static std::vector<Rec<Sound>> NeedDownloadSounds(bool isOnlyInitialResource);
  // The same, each looked for on the device over as many frames as the table's length takes.
  static Coroutine<std::vector<Rec<Sound>>> NeedDownloadSoundsOverFrames(Host host, bool isOnlyInitialResource);
  // Their number, none of them kept.
  static Coroutine<int> CountDownloadSoundsOverFrames(Host host, bool isOnlyInitialResource);
  static int GetTotalDownloadCount(bool isOnlyInitialResource);
  // Each missing file's path and a comma.
  static std::string GetAllSoundsDownloadPath();
  // The progress is reported once for each file, fetched or skipped.
  static Coroutine<DOWNLOAD_ERROR> DownloadSounds(bool onlyInitialResource, bool stopOnError = true,
                                                  std::function<void()> updateDownloadProgress = {});
  static void CancelDownloading();

  int CachedSECount() const { return static_cast<int>(cachedSes.size()); }
  // With its file name, when an effect begins to sound.
  Event<const std::string&> onEffect{this};

 private:
  using ClipPointer = std::shared_ptr<const AudioClip>;

  struct Effect {
    std::string name;
    float volumeFactor = 1;
    float pitch = 1;
    bool isLoop = false;
  };

  void Awake() override;
  static void PlayButtonSound(const Button& button);
  // Names come from the server and from the templates of bundles too: one that is no plain file name stays unheard.
  static bool IsPlainFileName(std::string_view name);
  // Whether a download may bring it, if the device lacks it.
  static bool IsSoundToLookFor(const Sound& sound, bool isOnlyInitialResource);
  // Whether a sound is to be fetched, by the versions that the device holds as it is made.
  static std::function<bool(const Rec<Sound>&)> IsToDownload(bool isOnlyInitialResource);
  // The file `name` with ".mp3", in that folder of the data folder.
  Coroutine<ClipPointer> LoadClip(std::string folder, std::string name);

  Routine LoadAndPlayBGM(std::string fileName);
  // The pieces heard last stay decoded: a screen that comes back to its music starts it at once.
  ClipPointer RecentMusic(const std::string& name) const;
  void KeepRecentMusic(const std::string& name, ClipPointer clip);
  Routine LoopWithIntro();
  Routine FadeAndPlay(std::string fileName, float downSpeed);
  // Stops a fade-and-play, if any, and brings the music back to its stored volume.
  void EndFade();
  Routine FadeOut(std::function<void()> callback);
  void SetBGMVolume(float volume);
  void SetSEVolume(float volume);

  Routine LoadAndPlaySE(Effect effect);
  ClipPointer TakeCachedSE(const std::string& name);
  void CacheSE(const std::string& name, ClipPointer clip);
  void StartEffect(const Effect& effect, const ClipPointer& clip);

  Coroutine<DOWNLOAD_ERROR> Download(bool onlyInitialResource, bool stopOnError, std::function<void()> onProgress);

  ClipPointer InitialBGM;
  ClipPointer SE_START;
  Wired<AudioSource> bgmAudioSource;
  Wired<AudioSource> seAudioSource;
  Wired<AudioSource> seLoopAudioSource;
  float SEVolume = 1;
  float BGMVolume = 1;
  // Kept after the routine has ended, until the volume has been restored.
  std::optional<Routine> fadeCoroutine;
  Coroutine<DOWNLOAD_ERROR> downloadSoundsCoroutine;
  std::string currenBGMName;
  int bgmIntroEndSamples = 0;
  Routine bgmLoading;
  Routine bgmLoopWithIntroCoroutine;
  // The least recently used first.
  std::vector<std::pair<std::string, ClipPointer>> cachedSes;
  // The least recently heard first.
  std::vector<std::pair<std::string, ClipPointer>> recentMusic;
};

}  // namespace olvane
