// Saving, exporting and sharing the viewer's skin through the real Main scene: the Save button's
// ad gate, the save panel, the gallery answer, the game's data folder on a real temporary tree
// and the share sheet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/png.h"
#include "main_scene_fixture.h"
#include "panels/panel_alert.h"
#include "platform/linux/posix_files.h"
#include "service_stand_ins.h"

namespace {

namespace fs = std::filesystem;
using testing_services::OneShot;

// Relative, to be joined to a storage root or to one of the prefixes the search tries.
const std::string GAME = "games/com.mojang/minecraftpe";

class TestGallery : public engine::Gallery {
 public:
  struct Saved {
    // Kept only to compare addresses. The image may be gone once the call is over, so its size is
    // copied beside it.
    const engine::Texture* image;
    int width, height;
    std::string album, name;
  };
  void SaveImage(const engine::Texture& image, const std::string& album, const std::string& name,
                 engine::Reply<std::optional<std::string>> done) override {
    saved.push_back({&image, image.Width(), image.Height(), album, name});
    // Stored and not called, so the test decides when the gallery answers and with what.
    answer = done;
  }
  std::vector<Saved> saved;
  engine::Reply<std::optional<std::string>> answer;
};

// The real POSIX files service, with the folders the flow asked about, in order.
class WatchedFiles : public engine::Files {
 public:
  WatchedFiles(std::string cache, engine::Log& log) : real(std::move(cache), log) {}
  std::string WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) override {
    // Noted before the write is tried, so the list holds failed attempts too. The share test
    // relies on this.
    written.push_back(path);
    return real.WriteAll(path, bytes);
  }
  bool DirectoryExists(const std::string& path) override {
    asked.push_back(path);
    return real.DirectoryExists(path);
  }
  // An empty path is how the service says that there is no cache folder.
  std::string TemporaryCachePath() override {
    return cacheMissing ? "" : real.TemporaryCachePath();
  }
  platform_linux::PosixFiles real;
  std::vector<std::string> asked, written;
  bool cacheMissing = false;
};

struct Saving : MainSceneFixture {
  // Must stay above files, whose cache path is built from it: members are initialised in the order
  // they are declared.
  std::string tree = MakeTree();
  WatchedFiles files{tree + "/cache", e.GetLog()};
  stand_ins::ScriptedVideo video;
  TestGallery gallery;
  stand_ins::StorageRootPlatform platform;
  stand_ins::RecordingShare share;
  stand_ins::ScriptedInterstitial* interstitial = nullptr;

