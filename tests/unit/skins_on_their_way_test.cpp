// Skins that arrive after start (the web page fetches its catalog as it needs it): the image
// store's pending lookups, arrivals and give-ups; a figure whose skin is on its way (hidden,
// untappable, nothing logged, shown by the frame after it arrives, with no frames meanwhile);
// favorites on their way (fetched first, their slots filled as they come, the pack waiting for
// them and failing if one cannot come); and the order in which the web's catalog fetch asks
// for skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/png.h"
#include "favorites/favorite_manager.h"
#include "favorites/panel_favorite.h"
#include "figure_fixture.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"
#include "platform/web/core/catalog_fetch.h"
#include "scene_helpers.h"
#include "scenes/scenes.h"
#include "skin_model/skin_catalog.h"
#include "temp_folder.h"

namespace {

// Returns the bytes of a blank 64 by 64 PNG as a string, the form in which the tests hand file
// contents to the temp folder.
std::string SkinPng() {
  const std::vector<uint8_t> png = engine::EncodePng(engine::Texture(64, 64));
  return {png.begin(), png.end()};
}

// Fetches every name under "Skins/" (the test writes the files itself); records what it was
// asked for and preferred.
class TestFetcher : public engine::ResourceFetcher {
 public:
  // The answer decides how a lookup without a file ends: true makes it pending, false makes it
  // missing. The name is recorded before the answer, so refused names are in the list too.
  bool Fetch(std::string_view name) override {
    asked.emplace_back(name);
    return name.starts_with("Skins/");
  }
  // Each call replaces the list, so a test sees the latest preference alone. The names are copied
  // because a span does not own them.
  void Prefer(std::span<const std::string> names) override {
    preferred.assign(names.begin(), names.end());
  }
  std::vector<std::string> asked, preferred;
};

// Member order matters: the store is built from the temp folder's path, so the folder comes first.
// The store is also given a pointer to the fetcher, which is declared before it and so outlives
// it.
struct OnTheirWay : testing::Test {
  OnTheirWay() {
    temp.Write("Skins/1.png", SkinPng());
    store.UseFetcher(&fetcher);
  }
  TempFolder temp;
  TestFetcher fetcher;
  engine::ResourceStore store{temp.Path().string(), skin_catalog::IsSkinResource};
};

TEST_F(OnTheirWay, AFileNotThereIsPendingUntilItArrivesAndMissingOnlyWhenNoneWillCome) {
  EXPECT_TRUE(store.Image("Skins/1").image) << "a file that is there is read as before";
  const engine::ImageLookup& onItsWay = store.Image("Skins/2");
  EXPECT_TRUE(onItsWay.pending);
  EXPECT_FALSE(onItsWay.image);
  EXPECT_EQ(onItsWay.error, "") << "on its way is not missing";
  store.Image("Skins/2");
  // Two lookups of Skins/2 leave one entry, and Skins/1 has none, because its file was there to
  // read.
  EXPECT_EQ(fetcher.asked, std::vector<std::string>{"Skins/2"}) << "asked for once";
  const engine::ImageLookup& none = store.Image("Pictures/none");
  EXPECT_FALSE(none.pending);
  EXPECT_NE(none.error.find("Pictures/none.png"), std::string::npos) << none.error;

  // The counter is compared before and after, so the test does not depend on its starting value.
  // Skins/9 was not looked up by anyone, so its arrival returns false and leaves the count alone;
  // Skins/2 has a pending lookup, so its arrival returns true and raises it.
  const uint64_t before = store.Arrivals();
  temp.Write("Skins/9.png", SkinPng());
  EXPECT_FALSE(store.Arrived("Skins/9")) << "fetched in the background: nothing waits for it";
  EXPECT_EQ(store.Arrivals(), before);
  // The file is written before the store is told, so that the next lookup finds it to read.
  temp.Write("Skins/2.png", SkinPng());
  EXPECT_TRUE(store.Arrived("Skins/2"));
  EXPECT_GT(store.Arrivals(), before);
  EXPECT_TRUE(store.Image("Skins/2").image);
}

TEST_F(OnTheirWay, AGiveUpIsMissingWithItsReasonUntilTheStoreDropsItThenAskedForAgain) {
  // KeepNear hands its names on to the fetcher as preferences but does not ask for them: the first
  // entry in the asked list comes from the Image call below.
  store.KeepNear(std::vector<std::string>{"Skins/3"});
  EXPECT_EQ(fetcher.preferred, std::vector<std::string>{"Skins/3"}) << "near names come first";
  EXPECT_TRUE(store.Image("Skins/3").pending);
  store.NotArrived("Skins/3", "no answer from the server");
  const engine::ImageLookup& failed = store.Image("Skins/3");
  EXPECT_FALSE(failed.pending);
  EXPECT_NE(failed.error.find("no answer from the server"), std::string::npos) << failed.error;
  // The new near list leaves out Skins/3, which makes the store drop the failed lookup. The next
  // Image call starts afresh, hence the second Skins/3 in the asked list.
  store.KeepNear(std::vector<std::string>{"Skins/1"});
  EXPECT_TRUE(store.Image("Skins/3").pending) << "asked for again once dropped";
  EXPECT_EQ(fetcher.asked, (std::vector<std::string>{"Skins/3", "Skins/3"}));
}

struct FigureOnItsWay : testing::Test {
  // The fixture has already built its engine when this body runs, so the fetcher is set before a
  // test loads any skin from the figure.
  FigureOnItsWay() { f.te.engine.GetResources().UseFetcher(&fetcher); }
  // Taps one unit above the figure's position, taken from world to canvas to screen. It taps the
  // same spot whether or not the figure shows, so the tests can press a hidden one.
  void TapFigure() {
    engine::Camera* cam = e.CurrentScene()->MainCamera();
    engine::Vec3 c =
        cam->WorldToCanvas(f.figure->GetTransform().Position() + engine::Vec3{0, 1, 0});
    test_helpers::Tap(f.te, e.GetCanvas().CanvasToScreen({c.x, c.y}));
  }
  TempFolder temp;
  TestFetcher fetcher;
  FigureFixture f{temp.Path().string()};
  engine::Engine& e = f.te.engine;
};

TEST_F(FigureOnItsWay, IsHiddenAndUntappableWithoutALogLineThenShownByTheFrameAfterItArrives) {
  std::vector<int> clicks;
  f.te.Frames(1);
  // Taking the new lines throws away what startup logged. The later check then sees just what
  // loading and tapping added.
  e.GetLog().TakeNew();
  f.figure->LoadSkinResource("Skins/5");
  f.figure->RegisterClickedEvent([&](int id) { clicks.push_back(id); }, 5);
  EXPECT_TRUE(f.figure->Awaiting());
  EXPECT_FALSE(f.figure->HasSkin());
  EXPECT_FALSE(f.figure->body->GetObject().ActiveSelf());
  TapFigure();
  EXPECT_TRUE(clicks.empty()) << "no press until it shows";
  EXPECT_EQ(e.GetLog().TakeNew(), std::vector<std::string>{});
  EXPECT_FALSE(e.NeedsFrame(1)) << "waiting asks for no frames";

  temp.Write("Skins/5.png", SkinPng());
  e.GetResources().Arrived("Skins/5");
  EXPECT_TRUE(e.NeedsFrame(0)) << "an arrival is a frame";
  // The arrival alone does not change the figure; this frame gives it the skin and shows its body.
  f.te.Frames(1);
  EXPECT_TRUE(f.figure->HasSkin());
  EXPECT_FALSE(f.figure->Awaiting());
  EXPECT_TRUE(f.figure->body->GetObject().ActiveSelf());
  TapFigure();
  // Exactly one click: the tap made while the figure was hidden was dropped, not kept for later.
  EXPECT_EQ(clicks, std::vector<int>{5});
}

TEST_F(FigureOnItsWay, AGiveUpLeavesItEmptyWithOneLogLine) {
  f.figure->LoadSkinResource("Skins/6");
  // Emptied after the load, so the single line counted below belongs to the give-up.
  e.GetLog().TakeNew();
  e.GetResources().NotArrived("Skins/6", "the network is down");
  f.te.Frames(1);
  EXPECT_FALSE(f.figure->Awaiting());
  EXPECT_FALSE(f.figure->HasSkin());
  const std::vector<std::string> lines = e.GetLog().TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the network is down"), std::string::npos) << lines[0];
}

// The main screen over assets whose catalog holds only the first pages' skins: the others come
// through the fetcher when the test writes them.
struct FavoritesOnTheirWay : testing::Test {
  static constexpr int HERE = 18;  // skins 0 to 17 are there from the start
  // The engine member is built before this body runs, over a folder that is still empty. The
  // assets have to be in place before Open loads the scene, not before the engine exists.
  FavoritesOnTheirWay() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(PW_ASSET_DIR))
      if (entry.path().filename() != "Skins")
        fs::copy(entry.path(), temp / entry.path().filename().string(),
                 fs::copy_options::recursive);
    // The loop above skipped this folder, and copy_file does not create missing parents.
    fs::create_directory(temp / "Skins");
    for (int id = 0; id < HERE; ++id)
      fs::copy_file(fs::path(PW_ASSET_DIR) / "Skins" / (std::to_string(id) + ".png"),
                    temp / ("Skins/" + std::to_string(id) + ".png"));
  }
  // The fetcher goes in before the scene loads, so that lookups for skins without a file become
  // pending instead of missing. Favorites are added through the manager of the loaded scene, so
  // the scene has to come first.
  void Open(const std::vector<int>& favorites) {
    e.GetResources().UseFetcher(&fetcher);
    scenes::RegisterScenes(e);
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    te.Frames(1);
    m = e.CurrentScene()->Find("SceneMainManager")->GetComponent<main_screen::SceneMainManager>();
    for (int id : favorites) m->favoriteManager->AddSkinId(id);
    m->ButtonNextPressed();  // a page change tells the store what is wanted
    te.Frames(1);
  }
  void Arrive(int id) {
    temp.Write("Skins/" + std::to_string(id) + ".png", SkinPng(64));
    e.GetResources().Arrived("Skins/" + std::to_string(id));
  }
  // This hides the function of the same name outside the struct, so calls from the members must
  // give a height.
  static std::string SkinPng(int height) {
    const std::vector<uint8_t> png = engine::EncodePng(engine::Texture(64, height));
    return {png.begin(), png.end()};
  }
  // A hidden alert gives an empty string, so comparing with "" checks that no alert is up.
  std::string AlertLine1() {
    engine::Object* alert = e.CurrentScene()->Find("panelAlert");
    return alert->ActiveInHierarchy()
               ? e.CurrentScene()->Find("panelAlert/line1")->GetComponent<engine::Text>()->text
               : "";
  }
  bool Waiting() { return e.CurrentScene()->Find("panelWaiting")->ActiveInHierarchy(); }
  // Taking the lines uses them up, even those after a match. Each call therefore covers what was
  // logged since the one before, and two calls cannot search the same lines.
  bool Logged(const std::string& part) {
    for (const std::string& line : e.GetLog().TakeNew())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  TempFolder temp;
  TestFetcher fetcher;
  testing_services::TestEngine te{temp.Path().string()};
  engine::Engine& e = te.engine;
  main_screen::SceneMainManager* m = nullptr;
};

