/*
 * Drives AudioManager through a launched game and a test server, checking which music and effects
 * sound, how fades and volume behave, and how sound files are downloaded. The fixture subscribes
 * to the effect callback at launch, so a test plays something, lets game time pass with the
 * player, then compares what was recorded or reads the music source directly. Download tests
 * script the server's replies first and then count requests, progress reports and files on disk.
 * Tests that need chosen music or effect rows load their own sounds table before asking for
 * anything.
 */
#include "shell/sound/audio_manager.h"

#include <fmt/format.h>

#include <tuple>

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "model/resources/sound.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using BGM = AudioManager::BGM;

// Records each effect at the moment it is announced, since a short one could have ended by the
// time a test looks.
class SoundJourney : public JourneyTest {
 protected:
  void OnLaunched() override {
    AudioManager::Instance()->onEffect.Add([this](const std::string& name) {
      heard.push_back(name);
      const Ref<SceneObject> root = AudioManager::Instance()->Object();
      // An effect may sound through the one-shot source or the looping one, so either playing
      // counts.
      sounding.push_back(root->FindById("seAudioSource")->Get<AudioSource>()->IsPlaying() ||
                         root->FindById("seLoopAudioSource")->Get<AudioSource>()->IsPlaying());
    });
  }

  static Ref<AudioSource> Music() {
    return AudioManager::Instance()->Object()->FindById("bgmAudioSource")->Get<AudioSource>();
  }

  // Builds the file name from the enum name: LevelUp becomes se_levelup.mp3. Expecting a count of
  // exactly 1 catches duplicate rows as well as absent ones.
  template <class Effect>
  void ExpectAllListed() {
    for (const Effect se : EnumValues<Effect>()) {
      const std::string file = ToLower("se_" + EnumName(se)) + ".mp3";
      if (file != "se_start.mp3") EXPECT_EQ(server["sounds"].Count({{"file_name", file}}), 1) << file;
    }
  }

  // Blocks until the download has ended and returns its result. The progress callback adds to a
  // count that is not reset between calls, so later expectations are running totals.
  DOWNLOAD_ERROR Download(bool stopOnError) {
    const auto download = AudioManager::DownloadSounds(false, stopOnError, [this] { ++reported; });
    player.WaitFor([&] { return !download.IsRunning(); });
    return download.Value();
  }

  std::vector<std::string> heard;
  // Whether an effect's source was playing as each was heard.
  std::vector<bool> sounding;
  int reported = 0;
};

TEST_F(SoundJourney, TheServerHasEveryEffect) {
  ExpectAllListed<UI_SE>();
  ExpectAllListed<INTRO_SE>();
  ExpectAllListed<HOME_SE>();
  ExpectAllListed<POWERUP_SE>();
  ExpectAllListed<GACHA_SE>();
  ExpectAllListed<GUILD_BATTLE_EVENT_KING_SE>();
  ExpectAllListed<GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS>();
  ExpectAllListed<SCOUT_RUSH_EVENT_SE>();
  ExpectAllListed<RAID_EVENT_SE>();
  ExpectAllListed<RATING_SE>();
  ExpectAllListed<TOURNAMENT_SE>();
  ExpectAllListed<GUILD_REGION_BATTL_EVENT_SE>();
  // The empty filter takes in the whole table, and kind 0 selects the music folder. Here the check
  // is that the listed file exists to be served.
  for (const server::Row& row : server["sounds"].Where({})) {
    const std::string path =
        (row["kind"].Int() == 0 ? AudioManager::BGM_PATH : AudioManager::SE_PATH) + row["file_name"].Text();
    EXPECT_TRUE(exists(Paths::Baked() / "served" / path)) << path;
  }
  EXPECT_EQ(AudioManager::GetGuildBattleSEName(GUILD_BATTLE_SE::Common, 5), "se_battle_05");
  EXPECT_EQ(AudioManager::GetGuildBattleSEName(GUILD_BATTLE_SE::T3D, 12, 2), "se_3D_00012_2");
}

