/*
 * Renders notes into a buffer of mono samples and finishes the mix. Play adds each note to what is
 * already there, taking its tone from a one-cycle table, with optional filtered noise, and shaping
 * it with an envelope. The order of the later steps matters: Reverberate lengthens the buffer, so
 * it belongs before Loop, which folds the overhang back. Normalise measures the samples as they
 * are when it is called.
 */
#include "tools/bake/synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "tools/bake/expression.h"
#include "tools/bake/files.h"
#include "tools/bake/wav.h"

namespace olvane::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;

// Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// One cycle of a voice, without the harmonics that the sample rate could not carry.
class Wave {
 public:
  Wave(const std::vector<double>& harmonics, double hertz) {
    // The limit is 9922.5 Hz, so a note at 440 Hz keeps 22 harmonics (9680 Hz) and drops the 23rd
    // (10120 Hz). The first is kept at any pitch, so that a high note does not fall silent.
    for (std::size_t n = 1; n <= harmonics.size() && (n == 1 || n * hertz < kSampleRate * 0.45); ++n) {
      for (std::size_t i = 0; i < cycle.size(); ++i) cycle[i] += harmonics[n - 1] * std::sin(kTurn * n * i / kSteps);
    }
  }

  double At(double phase) const {
    // Phase counts cycles, and subtracting the floor also wraps negative values into the table.
    const double position = (phase - std::floor(phase)) * kSteps;
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(cycle[index], cycle[index + 1], position - index);
  }

 private:
  static constexpr std::size_t kSteps = 256;
  // Interpolation reads one entry past the cycle. The second spare is for a tiny negative phase,
  // whose wrapped value can round up to exactly 1 and so give index 256.
  std::array<double, kSteps + 2> cycle{};
};

// White noise through a band-pass filter that follows the note.
class Hiss {
 public:
  // This generator treats a seed of 0 as 1, so without the addition those two seeds would give the
  // same noise.
  explicit Hiss(unsigned seed) : random(seed + 1) {}

  double Next(double hertz, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the filter's frequency stops at
    // 0.45 of it.
    const double tuning = std::tan(std::numbers::pi * std::min(hertz * kTick, 0.45));
    const double input = 2.0 * random() / std::minstd_rand::max() - 1;
    const double band = (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + 1 / resonance));
    lowState += 2 * tuning * band;
    bandState = 2 * band - bandState;
    return band * std::sqrt((1 + tuning * tuning) / (tuning * resonance));  // equally loud at any pitch
  }

 private:
  std::minstd_rand random;
  double bandState = 0, lowState = 0;
};

// The level rises linearly over Attack, then sinks exponentially towards Sustain: Decay seconds
// later, about 37% of the distance is left. From `length` on, the squared fall brings it to zero
// within Release. Tremolo swings the result between 0.2 and 1 times its level.
double Envelope(const Voice& voice, double time, double length) {
  const double rise = std::min(time / voice.Attack, 1.0);
  const double body = std::lerp(voice.Sustain, 1.0, std::exp(-std::max(time - voice.Attack, 0.0) / voice.Decay));
  const double fall = std::clamp(1 - (time - length) / voice.Release, 0.0, 1.0);
  const double flutter = voice.Tremolo > 0 ? 0.6 + 0.4 * std::cos(kTurn * voice.Tremolo * time) : 1;
  return voice.Gain * rise * body * fall * fall * flutter;
}

std::size_t SamplesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

}  // namespace

void Voice::Set(const std::string& setting) {
  static const std::map<std::string, double Voice::*> kNumbers{
      {"gain", &Voice::Gain},       {"attack", &Voice::Attack},   {"decay", &Voice::Decay},
      {"sustain", &Voice::Sustain}, {"release", &Voice::Release}, {"mellow", &Voice::Mellow},
      {"chorus", &Voice::Chorus},   {"vibrato", &Voice::Vibrato}, {"slide", &Voice::Slide},
      {"tremolo", &Voice::Tremolo}, {"fm", &Voice::Fm},           {"ratio", &Voice::Ratio},
      {"noise", &Voice::Noise},     {"at", &Voice::At},           {"resonance", &Voice::Resonance},
      {"step", &Voice::Step},       {"length", &Voice::Length},   {"octave", &Voice::Octave}};
  const std::string key = setting.substr(0, setting.find('='));
  std::string value = setting.substr(setting.find('=') + 1);
  if (key == "harmonics") {
    std::ranges::replace(value, ',', ' ');
    Harmonics.clear();
    for (const std::string& word : Words(value)) Harmonics.push_back(ToNumber(word));
  } else if (kNumbers.contains(key)) {
    this->*kNumbers.at(key) = ToNumber(value);
  } else {
    throw std::invalid_argument(fmt::format("no setting \"{}\"", key));
  }
  // Envelope divides by Attack, Decay and Release, and Hiss by Resonance, so none of them may be
  // zero.
  if (std::min({Attack, Decay, Release, Resonance, Step}) <= 0 || At < 0)
    throw std::invalid_argument(setting + " is too small");
}

