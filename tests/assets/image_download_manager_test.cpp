/*
 * Checks how pictures are named, fetched, kept on disk and in memory, and put on widgets, by
 * running the real managers against a scripted local server. A test queues replies with Next or
 * sets a standing one with Always, starts loads, and runs frames through Finish or RunUntil until
 * they end. It then compares the textures, the files under the image root and the requests that
 * the server counted. The request counts matter most: they tell a picture taken from disk or
 * memory from one that was downloaded again.
 */
#include "engine/render/atlas.h"
#include "engine/scene/clock.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/guild/position.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/home/banner.h"
#include "model/items/item.h"
#include "model/login/login_reward.h"
#include "model/social/title.h"
#include "model/social/trophy.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/assets/assets_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/pictures.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;
using Images = ImageDownloadManager;
using Pictures = AssetsTest;
using testing::ElementsAre;

Ref<Picture> NewPicture() { return Template::FromText("<Picture/>", "Picture").Instantiate<Picture>(); }
// Spells out the image root on its own, so that the tests do not lean on the manager's path code
// to find its files.
fs::path Local(const std::string& path) { return Paths::Data() / "asset_bundle/images" / path; }

TEST_F(Pictures, AreNamedAsTheServerPublishesThem) {
  // The second row has no evolution step, which leaves nothing between the underscores of its
  // name. Its version of 123 also shows that two digits are a least width, not a limit: 3 becomes
  // 03, but 123 stays whole.
  LoadTable("cards",
            {{"id", "image_number", "image_evol_step", "version_number"}, {1, 123, 2, 3}, {2, 123, nullptr, 123}});
  LoadTable("beasts",
            {{"id", "image_number", "evol_step", "version_number", "image_ignore_reverse"}, {1, 7, 2, 1, true}});
  const std::pair<ImageInfo, std::string> cases[] = {
      {CreateImageInfo(Card::Find(1), CARD_PING_TYPE::Face256), "chara/00123_2_03/00123_2_face_256.png"},
      {CreateImageInfo(Card::Find(2), CARD_PING_TYPE::Stand), "chara/00123__123/00123__stand.png"},
      {CreateImageInfo(Beast::Find(1), BEAST_PING_TYPE::Cutin, true), "chara/00007_2_01/00007_2_cutin_r.png"},
      {CreateImageInfo(Beast::Find(1), BEAST_PING_TYPE::Stand, true), "chara/00007_2_01/00007_2_stand.png"},
      {CreateImageInfo(Beast::Find(1), BEAST_PING_TYPE::Cutin), "chara/00007_2_01/00007_2_cutin.png"},
      {CreateImageInfo(Setting::User::MiniTutorialType::OldMission, 1), "mini_tutorial/mission_01/info.png"},
      {EventImages::OfSeasonMission(5), "season_mission/00005_00/00005_header.png"},
      {EventImages::OfRaidBoss(4, "", 2, RAID_BOSS_PING_TYPE::CutinDeated), "raid_boss/00004_02/cutin_defeated.png"},
      {EventImages::OfBoss(7, false, 1, BOSS_PING_TYPE::Face), "boss/00007_1_01/00007_1_face.png"},
      {EventImages::OfSpecialRule(3, 1), "guild_battle_special_rule/003_01/003.png"},
      {EventImages::OfBingoMission(9, 1, BINGO_PING_TYPE::Reward), "bingo_mission/00000009_01/reward.png"},
  };
  for (const auto& [info, path] : cases) {
    EXPECT_EQ(Images::GetRemoteFilePath(info), server.Url() + "asset_bundle/images/" + path);
  }
  // The same picture without a version ends its folder in _00 on the server but in a bare
  // underscore on disk.
  EXPECT_EQ(Images::GetLocalFilePath(EventImages::OfSeasonMission(5)), Local("season_mission/00005_/00005_header.png"));
}

