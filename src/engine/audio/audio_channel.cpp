/*
 * Mixes a main voice and a list of one-shot effects into stereo, with one mutex around all of
 * their state. The public methods take the lock, and the private helpers expect it to be held;
 * since std::mutex is not recursive, public methods must not call one another. A null clip marks a
 * voice as ended: Advance sets it, Mix stops at it, and DropEndedOneShots removes such effects.
 */
#include "engine/audio/audio_channel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace olvane {
namespace {

// Beyond this many, a new effect takes the place of the oldest.
constexpr std::size_t MAX_ONE_SHOTS = 32;

}  // namespace

void AudioChannel::Voice::Advance(double samples, bool loop) {
  position += samples;
  if (position < clip->Samples()) return;
  if (loop) {
    // Keeps the overshoot, even over several rounds: in a clip of 1000 samples, 1003 becomes 3.
    position = std::fmod(position, clip->Samples());
  } else {
    *this = {};
  }
}

void AudioChannel::Apply(const Settings& newSettings) {
  const std::scoped_lock lock(mutex);
  settings = newSettings;
}

void AudioChannel::Play(AudioClipPtr clip) {
  const std::scoped_lock lock(mutex);
  // A null clip simply silences the main voice; the effects play on.
  main = {.clip = std::move(clip)};
}

void AudioChannel::PlayOneShot(AudioClipPtr clip, float volume) {
  if (!clip) return;
  const std::scoped_lock lock(mutex);
  if (oneShots.size() == MAX_ONE_SHOTS) oneShots.erase(oneShots.begin());
  oneShots.push_back({.clip = std::move(clip), .volume = volume});
}

void AudioChannel::Stop() {
  const std::scoped_lock lock(mutex);
  main = {};
  oneShots.clear();
}

bool AudioChannel::IsPlaying() const {
  const std::scoped_lock lock(mutex);
  return main.clip || !oneShots.empty();
}

int AudioChannel::Position() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(main.position);
}

void AudioChannel::Seek(int sample) {
  const std::scoped_lock lock(mutex);
  if (main.clip) main.position = std::clamp(sample, 0, main.clip->Samples() - 1);
}

void AudioChannel::MixInto(std::span<float> output, int rate) {
  const std::scoped_lock lock(mutex);
  Mix(main, settings.loop, output, rate);
  for (Voice& voice : oneShots) Mix(voice, false, output, rate);
  // Done after the loop, since erasing inside it would invalidate its iterators.
  DropEndedOneShots();
}

void AudioChannel::Skip(double seconds) {
  const std::scoped_lock lock(mutex);
  // Half a second at pitch 2 moves a 44100 Hz clip on by 44100 samples.
  const double played = seconds * settings.pitch;
  if (main.clip) main.Advance(played * main.clip->Frequency(), settings.loop);
  for (Voice& voice : oneShots) voice.Advance(played * voice.clip->Frequency(), false);
  DropEndedOneShots();
}

void AudioChannel::Mix(Voice& voice, bool loop, std::span<float> output, int rate) const {
  if (!voice.clip) return;
  // A muted voice still advances, so it comes back where it would have been.
  const float gain = settings.mute ? 0 : settings.volume * voice.volume;
  // Clip samples per output frame: a 22050 Hz clip at pitch 1 and a rate of 44100 moves by 0.5.
  const double step = static_cast<double>(settings.pitch) * voice.clip->Frequency() / rate;
  const int samples = voice.clip->Samples();
  for (std::size_t at = 0; at + 1 < output.size() && voice.clip; at += 2) {
    const int sample = static_cast<int>(voice.position);
    // The last sample blends into the first when looping, and into itself otherwise.
    const int next = sample + 1 < samples ? sample + 1 : (loop ? 0 : sample);
    const auto between = static_cast<float>(voice.position - sample);
    for (const int side : {0, 1}) {
      output[at + side] += gain * std::lerp(voice.clip->Value(sample, side), voice.clip->Value(next, side), between);
    }
    voice.Advance(step, loop);
  }
}

void AudioChannel::DropEndedOneShots() {
  std::erase_if(oneShots, [](const Voice& voice) { return !voice.clip; });
}

}  // namespace olvane
