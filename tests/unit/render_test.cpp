// The renderer against a real GL context (EGL surfaceless, llvmpipe): a player figure with a
// colour-coded skin, the letterbox, the UI widgets and text; and the CPU pieces it rests on.
#include <gtest/gtest.h>

#include "platform/test/test_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/png.h"
#include "engine/utf8.h"
#include "engine/widgets.h"
#include "platform/headless/offscreen_gl.h"
#include "render/atlas_packer.h"
#include "render/face_atlas.h"
#include "render/font_face.h"
#include "render/glyph_atlas.h"
#include "render/renderer.h"
#include "render/text_layout.h"
#include "scenes/face_table.h"
#include "scenes/figure_builder.h"
#include "skin_model/character.h"
#include "skin_model/skin_catalog.h"
#include "tests/unit/temp_folder.h"

namespace {

using engine::Color32;

constexpr int WIDTH = 450, HEIGHT = 800;
constexpr engine::Color32 BLACK{0, 0, 0, 255};
constexpr engine::Color32 SKY{128, 178, 230, 255};

// --- Colour-coded skin -------------------------------------------------------------------------

constexpr engine::Color32 MARKER{255, 0, 255, 255};  // head front, the artist's top-left 2×2
constexpr engine::Color32 OVERLAY{0, 40, 255,
                                  255};  // second layer, head front, artist's bottom-right 2×2
constexpr engine::Color32 FAINT{255, 255, 255,
                                40};  // second layer, head front centre: too faint to draw

const char* const PART_NAMES[] = {"head", "body", "leftArm", "rightArm", "leftLeg", "rightLeg"};
const char* const FACE_NAMES[] = {"front", "back", "left", "right", "top", "bottom"};

engine::Color32 Hsv(float hueDegrees, float s, float v) {
  auto channel = [&](float n) {
    float k = std::fmod(n + hueDegrees / 60.f, 6.f);
    float c = v - v * s * std::max(0.f, std::min({k, 4 - k, 1.f}));
    return static_cast<uint8_t>(std::lround(c * 255));
  };
  return {channel(5), channel(3), channel(1), 255};
}

// 36 hues for the first layer's faces, neighbours in the table far apart on the wheel.
engine::Color32 FaceColour(int part, int face) {
  return Hsv(((part * 6 + face) * 7 % 36) * 10.f, 0.8f, 0.95f);
}

struct NamedColour {
  std::string name;
  engine::Color32 colour;
};

std::vector<NamedColour> Palette() {
  std::vector<NamedColour> all;
  for (int p = 0; p < 6; ++p)
    for (int f = 0; f < 6; ++f)
      all.push_back({std::string(PART_NAMES[p]) + "." + FACE_NAMES[f], FaceColour(p, f)});
  all.push_back({"marker", MARKER});
  all.push_back({"overlay", OVERLAY});
  all.push_back({"sky", SKY});
  all.push_back({"black", BLACK});
  return all;
}

void Fill(skin_model::SkinImage& skin, const scenes::FaceRect& r, engine::Color32 c) {
  skin.WriteBlock(r.x, r.y, r.width, r.height,
                  std::vector<engine::Color32>(static_cast<size_t>(r.width) * r.height, c));
}

skin_model::SkinImage TestSkin(engine::Color32 headFront = FaceColour(scenes::HEAD,
                                                                      scenes::FRONT)) {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, 64);
  for (int p = 0; p < 6; ++p)
    for (int f = 0; f < 6; ++f) Fill(skin, scenes::FACE_TABLE[p][f], FaceColour(p, f));
  const scenes::FaceRect front = scenes::FACE_TABLE[scenes::HEAD][scenes::FRONT];
  Fill(skin, front, headFront);
  Fill(skin, {front.x, front.y + 6, 2, 2}, MARKER);
  const scenes::FaceRect hat = scenes::FACE_TABLE[scenes::HEAD2][scenes::FRONT];
  Fill(skin, {hat.x + 6, hat.y + 3, 2, 2}, OVERLAY);
  Fill(skin, {hat.x + 3, hat.y + 3, 2, 2}, FAINT);
  return skin;
}

// The palette entry a rendered pixel shows, allowing for the light that darkens a face evenly.
std::string Classify(engine::Color32 p) {
  std::string best = "nothing";
  float bestError = 14;  // worst channel error after the light is taken out
  for (const NamedColour& n : Palette()) {
    float cc = float(n.colour.r) * n.colour.r + float(n.colour.g) * n.colour.g +
               float(n.colour.b) * n.colour.b;
    float pc = float(p.r) * n.colour.r + float(p.g) * n.colour.g + float(p.b) * n.colour.b;
    float k = cc > 0 ? std::clamp(pc / cc, 0.5f, 1.f) : 0;
    float error = std::max({std::fabs(p.r - k * n.colour.r), std::fabs(p.g - k * n.colour.g),
                            std::fabs(p.b - k * n.colour.b)});
    if (error < bestError) {
      bestError = error;
      best = n.name;
    }
  }
  return best;
}

// --- Frames ------------------------------------------------------------------------------------

struct Frame {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;  // bottom row first

  // A pixel by screen position, top-left origin.
  engine::Color32 At(int x, int y) const {
    return pixels[static_cast<size_t>(height - 1 - y) * width + x];
  }
  engine::Color32 At(engine::Vec2 screen) const {
    return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  // Pixels close to `c` inside the screen rect [x0, x1) × [y0, y1).
  int Count(engine::Color32 c, int x0, int y0, int x1, int y1, int tolerance = 24) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
        engine::Color32 p = At(x, y);
        if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
            std::abs(p.b - c.b) <= tolerance)
          ++n;
      }
    return n;
  }
  // A picture to look at by eye, into the folder PW_TEST_PICTURES names; none without it, so a
  // run writes nothing outside its own folders.
  void Keep(const std::string& name) const {
    const char* folder = std::getenv("PW_TEST_PICTURES");
    if (!folder || !*folder) return;
    const std::string path = std::string(folder) + "/" + name;
    engine::Texture t(width, height);
    t.Pixels() = pixels;
    std::vector<uint8_t> png = engine::EncodePng(t);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
};

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive; empty while x1 < x0
  bool Empty() const { return x1 < x0; }
  float CentreX() const { return (x0 + x1 + 1) / 2.f; }
  float CentreY() const { return (y0 + y1 + 1) / 2.f; }
};

// Where pixels near `c` lie within `area` (inclusive), top-left origin.
Box ExtentIn(const Frame& f, engine::Color32 c, const Box& area, int tolerance = 60) {
  Box b;
  for (int y = std::max(0, area.y0); y <= std::min(f.height - 1, area.y1); ++y)
    for (int x = std::max(0, area.x0); x <= std::min(f.width - 1, area.x1); ++x)
      if (f.Count(c, x, y, x + 1, y + 1, tolerance)) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

// Where pixels near `c` lie, top-left origin.
Box Extent(const Frame& f, engine::Color32 c, int tolerance = 60) {
  return ExtentIn(f, c, {0, 0, f.width - 1, f.height - 1}, tolerance);
}

class RenderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gl_ = headless::OffscreenGl::Create(WIDTH, HEIGHT, &glError_); }
  static void TearDownTestSuite() { gl_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(gl_) << "no offscreen GL: " << glError_;
    gl_->Resize(WIDTH, HEIGHT);
    gl_->MakeCurrent();
    renderer_ = std::make_unique<render::Renderer>(assets_, engine_.GetLog());
  }
  void TearDown() override {
    if (gl_) gl_->MakeCurrent();
    renderer_.reset();
  }

  void Load(std::function<void(engine::Scene&)> build) {
    engine_.RegisterScene("Test", std::move(build));
    ASSERT_TRUE(engine_.LoadSceneNow("Test"));
  }

  Frame Render(float dt = 1 / 60.f) {
    engine_.RunFrame(dt);
    gl_->MakeCurrent();
    renderer_->Draw(engine_, gl_->Width(), gl_->Height());
    return {gl_->Width(), gl_->Height(), gl_->ReadPixels()};
  }

  engine::Canvas ScreenCanvas() const {
    engine::Canvas c;
    c.SetScreenSize(gl_->Width(), gl_->Height());
    return c;
  }
  engine::Vec2 CanvasToScreen(engine::Vec2 canvasPoint) const {
    return ScreenCanvas().CanvasToScreen(canvasPoint);
  }

  static std::unique_ptr<headless::OffscreenGl> gl_;
  static std::string glError_;
  engine::ResourceStore assets_{PW_ASSET_DIR, skin_catalog::IsSkinResource};
  std::unique_ptr<render::Renderer> renderer_;
  testing_services::TestEngine te_{PW_ASSET_DIR};
  engine::Engine& engine_ = te_.engine;
};

std::unique_ptr<headless::OffscreenGl> RenderTest::gl_;
std::string RenderTest::glError_;

// --- The player figure -------------------------------------------------------------------------

class FigureRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    Load([](engine::Scene& scene) {
      auto& cameraObject = scene.CreateObject("camera");
      cameraObject.GetTransform().localPosition = {0, 1, -5};
      auto& camera = cameraObject.AddComponent<engine::Camera>();
      camera.fieldOfView = 40;
      camera.background = {SKY.r / 255.f, SKY.g / 255.f, SKY.b / 255.f, 1};
      scenes::BuildFigure(scene.CreateObject("stage"), "viewer",
                          skin_model::SkinImage::Create(64, 64));
    });
    engine::Scene& scene = *engine_.CurrentScene();
    camera_ = scene.MainCamera();
    character_ = scene.Find("viewer")->GetComponent<skin_model::Character>();
    character_->LoadSkin(TestSkin());
  }

  engine::Object& Face(const std::string& path) {
    engine::Object* o = engine_.CurrentScene()->Find("viewer/body/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Where a point of a face quad (local, each axis in [-0.5, 0.5]) appears on the screen.
  engine::Vec2 OnScreen(const std::string& face, engine::Vec2 local = {}) {
    engine::Vec3 world =
        Face(face).GetTransform().LocalToWorld().TransformPoint({local.x, local.y, 0});
    engine::Vec3 canvasPoint = camera_->WorldToCanvas(world);
    return CanvasToScreen({canvasPoint.x, canvasPoint.y});
  }
  std::string Seen(const Frame& f, const std::string& face, engine::Vec2 local = {}) {
    return Classify(f.At(OnScreen(face, local)));
  }

  engine::Camera* camera_ = nullptr;
  skin_model::Character* character_ = nullptr;
};

TEST_F(FigureRenderTest, FacingTheCameraEachPartShowsItsFrontWithTheRightArmOnTheViewersLeft) {
  Frame f = Render();
  f.Keep("pebblewick_figure_front.png");
  for (const char* part : PART_NAMES)
    EXPECT_EQ(Seen(f, std::string(part) + "/front"), std::string(part) + ".front") << part;
  EXPECT_LT(OnScreen("rightArm/front").x, WIDTH / 2.f);
  EXPECT_LT(OnScreen("rightLeg/front").x, WIDTH / 2.f);
  EXPECT_EQ(Classify(f.At(WIDTH / 2, 2)), "sky");
}

TEST_F(FigureRenderTest, HeadFrontIsUprightAndUnmirrored) {
  Frame f = Render();
  // The marker is the artist's top-left: the player's right, so the viewer's left, at the top.
  engine::Vec2 marker{-0.375f, 0.375f};
  EXPECT_EQ(Seen(f, "head/front", marker), "marker");
  for (engine::Vec2 other : {engine::Vec2{0.375f, 0.375f}, {-0.375f, -0.375f}, {0.375f, -0.375f}}) {
    EXPECT_EQ(Seen(f, "head/front", other), "head.front") << other.x << ", " << other.y;
    EXPECT_TRUE(OnScreen("head/front", marker).x < OnScreen("head/front", other).x ||
                OnScreen("head/front", marker).y < OnScreen("head/front", other).y);
  }
}

TEST_F(FigureRenderTest, SecondLayerCoversOnlyWhereItIsOpaque) {
  Frame f = Render();
  EXPECT_EQ(Seen(f, "head2/front", {0.375f, 0}), "overlay");
  EXPECT_EQ(Seen(f, "head2/front", {-0.375f, -0.375f}), "head.front") << "transparent";
  EXPECT_EQ(Seen(f, "head2/front", {0, 0}), "head.front") << "alpha 40 is cut out";
}

TEST_F(FigureRenderTest, TurnedFigureShowsItsLeftSideOnTheViewersRight) {
  engine_.CurrentScene()->Find("viewer/body")->GetTransform().SetEulerAngles({0, 45, 0});
  Frame f = Render();
  f.Keep("pebblewick_figure_turned.png");
  EXPECT_EQ(Seen(f, "head/front"), "head.front");
  EXPECT_EQ(Seen(f, "head/left"), "head.left");
  EXPECT_EQ(Seen(f, "leftArm/left"), "leftArm.left");
  EXPECT_EQ(Seen(f, "head/front", {-0.375f, 0.375f}), "marker");
  EXPECT_LT(OnScreen("head/front").x, OnScreen("head/left").x);
}

TEST_F(FigureRenderTest, FigureCostsTwoDrawsAndUploadsItsAtlasOnlyWhenTheSkinChanges) {
  Render();
  const render::FrameStats& first = renderer_->LastFrame();
  EXPECT_EQ(first.figures, 1);
  EXPECT_EQ(first.figureDrawCalls, 2);
  EXPECT_GE(first.textureUploads, 1);

  Render();
  EXPECT_EQ(renderer_->LastFrame().textureUploads, 0) << "nothing changed";
  EXPECT_EQ(renderer_->LastFrame().figureDrawCalls, 2);

  const engine::Color32 newHead{250, 250, 40, 255};
  character_->LoadSkin(TestSkin(newHead));
  Frame f = Render();
  EXPECT_EQ(renderer_->LastFrame().textureUploads, 1) << "72 changed faces, one atlas upload";
  engine::Color32 seen = f.At(OnScreen("head/front"));
  EXPECT_GT(seen.r, 150);
  EXPECT_GT(seen.g, 150);
  EXPECT_LT(seen.b, 60);
}

TEST_F(FigureRenderTest, AStillFrameUploadsNothingAndATurnUploadsTheTrianglesOnce) {
  Render();
  Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 0) << "the same triangles as last frame";
  EXPECT_EQ(renderer_->LastFrame().textureUploads, 0);

  engine::Transform& body = engine_.CurrentScene()->Find("viewer/body")->GetTransform();
  body.SetEulerAngles({0, 45, 0});
  Frame turned = Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 1);
  EXPECT_EQ(renderer_->LastFrame().textureUploads, 0) << "a turn leaves the atlas";
  EXPECT_EQ(Seen(turned, "head/left"), "head.left") << "drawn where it turned to";
  Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 0) << "still again";

  // A face's own place (the body part's, below the body) counts as much as the body's.
  Face("head").GetTransform().localPosition.y += 4;
  Frame raised = Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 1);
  EXPECT_EQ(Seen(raised, "head/front"), "head.front");
}

TEST_F(FigureRenderTest, HiddenBodyDrawsNothing) {
  engine_.CurrentScene()->Find("viewer/body")->SetActive(false);
  Frame f = Render();
  EXPECT_EQ(renderer_->LastFrame().figures, 0);
  EXPECT_EQ(renderer_->LastFrame().drawCalls, 0);
  EXPECT_EQ(Classify(f.At(OnScreen("head/front"))), "sky");
}

TEST_F(FigureRenderTest, WideScreenLetterboxesTheCanvasWithBlackBars) {
  gl_->Resize(800, 800);  // the canvas is 450 px wide in the middle
  Frame f = Render();
  EXPECT_EQ(Classify(f.At(100, 400)), "black");
  EXPECT_EQ(Classify(f.At(700, 400)), "black");
  EXPECT_EQ(Classify(f.At(400, 3)), "sky");
  EXPECT_EQ(Seen(f, "head/front"), "head.front");
  EXPECT_EQ(Seen(f, "rightArm/front"), "rightArm.front");
}

// The bars are cleared after the whole screen: every pixel outside the canvas is black and every
// pixel of the canvas's rim (where the figure is not) is the sky, on a screen wider than the
// canvas and on one taller.
TEST_F(FigureRenderTest, LetterboxBarsAndCanvasMeetExactly) {
  for (const auto& [w, h] : {std::pair{800, 800}, std::pair{400, 1000}, std::pair{451, 801}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    gl_->Resize(w, h);
    Frame f = Render();
    engine::Canvas canvas;
    canvas.SetScreenSize(w, h);
    const engine::Rect v = canvas.Viewport();
    const int x0 = static_cast<int>(std::lround(v.x)),
              x1 = static_cast<int>(std::lround(v.x + v.w));
    const int y0 = static_cast<int>(std::lround(v.y)),
              y1 = static_cast<int>(std::lround(v.y + v.h));
    const int outside = w * h - (x1 - x0) * (y1 - y0);
    EXPECT_EQ(f.Count(BLACK, 0, 0, w, h, 0) - f.Count(BLACK, x0, y0, x1, y1, 0), outside);
    const int rim = 2 * (x1 - x0) + 2 * (y1 - y0 - 2);
    const int skyOnRim = f.Count(SKY, x0, y0, x1, y0 + 1, 0) + f.Count(SKY, x0, y1 - 1, x1, y1, 0) +
                         f.Count(SKY, x0, y0 + 1, x0 + 1, y1 - 1, 0) +
                         f.Count(SKY, x1 - 1, y0 + 1, x1, y1 - 1, 0);
    EXPECT_EQ(skyOnRim, rim);
  }
}

// --- Face orientation --------------------------------------------------------------------------

// Every face in its own colour (a second-layer face in its first-layer twin's), with the marker
// in its rectangle's top-left 2×2 as the artist sees the skin.
skin_model::SkinImage CornerMarkedSkin() {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, 64);
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (int f = 0; f < 6; ++f) {
      const scenes::FaceRect r = scenes::FACE_TABLE[p][f];
      Fill(skin, r, FaceColour(p % 6, f));
      Fill(skin, {r.x, r.y + r.height - 2, 2, 2}, MARKER);
    }
  return skin;
}

struct FaceView {
  int face;
  engine::Vec3 outward;  // towards the camera, from the part's centre
  engine::Vec3 euler;    // the camera's, looking back along -outward
  // Where the artist's top-left of the face's rectangle lies on the cuboid, as the sign of each
  // axis times its half size (0: on the face's plane, given by `outward`).
  engine::Vec3 topLeft;
};