  static std::string MakeTree() {
    std::string pattern = (fs::temp_directory_path() / "pw-saving-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the six X's, so it needs the
    // string's own writable buffer.
    EXPECT_TRUE(mkdtemp(pattern.data()));
    return pattern;
  }
  // The services go in before Open() because the screen already uses them while it starts, for
  // instance the platform and the files to look for leftovers. The interstitial comes after it,
  // because the screen it is placed in has to exist.
  void SetUp() override {
    engine::Services& s = e.GetServices();
    s.files = &files;
    s.videoAds = &video;
    s.gallery = &gallery;
    s.platform = &platform;
    s.share = &share;
    Open();
    auto ad = std::make_unique<stand_ins::ScriptedInterstitial>();
    // The pointer is taken before the move. The ad slots own the object from then on, and the
    // tests only look at it.
    interstitial = ad.get();
    m->adSlots.saveInterstitial = std::move(ad);
    m->ShowSkin(0);
    TakeSounds();
  }
  void TearDown() override { fs::remove_all(tree); }

  void ExpectAlert(bool success, const std::string& line1, const std::string& line2) {
    EXPECT_TRUE(Shown("panelAlert"));
    EXPECT_EQ(Find("panelAlert/successIcon").ActiveSelf(), success);
    EXPECT_EQ(Get<engine::Text>("panelAlert/line1").text, line1);
    EXPECT_EQ(Get<engine::Text>("panelAlert/line2").text, line2);
  }
  // The expected bytes for a saved skin, made from the same resource with the same encoder. A
  // comparison with them checks which skin was written and that it arrived whole, not the encoder.
  std::vector<uint8_t> SkinPng(int id) {
    skin_model::SkinImage skin = skin_model::SkinImage::LoadResource(
        e.GetResources(), main_screen::SceneMainManager::SkinResourceName(id));
    return skin.EncodePng();
  }
  static std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void MakeFolder(const std::string& path) { fs::create_directories(tree + "/" + path); }
};

// --- the Save button's ad gate ---

enum class Outcome { Interstitial, Video, Panel };

struct GateCase {
  const char* what;
  bool loaded, ready;
  float sinceLastAd;  // < 0: no ad since start
  Outcome outcome;
};

TEST_F(Saving, TheSaveButtonShowsAnAdOnlyWhenOneIsThereAndMoreThan120SecondsHavePassed) {
  const GateCase cases[] = {
      {"first press, both there", true, true, -1, Outcome::Interstitial},
      {"first press, only the video", false, true, -1, Outcome::Video},
      {"first press, no ad", false, false, -1, Outcome::Panel},
      {"exactly 120 s", true, true, 120, Outcome::Panel},
      {"120.01 s", true, true, 120.01f, Outcome::Interstitial},
      {"120.01 s, only the video", false, true, 120.01f, Outcome::Video},
      {"interstitial loaded but too soon", true, true, 60, Outcome::Panel},
  };
  // Steps of 0.5 s add up without rounding, so the clock stands at exactly 300 and the "exactly
  // 120 s" row really lies on the limit, with its last ad at 180. It must also be well past 120
  // for these times to be positive.
  te.Frames(600, 0.5f);
  ASSERT_EQ(e.GetClock().frameClock, 300.0);
  // The same spacing holds once the app has run for 10^7 s (about four months), where a
  // single-precision clock moves in whole seconds.
  for (const bool months : {false, true}) {
    if (months) te.Frames(1, 1e7f);
    // Held in double, because at 10^7 s a float could not tell 120 s from 120.01 s.
    const double now = e.GetClock().frameClock;
    for (const GateCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (months ? " after 10^7 s" : ""));
      // Every row starts with the panel closed and both ads' counts at zero, since the screen is
      // shared by all rows.
      m->panelSave->SetActive(false);
      interstitial->loaded = c.loaded;
      interstitial->shows = 0;
      video.ready = c.ready;
      video.shown.clear();
      // For "no ad yet" the time is put so far back that more than 120 s have passed even for a
      // clock at zero.
      m->adSlots.lastAdTime = c.sinceLastAd < 0 ? -9999 : now - c.sinceLastAd;
      const double before = m->adSlots.lastAdTime;

      m->ButtonSavePressed();
      EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK}) << "the click comes first, always";
      EXPECT_EQ(interstitial->shows, c.outcome == Outcome::Interstitial ? 1 : 0);
      EXPECT_EQ(video.shown.size(), c.outcome == Outcome::Video ? 1u : 0u);
      // The ad and the panel exclude each other on the press: when an ad is shown, the panel has
      // to wait for its end.
      EXPECT_EQ(m->panelSave->ActiveSelf(), c.outcome == Outcome::Panel);
      // The time is taken when an ad is shown. A press that goes straight to the panel leaves it
      // alone, so saving often does not push the next ad further away.
      EXPECT_EQ(m->adSlots.lastAdTime, c.outcome == Outcome::Panel ? before : now);
    }
  }
}

TEST_F(Saving, TheSavePanelOpensWhenTheVideoEndsWhateverItsOutcomeAndWhenTheInterstitialCloses) {
  video.ready = true;
  for (engine::ShowResult result :
       {engine::ShowResult::Finished, engine::ShowResult::Skipped, engine::ShowResult::Failed}) {
    m->panelSave->SetActive(false);
    // The ad of the previous pass set this to the present. Without the reset the next press would
    // fall within the 120 s and open the panel with no video.
    m->adSlots.lastAdTime = -9999;
    video.shown.clear();
    m->ButtonSavePressed();
    ASSERT_EQ(video.shown.size(), 1u);
    te.Frames(1);
    EXPECT_FALSE(Shown("panelSaveAndroid")) << "not before the video ends";
    // Calls the callback kept from the show request. The panel opens in the frame after it, since
    // answers are delivered by the engine's service step.
    video.shown[0](result);
    te.Frames(1);
    EXPECT_TRUE(Shown("panelSaveAndroid")) << static_cast<int>(result);
  }
  m->panelSave->SetActive(false);
  m->adSlots.lastAdTime = -9999;
  interstitial->loaded = true;
  m->ButtonSavePressed();
  EXPECT_EQ(interstitial->shows, 1);
  EXPECT_FALSE(Shown("panelSaveAndroid"));
  // The close is reported by a direct call, so the panel is open at once, with no frame in
  // between.
  m->adSlots.OnSaveInterstitialClosed();
  EXPECT_TRUE(Shown("panelSaveAndroid"));
  EXPECT_EQ(m->panelSave, m->panelSaveAndroid) << "start-up points panelSave at the Android panel";
}