TEST_F(SoundJourney, MusicLoopsBehindItsIntroFadesAndSurvivesAMissingFile) {
  player.Wait(1);
  LoadTable("sounds", {{"id", "kind", "file_name", "intro_samples"}, {1, 0, "bgm_02.mp3", 50000}});
  AudioManager::saveBGMVolume(0.5f);
  AudioManager::PlayBGM(BGM::Title);
  const AudioClipPtr title = Music()->GetClip();
  AudioManager::PlayBGM("bgm_missing");
  player.Wait(0.1f);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_EQ(Music()->GetClip(), title);

  AudioManager::PlayBgmWithFade(BGM::HomeNormal);
  // Waiting for the dip and then for the new clip shows that the change happens inside the fade;
  // the volume must be back at 0.5 as soon as the clip differs.
  player.WaitFor([] { return Music()->Volume() < 0.1f; }).WaitFor([&] { return Music()->GetClip() != title; });
  EXPECT_EQ(Music()->Volume(), 0.5f);
  // Jumps to 5000 samples before the end so that the loop point is passed at once. With an intro
  // of 50000 samples the position must land between 50000 and 53000; a loop back to the very start
  // would give a far smaller number.
  Music()->SetTimeSamples(Music()->GetClip()->Samples() - 5000);
  player.Wait(0.1f);
  EXPECT_NEAR(Music()->TimeSamples(), 51500, 1500);

  AudioManager::PlayBGM(BGM::Others);
  AudioManager::StopBGM();
  AudioManager::PlayBGM(BGM::Others);
  player.Wait(0.1f);
  EXPECT_FALSE(Music()->IsPlaying());
}

// The way into a screen and back plays its pieces again without decoding them anew; an older piece is decoded again.
TEST_F(SoundJourney, TheMusicHeardLastStaysDecoded) {
  player.Wait(1);
  // The wait condition can already hold for the piece played before, so the extra 0.1 is what
  // gives the switch time to happen.
  const auto play = [&](const char* name) {
    AudioManager::PlayBGM(name);
    player.WaitFor([] { return Music()->GetClip() && Music()->IsPlaying(); }).Wait(0.1f);
    return Music()->GetClip();
  };
  const AudioClipPtr home = play(BGM::HomeNormal);
  const AudioClipPtr top = play(BGM::GachaTop);
  EXPECT_NE(top, home);
  EXPECT_NE(play(BGM::GachaResult), top);
  // Getting the same clip pointer back means nothing was decoded again. Two other pieces were
  // heard since HomeNormal here and it is kept; at the end three were (GachaTop, GuildTop, Others)
  // and it is not.
  EXPECT_EQ(play(BGM::HomeNormal), home);
  EXPECT_EQ(play(BGM::GachaTop), top);
  play(BGM::GuildTop);
  play(BGM::Others);
  EXPECT_NE(play(BGM::HomeNormal), home);
}

// A fade towards music that needs no loading, or cannot be loaded, still ends at the stored volume.
TEST_F(SoundJourney, AFadeEndsAtTheStoredVolumeWhereverItLeads) {
  player.Wait(1);
  AudioManager::saveBGMVolume(0.5f);
  const struct {
    const char* playing;
    const char* towards;
    bool heard;
  } cases[] = {{BGM::HomeNormal, BGM::HomeNormal, true},
               {BGM::HomeNormal, BGM::Title, true},
               {BGM::Title, BGM::Title, true},
               {BGM::HomeNormal, BGM::None, false},
               {BGM::HomeNormal, "bgm_missing", true}};
  for (const auto& each : cases) {
    // Silence first, so that the wait for playing below is met by this case's own piece and not by
    // what the previous case left on.
    AudioManager::PlayBGM(BGM::None);
    AudioManager::PlayBGM(each.playing);
    player.WaitFor([] { return Music()->IsPlaying(); }).Wait(0.1f);
    AudioManager::PlayBgmWithFade(each.towards, 0.05f);
    // Seeing the volume drop proves that a fade ran; without this, a call that did nothing would
    // also end at 0.5.
    player.WaitFor([] { return Music()->Volume() < 0.1f; }).Wait(0.5f);
    EXPECT_EQ(Music()->Volume(), 0.5f) << each.playing << " to " << each.towards;
    // The fade moves the source's volume only; the stored setting must not follow it down.
    EXPECT_EQ(AudioManager::getBGMVolume(), 0.5f) << each.playing << " to " << each.towards;
    EXPECT_EQ(Music()->IsPlaying(), each.heard) << each.playing << " to " << each.towards;
  }
  // A second fade takes over from the first instead of running beside it.
  AudioManager::PlayBgmWithFade(BGM::GachaTop, 0.01f);
  // Lets the first fade get under way, so the second call arrives in the middle of it.
  player.Wait(0.1f);
  AudioManager::PlayBgmWithFade(BGM::GachaTop, 0.01f);
  player.WaitFor([] { return AudioManager::CurrenBGMName() == BGM::GachaTop; }, 5);
  player.WaitFor([] { return Music()->Volume() == 0.5f; }, 3);
}