template <class T, class... Kind>
void ExpectServed(Kind... kind) {
  for (const Rec<T>& record : T::All()) {
    const std::string url = Images::GetRemoteFilePath(CreateImageInfo(record, kind...));
    // std::size counts the closing zero of the literal, so the search starts at index 8, past both
    // slashes of the scheme. The first slash found is the one after the host, and what follows it
    // is the path on the server.
    const std::string path = url.substr(url.find('/', std::size("http://")) + 1);
    // A failed ASSERT leaves just this helper, so a missing picture ends the check of its own type
    // and kind while the test goes on with the others.
    ASSERT_TRUE(fs::exists(Paths::Baked() / "served" / path)) << path;
  }
}

TEST_F(Pictures, EveryRowOfTheLocalWorldHasItsOwn) {
  SignIn();
  for (const auto kind : EnumValues<CARD_PING_TYPE>()) ExpectServed<Card>(kind);
  for (const auto kind : EnumValues<BEAST_PING_TYPE>()) ExpectServed<Beast>(kind, true);
  for (const auto kind : EnumValues<LOGIN_PING_TYPE>()) ExpectServed<LoginReward>(kind);
  for (const auto kind : EnumValues<STAMP_GROUP_PING_TYPE>()) ExpectServed<StampGroup>(kind);
  for (const auto kind : EnumValues<ICON_PING_TYPE>()) {
    ExpectServed<Item>(kind);
    ExpectServed<Skill>(kind);
    ExpectServed<Position>(kind);
  }
  ExpectServed<Heart>();
  ExpectServed<Subbreak>();
  ExpectServed<Stamp>();
  ExpectServed<Trophy>();
  ExpectServed<Title>();
  ExpectServed<Banner>();
}

TEST_F(Pictures, AreFetchedOnceAndReplaceOlderVersions) {
  // The request below is for version 3 of a_. Versions 1 and 2 are older and must go; the folder
  // without a version, the newer 04 and the a_1_ folders, which merely begin alike, must stay.
  for (const char* old : {"a_/x.png", "a_01/x.png", "a_02/y.png", "a_1_01/x.png", "a_04/x.png"}) {
    WriteAllBytes(Local(old), "old");
  }
  server.Always("asset_bundle/*").Body(Png(8));
  const ImageInfo info = CreateImageInfo("a_", "x.png", 3);
  const Ref<Picture> first = NewPicture(), second = NewPicture();
  // Started but not waited for, so the second load meets the first still under way. Both have to
  // end with one texture, and it has the 4 by 4 size that the first asked for, although the second
  // named none.
  Images::LoadTexture(info, first, 4, 4);
  Finish(Images::LoadTexture(info, second));
  EXPECT_EQ(first->GetTexture(), second->GetTexture());
  EXPECT_EQ(second->GetTexture()->Width(), 4);

  Images::ClearAllTextureCache();
  // With memory cleared this comes from the saved file, and its value is there without running a
  // frame. The width of 8 shows that the file kept the full picture and not the reduced one.
  EXPECT_EQ(Images::LoadTexture(info).Value()->Width(), 8);
  EXPECT_THAT(server.Paths("asset_bundle/*"), ElementsAre("asset_bundle/images/a_03/x.png"));
  std::set<std::string> folders;
  for (const fs::path& folder : fs::directory_iterator(Local(""))) folders.insert(folder.filename());
  EXPECT_THAT(folders, ElementsAre("a_", "a_03", "a_04", "a_1_01"));
}

