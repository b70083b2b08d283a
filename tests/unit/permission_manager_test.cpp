// The storage permission gate through the real Main scene, with the platform's grant scripted:
// the log line and the one request at start, and the dialog following the grant test at every
// GUI event, which asks the platform once each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main_scene_fixture.h"
#include "panels/permission_manager.h"

namespace {

class ScriptedPermissions : public engine::Permissions {
 public:
  bool IsGranted(const std::string& permission) override {
    ++tests;
    asked.push_back(permission);
    return granted;
  }
  void Request(const std::string& permission) override {
    ++requests;
    asked.push_back(permission);
  }
  bool granted = false;
  int tests = 0, requests = 0;
  std::vector<std::string> asked;
};

constexpr const char* LOG_LINE = "Start asking for permission.";

struct PermissionGate : MainSceneFixture {
  ScriptedPermissions permissions;

  // Up to the scene's first frame, whose Start asks and whose GUI event shows or hides.
  void Start(bool granted, bool dialogActiveInScene = false) {
    permissions.granted = granted;
    e.GetServices().permissions = &permissions;
    scenes::RegisterScenes(e);
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    if (dialogActiveInScene) Find("dialog").SetActive(true);
    te.Frames(1);
  }
  long LogLines() {
    const auto& lines = e.GetLog().Lines();
    return std::count(lines.begin(), lines.end(), LOG_LINE);
  }
};

TEST_F(PermissionGate, GrantedAtStartLogsOnceAsksNothingAndHidesADialogTheSceneShowed) {
  Start(true, true);
  EXPECT_EQ(LogLines(), 1);
  EXPECT_EQ(permissions.requests, 0);
  EXPECT_FALSE(Shown("dialog"));
  te.Frames(3);
  EXPECT_FALSE(Shown("dialog"));
  EXPECT_EQ(LogLines(), 1);
}

TEST_F(PermissionGate, MissingAtStartAsksOnceAndShowsTheDialogUntilTheGrantComes) {
  Start(false);
  EXPECT_EQ(LogLines(), 1);
  EXPECT_EQ(permissions.requests, 1);
  EXPECT_TRUE(Shown("dialog"));
  te.Frames(5);
  EXPECT_EQ(permissions.requests, 1) << "a refusal is not retried on its own";
  EXPECT_TRUE(Shown("dialog"));

  permissions.granted = true;  // from the prompt or the system settings alike
  te.Frames(1);
  EXPECT_FALSE(Shown("dialog"));
  permissions.granted = false;
  te.Frames(1);
  EXPECT_TRUE(Shown("dialog")) << "nothing is cached: a lost grant brings the dialog back";
  for (const std::string& name : permissions.asked)
    EXPECT_EQ(name, "android.permission.WRITE_EXTERNAL_STORAGE");
}

TEST_F(PermissionGate, TheDialogsAllowButtonAsksAgain) {
  Start(false);
  Press("PermissionManager.RequestWritePermission");
  EXPECT_EQ(permissions.requests, 2);
  EXPECT_TRUE(Shown("dialog")) << "the dialog follows the grant test alone";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(PermissionGate, EveryGuiEventTestsTheGrantOnce) {
  Start(true);
  const int before = permissions.tests;
  te.Frames(10);
  EXPECT_EQ(permissions.tests - before, 10);
}

}  // namespace
