#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace olvane {

// The sounds of one AudioSource under one volume and pitch. The game and the device's thread share it.
class AudioChannel {
 public:
  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
  };

  void Apply(const Settings& newSettings);

  // Replaces the main clip, which alone loops and has a position.
  void Play(AudioClipPtr clip);
  void PlayOneShot(AudioClipPtr clip, float volume);
  void Stop();
  bool IsPlaying() const;
  int Position() const;
  void Seek(int sample);

  // Adds the next stretch of sound to interleaved stereo at the given rate.
  void MixInto(std::span<float> output, int rate);
  // Moves on by that much time without making a sound.
  void Skip(double seconds);

 private:
  struct Voice {
    AudioClipPtr clip;  // null once it has ended
    double position = 0;
    float volume = 1;

    void Advance(double samples, bool loop);
  };

  void Mix(Voice& voice, bool loop, std::span<float> output, int rate) const;
  void DropEndedOneShots();

  mutable std::mutex mutex;
  Settings settings;
  Voice main;
  std::vector<Voice> oneShots;
};

}  // namespace olvane