// The game's layout, seen from outside the player (-z is the front, -x the player's right):
// front, back and sides upright and unmirrored; top and bottom with their bottom row against the
// front and their left column on the player's right.
const FaceView FACE_VIEWS[] = {
    {scenes::FRONT, {0, 0, -1}, {0, 0, 0}, {-1, 1, 0}},
    {scenes::BACK, {0, 0, 1}, {0, 180, 0}, {1, 1, 0}},
    {scenes::LEFT, {1, 0, 0}, {0, -90, 0}, {0, 1, -1}},
    {scenes::RIGHT, {-1, 0, 0}, {0, 90, 0}, {0, 1, 1}},
    {scenes::TOP, {0, 1, 0}, {90, 0, 0}, {-1, 0, 1}},
    {scenes::BOTTOM, {0, -1, 0}, {-90, 0, 0}, {-1, 0, 1}},
};

class FaceOrientationRenderTest : public FigureRenderTest {
 protected:
  void SetUp() override {
    FigureRenderTest::SetUp();
    if (HasFatalFailure()) return;
    character_->LoadSkin(CornerMarkedSkin());
  }
  // Only `part` is drawn, so no other part stands between it and the camera.
  void ShowOnly(int part) {
    for (int p = 0; p < scenes::PART_COUNT; ++p)
      Face(std::string(PART_NAMES[p % 6]) + (p < 6 ? "" : "2")).SetActive(p == part);
  }
  // A point on the face of `view`, given in the part's half sizes (each axis in [-1, 1]) and
  // inset by `inset` skin pixels along the two axes in the face's plane.
  engine::Vec3 PartPoint(int part, const FaceView& view, engine::Vec3 halves, float inset) {
    scenes::CuboidGeometry g = scenes::PartGeometry(part);
    auto axis = [&](float half, float out, float size) {
      return out != 0 ? out * size / 2 : half * (size / 2 - inset);
    };
    engine::Vec3 local{g.x + axis(halves.x, view.outward.x, g.width),
                       g.y + axis(halves.y, view.outward.y, g.height),
                       g.z + axis(halves.z, view.outward.z, g.depth)};
    return engine_.CurrentScene()
        ->Find("viewer/body")
        ->GetTransform()
        .LocalToWorld()
        .TransformPoint(local);
  }
  void LookAt(int part, const FaceView& view) {
    auto& t = camera_->GetObject().GetTransform();
    t.localPosition = PartPoint(part, view, {}, 0) + view.outward * 3.f;
    t.SetLocalEulerAngles(view.euler);
  }
  engine::Color32 PixelAt(const Frame& f, engine::Vec3 world) {
    engine::Vec3 c = camera_->WorldToCanvas(world);
    return f.At(CanvasToScreen({c.x, c.y}));
  }
  std::string SeenAt(const Frame& f, engine::Vec3 world) { return Classify(PixelAt(f, world)); }
};

TEST_F(FaceOrientationRenderTest, EveryFaceShowsItsRectangleTheWayTheGameLaysItOut) {
  // Both layers: each part alone, so a face culled by mistake shows the sky, not the other layer.
  for (int part = 0; part < scenes::PART_COUNT; ++part) {
    ShowOnly(part);
    for (const FaceView& view : FACE_VIEWS) {
      LookAt(part, view);
      Frame f = Render();
      const std::string face = std::string(PART_NAMES[part % 6]) + "." + FACE_NAMES[view.face];
      if (part == scenes::LEFT_LEG && view.face == scenes::BOTTOM)
        f.Keep("pebblewick_left_leg_from_below.png");
      SCOPED_TRACE(face + (part < 6 ? "" : " (second layer)"));
      if (part == scenes::BODY2 && view.face == scenes::TOP) {
        // Under the head but for rims within the head's second layer: never drawn.
        EXPECT_EQ(SeenAt(f, PartPoint(part, view, {}, 0)), "sky");
        continue;
      }
      EXPECT_EQ(SeenAt(f, PartPoint(part, view, {}, 0)), face) << "the centre";
      EXPECT_EQ(SeenAt(f, PartPoint(part, view, view.topLeft, 1)), "marker")
          << "the artist's top-left";
      EXPECT_EQ(SeenAt(f, PartPoint(part, view, view.topLeft * -1.f, 1)), face)
          << "the opposite corner";
      if (view.face == scenes::BOTTOM) {
        // The key light comes from above: a face that looks down gets the ambient light only.
        engine::Color32 seen = PixelAt(f, PartPoint(part, view, {}, 0));
        engine::Color32 full = FaceColour(part, view.face);
        EXPECT_LT(std::max({seen.r, seen.g, seen.b}), 0.7f * std::max({full.r, full.g, full.b}));
      }
    }
  }
}

// The torso's second layer ends at the neck, where the head's first layer begins, so none of it
// lies between the head and the head's second layer to show through that layer's clear texels.
TEST(FigureGeometryTest, TheTorsosSecondLayerStopsAtTheNeck) {
  auto top = [](int part) {
    const scenes::CuboidGeometry g = scenes::PartGeometry(part);
    return g.y + g.height / 2;
  };
  auto bottom = [](int part) {
    const scenes::CuboidGeometry g = scenes::PartGeometry(part);
    return g.y - g.height / 2;
  };
  EXPECT_FLOAT_EQ(top(scenes::BODY2), top(scenes::BODY));
  EXPECT_FLOAT_EQ(top(scenes::BODY), bottom(scenes::HEAD));
  EXPECT_LT(bottom(scenes::BODY2), bottom(scenes::BODY)) << "still over the first layer below";
  EXPECT_GT(scenes::PartGeometry(scenes::BODY2).width, scenes::PartGeometry(scenes::BODY).width);
}

// Closed cuboids never show a face from inside: from the middle of a part, looking out through
// each of its six faces, the sky shows. (Seen from there, an inner side would be the only thing
// in view; mirrored faces, the bottoms, wind the other way unless the geometry turns them.)
TEST_F(FaceOrientationRenderTest, NoFaceShowsItsInnerSide) {
  for (int part = 0; part < scenes::PART_COUNT; ++part) {
    ShowOnly(part);
    for (const FaceView& view : FACE_VIEWS) {
      auto& t = camera_->GetObject().GetTransform();
      t.localPosition = PartPoint(part, view, {}, 0) - view.outward * 0.12f;  // just inside
      t.SetLocalEulerAngles(view.euler);
      t.Rotate({0, 180, 0});  // looking out through the face
      Frame f = Render();
      const std::string face = std::string(PART_NAMES[part % 6]) + "." + FACE_NAMES[view.face];
      EXPECT_EQ(Classify(f.At(WIDTH / 2, HEIGHT / 2)), "sky")
          << face << (part < 6 ? "" : " (second layer)") << " from inside";
    }
  }
}

// --- Coplanar second layers ---------------------------------------------------------------------

// The second layers of the torso, the arms and the legs overlap where their fronts and backs
// lie in one plane (the torso's is 8.5 wide, an arm's begins 0.25 inside it). There the limb's
// face is drawn, whatever the angle, and the leg's where both legs' meet.
class CoplanarLayersRenderTest : public FaceOrientationRenderTest {
 protected:
  // Every face of both layers opaque: a second-layer face in its first-layer twin's colour.
  static skin_model::SkinImage OpaqueLayersSkin(bool slim) {
    skin_model::SkinImage skin = skin_model::SkinImage::Create(64, 64);
    for (int p = 0; p < scenes::PART_COUNT; ++p)
      for (int f = 0; f < 6; ++f) Fill(skin, scenes::FACE_TABLE[p][f], FaceColour(p % 6, f));
    if (!slim) return skin;
    for (int a = 0; a < scenes::SLIM_ARM_COUNT; ++a)
      for (int f = 0; f < 6; ++f)
        Fill(skin, scenes::SLIM_FACE_TABLE[a][f], FaceColour(scenes::SLIM_REPLACES[a] % 6, f));
    // The first layer's columns that a 3-pixel arm leaves unused, cleared: the skin is slim.
    for (const scenes::FaceRect& r :
         {scenes::FaceRect{50, 44, 2, 4}, scenes::FaceRect{54, 32, 2, 12},
          scenes::FaceRect{42, 12, 2, 4}, scenes::FaceRect{46, 0, 2, 12}})
      Fill(skin, r, {0, 0, 0, 0});
    return skin;
  }
};