void Track::Play(const Voice& voice, double pitch, double start, double length) {
  constexpr double kVibratoHertz = 5.4, kVibratoDelay = 0.35;
  pitch += 12 * voice.Octave;
  // The note sounds on for Release seconds after its length, so the buffer must have room for
  // both.
  const std::size_t first = SamplesIn(start), count = SamplesIn(length + voice.Release);
  samples.resize(std::max(samples.size(), first + count));
  // The table is built for the highest pitch that an upward slide reaches, so that harmonics which
  // fit at the start still fit at the end.
  const Wave wave(voice.Harmonics, Hertz(pitch + std::max(voice.Slide, 0.0)));
  const Wave sine({1}, 0);
  // Seeding with the start position makes the noise repeatable from one bake to the next.
  Hiss hiss(static_cast<unsigned>(first));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = i * kTick;
    const double wobble = voice.Vibrato * std::min(time / kVibratoDelay, 1.0) * sine.At(kVibratoHertz * time);
    const double hertz = Hertz(pitch + wobble + voice.Slide * std::min(time / length, 1.0));
    // Summing small steps keeps the phase continuous while the pitch moves. Computing it as hertz
    // times time would make it jump with every change.
    phase += hertz * kTick;
    const double brightness = voice.Mellow > 0 ? std::exp(-time / voice.Mellow) : 1;
    // Fm is in radians and phase in cycles, hence the division. Brightness fades the modulation
    // together with the harmonics, so a mellow note ends as a plain sine.
    const double bent = phase + voice.Fm / kTurn * brightness * sine.At(phase * voice.Ratio);
    double value = std::lerp(sine.At(bent), wave.At(bent), brightness);
    if (voice.Chorus > 0)
      value = 0.5 * value + 0.3 * (wave.At(bent * (1 + voice.Chorus) + 0.3) + wave.At(bent * (1 - voice.Chorus) + 0.7));
    if (voice.Noise > 0) value = std::lerp(value, hiss.Next(hertz, voice.Resonance), voice.Noise);
    samples[first + i] += static_cast<float>(value * Envelope(voice, time, length));
  }
}

// A few damped echoes of unrelated lengths, smeared by two all-pass stages.
void Track::Reverberate(double amount) {
  constexpr double kTailSeconds = 1.2;
  constexpr float kFeedback = 0.76f, kDamping = 0.35f, kSmear = 0.6f;
  // In 1.2 seconds the longest echo goes round about 24 times, and 0.76 to the power of 24 is
  // roughly 0.001, so little is cut off.
  samples.resize(samples.size() + SamplesIn(kTailSeconds));
  std::vector<float> wet(samples.size());
  for (const std::size_t delay : {655, 811, 907, 1069}) {
    std::vector<float> line(delay);
    float damped = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The slot still holds what was written `delay` samples ago, so it must be read before it is
      // overwritten.
      float& slot = line[i % delay];
      wet[i] += slot;
      damped = std::lerp(slot, damped, kDamping);
      slot = samples[i] + kFeedback * damped;
    }
  }
  for (const std::size_t delay : {223, 79}) {
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % delay];
      const float stored = wet[i] + kSmear * slot;
      wet[i] = slot - kSmear * stored;
      slot = stored;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(amount / 4) * wet[i];
}

void Track::Loop(double seconds) {
  // Whole blocks keep EncodeWav from padding the loop with silence, which would be heard at the
  // seam. One second is 22050 samples, or 182 full blocks, and so becomes 22022. Trimming
  // afterwards would undo this.
  const std::size_t length = std::max<std::size_t>(SamplesIn(seconds) / kWavBlockSamples, 1) * kWavBlockSamples;
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Track::TrimSilence() {
  constexpr float kSilence = 0.003f;
  while (samples.size() > 1 && std::abs(samples.back()) < kSilence) samples.pop_back();
}

void Track::Normalise(double loudness) {
  constexpr double kHighestPeak = 0.7;  // leaves room for effects over music
  double energy = 0, peak = 0;
  for (const float sample : samples) {
    energy += sample * sample;
    peak = std::max<double>(peak, std::abs(sample));
  }
  // This covers both an empty and a silent track, where the gain would divide by zero.
  if (peak == 0) return;
  // With a loudness of 0.2, a track at 0.1 with a peak of 0.5 asks for a gain of 2, but the peak
  // allows only 1.4.
  const double gain = std::min(loudness / std::sqrt(energy / samples.size()), kHighestPeak / peak);
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace olvane::bake
