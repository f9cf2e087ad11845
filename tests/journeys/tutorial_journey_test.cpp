#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "common/story/story_manager.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/boss_scene_controls.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/screens.h"
#include "events/dragon/map/screens.h"
#include "events/dragon/map/stage_select_buttons_controller.h"
#include "events/dragon/tutorial/dragon_battle_tutorial_popups.h"
#include "framework/async_changer.h"
#include "framework/text_operations.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/presentation/screens.h"
#include "guild/search/guild_search_item.h"
#include "guild/tutorial/screens.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/screens.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_util.h"
#include "home/popups/home_menu_popup.h"
#include "home/screens.h"
#include "model/home/slime.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "platform/permissions.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_block.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_setting.h"
#include "startup/account/screens.h"
#include "startup/tutorial/screens.h"
#include "tests/support/backdrops.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

using testing::ElementsAre;

constexpr float LINE_LIMIT = 120;
constexpr auto& OPENING = ScreenOf<TutorialPage>::PATH;
constexpr auto& ARENA = ScreenOf<TutorialColosseumPage>::PATH;
constexpr auto& DRAW = ScreenOf<GachaEffectPage>::PATH;
constexpr auto& NAME = ScreenOf<UserRegisterPage>::PATH;
constexpr auto& TERMS = ScreenOf<AgreementsPage>::PATH;
constexpr auto& HOME = ScreenOf<HomeQuestPage>::PATH;
constexpr auto& GUILD_BATTLE = ScreenOf<GuildBattlePage>::PATH;
constexpr auto& RESULT = ScreenOf<TutorialResultPage>::PATH;
constexpr auto& GUILD_CHOICE = ScreenOf<TutorialGuildPage>::PATH;
constexpr auto& RECOMMENDED = ScreenOf<TutorialRecommendPage>::PATH;
constexpr auto& GUILD_END = ScreenOf<TutorialMakeGuildEndPage>::PATH;
constexpr int GAME_SLIME_CAP = 40;

class TutorialPlayJourney : public FieldJourneyTest {
 protected:
  explicit TutorialPlayJourney(bool dragonBattles = false, const char* scenario = "new_player")
      : FieldJourneyTest(scenario) {
    server["dragon_battle_settings"].FindOrInsert({{"id", 1}})["dragon_battle_active"] = dragonBattles;
    // The field of a new player is the game's own, which fills up once the tutorial is over.
    server["home_settings"].First()["max_slime_count"] = GAME_SLIME_CAP;
  }

  // What the lines point at, which the speaker's dialog must leave in view whenever both show: the drawn unit's name
  // plate, the boss battle's prompt to tap.
  static constexpr std::array POINTED_AT = {"GachaUIBalloonName", "GachaUIBalloonText", "hb_tap_prompt"};
  void ExpectTheDialogClearOfWhatItPointsAt() {
    if (!StoryManager::IsShowRoot()) return;
    for (const char* side : {"storyLeft", "storyRight"}) {
      const Ref<SceneObject> frame = World::Find(side) ? World::Find(side)->FindById("TextFrame") : nullptr;
      if (!frame || !Sight::Shows(*frame)) continue;
      const Rect box = Placement(*frame).Bounds();
      for (const char* pointed : POINTED_AT) {
        const Ref<SceneObject> target = player.CanSee(pointed) ? player.Find(pointed) : nullptr;
        if (!target || !Sight::Shows(*target)) continue;
        const Rect at = Placement(*target).Bounds();
        if (box.Intersect(at).Empty()) continue;
        ADD_FAILURE() << "the dialog " << box.min.y << "-" << box.max.y << " covers " << pointed << " " << at.min.y
                      << "-" << at.max.y;
        if (!coveredShot) player.Shot("failed/tutorial_covered", 0);
        coveredShot = true;
      }
    }
  }
  bool coveredShot = false;

  // Taps the fairy's and the guide's lines away until `done` holds.
  Player& ReadUntil(const std::function<bool()>& done, const char* what) {
    for (float waited = 0; !done(); waited += 0.1f) {
      if (waited > LINE_LIMIT) ADD_FAILURE() << "never reached " << what;
      if (waited > LINE_LIMIT) break;
      ExpectTheDialogClearOfWhatItPointsAt();
      // The draw's presentation asks for taps too.
      // A line that shows its ▼ moves on at a tap, wherever the tap lands: one left standing over a control that the
      // arrow points at took the taps off the control for a miss of the control.
      const std::string arrowed = LineWithItsArrow();
      tapsOnTheArrowedLine = !arrowed.empty() && arrowed == lastArrowedLine ? tapsOnTheArrowedLine + 1 : 0;
      if (!arrowed.empty() && arrowed != lastArrowedLine) {
        linesRead.push_back(arrowed);
        if (arrowed.find("スライムを倒すと") != std::string::npos) player.Shot("tutorial/what_slimes_bring", 0);
      }
      lastArrowedLine = arrowed;
      if (tapsOnTheArrowedLine == ARROWED_LINE_TAPS) {
        ADD_FAILURE() << "taps do not move on 「" << arrowed << "」, which shows its ▼";
      }
      if (StoryManager::IsShowRoot() || player.CanSee("タップで次へ")) player.TapAt({360, 1000});
      player.Wait(0.1f);
    }
    return player;
  }

