// The skin-number entry on its own, over a box and two texts of a bare scene and a catalog of
// twelve skins, with no main screen around it: what it shows as digits come, the hint for a
// number no skin has or a digit too many, and Enter, Backspace and Escape.
#include <gtest/gtest.h>

#include "engine/widget_factory.h"
#include "main_screen/skin_number_entry.h"
#include "scene_helpers.h"

namespace {

using engine::Key;

struct SkinNumberEntryTest : ::testing::Test {
  test_helpers::RootScene scene;
  engine::Text& line = engine::AddText(*scene.root, "text", {}, "", 10, {});
  engine::Text& hint = engine::AddText(*scene.root, "hint", {}, "", 10, {});
  int skinCount = 12;
  std::vector<int> opened;  // the ids the entry opened, in order
  main_screen::SkinNumberEntry entry;

  SkinNumberEntryTest() {
    scene.root->SetActive(false);
    entry.Attach(scene.root, &line, &hint, skinCount, [this](int id) { opened.push_back(id); });
  }
  bool BoxShown() const { return scene.root->ActiveSelf(); }
  void Type(std::initializer_list<Key> keys) {
    for (Key key : keys) entry.Press(key);
  }
};

TEST_F(SkinNumberEntryTest, EnterOpensTheSkinOfTheNumberAndClosesTheEntry) {
  entry.Open(1);
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(line.text, "Skin # 1");
  Type({Key::Digit2});
  EXPECT_EQ(line.text, "Skin # 12");
  EXPECT_EQ(hint.text, "");
  Type({Key::Enter});
  EXPECT_EQ(opened, std::vector<int>{11}) << "number 12 is the skin of id 11";
  EXPECT_FALSE(entry.IsOpen());
  EXPECT_FALSE(BoxShown());
  Type({Key::Digit3, Key::Enter});
  EXPECT_EQ(opened.size(), 1u) << "a closed entry takes no keys";
}

TEST_F(SkinNumberEntryTest, ANumberNoSkinHasIsKeptForACorrectionWithAHintThatSaysWhy) {
  entry.Open(1);
  Type({Key::Digit3, Key::Enter});
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(hint.text, "No skin has this number: 1 to 12");
  Type({Key::Backspace});
  EXPECT_EQ(hint.text, "");
  Type({Key::Digit0, Key::Digit0, Key::Digit0, Key::Digit0});
  EXPECT_EQ(line.text, "Skin # 1000") << "the fifth digit is refused";
  EXPECT_EQ(hint.text, "At most 4 digits: 1 to 12");
  skinCount = 2000;  // the catalog's size is read as the entry needs it
  Type({Key::Enter});
  EXPECT_EQ(opened, std::vector<int>{999});
}

TEST_F(SkinNumberEntryTest, BackspacePastTheFirstDigitAndEscapeCloseItWithNothingOpened) {
  entry.Open(0);
  EXPECT_EQ(hint.text, "No skin has this number: 1 to 12");
  Type({Key::Backspace});
  EXPECT_FALSE(BoxShown());
  entry.Open(5);
  Type({Key::Digit5, Key::Escape});
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(hint.text, "");
  EXPECT_TRUE(opened.empty());
}

}  // namespace
