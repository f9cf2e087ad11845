/*
 * Sums the registered channels whenever the speakers ask for samples. That callback and the scene
 * share the list, so the mutex is held for each change to it and for the whole mix.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "base/per_run.h"
#include "engine/audio/audio_channel.h"

namespace olvane {
namespace {

PerRun<Mixer> mixer;

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

void Mixer::Connect(std::unique_ptr<Speakers> device) {
  speakers = std::move(device);
  if (speakers) speakers->Start([this](std::span<float> output) { Fill(output); });
}

void Mixer::SetPaused(bool paused) {
  if (speakers) speakers->SetPaused(paused);
}

void Mixer::Add(std::shared_ptr<AudioChannel> channel) {
  const std::scoped_lock lock(mutex);
  channels.push_back(std::move(channel));
}

void Mixer::Remove(const std::shared_ptr<AudioChannel>& channel) {
  const std::scoped_lock lock(mutex);
  std::erase(channels, channel);
}

void Mixer::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  for (const auto& channel : channels) channel->MixInto(output, Speakers::RATE);
  // Limited only after the sum: 0.8 and -0.5 give 0.3, while 0.8 and 0.7 are cut to 1.
  for (float& value : output) value = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace olvane