TEST_F(Saving, TheViewersSaveButtonOpensThePanelAndCloseShutsItWithAClick) {
  Press("ButtonSavePressed");
  EXPECT_TRUE(Shown("panelSaveAndroid"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  Press("ButtonClosePanelSavePressed");
  EXPECT_FALSE(Shown("panelSaveAndroid"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
}

// --- the gallery ---

TEST_F(Saving, TheGalleryGetsAFreshCopyNamedForTheIdAndItsAnswerBecomesTheAlert) {
  struct Answer {
    std::optional<std::string> error;
    bool success;
  };
  // No text and an empty text both mean success. A single blank already counts as an error, so the
  // test is for emptiness, not for visible words.
  const Answer answers[] = {{std::nullopt, true}, {"", true}, {" ", false}, {"disk full", false}};
  // Stays alive over the whole loop, so its texture's address cannot be reused by a copy and the
  // comparison of addresses holds.
  skin_model::SkinImage resource = skin_model::SkinImage::LoadResource(e.GetResources(), "Skins/0");
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.error ? "\"" + *a.error + "\"" : "absent");
    m->panelAlert->Hide();
    gallery.saved.clear();
    Press("ButtonSavePressed");
    TakeSounds();
    Press("ButtonSaveGalleryPressed");
    EXPECT_FALSE(Shown("panelSaveAndroid"));
    EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
    ASSERT_EQ(gallery.saved.size(), 1u);
    EXPECT_EQ(gallery.saved[0].album, "Pebblewick");
    EXPECT_EQ(gallery.saved[0].name, "Skin0.png") << "the catalog id, not the number shown";
    EXPECT_NE(gallery.saved[0].image, resource.Texture().get()) << "a copy, not the catalog's";
    EXPECT_EQ(gallery.saved[0].width, resource.Width());
    EXPECT_EQ(gallery.saved[0].height, resource.Height());

    gallery.answer(a.error);
    EXPECT_FALSE(Shown("panelAlert")) << "answers arrive in the service step";
    te.Frames(1);
    if (a.success) {
      ExpectAlert(true, "Skin Saved.", "Please Open Gallery.");
      EXPECT_EQ(TakeSounds(), std::vector<OneShot>{SUCCESS});
    } else {
      ExpectAlert(false, "Cannot Save Skin.", "Try Again Later.");
      EXPECT_TRUE(TakeSounds().empty());
    }
  }
}

// --- the game's data folder ---

TEST_F(Saving, TheGameFolderIsFoundByTryingEveryPrefixFromTheRootDownAndCustomPngIsReplaced) {
  // /storage/emulated/0 of a phone, placed inside the temporary tree.
  const std::string root = tree + "/storage/emulated/0";
  MakeFolder("storage/emulated/0/" + GAME);
  platform.root = root;
  const std::string folder = "/" + root + "/" + GAME;  // the doubled slash of the first prefix
  std::ofstream(root + "/" + GAME + "/custom.png") << "an earlier skin";

  Press("ButtonSavePressed");
  TakeSounds();
  // What the screen's start looked up to clear leftovers is not the save's.
  platform.calls.clear();
  // The list must be empty here, because the exact order of the folders asked is compared below.
  files.asked.clear();
  Press("ButtonSaveMCPEPressed");
  EXPECT_EQ(platform.calls,
            std::vector<std::string>{"android.os.Environment.getExternalStorageDirectory"});
  // The search puts a slash before each prefix, beginning with the empty one and then "/". For a
  // root of /a/b it asks for /games…, //games…, //a/games… and //a/b/games…, where "games…" is the
  // value of GAME.
  std::vector<std::string> expected{"/" + GAME, "//" + GAME};
  std::string prefix = "/";
  for (const fs::path& part : fs::path(root).relative_path()) {
    prefix += part.string() + "/";
    expected.push_back("/" + prefix + GAME);
  }
  // The list ends at the root's own folder, the only one created here, so the search stops at its
  // first hit.
  EXPECT_EQ(files.asked, expected);
  EXPECT_EQ(files.written, std::vector<std::string>{folder + "/custom.png"});
  // Equal bytes show that the earlier text was replaced and not added to.
  EXPECT_EQ(Read(root + "/" + GAME + "/custom.png"), SkinPng(0));
  EXPECT_FALSE(Shown("panelSaveAndroid"));
  ExpectAlert(true, "Skin Saved.", "Please Restart Minecraft.");
  EXPECT_EQ(TakeSounds(), (std::vector<OneShot>{CLICK, SUCCESS}));
}

TEST_F(Saving, AShallowerGameFolderWinsOverTheRootsOwn) {
  platform.root = tree + "/storage/emulated/0";
  MakeFolder("storage/emulated/0/" + GAME);
  MakeFolder("storage/" + GAME);
  m->SaveToGameFolder();
  // The search meets storage/ before storage/emulated/0/, so the folder nearer to the root is used
  // although the deeper one belongs to the root the platform named.
  EXPECT_EQ(files.written,
            std::vector<std::string>{"/" + tree + "/storage/" + GAME + "/custom.png"});
  EXPECT_FALSE(fs::exists(tree + "/storage/emulated/0/" + GAME + "/custom.png"));
}

TEST_F(Saving, WithoutAGameFolderTheAlertSaysSoAndNothingIsWritten) {
  std::ofstream(tree + "/a-file") << "x";
  MakeFolder("empty");
  struct Root {
    const char* what;
    std::string root, error;
    bool noObject;
  };
  // Five different causes, one alert. The last two differ in the lookup: one fails with a message,
  // the other gives no error but no object either.
  const Root roots[] = {
      {"no such folder", tree + "/missing", "", false},
      {"a file", tree + "/a-file", "", false},
      {"no game folder in it", tree + "/empty", "", false},
      {"the lookup fails", "", "java.lang.SecurityException: storage is locked", false},
      {"no object returned", "", "", true},
  };
  for (const Root& r : roots) {
    SCOPED_TRACE(r.what);
    m->panelAlert->Hide();
    // Drops the lines logged so far, so that the log read below belongs to this row alone.
    e.GetLog().TakeNew();
    platform.root = r.root;
    platform.error = r.error;
    platform.noObject = r.noObject;
    m->ButtonSaveMCPEPressed();
    ExpectAlert(false, "Can't Save skin!", "Can't find MCPE Folder.");
    EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK}) << "the click, and no success sound";
    EXPECT_TRUE(files.written.empty());
    std::vector<std::string> log = e.GetLog().TakeNew();
    if (!r.error.empty()) {
      // The platform's message is logged word for word and is the only line.
      EXPECT_EQ(log, std::vector<std::string>{r.error});
    } else if (r.noObject) {
      EXPECT_EQ(log.size(), 1u) << "the failed lookup is logged";
    }
  }
}

