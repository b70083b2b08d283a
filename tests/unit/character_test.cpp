// The figure component: loading by resource name, taps and their guards, the default rotation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/widgets.h"
#include "figure_fixture.h"
#include "scene_helpers.h"
#include "skin_model/skin_catalog.h"
#include "tests/unit/temp_folder.h"

namespace {

// The tests load a skin into a figure, then tap it, call its pointer handler directly or change
// its state. They judge the outcome by the ids gathered in clicks, by the lines newly taken from
// the engine log and by the figure's own fields. Where log lines are compared, TakeNew is called
// first to discard earlier output, so only the step under test is measured. The engine reference
// points into the fixture, so the fixture has to stay declared before it.
struct CharacterTest : ::testing::Test {
  FigureFixture f;
  engine::Engine& e = f.te.engine;
  std::vector<int> clicks;

  // A tap at the figure's middle, as the player would make it.
  void TapFigure() {
    engine::Camera* cam = e.CurrentScene()->MainCamera();
    // Taps are given in screen pixels, so a point one unit above the figure's origin goes from
    // world to canvas here and from canvas to screen below.
    engine::Vec3 c =
        cam->WorldToCanvas(f.figure->GetTransform().Position() + engine::Vec3{0, 1, 0});
    test_helpers::Tap(f.te, e.GetCanvas().CanvasToScreen({c.x, c.y}));
  }
  // Appending the id, instead of setting a flag, lets a test see how many calls came as well as
  // which registration made them.
  skin_model::SkinClickedHandler Record() {
    return [this](int id) { clicks.push_back(id); };
  }
};

TEST_F(CharacterTest, ATapCallsTheLatestRegistrationWithItsId) {
  f.figure->LoadSkinResource("Skins/4");
  // The second registration must replace this one: if both were kept, the tap would run FAIL here.
  f.figure->RegisterClickedEvent([](int) { FAIL() << "replaced handler called"; }, 1);
  f.figure->RegisterClickedEvent(Record(), 7);
  TapFigure();
  EXPECT_EQ(clicks, std::vector<int>{7});
}

TEST_F(CharacterTest, AnUnregisteredTapOnlyLogs) {
  f.figure->LoadSkinResource("Skins/4");
  e.GetLog().TakeNew();
  TapFigure();
  // The second tap shows that the message comes once per tap, not just the first time.
  TapFigure();
  EXPECT_EQ(e.GetLog().TakeNew(),
            (std::vector<std::string>{"Clicked is not registered", "Clicked is not registered"}));
}

TEST_F(CharacterTest, ATapWithUiInFrontCallsNothingAndLogsNothing) {
  f.figure->LoadSkinResource("Skins/4");
  f.figure->RegisterClickedEvent(Record(), 3);
  engine::Object& panel = f.root->AddChild("panel");
  auto& cover = panel.AddComponent<engine::Image>();
  cover.rect = {0, 0, 720, 1280};
  cover.raycastTarget = true;
  e.GetLog().TakeNew();
  TapFigure();
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(e.GetLog().TakeNew().empty());
  panel.SetActive(false);  // an inactive panel hides nothing
  TapFigure();
  EXPECT_EQ(clicks, std::vector<int>{3});
}

// The event system's record is of the last press; a call outside a press tests the pointer's
// place afresh, so UI that came up since then still stops it.
TEST_F(CharacterTest, UiShownSinceTheLastPressStopsACallOutsideAPress) {
  f.figure->LoadSkinResource("Skins/4");
  f.figure->RegisterClickedEvent(Record(), 3);
  TapFigure();
  ASSERT_EQ(clicks, std::vector<int>{3});
  ASSERT_FALSE(e.GetEvents().IsPointerOverUi());
  auto& cover = f.root->AddChild("panel").AddComponent<engine::Image>();
  cover.rect = {0, 0, 720, 1280};
  cover.raycastTarget = true;
  // No frame runs between showing the panel and this call, so the event system's record still says
  // no UI. Only a fresh test of the pointer's place can stop the handler.
  f.figure->HandlePointerDown();
  EXPECT_EQ(clicks, std::vector<int>{3});
  cover.GetObject().SetActive(false);
  f.figure->HandlePointerDown();
  EXPECT_EQ(clicks, (std::vector<int>{3, 3}));
}

TEST_F(CharacterTest, AMissingResourceEmptiesTheFigureUntilTheNextGoodLoad) {
  f.figure->LoadSkinResource("Skins/4");
  f.figure->RegisterClickedEvent(Record(), 4);
  e.GetLog().TakeNew();
  // Resource numbers start at 0, so the count itself is the first number without a skin.
  const std::string pastTheEnd = "Skins/" + std::to_string(skin_catalog::SKIN_COUNT);
  f.figure->LoadSkinResource(pastTheEnd);
  EXPECT_EQ(f.figure->skinName, pastTheEnd);
  auto lines = e.GetLog().TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  // The quotes make the match cover the whole name, not the start of a longer one.
  EXPECT_NE(lines[0].find("\"" + pastTheEnd + "\""), std::string::npos) << lines[0];
  EXPECT_FALSE(f.figure->body->GetObject().ActiveSelf()) << "no earlier skin shows";
  EXPECT_FALSE(f.figure->clickedHandler);
  // The handler is gone by now, so a tap that reached the figure would log "Clicked is not
  // registered". Silence therefore proves that the tap hit nothing.
  TapFigure();
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(e.GetLog().TakeNew().empty()) << "an empty figure has no pick volume";

  f.figure->LoadSkinResource("Skins/5");
  EXPECT_TRUE(f.figure->body->GetObject().ActiveSelf());
  EXPECT_TRUE(f.figure->HasSkin());
}

TEST_F(CharacterTest, LoadSkinClearsTheNameToEmpty) {
  f.figure->LoadSkinResource("Skins/4");
  f.figure->LoadSkin(DistinctSkin(64, 64, 1));
  EXPECT_EQ(f.figure->skinName, "");
}

TEST_F(CharacterTest, ResetDefaultRotationSetsTheYawAbsolutely) {
  f.figure->defaultRotation = 30;
  // Pitch and roll start nonzero to show that they are cleared too. Adding 30 to the yaw of 200
  // would give 230, and a second reset would move it again.
  f.figure->GetTransform().SetEulerAngles({10, 200, 5});
  f.figure->ResetDefaultRotation();
  engine::Vec3 euler = f.figure->GetTransform().EulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3);
  EXPECT_NEAR(euler.y, 30, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
  f.figure->ResetDefaultRotation();
  EXPECT_NEAR(f.figure->GetTransform().EulerAngles().y, 30, 1e-3) << "does not add up";
}

// This uses a fixture of its own because the resource folder must be filled before the figure's
// engine is built on it.
TEST(CharacterBadResources, WrongSizesAndBrokenFilesGiveNoImageAndOneLine) {
  namespace fs = std::filesystem;
  TempFolder temp;
  const fs::path root = temp.Path();
  fs::create_directories(root / "Skins");
  auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(root / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  write("Skins/0.png", DistinctSkin(32, 32, 1).EncodePng());
  write("Skins/1.png", DistinctSkin(64, 128, 1).EncodePng());
  auto png = DistinctSkin(64, 64, 1).EncodePng();
  // Half of a valid PNG still begins with the right signature, so the failure comes from the
  // missing data. Skins/3 holds the same bytes in full and must load.
  write("Skins/2.png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2));
  write("Skins/3.png", png);
  FigureFixture f(root.string());
  for (const char* name : {"Skins/0", "Skins/1", "Skins/2"}) {
    // Emptying the log on each pass ties the single expected line to this name alone.
    f.te.engine.GetLog().TakeNew();
    f.figure->LoadSkinResource(name);
    auto lines = f.te.engine.GetLog().TakeNew();
    ASSERT_EQ(lines.size(), 1u) << name;
    EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    EXPECT_FALSE(f.figure->HasSkin()) << name;
  }
  f.figure->LoadSkinResource("Skins/3");
  EXPECT_TRUE(f.figure->HasSkin());
  fs::remove_all(root);
}

}  // namespace