  // The words of the line that shows the ▼ that asks for a tap; "" while none shows one.
  static std::string LineWithItsArrow() {
    if (!StoryManager::IsShowRoot()) return "";
    for (const char* side : {"storyLeft", "storyRight"}) {
      const Ref<SceneObject> shown = World::Find(side);
      if (!shown || !shown->ActiveInHierarchy()) continue;
      const Ref<SceneObject> arrow = shown->FindById("TapAlert");
      if (!arrow || !arrow->ActiveInHierarchy()) continue;
      return shown->FindById("TextLabel")->Get<Label>()->PlainText();
    }
    return "";
  }
  // The frame of each window in sight: its largest picture.
  static std::vector<Rect> WindowFrames() {
    std::vector<Rect> frames;
    for (const Ref<BasePopup>& popup : World::FindComponents<BasePopup>()) {
      if (!popup->Object()->ActiveInHierarchy()) continue;
      Rect frame;
      for (const Ref<Sprite>& picture : popup->Object()->GetAllInChildren<Sprite>()) {
        if (!Sight::Shows(*picture->Object())) continue;
        const Rect box = Placement(*picture->Object()).VisibleBounds();
        if (box.Size().x < 360 || box.Size().y < 240) continue;
        if (frame.Empty() || box.Size().x * box.Size().y > frame.Size().x * frame.Size().y) frame = box;
      }
      if (!frame.Empty()) frames.push_back(frame);
    }
    return frames;
  }
  // A control of the page that a window's frame stands over is out of sight.
  static bool UnderAWindow(const Ref<SceneObject>& object) {
    if (object->GetInParent<BasePopup>()) return false;
    const Rect box = Placement(*object).VisibleBounds();
    return std::ranges::any_of(WindowFrames(),
                               [&](const Rect& frame) { return frame.Contains(box.min) && frame.Contains(box.max); });
  }
  // The hint that answers a tap off the pointed control hides no button that the sheet leaves in view.
  static void ExpectTheHintClearOfTheButtons(const Ref<SceneObject>& pointed) {
    const Rect hint = Placement(*World::Find("tutorialHint")).Bounds();
    for (const Ref<Button>& button : World::FindComponents<Button>()) {
      const Ref<SceneObject> object = button->Object();
      if (!button->ActiveAndEnabled() || !Sight::Shows(*object) || UnderAWindow(object)) continue;
      // The pointed control, which a text or a part of it may name.
      bool pointedAt = false;
      for (Ref<SceneObject> up = object; up && !pointedAt; up = up->Parent()) pointedAt = up == pointed;
      for (Ref<SceneObject> up = pointed; up && !pointedAt; up = up->Parent()) pointedAt = up == object;
      if (pointedAt) continue;
      EXPECT_TRUE(Placement(*object).VisibleBounds().Intersect(hint).Empty())
          << "the hint covers " << object->Name() << " (" << LabelOf(object) << ")";
    }
  }
  // Nor any words, figures or faces that the sheet leaves in view, dimmed or not: of the window that holds the pointed
  // control, when it stands in one.
  static void ExpectTheHintClearOfWordsAndFaces(const Ref<SceneObject>& pointed, Ref<SceneObject> window = nullptr) {
    const Rect hint = Placement(*World::Find("tutorialHint")).Bounds();
    const Ref<SceneObject> block = World::Find("TutorialBlock");
    const auto within = [](Ref<SceneObject> object, const Ref<SceneObject>& root) {
      for (; object; object = object->Parent()) {
        if (object == root) return true;
      }
      return false;
    };
    const auto expectClear = [&](const Ref<SceneObject>& object, const std::string& what) {
      if (!Sight::Shows(*object) || within(object, pointed) || within(object, block)) return;
      if (window && !within(object, window)) return;
      const Rect box = Placement(*object).VisibleBounds();
      if (box.Size().x >= 720 * 0.9f) return;
      EXPECT_TRUE(box.Intersect(hint).Empty()) << "the hint covers " << object->Path() << " (" << what << ")";
    };
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (label->PlainText().empty()) continue;
      expectClear(label->Object(), label->PlainText());
      // And the box that the words are read in: the hint stood in the empty part of the break's description.
      const Rect words = Placement(*label->Object()).VisibleBounds();
      for (Ref<SceneObject> above = label->Object()->Parent(); above; above = above->Parent()) {
        if (!above->Get<Sprite>()) continue;
        const Rect box = Placement(*above).VisibleBounds();
        if (box.Size().x >= 720 * 0.9f || box.Size().y >= 640) break;
        if (box.Intersect(words).Empty()) continue;
        expectClear(above, "the box of " + label->PlainText());
        break;
      }
    }
    for (const Ref<SpriteLabel>& figure : World::FindComponents<SpriteLabel>()) {
      for (const Ref<Sprite>& digit : figure->Object()->GetAllInChildren<Sprite>()) {
        expectClear(digit->Object(), figure->Text());
      }
    }
    for (const Ref<Picture>& picture : World::FindComponents<Picture>()) {
      const Rect box = Placement(*picture->Object()).VisibleBounds();
      if (box.Size().x < 240 && box.Size().y < 240) expectClear(picture->Object(), "a face");
    }
  }
  // Whenever the hint that says where the tap is wanted shows, wherever the tutorial raised it, it lies on no gauge
  // that the player reads, such as the HP under the members' faces: it stood over the enemy's front HP.
  void ExpectTheHintClearOfTheGauges() {
    const Ref<SceneObject> hint = World::Find("tutorialHint");
    if (!hint || !Sight::Shows(*hint) || hintOverAGauge) return;
    const Ref<SceneObject> block = World::Find("TutorialBlock");
    const Rect band = Placement(*hint).Bounds();
    for (const Ref<Bar>& gauge : World::FindComponents<Bar>()) {
      const Ref<SceneObject> object = gauge->Object();
      if (!Sight::Shows(*object) || (block && object->IsWithin(*block))) continue;
      if (Placement(*object).VisibleBounds().Intersect(band).Empty()) continue;
      hintOverAGauge = true;
      player.Shot("failed/tutorial_hint_over_a_gauge", 0);
      ADD_FAILURE() << "the hint covers the gauge " << object->Path();
      return;
    }
  }
  bool hintOverAGauge = false;
  // Nor on a window in sight, its frame or its buttons: it stood on the dragon break window's lower frame, where the
  // free space above 閉じる was clear.
  void ExpectTheHintClearOfTheWindows() {
    const Ref<SceneObject> hint = World::Find("tutorialHint");
    if (!hint || !Sight::Shows(*hint) || hintOverAWindow) return;
    const Ref<SceneObject> block = World::Find("TutorialBlock");
    const Rect band = Placement(*hint).Bounds();
    const auto fail = [&](const std::string& what) {
      hintOverAWindow = true;
      player.Shot("failed/tutorial_hint_over_a_window", 0);
      ADD_FAILURE() << "the hint covers " << what;
    };
    for (const Ref<BasePopup>& popup : World::FindComponents<BasePopup>()) {
      if (!popup->Object()->ActiveInHierarchy()) continue;
      for (const Ref<Button>& button : popup->Object()->GetAllInChildren<Button>()) {
        const Ref<SceneObject> object = button->Object();
        if (!button->ActiveAndEnabled() || !Sight::Shows(*object) || (block && object->IsWithin(*block))) continue;
        const Rect box = Placement(*object).VisibleBounds();
        if (box.Size().x >= 720 * 0.9f && box.Size().y >= 640) continue;
        if (!box.Intersect(band).Empty()) return fail("the button " + object->Path());
      }
    }
    // The frames, and a band of their edge as wide as the art's border.
    for (const Rect& frame : WindowFrames()) {
      constexpr float EDGE = 24;
      const Rect inside{frame.min + Vec2(EDGE), frame.max - Vec2(EDGE)};
      const Rect onFrame = band.Intersect(frame);
      const bool inTheFrame = inside.Contains(band.min) && inside.Contains(band.max);
      if (!onFrame.Empty() && !inTheFrame) return fail("a window's frame");
    }
  }
  bool hintOverAWindow = false;
  static std::string LabelOf(const Ref<SceneObject>& object) {
    const Ref<Label> label = object->GetInChildren<Label>();
    return label ? label->PlainText() : std::string();
  }
  static constexpr int ARROWED_LINE_TAPS = 5;
  std::string lastArrowedLine;
  int tapsOnTheArrowedLine = 0;
  // Each line that asked for a tap, once, in order.
  std::vector<std::string> linesRead;

  // The fairy's word of what a slime brings names each thing that the lesson's slime can drop, and no other.
  void ExpectTheSlimesPromiseKept() {
    const auto said = std::ranges::find_if(
        linesRead, [](const std::string& line) { return line.find("スライムを倒すと") != std::string::npos; });
    ASSERT_NE(said, linesRead.end()) << "the fairy never said what slimes bring";
    const Rec<Slime> slime = Slime::Find(1);
    ASSERT_TRUE(slime);
    const std::pair<const char*, bool> brought[] = {{"経験値", slime->ExpBase > 0},
                                                    {"ギル", slime->PennyRate > 0},
                                                    {"ガチャP", slime->GachapRate > 0},
                                                    {"AP", slime->ApRate > 0}};
    for (const auto& [word, drops] : brought) {
      EXPECT_EQ(said->find(word) != std::string::npos, drops) << "「" << *said << "」 of " << word;
    }
  }

  // The pages that the player has seen, each once in a row, in order.
  std::vector<std::string> pages;
  void RunFrame() override {
    FieldJourneyTest::RunFrame();
    ExpectTheHintClearOfTheGauges();
    ExpectTheHintClearOfTheWindows();
    if (!PageManager::InstanceOrNull() || PageManager::IsLoading()) return;
    const std::string& page = PageManager::CurrentPageName();
    if (!page.empty() && (pages.empty() || pages.back() != page)) pages.push_back(page);
  }

  Player& ReadUntilPage(const char* page) {
    return ReadUntil([page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); }, page);
  }

  // From the title to the name, which the server then knows.
  void PlayToTheName(const std::string& name) {
    player.Tap("startButton");
    WaitForPage<TutorialPage>().Shot("tutorial/opening", 2.2f);
    PlayFromTheOpening(name);
  }

  // With `readsTheTerms`, the player reads the terms between typing the name and agreeing, and finds the name kept.
  void PlayFromTheOpening(const std::string& name, bool readsTheTerms = false) {
    PlayToTheFirstUnit();
    ReadUntilPage(ScreenOf<UserRegisterPage>::PATH);
    player.Type("input", name);
    if (readsTheTerms) {
      player.Tap("利用規約を読む");
      WaitForPage<AgreementsPage>().Tap("もどる");
      WaitForPage<UserRegisterPage>().Sees(name);
    }
    player.Tap("利用規約に同意する").Tap("登録する");
    player.WaitFor([&] { return server.Count("init/register_user_label_and_invite_code") == 1; });
    player.WaitFor([] {
      return Setting::User::ExistsTutorialProgress() &&
             Setting::User::TutorialProgress() == static_cast<int>(TutorialProgress::NameRegister);
    });
  }

  // From the opening to the guide's words over the first unit drawn, the last before the name.
  void PlayToTheFirstUnit() {
    ReadUntilPage(ScreenOf<TutorialColosseumPage>::PATH);
    // The eye comes down from the sky to the arena: the two pictures move as one, each always where the other is not,
    // and together they fill the screen; two backgrounds never show at one place.
    int moving = 0, doubled = 0, gaps = 0;
    std::string firstDoubled;
    for (int frame = 0; frame < 3 * 60; ++frame) {
      const Ref<SceneObject> arena = World::Find("BGTexture1");
      ASSERT_TRUE(arena);
      if (const std::string both = TwoBackdropsSeen(); !both.empty() && doubled++ == 0) firstDoubled = both;
      float covered = 0;
      for (const Backdrop& backdrop : BackdropsShown()) covered += backdrop.shown.Size().y;
      gaps += covered < Screen::SIZE.y - 1;
      if (Placement(*arena).Bounds().min.y < -1) ++moving;
      player.Wait(1.0f / 60);
    }
    EXPECT_EQ(doubled, 0) << "frames with two backgrounds, the first: " << firstDoubled;
    EXPECT_EQ(gaps, 0) << "frames on which the backgrounds leave a gap";
    EXPECT_GT(moving, 0) << "the arena never came in";
    EXPECT_NEAR(Placement(*World::Find("BGTexture1")).Bounds().min.y, 0, 1) << "the arena did not come to stand";
    player.Shot("tutorial/arena", 0.6f);
    ReadUntilPage(ScreenOf<GachaEffectPage>::PATH);
    // As a player does: once the guide has had its say and the prompt to swipe shows. Between the page's loading and
    // the guide's first line, no line shows yet either.
    ReadUntil(
        [] {
          const Ref<SceneObject> prompt = World::Find("SwipeAlertUI");
          return !StoryManager::IsShowRoot() && prompt && prompt->ActiveInHierarchy();
        },
        "the sword")
        .Wait(1);
    // The taps that read the guide's lines away leave the sword where it stands: only the swipe draws it.
    const Ref<NormalGachaMain> draw = World::FindComponent<NormalGachaMain>();
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->Phase(), NormalGachaMain::GACHA_PHASE::START_WAIT_SWORD) << "drawn before the guide was done";
    player.Swipe(Toward::Up);
    ReadUntil([this] { return player.CanSee("タップで次へ"); }, "the first unit").Shot("tutorial/first_unit", 0.3f);
    EXPECT_FALSE(InSight("CutinDozuzuEffectUr")) << "the fairy's sparkles went on over the unit's face";
    ReadUntil([this] { return player.CanSee("最初の仲間です"); }, "the first unit named")
        .Shot("tutorial/first_unit_named");
    EXPECT_FALSE(player.CanSee("タップで次へ")) << "the draw's prompt shows beside the guide's";
  }

  server::Row& Newcomer() { return server["users"].All().back(); }

  static TutorialProgress Progress() { return static_cast<TutorialProgress>(Setting::User::TutorialProgress()); }
  static bool SkillListShown() {
    return std::ranges::any_of(World::FindComponents<GuildBattleSkillSelectPopup>(),
                               [](const auto& popup) { return popup->Object()->ActiveInHierarchy(); });
  }
  static bool InSight(const char* id) {
    const Ref<SceneObject> object = World::Find(id);
    return object && Sight::Shows(*object);
  }
  static bool Shows(const char* cutin) { return World::Find(std::string(cutin) + "(Clone)") || World::Find(cutin); }

  // The map's cover lights the whole of the stage it points at, the balloon on the stage's top too, and its glowing
  // frame runs round all of it: the frame cut the balloon's ピックアップ across.
  void ExpectTheLitStageWhole(bool withBalloon) {
    Ref<SceneObject> cover = World::Find("DragonBattleMapPageTutorialBlock(Clone)");
    if (!cover) cover = World::Find("DragonBattleMapPageTutorialBlock");
    ASSERT_TRUE(cover);
    const Ref<StageButton> stage = player.Find("そよ風の丘")->GetInParent<StageButton>();
    ASSERT_TRUE(stage);
    const Ref<SceneObject> balloon = stage->Object()->FindById("PickedUpBalloon");
    EXPECT_EQ(balloon->ActiveInHierarchy(), withBalloon);
    const Rect frame = Placement(*cover->FindById("holeFrame")).Bounds();
    std::vector<Ref<SceneObject>> parts;
    for (const Ref<Sprite>& part : stage->Object()->GetAllInChildren<Sprite>()) parts.push_back(part->Object());
    for (const Ref<Picture>& part : stage->Object()->GetAllInChildren<Picture>()) parts.push_back(part->Object());
    for (const Ref<SceneObject>& part : parts) {
      const Rect drawn = Placement(*part).Bounds();
      const std::string where =
          fmt::format("{} at {},{} {},{}", part->Name(), drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y);
      EXPECT_EQ(frame.Intersect(drawn), drawn) << where << " sticks out of the lit frame";
      for (const Ref<TouchArea>& shade : cover->GetAllInChildren<TouchArea>()) {
        EXPECT_TRUE(Placement(*shade->Object()).Bounds().Intersect(drawn).Empty()) << where << " lies in the shade";
      }
    }
  }

  // Quits the game and starts it again from the title, as a returning player.
  void QuitAndStartAgain() {
    player.Restart();
    player.Tap("startButton");
  }

  // From the name's confirmation, the field's sixteen slimes and, with dragon battles on, the first dragon battle, to
  // the guild battle.
  // The tap that reads a line on lands on a slime, which must not be hunted behind the line.
  void ReadALineOverTheField() {
    const HomeQuestCtrl::Monsters slimes = Field() ? Slimes() : HomeQuestCtrl::Monsters{};
    if (slimes.empty()) {
      player.TapAt({360, 1000});
      return;
    }
    player.TapAt(PointOf(slimes.front()));
    EXPECT_THAT(Slimes(), testing::Contains(slimes.front())) << "a slime was hunted through a line";
  }

  // The share of a slime that the hero hides as the screen draws them: of the pixels that the slime puts on the screen
  // with the hero away, those that differ with the hero in place.
  float HiddenShare(const SceneObject& slime, SceneObject& hero, const Rect& box) {
    const auto drawnWithout = [this](std::initializer_list<SceneObject*> away) {
      std::vector<Vec3> scales;
      for (SceneObject* object : away) scales.push_back(object->LocalScale());
      for (SceneObject* object : away) object->SetLocalScale(Vec3(0));
      Draw();
      Bitmap frame = window.Frame();
      for (std::size_t at = 0; at < scales.size(); ++at) std::data(away)[at]->SetLocalScale(scales[at]);
      return frame;
    };
    SceneObject& target = const_cast<SceneObject&>(slime);
    const Bitmap both = drawnWithout({}), slimeAlone = drawnWithout({&hero}), neither = drawnWithout({&hero, &target});
    const int height = both.Height();
    int ink = 0, hidden = 0;
    for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(both.Width(), static_cast<int>(box.max.x));
         ++x) {
      for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(height, static_cast<int>(box.max.y)); ++y) {
        const int row = height - 1 - y;
        if (slimeAlone.At(x, row) == neither.At(x, row)) continue;
        ++ink;
        if (both.At(x, row) != slimeAlone.At(x, row)) ++hidden;
      }
    }
    return ink == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(ink);
  }

  // The hero wanders while a lesson waits for its slimes to be traced: none of them stands hidden behind him.
  void WatchTheHeroLeaveTheSlimesInView(float seconds) {
    constexpr float MOST_HIDDEN = 0.3f;
    const Ref<Camera> camera = Field()->QuestCamera();
    for (float waited = 0; waited < seconds; waited += 0.2f) {
      player.Wait(0.2f);
      const Ref<HomeMeCtrl> hero = World::FindComponent<HomeMeCtrl>();
      // Running in from the last place, he passes before them.
      if (hero->IsRun()) continue;
      const Rect figure = HomeQuestUtil::Footprint(HomeQuestUtil::Pictures(*hero->Object(), *camera));
      for (const Ref<HomeMonsterCtrl>& slime : Slimes()) {
        const Rect shown = HomeQuestUtil::Footprint(HomeQuestUtil::Pictures(*slime->Object(), *camera));
        if (figure.Intersect(shown).Empty()) continue;
        const float hidden = HiddenShare(*slime->Object(), *hero->Object(), shown);
        if (hidden <= MOST_HIDDEN) continue;
        ADD_FAILURE() << "the hero hides " << hidden * 100 << "% of the slime at " << shown.Center().x << ","
                      << shown.Center().y << " after " << waited << " s";
        player.Shot("failed/tutorial_slime_behind_the_hero", 0);
        return;
      }
    }
  }

  void PlayTheField(bool withDragonBattle = false) {
    PlayTheLesson(withDragonBattle);
    if (withDragonBattle) PlayTheFirstDragonBattle();
    ReadUntilPage(ScreenOf<GuildBattlePage>::PATH).Shot("tutorial/guild_battle", 1);
    ExpectTheDrawnOrbToLead();
  }

  // The field's sixteen slimes, from the name's confirmation to the fairy's praise (and, with dragon battles on, her
  // word of the dragon). With `paid`, the slimes pay what they drop as the lesson's first play does; a lesson played
  // again once the server has counted all its slimes pays nothing, and reaches no level.
  void PlayTheLesson(bool withDragonBattle, bool paid = true) {
    ReadUntilPage(ScreenOf<HomeQuestPage>::PATH);
    ReadUntil([] { return !StoryManager::IsShowRoot() && !Slimes().empty(); }, "the first slime");
    ExpectTheSlimesPromiseKept();
    EXPECT_FALSE(player.CanSee("ルーキー応援中")) << "the rookie period begins when the tutorial ends";
    // What the fairy asks for stays in words on the field until the slime falls, and goes with it, before her praise.
    player.Sees("スライムを指でなぞろう").Shot("tutorial/trace_prompt", 0.8f);
    // The slime that the lesson asks to be traced stays where the player saw it.
    const Vec3 stood = Slimes().at(0)->Object()->LocalPosition();
    // He waits just behind it, where most of his walks would lead him in front of it.
    World::FindComponent<HomeMeCtrl>()->Object()->SetPosition(Slimes().at(0)->Object()->Position() + Vec3(0, 0, 1.2f));
    WatchTheHeroLeaveTheSlimesInView(20);
    EXPECT_EQ(Slimes().at(0)->Object()->LocalPosition(), stood) << "the lesson's slime walked away";
    Defeat(Slimes().at(0));
    player.Wait(0.2f);
    EXPECT_FALSE(StoryManager::IsShowRoot());
    EXPECT_FALSE(player.CanSee("スライムを指でなぞろう")) << "the prompt outlives the slime";
    ReadUntil([] { return StoryManager::IsShowRoot(); }, "the fairy's praise");
    ReadUntil([this] { return player.CanTap("leftArrow"); }, "the field's arrows").Shot("tutorial/area_move", 0.5f);
    player.Tap("leftArrow");
    ReadUntil([] { return !StoryManager::IsShowRoot() && Slimes().size() >= 10; }, "the second place's slimes");
    player.Shot("tutorial/many_slimes", 0.3f);
    const auto standing = [] {
      std::vector<Vec3> places;
      for (const Ref<HomeMonsterCtrl>& slime : Slimes()) places.push_back(slime->Object()->LocalPosition());
      return places;
    };
    const std::vector<Vec3> placed = standing();
    WatchTheHeroLeaveTheSlimesInView(6);
    EXPECT_EQ(standing(), placed) << "the slimes of the lesson that asks for a long slide walked about";
    // The arrows took the player to the second place and went: the field's slimes are hunted where they stand.
    EXPECT_FALSE(player.CanTap("leftArrow") || player.CanTap("rightArrow")) << "the field's arrows stay for the hunt";
    const Ref<SceneObject> swipeArea = PageManager::GetCurrentPageObject()->FindById("fieldChangeTrigger");
    EXPECT_FALSE(swipeArea && swipeArea->ActiveInHierarchy()) << "the field can be swiped away from the hunt";
    // The player traces the slimes between the fairy's lines until all sixteen are down.
    const auto hunting = [&] {
      return PageManager::IsCurrentPage<HomeQuestPage>() && !(withDragonBattle && player.CanSee("野生のドラゴン"));
    };
    int levelUpsSeen = 0;
    bool bannerUp = false;
    // Between the fairy's lines the task stays in words on the field, until her praise for the cleared field.
    bool promptSeen = false;
    constexpr char PROMPT[] = "まとめてなぞって、ぜんぶ倒そう";
    for (float waited = 0; waited < LINE_LIMIT && hunting(); waited += 0.3f) {
      if (!promptSeen && player.CanSee(PROMPT)) {
        promptSeen = true;
        player.Shot("tutorial/trace_all_prompt", 0);
      }
      // The level that the hunt reaches is celebrated at once, and once, with the level that the player has now;
      // the gauge then goes, since the record tells nothing of the next level: it never stands full under gains.
      const bool banner = Shows("LevelUp");
      if (banner && !bannerUp) {
        ++levelUpsSeen;
        player.Sees(fmt::format("Lv{}", User::Me()->Level + 1)).Shot("tutorial/level_reached", 0.4f);
        EXPECT_EQ(User::Me()->Level, 1) << "the level reached went out before the tutorial left the field";
      }
      bannerUp = banner;
      EXPECT_FALSE(player.CanSee("EXP 100%"));
      EXPECT_FALSE(player.CanSee("EXP MAX")) << "a full gauge while the gains go on coming";
      if (player.CanSee("ぜんぶ倒しちゃった")) {
        EXPECT_THAT(Slimes(), testing::IsEmpty()) << "the guide calls it cleared";
        EXPECT_FALSE(player.CanSee(PROMPT)) << "the task stays after the praise";
        // As the fairy said at the first slime, the slimes brought gil among their gains, which the field keeps for the
        // header.
        if (paid) EXPECT_GT(Setting::Home::SavedPenny(), 0) << "sixteen slimes and no gil";
        if (!paid) EXPECT_EQ(Setting::Home::SavedPenny() + Setting::Home::SavedGachaP(), 0) << "paid again";
      }
      if (player.CanTap("閉じる")) {
        player.Tap("閉じる");
      } else if (StoryManager::IsShowRoot()) {
        ReadALineOverTheField();
      } else if (Field() && !Slimes().empty()) {
        player.TapAt(PointOf(Slimes().front()));
      }
      player.Wait(0.3f);
    }
    EXPECT_EQ(levelUpsSeen, paid ? 1 : 0) << "sixteen slimes bring the first level's end, celebrated once";
    EXPECT_TRUE(promptSeen) << "the crowded field's task is only spoken";
  }

  // The ultra rare orb that the first draw showed leads the deck, and it is the orb that the battle marks as the
  // player's own.
  void ExpectTheDrawnOrbToLead() {
    const server::Row& deck = server["user_decks"].AtBy({{"user_id", Newcomer().Id()}, {"used", true}});
    const server::Row& leader = server["user_deck_cards"].AtBy({{"user_deck_id", deck.Id()}, {"leader", true}});
    const server::Row& orb = server["user_cards"].At(leader["user_card_id"]);
    EXPECT_EQ(orb["rarity"].Int(), 4) << "the deck is led by the orb that the draw showed";
    EXPECT_TRUE(InSight("YouMark"));
    const TexturePtr face = player.Find("Player0")->Find("FaceRoot/Face")->Get<Picture>()->GetTexture();
    const TexturePtr leaderFace =
        ImageDownloadManager::LoadTexture(Card::Find(orb["card_id"].Int()), CARD_PING_TYPE::Face256).Value();
    ASSERT_TRUE(face);
    EXPECT_EQ(face, leaderFace) << "the face under the player's mark is the player's leader";
  }

  // From the home field's dragon battle button through the map, the preparation, the tap practice and the boss
  // battle, whose lines the fairy speaks, back to the arena.
  void PlayTheFirstDragonBattle() {
    ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("bossButton"); }, "the dragon button");
    player.Shot("tutorial/dragon_button", 0.3f);
    EXPECT_TRUE(player.CanSee("countdownPresentButton") && player.CanSee("missionButton"))
        << "the dragon button comes with the footer's two others";
    player.Tap("bossButton");
    // No control opens the boss selection popup, so the runner passes over the step that waits for it.
    ExpectLoggedError("この画面では存在しないチュートリアル:OpenTutorialBossSelectPopup");
    ReadUntilPage(ScreenOf<DragonBattleMapPage>::PATH);
    // Where the fairy says the dragon was seen, she leaves the place in view.
    ReadUntil([this] { return player.CanSee("このあたり"); }, "the fairy's line over the map");
    player.Shot("tutorial/dragon_map_line", 0.5f);
    EXPECT_TRUE(
        Placement(*player.Find("Chara")).Bounds().Intersect(Placement(*player.Find("そよ風の丘")).Bounds()).Empty())
        << "the fairy covers the place she points at";
    ReadUntil([] { return Shows("DragonBattleMapPageTutorialBlock") && !StoryManager::IsShowRoot(); },
              "the map's cover");
    player.Shot("tutorial/dragon_map", 0.3f);
    ExpectTheLitStageWhole(true);
    player.Tap("そよ風の丘");
    ReadUntilPage(ScreenOf<DragonBattlePreparePage>::PATH).Shot("tutorial/dragon_prepare", 0.5f);
    // The party's empty places lead to the draws, and its buttons to battles and lists of the player's own: a new
    // player who taps them while the fairy talks here, line or no line, stays in the tutorial, which goes on to its
    // battle (the pages that the journey saw say so).
    std::vector<Vec2> places;
    for (const Ref<Button>& button : PageManager::GetCurrentPageObject()->GetAllInChildren<Button>()) {
      if (button->Object()->ActiveInHierarchy()) places.push_back(Placement(*button->Object()).Bounds().Center());
    }
    ASSERT_GE(places.size(), 4u) << "the empty places and the buttons";
    for (int tap = 0; !PageManager::IsCurrentPage(ScreenOf<HomeBossPage>::PATH) && tap < 400; ++tap) {
      if (PageManager::IsLoading()) {
        player.Wait(0.1f);
        continue;
      }
      player.TapAt(places[tap % places.size()]).Wait(0.1f);
    }
    ReadUntilPage(ScreenOf<HomeBossPage>::PATH);
    const bool wonShot = PlayTheBossBattle("tutorial/dragon_won");
    EXPECT_TRUE(wonShot) << "the fairy cheers the win";
    EXPECT_EQ(server.Count("dragon_battles/attack_dragon"), 0) << "the tutorial's battle is not sent";
  }

  // The fairy speaks over the battle's own cut-ins, so she, or her dialog where she is unseen, stands clear of their
  // words.
  void ExpectTheSpeakerClearOfTheCutinsWords() {
    Ref<SceneObject> speaker;
    for (const char* part : {"Chara", "TextFrame"}) {
      for (const char* side : {"storyLeft", "storyRight"}) {
        const Ref<SceneObject> shown = World::Find(side) ? World::Find(side)->FindById(part) : nullptr;
        if (!speaker && shown && shown->ActiveInHierarchy()) speaker = shown;
      }
    }
    if (!speaker) return;
    const Rect stands = Placement(*speaker).Bounds();
    for (const std::string cutin : {"CutinAttackChance", "CutinContinue"}) {
      Ref<SceneObject> shown = World::Find(cutin + "(Clone)");
      if (!shown) shown = World::Find(cutin);
      if (!shown || !shown->ActiveInHierarchy()) continue;
      // Once the words have landed.
      const Ref<SceneObject> words = shown->FindById("word");
      if (std::abs(words->LocalScale().x - 1) > 0.01f) continue;
      for (const Ref<SceneObject>& word : words->Children()) {
        if (!word->ActiveInHierarchy()) continue;
        const Rect box = Placement(*word).Bounds();
        EXPECT_TRUE(stands.Intersect(box).Empty())
            << cutin << ": " << box.min.x << "," << box.min.y << " " << box.max.x << "," << box.max.y << " under "
            << stands.min.x << "," << stands.min.y << " " << stands.max.x << "," << stands.max.y;
        if (!cutinsSeen.contains(cutin)) player.Shot("tutorial/dragon_chance", 0);
        cutinsSeen.insert(cutin);
      }
    }
  }
  std::set<std::string> cutinsSeen;

  // The tap practice and the boss battle, with the fairy's lines, until the page changes. Returns whether the fairy
  // cheered a win, whose moment it shoots.
  bool PlayTheBossBattle(const std::string& wonShotName) {
    bool practised = false;
    bool attackShot = false;
    bool wonShot = false;
    bool promptShot = false;
    int tries = 0;
    bool toldHowSoon = false;
    bool toldTooSoonToCount = false;
    // The lesson's blows each take the dragon's share that its script gives, whatever the tap: none may land under a
    // MISS, as one tapped too soon did.
    const bool newUser = TutorialManager::Kind() == TutorialKind::NewUser;
    bool tappedEarly = false;
    // The lesson's blows land whatever the taps, and the fairy says so, and that later battles follow the taps; the
    // dragon battle's own lesson follows them already and says nothing of the kind.
    bool toldEveryBlowLands = false;
    std::string missed;
    // The fairy tells of the rings herself: the battle's own hint stays away.
    bool hinted = false;
    for (float waited = 0; waited < 2 * LINE_LIMIT && PageManager::IsCurrentPage<HomeBossPage>(); waited += 0.05f) {
      const Ref<DragonBattleTutorialPracticePopup> practice = World::FindComponent<DragonBattleTutorialPracticePopup>();
      const Ref<HomeBossPage> page = World::FindComponent<HomeBossPage>();
      hinted = hinted || (page && page->ShowsMissHint());
      if (newUser && !practice && missed.empty()) {
        for (const Ref<Sprite>& mark : World::FindComponents<Sprite>()) {
          if (mark->SpriteName() == "hb_miss" && Sight::Shows(*mark->Object())) missed = mark->Object()->Path();
        }
      }
      if (StoryManager::IsShowRoot()) {
        ExpectTheSpeakerClearOfTheCutinsWords();
        ExpectTheDialogClearOfWhatItPointsAt();
        // Over the battle only the fairy's dialog speaks: her portrait stood on the hero.
        for (const char* side : {"storyLeft", "storyRight"}) {
          EXPECT_FALSE(World::Find(side)->FindById("Chara")->ActiveInHierarchy()) << "a portrait over the battle";
        }
        if (!wonShot && player.CanSee("ドラゴンをやっつけたよ")) player.Shot(wonShotName, 1);
        toldHowSoon = toldHowSoon || player.CanSee("秒早かった");
        if (!toldEveryBlowLands && player.CanSee("かならず命中")) player.Shot("tutorial/dragon_every_blow_lands", 0.5f);
        toldEveryBlowLands = toldEveryBlowLands || player.CanSee("かならず命中");
        if (player.CanSee("ドラゴンの卵")) {
          const Ref<ShieldCtrl> guard = World::FindComponent<ShieldCtrl>();
          EXPECT_FALSE(guard && guard->Object()->FindById("Shield")->ActiveInHierarchy())
              << "the guard's dome faded with the dragon's attack, before the egg";
        }
        wonShot = wonShot || player.CanSee("ドラゴンをやっつけたよ");
        if (!promptShot && player.CanSee("先制攻撃")) player.Shot("tutorial/dragon_first_strike", 0.5f);
        promptShot = promptShot || player.CanSee("先制攻撃");
        // The line before the practice is closed by a quick tap over the ring, down and up in one frame: it must
        // not reach the ring.
        if (player.CanSee("さあ、やってみよう")) {
          player.QuickTapAt({360, 640}).Wait(0.05f);
        } else {
          player.TapAt({360, 1000}).Wait(0.05f);
        }
      } else if (practice && !player.CanSee("hand") && tries == 0) {
        // A player who read the last line away taps again on the beat, for a next line, and then waits for it: that
        // tap counts for nothing, and the cursor says so at once; the ring that then runs out untapped is no try
        // either. It sets off again with no miss and no word of the fairy, the cursor saying why nothing counted.
        player.Sees("よーく見て…").Wait(0.6f).TapAt({360, 640}).Wait(0.1f);
        EXPECT_TRUE(player.CanSee("まだ！")) << "a tap that counts for nothing went without a word";
        player.Shot("tutorial/dragon_practice_too_soon", 0);
        player.WaitFor([&] { return player.CanSee("動き出す前のタップは数えません"); }, 5);
        toldTooSoonToCount = player.CanSee("動き出す前のタップは数えません");
        EXPECT_FALSE(player.CanSee("missCursor")) << "a tap that read a line away was judged a missed try";
        EXPECT_FALSE(StoryManager::IsShowRoot()) << "a tap that read a line away was judged a missed try";
        EXPECT_TRUE(player.CanSee("よーく見て…")) << "the ring that ran out untapped does not set off again";
        player.Shot("tutorial/dragon_practice_too_soon_again", 0);
        tries += 1;
      } else if (practice && !player.CanSee("hand") && tries == 1) {
        // The next try taps too soon: the mark under the miss says by how much, the fairy explains again, and the
        // next try counts as the first did.
        player.Wait(DragonBattleTutorialPracticePopup::LEAD_IN_TIME + 0.4f).TapAt({360, 640}).Wait(0.2f);
        EXPECT_FALSE(TutorialManager::Instance()->isSuccess);
        EXPECT_TRUE(player.CanSee("秒早い！")) << "the miss says which way the tap was out";
        player.Shot("tutorial/dragon_practice_early", 0);
        tries += 1;
      } else if (practice && !player.CanSee("hand")) {
        // The fairy's last line gone, the ring waits a moment for the player's eyes, then closes on the cursor in a
        // second: a player who taps as the two meet, 1.7 s after reading the line away, locks on.
        player.Shot("tutorial/dragon_practice_ready", 0.4f);
        player.Wait(DragonBattleTutorialPracticePopup::LEAD_IN_TIME + 0.55f - 0.4f)
            .Shot("tutorial/dragon_practice", 0.35f)
            .TapAt({360, 640});
        player.Wait(0.2f);
        EXPECT_TRUE(TutorialManager::Instance()->isSuccess) << "a tap as the ring meets the cursor is a miss";
        player.Wait(0.3f);
        practised = true;
      } else if (page && page->IsTargetWindowOpen() && !page->InHitTime() && !tappedEarly) {
        // The first ring of the lesson's battle is tapped too soon: in the new player's lesson it lands all the same,
        // in the dragon battle's own it is missed, and the fairy's words stand for the battle's hint.
        player.TapAt({360, 640}).Wait(0.05f);
        tappedEarly = true;
      } else if (page && (page->CanStartAttackTap() || page->InHitTime())) {
        if (page->InHitTime() && !attackShot) player.Shot("tutorial/dragon_target", 0);
        attackShot = attackShot || page->InHitTime();
        player.TapAt({360, 640}).Wait(0.05f);
      } else {
        player.Wait(0.05f);
      }
    }
    EXPECT_TRUE(practised);
    EXPECT_TRUE(toldHowSoon) << "the fairy says how the tap missed";
    EXPECT_TRUE(toldTooSoonToCount) << "the cursor says why a tap before the ring was no tap";
    EXPECT_TRUE(tappedEarly);
    EXPECT_EQ(newUser, toldEveryBlowLands) << "the lesson says whether its blows follow the taps";
    EXPECT_EQ(missed, "") << "a blow of the lesson that takes its whole share landed under a MISS";
    EXPECT_FALSE(hinted) << "the lesson's battle put up the rings' hint";
    if (wonShot) EXPECT_TRUE(cutinsSeen.contains("CutinAttackChance")) << "the fairy speaks over the chance's cut-in";
    return wonShot;
  }

  // The speaker stands clear of every label shown that holds one of these texts.
  void ExpectTheGuideClearOf(const std::vector<std::string>& texts) {
    const Rect guide = Placement(*player.Find("Chara")).Bounds();
    const auto isSpoken = [](const SceneObject& object) {
      return std::ranges::any_of(std::array{"storyLeft", "storyRight"}, [&](const char* side) {
        const Ref<SceneObject> viewer = World::Find(side);
        return viewer && object.IsWithin(*viewer);
      });
    };
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!Sight::Shows(*label->Object()) || isSpoken(*label->Object())) continue;
      for (const std::string& text : texts) {
        if (label->PlainText().find(text) == std::string::npos) continue;
        EXPECT_TRUE(guide.Intersect(Placement(*label->Object()).Bounds()).Empty()) << "the speaker covers " << text;
      }
    }
  }

  // The pointing arrow's tip lies on the pointed control, and the arrow's body, across its width, on none of the others
  // named.
  void ExpectTheArrowOnlyOn(const char* pointed, const std::vector<const char*>& others) {
    std::vector<Ref<SceneObject>> found;
    for (const char* name : others) {
      // A root stands for its button.
      Ref<SceneObject> other = World::Find(name);
      if (other && other->FindById("Button")) other = other->FindById("Button");
      found.push_back(other);
    }
    ExpectTheArrowOnlyOn(player.Find(pointed), found);
  }
  void ExpectTheArrowOnlyOn(const Ref<SceneObject>& pointed, const std::vector<Ref<SceneObject>>& others) {
    const Ref<TutorialBlock> block = World::FindComponent<TutorialBlock>();
    ASSERT_TRUE(block && Sight::Shows(*block->Arrow));
    const Ref<Sprite> art = block->Arrow->GetInChildren<Sprite>();
    ASSERT_TRUE(art);
    // The art hangs 56 below the arrow's place and its tip 104 below it, along the arrow's axis, 96 wide, at its full
    // size; a smaller arrow shrinks all three.
    const float scale = block->Arrow->LocalScale().x;
    const Vec2 origin = Placement(*block->Arrow).Bounds().Center();
    // The art bobs along the arrow's axis, so only its direction is read from where it stands.
    const Vec2 along = glm::normalize(Placement(*art->Object()).Bounds().Center() - origin);
    const Vec2 across{-along.y, along.x};
    const Vec2 tip = origin + along * 104.0f * scale;
    EXPECT_TRUE(Placement(*pointed).Bounds().Contains(tip))
        << "the arrow's tip " << tip.x << "," << tip.y << " off " << Placement(*pointed).Bounds().min.x << ","
        << Placement(*pointed).Bounds().min.y << " " << Placement(*pointed).Bounds().max.x << ","
        << Placement(*pointed).Bounds().max.y;
    for (const Ref<SceneObject>& other : others) {
      if (!other || !Sight::Shows(*other)) continue;
      const Rect box = Placement(*other).Bounds();
      for (float length : {20.0f, 50.0f, 80.0f}) {
        for (float side : {-28.0f, 0.0f, 28.0f}) {
          EXPECT_FALSE(box.Contains(origin + (along * length + across * side) * scale))
              << "the arrow lies on " << other->Name() << " at " << length << ", " << side;
        }
      }
    }
  }

  // The uses left that the skill's button in the list says.
  std::string UsesShownFor(const std::string& skill) {
    return player.Find(Target("LabelNumUsageCount").Beside(skill))->Get<Label>()->PlainText();
  }

  // The skill item that the tutorial waits for.
  static Ref<SceneObject> PointedSkill() {
    for (const Ref<TutorialSetting>& mark : World::FindComponents<TutorialSetting>()) {
      if (mark->ActionType == TutorialActionType::InvokeSkill && Sight::Shows(*mark->Object())) return mark->Object();
    }
    return nullptr;
  }

  // While the guide names a guild's front row, the row is lit on the battle screen, and the words beside it cover no
  // face of either row.
  // The words of a lesson's step lie on no face, no gauge and no button of the battle behind: they covered the
  // player's AP, half the HP and the attack buttons.
  void ExpectTheRowLitAndClear(const char* light, const char* words, const char* side) {
    const Rect lit = Placement(*World::Find(light)).Bounds();
    const Rect box = Placement(*World::Find(words)).Bounds();
    for (const char* row : {"Player", "Enemy"}) {
      for (int i = 0; i < 5; ++i) {
        const Rect face = Placement(*World::Find(fmt::format("{}{}", row, i))->FindById("Face")).Bounds();
        EXPECT_TRUE(box.Intersect(face).Empty()) << words << " covers " << row << i;
        if (std::string_view(row) == side) EXPECT_TRUE(lit.Contains(face.Center())) << light << " misses " << row << i;
      }
    }
    const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
    for (const Ref<Bar>& gauge : page->GetAllInChildren<Bar>()) {
      if (!Sight::Shows(*gauge->Object())) continue;
      EXPECT_TRUE(box.Intersect(Placement(*gauge->Object()).VisibleBounds()).Empty())
          << words << " covers the gauge " << gauge->Object()->Path();
    }
    for (const Ref<Button>& button : page->GetAllInChildren<Button>()) {
      if (!Sight::Shows(*button->Object())) continue;
      const Rect shown = Placement(*button->Object()).VisibleBounds();
      if (shown.Size().x >= 720 * 0.9f) continue;
      EXPECT_TRUE(box.Intersect(shown).Empty()) << words << " covers the button " << button->Object()->Path();
    }
  }

  // A lesson's light stands on the battle's own controls that its words name.
  void ExpectLitOn(const char* light, const std::vector<const char*>& named) {
    const Rect lit = Placement(*World::Find(light)).Bounds();
    for (const char* name : named) {
      EXPECT_TRUE(lit.Contains(Placement(*World::Find(name)).Bounds().Center())) << light << " misses " << name;
    }
  }

  // A light that holds each named object whole, and stands within the screen.
  void ExpectLitWhole(const char* light, const std::vector<const char*>& named) {
    const Rect lit = Placement(*World::Find(light)).Bounds();
    EXPECT_TRUE(lit.min.x >= 0 && lit.max.x <= 720) << light << " from " << lit.min.x << " to " << lit.max.x;
    for (const char* name : named) {
      const Rect shown = Placement(*World::Find(name)).Bounds();
      EXPECT_TRUE(lit.Contains(shown.min) && lit.Contains(shown.max))
          << light << " (" << lit.min.x << ".." << lit.max.x << ", " << lit.min.y << ".." << lit.max.y << ") cuts "
          << name << " (" << shown.min.x << ".." << shown.max.x << ", " << shown.min.y << ".." << shown.max.y << ")";
    }
  }

  // And its ring lies clear of the figures beside what it lights, which it cut through: of each digit drawn.
  void ExpectLightClearOf(const char* light, const std::vector<const char*>& figures) {
    const Rect lit = Placement(*World::Find(light)).Bounds();
    for (const char* figure : figures) {
      int digits = 0;
      for (const Ref<Sprite>& digit : World::Find(figure)->GetAllInChildren<Sprite>()) {
        const Rect shown = Placement(*digit->Object()).Bounds();
        if (shown.Empty()) continue;
        ++digits;
        EXPECT_TRUE(lit.Intersect(shown).Empty()) << light << " cuts " << figure;
      }
      EXPECT_GT(digits, 0) << figure;
    }
  }

  // The scripted guild battle, from its first cut-in to the result page.
  // With `tapsAtOnce`, the player taps the skill that the guide names as soon as her line begins.
  // The score that the header has counted up to, once it has.
  std::int64_t ShownScore() {
    const Ref<SceneObject> points = World::Find("AsyncPlayerBP");
    const std::int64_t goal = points->Get<AsyncChanger>()->ValueLong();
    player.WaitFor([&] { return points->Get<SpriteLabel>()->Text() == Extentions::ToCommaString(goal); }, 10);
    return goal;
  }

  // The newest blow's row of the log tells the damage on the screen, and the score has risen by just that much since
  // `score`, which then reads the new score.
  void ExpectTheLastBlowToMoveTheScore(std::int64_t& score) {
    const std::string told = GuildDataManager::Instance()->BattleLogs.back()->ShortText;
    ASSERT_TRUE(told.starts_with("敵前衛に合計")) << told;
    EXPECT_TRUE(std::ranges::any_of(World::FindComponents<Label>(),
                                    [&](const Ref<Label>& label) {
                                      return label->PlainText().find(told) != std::string::npos &&
                                             Sight::Shows(*label->Object());
                                    }))
        << told << " is not in the log";
    std::string digits;
    for (const char c : told.substr(std::string_view("敵前衛に合計").size())) {
      if (c == ',') continue;
      if (c < '0' || c > '9') break;
      digits += c;
    }
    const std::int64_t now = ShownScore();
    EXPECT_EQ(now - score, std::stoll(digits)) << told;
    score = now;
  }

  // The lesson's loss time beside its marker, on the attack button's combo window and in the skills' banner, all
  // alike.
  // The seconds left, read from 「あとm:ss」.
  static int ClockLeft() {
    const std::string header = World::Find("TimeLossTimeAhead")->Get<Label>()->PlainText();
    EXPECT_EQ(World::Find("AssaultButton")->Find("Frame/ComboInfo/Time/Time")->Get<Label>()->PlainText(), header);
    int minutes = -1, seconds = -1;
    EXPECT_EQ(std::sscanf(header.c_str(), "あと%d:%d", &minutes, &seconds), 2) << header;
    EXPECT_EQ(header, Format("あと{0}:{1:00}", minutes, seconds));
    return minutes * 60 + seconds;
  }

  void PlayTheGuildBattle(bool tapsAtOnce = false) {
    ReadUntil([] { return Shows("TutorialCutinA"); }, "the first cut-in");
    player.Shot("tutorial/cutin_guilds", 0.6f);
    ExpectTheRowLitAndClear("oursLight", "oursBox", "Player");
    ExpectLightClearOf("oursLight", {"HpValue", "ApValue"});
    ReadUntil([] { return InSight("theirsWords"); }, "the other guild's row");
    player.Shot("tutorial/cutin_their_guild", 0.6f);
    ExpectTheRowLitAndClear("theirsLight", "theirsBox", "Enemy");
    ReadUntil([] { return InSight("rowsWords"); }, "both guilds' rows");
    player.Shot("tutorial/cutin_rows", 0.6f);
    ExpectTheRowLitAndClear("rowsLight", "rowsBox", "Enemy");
    ExpectLightClearOf("rowsLightOurs", {"HpValue", "ApValue"});
    ReadUntil([] { return Shows("TutorialCutinB"); }, "the second cut-in");
    player.Shot("tutorial/cutin_points", 1.2f);
    // While the guide speaks of the gauge, the real one at the top is lit.
    ReadUntil([] { return Shows("gaugeLight"); }, "the gauge's light");
    player.Shot("tutorial/cutin_gauge", 0.6f);
    ExpectLitOn("gaugeLight", {"PlayerBPGauge", "EnemyBPGauge"});
    ExpectLightClearOf("gaugeLight", {"AsyncPlayerBP", "AsyncEnemyBP"});
    // The battle opens in its loss time, and the guide says why the header says so.
    ReadUntil([this] { return player.CanSee("今はバトル最後の"); }, "the loss time's line");
    player.Shot("tutorial/loss_time_line", 0.5f);
    ReadUntil([] { return World::Find("AssaultButton") && !StoryManager::IsShowRoot(); }, "the attack button");
    player.Shot("tutorial/attack_pointed", 0.3f);
    ExpectTheArrowOnlyOn("AssaultButton", {"PlayerButtonRoot", "PlayerDragonActive", "MagicButton"});
    EXPECT_FALSE(SkillListShown()) << "the skill list opens with the attack button";
    EXPECT_TRUE(player.CanTap("AssaultButton"));
    EXPECT_FALSE(player.CanTap("ドラブレ")) << "only the pointed control takes a tap";
    std::int64_t score = ShownScore();
    EXPECT_EQ(score, TutorialManager::FIRST_PLAYER_BP_VALUE);
    // The loss time counts down while the player acts: the guide's words from when the battle opened took none of it.
    const int clockAtFirst = ClockLeft();
    EXPECT_GE(clockAtFirst, 299) << "the loss time ran while the guide spoke";
    EXPECT_LE(clockAtFirst, 300);
    player.Tap("AssaultButton");
    const Rec<Skill> skill = User::TutorialSKill();
    ASSERT_TRUE(skill);
    if (tapsAtOnce) {
      // Before her words are all out: the tap chooses the skill and closes the line with it, leaving no tap owed.
      player.WaitFor([&] { return StoryManager::IsShowRoot() && player.CanTap(skill->Label); }, 5);
      player.Tap(skill->Label).WaitFor([] { return !StoryManager::IsShowRoot(); }, 1);
    } else {
      // While the guide asks for the skill, she stands clear of it.
      ReadUntil([this] { return player.CanSee("を選択してください"); }, "the skill's line");
      player.Shot("tutorial/skill_line", 0.5f);
      ExpectTheGuideClearOf({skill->Label});
      // The skill that the line names is pointed at while the line stands, and the tap on it chooses it: the player
      // does what the guide says without reading the words away first.
      ASSERT_TRUE(StoryManager::IsShowRoot());
      ASSERT_TRUE(player.CanTap(skill->Label)) << "the skill named by the guide's line takes the tap";
      ExpectTheArrowOnlyOn(PointedSkill(), {player.Find("たたかう")->Parent()});
      // The lesson's skill counts the two uses it has before the first.
      EXPECT_EQ(UsesShownFor(skill->Label), "2");
      player.Tap(skill->Label).WaitFor([] { return !StoryManager::IsShowRoot(); }, 1);
    }
    EXPECT_FALSE(SkillListShown()) << "the tap chose the skill, and the list made way for its attack";
    // The lesson's action plays whole: no band offers to skip it.
    player.WaitFor([] { return BattleEffectCtrl::Find() && BattleEffectCtrl::Find()->IsActionPlaying(); }, 10);
    EXPECT_FALSE(player.CanSee("タップでスキップ ▶▶")) << "the lesson's action says that a tap skips it";
    ReadUntil([] { return Shows("TutorialCutinC"); }, "the combo cut-in");
    // The attack stands in the battle's log, as a member's does.
    EXPECT_TRUE(player.CanSee("敵前衛に合計58,000のダメージ！")) << "the log holds nothing of the player's attack";
    ExpectTheLastBlowToMoveTheScore(score);
    EXPECT_FALSE(World::Find("DamagePlayerSkill(Clone)")) << "the damage count has risen away";
    player.Shot("tutorial/cutin_combo", 0.6f);
    ExpectLitOn("comboLight", {"AssaultButton"});
    // The allies whose turns the guide names are the real front row, lit, and the box stands clear of their faces.
    ExpectLitOn("alliesLight", {"Player0", "Player1", "Player2", "Player3", "Player4"});
    {
      Ref<SceneObject> cutin = World::Find("TutorialCutinC(Clone)");
      if (!cutin) cutin = World::Find("TutorialCutinC");
      const Rect box = Placement(*cutin->FindById("frame")).Bounds();
      for (int i = 0; i < 5; ++i) {
        const Rect face = Placement(*World::Find(fmt::format("Player{}", i))->FindById("Face")).Bounds();
        EXPECT_TRUE(box.Intersect(face).Empty()) << "the combo's box covers Player" << i;
      }
    }
    // The guide's line stays open while the button waits.
    ReadUntil([this] { return player.CanTap("ドラブレ"); }, "the dragon break button");
    {
      // The arrow's tip lies on the small button, and its body on none of the faces of the row above it, nor on the
      // attack button below: it came down over the first face.
      Ref<SceneObject> button = player.Find("ドラブレ");
      while (button && !button->Get<TouchArea>()) button = button->Parent();
      std::vector<Ref<SceneObject>> around{World::Find("AssaultButton"), World::Find("PlayerHpValue")};
      for (int i = 0; i < 5; ++i) around.push_back(World::Find(fmt::format("Player{}", i))->FindById("Face"));
      ExpectTheArrowOnlyOn(button, around);
    }
    // The open line stands above the sheet, as bright as its speaker, and the pointed button above the line.
    const auto order = [](const Ref<SceneObject>& object) { return Placement(*object).Order(); };
    EXPECT_LT(order(World::Find("Block")), order(World::Find("TextFrame")));
    EXPECT_LT(order(World::Find("Chara")), order(player.Find("ドラブレ")));
    player.Shot("tutorial/dragon_break_button", 0.3f);
    // The line over the button shows its ▼, and a tap on its words moves it on, as on any other line: it goes, and
    // the arrow still points at the button, which still waits for its tap; a tap off the button now says so.
    player.WaitFor([] { return !LineWithItsArrow().empty(); });
    for (const char* side : {"storyLeft", "storyRight"}) {
      const Ref<SceneObject> arrow = World::Find(side)->FindById("TapAlert");
      if (arrow->ActiveInHierarchy())
        player.TapAt(Placement(*World::Find(side)->FindById("TextFrame")).Bounds().Center());
    }
    player.WaitFor([] { return !StoryManager::IsShowRoot(); }, 2);
    EXPECT_TRUE(player.CanTap("ドラブレ"));
    player.TapAt({360, 200}).Sees("矢印のところをタップしよう").Shot("tutorial/line_read_over_the_button", 0.1f);
    ExpectTheHintClearOfTheButtons(player.Find("ドラブレ"));
    ExpectTheHintClearOfWordsAndFaces(player.Find("ドラブレ"));
    player.Tap("ドラブレ");
    // While the guide names the dragon break, she leaves its button and the fairy's warning under it in view.
    ReadUntil([this] { return player.CanSee("を使いましょう"); }, "the dragon break's line");
    player.Shot("tutorial/dragon_break_line", 0.8f);
    ExpectTheGuideClearOf({"発動する", "一つしか使えない"});
    ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("InvokeDragonSkill"); }, "the dragon break");
    player.Shot("tutorial/dragon_break_pointed", 0.3f);
    // A tap off it says where the tap is wanted, over neither the break's words nor its dragon.
    player.TapAt({360, 1200}).Sees("矢印のところをタップしよう").Shot("tutorial/tap_off_the_dragon_break", 0.1f);
    ExpectTheHintClearOfTheButtons(player.Find("InvokeDragonSkill"));
    ExpectTheHintClearOfWordsAndFaces(player.Find("InvokeDragonSkill"), World::FindComponent<BasePopup>()->Object());
    // The arrow points at 発動する and lies neither on the break's description above it nor on its name.
    ExpectTheArrowOnlyOn("InvokeDragonSkill", {"DragonSkillDetailSprite", "DragonSkillNameLabel"});
    player.Tap("InvokeDragonSkill");
    ReadUntil([] { return Shows("TutorialCutinD"); }, "the last cut-in");
    player.Shot("tutorial/cutin_dragon_break", 1.2f);
    ExpectLitOn("breakLight", {"PlayerDragonPrepareBadge"});
    // The ring holds the readied break whole, its dragon, name and wait, where it ran through the name and the wait.
    ExpectLitWhole("breakLight", {"PlayerDragonActive", "PlayerDragonName", "PlayerDragonTimeLabel"});
    // The readied dragon break shows its dragon and how long it waits, in place of the button.
    EXPECT_FALSE(InSight("PlayerButtonRoot"));
    EXPECT_TRUE(InSight("PlayerDragonPrepareBadge"));
    EXPECT_NE(World::Find("PlayerDragonTimeLabel")->Get<Label>()->PlainText(), "0:00");
    // The band of the break's cut-in runs from the screen's one edge to the other, where it stood 20 px in from the
    // left and ran off the right.
    Ref<Sprite> band;
    ReadUntil(
        [&] {
          for (const Ref<Sprite>& art : World::FindComponents<Sprite>()) {
            if (art->SpriteName().starts_with("bfx_dragon_band_") && art->Object()->ActiveInHierarchy()) band = art;
          }
          return static_cast<bool>(band);
        },
        "the dragon break's cut-in");
    const Rect spans = Placement(*band->Object()).Bounds();
    EXPECT_NEAR(spans.min.x, 0, 1) << "the break's band from " << spans.min.x << " to " << spans.max.x;
    EXPECT_NEAR(spans.max.x, 720, 1) << "the break's band from " << spans.min.x << " to " << spans.max.x;
    // And the dragon's picture, once it has come in, covers the band from edge to edge as it drifts on: drifting, it
    // left a strip of the stage at the left and ran off the right.
    const Rect window = Placement(*band->Object()->Parent()->FindDeep("DragonWindow")).Bounds();
    EXPECT_TRUE(window.min.x <= 0.5f && window.max.x >= 719.5f) << window.min.x << " to " << window.max.x;
    const Ref<SceneObject> picture = band->Object()->Parent()->FindDeep("Texture");
    bool landed = false;
    float leastRight = 720, mostLeft = 0;
    player.WaitFor(
        [&] {
          if (!band || !band->Object()->ActiveInHierarchy() || !picture) return true;
          const Rect shown = Placement(*picture).Bounds();
          landed |= shown.max.x >= 719;
          if (landed) mostLeft = std::max(mostLeft, shown.min.x), leastRight = std::min(leastRight, shown.max.x);
          return false;
        },
        10);
    EXPECT_TRUE(landed);
    EXPECT_LE(mostLeft, 0) << "the dragon's picture leaves the left edge bare: it drifts to " << mostLeft;
    EXPECT_GE(leastRight, 720) << "the dragon's picture leaves the right edge bare: it ends at " << leastRight;
    // The combo that the guide calls grown by the dragon break has grown.
    ReadUntil([this] { return player.CanSee("増えたコンボで"); }, "the dragon break's line");
    EXPECT_GT(World::Find("AssaultButton")->GetInChildren<BattleComboCtrl>()->EndComboNum(),
              TutorialManager::FIRST_SKILL_COMBO_NUM);
    player.Shot("tutorial/combo_grown", 0.3f);
    ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("AssaultButton"); }, "the second attack");
    player.Shot("tutorial/second_attack_pointed", 0.3f);
    EXPECT_TRUE(player.CanSee("のファイアブレスLv.1が発動！")) << "the log holds nothing of the dragon break";
    // The running break's name keeps a gap before the gauges' HP: it ran into it.
    EXPECT_LT(Placement(*World::Find("PlayerDragonName")).Bounds().max.x + 8,
              Placement(*player.Find(Target("HP").In("Gauges"))).Bounds().min.x);
    // The breath that the break's window promised has burnt the enemy front.
    ExpectTheLastBlowToMoveTheScore(score);
    EXPECT_LT(ClockLeft(), clockAtFirst) << "the loss time stands still";
    // The running break's countdown and badge stand where the first attack's arrow came down.
    EXPECT_TRUE(InSight("PlayerDragonReactionBadge"));
    ExpectTheArrowOnlyOn("AssaultButton", {"PlayerButtonRoot", "PlayerDragonActive", "MagicButton", "PlayerDragonName",
                                           "PlayerDragonTimeLabel", "PlayerDragonReactionBadge", "PlayerHpValue"});
    // A tap off the button, on the empty log, says where the tap is wanted, over none of the buttons around.
    player.TapAt({360, 200}).Sees("矢印のところをタップしよう").Shot("tutorial/tap_off_the_attack", 0.1f);
    ExpectTheHintClearOfTheButtons(World::Find("AssaultButton"));
    player.Tap("AssaultButton");
    ReadUntil([&] { return !StoryManager::IsShowRoot() && player.CanTap(skill->Label); }, "the second skill");
    // A tap on another skill chooses nothing, and the screen says where the tap is wanted, by the arrow and clear of
    // the pointed skill; then that skill still takes the tap.
    EXPECT_FALSE(player.CanSee("矢印のところをタップしよう"));
    player.TapAt(Placement(*player.Find("たたかう")).Bounds().Center()).Wait(0.4f);
    player.Sees("矢印のところをタップしよう").Shot("tutorial/tap_off_the_guide", 0.1f);
    EXPECT_TRUE(SkillListShown()) << "the tap off the guide chose a skill";
    EXPECT_EQ(UsesShownFor(skill->Label), "1") << "the first use is not counted";
    const Rect hint = Placement(*World::Find("tutorialHint")).Bounds();
    EXPECT_TRUE(hint.Intersect(Placement(*PointedSkill()).Bounds()).Empty()) << "the hint covers the pointed skill";
    ExpectTheHintClearOfTheButtons(PointedSkill());
    const Rect screen{{0, 0}, {720, 1280}};
    EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max)) << "the hint runs off the screen";
    const int left = ClockLeft();
    EXPECT_EQ(player.Find("comboInfoLabel")->Get<Label>()->PlainText(),
              Format("{0}分{1:00}秒以内に攻撃でコンボ発生！", left / 60, left % 60))
        << "the skills' banner counts another time";
    player.Tap(skill->Label);
    EXPECT_FALSE(player.CanSee("矢印のところをタップしよう")) << "the hint outlives its wait";
    // The fairy cheers while the header counts up to the win.
    player.WaitFor([] { return StoryManager::IsShowRoot(); }, 30).Shot("tutorial/battle_won", 2);
    // The header has counted up to the scripted win, and the player has spent the skill's AP twice.
    const auto shown = [](const char* id) { return World::Find(id)->Get<SpriteLabel>()->Text(); };
    EXPECT_EQ(shown("AsyncPlayerBP"), "659,923");
    ExpectTheLastBlowToMoveTheScore(score);
    // The battle's time is over, as the guide says.
    EXPECT_EQ(ClockLeft(), 0);
    EXPECT_EQ(shown("AsyncEnemyBP"), "613,291");
    EXPECT_EQ(PageManager::GetCurrentPageObject()->FindById("PlayerApValue")->Get<AsyncChanger>()->ValueInt(),
              100 - 2 * skill->Ap);
    EXPECT_EQ(PageManager::GetCurrentPageObject()->FindById("Gauges")->FindById("ApValue")->Get<SpriteLabel>()->Text(),
              fmt::format("{}/100", 100 - 2 * skill->Ap))
        << "the footer's gauge shows the AP of both attacks";
    EXPECT_FALSE(InSight("PlayerButtonRoot")) << "the running dragon break keeps the button's place";
    EXPECT_TRUE(InSight("PlayerDragonReactionBadge"));
    ReadUntilPage(ScreenOf<TutorialResultPage>::PATH);
    EXPECT_EQ(Progress(), TutorialProgress::BattleEnd);
  }

  // The result's lines and its prompt, which reports the tutorial as played and leads to the choice of a guild.
  void PassTheResult() {
    ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("次へ"); }, "the result's prompt");
    // The battle's most valuable card goes by its own name, as the player's goes by theirs.
    player.Sees(Card::Find(TutorialManager::MVP_BACK_CARD_ID)->Label);
    player.Shot("tutorial/result", 0.5f).Tap("次へ");
    ReadUntilPage(ScreenOf<TutorialGuildPage>::PATH);
  }

  // The end page's lines, the notification question and the prompt, which leads home for good.
  void FinishAtTheEndPage(bool withDragonBattle = false) {
    ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
    // The guild button that the guide names stands at the lower right while she names it.
    ReadUntil([this] { return player.CanSee("右下の") || player.CanTap("tutorialButtonRoot"); }, "the guild button");
    if (player.CanSee("右下の")) {
      player.Shot("tutorial/guild_button_named", 0.8f);
      // The button stands at the lower right, in view above the guide's dialog.
      const Rect dialog = Placement(*World::Find("storyLeft")->FindById("TextFrame")).Bounds();
      const auto labels = World::FindComponents<Label>();
      EXPECT_TRUE(std::ranges::any_of(labels, [&](const Ref<Label>& label) {
        if (label->PlainText() != "ギルド" || !Sight::Shows(*label->Object())) return false;
        const Rect box = Placement(*label->Object()).Bounds();
        return box.min.x > 540 && box.max.y < 200 && box.Intersect(dialog).Empty();
      })) << "no guild button in view at the lower right";
    }
    ReadUntil([this] { return player.CanTap("tutorialButtonRoot"); }, "the notification question");
    player.Shot("tutorial/notifications", 0.5f).Tap("tutorialButtonRoot");
    ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("はじめる"); }, "the end page's prompt");
    player.Shot("tutorial/guild_ready", 0.3f).Tap("はじめる");
    ReadUntilPage(ScreenOf<HomeQuestPage>::PATH);
    // The levels that the tutorial brought are celebrated in view, with the level reached, once the page stands.
    if (User::Me()->Level > 1) {
      const std::string reached = fmt::format("Lv{}", User::Me()->Level);
      player.WaitFor([&] {
        return std::ranges::any_of(World::FindComponents<Label>(), [&](const Ref<Label>& label) {
          return label->PlainText() == reached && Sight::Shows(*label->Object());
        });
      });
      player.Shot("tutorial/home_level_up_cutin", 0.2f);
    }
    player.Shot("tutorial/home_at_last", 1);
    // The guide counts the points of every level that the tutorial brought, as many as the unit page shows.
    if (User::Me()->Level > 1) {
      player.Sees(fmt::format("ふりわけPを{}獲得", User::Me()->UpCost)).Shot("tutorial/home_level_up", 0.3f);
      EXPECT_EQ(User::Me()->UpCost, 3 * (User::Me()->Level - 1));
    }
    EXPECT_EQ(server.Count("init/setting_for_tutorial_finish2"), 1);
    player.WaitFor([] { return !TutorialManager::NowTutorial(); });
    EXPECT_EQ(server.Last("init/setting_for_tutorial_finish2").Flag("is_dragon_battle"), withDragonBattle);
    EXPECT_FALSE(Newcomer()["tutorial_finished_at"].IsNull());
    // What the fairy's lines promised: the egg's dragon once a dragon was beaten, and a dragon in the present box.
    EXPECT_EQ(server["user_beasts"].Count({{"user_id", Newcomer().Id()}, {"beast_id", 30007}}),
              withDragonBattle ? 1 : 0);
    EXPECT_EQ(server["presents"].Count({{"user_id", Newcomer().Id()}, {"beast_id", 40133}}), 1);
  }
  // Once the counters have run, the header shows what the server holds and what the field gained since, nothing twice.
  void ExpectTheHeaderToCountWhatTheServerHolds() {
    player.Wait(3);
    const auto held = [&](Item::Types type) {
      const server::Row* row =
          server["user_items"].FindBy({{"user_id", Newcomer().Id()}, {"item_id", static_cast<int>(type)}});
      return row ? (*row)["amount"].Int() : 0;
    };
    const auto shown = [&](const char* label) {
      std::string text = player.Find(label)->Get<Label>()->PlainText();
      std::erase(text, ',');
      return std::stoll(text);
    };
    EXPECT_EQ(shown("pennyLabel"), held(Item::Types::Penny) + Setting::Home::SavedPenny());
    EXPECT_EQ(shown("gachaPLabel"), held(Item::Types::Gachap) + Setting::Home::SavedGachaP());
    // Gems show beside them, and a new player holds enough for a first ten draws of the rare gacha.
    EXPECT_EQ(shown("jewelLabel"), held(Item::Types::Jewel));
    EXPECT_GE(held(Item::Types::Jewel), server["gachas"].At(2)["pay_amount"].Int());
  }
  // What the guilds recommended to a beginner ask, the beginner has; and each card's tags stand inside it.
  void ExpectTheRecommendedGuildsToTakeANewPlayer() {
    const auto cards = World::FindComponents<GuildSearchCard>();
    ASSERT_FALSE(cards.empty());
    for (const Ref<GuildSearchCard>& card : cards) {
      const Ref<SceneObject> object = card->Object();
      const std::string name = object->FindById("GuildName")->Get<Label>()->PlainText();
      const server::Row& guild = server["guilds"].AtBy({{"label", name}});
      const server::Row& search = server["guild_searches"].AtBy({{"guild_id", guild.Id()}});
      const server::Row& needed = server["needed_atk_dfn_sums"].At(search["needed_atk_dfn_sum_id"].Int());
      EXPECT_LE(needed["atk_dfn_sum_from"].Int(), Newcomer()["atk_dfn_sum"].Int()) << name;
      const Rect panel = Placement(*object->FindById("bGSprite")).Bounds();
      for (const char* tag : {"firstMoodLabel", "secondMoodLabel"}) {
        const Rect plate = Placement(*object->FindById(tag)->Parent()).Bounds();
        EXPECT_LE(plate.max.x, panel.max.x - 12) << name << " " << tag;
      }
    }
  }
  // Back to an idle home page: past a screen's first explanation, by the footer's home button on a page that shows
  // it, else the back key. The way is the page's, not the moment's: a page that has come shows its footer or not,
  // and its home button is waited for until it takes taps.
  void BackHome(const std::string& from) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      player.Wait(1);
      const bool popup = PopupManager::IsPopupShowing();
      if (!popup && PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading()) return;
      if (PageManager::IsLoading()) continue;
      if (player.CanTap("閉じる")) {
        player.Tap("閉じる");
      } else if (StoryManager::IsShowRoot()) {
        ReadALineOverTheField();
      } else if (!popup && player.CanSee("ホーム")) {
        player.WaitFor([&] { return player.CanTap("ホーム"); }).Tap("ホーム");
      } else {
        player.Back();
      }
    }
    ADD_FAILURE() << "no way home from " << from << ", on " << PageManager::CurrentPageName();
  }

  // After the tutorial the new player plays as any player: hunts to the next level, with the rookie bonus counting
  // down from its end, and opens every footer and menu page, each with its pictures (a picture that is missing is
  // logged, and a logged error fails the test).
  void PlayAsAWholePlayer() {
    player.Sees("ルーキー応援中");
    EXPECT_TRUE(player.CanSee("30日") || player.CanSee("29日")) << "a rookie is helped for 30 days from the end";

    const int level = User::Me()->Level;
    for (float hunted = 0; hunted < LINE_LIMIT && User::Me()->Level == level; hunted += 0.4f) {
      if (Field() && !Field()->IsUIActionBlock()) {
        for (const Ref<HomeMonsterCtrl>& slime : Slimes()) {
          if (!slime->IsDamaged()) {
            player.TapAt(PointOf(slime));
            break;
          }
        }
      }
      player.Wait(0.4f);
    }
    EXPECT_GT(User::Me()->Level, level) << "the hunt's experience reached the server";
    player.Sees(fmt::format("Lv{}", User::Me()->Level)).Shot("tutorial/first_level_up", 0.8f);
    BackHome("the level up");

    // The dragon that the fairy brought waits in the present box, and is the player's once taken out of it.
    // The menu button counts the presents waiting.
    const auto badgeShown = [] {
      const Ref<SceneObject> badge = World::Find("menuBadge");
      return badge && Sight::Shows(*badge);
    };
    player.WaitFor(badgeShown);
    EXPECT_EQ(World::Find("menuBadge")->FindById("NumLabel")->Get<Label>()->PlainText(),
              std::to_string(User::Me()->PresentsCount));
    player.Tap("menuButton").WaitFor([] { return !World::FindComponents<HomeMenuPopup>().empty(); }).Wait(0.6f);
    player.Tap("プレゼント").Sees("チュートリアルクリアのプレゼントです。").Shot("tutorial/present_box");
    player.Tap("受け取る").Sees("btn_go_unit").Sees("プレゼントはありません。").Shot("tutorial/present_taken");
    EXPECT_EQ(server["presents"].Count({{"user_id", Newcomer().Id()}, {"beast_id", 40133}, {"deleted_at", nullptr}}),
              0);
    EXPECT_EQ(server["user_beasts"].Count({{"user_id", Newcomer().Id()}, {"beast_id", 40133}}), 1);
    EXPECT_EQ(std::ranges::count_if(UserBeast::Models().ToList(),
                                    [](const Rec<UserBeast>& dragon) { return dragon->BeastId == 40133; }),
              1);
    BackHome("the present box");
    player.Find("menuButton");
    player.WaitFor([&] { return !badgeShown(); });

    // The growth and deck pages lie behind the unit page.
    const std::vector<std::vector<const char*>> ways{
        {"ユニット"}, {"ユニット", "オーブ強化"}, {"ユニット", "デッキ編成"}, {"ガチャ"},
        {"ギルド"},   {"homeTalkButton"}};
    for (const std::vector<const char*>& way : ways) {
      for (const char* button : way) player.Tap(button).Wait(2.5f);
      player.Shot(std::string("tutorial/after_") + way.back(), 0);
      BackHome(way.back());
    }
    for (const char* entry : {"プロフィール", "プレゼント", "ショップ", "お知らせ", "キャンペーン", "交換所",
                              "フレンド", "ギルド検索", "スキル図鑑", "ヘルプ", "設定"}) {
      player.Tap("menuButton").WaitFor([] { return !World::FindComponents<HomeMenuPopup>().empty(); }).Wait(0.6f);
      player.Tap(entry).Wait(2.5f).Shot(std::string("tutorial/after_") + entry, 0);
      BackHome(entry);
    }
  }
};