TEST_F(CoplanarLayersRenderTest, WhereALimbsSecondLayerMeetsTheTorsosInOnePlaneTheLimbShows) {
  // Points of the overlaps in the body's own units (skin pixels, feet at y 0, -x the player's
  // right), on the front plane; the back plane holds the same at +z. Each with the part whose
  // face must show there.
  const struct {
    engine::Vec2 at;
    int part;
  } OVERLAPS[] = {
      {{4, 14}, scenes::LEFT_ARM},   {{4, 18}, scenes::LEFT_ARM},   {{4, 22}, scenes::LEFT_ARM},
      {{-4, 14}, scenes::RIGHT_ARM}, {{-4, 18}, scenes::RIGHT_ARM}, {{-4, 22}, scenes::RIGHT_ARM},
      {{1, 12}, scenes::LEFT_LEG},   {{3, 12}, scenes::LEFT_LEG},   {{-1, 12}, scenes::RIGHT_LEG},
      {{-3, 12}, scenes::RIGHT_LEG}, {{4, 12}, scenes::LEFT_ARM},   {{-4, 12}, scenes::RIGHT_ARM},
      {{0, 3}, scenes::RIGHT_LEG},   {{0, 7}, scenes::RIGHT_LEG},   {{0, 11}, scenes::RIGHT_LEG},
  };
  const float plane = scenes::PartGeometry(scenes::BODY2).depth / 2;
  engine::Transform& body = engine_.CurrentScene()->Find("viewer/body")->GetTransform();
  // Near, and as far as the grid's back row, where the depth buffer holds the least per unit;
  // the field of view keeps the figure as large on screen.
  const struct { float distance, fieldOfView; } CAMERAS[] = {{5, 40}, {17, 12}};
  for (const auto& [distance, fieldOfView] : CAMERAS)
    for (const bool slim : {false, true}) {
      camera_->GetTransform().localPosition = {0, 1, -distance};
      camera_->fieldOfView = fieldOfView;
      character_->LoadSkin(OpaqueLayersSkin(slim));
      ASSERT_EQ(character_->body->ShowsSlimArms(), slim);
      for (int yaw = 0; yaw < 360; yaw += 45) {
        body.SetEulerAngles({0, static_cast<float>(yaw), 0});
        Frame first = Render(), second = Render();
        SCOPED_TRACE((slim ? "slim, yaw " : "classic, yaw ") + std::to_string(yaw) + ", " +
                     std::to_string(int(distance)) + " away");
        EXPECT_EQ(first.pixels, second.pixels) << "two frames of a still figure";
        const engine::Vec3 eye = camera_->GetTransform().Position();
        for (const float side : {-1.f, 1.f}) {  // the front plane, then the back
          for (const auto& o : OVERLAPS) {
            const engine::Vec3 world =
                body.LocalToWorld().TransformPoint({o.at.x, o.at.y, side * plane});
            const engine::Vec3 outward = body.LocalToWorld().TransformDirection({0, 0, side});
            if (engine::Dot(engine::Normalize(outward), engine::Normalize(eye - world)) < 0.3f)
              continue;  // seen edge on or from behind
            const std::string face = std::string(PART_NAMES[o.part]) + "." +
                                     FACE_NAMES[side < 0 ? scenes::FRONT : scenes::BACK];
            EXPECT_EQ(SeenAt(first, world), face)
                << o.at.x << ", " << o.at.y << " on the " << (side < 0 ? "front" : "back");
          }
        }
      }
    }
  // The legs' soles meet in one plane too: seen from below, the right leg's shows there.
  body.SetEulerAngles({0, 0, 0});
  const float sole = scenes::PartGeometry(scenes::RIGHT_LEG2).y -
                     scenes::PartGeometry(scenes::RIGHT_LEG2).height / 2;
  camera_->fieldOfView = 40;
  auto& t = camera_->GetObject().GetTransform();
  t.localPosition = body.LocalToWorld().TransformPoint({0, sole, 0}) + engine::Vec3{0, -3, 0};
  t.SetLocalEulerAngles({-90, 0, 0});
  character_->LoadSkin(OpaqueLayersSkin(false));
  Frame below = Render();
  for (float z : {-1.5f, 0.f, 1.5f})
    EXPECT_EQ(SeenAt(below, body.LocalToWorld().TransformPoint({0, sole, z})), "rightLeg.bottom")
        << z;
}

// --- Legacy skins -------------------------------------------------------------------------------

// A 64×32 skin: every face of the upper half's parts in its own colour, the artist's left column
// of each marked. The legacy layout has one arm and one leg, the player's right ones.
skin_model::SkinImage LegacyMarkedSkin() {
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, 32);
  for (int p : {scenes::HEAD, scenes::BODY, scenes::RIGHT_ARM, scenes::RIGHT_LEG})
    for (int f = 0; f < 6; ++f) {
      scenes::FaceRect r = scenes::FACE_TABLE[p][f];
      r.y -= 32;  // the legacy image is the 64×64 layout's upper half
      Fill(skin, r, FaceColour(p, f));
      Fill(skin, {r.x, r.y, 1, r.height}, MARKER);
    }
  return skin;
}

TEST_F(FaceOrientationRenderTest, ALegacySkinsLeftLimbsAreTheMirrorImagesOfItsLimbs) {
  character_->LoadSkin(LegacyMarkedSkin());
  // Each face of a limb seen from outside: the legacy face it shows and where that face's left
  // column (the marker) lies, in the part's half sizes (-x is the player's right, -z the
  // front). The right limbs show the legacy limb as it is; the left ones its mirror image: x
  // turned round, the outer and inner sides exchanged, so a marked outer edge is outside on both.
  struct Shown {
    int face;
    engine::Vec3 marked;
  };
  const struct {
    int face;
    Shown right, left;
  } LIMB_FACES[] = {
      {scenes::FRONT, {scenes::FRONT, {-1, 0, 0}}, {scenes::FRONT, {1, 0, 0}}},
      {scenes::BACK, {scenes::BACK, {1, 0, 0}}, {scenes::BACK, {-1, 0, 0}}},
      {scenes::LEFT, {scenes::LEFT, {0, 0, -1}}, {scenes::RIGHT, {0, 0, 1}}},
      {scenes::RIGHT, {scenes::RIGHT, {0, 0, 1}}, {scenes::LEFT, {0, 0, -1}}},
      {scenes::TOP, {scenes::TOP, {-1, 0, 0}}, {scenes::TOP, {1, 0, 0}}},
      {scenes::BOTTOM, {scenes::BOTTOM, {-1, 0, 0}}, {scenes::BOTTOM, {1, 0, 0}}},
  };
  const struct {
    int part, legacyPart;
  } LIMBS[] = {{scenes::RIGHT_ARM, scenes::RIGHT_ARM},
               {scenes::RIGHT_LEG, scenes::RIGHT_LEG},
               {scenes::LEFT_ARM, scenes::RIGHT_ARM},
               {scenes::LEFT_LEG, scenes::RIGHT_LEG}};
  for (const auto& limb : LIMBS) {
    ShowOnly(limb.part);
    for (const auto& row : LIMB_FACES) {
      const Shown& shown = limb.part == limb.legacyPart ? row.right : row.left;
      const std::string expected =
          std::string(PART_NAMES[limb.legacyPart]) + "." + FACE_NAMES[shown.face];
      SCOPED_TRACE(std::string(PART_NAMES[limb.part]) + "." + FACE_NAMES[row.face]);
      const FaceView& view = FACE_VIEWS[row.face];
      LookAt(limb.part, view);
      Frame f = Render();
      EXPECT_EQ(SeenAt(f, PartPoint(limb.part, view, {}, 0)), expected) << "the centre";
      EXPECT_EQ(SeenAt(f, PartPoint(limb.part, view, shown.marked, 0.5f)), "marker")
          << "the marked edge";
      EXPECT_EQ(SeenAt(f, PartPoint(limb.part, view, shown.marked * -1.f, 0.5f)), expected)
          << "the other edge";
    }
  }
}

// --- UI ----------------------------------------------------------------------------------------

// A scene of widgets and no camera: the canvas stays black behind them.
class UiRenderTest : public RenderTest {
 protected:
  template <class W>
  W& Add(engine::Scene& scene, const std::string& name, engine::Rect rect) {
    auto& w = scene.CreateObject(name).AddComponent<W>();
    w.rect = rect;
    return w;
  }
  // Canvas rect to screen pixels [x0, x1) × [y0, y1).
  Box ScreenBox(engine::Rect r) const {
    engine::Vec2 a = CanvasToScreen({r.x, r.y}), b = CanvasToScreen({r.x + r.w, r.y + r.h});
    return {int(a.x), int(a.y), int(b.x), int(b.y)};
  }
  int CountIn(const Frame& f, engine::Color32 c, engine::Rect r, int tolerance = 24) const {
    Box b = ScreenBox(r);
    return f.Count(c, b.x0, b.y0, b.x1, b.y1, tolerance);
  }
  engine::Color32 AtCanvas(const Frame& f, engine::Vec2 p) const { return f.At(CanvasToScreen(p)); }
  // One line of text alone on a fresh engine's canvas, styled by `style`, drawn once.
  Frame RenderText(const std::function<void(engine::Text&)>& style) {
    testing_services::TestEngine te(PW_ASSET_DIR);
    te.engine.RegisterScene("Test", [&](engine::Scene& s) {
      style(Add<engine::Text>(s, "t", {60, 500, 600, 80}));
    });
    te.engine.LoadSceneNow("Test");
    renderer_->Draw(te.engine, WIDTH, HEIGHT);
    return {WIDTH, HEIGHT, gl_->ReadPixels()};
  }
};

constexpr engine::Color32 GREEN{0, 255, 0, 255};
constexpr engine::Color32 YELLOW{255, 230, 0, 255};
const engine::Color GREEN_COLOR{0, 1, 0, 1};
const engine::Color YELLOW_COLOR{1, 230 / 255.f, 0, 1};

TEST_F(UiRenderTest, ImageFillAmountCoversTheLeftPartOnly) {
  struct Case {
    float fill;
    float lastCovered, firstBare;  // canvas x inside the rect at x = 100, width 400
  };
  for (Case c :
       {Case{0.5f, 290, 310}, Case{0.25f, 190, 210}, Case{1, 490, 510}, Case{0, -1, 110}}) {
    testing_services::TestEngine te(PW_ASSET_DIR);
    engine::Engine& e = te.engine;
    e.RegisterScene("Test", [&](engine::Scene& s) {
      auto& image = Add<engine::Image>(s, "bar", {100, 600, 400, 80});
      image.color = GREEN_COLOR;
      image.fillAmount = c.fill;
    });
    e.LoadSceneNow("Test");
    e.RunFrame(1 / 60.f);
    renderer_->Draw(e, WIDTH, HEIGHT);
    Frame f{WIDTH, HEIGHT, gl_->ReadPixels()};
    if (c.lastCovered > 0) {
      EXPECT_EQ(AtCanvas(f, {c.lastCovered, 640}), GREEN) << c.fill;
    }
    EXPECT_EQ(AtCanvas(f, {c.firstBare, 640}), BLACK) << c.fill;
    EXPECT_EQ(AtCanvas(f, {110, 590}), BLACK) << "above the rect, fill " << c.fill;
  }
}

