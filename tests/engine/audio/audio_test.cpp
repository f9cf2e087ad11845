/*
 * Checks how clips are decoded, how a source's position moves with time, and what the mixer hands
 * to the speakers. Most clips are built in memory as WAV bytes and then decoded like any others.
 * The mixing test connects fake speakers, which keep the mixer's callback and pull samples from it
 * on demand, so it needs no sound device.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "tests/support/frames.h"

namespace olvane {
namespace {

// Sixteen-bit mono PCM, low byte first. The size after RIFF is the data plus 36, which is the
// 44-byte header less its first 8 bytes. A negative sample widens in put, but only its low two
// bytes are written.
std::string Wav(int rate, const std::vector<std::int16_t>& mono) {
  std::string bytes;
  const auto put = [&](std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  bytes += "RIFF", put(36 + 2 * mono.size(), 4), bytes += "WAVEfmt ", put(16, 4);
  put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
  bytes += "data", put(2 * mono.size(), 4);
  for (const std::int16_t value : mono) put(value, 2);
  return bytes;
}

AudioClipPtr Steady(int rate, int samples, std::int16_t value = 0) {
  return AudioClip::Decode(Wav(rate, std::vector(samples, value)));
}

Ref<AudioSource> NewSource() { return SceneObject::Create("Sound")->AddComponent<AudioSource>(); }

class FakeSpeakers : public Speakers {
 public:
  void Start(Source value) override { source = std::move(value); }
  void SetPaused(bool) override {}

  std::vector<float> Left(int samples) const {
    std::vector<float> stereo(2 * samples), left;
    source(stereo);
    for (int i = 0; i < samples; ++i) left.push_back(stereo[2 * i]);
    return left;
  }

 private:
  Source source;
};

TEST(AudioTest, DecodesByContentAndRefusesDamagedBytes) {
  const std::string wav = Wav(22050, std::vector<std::int16_t>(11025));
  EXPECT_EQ(AudioClip::Decode(wav)->Samples(), 11025);
  EXPECT_EQ(AudioClip::Decode(wav)->Length(), 0.5f);

  std::string mp3;  // silent frames of 1152 samples: 128 kbit/s, 44.1 kHz
  for (int frame = 0; frame < 10; ++frame) mp3 += std::string("\xFF\xFB\x90") + std::string(414, '\0');
  ASSERT_TRUE(AudioClip::Decode(mp3));
  EXPECT_EQ(AudioClip::Decode(mp3)->Frequency(), 44100);
  EXPECT_EQ(AudioClip::Decode(mp3)->Samples(), 11520);

  for (const std::string& bad :
       {std::string(), std::string("<html>"), std::string("ID3"), wav.substr(0, 900), Wav(22050, {}), Wav(0, {1, 2})}) {
    EXPECT_FALSE(AudioClip::Decode(bad)) << bad.size();
  }
  EXPECT_FALSE(AudioClip::Load("no/such/file.mp3"));
}

TEST(AudioTest, WithoutSpeakersThePositionFollowsTheFrames) {
  const Ref<AudioSource> music = NewSource();
  music->SetClip(Steady(6000, 6000));
  music->SetLoop(true);
  music->Play();
  StepSeconds(1.5f);
  // 1.5 s at 6000 samples a second is 9000, and the loop takes 6000 off.
  EXPECT_NEAR(music->TimeSamples(), 3000, 1);

  music->SetTimeSamples(1000);
  music->SetPitch(2);
  StepSeconds(0.25f);
  EXPECT_NEAR(music->TimeSamples(), 4000, 1);

  music->SetLoop(false);
  // From 4000, another 0.25 s at double pitch would reach 7000, past the end at 6000.
  StepSeconds(0.25f);
  EXPECT_FALSE(music->IsPlaying());
}

TEST(AudioTest, MixesOverlappingShotsUnderTheChannelsSettings) {
  auto* speakers = new FakeSpeakers;
  Mixer::Get().Connect(std::unique_ptr<Speakers>(speakers));
  const Ref<AudioSource> effects = NewSource();
  effects->SetVolume(0.5f);
  effects->PlayOneShot(Steady(Speakers::RATE, 1, 16384));
  effects->PlayOneShot(Steady(Speakers::RATE / 2, 1, 16384));
  // Each shot gives 0.5 times the volume 0.5, so 0.25. The half-rate one lasts two output samples
  // and overlaps the other in the first.
  EXPECT_THAT(speakers->Left(3), testing::ElementsAre(0.5f, 0.25f, 0));

  effects->PlayOneShot(Steady(Speakers::RATE, 100, 16384));
  effects->SetMute(true);
  EXPECT_EQ(speakers->Left(1)[0], 0);
  effects->SetMute(false);
  EXPECT_EQ(speakers->Left(1)[0], 0.25f);
  // Few of the 100 samples have been drawn by now, so silence afterwards means that disabling
  // dropped the shot.
  effects->SetEnabled(false);
  effects->SetEnabled(true);
  EXPECT_EQ(speakers->Left(1)[0], 0);
}

}  // namespace
}  // namespace olvane