// A system that has not granted the storage yet, and grants it when asked.
struct AskingSystem : RuntimePermissionManager {
  bool IsPermissionGranted(const std::string&) override { return isGranted; }
  void ShowPopup(const std::string& permission, OnAnswer onAnswer) override {
    isGranted = true;
    onAnswer(Answer::Granted, permission);
  }
  void OpenApplicationDetailsSettings() override {}

  bool isGranted = false;
};

// A fresh install: nothing downloaded yet, and the storage not granted.
class TutorialFreshInstallJourney : public TutorialPlayJourney {
 protected:
  TutorialFreshInstallJourney() { startsDownloaded = false; }
  void OnLaunched() override { RuntimePermissionManager::Use(std::make_unique<AskingSystem>()); }
};

// The first start registers the device, opens a session, asks for the storage and downloads before the opening.
TEST_F(TutorialFreshInstallJourney, ANewPlayerIsWokenShownTheArenaDrawsAndNamesThemselves) {
  player.Tap("startButton").Sees("データのダウンロードを行います。").Tap("決定");
  WaitForPage<TutorialPage>().Shot("tutorial/opening", 2.2f);
  const std::vector<std::string> calls = server.Paths();
  const auto at = [&](std::string_view path) { return std::ranges::find(calls, path) - calls.begin(); };
  const auto download =
      std::ranges::find_if(calls, [](const std::string& path) { return path.starts_with("asset_bundle/"); });
  ASSERT_NE(download, calls.end()) << "the first start downloads";
  EXPECT_LT(at("init/tutorial_start2"), at("init/session_reissue"));
  EXPECT_LT(at("init/session_reissue"), download - calls.begin());
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1);

  PlayFromTheOpening("ハル", true);
  EXPECT_EQ(Newcomer()["label"].Text(), "ハル");
  EXPECT_EQ(server.Last("init/register_user_label_and_invite_code").Field("label"), "ハル");
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the guide's greeting");
  player.Sees("「ハル」さん…ですね。").Shot("tutorial/name_confirmed", 0.5f);
  ReadUntilPage(ScreenOf<HomeQuestPage>::PATH).Shot("tutorial/home", 1);
  EXPECT_THAT(pages, ElementsAre(OPENING, ARENA, DRAW, NAME, TERMS, NAME, HOME));
}