// Music and effects are also named by the templates of bundles.
TEST_F(SoundJourney, ANameThatLeavesTheSoundFoldersIsNeverPlayed) {
  player.Wait(1);
  // Puts a real, playable file at the place the names lead to, so silence cannot be explained by a
  // missing file.
  WriteAllBytes(Paths::Data() / "outside.mp3", ReadAllBytes(Paths::Data() / AudioManager::BGM_PATH / "bgm_02.mp3"));
  AudioManager::PlayBGM(BGM::Title);
  const AudioClipPtr title = Music()->GetClip();
  // From asset_bundle/sounds/bgm, three steps up reach the data folder. The last name enters a
  // further bgm and climbs four, arriving at the same outside.mp3.
  for (const char* name : {"../../../outside", "..", "", "bgm/../../../../outside"}) {
    AudioManager::PlayBGM(name);
    AudioManager::PlaySE(name);
    player.Wait(0.1f);
    EXPECT_FALSE(AudioManager::CheckBGMExists(name)) << name;
  }
  EXPECT_EQ(Music()->GetClip(), title);
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SoundJourney, ButtonsAndClipsSoundUnlessTheVolumeIsZero) {
  player.Wait(1);
  KsDialogManager::ShowAlertDialog("お知らせ");
  player.Tap("閉じる").Wait(0.1f);
  // Event arguments may be numbers or enum names: 3 is heard as se_start and LevelUp as
  // se_levelup. The missing effect must not be announced at all.
  Template::FromText(R"x(<Animation component="PlaySEByFileName"><Clip length="0.2">
      <Event at="0" call="PlayUiSE(3)"/><Event at="0.1" call="PlaySE(se_missing)"/><Event call="PlayHomeSE(LevelUp)"/>
    </Clip></Animation>)x",
                     "Jingle")
      .Instantiate();
  player.Wait(0.5f);
  // At volume zero the Cancel effect is not even announced, so se_cancel appears once below, from
  // the dialog's button.
  AudioManager::saveSEVolume(0);
  AudioManager::PlayUiSE(UI_SE::Cancel);
  EXPECT_THAT(heard, ElementsAre("se_cancel", "se_start", "se_levelup"));
  EXPECT_THAT(sounding, testing::Each(true)) << "each effect heard is played";

  AudioManager::saveSEVolume(1);
  AudioManager::ClearSECache();
  for (int i = 0; i < AudioManager::MAX_CACHE_SE_COUNT; ++i) AudioManager::PlayHomeSE(static_cast<HOME_SE>(i));
  player.Wait(0.1f);
  EXPECT_EQ(AudioManager::Instance()->CachedSECount(), 29);
}

// A battle's effects are named by their kind and number, and those of a series by their place in it from the first.
TEST(BattleSounds, AreNamedByKindNumberAndPlaceInASeries) {
  using enum GUILD_BATTLE_SE;
  // A count of 0 adds no suffix, while 1 adds _1. Common pads its number to two digits, T2D and
  // T3D to five.
  const std::tuple<GUILD_BATTLE_SE, std::int64_t, int, std::string> cases[] = {{Common, 3, 0, "se_battle_03"},
                                                                               {Common, 3, 1, "se_battle_03_1"},
                                                                               {T2D, 4, 2, "se_2D_00004_2"},
                                                                               {T3D, 12, 0, "se_3D_00012"}};
  for (const auto& [kind, id, count, name] : cases) {
    EXPECT_EQ(AudioManager::GetGuildBattleSEName(kind, id, count), name) << name;
  }
}

