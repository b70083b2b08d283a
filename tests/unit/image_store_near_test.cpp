// The image store as a bounded cache of skins: what it decodes ahead in idle slices, in what
// order, what it drops and what it keeps; the main screen paging through it; and the frame loop
// running the slices without drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "engine/png.h"
#include "engine/resources.h"
#include "main_scene_fixture.h"
#include "skin_model/skin_catalog.h"
#include "temp_folder.h"

namespace {

class NearSkins : public testing::Test {
 protected:
  void SetUp() override {
    const std::vector<uint8_t> png = engine::EncodePng(engine::Texture(64, 64));
    const std::string bytes(png.begin(), png.end());
    for (int i = 0; i < 6; ++i) temp.Write("Skins/" + std::to_string(i) + ".png", bytes);
    temp.Write("Pictures/frame.png", bytes);
  }
  // Whether the store holds a decoded entry for `name`, seen without asking it to decode.
  bool Decoded(const std::weak_ptr<engine::Texture>& image) const { return !image.expired(); }

  TempFolder temp;
  engine::ResourceStore store{temp.Path().string(), skin_catalog::IsSkinResource};
};

TEST_F(NearSkins, DecodesAheadOneImagePerSliceMostWantedFirstAndServesThatImage) {
  const std::vector<std::string> near = {"Skins/1", "Skins/7", "Skins/2"};  // 7 is missing
  store.KeepNear(near);
  EXPECT_EQ(store.SkinEntries(), 0u) << "nothing is decoded before an idle slice";
  EXPECT_TRUE(store.DecodeAhead());
  EXPECT_EQ(store.SkinEntries(), 1u);
  std::weak_ptr<engine::Texture> first = store.Image("Skins/1").image;
  EXPECT_EQ(store.SkinEntries(), 1u) << "Skins/1 came from the slice, not a new decode";
  EXPECT_TRUE(store.DecodeAhead()) << "the missing skin takes its slice and keeps its reason";
  EXPECT_NE(store.Image("Skins/7").error, "");
  EXPECT_FALSE(store.DecodeAhead()) << "the last one";
  EXPECT_EQ(store.SkinEntries(), 3u);
  EXPECT_FALSE(store.DecodeAhead()) << "nothing left: a slice does nothing";
  EXPECT_EQ(store.Image("Skins/1").image, first.lock());
}

TEST_F(NearSkins, AnImageAskedForBeforeItsSliceIsNotDecodedAgain) {
  store.KeepNear(std::vector<std::string>{"Skins/1", "Skins/2"});
  std::shared_ptr<engine::Texture> asked = store.Image("Skins/2").image;
  EXPECT_FALSE(store.DecodeAhead()) << "Skins/1 was the only one left";
  EXPECT_FALSE(store.DecodeAhead());
  EXPECT_EQ(store.Image("Skins/2").image, asked);
}

TEST_F(NearSkins, DropsSkinsNeitherNearNorHeldAndKeepsEveryOtherImage) {
  std::shared_ptr<engine::Texture> held = store.Image("Skins/0").image;
  std::weak_ptr<engine::Texture> far = store.Image("Skins/3").image;
  std::weak_ptr<engine::Texture> near = store.Image("Skins/4").image;
  std::weak_ptr<engine::Texture> picture = store.Image("Pictures/frame").image;
  store.Image("Skins/8");  // missing: an entry with only its reason
  ASSERT_EQ(store.SkinEntries(), 4u);

  store.KeepNear(std::vector<std::string>{"Skins/4", "Skins/5"});
  EXPECT_FALSE(Decoded(far)) << "neither near nor held";
  EXPECT_TRUE(Decoded(near));
  EXPECT_TRUE(Decoded(picture)) << "only skins are dropped";
  EXPECT_EQ(store.Image("Pictures/frame").image, picture.lock());
  EXPECT_EQ(store.Image("Skins/0").image, held) << "held elsewhere: kept and served as it is";
  EXPECT_EQ(store.SkinEntries(), 2u) << "Skins/0 and Skins/4; the missing one's entry went too";

  held.reset();
  store.KeepNear(std::vector<std::string>{"Skins/5"});
  EXPECT_EQ(store.SkinEntries(), 0u) << "Skins/0 goes once nothing holds it";
  EXPECT_TRUE(store.Image("Skins/3").image) << "a dropped skin is decoded again when asked for";
}

// A skin decoded after others were dropped takes their pixels' memory: each image still shows its
// own file, whatever size the dropped ones had, and an image held elsewhere is never taken.
TEST_F(NearSkins, SkinsDecodedInTheRoomOfDroppedOnesShowTheirOwnPixels) {
  auto image = [](int id, int height) {
    engine::Texture t(64, height);
    for (size_t i = 0; i < t.Pixels().size(); ++i)
      t.Pixels()[i] = {static_cast<uint8_t>(id), static_cast<uint8_t>(i), 7, 255};
    return t;
  };
  const int heights[] = {64, 32, 64, 64, 32, 64};
  for (int id = 0; id < 6; ++id) {
    const std::vector<uint8_t> png = engine::EncodePng(image(id, heights[id]));
    temp.Write("Skins/" + std::to_string(id) + ".png", std::string(png.begin(), png.end()));
  }
  for (int id : {0, 1, 2}) store.Image("Skins/" + std::to_string(id));
  const std::shared_ptr<engine::Texture> held = store.Image("Skins/2").image;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::vector<std::string> near = round == 0
                                              ? std::vector<std::string>{"Skins/3", "Skins/4"}
                                              : std::vector<std::string>{"Skins/0", "Skins/1"};
    store.KeepNear(near);
    while (store.DecodeAhead()) {
    }
    for (const std::string& name : near) {
      const int id = name.back() - '0';
      const std::shared_ptr<engine::Texture> decoded = store.Image(name).image;
      ASSERT_TRUE(decoded) << name;
      EXPECT_EQ(decoded->Height(), heights[id]) << name;
      EXPECT_EQ(decoded->Pixels(), image(id, heights[id]).Pixels()) << name;
    }
    EXPECT_EQ(held->Pixels(), image(2, 64).Pixels());
  }
}