// Dragon battles are off, so the home field leads straight to the guild battle.
TEST_F(TutorialPlayJourney, AQuitAfterTheNameComesBackToItWithoutTheOpening) {
  PlayToTheName("ナツ");
  player.Restart();
  const int sessions = server.Count("init/session_reissue");
  player.Tap("startButton");
  WaitForPage<UserRegisterPage>();
  EXPECT_GE(server.Count("init/reload"), 1);
  EXPECT_EQ(server.Count("init/session_reissue"), sessions + 1);
  EXPECT_EQ(std::ranges::count(pages, ScreenOf<TutorialPage>::PATH), 1) << "the opening is not played again";
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1) << "the opening is not played again";
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the guide's greeting");
  player.Sees("「ナツ」さん…ですね。").Shot("tutorial/name_again", 0.5f);
  EXPECT_EQ(World::FindComponent<Input>()->Value().Typed(), "ナツ") << "the page behind the greeting shows the name";
  player.Back().Sees("バックキーが使用できない画面です");
  EXPECT_TRUE(PageManager::IsCurrentPage<UserRegisterPage>());
}

// The guide's last lines before the name are tapped away at a player's steady beat, which goes on a moment as the
// name's page comes: those taps land where her words stood, on the terms' box, and leave it as it was. A tap once the
// page has stood ticks it.
TEST_F(TutorialPlayJourney, TapsMeantForTheGuidesLastLinesLeaveTheTermsAsTheyWere) {
  player.Tap("startButton");
  WaitForPage<TutorialPage>();
  PlayToTheFirstUnit();
  ReadUntil([this] { return player.CanSee("利用規約に同意する"); }, "the name's page");
  const Ref<SceneObject> box = World::Find("checkSprite");
  ASSERT_TRUE(box);
  const Vec2 at = Placement(*player.Find("利用規約に同意する")).Bounds().Center();
  for (int tap = 1; tap <= 4; ++tap) {
    player.TapAt(at).Wait(0.25f);
    EXPECT_FALSE(box->Get<Sprite>()->Enabled()) << "tap " << tap << " of the lines' beat ticked the terms";
  }
  player.Tap("利用規約に同意する");
  EXPECT_TRUE(box->Get<Sprite>()->Enabled()) << "a tap once the page stands";
}

