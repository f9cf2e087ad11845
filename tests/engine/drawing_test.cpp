/*
 * Renders small scenes into bitmaps and compares single pixels with the expected colours, or reads
 * the renderer's draw list and the font's glyph counter where pixels would not tell enough. The
 * fixture's stage provides the camera and root that most tests add their widgets to. Scenes are
 * laid out in screen units with the origin in the middle, and one helper turns such a point into a
 * pixel of the frame. The later tests guard what is kept between frames: glyphs, the walk of the
 * tree, and the slots of state that drawables read.
 */
#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include <functional>

#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/widgets/color_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "tests/support/logged_errors.h"
#include "tests/support/stage.h"

namespace olvane {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it stands before that one opens.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

// BLACK is also what a frame shows where nothing was drawn, so the tests use it for empty places.
constexpr Pixel BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};
// A quarter of the screen's size, which keeps these tests quick.
constexpr PixelSize WINDOW{180, 320};

// The pixel that shows a point of the flat camera's world.
Pixel At(const Bitmap& frame, Vec2 point) {
  // The flat world has its origin in the middle of the screen, while screen coordinates start at
  // the bottom left corner. The point (0, 0) becomes (360, 640), which in a window of 180 by 320
  // is the pixel (90, 160).
  const Vec2 pixel = Screen::ToWindow(point + Screen::SIZE / 2.f, frame.Size());
  return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// Renders a new frame on every call, so a change made just before it shows.
Pixel Centre() { return At(Stage::Render(WINDOW), {0, 0}); }

// A square in a 3D scene.
class Square : public Drawable {
 public:
  // The corners are given in the object's own space and turned into world space here, so the
  // square is 2 units wide before the object's scale.
  void Draw(Canvas& canvas) override {
    canvas.Use(texture.get());
    canvas.Quad({canvas.ToWorld({-1, -1}), canvas.ToWorld({1, -1}), canvas.ToWorld({1, 1}), canvas.ToWorld({-1, 1})},
                WHOLE_TEXTURE, Color::White());
  }

  TexturePtr texture;
};

class Drawing : public testing::Test {
 protected:
  // The box lies in the middle of its parent and is large enough to cover the centre pixel, so
  // boxes added one after another compete for it.
  Ref<ColorBox> AddBox(std::uint32_t rgb, const Ref<SceneObject>& parent = nullptr) {
    const Ref<ColorBox> box = stage.Add<ColorBox>({400, 400}, {}, parent);
    box->SetColor(Color::Rgb(rgb));
    return box;
  }

  // "test_frame" is red with a green top left corner and a blue middle, on a white page that must never show.
  static void AddAtlas(bool withPicture = true) {
    Bitmap page(128, 128, {255, 255, 255, 255});
    page.Paste(Bitmap(96, 96, RED), 8, 8);
    page.Paste(Bitmap(32, 32, GREEN), 8, 8);
    page.Paste(Bitmap(32, 32, BLUE), 40, 40);
    const SpriteTable table{page.Size(), {{"test_frame", {{8, 8, 96, 96}, 32, 32, 32, 32}}}};
    // Without a picture the atlas knows its sprites but has no texture, and must ask for one when
    // it is drawn.
    Atlases::Add(std::make_shared<Atlas>("Test", std::make_shared<SpriteTable>(table),
                                         withPicture ? Texture::FromPixels(page) : nullptr));
  }

  // An empty size leaves the sprite at its natural size, 96 by 96 for the usual atlas.
  Ref<Sprite> AddFrame(Vec2 size) {
    const Ref<Sprite> sprite = stage.Add<Sprite>(size);
    sprite->SetSprite("test_frame");
    return sprite;
  }

  Ref<Square> AddSquare(Bitmap pixels, Vec3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Square");
    object->SetLocalPosition(position);
    const Ref<Square> square = object->AddComponent<Square>();
    square->texture = Texture::FromPixels(std::move(pixels));
    return square;
  }

  Stage stage;
};

TEST_F(Drawing, OrderIsByCameraThenPanelThenDepthThenTree) {
  const Ref<Panel> panel = stage.Add<Panel>();
  const Ref<ColorBox> red = AddBox(0xFF0000, panel->Object()), green = AddBox(0x00FF00, panel->Object());
  const Ref<ColorBox> blue = AddBox(0x0000FF);
  // Hit testing must agree with the picture.
  const auto expectInFront = [&](const Ref<ColorBox>& front, Pixel pixel) {
    EXPECT_EQ(Centre(), pixel);
    for (const auto& other : {red, green, blue}) {
      EXPECT_GE(Placement(*front->Object()).Order(), Placement(*other->Object()).Order());
    }
  };

  // Depth counts within the panel only: red's 100 beats green but not blue, which comes after the
  // whole panel.
  red->SetDepth(100);
  expectInFront(blue, BLUE);
  panel->SetDepth(1);
  expectInFront(red, RED);
  // As red's child, green is drawn over it, although only red was given a depth.
  green->Object()->SetParent(red->Object());
  expectInFront(green, GREEN);
  // Only the panel, as a whole, falls below what comes before it.
  blue->Object()->SetSiblingIndex(0);
  blue->SetDepth(2);
  expectInFront(blue, BLUE);
  blue->SetDepth(0);

  // A second camera that sees layer 7 alone. Blue moves to that layer and is in front or behind
  // according to the camera's order, whatever its depth.
  const Ref<Camera> overlay = stage.Add<Camera>();
  overlay->SetLayerMask(1 << 7);
  blue->Object()->SetLayer(7);
  expectInFront(blue, BLUE);
  overlay->SetOrder(-1);
  expectInFront(green, GREEN);
}

TEST_F(Drawing, AlphaMultipliesDownTheTreeAndAdditiveAddsLight) {
  const Ref<Panel> panel = stage.Add<Panel>();
  const Ref<Widget> group = stage.Add<Widget>({}, {}, panel->Object());
  AddBox(0xFF0000, group->Object());
  panel->SetAlpha(0.5f);
  group->SetAlpha(0.5f);
  // The group's own colour is fully transparent, but only its alpha setting passes down to the
  // child.
  group->SetColor(Color::Clear());
  AddBox(0x0000FF)->SetAdditive(true);
  // Red is left with 0.5 * 0.5 of 255, which is 64, and the additive blue adds its light without
  // covering it.
  EXPECT_EQ(Centre(), (Pixel{64, 0, 255, 255}));
}

TEST_F(Drawing, NestedPanelsClipToWhatTheyShare) {
  const Ref<Panel> outer = stage.Add<Panel>({200, 200});
  const Ref<Panel> inner = stage.Add<Panel>({}, {}, outer->Object());
  outer->SetClips(true);
  // Region and offset put the middle of the inner clip at x = 100, so it spans 0 to 200 across and
  // -40 to 40 upwards. The outer panel ends at 100, and what they share is 0 to 100 by -40 to 40.
  inner->SetClipRegion({60, 0}, {200, 80});
  inner->SetClipOffset({40, 0});
  const Ref<ColorBox> box = AddBox(0xFF0000, inner->Object());

  const Bitmap frame = Stage::Render(WINDOW);
  EXPECT_EQ(At(frame, {50, 0}), RED);
  // Each point lies 6 units beyond an edge, which is one and a half pixels of this window.
  for (const Vec2 outside : {Vec2(-6, 0), Vec2(106, 0), Vec2(50, 46)}) EXPECT_EQ(At(frame, outside), BLACK);
  // The same area in screen coordinates, which add (360, 640) to the flat world's.
  const Rect visible = Placement(*box->Object()).VisibleBounds();
  EXPECT_LT(glm::distance(visible.min, Vec2(360, 600)) + glm::distance(visible.max, Vec2(460, 680)), 0.01f);
}

TEST_F(Drawing, TheScreenSitsInTheMiddleOfAnyWindow) {
  stage.Add<ColorBox>({4000, 4000})->SetColor(Color::Rgb(0xFF0000));
  // The screen is 9 to 16, so at a height of 160 it is 90 wide and fills the columns 100 to 189.
  // The box is larger than the window, and so the black on both sides shows that drawing stops at
  // the screen's edge.
  const Bitmap wide = Stage::Render({290, 160});
  EXPECT_EQ(wide.At(99, 80), BLACK);
  EXPECT_EQ(wide.At(100, 0), RED);
  EXPECT_EQ(wide.At(189, 159), RED);
  EXPECT_EQ(wide.At(190, 80), BLACK);
  EXPECT_EQ(Screen::FromWindow({100, 160}, wide.Size()), Vec2(0, 0));
  // In a tall window the bars lie above and below: the screen is 160 of 400 high, and its top
  // right corner is at (90, 120).
  EXPECT_EQ(Screen::FromWindow({90, 120}, {90, 400}), Screen::SIZE);
}

TEST_F(Drawing, NineSlicesKeepTheirCornersMirrorAndFill) {
  AddAtlas();
  EXPECT_EQ(AddFrame({})->Size(), Vec2(96, 96));
  const Ref<Sprite> sprite = AddFrame({400, 200});
  Bitmap frame = Stage::Render(WINDOW);
  // The corners keep their 32 units, so the green one spans -200 to -168 across and 68 to 100
  // upwards, and the point is its middle. The first sprite still lies in the centre, which the
  // points keep clear of.
  EXPECT_EQ(At(frame, {-184, 84}), GREEN);
  EXPECT_EQ(At(frame, {-130, 84}), RED);
  EXPECT_EQ(At(frame, {100, 0}), BLUE);

  sprite->SetFlipX(true);
  sprite->SetFill(Sprite::Fill::Horizontal, true);
  sprite->SetFillAmount(0.25f);
  frame = Stage::Render(WINDOW);
  EXPECT_EQ(At(frame, {184, 84}), GREEN);
  // A quarter of the width of 400 is 100, which leaves the part from x = 100 to the right edge.
  EXPECT_EQ(At(frame, {108, 0}), BLUE);
  EXPECT_EQ(At(frame, {92, 0}), BLACK);

  sprite->SetFill(Sprite::Fill::Radial);
  frame = Stage::Render(WINDOW);
  // A radial fill draws the sprite stretched as a whole. The border then takes a third of the
  // width, so x = 160 is in the red; with kept corners it would lie in the blue middle, which
  // reaches to 168.
  EXPECT_EQ(At(frame, {160, 10}), RED);
  EXPECT_EQ(At(frame, {160, -10}), BLACK);
}

TEST_F(Drawing, ATurnedTranslucentNineSliceHasNoSeams) {
  Atlases::Add(std::make_shared<Atlas>(
      "Test", std::make_shared<SpriteTable>(SpriteTable{{16, 16}, {{"test_frame", {{0, 0, 16, 16}, 6, 6, 6, 6}}}}),
      Texture::FromPixels(Bitmap(16, 16, {255, 0, 0, 128}))));
  const Ref<Sprite> sprite = AddFrame({41, 33});
  sprite->Object()->SetLocalScale(9.3f);
  sprite->Object()->SetLocalEuler({0, 0, 45});
  const Bitmap frame = Stage::Render(WINDOW);
  // At the scale of 9.3 the step is about 2.8 screen units, finer than a window pixel of 4. The
  // points stay just within the sprite's edges, at 20.5 and 16.5.
  for (float y = -15; y <= 15; y += 0.3f) {
    for (float x = -19; x <= 19; x += 0.3f) {
      // Where two slices overlapped, the red would be stronger than 128, and a gap between them
      // would be darker. ASSERT stops at the first such point instead of reporting thousands.
      ASSERT_EQ(At(frame, sprite->Object()->LocalToWorld({x, y, 0})), (Pixel{128, 0, 0, 255})) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, AnAtlasAsksForItsPictureAndComplainsWithoutOne) {
  AddAtlas(false);
  // The same atlas, with the same sprite name, may not be added twice.
  EXPECT_THROW(AddAtlas(), std::runtime_error);
  AddFrame({});
  stage.Add<Sprite>()->SetSprite("test_named_by_the_server");
  // Has to come before the frame that logs the error. That frame also holds a sprite with an
  // unknown name, and shows nothing for either.
  ExpectLoggedError("the picture of the atlas Test is missing");
  EXPECT_EQ(Centre(), BLACK);
  Atlases::SetPictureSource([](const std::string&) { return Texture::FromPixels(Bitmap(128, 128, GREEN)); });
  // The failed attempt is not final: once there is a source, the next frame asks again.
  EXPECT_EQ(Centre(), GREEN);
}

TEST_F(Drawing, APictureRepeatsAndOutlivesItsTexture) {
  Bitmap stripes(64, 4, RED);
  stripes.Paste(Bitmap(32, 4, GREEN), 32, 0);
  const TexturePtr texture = Texture::FromPixels(stripes);
  const Ref<Picture> picture = stage.Add<Picture>({400, 0});
  picture->SetTexture(texture);
  // The height left at 0 follows from the texture's shape: 400 * 4 / 64 = 25.
  EXPECT_EQ(picture->Size(), Vec2(400, 25));
  // The texture runs from -0.5 to 1.5 over the width of 400. At x = -150 that is -0.25, which
  // wraps to 0.75, in the green half; at x = -50 it is 0.25, in the red half.
  picture->SetUvRect(Rect::FromSize({-0.5f, 0}, {2, 1}));
  const Bitmap frame = Stage::Render(WINDOW);
  for (const float x : {-150, 50}) EXPECT_EQ(At(frame, {x, 0}), GREEN);
  for (const float x : {-50, 150}) EXPECT_EQ(At(frame, {x, 0}), RED);

  // This test still holds the pointer, so the picture must notice the destroyed texture itself and
  // not rely on the last owner letting go.
  texture->Destroy();
  EXPECT_EQ(picture->GetTexture(), nullptr);
  EXPECT_EQ(Centre(), BLACK);
}

TEST_F(Drawing, CamerasMapTheWorldToTheScreenAndBack) {
  const Ref<SceneObject> rig = stage.camera->Object();
  stage.camera->SetPerspective(true);
  stage.camera->SetFieldOfView(90);
  stage.camera->SetViewport({{0, 0.5f}, {1, 1}});
  // The viewport is the upper half of the screen, 720 by 640. With 90 degrees the view at distance
  // 4 reaches 4 units up, so y = 4 lands on the top edge at 1280. A unit is 80 there, which puts x
  // = 2 at 360 + 160. The third value is the distance.
  EXPECT_LT(glm::distance(stage.camera->WorldToScreen({2, 4, 4}), Vec3(520, 1280, 4)), 0.01f);

  rig->SetLocalPosition({1, 2, -9});
  rig->SetLocalEuler({20, -15, 5});
  const Ref<ColorBox> sign = AddBox(0xFFFFFF);
  sign->Object()->SetLocalEuler({30, 10, 0});
  const Vec3 point = sign->Object()->LocalToWorld({1, -2, 0});
  // One tilted point is taken to the screen and back in three ways: by its depth, along the ray,
  // and onto the plane of the sign. Both projections must agree.
  for (const bool perspective : {true, false}) {
    stage.camera->SetPerspective(perspective);
    const Vec3 screen = stage.camera->WorldToScreen(point);
    const Ray ray = stage.camera->ScreenRay(screen);
    EXPECT_LT(glm::distance(stage.camera->ScreenToWorld(screen), point), 0.01f);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01f);
    EXPECT_LT(glm::distance(Placement(*sign->Object()).ScreenToLocal(screen).value(), Vec2(1, -2)), 0.01f);
  }
}

TEST_F(Drawing, AScenePaintsFromFarToNearUnlessDepthSaysOtherwise) {
  stage.camera->SetPerspective(true);
  AddSquare(Bitmap(1, 1, RED), {0, 0, 5});
  const Ref<Square> far = AddSquare(Bitmap(1, 1, GREEN), {0, 0, 9});
  // This square is behind the camera and must not show, although it was added last.
  AddSquare(Bitmap(1, 1, BLUE), {0, 0, -1});
  EXPECT_EQ(Centre(), RED);
  // A depth goes before distance, so the far square is now painted over the near one.
  far->SetDepth(1);
  EXPECT_EQ(Centre(), GREEN);
}

TEST_F(Drawing, AFloorThatPassesUnderTheCameraDoesNotWarp) {
  stage.camera->SetPerspective(true);
  Bitmap halves(512, 512, RED);
  halves.Paste(Bitmap(512, 256, GREEN), 0, 0);
  const Ref<SceneObject> floor = AddSquare(halves, {0, -2, 8})->Object();
  floor->SetLocalEuler({90, 0, 0});
  // The floor is 40 units long and reaches from z = -12 to 28, so a part of it lies behind the
  // camera at 0 and has to be cut off.
  floor->SetLocalScale(20);
  const Bitmap frame = Stage::Render(WINDOW);
  const auto shown = [&](Vec3 world) {
    // WorldToScreen counts from the corner of the screen and At from its middle, hence the
    // subtraction.
    return At(frame, Vec2(stage.camera->WorldToScreen(world)) - Screen::SIZE / 2.f);
  };
  // The halves meet at z = 8, and the points lie 0.4 to either side. An error in how the texture
  // follows the perspective would shift or bend that seam.
  for (const float x : {-2, 0, 2}) {
    EXPECT_EQ(shown({x, -2, 8.4f}), GREEN);
    EXPECT_EQ(shown({x, -2, 7.6f}), RED);
  }
  EXPECT_EQ(shown({0, -2, 3.6f}), RED);
}

TEST_F(Drawing, ASpriteFontDrawsItsSpritesAndBorrowsTheRest) {
  const SpriteTable table{{32, 32}, {{"test_0", {{0, 0, 8, 32}}}, {"test_plus", {{8, 0, 16, 32}}}}};
  Atlases::Add(
      std::make_shared<Atlas>("Test", std::make_shared<SpriteTable>(table), Texture::FromPixels(Bitmap(32, 32, RED))));
  const Ref<Label> label = stage.Add<Label>();
  label->SetFont("test");
  label->SetFontSize(200);
  label->SetColor(Color::Rgb(0xFF00FF));
  label->SetText("+0[0000FF]■");
  EXPECT_EQ(label->Width(), 90 + 25 + 200);
  const Bitmap frame = Stage::Render(WINDOW);
  // The label is 315 wide and centred, so it starts at -157.5 and the plus fills the first 90. The
  // label's magenta multiplied by the red sprite gives red.
  EXPECT_EQ(At(frame, {-100, 0}), RED);
  // The borrowed square starts after 115 units and is 200 wide, so its middle is at 57.5. It takes
  // the marked colour.
  EXPECT_EQ(At(frame, {57, 0}), BLUE);
}

TEST_F(Drawing, ScalingATextDoesNotRasteriseItInEveryFrame) {
  const Ref<Label> label = stage.Add<Label>();
  label->SetText("竜");
  // This makes about 150 frames, each at another scale. The limit of 5 allows a few sizes in all,
  // with the scales between them drawn from those.
  for (float scale = 0; scale < 3; scale += 0.02f) {
    label->Object()->SetLocalScale(scale);
    Renderer::Get().Draw({720, 1280});
  }
  EXPECT_LE(Font::RasterizedGlyphs(), 5);
}

TEST_F(Drawing, ATextThatAppearsWhileScalingInIsRasterisedOnlyAtItsFinalSize) {
  const Ref<Label> label = stage.Add<Label>();
  label->SetText("竜");
  // The last scale comes twice, so that there is a frame in which the size has settled. The count
  // is taken as a whole, not as a difference, so it has to start from zero in this test.
  for (const float scale : {0.93f, 0.96f, 0.98f, 1.f, 1.f}) {
    label->Object()->SetLocalScale(scale);
    Renderer::Get().Draw({720, 1280});
  }
  EXPECT_EQ(Font::RasterizedGlyphs(), 1);
}

// Whether it was ever drawn or not, a label makes a text's glyphs ahead of time, and showing it then makes none.
TEST_F(Drawing, ALabelMakesTheGlyphsOfAComingTextAheadOfShowingIt) {
  const Ref<Label> drawn = stage.Add<Label>({}, {0, 100});
  drawn->SetText("竜");
  drawn->SetOutlineColor(Color::Black());
  const Ref<Label> blank = stage.Add<Label>({}, {0, -100});
  Renderer::Get().Draw(WINDOW);
  drawn->PrepareGlyphs("[FF0000]遠距離[-]コンボ");
  blank->PrepareGlyphs("魔法連舞");
  Renderer::Get().Draw(WINDOW);
  // Counted after a frame has been drawn, so glyphs prepared late would be included here and not
  // blamed on the new texts.
  const std::int64_t glyphs = Font::RasterizedGlyphs();

  // The colour marks of the prepared text are gone, but the glyphs are the same.
  drawn->AssignText("遠距離コンボ");
  blank->AssignText("魔法連舞");
  Renderer::Get().Draw(WINDOW);
  EXPECT_EQ(Font::RasterizedGlyphs(), glyphs);
}

// A label of a template's prototype, which no window draws, makes the glyphs that a copy of it in the scene shows, at
// the window's scale and at its own.
TEST_F(Drawing, APrototypesLabelMakesTheGlyphsThatItsCopyShows) {
  // A frame comes first because the window's scale, read below, belongs to the window last drawn.
  Renderer::Get().Draw(WINDOW);
  const std::pair<const char*, const char*> signs[] = {{"1", "召喚の間"}, {"2", "剣を抜け"}, {"0.5", "仲間を呼ぶ"}};
  for (const auto& [scale, text] : signs) {
    const Template sign = Template::FromText(
        fmt::format(R"(<Object scale="{}"><Label text="{}" fontSize="34" bold="true" outline="#000000"/></Object>)",
                    scale, text),
        "Test/Sign");
    const std::int64_t before = Font::RasterizedGlyphs();
    const Ref<Label> label = sign.Prototype()->GetInChildren<Label>();
    // Makes the glyphs in steps of three until the label reports that none are left.
    for (int first = 0; label->MakeGlyphs(Renderer::Get().PixelsPerScreenUnit(), first, 3); first += 3) {
    }
    const std::int64_t glyphs = Font::RasterizedGlyphs();
    // Without this check, a call that made nothing could pass if the copy's text drew nothing
    // either.
    EXPECT_GT(glyphs, before) << scale;

    sign.Instantiate(stage.root);
    Renderer::Get().Draw(WINDOW);
    EXPECT_EQ(Font::RasterizedGlyphs(), glyphs) << scale;
  }
}

// The shadow and the outline take only the alpha of a marked colour, the faces all of it; each is drawn whole before
// the next.
TEST_F(Drawing, MarkedColoursTintATextsFacesAndOnlyFadeItsShadowAndOutline) {
  const Ref<Label> label = stage.Add<Label>();
  label->SetText("[FF000080]a[-]b");
  label->SetShadow(Color::Rgb(0x0000FF), {0, -2});
  label->SetOutlineColor(Color::Black());
  const DrawList& list = Renderer::Get().Draw(WINDOW);
  // Two letters, each drawn as shadow, outline and face, with four vertices to a quad.
  constexpr int QUADS = 6;
  ASSERT_GE(list.vertices.size(), 4u * QUADS);
  std::vector<Pixel> colours;
  for (std::size_t at = list.vertices.size() - 4 * QUADS; at < list.vertices.size(); at += 4) {
    colours.push_back(list.vertices[at].color);
  }
  constexpr Pixel WHITE{255, 255, 255, 255};
  // The colours are premultiplied by alpha: the mark's 80 is 128, so a blue shadow becomes (0, 0,
  // 128, 128). Each pair holds the marked letter first and the plain one, at full strength,
  // second.
  EXPECT_EQ(colours, (std::vector<Pixel>{{0, 0, 128, 128}, BLUE, {0, 0, 0, 128}, BLACK, {128, 0, 0, 128}, WHITE}));
}

// What the renderer keeps of the tree from frame to frame must follow every change of it: after each, a frame of the
// renderer that has drawn them all equals one of a renderer that sees the scene for the first time.
TEST_F(Drawing, TheKeptWalkFollowsEveryChangeOfTheTree) {
  const Ref<Panel> panel = stage.Add<Panel>({300, 300});
  const Ref<ColorBox> red = AddBox(0xFF0000, panel->Object()), green = AddBox(0x00FF00, panel->Object());
  const Ref<ColorBox> blue = AddBox(0x0000FF);
  red->Object()->SetSize({100, 100});
  // Flattens a draw list into plain numbers, so that two of them can be compared with one
  // EXPECT_EQ.
  const auto list = [](const DrawList& drawn) {
    std::vector<float> values;
    for (const DrawVertex& vertex : drawn.vertices) {
      values.insert(values.end(), {vertex.x, vertex.y, vertex.u, vertex.v, static_cast<float>(vertex.color.r),
                                   static_cast<float>(vertex.color.g), static_cast<float>(vertex.color.b),
                                   static_cast<float>(vertex.color.a)});
    }
    for (const DrawBatch& batch : drawn.batches) {
      values.insert(values.end(), {static_cast<float>(batch.clip.x), static_cast<float>(batch.clip.y),
                                   static_cast<float>(batch.clip.width), static_cast<float>(batch.clip.height),
                                   static_cast<float>(batch.vertexCount), static_cast<float>(batch.indexCount)});
    }
    return values;
  };
  // The changes build on each other and run in this order: the panel destroyed last is the one
  // added two steps earlier, and green hides and shows with blue because it was moved under it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a child is added", [&] { AddBox(0xFFFF00, green->Object())->Object()->SetSize({50, 50}); }},
      {"the first is put last", [&] { red->Object()->SetSiblingIndex(5); }},
      {"a widget moves to another parent", [&] { green->Object()->SetParent(blue->Object()); }},
      {"a widget hides", [&] { blue->Object()->SetActive(false); }},
      {"it shows again", [&] { blue->Object()->SetActive(true); }},
      {"a drawable is disabled", [&] { red->SetEnabled(false); }},
      {"and enabled", [&] { red->SetEnabled(true); }},
      {"a depth changes", [&] { blue->SetDepth(-3); }},
      {"the panel clips", [&] { panel->SetClips(true); }},
      {"the panel moves", [&] { panel->Object()->SetLocalPosition(40, -20); }},
      {"a box grows", [&] { red->Object()->SetSize({250, 120}); }},
      {"a widget fades out", [&] { panel->SetAlpha(0); }},
      {"and in", [&] { panel->SetAlpha(0.5f); }},
      {"a widget goes to another layer", [&] { green->Object()->SetLayer(3); }},
      {"a component is added", [&] { blue->Object()->AddComponent<Panel>()->SetDepth(2); }},
      {"a widget is destroyed", [&] { red->Object()->DestroyNow(); }},
      {"a component is destroyed", [&] { blue->Object()->Get<Panel>()->DestroyComponent(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    World::Step(1 / 60.f);
    const std::vector<float> kept = list(Renderer::Get().Draw(WINDOW));
    // The temporary renderer has nothing kept and walks the whole tree anew.
    EXPECT_EQ(kept, list(Renderer().Draw(WINDOW))) << "after " << change;
  }
}

// What a frame reads of an object and its drawables lies in slots of their own, which must follow every way of setting
// it, belong to one owner only, and start afresh for the next.
TEST_F(Drawing, WhatAFrameReadsGoesToAClonesOwnSlotAndStartsAfreshInAFreedOne) {
  const Ref<Panel> panel = stage.Add<Panel>({100, 100});
  panel->SetAlpha(0.25f);
  panel->SetDepth(4);
  panel->SetClips(true);
  panel->SetEnabled(false);
  panel->Object()->SetLocalEuler({0, 0, 30});
  panel->Object()->SetLocalScale(2);
  const Ref<SceneObject> copy = panel->Object()->Clone(nullptr);
  const Ref<Panel> copied = copy->Get<Panel>();
  // The original changes after the cloning, so a copy that shared its slot would show these values
  // below.
  panel->SetAlpha(1);
  panel->SetEnabled(true);
  EXPECT_EQ(copied->State().alpha, 0.25f);
  EXPECT_EQ(copied->OwnDepth(), 4);
  EXPECT_TRUE(copied->State().clips);
  EXPECT_FALSE(copied->State().enabled);
  EXPECT_EQ(copy->LocalScale(), Vec3(2));
  EXPECT_EQ(copy->LocalRotation(), panel->Object()->LocalRotation());
  EXPECT_TRUE(panel->State().enabled);

  // These addresses are only compared after the owners are gone, never read through.
  const DrawableState* slot = &panel->State();
  const ObjectState* objectSlot = panel->Object()->StatePointer();
  panel->Object()->DestroyNow();
  copy->DestroyNow();
  World::Step(1 / 60.f);  // which lets the dead go
  // Lowest first: what lies free below them is taken before them.
  std::vector<Ref<Panel>> made;
  Ref<Panel> fresh;
  Ref<SceneObject> freshObject;
  // Adds panels until the freed slots of both the drawable and the object have been taken again,
  // by one panel or by two. The limit of 100 keeps the loop finite if a slot is not reused, and
  // the assertion after it then fails.
  while (made.size() < 100 && !(fresh && freshObject)) {
    made.push_back(stage.Add<Panel>({100, 100}));
    if (&made.back()->State() == slot) fresh = made.back();
    if (made.back()->Object()->StatePointer() == objectSlot) freshObject = made.back()->Object();
  }
  ASSERT_TRUE(fresh && freshObject);
  EXPECT_EQ(fresh->Alpha(), 1);
  EXPECT_EQ(fresh->OwnDepth(), std::nullopt);
  EXPECT_FALSE(fresh->Clips());
  EXPECT_TRUE(fresh->State().enabled);
  EXPECT_EQ(freshObject->LocalScale(), Vec3(1));
  EXPECT_EQ(freshObject->LocalRotation(), Quat(1, 0, 0, 0));
  // A matrix left over from the former owner, turned by 30 degrees and doubled, would begin with
  // about (1.73, 1, 0).
  EXPECT_EQ(Vec3(freshObject->WorldMatrix()[0]), Vec3(1, 0, 0));
}

// Where the allocation hook counts, or null while nothing is measured. The hook is a plain
// function without captures, so it needs a variable outside the test. Being thread-local, this
// leaves out the allocations of other threads.
thread_local int* allocationCount = nullptr;

TEST_F(Drawing, AStillFrameAllocatesNothingAndRasterisesNoText) {
  AddAtlas();
  const Ref<Panel> panel = stage.Add<Panel>({500, 500});
  panel->SetClips(true);
  for (int index = 0; index < 40; ++index) {
    AddFrame({200, 100})->SetDepth(-index);
    const Ref<Label> label = stage.Add<Label>({120, 40}, {}, panel->Object());
    label->SetText(fmt::format("[FFFF00]スライム[-] {}", index));
    label->SetOutlineColor(Color::Black());
  }
  const auto frame = [] {
    World::Step(1 / 60.f);
    Renderer::Get().Draw(WINDOW);
  };
  // The first frames may allocate and rasterise while lists grow and glyphs are made; the measured
  // one finds all that in place.
  frame();
  frame();
  const std::int64_t glyphs = Font::RasterizedGlyphs();
  ASSERT_GT(glyphs, 0);

  // The hooks stay installed after the test, which is why they check the pointer first. The call
  // returns 0 when it could not install them.
  ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t) { allocationCount ? ++*allocationCount : 0; },
      [](const volatile void*) {}));
  int allocations = 0;
  allocationCount = &allocations;
  frame();
  // Cleared before the checks, which may allocate themselves, and before the local counter goes
  // out of scope.
  allocationCount = nullptr;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(Font::RasterizedGlyphs(), glyphs);
}

}  // namespace
}  // namespace olvane