TEST_F(Saving, AFailedWriteStopsTheWayWithoutAnAlertAndLeavesTheEarlierFile) {
  const std::string game = tree + "/storage/" + GAME;
  MakeFolder("storage/" + GAME);
  platform.root = tree + "/storage";
  // A folder where the file should be: the writer refuses to replace it.
  fs::create_directory(game + "/custom.png");
  m->ButtonSaveMCPEPressed();
  // A failed write is neither a success nor a missing folder, so neither of the two alerts fits
  // and the user gets just the click.
  EXPECT_FALSE(Shown("panelAlert"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  EXPECT_TRUE(fs::is_directory(game + "/custom.png"));
  std::vector<std::string> log = e.GetLog().TakeNew();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("/custom.png") != std::string::npos;
  })) << "the failed write is logged with its path";
}

// --- the share sheet ---

TEST_F(Saving, ShareWritesTheSkinIntoTheCacheAndOpensTheSheetWithNoAlert) {
  // An id other than 0, so a file name or image that did not follow the skin on show would be
  // noticed.
  m->ShowSkin(17);
  TakeSounds();
  Press("ButtonSavePressed");
  TakeSounds();
  // A file left from an earlier share has the same name. If its bytes stayed, the comparison with
  // SkinPng(17) would fail.
  std::ofstream(tree + "/cache/Skin17.png") << "older";
  Press("ButtonSaveSharePressed");
  EXPECT_FALSE(Shown("panelSaveAndroid"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  const std::string path = tree + "/cache/Skin17.png";
  EXPECT_EQ(Read(path), SkinPng(17));
  EXPECT_EQ(share.shared,
            (std::vector<std::vector<std::string>>{{path, "Awesome Skin", "Checkout this skin!"}}));
  // Gives a queued answer time to arrive, so the missing alert below is a real result and not just
  // an early look.
  te.Frames(2);
  EXPECT_FALSE(Shown("panelAlert"));
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Saving, ShareStopsWhenThereIsNoCacheFolderOrTheWriteFails) {
  files.cacheMissing = true;
  m->ButtonSaveSharePressed();
  EXPECT_TRUE(files.written.empty()) << "nothing written where the program happens to run";
  files.cacheMissing = false;
  fs::create_directories(tree + "/cache/Skin0.png");  // a folder in the file's place
  m->ButtonSaveSharePressed();
  // This one entry is the second press, noted before its write failed. It shows that the press got
  // past the cache check, so it was the failed write that kept the sheet from opening.
  EXPECT_EQ(files.written.size(), 1u);
  EXPECT_TRUE(share.shared.empty());
  EXPECT_FALSE(Shown("panelAlert"));
}

TEST_F(Saving, TheWebPageButtonLeavesTheSavePanelAsItWas) {
  m->panelSave->SetActive(true);
  // Opened by hand to show that the button closes this panel while, unlike the gallery, game and
  // share buttons, it leaves the save panel open.
  m->panelMore->SetActive(true);
  m->ButtonSaveMCPCPressed();
  EXPECT_TRUE(Shown("panelSaveAndroid"));
  EXPECT_FALSE(Shown("panelMore"));
}

}  // namespace