// Dragon battles are off: from the field the tutorial goes on to the scripted guild battle, its result, a guild
// and home. A quit after joining the guild comes back to the end of the tutorial.
TEST_F(TutorialPlayJourney, SixteenSlimesTheGuildBattleAndAGuildLeadHome) {
  PlayToTheName("アキ");
  PlayTheField();
  PlayTheGuildBattle();
  PassTheResult();
  EXPECT_EQ(server.Count("init/finish_tutorial2"), 1);
  player.Shot("tutorial/guild_choice", 0.5f).Tap("ギルドを探す");
  ReadUntilPage(ScreenOf<TutorialRecommendPage>::PATH).Shot("tutorial/recommended", 0.8f);
  ExpectTheRecommendedGuildsToTakeANewPlayer();
  player.Tap("ApplyButton").Sees("に加入しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/join_for_tutorial") == 1; });
  player.Sees("参加しました。").Tap("閉じる");
  ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
  EXPECT_EQ(Progress(), TutorialProgress::Recommend);
  EXPECT_FALSE(Setting::DragonBattle::IsNewUserTutorialFinished());
  EXPECT_THAT(pages, ElementsAre(OPENING, ARENA, DRAW, NAME, HOME, ARENA, GUILD_BATTLE, RESULT, GUILD_CHOICE,
                                 RECOMMENDED, GUILD_END))
      << "no dragon battle while dragon battles are off";

  QuitAndStartAgain();
  ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
  FinishAtTheEndPage();
  EXPECT_EQ(server.Count("guilds/join_for_tutorial"), 1);
  EXPECT_EQ(server.Count("init/finish_tutorial2"), 1);
  PlayAsAWholePlayer();
}

