/*
 * Runs the bake tool as a separate process on small content folders written by each test, then
 * reads what it left: packed atlases, served pictures, bundles, sounds and log. A fixture test
 * writes its sources, bakes, and only then looks at the output, since the tool and the test share
 * nothing but files. The remaining tests run no bake: they open content already baked for the
 * program and measure it, by comparing pixels between pictures or by looking up sound names in a
 * table.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/asset_bundle.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "server/world.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real tool on a tiny content folder.
class BakeTest : public testing::Test {
 protected:
  // The default initializer of root runs before this body, so Write can already use it. The two
  // names become the atlases that the tests find as atlases/builtin and atlases/Other.
  BakeTest() { Write("content/art/atlases.txt", "builtin Other"); }

  void Write(const std::string& file, const std::string& text) const { WriteAllBytes(root / file, text); }
  std::string Baked(const std::string& file) const { return ReadAllBytes(root / "out" / file); }
  std::string Log() const { return ReadAllBytes(root / "log"); }

  // The shell first enters root, so content, world, out and cache are relative to it. The `>`
  // empties the log at each run, so Log() holds the words of the latest bake alone. The out and
  // cache folders are left as they are, which lets a test bake twice and see what the second run
  // reuses or removes.
  bool Bake() const {
    const std::string command = fmt::format("cd '{}' && '{}' content world out cache >log 2>&1", root.string(),
                                            (Paths::Program() / "olvane-bake").string());
    // Because of the `&&`, the status is zero only when both the change of folder and the tool
    // succeed.
    return std::system(command.c_str()) == 0;
  }

  const fs::path root = Paths::Data() / "bake";
};

// The height is an expression over the width, so a use that sets only w changes both: by default a
// tile is 8 by 4, and with w="20" it is 20 by 10.
constexpr const char* TILE = R"(<sheet><let red="#ff0000"/>
  <shape id="Tile" w="8" h="{w/2}" tint="{red}"><rect width="{w}" height="{h}" fill="{tint}"/></shape></sheet>)";

TEST_F(BakeTest, PacksVariantsOfAShapeWithTheirEdgesRepeated) {
  Write("content/art/defs.svg", TILE);
  Write("content/art/builtin/a.svg", R"(<sheet><Tile name="plain"/><Tile name="wide" w="20" border="3 2" tint="#00f"/>
    <glyphs prefix="n_" chars="1+位" words="max=MAX" shape="Tile"/></sheet>)");
  ASSERT_TRUE(Bake()) << Log();

  const auto sprites = nlohmann::json::parse(Baked("atlases/builtin.json")).at("sprites");
  // The glyphs take the prefix and then a name fit for a key: "1" stays, "+" becomes plus, and 位
  // becomes u4f4d from its code point. The word max gives n_max, named by the left side of its
  // pair.
  for (const char* name : {"plain", "n_1", "n_plus", "n_u4f4d", "n_max"}) EXPECT_TRUE(sprites.contains(name)) << name;
  const auto& wide = sprites.at("wide");
  EXPECT_EQ(wide.at("h"), 10);
  // The two numbers given are spread over four sides: "3 2" becomes 3, 2, 3, 2.
  EXPECT_EQ(wide.at("border"), nlohmann::json({3, 2, 3, 2}));
  const int x = wide.at("x"), y = wide.at("y");
  // This pixel lies one step up and left of the sprite's corner, outside its rectangle. It is blue
  // only if the packer repeated the edge there, which also needs x and y to be at least 1.
  EXPECT_EQ(Bitmap::Decode(Baked("atlases/builtin.png")).value().At(x - 1, y - 1), (Pixel{0, 0, 255, 255}));
  // No sprite is drawn for this atlas here, yet its picture must still exist and decode.
  EXPECT_TRUE(Bitmap::Decode(Baked("atlases/Other.png")));
}

TEST_F(BakeTest, ServedPicturesFollowTheWorldsRows) {
  Write("content/art/defs.svg", TILE);
  Write("content/pictures/a.svg",
        R"(<sheet><rows table="cards"><Tile path="{pad(id,3)}_{version}.png"/></rows></sheet>)");
  // Row 7 leaves its version out and takes the default 1, giving 007_1.png, while row 8 sets its
  // own and gives 008_2.png.
  Write("world/tables/cards.txt", "@default version = 1\nid | version\n7\n8 | 2\n");
  ASSERT_TRUE(Bake()) << Log();
  EXPECT_TRUE(fs::exists(root / "out/served/007_1.png"));
  EXPECT_TRUE(fs::exists(root / "out/served/008_2.png"));

  // Row 7 moves to version 3 and row 8 is gone, so the second bake must write 007_3.png and also
  // delete the picture that no row asks for any more.
  Write("world/tables/cards.txt", "id | version\n7 | 3\n");
  ASSERT_TRUE(Bake()) << Log();
  EXPECT_EQ(Log(), "") << "the same drawing under another path comes from the cache";
  EXPECT_TRUE(fs::exists(root / "out/served/007_3.png"));
  EXPECT_FALSE(fs::exists(root / "out/served/008_2.png"));
}

TEST_F(BakeTest, ABadFileNamesItself) {
  // File is relative to content, Text is what goes in it, and Error is a part of the log that must
  // appear. The number after the file name is the line of the mistake: in the first case the tile
  // follows one line break, hence b.svg:2. In the last, bar 1 holds two notes and bar 2 only one.
  const struct {
    const char *File, *Text, *Error;
  } CASES[] = {
      {"art/Other/b.svg", "<sheet>\n<Tile name='taken'/></sheet>",
       "b.svg:2: sprite \"taken\" is already at content/art/builtin/a.svg:1"},
      {"art/Other/b.svg", "<sheet>\n\n<Nothing name='x'/></sheet>", "b.svg:3: no shape \"Nothing\""},
      {"art/Other/b.svg", "<sheet><Tile name='x' w='{typo}'/></sheet>", "b.svg:1: \"typo\" is not set"},
      {"art/Other/b.svg", "<sheet>\n<sprite></sheet>", "b.svg:2"},
      {"pictures/b.svg", "<sheet><Tile path='../x.png'/></sheet>", "b.svg:1: ../x.png is outside"},
      {"sounds/b.txt", "# one\nse_x = c5 h5", "b.txt:2: \"h5\" is not a note"},
      {"sounds/b.txt", "bgm_x = chords C | G + tune c5 d5 | e5 + melody", "b.txt:1: bar 2 has the wrong length"},
  };
  Write("content/art/defs.svg", TILE);
  // The first case needs this sprite: it sits in another atlas, so the clash shows that names are
  // unique across atlases.
  Write("content/art/builtin/a.svg", "<sheet><Tile name='taken'/></sheet>");
  for (const auto& [file, text, error] : CASES) {
    Write(std::string("content/") + file, text);
    EXPECT_FALSE(Bake()) << text;
    EXPECT_THAT(Log(), HasSubstr(error));
    // Without the removal, a later case could fail because of an earlier file, and the bake after
    // the loop could not succeed.
    fs::remove(root / "content" / file);
  }
  // With the bad files gone the same folder bakes, so the failures above came from them and left
  // nothing behind that blocks a later run.
  EXPECT_TRUE(Bake()) << Log();
}

TEST_F(BakeTest, ABundleHoldsItsFilesAndItsSpritesAsPictures) {
  Write("content/art/defs.svg", TILE);
  // These two settings shape the path read below: the folder v7 comes before the platform, and
  // .zip ends the bundle's name.
  Write("content/local_setting.txt", "AssetBundleFolder,v7\nAssetBundleExtension,.zip\n");
  // The name is repeated fifty times so that the template compresses well and its plain spelling
  // vanishes from the archive's bytes.
  std::string stall = "<Object>";
  for (int i = 0; i < 50; ++i) stall += "<Object name='awning'/>";
  Write("content/bundles/event/fair_1/Stall.xml", stall + "</Object>");
  Write("content/bundles/event/fair_1/art.svg", "<sheet><Tile name='flag'/></sheet>");
  ASSERT_TRUE(Bake()) << Log();
  // The raw bytes are kept beside the opened bundle, because reading an entry gives the same
  // content whether it was stored or deflated.
  const std::string zipped = Baked("served/asset_bundle/v7/android/event/fair_1.zip");
  const auto bundle = AssetBundle::Open(root / "out/served/asset_bundle/v7/android/event/fair_1.zip");
  ASSERT_TRUE(bundle);
  EXPECT_THAT(bundle->Names(), testing::UnorderedElementsAre("Stall.xml", "flag.png"));
  const std::string flag = bundle->Read("flag.png");
  EXPECT_EQ(Bitmap::Decode(flag).value().Width(), 8);
  EXPECT_EQ(bundle->Read("Stall.xml"), stall + "</Object>");
  EXPECT_NE(zipped.find(flag), std::string::npos) << "a picture is stored as it is";
  EXPECT_EQ(zipped.find("awning"), std::string::npos) << "a template is deflated";
}

TEST_F(BakeTest, ANoteDecodesAtItsPitch) {
  Write("content/sounds/a.txt", "held = sustain=1 step=1\nse_tone = $held a4");
  ASSERT_TRUE(Bake()) << Log();
  const fs::path file = root / "out/served/asset_bundle/sounds/se/se_tone.mp3";
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  // SDL reads the file as WAV by its content, whatever its extension says. On success it allocates
  // the buffer, which must go back through SDL_FreeWAV once the samples are counted.
  ASSERT_TRUE(SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) << SDL_GetError();
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  int cycles = 0;
  // A step from below zero to zero or above happens once per cycle, so counting these over the
  // first second of samples gives the frequency in hertz. The bound of size / 2 is the number of
  // 16-bit samples and keeps a shorter sound from being read past its end.
  for (int i = 1; i < std::min<int>(format.freq, size / 2); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  SDL_FreeWAV(bytes);
  // The note a4 is 440 Hz, and the margin of 3 leaves room for a cycle cut at either end.
  EXPECT_NEAR(cycles, 440, 3);
}

TEST(BakedContentTest, TheWorldListsEveryServedSound) {
  const std::string table = ReadAllBytes(Paths::Program() / "world/tables/sounds.txt");
  for (const auto& entry : fs::recursive_directory_iterator(Paths::Baked() / "served/asset_bundle/sounds")) {
    // Folders are skipped, and a file's name is sought with its extension anywhere in the table's
    // text.
    if (entry.is_regular_file()) EXPECT_NE(table.find(entry.path().filename()), table.npos) << entry.path();
  }
}

// The scout's picture of an orb is the character of its card: 火の粉の魔女ミル met in the scout had long blonde hair,
// where her card has a short orange cut. Both are drawn at one size and framing, so they differ only in small parts.
TEST(BakedContentTest, AScoutOrbLooksAsItsCard) {
  server::World world(Paths::Program() / "world", "scout", 1'700'000'000, 1);
  const fs::path images = Paths::Baked() / "served/asset_bundle/images";
  // With no rows the loop below would check nothing and still pass.
  ASSERT_FALSE(world["scout_cards"].All().empty());
  for (const server::Row& met : world["scout_cards"].All()) {
    const server::Row& card = world["cards"].At(met["card_id"]);
    // For image number 12, step 1 and version 3 the stem is 00012_1_, and the card's picture is
    // chara/00012_1_03/00012_1_stand_512.png. The scout's picture is found by the card's id
    // instead.
    const std::string stem = fmt::format("{:05}_{}_", card["image_number"].Int(), card["image_evol_step"].Int());
    const auto scout = Bitmap::Decode(
        ReadAllBytes(images / fmt::format("scout_event/00001_01/chara_{:05}.png", met["card_id"].Int())));
    const auto stand = Bitmap::Decode(
        ReadAllBytes(images / fmt::format("chara/{}{:02}/{}stand_512.png", stem, card["version_number"].Int(), stem)));
    ASSERT_TRUE(scout && stand) << met["label"].Text();
    // The loops use one x and y for both pictures, so their sizes must agree first.
    ASSERT_EQ(scout->Size(), stand->Size());
    int differing = 0;
    for (int y = 0; y < scout->Height(); ++y) {
      for (int x = 0; x < scout->Width(); ++x) {
        const Pixel a = scout->At(x, y), b = stand->At(x, y);
        // A gap of 48 in a channel still counts as the same, and 49 as different. A pixel counts
        // once however many of its channels differ, transparency included.
        const auto apart = [](int one, int other) { return std::abs(one - other) > 48; };
        differing += apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) || apart(a.a, b.a);
      }
    }
    // Fewer than one pixel in twenty may differ: in a picture of 100 by 100, 499 pass and 500
    // fail.
    EXPECT_LT(differing, scout->Width() * scout->Height() / 20) << met["label"].Text();
  }
}

// A button that a period refuses is drawn spent, flat and dim, beside its live face: a grey one that kept the live
// button's shine and white words (the bracket's BP of a match not yet fought) looked like a tap waiting.
TEST(BakedContentTest, AButtonOutOfItsPeriodLooksSpent) {
  struct Faces {
    const char* atlas;
    const char* live;
    const char* spent;
  };
  const Faces faces[] = {
      {"AtlasTournamentBattle", "TournamentTable_Btn_BP", "TournamentTable_Btn_BP_Off"},
      {"AtlasTournamentBattle", "Label_Forecast", "Label_Forecast_gray"},
      {"AtlasTournamentBattle", "Label_Change", "Label_Change_gray"},
      {"AtlasGuildBattle", "popup_button_summon", "popup_button_summon_disable"},
  };
  // The brightest shade across the middle of a sprite, away from its rim and corners.
  const auto brightest = [](const Bitmap& sheet, const nlohmann::json& at) {
    const int x = at.at("x"), y = at.at("y"), w = at.at("w"), h = at.at("h");
    int most = 0;
    // For a sprite 100 wide and 40 high this covers rows 12 to 27 and columns 15 to 84, counted
    // from its corner in the sheet.
    for (int row = y + h * 3 / 10; row < y + h * 7 / 10; ++row) {
      for (int column = x + w * 15 / 100; column < x + w * 85 / 100; ++column) {
        const Pixel shown = sheet.At(column, row);
        // Pixels that are largely see-through are left out, and a sprite with no others gives 0.
        if (shown.a > 200) most = std::max(most, (shown.r + shown.g + shown.b) / 3);
      }
    }
    return most;
  };
  for (const Faces& face : faces) {
    const fs::path atlas = Paths::Baked() / "atlases" / face.atlas;
    // concat changes the path it is called on, so each call works on a copy and atlas stays
    // without an extension for the next.
    const auto sprites = nlohmann::json::parse(ReadAllBytes(fs::path(atlas).concat(".json"))).at("sprites");
    const auto sheet = Bitmap::Decode(ReadAllBytes(fs::path(atlas).concat(".png")));
    ASSERT_TRUE(sheet) << face.atlas;
    // The two limits leave a gap: a shade from 225 to 240 fails as either face, so the pair must
    // be clearly apart.
    EXPECT_GT(brightest(*sheet, sprites.at(face.live)), 240) << face.live << " looks spent";
    EXPECT_LT(brightest(*sheet, sprites.at(face.spent)), 225) << face.spent << " looks live";
  }
}

// The scout's gate slime is the one slime whose defeat opens the gate, so it must stand out from the field's own: it
// was drawn in the pink of the heart slime, with a heart, and a player tapped at random.
TEST(BakedContentTest, TheGateSlimeLooksLikeNoSlimeOfTheField) {
  const fs::path atlas = Paths::Baked() / "atlases" / "AtlasHomeQuest";
  const auto sprites = nlohmann::json::parse(ReadAllBytes(fs::path(atlas).concat(".json"))).at("sprites");
  const auto sheet = Bitmap::Decode(ReadAllBytes(fs::path(atlas).concat(".png")));
  // The lambda below dereferences sheet, so a picture that does not decode has to end the test
  // here.
  ASSERT_TRUE(sheet);
  // The mean colour of a slime's body: the lower middle of its sprite, below the mark on its head.
  const auto body = [&](const char* name) {
    const nlohmann::json& at = sprites.at(name);
    const int x = at.at("x"), y = at.at("y"), w = at.at("w"), h = at.at("h");
    std::array<double, 3> sum{};
    int count = 0;
    for (int row = y + h * 75 / 100; row < y + h * 90 / 100; ++row) {
      for (int column = x + w * 30 / 100; column < x + w * 70 / 100; ++column) {
        const Pixel shown = sheet->At(column, row);
        if (shown.a < 200) continue;
        sum[0] += shown.r, sum[1] += shown.g, sum[2] += shown.b;
        ++count;
      }
    }
    // The floor of 1 avoids a division by zero when no pixel was solid enough, and the mean is
    // then black.
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
  };
  const auto gate = body("field_slime_95");
  for (const char* other : {"field_slime_1", "field_slime_2", "field_slime_3", "field_slime_90", "field_slime_91",
                            "field_slime_92", "field_slime_98"}) {
    const auto seen = body(other);
    // The gaps of the three channels are added up: means of (200, 100, 100) and (160, 130, 120)
    // are 40 + 30 + 20 = 90 apart, which is just too close.
    const double apart = std::abs(gate[0] - seen[0]) + std::abs(gate[1] - seen[1]) + std::abs(gate[2] - seen[2]);
    EXPECT_GT(apart, 90) << "the gate slime looks like " << other;
  }
}

}  // namespace
}  // namespace olvane