TEST_F(Pictures, EachKindHasItsCache) {
  LoadTable("cards", {{"id", "image_number"}, {1, 1}});
  server.Always("asset_bundle/*").Body(Png(2));
  const auto load = [&](CARD_PING_TYPE kind) { return Finish(Images::LoadTexture(Card::Find(1), kind, NewPicture())); };
  // Stand pictures are not shared: two loads in a row give two textures.
  EXPECT_NE(load(CARD_PING_TYPE::Stand), load(CARD_PING_TYPE::Stand));

  // Both are held here so that their state can be looked at after clearing. Dropping Upper by name
  // destroys its texture and a later load makes a new one, while Combined outlives even the
  // clearing of everything.
  const TexturePtr combined = load(CARD_PING_TYPE::Combined), upper = load(CARD_PING_TYPE::Upper);
  Images::ClearTextureMemory(Card::Find(1), CARD_PING_TYPE::Upper);
  EXPECT_TRUE(upper->IsDestroyed());
  EXPECT_FALSE(load(CARD_PING_TYPE::Upper)->IsDestroyed());
  Images::ClearAllTextureCache();
  EXPECT_EQ(load(CARD_PING_TYPE::Combined), combined);
}

TEST_F(Pictures, ASlowOneReachesNeitherAReusedNorADestroyedWidget) {
  const ImageInfo slow = CreateImageInfo("slow_", "x.png", 1), quick = CreateImageInfo("quick_", "x.png", 1);
  // The quick picture is already on disk, so it needs no reply and is shown before the delayed one
  // arrives.
  WriteAllBytes(Images::GetLocalFilePath(quick), Png(2));
  server.Next("asset_bundle/*").Body(Png(8)).Delay(1);
  const Ref<Picture> reused = NewPicture(), destroyed = NewPicture();
  Images::LoadTexture(slow, reused);
  const auto last = Images::LoadTexture(slow, destroyed);
  Images::LoadTexture(quick, reused);
  destroyed->Object()->Destroy();
  // Losing its widget does not fail a load: the texture still comes. The width of 2 below then
  // shows that the late picture, 8 wide, did not replace the newer one on the reused widget.
  EXPECT_TRUE(Finish(last));
  EXPECT_EQ(reused->GetTexture()->Width(), 2);
}

TEST_F(Pictures, ABadOneIsNeverKept) {
  const ImageInfo info = CreateImageInfo("a_", "x.png", 1);
  const std::string whole = Png(32);
  std::string garbled = whole;
  // One flipped bit leaves the length as it was, so the damage shows just in the content.
  garbled[whole.size() / 2] ^= 1;
  // Longer frames let the heavily delayed reply below run its course in fewer of them.
  frameSeconds = 0.25f;
  using server::Fault;
  // A header that names more than its data holds, by a row and by far.
  for (const Fault& fault :
       {Fault().Status(404), Fault().Body("<html>"), Fault().Body(whole).Cut(), Fault().Body(garbled),
        Fault().Body(whole.substr(0, 50)), Fault().Body(whole).Delay(40), Fault().Body(PngClaiming(30000, 30000)),
        Fault().Body(PngClaiming(4, 5)), Fault().Body(PngClaiming(64, 64)), Fault().Body(PngClaiming(1024, 1024))}) {
    server.Next("asset_bundle/*") = fault;
    // Each round asks for the same picture, so anything that a bad reply left behind would show up
    // in the file check or in a later round.
    EXPECT_FALSE(Finish(Images::LoadTextureWithExist(info, NewPicture())));
    EXPECT_FALSE(Images::IsImageFileExist(info));
  }
  // One whose data holds what its header names is kept, and fetched no more.
  const ImageInfo exact = CreateImageInfo("b_", "y.png", 1);
  server.Next("asset_bundle/*").Body(PngClaiming(4, 4));
  EXPECT_TRUE(Finish(Images::LoadTextureWithExist(exact, NewPicture())));
  EXPECT_TRUE(Images::IsImageFileExist(exact));
  EXPECT_TRUE(Finish(Images::LoadTextureWithExist(exact, NewPicture())));
  EXPECT_EQ(server.Count("asset_bundle/images/b_01/y.png"), 1);
  // Damage on disk is met as well as damage on the way: this load fails, and the next succeeds by
  // fetching a whole copy instead of reading the bad file again.
  WriteAllBytes(Images::GetLocalFilePath(info), garbled);
  EXPECT_FALSE(Finish(Images::LoadTexture(info)));
  server.Next("asset_bundle/*").Body(whole);
  EXPECT_TRUE(Finish(Images::LoadTexture(info)));
  EXPECT_TRUE(screens.events.empty());
}