// The levels that the field brought go to the server as the tutorial leaves it: the guild joined after counts the
// player at them, and a game killed then comes back at them, where it came back at the first level.
TEST_F(TutorialPlayJourney, AGameKilledAfterTheGuildIsJoinedKeepsTheLevelsThatTheFieldBrought) {
  PlayToTheName("ナツ");
  PlayTheField();
  const int reached = User::Me()->ShownLevel();
  ASSERT_GT(reached, 1);
  PlayTheGuildBattle();
  PassTheResult();
  player.Tap("ギルドを探す");
  ReadUntilPage(ScreenOf<TutorialRecommendPage>::PATH);
  player.Tap("ApplyButton").Sees("に加入しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/join_for_tutorial") == 1; });
  EXPECT_EQ(Newcomer()["level"].Int(), reached) << "the guild took the player in at a level behind the field's";
  // The joined guild's row, under the dialog, counts the player in its average.
  player.Sees("参加しました。").Shot("tutorial/joined", 1);

  player.Restart();
  EXPECT_EQ(Newcomer()["level"].Int(), reached) << "the kill lost what the field brought";
  player.Tap("startButton");
  ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
  FinishAtTheEndPage();
  EXPECT_EQ(User::Me()->Level, reached);
}

class TutorialDragonPlayJourney : public TutorialPlayJourney {
 protected:
  TutorialDragonPlayJourney() : TutorialPlayJourney(true) {}
};

