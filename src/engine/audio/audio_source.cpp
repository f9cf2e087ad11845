/*
 * Passes playback on to one channel, which the mixer holds only while the component is enabled.
 * Each setter stores its value, then applies the settings as a whole, whether the component is
 * enabled or not.
 */
#include "engine/audio/audio_source.h"

#include "base/numbers.h"
#include "engine/audio/mixer.h"
#include "engine/scene/clock.h"

namespace olvane {

DEFINE_COMPONENT(AudioSource, PROPERTY("volume", Volume, SetVolume), PROPERTY("pitch", Pitch, SetPitch),
                 PROPERTY("mute", Mute, SetMute), PROPERTY("loop", Loop, SetLoop));

void AudioSource::Play() {
  if (ActiveAndEnabled()) channel->Play(clip);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeFactor) {
  if (ActiveAndEnabled()) channel->PlayOneShot(std::move(shot), volumeFactor);
}

void AudioSource::SetVolume(float value) {
  settings.volume = Clamp01(value);
  channel->Apply(settings);
}

void AudioSource::SetPitch(float value) {
  settings.pitch = std::max(value, 0.0f);
  channel->Apply(settings);
}

void AudioSource::SetMute(bool value) {
  settings.mute = value;
  channel->Apply(settings);
}

void AudioSource::SetLoop(bool value) {
  settings.loop = value;
  channel->Apply(settings);
}

void AudioSource::OnEnable() { Mixer::Get().Add(channel); }

void AudioSource::Update() {
  // Without speakers nothing asks the mixer for samples, so the frame moves the channel on by the
  // real time that has passed.
  if (Mixer::Get().IsSilent()) channel->Skip(Clock::RealDeltaTime());
}

void AudioSource::OnDisable() {
  Stop();
  Mixer::Get().Remove(channel);
}

}  // namespace olvane