// A file that an older build kept, whose header names more rows than its data holds, draws blank once and goes: the
// next look fetches it again and shows it whole. A file that a download has put in its place meanwhile stays.
TEST_F(Pictures, AKeptFileThatFallsShortOfItsHeaderIsFetchedAgain) {
  const ImageInfo info = CreateImageInfo("c_", "z.png", 1);
  for (const bool replaced : {false, true}) {
    // Without this the second round would get the texture of the first from memory and not read
    // the file written below.
    Images::ClearAllTextureCache();
    WriteAllBytes(Images::GetLocalFilePath(info), PngClaiming(64, 64));
    ExpectLoggedError("a picture is damaged and stays blank");
    const TexturePtr blank = Finish(Images::LoadTexture(info));
    // The load succeeds because the shortfall is not noticed until the pixels are asked for. That
    // gap lets the second round swap the file in between.
    ASSERT_TRUE(blank);
    if (replaced) WriteAllBytes(Images::GetLocalFilePath(info), Png(32));
    blank->Pixels();
    EXPECT_TRUE(blank->IsRefused());
    EXPECT_EQ(Images::IsImageFileExist(info), replaced) << replaced;
    server.Next("asset_bundle/*").Body(Png(32));
    const TexturePtr again = Finish(Images::LoadTexture(info));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Pixels().Width(), 32);
    EXPECT_FALSE(again->IsRefused());
    // One request serves both rounds: the first has to fetch the picture again, and the second
    // finds the whole file that was put in place.
    EXPECT_EQ(server.Count("asset_bundle/images/c_01/z.png"), 1) << replaced;
  }
}

TEST_F(Pictures, NoNameFromTheServerLeavesTheImageRoot) {
  // From images/raid_boss, three steps up lead to the data folder. There version 1 of victim would
  // be this very file, and version 2 would make it an older version to clear away.
  const fs::path outside = Paths::Data() / "victim_01/face.png";
  WriteAllBytes(outside, Png(2));
  // Each request would be answered with a good picture, and a good one lies outside too. So a
  // failed load together with a count of zero shows that the name was refused before disk or
  // network was tried.
  server.Always("*").Body(Png(2));
  for (const ImageInfo& info : {EventImages::OfRaidBoss(1, "../../../victim", 1, RAID_BOSS_PING_TYPE::Face),
                                EventImages::OfRaidBoss(1, "../../../victim", 2, RAID_BOSS_PING_TYPE::Face),
                                EventImages::OfScoutEvent(1, "../../../../victim_01/face.png"), ImageInfo()}) {
    EXPECT_FALSE(Finish(Images::LoadTexture(info)));
    EXPECT_EQ(Finish(Images::Instance()->Download(std::make_shared<ImageInfo>(info))),
              DOWNLOAD_ERROR::ConnectinonError);
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(server.Count("*"), 0);
}

TEST_F(Pictures, AnAtlasHoldsThoseThatCouldBeFetchedEvenIfNotSaved) {
  LoadTable("icons", {{"id", "image_number", "version_number"}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}});
  // Skills 1 and 4 share an icon and icon 2 cannot be had, so four skills give two sprites.
  LoadTable("skills", {{"id", "icon_id"}, {1, 1}, {2, 2}, {3, 3}, {4, 1}});
  const Pixel blue{0, 0, 255, 255};
  server.Next("asset_bundle/images/icon/000001*").Body(Png(16));
  server.Next("asset_bundle/images/icon/000002*").Status(404);
  server.Next("asset_bundle/images/icon/000003*").Body(Png(16, blue));
  // A file under the folder's name keeps the folder from being made, so icon 3 arrives but cannot
  // be saved. It must still reach the atlas, at the price of one alert.
  WriteAllBytes(Local("icon/000003_01"), "a file where the folder belongs");

  const AtlasPtr atlas = Finish(Images::CreateAtlas(Skill::All(), ICON_PING_TYPE::Small));
  EXPECT_THAT(screens.events, ElementsAre(testing::StartsWith("alert ファイルの保存に失敗しました。")));
  EXPECT_EQ(atlas->Table().sprites.size(), 2u);
  const Ref<Sprite> sprite = Template::FromText("<Sprite/>", "Sprite").Instantiate<Sprite>();
  Images::LoadTexture(Skill::Find(3), ICON_PING_TYPE::Small, sprite, atlas);
  ASSERT_TRUE(sprite->HasSprite());
  // The atlas decides where a cell lies, so its place is looked up by the sprite's name. Blue at
  // its corner shows that it holds icon 3 and not the red icon 1.
  const PixelRect area = atlas->Find(sprite->SpriteName())->area;
  EXPECT_EQ(area.width, 16);
  EXPECT_EQ(atlas->GetTexture()->Pixels().At(area.x, area.y), blue);
}