// With dragon battles on, the field leads to the first dragon battle before the guild battle.
TEST_F(TutorialDragonPlayJourney, TheFirstDragonBattleComesBetweenTheFieldAndTheGuildBattle) {
  PlayToTheName("ミナ");
  PlayTheField(true);
  PlayTheGuildBattle(true);
  PassTheResult();
  player.Tap("ギルドを作る");
  FinishAtTheEndPage(true);
  EXPECT_THAT(pages, ElementsAre(OPENING, ARENA, DRAW, NAME, HOME, ScreenOf<DragonBattleMapPage>::PATH,
                                 ScreenOf<DragonBattlePreparePage>::PATH, ScreenOf<HomeBossPage>::PATH, ARENA,
                                 GUILD_BATTLE, RESULT, GUILD_CHOICE, GUILD_END, HOME));
  EXPECT_TRUE(Setting::DragonBattle::IsNewUserTutorialFinished());
  ExpectTheHeaderToCountWhatTheServerHolds();
}

// A game started again in the middle of the field's lesson, and again once it is over, plays the lesson again from
// its first slime, as the saved progress says: each slime that the server has counted pays nothing the next time. The
// player comes out of the tutorial with the gil, the points, the experience and the level of one lesson, on the
// server as in the header.
TEST_F(TutorialDragonPlayJourney, ALessonPlayedAgainAfterARestartPaysEachSlimeOnce) {
  PlayToTheName("ユキ");
  const std::int64_t expBefore = Newcomer()["exp"].Int();
  ReadUntilPage(HOME);
  ReadUntil([] { return !StoryManager::IsShowRoot() && !Slimes().empty(); }, "the first slime").Wait(1);
  Defeat(Slimes().at(0));
  player.WaitFor([&] { return Newcomer()["slime_p"].Int() == 1; });
  const std::int64_t expOfOne = Newcomer()["exp"].Int() - expBefore;
  ASSERT_GT(expOfOne, 0);

  QuitAndStartAgain();
  WaitForPage<UserRegisterPage>();
  PlayTheLesson(true);
  ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("bossButton"); }, "the dragon button");
  ExpectLoggedError("この画面では存在しないチュートリアル:OpenTutorialBossSelectPopup");
  player.Tap("bossButton");
  ReadUntilPage(ScreenOf<DragonBattleMapPage>::PATH);
  player.WaitFor([] { return Setting::Home::SavedSlimeHuntCount() == 0; });
  const auto figures = [&] {
    const auto held = [&](Item::Types type) {
      const server::Row* row =
          server["user_items"].FindBy({{"user_id", Newcomer().Id()}, {"item_id", static_cast<int>(type)}});
      return row ? (*row)["amount"].Int() : 0;
    };
    return std::array{Newcomer()["slime_p"].Int(), Newcomer()["exp"].Int(), Newcomer()["level"].Int(),
                      held(Item::Types::Penny), held(Item::Types::Gachap)};
  };
  const auto once = figures();
  EXPECT_EQ(once[0], 16) << "the slimes counted";
  EXPECT_EQ(once[1] - expBefore, 16 * expOfOne) << "the experience of sixteen slimes";
  EXPECT_GT(once[2], 1);

  // Killed on the map: the lesson once more, and nothing that it drops.
  QuitAndStartAgain();
  WaitForPage<UserRegisterPage>();
  PlayTheLesson(true, false);
  PlayTheFirstDragonBattle();
  ReadUntilPage(GUILD_BATTLE);
  EXPECT_EQ(figures(), once) << "slimes, experience, level, gil, gacha points";
  PlayTheGuildBattle();
  PassTheResult();
  player.Tap("ギルドを作る");
  FinishAtTheEndPage(true);
  EXPECT_EQ(User::Me()->Level, once[2]);
  ExpectTheHeaderToCountWhatTheServerHolds();
}