TEST_F(UiRenderTest, RoundedCornersCutTheCornersAndKeepTheEdges) {
  Load([&](engine::Scene& s) {
    auto& image = Add<engine::Image>(s, "card", {200, 400, 320, 320});
    image.color = GREEN_COLOR;
    image.cornerRadius = 80;
  });
  Frame f = Render();
  EXPECT_EQ(AtCanvas(f, {204, 404}), BLACK) << "top-left corner";
  EXPECT_EQ(AtCanvas(f, {516, 716}), BLACK) << "bottom-right corner";
  EXPECT_EQ(AtCanvas(f, {360, 403}), GREEN) << "middle of the top edge";
  EXPECT_EQ(AtCanvas(f, {203, 560}), GREEN) << "middle of the left edge";
  EXPECT_EQ(AtCanvas(f, {230, 430}), GREEN) << "inside the curve";
  // The rim is anti-aliased: some pixels along the curve are part green.
  EXPECT_GT(CountIn(f, {0, 128, 0, 255}, {200, 400, 80, 80}, 100), 0);
}

TEST_F(UiRenderTest, SpriteShowsItsRegionUprightTintedByTheColour) {
  // A 4×4 image in quadrants; rows run from the bottom.
  auto picture = std::make_shared<engine::Texture>(4, 4);
  const engine::Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      picture->Pixels()[y * 4 + x] = y >= 2 ? (x < 2 ? RED : GREEN) : (x < 2 ? BLUE : WHITE);
  Load([&](engine::Scene& s) {
    auto& whole = Add<engine::Image>(s, "whole", {100, 100, 200, 200});
    whole.sprite = {picture, "", 0, 0, 4, 4};
    auto& region = Add<engine::Image>(s, "region", {400, 100, 200, 200});
    region.sprite = {picture, "", 2, 0, 2, 2};  // the bottom-right quadrant
    region.color = {1, 0, 0, 1};
  });
  Frame f = Render();
  EXPECT_EQ(AtCanvas(f, {150, 150}), RED) << "top-left";
  EXPECT_EQ(AtCanvas(f, {250, 150}), GREEN) << "top-right";
  EXPECT_EQ(AtCanvas(f, {150, 250}), BLUE) << "bottom-left";
  EXPECT_EQ(AtCanvas(f, {250, 250}), WHITE) << "bottom-right";
  EXPECT_EQ(AtCanvas(f, {197, 150}), RED) << "point filtering by default: no blend at a texel edge";
  EXPECT_EQ(AtCanvas(f, {420, 120}), RED) << "white region tinted red";
  EXPECT_EQ(AtCanvas(f, {580, 280}), RED);

  picture->Pixels().assign(16, BLUE);
  Frame unchanged = Render();
  EXPECT_EQ(AtCanvas(unchanged, {150, 150}), RED) << "pixels written but not uploaded";
  picture->Upload();
  Frame changed = Render();
  EXPECT_EQ(AtCanvas(changed, {150, 150}), BLUE) << "uploaded";
}

TEST_F(UiRenderTest, LaterObjectsDrawInFrontAndInactiveOnesNot) {
  Load([&](engine::Scene& s) {
    Add<engine::Image>(s, "back", {100, 100, 300, 300}).color = GREEN_COLOR;
    Add<engine::Image>(s, "front", {250, 250, 300, 300}).color = YELLOW_COLOR;
    auto& hidden = Add<engine::Image>(s, "hidden", {100, 100, 100, 100});
    hidden.color = {1, 0, 0, 1};
    hidden.GetObject().SetActive(false);
    Add<engine::Image>(s, "disabled", {300, 100, 50, 50}).enabled = false;
  });
  Frame f = Render();
  EXPECT_EQ(AtCanvas(f, {300, 300}), YELLOW);
  EXPECT_EQ(AtCanvas(f, {150, 150}), GREEN);
  EXPECT_EQ(AtCanvas(f, {320, 120}), GREEN);
}

