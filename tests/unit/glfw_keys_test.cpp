// The desktop serves every key of the key table: some GLFW key, alone or with Ctrl or Shift, is
// each of them; and the keys the web takes by name are the table's too.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <set>

#include "platform/desktop/glfw_keys.h"
#include "scenes/key_table.h"

namespace {

TEST(GlfwKeys, EveryKeyOfTheTableHasADesktopKey) {
  std::set<engine::Key> reached;
  for (int mods : {0, GLFW_MOD_CONTROL, GLFW_MOD_SHIFT})
    for (int key = GLFW_KEY_SPACE; key <= GLFW_KEY_LAST; ++key)
      if (auto k = desktop::KeyOfGlfw(key, mods)) reached.insert(*k);
  for (const scenes::KeyRow& row : scenes::KeyTable())
    for (const scenes::KeyName& name : row.keys)
      EXPECT_TRUE(reached.contains(name.key)) << row.label << " (" << name.drive << ")";
}

TEST(GlfwKeys, ModifiersMakeTheQuitPasteAndBackTabKeysAndLeaveTheRest) {
  struct Case {
    int key, mods;
    std::optional<engine::Key> is;
  };
  const Case cases[] = {
      {GLFW_KEY_Q, GLFW_MOD_CONTROL, engine::Key::Quit},
      {GLFW_KEY_Q, 0, std::nullopt},
      {GLFW_KEY_V, GLFW_MOD_CONTROL, engine::Key::Paste},
      {GLFW_KEY_INSERT, GLFW_MOD_SHIFT, engine::Key::Paste},
      {GLFW_KEY_INSERT, 0, std::nullopt},
      {GLFW_KEY_KP_7, 0, engine::Key::Digit7},
      {GLFW_KEY_KP_ENTER, 0, engine::Key::Enter},
      {GLFW_KEY_PAGE_DOWN, GLFW_MOD_SHIFT, engine::Key::PageDown},
      {GLFW_KEY_TAB, 0, engine::Key::Tab},
      {GLFW_KEY_TAB, GLFW_MOD_SHIFT, engine::Key::ShiftTab},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::KeyOfGlfw(c.key, c.mods), c.is) << c.key;
}

// No name is given to two keys, so the first match is the only one.
TEST(KeyTable, BrowserAndDriveNamesLeadToTheirKeysAndNothingElse) {
  for (const scenes::KeyRow& row : scenes::KeyTable())
    for (const scenes::KeyName& name : row.keys) {
      EXPECT_EQ(scenes::KeyOfDriveName(name.drive), name.key) << name.drive;
      if (!name.browser.empty()) {
        EXPECT_EQ(scenes::KeyOfBrowserName(name.browser), name.key) << name.browser;
      }
    }
  EXPECT_EQ(scenes::KeyOfBrowserName(""), std::nullopt);
  EXPECT_EQ(scenes::KeyOfBrowserName("a"), std::nullopt);
  EXPECT_EQ(scenes::KeyOfDriveName("Escape"), std::nullopt) << "drive names are lower case";
}

}  // namespace