TEST_F(SoundJourney, DownloadsRetryKeepVersionsAndStayInTheirFolder) {
  startsDownloaded = false;
  player.Wait(1);
  // Only rows 1 and 4 have plain file names; the others climb out, name a folder, are empty or
  // contain a subfolder. Row 4 comes last to show that rejected rows do not end the listing.
  const auto listSounds = [](int version) {
    LoadTable("sounds", {{"id", "kind", "file_name", "version"},
                         {1, 1, "se_ok.mp3", version},
                         {2, 1, "../../../save", 1},
                         {3, 1, "..", 1},
                         {5, 1, ".", 1},
                         {6, 1, "", 1},
                         {7, 0, "music/bgm_02.mp3", 1},
                         {4, 1, "se_cancel.mp3", 1}});
  };
  const std::string ok = "asset_bundle/sounds/se/se_ok.mp3";
  listSounds(1);
  EXPECT_EQ(AudioManager::GetAllSoundsDownloadPath(), ok + ",asset_bundle/sounds/se/se_cancel.mp3,");
  for (const int id : {2, 3, 5, 6, 7}) {
    EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr(fmt::format("Sound {} is left out", id))));
  }
  // The first try gets an error status and the second a body that is not a sound, so the third
  // succeeds, giving the count of 3.
  server.Next(ok).Status(500);
  server.Next(ok).Body("<html>");
  EXPECT_EQ(Download(true), DOWNLOAD_ERROR::None);
  EXPECT_EQ(server.Count(ok), 3);
  EXPECT_EQ(AudioManager::GetTotalDownloadCount(false), 0);

  // Raising the version makes only se_ok.mp3 due again; se_cancel.mp3 stays as downloaded.
  listSounds(2);
  server.Always(ok).Status(404);
  EXPECT_EQ(Download(true), DOWNLOAD_ERROR::ConnectinonError);
  EXPECT_EQ(Download(false), DOWNLOAD_ERROR::None);
  // Two files in the first run, none in the run that stopped, and one in the run that carried on
  // past the failure.
  EXPECT_EQ(reported, 3);
  EXPECT_EQ(AudioManager::GetAllSoundsDownloadPath(), ok + ",");

  // A plain file now stands where the music folder belongs, so it cannot be created. The 404 is
  // still in force, so IOError also shows that this is met first.
  remove_all(Paths::Data() / AudioManager::BGM_PATH);
  WriteAllBytes(Paths::Data() / "asset_bundle/sounds/bgm", "in the way");
  EXPECT_EQ(Download(true), DOWNLOAD_ERROR::IOError);
}

// The checks of the sounds that have come run apart, ahead of the one taken up: still each is kept in its turn, and
// none after the first that cannot be had.
TEST_F(SoundJourney, ManySoundsAreTakenUpInTheirOrderAndStopAtTheFirstThatFails) {
  startsDownloaded = false;
  SignIn();
  std::vector<std::string> files;
  for (const Rec<Sound>& sound : Sound::All()) {
    files.push_back(fmt::format("{}{}/{}", AudioManager::ROOT_SOUND_PATH, sound->GetKindName(), sound->FileName));
  }
  ASSERT_GT(files.size(), 200u);
  // Spoiling the middle file leaves many on both sides. With 201 files it is index 100: files 0 to
  // 99 must exist, the rest must not, and 100 are reported.
  const std::size_t spoiled = files.size() / 2;
  server.Always(files[spoiled]).Body("<html>");
  EXPECT_EQ(Download(true), DOWNLOAD_ERROR::ConnectinonError);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(exists(Paths::Data() / files[i]), i < spoiled) << files[i];
  }
  EXPECT_EQ(server.Count(files[spoiled]), 3);
  EXPECT_EQ(reported, static_cast<int>(spoiled));

  server.ClearFaults();
  EXPECT_EQ(Download(true), DOWNLOAD_ERROR::None);
  EXPECT_EQ(AudioManager::GetTotalDownloadCount(false), 0);
  // The second run resumes at the spoiled file, so the running total reaches each file once: 100
  // and then 101 make 201.
  EXPECT_EQ(reported, static_cast<int>(files.size()));
}

}  // namespace
}  // namespace olvane
