#pragma once

#include <string>
#include <vector>

namespace olvane::bake {

constexpr int kSampleRate = 22050;

// How a note sounds. Times are in seconds; docs/sound.md lists the settings.
struct Voice {
  std::vector<double> Harmonics{1};
  double Gain = 1, Attack = 0.004, Decay = 0.3, Sustain = 0, Release = 0.08;
  double Mellow = 0, Chorus = 0, Vibrato = 0, Slide = 0, Tremolo = 0;
  double Fm = 0, Ratio = 1, Noise = 0, Resonance = 1;
  double At = 0, Step = 0.08, Length = 0, Octave = 0;

  // Applies "key=value"; throws std::invalid_argument for an unknown key.
  void Set(const std::string& setting);
};

// Mono samples that notes are mixed into.
class Track {
 public:
  // `pitch` counts semitones, with 69 at 440 Hz.
  void Play(const Voice& voice, double pitch, double start, double length);
  void Reverberate(double amount);
  // Folds what rings past the end back onto the start, so that the loop has no seam.
  void Loop(double seconds);
  void TrimSilence();
  // Scales to this loudness (root mean square), as far as the peaks allow.
  void Normalise(double loudness);
  const std::vector<float>& Samples() const { return samples; }

 private:
  std::vector<float> samples;
};

}  // namespace olvane::bake
