#include "shell/sound/audio_manager.h"

#include <future>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/controls/button.h"
#include "framework/debug.h"
#include "model/preferences/setting.h"
#include "model/resources/sound.h"
#include "net/local_setting.h"
#include "platform/http.h"
#include "platform/paths.h"

namespace olvane {
namespace {

// The loop of a piece with an intro leaves out this much of the file's end, which an encoder pads with silence.
constexpr int LOOP_TAIL_SAMPLES = 4410;
// The home screen, a screen that leads from it and one further: enough for the way there and back.
constexpr int RECENT_MUSIC_COUNT = 3;

std::string MusicPath(const std::string& name) { return fmt::format("{}{}.mp3", AudioManager::BGM_PATH, name); }

}  // namespace

DEFINE_COMPONENT(AudioManager);

AudioManager::AudioManager()
    : bgmAudioSource(this, "bgmAudioSource"),
      seAudioSource(this, "seAudioSource"),
      seLoopAudioSource(this, "seLoopAudioSource") {}

AudioManager::~AudioManager() = default;

void AudioManager::Awake() {
  Base::Awake();
  if (InstanceOrNull() != this) return;

  ResetBGMVolume();
  ResetSEVolume();
  bgmAudioSource->SetLoop(true);
  seLoopAudioSource->SetLoop(true);
  const bool mute = LocalSetting::GetIsBGMSEMute();
  bgmAudioSource->SetMute(mute);
  seAudioSource->SetMute(mute);
  seLoopAudioSource->SetMute(mute);
  Button::AnyClicked().Add(this, &AudioManager::PlayButtonSound);
}

// Decodes on another thread, so that a long piece holds up no frame. A run without speakers takes the clip at the next
// frame, waiting for the thread if need be, and so is the same every time.
Coroutine<AudioManager::ClipPointer> AudioManager::LoadClip(std::string folder, std::string name) {
  if (!IsPlainFileName(name)) co_return nullptr;
  const bool silent = Mixer::Get().IsSilent();
  // A sound of the data folder came by a sound's transfer, and holds no more than one brings.
  std::future<ClipPointer> clip =
      std::async(std::launch::async, &AudioClip::Load, Paths::Data() / folder / (name + ".mp3"),
                 HttpClient::Limits(HttpKind::Sound).maxBytes);
  do {
    co_await NextFrame();
  } while (!silent && clip.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
  co_return clip.get();
}

void AudioManager::PlayBGM(const std::string& fileName) {
  const Ref<AudioManager> self = InstanceOrNull();
  if (!self || fileName == self->currenBGMName) return;

  self->bgmLoading.Stop();
  self->bgmLoopWithIntroCoroutine.Stop();
  self->currenBGMName = fileName;
  self->bgmIntroEndSamples = 0;
  if (fileName.empty()) {
    StopBGM();
  } else if (fileName == BGM::Title) {
    if (!self->InitialBGM) self->InitialBGM = AudioClip::Load(Paths::Baked() / "builtin/bgm_01.wav");
    self->bgmAudioSource->SetClip(self->InitialBGM);
    self->bgmAudioSource->Play();
  } else {
    self->bgmLoading = self->LoadAndPlayBGM(fileName);
  }
}

Routine AudioManager::LoadAndPlayBGM(std::string fileName) {
  ClipPointer clip = RecentMusic(fileName);
  if (!clip) clip = co_await LoadClip(BGM_PATH, fileName);
  if (!clip) {
    Debug::Log("Cannot load " + MusicPath(fileName));
    // The piece that was playing goes on, and is heard again after a fade towards the missing one.
    CancelFade();
    co_return;
  }
  KeepRecentMusic(fileName, clip);
  bgmAudioSource->SetClip(clip);
  bgmAudioSource->Play();
  if (const Rec<Sound> sound = Sound::GetBgmByFileName(fileName)) bgmIntroEndSamples = sound->IntroSamples.value_or(0);
  if (bgmIntroEndSamples > 0) bgmLoopWithIntroCoroutine = LoopWithIntro();
  CancelFade();
}

AudioManager::ClipPointer AudioManager::RecentMusic(const std::string& name) const {
  const auto entry = std::ranges::find_if(recentMusic, [&](const auto& kept) { return kept.first == name; });
  return entry == recentMusic.end() ? nullptr : entry->second;
}

void AudioManager::KeepRecentMusic(const std::string& name, ClipPointer clip) {
  std::erase_if(recentMusic, [&](const auto& kept) { return kept.first == name; });
  recentMusic.emplace_back(name, std::move(clip));
  if (std::ssize(recentMusic) > RECENT_MUSIC_COUNT) recentMusic.erase(recentMusic.begin());
}

Routine AudioManager::LoopWithIntro() {
  bool introPassed = false;
  for (;; co_await NextFrame()) {
    if (!bgmAudioSource->IsPlaying()) continue;
    const int position = bgmAudioSource->TimeSamples();
    if (position >= bgmIntroEndSamples) introPassed = true;
    const bool nearEnd = position > bgmAudioSource->GetClip()->Samples() - LOOP_TAIL_SAMPLES;
    const bool wrapped = introPassed && position < bgmIntroEndSamples;
    if (nearEnd || wrapped) bgmAudioSource->SetTimeSamples(bgmIntroEndSamples);
  }
}

Routine AudioManager::PlayBgmWithFade(const std::string& fileName, float downSpeed) {
  const Ref<AudioManager> self = InstanceOrNull();
  if (!self) return {};
  // Two fades at once would lower the music twice as fast, and the first to end would restore it under the second.
  if (self->fadeCoroutine) self->fadeCoroutine->Stop();
  return self->fadeCoroutine.emplace(self->FadeAndPlay(fileName, downSpeed));
}

Routine AudioManager::FadeAndPlay(std::string fileName, float downSpeed) {
  for (;; co_await NextFrame()) {
    SetBGMVolume(BGMVolume - downSpeed);
    if (BGMVolume <= 0) break;
  }
  PlayBGM(fileName);
  // Music that needs no loading (the piece already playing, the title, silence) is in place now, and a piece that
  // loads brings the volume back when it is in.
  if (!bgmLoading.IsRunning()) EndFade();
}

Routine AudioManager::Fade(std::function<void()> callback) {
  if (const Ref<AudioManager> self = InstanceOrNull()) return self->FadeOut(std::move(callback));
  if (callback) callback();
  return {};
}

Routine AudioManager::FadeOut(std::function<void()> callback) {
  while (BGMVolume >= 0) {
    SetBGMVolume(BGMVolume - FADE_SPEED);
    co_await NextFrame();
  }
  if (callback) callback();
}

void AudioManager::CancelFade() {
  const Ref<AudioManager> self = InstanceOrNull();
  if (self) self->EndFade();
}

void AudioManager::EndFade() {
  if (!fadeCoroutine) return;
  std::exchange(fadeCoroutine, std::nullopt)->Stop();
  ResetBGMVolume();
}

void AudioManager::StopBGM() {
  const Ref<AudioManager> self = InstanceOrNull();
  if (!self) return;
  self->bgmLoading.Stop();
  self->bgmLoopWithIntroCoroutine.Stop();
  self->bgmAudioSource->Stop();
}

bool AudioManager::CheckBGMExists(const std::string& name) {
  std::error_code ignored;
  return IsPlainFileName(name) && std::filesystem::exists(Paths::Data() / MusicPath(name), ignored);
}

bool AudioManager::IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string AudioManager::CurrenBGMName() {
  const Ref<AudioManager> self = InstanceOrNull();
  return self ? self->currenBGMName : "";
}

void AudioManager::SetBGMVolume(float volume) {
  BGMVolume = volume;
  bgmAudioSource->SetVolume(volume);
}

void AudioManager::SetSEVolume(float volume) {
  SEVolume = volume;
  seAudioSource->SetVolume(volume);
  seLoopAudioSource->SetVolume(volume);
}

void AudioManager::saveSEVolume(float volume) {
  Setting::Audio::SetSEVolume(volume);
  ResetSEVolume();
}

void AudioManager::saveBGMVolume(float volume) {
  Setting::Audio::SetBGMVolume(volume);
  ResetBGMVolume();
}

void AudioManager::ApplyBGMVolume(float volume) {
  if (const Ref<AudioManager> self = InstanceOrNull()) self->SetBGMVolume(volume);
}

void AudioManager::ResetSEVolume() {
  if (const Ref<AudioManager> self = InstanceOrNull()) self->SetSEVolume(loadSEVolume());
}

void AudioManager::ResetBGMVolume() {
  if (const Ref<AudioManager> self = InstanceOrNull()) self->SetBGMVolume(loadBGMVolume());
}

float AudioManager::getSEVolume() { return Instance()->SEVolume; }
float AudioManager::getBGMVolume() { return Instance()->BGMVolume; }
float AudioManager::loadSEVolume() { return Setting::Audio::SEVolume(); }
float AudioManager::loadBGMVolume() { return Setting::Audio::BGMVolume(); }

}  // namespace olvane