// An atlas takes its cells at the size asked while they fit its bound, 4,096 on a side for skills, and cuts them to fit
// past it: four cells of 2,048 fill it, and of 2,049 they are cut to 2,048.
TEST_F(Pictures, AnAtlasTakesItsCellsWholeUpToItsBoundAndCutsThemPastIt) {
  LoadTable("icons", {{"id", "image_number", "version_number"}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}});
  LoadTable("skills", {{"id", "icon_id"}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  server.Always("asset_bundle/images/icon/*").Body(Png(16));
  // Four cells lie two by two: 2 * 2048 = 4096 just fits, while 2 * 2049 = 4098 is over and is cut
  // back. The pictures are 16 wide, so the cell size follows what was asked and not what was
  // served.
  for (const int cell : {2048, 2049}) {
    const AtlasPtr atlas = Finish(Images::CreateAtlas(Skill::All(), ICON_PING_TYPE::Small, cell, cell));
    ASSERT_EQ(atlas->Table().sprites.size(), 4u) << cell;
    EXPECT_EQ(atlas->Table().size.width, 4096) << cell;
    EXPECT_EQ(atlas->Table().size.height, 4096) << cell;
    for (const auto& [name, sprite] : atlas->Table().sprites) EXPECT_EQ(sprite.area.width, 2048) << cell;
  }
}

// A player waits through a list of pictures, such as the thumbnails loaded before home, by the network's pace and not
// one file after another.
TEST_F(Pictures, AListIsTakenUpInItsOrderWhileTheNextFilesTravel) {
  LoadTable("icons", {{"id", "image_number", "version_number"}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}});
  LoadTable("skills", {{"id", "icon_id"}, {1, 1}, {2, 2}, {3, 3}, {4, 1}});
  constexpr char ICONS[] = "asset_bundle/images/icon/*";
  // The first file is the slowest, so loading one after another would hold back the other two
  // requests. All three have to be out in under a second, long before this reply comes.
  server.Next("asset_bundle/images/icon/000001*").Body(Png(16)).Delay(5);
  server.Next("asset_bundle/images/icon/000002*").Status(404);
  server.Next("asset_bundle/images/icon/000003*").Body(Png(8));

  const double began = Clock::Time();
  const auto list = Images::LoadTextures(Skill::All(), ICON_PING_TYPE::Small);
  RunUntil([&] { return server.Count(ICONS) == 3; });
  EXPECT_LT(Clock::Time() - began, 1);
  std::vector<int> widths;
  for (const TexturePtr& texture : Finish(list)) widths.push_back(texture->Width());
  // The one that could not be had is left out, and the one that two rows share travels once.
  EXPECT_THAT(widths, ElementsAre(16, 8, 16));
  EXPECT_EQ(server.Count(ICONS), 3) << testing::PrintToString(server.Paths(ICONS));

  // Icons 1 and 3 are now on disk, so just icon 2, which failed before, is asked for again. That
  // makes four requests in all, and this time all four skills have a picture.
  server.Always(ICONS).Body(Png(4));
  Images::ClearAllTextureCache();
  EXPECT_EQ(Finish(Images::LoadTextures(Skill::All(), ICON_PING_TYPE::Small)).size(), 4u);
  EXPECT_EQ(server.Count(ICONS), 4);
}

