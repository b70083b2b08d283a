// The favorites panel and the favorite actions of the main screen, in the Main scene.
#include <gtest/gtest.h>

#include "favorites/favorite_ids.h"
#include "favorites/favorite_manager.h"
#include "favorites/panel_favorite.h"
#include "main_scene_fixture.h"
#include "panels/panel_alert.h"

namespace {

using testing_services::OneShot;

// The colors a slot's image is expected to carry: gray while it is empty, white while it shows a
// face.
constexpr engine::Color GRAY{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

struct Favorites : MainSceneFixture {
  void SetUp() override { Open(); }
  // Changes the stored text only. A panel that is already open keeps its images until it is shown
  // again.
  void Stored(const std::vector<int>& ids) {
    te.prefs.values["favorited_ids"] = favorites::JoinFavoriteIds(ids);
  }
  // The subscript would create a missing key, so call this only once a list has been stored.
  std::string StoredText() { return std::get<std::string>(te.prefs.values["favorited_ids"]); }
  engine::Image& Slot(int i) {
    return Get<engine::Image>("panelFavorite/skinImages[" + std::to_string(i) + "]");
  }
  void ExpectEmpty(int i) {
    EXPECT_EQ(Slot(i).color, GRAY) << "slot " << i;
    EXPECT_FALSE(Slot(i).sprite) << "slot " << i;
  }
  // The row is the lower edge of the 8 by 8 face, with rows counted from the bottom of the image.
  // The face ends 16 pixels below the top, which gives 32 - 16 = 16 for a legacy skin and 64 - 16
  // = 48 for the others.
  void ExpectFace(int i, int id, int row) {
    const engine::Sprite& s = Slot(i).sprite;
    EXPECT_EQ(Slot(i).color, WHITE) << "slot " << i;
    EXPECT_EQ(s.name, "Skins/" + std::to_string(id)) << "slot " << i;
    EXPECT_EQ(s.texture, e.GetResources().Image(s.name).image) << "the catalog image itself";
    EXPECT_EQ((std::array{s.x, s.y, s.w, s.h}), (std::array{8, row, 8, 8})) << "slot " << i;
  }
  // The success icon must match the outcome in both directions: a refusal has to switch it off as
  // well.
  void ExpectAlert(bool success, const std::string& first, const std::string& second) {
    EXPECT_TRUE(Shown("panelAlert"));
    EXPECT_EQ(Find("panelAlert/successIcon").ActiveSelf(), success);
    EXPECT_EQ(Get<engine::Text>("panelAlert/line1").text, first);
    EXPECT_EQ(Get<engine::Text>("panelAlert/line2").text, second);
  }
  // Searches the catalog for the first skin 32 pixels high, so the tests need no fixed id for one.
  int LegacyId() {
    for (int id = 0; id < main_screen::SceneMainManager::SKIN_COUNT; ++id)
      if (skin_model::SkinImage::LoadResource(e.GetResources(),
                                              main_screen::SceneMainManager::SkinResourceName(id))
              .Height() == 32)
        return id;
    // ADD_FAILURE, unlike FAIL, is allowed in a function that returns a value. The test is marked
    // as failed and goes on with id 0.
    ADD_FAILURE() << "the catalog holds no legacy skin";
    return 0;
  }
};

TEST_F(Favorites, NoFavoritesGiveSixteenGraySlotsAndSlotPressesDoNothing) {
  Press("ButtonShowFavoritePressed");
  EXPECT_TRUE(Shown("panelFavorite"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  ASSERT_EQ(m->panelFavorite->skinImages.size(), 16u);
  for (int i = 0; i < 16; ++i) ExpectEmpty(i);

  // The panel has slots 0 to 15, so -1 and 16 also check that an index just outside the range is
  // ignored.
  for (int i = -1; i <= 16; ++i) m->ButtonFavoriteSkinPresssed(i);
  Press("ButtonFavoriteSkinPresssed[0]");
  EXPECT_TRUE(Shown("panelFavorite"));
  EXPECT_FALSE(Shown("characterShow"));
  EXPECT_TRUE(TakeSounds().empty());

  Press("ButtonClosePanelFavoritePressed");
  EXPECT_FALSE(Shown("panelFavorite"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
}

TEST_F(Favorites, SlotsShowTheHeadFrontAndAnIdWithoutAnImageStaysEmpty) {
  int legacy = LegacyId();
  // Id 50000 has no image, yet it keeps its place: slot 2 stays empty and 9 is still found in slot
  // 3.
  Stored({legacy, 7, 50000, 9});
  // Shown by a direct call and not by the button, so no click is waiting when the silence is
  // checked at the end.
  m->panelFavorite->Show();
  ExpectFace(0, legacy, 16);
  ExpectFace(1, 7, 48);
  ExpectEmpty(2);
  ExpectFace(3, 9, 48);
  for (int i = 4; i < 16; ++i) ExpectEmpty(i);

  Press("ButtonFavoriteSkinPresssed[2]");
  EXPECT_TRUE(Shown("panelFavorite")) << "the empty slot opens nothing";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Favorites, AfterARemovalTheNextShowMovesTheLaterFavoritesForward) {
  Stored({10, 11, 12, 13, 14});
  m->panelFavorite->Show();
  ExpectFace(4, 14, 48);
  // Hidden here so that the later check can tell whether dismissing the alert opened the panel.
  m->panelFavorite->Hide();

  m->ShowSkin(11);
  TakeSounds();
  // The one button both adds and removes. Skin 11 is the current skin and already in the list, so
  // this press removes it.
  m->ButtonAddFavoritePressed();
  ExpectAlert(true, "Skin Removed!", "It's removed from favorite.");
  EXPECT_TRUE(TakeSounds().empty());
  Press("PanelAlert.Hide");
  EXPECT_FALSE(Shown("panelFavorite")) << "no follow-up after a removal";

  m->panelFavorite->Show();
  // With 11 gone from slot 1, skins 12, 13 and 14 each move one slot forward and slot 4 becomes
  // empty.
  for (int i = 0; i < 4; ++i) ExpectFace(i, std::vector{10, 12, 13, 14}[i], 48);
  ExpectEmpty(4);
}

TEST_F(Favorites, AddingPlaysSuccessStoresAndOpensThePanelWhenTheAlertIsDismissed) {
  Stored({3});
  m->ShowSkin(42);
  // The result is dropped on purpose: it clears the sounds heard so far, so the next check sees
  // those of the press alone.
  TakeSounds();
  int saves = te.prefs.saves;
  Press("ButtonAddFavoritePressed");
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{SUCCESS});
  EXPECT_EQ(StoredText(), "3,42");
  EXPECT_EQ(te.prefs.saves, saves + 1);
  ExpectAlert(true, "Skin is added!", "Skin is added to favorite.");
  EXPECT_FALSE(Shown("panelFavorite"));

  Press("PanelAlert.Hide");
  EXPECT_FALSE(Shown("panelAlert"));
  EXPECT_TRUE(Shown("panelFavorite"));
  // The panel opens after the list was stored, so the new id already stands behind 3, in slot 1.
  ExpectFace(1, 42, 48);
  EXPECT_TRUE(TakeSounds().empty()) << "neither the dismissal nor the follow-up clicks";
}

TEST_F(Favorites, SixteenIsFullButAFavoriteCanStillBeRemoved) {
  std::vector<int> ids;
  // Ids 100 to 114 make 15 favorites, one short of full, so the next add is the last that can
  // succeed.
  for (int i = 0; i < 15; ++i) ids.push_back(100 + i);
  Stored(ids);
  m->ShowSkin(7);
  TakeSounds();
  m->ButtonAddFavoritePressed();
  ExpectAlert(true, "Skin is added!", "Skin is added to favorite.");
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{SUCCESS});
  ids.push_back(7);
  EXPECT_EQ(StoredText(), favorites::JoinFavoriteIds(ids));
  // Drops the follow-up left by the successful add. Without this, the check after the refusal
  // could not show that a refusal sets none.
  m->panelAlert->onHidden = nullptr;

  m->ShowSkin(8);
  TakeSounds();
  int saves = te.prefs.saves;
  m->ButtonAddFavoritePressed();
  ExpectAlert(false, "Can't favorite skin!", "Too many skins!");
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(te.prefs.saves, saves) << "nothing stored";
  EXPECT_FALSE(m->panelAlert->onHidden);

  // Skin 104 is one of the 16, so the press must be taken as a removal before the full list can
  // refuse it.
  m->ShowSkin(104);
  TakeSounds();
  m->ButtonAddFavoritePressed();
  ExpectAlert(true, "Skin Removed!", "It's removed from favorite.");
  // The other ids are 100 to 114 and 7, so "104" cannot turn up as part of another id.
  EXPECT_EQ(StoredText().find("104"), std::string::npos);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Favorites, ASlotOpensItsSkinClosesThePanelAndClicksTwice) {
  Stored({7, 9, 11});
  Press("ButtonShowFavoritePressed");
  TakeSounds();
  Press("ButtonFavoriteSkinPresssed[1]");
  EXPECT_EQ(m->currentSkinId, 9);
  EXPECT_TRUE(Shown("characterShow"));
  EXPECT_EQ(m->characterShow->skinName, "Skins/9");
  EXPECT_FALSE(Shown("panelFavorite"));
  EXPECT_EQ(TakeSounds(), (std::vector<OneShot>{CLICK, CLICK}));

  Stored({7});  // the store, not what the panel showed, decides
  m->ButtonFavoriteSkinPresssed(1);
  // The current skin was 9 before this press too, so it is the silence below that shows the press
  // did nothing.
  EXPECT_EQ(m->currentSkinId, 9);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Favorites, TheFavoritesButtonIsReachableInTheGridAndInTheViewer) {
  Press("ButtonShowFavoritePressed");
  EXPECT_TRUE(Shown("panelFavorite"));
  Press("ButtonClosePanelFavoritePressed");
  m->ShowSkin(1);
  Press("ButtonShowFavoritePressed");
  EXPECT_TRUE(Shown("panelFavorite"));
}

}  // namespace

// Keeps the archive's entries and answers at once with success.
class RecordingZip : public engine::Zip {
 public:
  void SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry> entries,
                   engine::ArchiveUse, engine::Reply<engine::SavedArchive> done) override {
    // Each archive replaces the names of the one before, so a case sees its own pack only.
    names.clear();
    // The archive may hold other entries too. Only names that begin with "skin" and end in ".png"
    // are compared.
    for (const engine::ZipEntry& entry : entries)
      if (entry.name.rfind("skin", 0) == 0 && entry.name.ends_with(".png"))
        names.push_back(entry.name);
    // The reply runs before SaveArchive returns, so the names are complete by the time the caller
    // hears of success.
    done(engine::SavedArchive{fileName, ""});
  }
  std::vector<std::string> names;  // the skin images of the last archive, in order
};

// A stored list may repeat ids (the store keeps what it holds): the pack holds the skins the
// panel shows, each once and in the panel's order.
TEST_F(Favorites, APackHoldsEachSkinThePanelShowsOnce) {
  RecordingZip zip;
  e.GetServices().zip = &zip;
  // Every catalog id in rising order. The comma left at the end adds no id, as the store skips
  // empty pieces.
  std::string all;
  for (int id = 0; id < main_screen::SceneMainManager::SKIN_COUNT; ++id)
    all += std::to_string(id) + ",";
  // Repeats are judged by id and not by text, so "007,7" is one skin. The first occurrence sets
  // the place: "5,9,5,2,9" packs 5, 9 and 2.
  struct Case {
    std::string stored;
    std::vector<std::string> pack;
  } cases[] = {
      {"3,3,3,3", {"skin3.png"}},
      {"007,7", {"skin7.png"}},
      {"5,9,5,2,9", {"skin5.png", "skin9.png", "skin2.png"}},
      {all, {}},
  };
  // Fills in the row that stores the whole catalog: only the first CAPACITY skins are packed. The
  // index 3 is tied to that row, so a row put in front of it must change the index.
  for (int id = 0; id < favorites::FavoriteManager::CAPACITY; ++id)
    cases[3].pack.push_back("skin" + std::to_string(id) + ".png");
  for (const Case& c : cases) {
    // The row with the whole catalog is long, so the trace shows its first 20 characters only.
    SCOPED_TRACE(c.stored.substr(0, 20));
    te.prefs.values["favorited_ids"] = c.stored;
    // Closes the alert of the case before, so the alert checked below must come from this export.
    m->panelAlert->Hide();
    m->ButtonExportPackPressed();
    te.Frames(1);
    ExpectAlert(true, "Pack Saved.", "Open it from Downloads.");
    EXPECT_EQ(zip.names, c.pack);
    EXPECT_EQ(StoredText(), c.stored) << "the stored text stays as it was";
  }
}