struct PagingThroughTheStore : MainSceneFixture {
  void Idle() {
    while (e.RunIdleSlice()) {
    }
  }
  std::weak_ptr<engine::Texture> Stored(int id) {
    return e.GetResources().Image(main_screen::SceneMainManager::SkinResourceName(id)).image;
  }
};

TEST_F(PagingThroughTheStore, TheNextPageIsDecodedInIdleTimeAndTheStoreStaysBounded) {
  Open();
  Idle();
  const int perPage = m->charactersPerPage;
  const size_t entriesBefore = e.GetResources().SkinEntries();
  std::weak_ptr<engine::Texture> next = Stored(perPage);
  EXPECT_EQ(e.GetResources().SkinEntries(), entriesBefore) << "page 1 was already decoded";

  Press("ButtonNextPressed");
  EXPECT_EQ(m->pageIndex, 1);
  EXPECT_FALSE(next.expired());
  EXPECT_EQ(Stored(perPage).lock(), next.lock()) << "the page shows the image decoded ahead";

  // The shown page, the next and the previous, and the empty skin the figures keep.
  const size_t bound = 3 * static_cast<size_t>(perPage) + 1;
  std::weak_ptr<engine::Texture> first = Stored(0);
  for (int page = 1; page < m->skinCount / perPage; ++page) {
    Idle();
    ASSERT_LE(e.GetResources().SkinEntries(), bound) << "page " << m->pageIndex;
    Press("ButtonNextPressed");
  }
  EXPECT_TRUE(first.expired()) << "the first page's images are gone";
  EXPECT_TRUE(m->characters[0]->HasSkin());
}

// A front end with nothing to draw into: it counts what the loop asks of it.
class SilentFrontEnd : public app::FrontEnd {
 public:
  bool PollInput(engine::Input&) override { return false; }
  void DrawableSize(int& w, int& h) override { w = h = 0; }
  void Present() override {}
};

TEST_F(PagingThroughTheStore, TheFrameLoopRunsIdleSlicesWithoutFramesThenSleeps) {
  Open();
  for (int i = 0; i < 600 && te.app.NeedsFrame(1.f / 60); ++i) te.Frames(1);
  ASSERT_FALSE(te.app.NeedsFrame(1.f / 60)) << "the main screen comes to rest";
  Idle();
  m->pageIndex = 5;  // far from the pages decoded so far
  m->LoadPage();
  for (int i = 0; i < 600 && te.app.NeedsFrame(1.f / 60); ++i) te.Frames(1);  // no slices here
  const size_t before = e.GetResources().SkinEntries();

  SilentFrontEnd frontEnd;
  // Time stands still, so however slowly this machine runs, no timed wake-up falls due.
  app::FrameLoop loop(te.app, frontEnd, 0, [] { return 100.0; });
  loop.Turn();  // a loop's first turn always draws
  const long drawn = loop.FramesDrawn();
  const long engineFrames = te.app.Counters().frames;
  int slices = 0;
  while (slices < 100 && loop.Turn() == 0) ++slices;
  EXPECT_EQ(slices, 2 * m->charactersPerPage - 1) << "one turn a slice; the last slice sleeps";
  EXPECT_EQ(e.GetResources().SkinEntries(), before + 2 * m->charactersPerPage);
  EXPECT_EQ(loop.FramesDrawn(), drawn) << "no frame drawn for a slice";
  EXPECT_EQ(te.app.Counters().frames, engineFrames);
  EXPECT_FALSE(te.app.NeedsFrame(1.f / 60));
  EXPECT_NE(loop.Turn(), 0) << "nothing left: the loop sleeps";
}

}  // namespace