TEST_F(Pictures, BannersAreDroppedAfterTenDays) {
  // The ten days run from this call, made before there is any banner. Exactly ten days later the
  // folder still stands, and one second more is enough to drop it.
  Images::DeleteBannerDirectroy();
  WriteAllBytes(Local("banners/a.png"), "banner");
  clock.Advance(TimeSpan::FromDays(10));
  Images::DeleteBannerDirectroy();
  EXPECT_TRUE(fs::exists(Local("banners")));
  clock.Advance(TimeSpan::FromSeconds(1));
  Images::DeleteBannerDirectroy();
  EXPECT_FALSE(fs::exists(Local("banners")));
}

TEST_F(Pictures, BackgroundsFollowTheTimeOfDay) {
  LoadTable("global_settings", {{"id", "guild_battle_background1_start_hour", "guild_battle_background2_start_hour",
                                 "guild_battle_background3_start_hour"},
                                {1, 11, 12, 13}});
  using enum BG_KIND;
  // The clock starts in the hour before 11 and moves on by one each round, so the rows stand for
  // 10, 11, 12 and 13 o'clock. Before the first start hour the night background of the day before
  // still holds, which is why the first and last rows are alike.
  for (const auto& [field, prepare] : {std::pair{Field02_Contents_Bg_Night, Guild_Battle_Prepare_3},
                                       {Field02_Contents_Bg_Noon, Guild_Battle_Prepare_1},
                                       {Field02_Contents_Bg_Sunset, Guild_Battle_Prepare_2},
                                       {Field02_Contents_Bg_Night, Guild_Battle_Prepare_3}}) {
    EXPECT_EQ(BackGroundUtil::FieldBgKind(2), field);
    EXPECT_EQ(BackGroundUtil::GuildBattlePrepareBgKind(), prepare);
    clock.Advance(TimeSpan::FromHours(1));
  }
  // The loop has moved the clock on once more, so it is still night here and the map's name says
  // so.
  EXPECT_EQ(EventImages::OfMap(1, 1, MAP_PING_TYPE::Prepare, 3).fileName, "field01_prepare_night_03.png");
  // This kind has no picture to fetch: the load fails without a request.
  EXPECT_FALSE(Finish(Images::LoadTexture(Guild, NewPicture())));
  EXPECT_EQ(server.Count("*"), 0);
}

TEST_F(Pictures, OneByAddressIsTriedThreeTimesAndHoldsBackTheNext) {
  server.Always("page.png").Body("<html>");
  server.Always("real.jpeg").Body(Png(2));
  std::vector<bool> results;
  for (const char* name : {"page.png", "real.jpeg", "other.Png"}) {
    KsDownloadManager::DownloadTexture2d(server.Url() + name,
                                         [&](TexturePtr got) { results.push_back(got != nullptr); });
  }
  RunUntil([&] { return results.size() == 3; });
  // Results come in the order in which the downloads end, not in which they were asked for.
  // other.Png fails without a request and page.png after its third try, so the one success,
  // real.jpeg, comes last.
  EXPECT_THAT(results, ElementsAre(false, false, true));
  // real.jpeg is not requested until page.png has used up its tries, which shows that downloads by
  // address take turns.
  EXPECT_THAT(server.Paths(), ElementsAre("page.png", "page.png", "page.png", "real.jpeg"));
}

}  // namespace
}  // namespace olvane
