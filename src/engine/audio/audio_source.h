#pragma once

#include <memory>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace olvane {

// One channel of sound: a clip that can loop and be sought, and overlapping one-shots. It ignores the time scale.
// Disabling it cuts everything.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component);

 public:
  const AudioClipPtr& GetClip() const { return clip; }
  // Heard from the next Play.
  void SetClip(AudioClipPtr value) { clip = std::move(value); }
  void Play();
  void PlayOneShot(AudioClipPtr shot, float volumeFactor = 1);
  void Stop() { channel->Stop(); }
  bool IsPlaying() const { return channel->IsPlaying(); }

  // The play position, in samples of the clip.
  int TimeSamples() const { return channel->Position(); }
  void SetTimeSamples(int sample) { channel->Seek(sample); }

  // These also change what is already playing.
  float Volume() const { return settings.volume; }
  void SetVolume(float value);
  float Pitch() const { return settings.pitch; }
  void SetPitch(float value);
  bool Mute() const { return settings.mute; }
  void SetMute(bool value);
  bool Loop() const { return settings.loop; }
  void SetLoop(bool value);

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  AudioClipPtr clip;
  AudioChannel::Settings settings;
  std::shared_ptr<AudioChannel> channel = std::make_shared<AudioChannel>();
};

}  // namespace olvane
