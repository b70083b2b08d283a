// The desktop services that take a skin out of the app: the user's folders, the gallery in the
// pictures folder, the platform-object bridge to the storage root, child processes started
// without a shell, the xdg-email share sheet, and libcurl requests on the engine's clock.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/png.h"
#include "platform/linux/child_processes.h"
#include "platform/linux/curl_web.h"
#include "platform/linux/email_share.h"
#include "platform/linux/options.h"
#include "platform/linux/pictures_gallery.h"
#include "platform/linux/platform_classes.h"
#include "platform/linux/user_folders.h"
#include "scoped_env.h"

namespace {

namespace fs = std::filesystem;
using namespace platform_linux;

struct TempTree : ::testing::Test {
  // Made by a member initializer, so the folder exists before the members of a derived fixture and
  // the test body, which build paths from it.
  std::string root = Make();
  static std::string Make() {
    std::string pattern = (fs::temp_directory_path() / "pw-export-XXXXXX").string();
    // An ASSERT would not compile here, because it returns without a value. mkdtemp replaces the
    // X's in the string itself, so pattern holds the real path afterwards.
    EXPECT_TRUE(mkdtemp(pattern.data()));
    return pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  static std::string Read(const std::string& path) {
    // Binary mode keeps the bytes as they are, which the PNG check relies on. A missing file reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// --- folders ---

TEST(UserFolders, TheUserDirsFileGivesHomeRelativeOrAbsoluteFolders) {
  struct Case {
    const char* what;
    std::string text, expected;
  };
  // An empty expected text means that the file gives no usable folder. The case with the longer
  // variable guards against matching the key as a mere prefix.
  const Case cases[] = {
      {"home relative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
      {"absolute", "# a comment\nXDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
      {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/u"},
      {"relative is not allowed", "XDG_PICTURES_DIR=\"pics\"", ""},
      {"another key", "XDG_MUSIC_DIR=\"$HOME/Music\"", ""},
      {"no quotes", "XDG_PICTURES_DIR=$HOME/Pictures", ""},
      {"a longer variable", "XDG_PICTURES_DIRS=\"/x\"", ""},
      {"the last line counts", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"", "/b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserDirFromFile(c.text, "XDG_PICTURES_DIR", "/home/u"), c.expected) << c.what;
}

TEST_F(TempTree, ThePicturesFolderComesFromTheEnvironmentThenTheUserDirsFileThenHome) {
  ScopedEnv home("HOME", root.c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (root + "/config").c_str());
  {
    // The block ends this setting before the next one for the same variable begins.
    ScopedEnv pictures("XDG_PICTURES_DIR", "/from/env");
    EXPECT_EQ(DefaultPicturesDir(), "/from/env");
  }
  ScopedEnv pictures("XDG_PICTURES_DIR", nullptr);
  // XDG_CONFIG_HOME names a folder that does not exist yet, so this is the last fallback. The same
  // call gives another answer below once the file is there.
  EXPECT_EQ(DefaultPicturesDir(), root + "/Pictures");
  fs::create_directories(root + "/config");
  std::ofstream(root + "/config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(DefaultPicturesDir(), root + "/Fotos");
}

TEST_F(TempTree, TheStorageRootIsTheGameLaunchersFolderWhenItExistsElseHome) {
  ScopedEnv home("HOME", root.c_str());
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DefaultStorageRoot(), root);
  fs::create_directories(root + "/.local/share/mcpelauncher");
  EXPECT_EQ(DefaultStorageRoot(), root + "/.local/share/mcpelauncher");
  // The launcher folder made above still exists under HOME, so the answer can only be the home
  // folder if the lookup follows the variable.
  ScopedEnv elsewhere("XDG_DATA_HOME", (root + "/xdg").c_str());
  EXPECT_EQ(DefaultStorageRoot(), root) << "the launcher folder of XDG_DATA_HOME, not ~/.local";
}

TEST(UserFolders, ADataDirHoldsThePicturesAndTheStorageRoot) {
  AppOptions options;
  options.dataDir = "/run/x";
  // Both folders were left unset, so they are filled in from dataDir. The test creates nothing
  // under /run/x.
  ResolveDefaults(options);
  EXPECT_EQ(options.picturesDir, "/run/x/Pictures");
  EXPECT_EQ(options.storageRoot, "/run/x/storage");
}

// --- the gallery ---

struct Gallery : TempTree {
  engine::Log log;
  engine::AnswerQueue queue;
  // One entry per finished save: nullopt for success, otherwise the error text.
  std::vector<std::optional<std::string>> answers;
  engine::Texture image = Checker();

  static engine::Texture Checker() {
    engine::Texture t(64, 32);
    // Pixel 0 is transparent and pixels 1 and 2 are opaque, then it repeats. As 64 is no multiple
    // of 3, the pattern shifts from row to row, so swapped rows or a lost alpha channel would show
    // up in the comparison.
    for (size_t i = 0; i < t.Pixels().size(); ++i)
      t.Pixels()[i] = i % 3 ? engine::Color32{200, 30, 40, 255} : engine::Color32{0, 0, 0, 0};
    return t;
  }
  // Runs one save to its end: it hands over the image, checks that the callback has not run yet,
  // then delivers. The 1 given to the reply and to Deliver must be the same for the answer to
  // arrive.
  void Save(PicturesGallery& gallery, const std::string& album, const std::string& name) {
    const size_t before = answers.size();
    gallery.SaveImage(
        image, album, name,
        engine::Reply<std::optional<std::string>>(
            queue, 1, [this](std::optional<std::string> a) { answers.push_back(a); }));
    EXPECT_EQ(answers.size(), before) << "the answer waits for the service step";
    queue.Deliver(1);
  }
};

TEST_F(Gallery, SavesAPngInTheAlbumFolderAndReplacesAnEarlierOne) {
  PicturesGallery gallery(root + "/Pictures", log);
  // Saved twice on purpose: the second save finds the file in place and must succeed as well.
  Save(gallery, "Pebblewick", "Skin3.png");
  Save(gallery, "Pebblewick", "Skin3.png");
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
  std::string error;
  // Decoding what is on disk checks the written file itself, not just the answer. The pixels must
  // come back exactly, the transparent ones included.
  auto decoded = engine::DecodePng(Read(root + "/Pictures/Pebblewick/Skin3.png"), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Pixels(), image.Pixels());
  // The decoded file proves that the folder is not empty, so there is a first entry to read.
  EXPECT_EQ(fs::directory_iterator(root + "/Pictures/Pebblewick")->path().filename(), "Skin3.png");
}

TEST_F(Gallery, AnythingThatCannotBeSavedIsAnErrorTextAndALogLine) {
  std::ofstream(root + "/Pictures") << "a file where the pictures folder goes";
  struct Case {
    const char* what;
    std::string pictures, album, name;
  };
  const Case cases[] = {
      {"no pictures folder", "", "Pebblewick", "Skin1.png"},
      {"the pictures folder is a file", root + "/Pictures", "Pebblewick", "Skin1.png"},
      {"a name that climbs out", root + "/ok", "Pebblewick", "../Skin1.png"},
      {"an album that climbs out", root + "/ok", "..", "Skin1.png"},
      {"not a PNG name", root + "/ok", "Pebblewick", "Skin1.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    // Drops the lines of the case before, so that the count of one at the end belongs to this case
    // alone.
    log.TakeNew();
    PicturesGallery gallery(c.pictures, log);
    Save(gallery, c.album, c.name);
    // Fatal, because the next lines index into answers.
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_FALSE(answers[0]->empty());
    EXPECT_EQ(log.TakeNew().size(), 1u);
  }
  // These are the places where the climbing cases would land: album ".." under root/ok gives
  // root/Skin1.png, and "../Skin1.png" in the album gives root/ok/Skin1.png.
  EXPECT_FALSE(fs::exists(root + "/Skin1.png"));
  EXPECT_FALSE(fs::exists(root + "/ok/Skin1.png"));
}

// --- the platform-object bridge ---

TEST_F(TempTree, TheStorageDirectoryAnswersTheStorageRootAsAnAbsolutePath) {
  DesktopPlatformClasses platform(root + "/storage");
  engine::PlatformAnswer directory =
      platform.CallStatic("android.os.Environment", "getExternalStorageDirectory");
  ASSERT_TRUE(directory.error.empty()) << directory.error;
  ASSERT_TRUE(directory.object);
  // The answer of the static call carries an object, and the path is asked from that object in a
  // second call, as with the Java class of this name.
  engine::PlatformAnswer path = directory.object->Call("getAbsolutePath");
  EXPECT_EQ(path.text, root + "/storage");
  EXPECT_EQ(path.error, "");
  // A method that the object does not know must come back as an error text.
  EXPECT_FALSE(directory.object->Call("delete").error.empty());

  // A relative root is resolved against the current folder, so callers get a path that stays right
  // wherever it is used.
  DesktopPlatformClasses relative("some/root");
  EXPECT_EQ(relative.CallStatic("android.os.Environment", "getExternalStorageDirectory")
                .object->Call("getAbsolutePath")
                .text,
            (fs::current_path() / "some/root").string());
}

TEST(PlatformClasses, UnknownClassesAndMethodsAndAMissingRootAreErrorsThatNameThem) {
  DesktopPlatformClasses platform("/somewhere");
  engine::PlatformAnswer noClass = platform.CallStatic("android.os.Build", "getRadioVersion");
  EXPECT_NE(noClass.error.find("android.os.Build"), std::string::npos) << noClass.error;
  EXPECT_FALSE(noClass.object);
  engine::PlatformAnswer noMethod =
      platform.CallStatic("android.os.Environment", "getDataDirectory");
  EXPECT_NE(noMethod.error.find("getDataDirectory"), std::string::npos) << noMethod.error;
  // With no root set the class and method are still known, so the error has to name the setting
  // that is absent.
  DesktopPlatformClasses none("");
  engine::PlatformAnswer noRoot =
      none.CallStatic("android.os.Environment", "getExternalStorageDirectory");
  EXPECT_NE(noRoot.error.find("storage_root"), std::string::npos) << noRoot.error;
  EXPECT_FALSE(noRoot.object);
}

// --- child processes and the share sheet ---

// Waits until every child has ended and takes the exit status of each that failed.
void ReapAll(ChildProcesses& children, std::vector<int>& failures) {
  // Waits in steps of 1 ms, at most 2000 of them, so a child that hangs cannot block the test for
  // good. Collect comes after the wait, so one call is enough to take all the ends.
  for (int i = 0; i < 2000 && children.Running() > 0; ++i) usleep(1000);
  children.Collect([](const std::string&) {},
                   [&](const platform_linux::ChildEnd& end) {
                     // A child that succeeded leaves no entry, so the vector holds just the
                     // failures.
                     if (end.Failed()) failures.push_back(end.exitStatus);
                   });
}

TEST_F(TempTree, ArgumentsReachTheProgramAsTheyAreWithNoShellBetween) {
  ChildProcesses children;
  // A shell would split this at the blank and the semicolon and run the command in it.
  // It runs in the test's folder, so a shell's touch would land there too.
  const std::string name = root + "/a b;$(touch shell-ran)|'x'&";
  const fs::path startedIn = fs::current_path();
  // The current folder belongs to the whole process and children inherit it. It is set back once
  // the children have ended, before TearDown removes root.
  fs::current_path(root);
  // An empty string means that the program was started. How it ended is learned later, from
  // Collect.
  EXPECT_EQ(children.Spawn({"touch", name}), "");
  EXPECT_EQ(children.Spawn({"false"}), "");
  std::vector<int> failures;
  ReapAll(children, failures);
  fs::current_path(startedIn);
  EXPECT_TRUE(fs::exists(name));
  EXPECT_FALSE(fs::exists(root + "/shell-ran"));
  // touch succeeds and adds nothing, so the single 1 is the exit status of false.
  EXPECT_EQ(failures, std::vector<int>{1});
  // A program that cannot be found is reported by Spawn itself, not as a child that failed later.
  EXPECT_NE(children.Spawn({"no-such-program-pebblewick"}), "");
}

TEST_F(TempTree, TheShareSheetHandsXdgEmailTheSubjectTheTextAndTheAbsoluteFile) {
  // An xdg-email of our own on PATH writes down the arguments it was given.
  const std::string bin = root + "/bin", args = root + "/args";
  fs::create_directories(bin);
  // The script prints one argument per line, so the expected text below shows where each argument
  // ends. Its exit status of 3 is there to be found in the log.
  std::ofstream(bin + "/xdg-email")
      << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << args << "\nexit 3\n";
  // Without the execute bit the script could not be started by name.
  fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
  // Our folder comes first, so this script wins over an installed xdg-email.
  ScopedEnv path("PATH", (bin + ":/usr/bin:/bin").c_str());
  engine::Log log;
  EmailShareSheet share(log, {});
  const fs::path startedIn = fs::current_path();
  // Share gets a relative path while root is the current folder, and the script must see it as
  // root/cache/Skin7.png. The file is never created, since only the arguments matter.
  fs::current_path(root);
  share.Share("cache/Skin7.png", "Awesome Skin", "Checkout this skin!");
  fs::current_path(startedIn);
  // The log line comes after the script has ended, and the script writes its arguments before it
  // exits, so args is complete when this loop stops on a line.
  for (int i = 0; i < 2000 && log.Lines().empty(); ++i) {
    share.Poll();
    usleep(1000);
  }
  EXPECT_EQ(Read(args), "--subject\nAwesome Skin\n--body\nCheckout this skin!\n--attach\n" + root +
                            "/cache/Skin7.png\n");
  ASSERT_EQ(log.Lines().size(), 1u) << "a failed xdg-email is one log line";
  EXPECT_NE(log.Lines()[0].find("exit status 3"), std::string::npos) << log.Lines()[0];
}

// --- web requests ---

struct Web : ::testing::Test {
  engine::Clock clock;
  engine::Log log;
  engine::AnswerQueue queue;
  std::vector<engine::WebResponse> answers;
  // Declared after clock and log because it is built from them. Tests move clock.frameClock and
  // the requests see the new time.
  CurlWebRequests web{clock, log};

  engine::Reply<engine::WebResponse> Answer() {
    return {queue, 1, [this](engine::WebResponse r) { answers.push_back(std::move(r)); }};
  }
  // One service step: the time is set before Poll, which measures against it, and Deliver then
  // runs the callbacks of the answers that Poll produced.
  void PollAt(float time) {
    clock.frameClock = time;
    web.Poll();
    queue.Deliver(1);
  }
};

// A listening socket that is never accepted: connections complete, nothing is ever answered.
struct Silent {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  Silent() {
    // Zeroed, so the port is 0 and the system picks a free one. getsockname then tells which, in
    // network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(fd, 4), 0);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~Silent() { close(fd); }
};

TEST_F(Web, TheTimeOutCountsInEngineTimeFromTheSend) {
  Silent server;
  // A start other than 0 shows that the time out counts from the send: it ends at 10 + 5 = 15, not
  // at 5.
  clock.frameClock = 10;
  engine::WebRequest request;
  request.method = "POST";
  request.url = "http://127.0.0.1:" + std::to_string(server.port) + "/x";
  request.timeoutSeconds = 5;
  web.Send(request, Answer());
  EXPECT_TRUE(web.Busy());
  // The last step is 4.99 s after the send, just short of the limit. Hardly any real time passes,
  // so a time out on the wall clock would fail the test.
  for (float t : {10.f, 12.f, 14.99f}) PollAt(t);
  EXPECT_TRUE(answers.empty()) << "still waiting before 5 s of engine time";
  PollAt(15);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].transportError, "no answer within 5 s");
  EXPECT_EQ(answers[0].status, 0);
  EXPECT_FALSE(web.Busy());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Web, OnlyHttpAndHttpsAreSpoken) {
  engine::WebRequest request;
  request.url = "file:///etc/passwd";
  web.Send(request, Answer());
  // The failure may take more than one poll to arrive. The clock stands still meanwhile, so it
  // cannot be a time out.
  for (int i = 0; i < 100 && answers.empty(); ++i) PollAt(0);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsTransportFailure());
  // No byte of the file may reach the caller.
  EXPECT_TRUE(answers[0].body.empty());
}

}  // namespace