// Plain panels share a draw past a picture between them unless the picture lies over one of
// them; the picture then keeps its place between the two, and what overlaps stays in order.
TEST_F(UiRenderTest, QuadsOfOneKindShareADrawUnlessAnOverlappingOneLiesBetween) {
  auto red = std::make_shared<engine::Texture>(1, 1);
  red->Pixels()[0] = {255, 0, 0, 255};
  struct Case {
    const char* what;
    engine::Rect picture;  // whole screen pixels, as the panels' (a canvas unit is 5/8 pixel)
    int draws;
    engine::Vec2 redPoint, yellowPoint;  // where the picture shows, and the second panel over
  };                                     // what it overlaps
  for (const Case& c :
       {Case{"the picture apart from both", {400, 504, 96, 96}, 2, {410, 514}, {250, 250}},
        Case{"the picture under the second", {152, 152, 96, 96}, 3, {160, 160}, {230, 230}}}) {
    SCOPED_TRACE(c.what);
    testing_services::TestEngine te(PW_ASSET_DIR);
    te.engine.RegisterScene("Test", [&](engine::Scene& s) {
      Add<engine::Image>(s, "first", {96, 96, 200, 200}).color = GREEN_COLOR;
      Add<engine::Image>(s, "picture", c.picture).sprite = {red, "", 0, 0, 1, 1};
      Add<engine::Image>(s, "second", {200, 200, 200, 200}).color = YELLOW_COLOR;
    });
    te.engine.LoadSceneNow("Test");
    te.engine.RunFrame(1 / 60.f);
    renderer_->Draw(te.engine, WIDTH, HEIGHT);
    Frame f{WIDTH, HEIGHT, gl_->ReadPixels()};
    EXPECT_EQ(renderer_->LastFrame().drawCalls, c.draws);
    EXPECT_EQ(AtCanvas(f, {110, 110}), GREEN);
    EXPECT_EQ(AtCanvas(f, c.redPoint), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(AtCanvas(f, c.yellowPoint), YELLOW);
  }
}

// A fresh renderer draws its first frame with the one shader that does everything and makes
// the leaner ones over the next frames; the pixels must not change as they take over.
TEST_F(UiRenderTest, TheFirstFramesDrawTheSamePixelsAsTheLeanerShadersLater) {
  auto red = std::make_shared<engine::Texture>(1, 1);
  red->Pixels()[0] = {255, 0, 0, 255};
  Load([&](engine::Scene& s) {
    // Whole screen pixels (a canvas unit is 5/8 pixel), so the plain panel needs no clip.
    Add<engine::Image>(s, "plain", {40, 40, 320, 200}).color = {0.2f, 0.4f, 0.9f, 0.7f};
    auto& card = Add<engine::Image>(s, "rounded", {400, 40, 280, 200});
    card.color = GREEN_COLOR;
    card.cornerRadius = 40;
    auto& picture = Add<engine::Image>(s, "picture", {96, 296, 200, 200});
    picture.sprite = {red, "", 0, 0, 1, 1};
    picture.color = {1, 1, 1, 0.5f};
    auto& title = Add<engine::Text>(s, "title", {60, 560, 600, 100});
    title.text = "Pebblewick";
    title.fontSize = 60;
    title.color = YELLOW_COLOR;
  });
  const Frame first = Render();
  const int firstDraws = renderer_->LastFrame().drawCalls;
  Frame later;
  for (int i = 0; i < 5; ++i) later = Render();
  EXPECT_NE(renderer_->LastFrame().drawCalls, firstDraws) << "the leaner shaders took over";
  ASSERT_EQ(first.pixels.size(), later.pixels.size());
  int changed = 0;
  for (size_t i = 0; i < first.pixels.size(); ++i) changed += first.pixels[i] != later.pixels[i];
  EXPECT_EQ(changed, 0) << "pixels that differ";
  EXPECT_GT(CountIn(first, YELLOW, {60, 560, 600, 100}), 0) << "the title is drawn";
}

TEST_F(UiRenderTest, TextDrawsInsideItsRectInItsColour) {
  engine::Rect rect{60, 500, 600, 80};
  Load([&](engine::Scene& s) {
    auto& text = Add<engine::Text>(s, "title", rect);
    text.text = "Pebblewick Skins";
    text.fontSize = 48;
    text.color = YELLOW_COLOR;
  });
  Frame f = Render();
  int inside = CountIn(f, YELLOW, rect);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(f.Count(YELLOW, 0, 0, WIDTH, HEIGHT), inside) << "yellow outside the rect";
  Box b = Extent(f, YELLOW);
  engine::Vec2 centre = CanvasToScreen(rect.Center());
  EXPECT_NEAR(b.CentreY(), centre.y, 4) << "centred vertically";
  EXPECT_NEAR(b.CentreX(), centre.x, 4) << "centred horizontally";
}

TEST_F(UiRenderTest, TextAlignsLeftCentreOrRight) {
  engine::Rect rect{100, 400, 520, 60};
  Box screen = ScreenBox(rect);
  for (engine::TextAlign align :
       {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    Load([&](engine::Scene& s) {
      auto& text = Add<engine::Text>(s, "t", rect);
      text.text = "Hello";
      text.align = align;
      text.color = YELLOW_COLOR;
    });
    Box b = Extent(Render(), YELLOW);
    ASSERT_FALSE(b.Empty());
    switch (align) {
      case engine::TextAlign::Left:
        EXPECT_NEAR(b.x0, screen.x0, 4);
        break;
      case engine::TextAlign::Center:
        EXPECT_NEAR(b.CentreX(), (screen.x0 + screen.x1) / 2.f, 3);
        break;
      case engine::TextAlign::Right:
        EXPECT_NEAR(b.x1 + 1, screen.x1, 4);
        break;
    }
  }
}

TEST_F(UiRenderTest, LongTextWrapsAtSpacesWithinTheRect) {
  engine::Rect rect{160, 300, 400, 400};
  Load([&](engine::Scene& s) {
    auto& text = Add<engine::Text>(s, "t", rect);
    text.text = "the quick brown fox jumps over the lazy dog again and again";
    text.fontSize = 40;
    text.color = YELLOW_COLOR;
  });
  Frame f = Render();
  Box b = Extent(f, YELLOW);
  Box screen = ScreenBox(rect);
  EXPECT_GE(b.x0, screen.x0);
  EXPECT_LE(b.x1, screen.x1);
  EXPECT_GT(b.y1 - b.y0, 3 * 40 * ScreenCanvas().Scale()) << "several lines";
}

TEST_F(UiRenderTest, AOneLineTextWiderThanItsRectIsCutAndEndsInAnEllipsis) {
  const engine::Rect rect{160, 300, 400, 60};
  const std::string name = "a_very_long_file_name_of_a_skin_that_someone_made_2021 final";
  Frame whole = RenderText([&](engine::Text& t) {
    t.text = name;
    t.fontSize = 40;
    t.color = YELLOW_COLOR;
    t.oneLine = true;
    t.rect = rect;
  });
  Box b = Extent(whole, YELLOW);
  Box screen = ScreenBox(rect);
  EXPECT_GE(b.x0, screen.x0);
  EXPECT_LE(b.x1, screen.x1);
  EXPECT_LT(b.y1 - b.y0, 60 * ScreenCanvas().Scale()) << "one line";
  Frame fits = RenderText([&](engine::Text& t) {
    t.text = "Steve";
    t.fontSize = 40;
    t.color = YELLOW_COLOR;
    t.oneLine = true;
    t.rect = rect;
  });
  Frame wraps = RenderText([&](engine::Text& t) {
    t.text = "Steve";
    t.fontSize = 40;
    t.color = YELLOW_COLOR;
    t.rect = rect;
  });
  EXPECT_EQ(fits.pixels, wraps.pixels) << "a text that fits is not cut";
}

TEST(TextLayoutTest, AOneLineTextIsCutBeforeTheRectsEdgeAndEndsInAnEllipsis) {
  render::FontFace face;
  ASSERT_TRUE(
      face.Load(ReadFileBytes(std::filesystem::path(PW_ASSET_DIR) / "fonts/DejaVuSans.ttf")));
  render::GlyphAtlas atlas(face, nullptr, 40);
  const render::PixelRect rect{20, 0, 300, 60};
  render::TextLayout out;
  for (const char* text : {"a_very_long_file_name_of_a_skin 2021", "two\nlines of a long text"}) {
    render::LayoutText(atlas, text, rect, engine::TextAlign::Left, 0, out, true);
    ASSERT_FALSE(out.glyphs.empty()) << text;
    EXPECT_EQ(out.glyphs.back().glyph, &atlas.Get(U'…')) << text;
    for (const render::PlacedGlyph& g : out.glyphs) {
      EXPECT_LE(g.x + g.glyph->width, rect.x + rect.w) << text;
      EXPECT_EQ(g.y - g.glyph->top, out.glyphs.front().y - out.glyphs.front().glyph->top)
          << text << ": every glyph on one baseline";
    }
  }
  render::LayoutText(atlas, "Steve", rect, engine::TextAlign::Left, 0, out, true);
  EXPECT_EQ(out.glyphs.size(), 5u) << "a text that fits is not cut";
}

// Which pixels a lone character covers, as a mask of its rect.
std::vector<bool> Coverage(const Frame& f, const Box& screen) {
  std::vector<bool> mask;
  for (int y = screen.y0; y < screen.y1; ++y)
    for (int x = screen.x0; x < screen.x1; ++x)
      mask.push_back(f.Count(YELLOW, x, y, x + 1, y + 1, 100) > 0);
  return mask;
}

TEST_F(UiRenderTest, SymbolsAndArrowsOfTheFontRenderAsTheirOwnGlyphs) {
  // U+E000 is in no font: it draws the font's missing-glyph box, which no symbol may look like.
  const std::vector<std::string> symbols = {"\uE000", "←", "→", "↻", "⌂", "♪", "★",
                                            "▶",      "◀", "⟲", "⟳", "✕", "é", "Ж"};
  engine::Rect rect{300, 600, 120, 120};
  std::vector<std::vector<bool>> masks;
  for (const std::string& symbol : symbols) {
    testing_services::TestEngine te(PW_ASSET_DIR);
    engine::Engine& e = te.engine;
    e.RegisterScene("Test", [&](engine::Scene& s) {
      auto& text = Add<engine::Text>(s, "t", rect);
      text.text = symbol;
      text.fontSize = 64;
      text.color = YELLOW_COLOR;
    });
    e.LoadSceneNow("Test");
    renderer_->Draw(e, WIDTH, HEIGHT);
    Frame f{WIDTH, HEIGHT, gl_->ReadPixels()};
    EXPECT_GT(CountIn(f, YELLOW, rect, 100), 40) << symbol;
    masks.push_back(Coverage(f, ScreenBox(rect)));
  }
  for (size_t i = 1; i < symbols.size(); ++i)
    EXPECT_NE(masks[i], masks[0]) << symbols[i] << " drew the missing-glyph box";
}

TEST_F(UiRenderTest, BoldTextUsesTheHeavierFace) {
  int covered[2] = {};
  for (bool bold : {false, true}) {
    Frame f = RenderText([&](engine::Text& text) {
      text.text = "Favorites";
      text.bold = bold;
      text.color = YELLOW_COLOR;
    });
    covered[bold] = f.Count(YELLOW, 0, 0, WIDTH, HEIGHT);
  }
  EXPECT_GT(covered[1], covered[0] * 1.2);
}

// The rim lies under the letters and all around them, its width away in whole pixels.
TEST_F(UiRenderTest, AnOutlinedTextHasARimAroundItsLettersAndTheLettersOverIt) {
  int letters[2] = {};
  Box extent[2], rim[2];
  for (float width : {0.f, 3.f}) {
    Frame f = RenderText([&](engine::Text& text) {
      text.text = "# 12";
      text.bold = true;
      text.color = YELLOW_COLOR;
      text.outline = GREEN_COLOR;
      text.outlineWidth = width;
    });
    const bool outlined = width > 0;
    letters[outlined] = f.Count(YELLOW, 0, 0, WIDTH, HEIGHT);
    extent[outlined] = Extent(f, YELLOW);
    rim[outlined] = Extent(f, GREEN);
  }
  EXPECT_TRUE(rim[0].Empty()) << "no width, no rim";
  ASSERT_FALSE(rim[1].Empty());
  EXPECT_GT(letters[1], letters[0] * 0.9) << "the letters are drawn over their rim";
  const int pixels = static_cast<int>(std::lround(3 * ScreenCanvas().Scale()));
  EXPECT_NEAR(rim[1].x0, extent[1].x0 - pixels, 1);
  EXPECT_NEAR(rim[1].x1, extent[1].x1 + pixels, 1);
  EXPECT_NEAR(rim[1].y0, extent[1].y0 - pixels, 1);
  EXPECT_NEAR(rim[1].y1, extent[1].y1 + pixels, 1);
}

// A rim drawn as one quad a letter looks as the letters' eight copies around them, each in the
// rim's colour and opacity, blended over each other (where they overlap, a translucent rim is
// more opaque), up to the rounding of blending once instead of eight times.
TEST_F(UiRenderTest, AnOutlinedTextLooksAsItsLettersEightCopiesAroundThemUnderTheLetters) {
  const engine::Rect rect{60, 500, 600, 80};
  const engine::Color rimColor{0, 1, 0, 0.6f};
  const float rimPixels = std::round(3 * ScreenCanvas().Scale());
  const float step = rimPixels / ScreenCanvas().Scale();  // canvas units
  auto letters = [](engine::Text& text, engine::Color color) -> engine::Text& {
    text.text = "# 12 Wg";
    text.bold = true;
    text.color = color;
    return text;
  };
  auto draw = [&](const std::function<void(engine::Scene&)>& build) {
    testing_services::TestEngine te(PW_ASSET_DIR);
    te.engine.RegisterScene("Test", build);
    te.engine.LoadSceneNow("Test");
    renderer_->Draw(te.engine, WIDTH, HEIGHT);
    return Frame{WIDTH, HEIGHT, gl_->ReadPixels()};
  };
  Frame outlined = draw([&](engine::Scene& s) {
    engine::Text& text = letters(Add<engine::Text>(s, "t", rect), YELLOW_COLOR);
    text.outline = rimColor;
    text.outlineWidth = 3;
  });
  Frame copies = draw([&](engine::Scene& s) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0) {
          engine::Rect at{rect.x + dx * step, rect.y + dy * step, rect.w, rect.h};
          letters(Add<engine::Text>(s, "copy", at), rimColor);
        }
    letters(Add<engine::Text>(s, "t", rect), YELLOW_COLOR);
  });
  int worst = 0, rim = 0;
  for (size_t i = 0; i < outlined.pixels.size(); ++i) {
    const engine::Color32 a = outlined.pixels[i], b = copies.pixels[i];
    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    rim += a.g > 100 && a.r < 60;
  }
  EXPECT_GT(rim, 200) << "the rim is drawn";
  EXPECT_LE(worst, 2) << "the rim differs from the eight copies by more than rounding";
}

