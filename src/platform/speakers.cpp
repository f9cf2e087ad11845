/*
 * Plays sound through SDL's default output device, whose callback has the source fill each buffer.
 */
#include "platform/speakers.h"

#include <SDL.h>

#include <utility>

namespace olvane {
namespace {

// Counted in stereo frames: 1024 of them at 44100 a second last about 23 ms.
constexpr Uint16 BUFFER_SAMPLES = 1024;

class DesktopSpeakers : public Speakers {
 public:
  ~DesktopSpeakers() override {
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_SAMPLES;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* buffer, int size) {
      static_cast<DesktopSpeakers*>(self)->source({reinterpret_cast<float*>(buffer), size / sizeof(float)});
    };
    // With no changes allowed, SDL converts for the device, so the callback can rely on stereo
    // floats at RATE.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device != 0;
  }

  void Start(Source newSource) override {
    // Set before unpausing: SDL opens the device paused, and calling an empty source would throw.
    source = std::move(newSource);
    SetPaused(false);
  }

  void SetPaused(bool paused) override { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

 private:
  SDL_AudioDeviceID device = 0;
  Source source;
};

}  // namespace

std::unique_ptr<Speakers> OpenDesktopSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // Made before the checks below, so that on failure its destructor gives the audio subsystem
  // back.
  auto speakers = std::make_unique<DesktopSpeakers>();
  // Opening a device that is not there makes the system library print a page of complaints.
  if (SDL_GetNumAudioDevices(0) == 0 || !speakers->Open()) return nullptr;
  return speakers;
}

}  // namespace olvane