TEST_F(FavoritesOnTheirWay, AreFetchedFirstAndFillTheirSlotsAsTheyArrive) {
  Open({3, 700, 900});
  const auto& preferred = fetcher.preferred;
  const auto at = [&](const std::string& name) {
    // A name that is not in the list gives the list's size. That is why the check below compares
    // with the size, and why a missing Skins/12 would fail the order check too.
    return std::find(preferred.begin(), preferred.end(), name) - preferred.begin();
  };
  ASSERT_LT(at("Skins/900"), static_cast<long>(preferred.size())) << "the favorites are wanted";
  EXPECT_LT(at("Skins/12"), at("Skins/700")) << "after the page on show";

  m->ButtonShowFavoritePressed();
  te.Frames(1);
  // Slots follow the order of the favorites: slot 0 is skin 3, there from the start, slot 1 is 700
  // and slot 2 is 900. The reference lets the later checks read the colors as they are by then.
  const std::vector<engine::Image*>& slots = m->panelFavorite->skinImages;
  EXPECT_EQ(slots[0]->color, favorites::PanelFavorite::FILLED_COLOR);
  EXPECT_EQ(slots[1]->color, favorites::PanelFavorite::EMPTY_COLOR) << "on its way: an empty slot";
  m->ButtonFavoriteSkinPresssed(1);
  EXPECT_EQ(m->currentSkinId, 0) << "which takes no press";
  Arrive(700);
  te.Frames(1);
  EXPECT_EQ(slots[1]->color, favorites::PanelFavorite::FILLED_COLOR) << "filled as it arrives";
  EXPECT_EQ(slots[2]->color, favorites::PanelFavorite::EMPTY_COLOR);
}