TEST_F(UiRenderTest, FocusedTextInputBlinksACaretAfterItsText) {
  engine::TextInput* input = nullptr;
  engine::Rect rect{100, 600, 500, 60};
  Load([&](engine::Scene& s) {
    auto& text = Add<engine::Text>(s, "field", rect);
    text.align = engine::TextAlign::Left;
    input = &text.GetObject().AddComponent<engine::TextInput>();
    input->view = &text;
    input->textColor = YELLOW_COLOR;
  });
  input->SetText("abc");
  input->SetFocused(true);
  Frame on = Render(0.1f);     // clock 0.1 s: caret on
  Frame off = Render(0.5f);    // 0.6 s: off
  Frame again = Render(0.5f);  // 1.1 s: on
  Box text = Extent(off, YELLOW);
  ASSERT_FALSE(text.Empty());
  Box right = ScreenBox(rect);
  int caretOn = on.Count(YELLOW, text.x1 + 1, right.y0, right.x1, right.y1);
  EXPECT_GT(caretOn, 10);
  EXPECT_EQ(off.Count(YELLOW, text.x1 + 1, right.y0, right.x1, right.y1), 0);
  EXPECT_EQ(again.Count(YELLOW, text.x1 + 1, right.y0, right.x1, right.y1), caretOn);
  Box caret = Extent(on, YELLOW);
  EXPECT_LE(caret.x1 - text.x1, 8) << "right after the text";

  input->Edit(engine::Key::Home);
  Frame home = Render(1.0f);  // 2.1 s: on
  EXPECT_EQ(home.Count(YELLOW, text.x1 + 1, right.y0, right.x1, right.y1), 0);
  EXPECT_LT(Extent(home, YELLOW).x0, text.x0) << "the caret moved before the text";

  input->SetFocused(false);
  Frame unfocused = Render(1.0f);  // 3.1 s: would be on
  EXPECT_EQ(unfocused.Count(YELLOW, 0, right.y0, WIDTH, right.y1),
            off.Count(YELLOW, 0, right.y0, WIDTH, right.y1));
}

TEST_F(UiRenderTest, AFocusedEmptyFieldShowsItsCaretAtItsStart) {
  engine::TextInput* input = nullptr;
  engine::Rect rect{100, 600, 500, 60};
  Load([&](engine::Scene& s) {
    auto& text = Add<engine::Text>(s, "field", rect);
    text.align = engine::TextAlign::Left;
    input = &text.GetObject().AddComponent<engine::TextInput>();
    input->view = &text;
    input->textColor = YELLOW_COLOR;
  });
  Box field = ScreenBox(rect);
  EXPECT_EQ(Render(0.1f).Count(YELLOW, 0, field.y0, WIDTH, field.y1), 0) << "not focused";
  input->SetFocused(true);
  Frame on = Render(1.0f);  // 1.1 s: on
  Box caret = Extent(on, YELLOW);
  ASSERT_FALSE(caret.Empty()) << "a caret with no text before it";
  EXPECT_LE(caret.x0 - field.x0, 8) << "at the field's start";
  EXPECT_GT(caret.y1 - caret.y0, 20) << "a line's height";
}

TEST_F(UiRenderTest, AnUnchangedUiIsNotUploadedAgainAndAnyChangeIs) {
  const engine::Rect titleRect{60, 700, 600, 80};
  engine::Image* panel = nullptr;
  engine::Text* title = nullptr;
  Load([&](engine::Scene& s) {
    panel = &Add<engine::Image>(s, "panel", {100, 100, 300, 300});
    panel->color = GREEN_COLOR;
    title = &Add<engine::Text>(s, "title", titleRect);
    title->text = "One";
    title->fontSize = 48;
    title->color = YELLOW_COLOR;
  });
  const int oneInk = CountIn(Render(), YELLOW, titleRect);
  Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 0) << "the same quads as last frame";

  panel->color = {1, 1, 1, 1};  // a field set directly, as a hover tint is
  Frame tinted = Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 1);
  EXPECT_EQ(AtCanvas(tinted, {250, 250}), (engine::Color32{255, 255, 255, 255}));

  title->text = "One more";
  Frame longer = Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 1);
  EXPECT_GT(CountIn(longer, YELLOW, titleRect), oneInk * 3 / 2) << "the new text laid out";

  title->rect.y -= 300;  // moved, same string: laid out again in its new place
  Frame moved = Render();
  EXPECT_EQ(CountIn(moved, YELLOW, titleRect), 0);
  EXPECT_GT(CountIn(moved, YELLOW, title->rect), oneInk * 3 / 2);
  Render();
  EXPECT_EQ(renderer_->LastFrame().bufferUploads, 0);
}

// A glyph atlas sends its pages only as far as their shelves reach: glyphs placed on new
// shelves in a later frame must draw as they do when a fresh renderer places them all at once.
TEST_F(UiRenderTest, GlyphsAddedInALaterFrameDrawAsInAFreshRenderersFirstFrame) {
  const engine::Rect rect{40, 100, 640, 1000};
  engine::Text* text = nullptr;
  Load([&](engine::Scene& s) {
    text = &Add<engine::Text>(s, "t", rect);
    text->text = "Aa";
    text->fontSize = 40;
    text->color = YELLOW_COLOR;
  });
  Render();
  text->text =
      "The quick brown fox jumps over the lazy dog. PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! "
      "0123456789 (éàüß) ← → ★ ♪ «Жук» {[#@%&*+=?]}";
  const Frame grown = Render();
  renderer_ = std::make_unique<render::Renderer>(assets_, engine_.GetLog());
  const Frame fresh = Render();
  EXPECT_GT(CountIn(fresh, YELLOW, rect, 60), 2000) << "the text is drawn";
  int changed = 0;
  for (size_t i = 0; i < fresh.pixels.size(); ++i) changed += grown.pixels[i] != fresh.pixels[i];
  EXPECT_EQ(changed, 0) << "pixels that differ";
}

TEST_F(UiRenderTest, TextIsBakedAtTheScreenSizeOfTheCanvas) {
  Load([&](engine::Scene& s) {
    auto& text = Add<engine::Text>(s, "t", {60, 500, 600, 120});
    text.text = "Hello";
    text.fontSize = 60;
    text.color = YELLOW_COLOR;
  });
  Box small = Extent(Render(), YELLOW);
  gl_->Resize(2 * WIDTH, 2 * HEIGHT);
  Box large = Extent(Render(), YELLOW);
  ASSERT_FALSE(small.Empty());
  EXPECT_NEAR(large.y1 - large.y0 + 1, 2 * (small.y1 - small.y0 + 1), 2);
  EXPECT_NEAR(large.x1 - large.x0 + 1, 2 * (small.x1 - small.x0 + 1), 3);
}

// The engine's text scale grows every text as drawn; a text that fits its rect grows only as far
// as the rect holds it.
TEST_F(UiRenderTest, TextIsDrawnAtTheTextScaleAndAFittingTextOnlyAsLargeAsItsRectHolds) {
  const engine::Rect free{60, 300, 600, 200}, fixed{60, 700, 200, 60};
  engine::Text *big = nullptr, *fitting = nullptr;
  Load([&](engine::Scene& s) {
    big = &Add<engine::Text>(s, "big", free);
    fitting = &Add<engine::Text>(s, "fitting", fixed);
    for (engine::Text* t : {big, fitting}) {
      t->text = "Hello";
      t->fontSize = 40;
      t->color = YELLOW_COLOR;
    }
    fitting->fitToRect = true;
  });
  auto extents = [&] {
    Frame f = Render();
    return std::pair{ExtentIn(f, YELLOW, ScreenBox(free)), ExtentIn(f, YELLOW, ScreenBox(fixed))};
  };
  const auto [bigAt100, fittingAt100] = extents();
  engine_.GetCanvas().textScale = 1.6f;
  const auto [bigAt160, fittingAt160] = extents();
  ASSERT_FALSE(bigAt100.Empty() || fittingAt100.Empty());
  EXPECT_NEAR(bigAt160.y1 - bigAt160.y0 + 1, 1.6f * (bigAt100.y1 - bigAt100.y0 + 1), 2);
  EXPECT_NEAR(bigAt160.x1 - bigAt160.x0 + 1, 1.6f * (bigAt100.x1 - bigAt100.x0 + 1), 3);
  EXPECT_GT(fittingAt160.x1 - fittingAt160.x0, fittingAt100.x1 - fittingAt100.x0) << "it grows";
  EXPECT_LT(fittingAt160.y1 - fittingAt160.y0 + 1, 1.6f * (fittingAt100.y1 - fittingAt100.y0 + 1))
      << "but less than asked";
  const Box rect = ScreenBox(fixed);
  EXPECT_TRUE(fittingAt160.x0 >= rect.x0 && fittingAt160.x1 <= rect.x1 &&
              fittingAt160.y0 >= rect.y0 && fittingAt160.y1 <= rect.y1);
}

// --- CPU pieces --------------------------------------------------------------------------------