// A quit at each stretch of the tutorial: the next start plays again the part that the saved progress names, and
// what the server was told before stays told once.
TEST_F(TutorialPlayJourney, EachStartAfterAQuitResumesAtTheStretchOfTheSavedProgress) {
  player.Tap("startButton");
  WaitForPage<TutorialPage>();
  ReadUntilPage(ScreenOf<TutorialColosseumPage>::PATH);
  QuitAndStartAgain();
  WaitForPage<TutorialPage>();
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1) << "the same player, back at the opening";
  PlayFromTheOpening("フユ");

  ReadUntilPage(ScreenOf<HomeQuestPage>::PATH);
  ReadUntil([] { return !StoryManager::IsShowRoot() && !Slimes().empty(); }, "the first slime");
  QuitAndStartAgain();
  WaitForPage<UserRegisterPage>();
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the guide's greeting").Sees("「フユ」さん…ですね。");
  PlayTheField();

  EXPECT_EQ(Progress(), TutorialProgress::HomeQuest);
  ReadUntil([] { return Shows("TutorialCutinA"); }, "the first cut-in");
  QuitAndStartAgain();
  WaitForPage<TutorialColosseumPage>();
  ReadUntilPage(ScreenOf<GuildBattlePage>::PATH);
  PlayTheGuildBattle();

  QuitAndStartAgain();
  ReadUntilPage(ScreenOf<TutorialResultPage>::PATH);
  EXPECT_EQ(server.Count("init/finish_tutorial2"), 0);
  PassTheResult();
  player.Tap("ギルドを作る");
  ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
  EXPECT_EQ(Progress(), TutorialProgress::MakeGuild);

  QuitAndStartAgain();
  ReadUntilPage(ScreenOf<TutorialMakeGuildEndPage>::PATH);
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the founding line").Sees("新ギルド【フユ団】");
  FinishAtTheEndPage();
  EXPECT_EQ(server.Count("init/finish_tutorial2"), 1);
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1);
}

// A player who has not played the dragon battle's own tutorial: the map plays it once, and the battle against the
// strongest dragon is lost.
class TutorialDragonMapJourney : public TutorialPlayJourney {
 protected:
  TutorialDragonMapJourney() : TutorialPlayJourney(true, "dragon_battle") {
    server.Me().Set({{"dragon_battle_tutorial_finished_at", nullptr}});
  }
};

TEST_F(TutorialDragonMapJourney, TheMapTeachesTheHuntOnceAndEndsOnTheMap) {
  StartGame();
  server.ClearLog();
  player.Tap("bossButton");
  ReadUntil([] { return Shows("DragonBattleMapPageTutorialBlock") && !StoryManager::IsShowRoot(); }, "the map's cover");
  EXPECT_TRUE(TutorialManager::Kind() == TutorialKind::DragonBattle);
  player.Shot("tutorial/dragon_lesson_map", 0.3f).Tap("そよ風の丘");
  ReadUntilPage(ScreenOf<HomeBossPage>::PATH);
  EXPECT_FALSE(PlayTheBossBattle("tutorial/dragon_lesson_won")) << "the strongest dragon wins";
  ReadUntil([] { return !TutorialManager::NowTutorial(); }, "the end of the lesson");
  WaitForPage<DragonBattleMapPage>().Wait(3);
  EXPECT_FALSE(TutorialManager::NowTutorial()) << "the lesson is not played again at once";
  EXPECT_FALSE(StoryManager::IsShowRoot());
  EXPECT_FALSE(PageManager::CanGoBack());
  EXPECT_EQ(server.Count("dragon_battles/attack_dragon"), 0);
  EXPECT_FALSE(server.Me()["dragon_battle_tutorial_finished_at"].IsNull());

  player.Restart();
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Wait(2);
  EXPECT_FALSE(TutorialManager::NowTutorial()) << "nor at the next visit";
}

}  // namespace
}  // namespace olvane