TEST_F(FavoritesOnTheirWay, ThePackWaitsForThemAndFailsIfOneCannotCome) {
  Open({3, 700});
  m->ButtonExportPackPressed();
  te.Frames(3);
  EXPECT_TRUE(Waiting()) << "the pack waits for the favorite on its way";
  EXPECT_EQ(AlertLine1(), "");
  m->ButtonExportPackPressed();  // a second press while waiting makes no second pack
  Arrive(700);
  te.Frames(12);
  EXPECT_FALSE(Waiting());
  // The tests' engine saves no archives: its answer is the save's failure, which shows that
  // the pack went on to be saved once the skin was here.
  EXPECT_EQ(AlertLine1(), "Cannot Save Pack.");
  EXPECT_FALSE(Logged("Skins/700")) << "nothing of the skin was missing";

  // Without this the first pack's alert could pass for the second one's, since both show the same
  // text.
  m->panelAlert->Hide();
  m->favoriteManager->AddSkinId(701);
  m->ButtonSharePackPressed();
  te.Frames(3);
  EXPECT_TRUE(Waiting());
  // Skins 3 and 700 are here by now, so 701 is all that the shared pack waits for. The alert reads
  // the same as for a failed save; the log line is what tells the two apart.
  e.GetResources().NotArrived("Skins/701", "no answer from the server");
  te.Frames(12);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(AlertLine1(), "Cannot Save Pack.");
  EXPECT_TRUE(Logged("no answer from the server")) << "the log says which skin did not come";
}