TEST(AtlasPackerTest, SlotsWithTheirBordersNeitherOverlapNorLeaveTheAtlas) {
  std::vector<render::PackSize> figure;
  for (int p = 0; p < scenes::PART_COUNT; ++p)
    for (const scenes::FaceRect& r : scenes::FACE_TABLE[p]) figure.push_back({r.width, r.height});
  const std::vector<std::vector<render::PackSize>> cases = {
      figure, {{1, 1}}, {{64, 2}, {1, 30}, {3, 3}, {3, 3}, {40, 40}}, {}};
  for (const auto& sizes : cases) {
    render::PackResult packed = render::PackShelves(sizes, 1);
    ASSERT_EQ(packed.slots.size(), sizes.size());
    EXPECT_EQ(packed.width & (packed.width - 1), 0) << packed.width;
    EXPECT_EQ(packed.height & (packed.height - 1), 0) << packed.height;
    std::vector<int> owner(static_cast<size_t>(packed.width) * packed.height, -1);
    for (size_t i = 0; i < sizes.size(); ++i) {
      const render::PackSlot& s = packed.slots[i];
      for (int y = s.y - 1; y < s.y + sizes[i].height + 1; ++y)
        for (int x = s.x - 1; x < s.x + sizes[i].width + 1; ++x) {
          ASSERT_TRUE(x >= 0 && y >= 0 && x < packed.width && y < packed.height) << i;
          int& o = owner[static_cast<size_t>(y) * packed.width + x];
          ASSERT_EQ(o, -1) << "slots " << o << " and " << i << " share " << x << "," << y;
          o = static_cast<int>(i);
        }
    }
  }
  EXPECT_LE(render::PackShelves(figure, 1).width * render::PackShelves(figure, 1).height, 128 * 64);
}

std::shared_ptr<engine::Texture> Gradient(int w, int h, uint8_t seed) {
  auto t = std::make_shared<engine::Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->Pixels()[y * w + x] = {uint8_t(seed + x), uint8_t(seed + 16 * y), seed, 255};
  return t;
}

TEST(FaceAtlasTest, BordersRepeatTheEdgesSoPointSamplingNeverBleeds) {
  std::vector<std::shared_ptr<engine::Texture>> faces = {Gradient(4, 12, 10), Gradient(8, 8, 90),
                                                         Gradient(4, 4, 170), Gradient(3, 12, 200),
                                                         Gradient(1, 1, 40)};
  render::FaceAtlas atlas;
  ASSERT_EQ(atlas.Update(faces), render::FaceAtlas::Change::Layout);
  for (size_t i = 0; i < faces.size(); ++i) {
    const engine::Texture& t = *faces[i];
    render::UvRect uv = atlas.Uv(i);
    int x0 = std::lround(uv.u0 * atlas.Width()), y0 = std::lround(uv.v0 * atlas.Height());
    EXPECT_EQ(std::lround(uv.u1 * atlas.Width()) - x0, t.Width());
    EXPECT_EQ(std::lround(uv.v1 * atlas.Height()) - y0, t.Height());
    auto atlasAt = [&](int x, int y) {
      return atlas.Pixels()[static_cast<size_t>(y0 + y) * atlas.Width() + x0 + x];
    };
    for (int y = -1; y <= t.Height(); ++y)
      for (int x = -1; x <= t.Width(); ++x) {
        int sx = std::clamp(x, 0, t.Width() - 1), sy = std::clamp(y, 0, t.Height() - 1);
        ASSERT_EQ(atlasAt(x, y), t.Pixels()[sy * t.Width() + sx]) << i << " at " << x << "," << y;
      }
  }
}

TEST(FaceAtlasTest, AMissingImageIsOneWhiteTexelWithWhiteBordersAndLeavesItsNeighboursAlone) {
  std::vector<std::shared_ptr<engine::Texture>> faces = {Gradient(2, 2, 10), nullptr,
                                                         Gradient(2, 2, 90)};
  render::FaceAtlas atlas;
  atlas.Update(faces);
  const engine::Color32 white{255, 255, 255, 255};
  render::UvRect uv = atlas.Uv(1);
  int x0 = std::lround(uv.u0 * atlas.Width()), y0 = std::lround(uv.v0 * atlas.Height());
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      EXPECT_EQ(atlas.Pixels()[static_cast<size_t>(y0 + y) * atlas.Width() + x0 + x], white)
          << x << "," << y;
  for (size_t i : {size_t{0}, size_t{2}}) {
    render::UvRect other = atlas.Uv(i);
    size_t at = static_cast<size_t>(std::lround(other.v0 * atlas.Height())) * atlas.Width() +
                std::lround(other.u0 * atlas.Width());
    EXPECT_EQ(atlas.Pixels()[at], faces[i]->Pixels()[0]) << i;
  }
}

TEST(FaceAtlasTest, CopiesAFaceAgainOnlyWhenItsRevisionMoves) {
  std::vector<std::shared_ptr<engine::Texture>> faces = {Gradient(2, 2, 0), Gradient(2, 2, 100)};
  render::FaceAtlas atlas;
  atlas.Update(faces);
  EXPECT_EQ(atlas.Update(faces), render::FaceAtlas::Change::None);

  faces[1]->Pixels().assign(4, {1, 2, 3, 4});
  EXPECT_EQ(atlas.Update(faces), render::FaceAtlas::Change::None) << "written, not uploaded";
  faces[1]->Upload();
  std::vector<engine::Color32> before = atlas.Pixels();
  EXPECT_EQ(atlas.Update(faces), render::FaceAtlas::Change::Pixels);
  render::UvRect uv = atlas.Uv(1);
  size_t at = static_cast<size_t>(std::lround(uv.v0 * atlas.Height())) * atlas.Width() +
              std::lround(uv.u0 * atlas.Width());
  EXPECT_EQ(atlas.Pixels()[at], (engine::Color32{1, 2, 3, 4}));
  render::UvRect other = atlas.Uv(0);
  size_t otherAt = static_cast<size_t>(std::lround(other.v0 * atlas.Height())) * atlas.Width() +
                   std::lround(other.u0 * atlas.Width());
  EXPECT_EQ(atlas.Pixels()[otherAt], before[otherAt]);

  faces[0] = Gradient(2, 2, 50);  // a new image, even of the same size, packs anew
  EXPECT_EQ(atlas.Update(faces), render::FaceAtlas::Change::Layout);
  EXPECT_FALSE(atlas.Expired());
  faces.clear();
  EXPECT_TRUE(atlas.Expired());
}

TEST(Utf8Test, DecodesCodePointsAndReplacesMalformedBytes) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const char32_t R = engine::REPLACEMENT_CHARACTER;
  const std::vector<Case> cases = {
      {"Ab", U"Ab"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xE2\x98\x85", U"\u2605"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\xAF", {R, R}},                // overlong '/'
      {"\xED\xA0\x80", {R, R, R}},         // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
      {"\xE2\x98", {R, R}},                // cut short
      {"\x80x", {R, 'x'}},                 // stray continuation
      {"\xE2(x", {R, '(', 'x'}},           // lead without its continuation
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    for (size_t at = 0; at < c.bytes.size();) decoded += engine::NextCodePoint(c.bytes, at);
    EXPECT_EQ(decoded, c.expected) << testing::PrintToString(c.bytes);
  }
}

// Pixels of a canvas rect whose brightness lies far from `ground`'s: what stands out on it.
int StandingOut(const Frame& f, Box b, engine::Color ground) {
  const float groundLuma = 255 * (0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b);
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const engine::Color32 p = f.At(x, y);
      n += std::abs(0.3f * p.r + 0.59f * p.g + 0.11f * p.b - groundLuma) > 100;
    }
  return n;
}

TEST_F(UiRenderTest, TheFocusRingStandsOutOnAnyGroundAndLiesUnderWhatIsInFrontOfItsButton) {
  const engine::Rect face{200, 400, 320, 120};
  const engine::Rect above{300, 380, 120, 20}, below{300, 520, 120, 20};
  for (engine::Color ground : {engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1},
                               engine::Color{0.5f, 0.5f, 0.5f, 1}, YELLOW_COLOR}) {
    testing_services::TestEngine te(PW_ASSET_DIR);
    engine::Engine& e = te.engine;
    engine::Object* button = nullptr;
    e.RegisterScene("Test", [&](engine::Scene& s) {
      Add<engine::Image>(s, "ground", {0, 0, 720, 1280}).color = ground;
      auto& image = Add<engine::Image>(s, "button", face);
      image.color = ground;  // the button's own face shows no edge of its own
      image.raycastTarget = true;
      image.GetObject().AddComponent<engine::Button>();
      button = &image.GetObject();
      Add<engine::Image>(s, "inFront", {0, 520, 720, 200}).color = ground;
    });
    e.LoadSceneNow("Test");
    e.GetFocus().ringLook = {.color = {1, 1, 1, 1}, .edge = {0.12f, 0.12f, 0.14f, 1}};
    auto draw = [&] {
      e.RunFrame(1 / 60.f);
      renderer_->Draw(e, WIDTH, HEIGHT);
      return Frame{WIDTH, HEIGHT, gl_->ReadPixels()};
    };
    const Frame unfocused = draw();
    e.GetFocus().FocusOn(button);
    const Frame ringed = draw();
    e.GetFocus().PointerPressed(button);
    const Frame pressed = draw();
    EXPECT_EQ(StandingOut(unfocused, ScreenBox(above), ground), 0);
    EXPECT_GT(StandingOut(ringed, ScreenBox(above), ground), 60) << "the ring above the button";
    EXPECT_EQ(StandingOut(ringed, ScreenBox(below), ground), 0) << "covered by what is in front";
    EXPECT_EQ(StandingOut(pressed, ScreenBox(above), ground), 0) << "a press shows no ring";
  }
}

}  // namespace