// The web's catalog fetch over a catalog of 20, with the transfers it started.
struct CatalogOrder : testing::Test {
  std::vector<int> started;
  web::CatalogFetch fetch{20, [this](int id) { started.push_back(id); }};
  // Each end frees a place and may start the next transfer within the call, so the started list
  // can grow while this loop runs.
  void EndAll(const std::vector<int>& ids, bool arrived = true) {
    for (int id : ids) fetch.Ended(id, arrived);
  }
};

TEST_F(CatalogOrder, AskedThenPreferredThenTheRestInIdOrderAtMostSixAtATime) {
  EXPECT_TRUE(fetch.Fetch("Skins/9"));
  const std::vector<std::string> near = {"Skins/2", "Skins/3", "Skins/4", "Skins/5",
                                         "Skins/6", "Skins/7", "Skins/8"};
  // Skin 9 already holds one of the six places, so five of these seven start, 2 to 6, while 7 and
  // 8 wait.
  fetch.Prefer(near);
  EXPECT_EQ(started, (std::vector<int>{9, 2, 3, 4, 5, 6})) << "six at once";
  fetch.FetchRest();
  EXPECT_EQ(started.size(), 6u) << "no seventh before one ends";
  fetch.Ended(9, true);
  EXPECT_EQ(started.back(), 7) << "a preferred one before the rest";
  EXPECT_TRUE(fetch.Fetch("Skins/15"));
  EndAll({2});
  EXPECT_EQ(started.back(), 15) << "asked for now goes ahead of the preferred";
  // Eight transfers have started so far: 9, 2 to 7 and 15. These six ends free six places, filled
  // by 8, the last preferred one, and then by 0, 1, 10, 11 and 12; the ids between were already
  // started.
  EndAll({3, 4, 5, 6, 7, 15});
  EXPECT_EQ(std::vector<int>(started.begin() + 8, started.end()),
            (std::vector<int>{8, 0, 1, 10, 11, 12}))
      << "then the rest by id";
  EXPECT_FALSE(fetch.Fetch("Skins/9")) << "here already: nothing comes";
  // The eight are 9, 2, 3, 4, 5, 6, 7 and 15; the six still under way do not count.
  EXPECT_EQ(fetch.Arrived(), 8);
}

TEST_F(CatalogOrder, FailuresHoldTheRestUntilAnArrivalOrTheFrontEndAndAreFetchedAgainWhenAsked) {
  fetch.FetchRest();
  // Every place is free after these failures, yet nothing new starts, so the size stays at six.
  EndAll({0, 1, 2, 3, 4, 5}, false);
  EXPECT_EQ(started.size(), 6u) << "the network failed: the rest waits";
  fetch.FetchRest();
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}))
      << "taken up again by the front end, the failed ones skipped";
  EndAll({6, 7, 8, 9, 10, 11}, false);
  EXPECT_TRUE(fetch.Fetch("Skins/3"));
  EXPECT_EQ(started.back(), 3) << "asked for again: fetched while the rest waits";
  // One arrival with all six places free starts six transfers at once, 12 to 17, and not just one
  // in its own place.
  EndAll({3});
  EXPECT_EQ(std::vector<int>(started.end() - 6, started.end()),
            (std::vector<int>{12, 13, 14, 15, 16, 17}))
      << "an arrival takes the rest up again";
}

TEST(CatalogNames, OnlyPlainIdsOfTheCatalogAreFetched) {
  // A catalog of 20 has ids 0 to 19, so 19 is the last one taken. An id has to be written as plain
  // digits: a sign, a leading zero, a trailing letter or no digits at all is refused. Transfers
  // are of no interest here, so the callback does nothing.
  web::CatalogFetch fetch{20, [](int) {}};
  const std::pair<const char*, bool> cases[] = {
      {"Skins/0", true},    {"Skins/19", true},    {"Skins/20", false}, {"Skins/-1", false},
      {"Skins/01", false},  {"Skins/+1", false},   {"Skins/", false},   {"Skins/1x", false},
      {"EmptySkin", false}, {"Pictures/1", false},
  };
  for (const auto& [name, fetched] : cases) EXPECT_EQ(fetch.Fetch(name), fetched) << name;
}

}  // namespace
