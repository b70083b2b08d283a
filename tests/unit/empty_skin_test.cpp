// The empty template: one that is missing, damaged or of the wrong size is replaced by a
// transparent 64×64 image, with one log line, and the main screen still opens.
#include "scenes/empty_skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/test/test_services.h"
#include "scenes/scenes.h"
#include "skin_model/character.h"
#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary asset folder, with the shared folders linked in and the
// template left for the test to write. A test calls WriteTemplate first and builds its TestEngine
// on the folder afterwards.
class EmptySkinTest : public testing::Test {
 protected:
  void SetUp() override {
    // The real catalog and fonts; page 0 holds a legacy 64×32 skin (Skins/5).
    fs::create_directory_symlink(fs::path(PW_ASSET_DIR) / "Skins", root / "Skins");
    fs::create_directory_symlink(fs::path(PW_ASSET_DIR) / "fonts", root / "fonts");
  }
  // Opening the stream truncates the file, so a second call replaces the earlier template. The
  // stream is a temporary that closes at the end of the statement, so the bytes are written out
  // before an engine looks for them.
  void WriteTemplate(const std::vector<uint8_t>& bytes) {
    std::ofstream(root / "EmptySkin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Fills the image with one opaque colour, so that pixels from the file can't be mistaken for the
  // transparent replacement.
  static std::vector<uint8_t> Png(int w, int h) {
    skin_model::SkinImage image = skin_model::SkinImage::Create(w, h);
    image.WriteAll(std::vector<engine::Color32>(static_cast<size_t>(w) * h,
                                                engine::Color32{200, 10, 10, 255}));
    return image.EncodePng();
  }
  // Must stay declared before root, which is initialised from its path.
  TempFolder temp;
  const fs::path root = temp.Path();
};

TEST_F(EmptySkinTest, AnUnusableTemplateIsOneLineAndATransparentImage) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // A part of the expected log line, searched for as a substring, so the wording around it may
    // change.
    const char* reason;
  } cases[] = {
      {"64×32", Png(64, 32), "it is 64×32, the template is 64×64"},
      {"32×32", Png(32, 32), "it is 32×32"},
      {"1×1", Png(1, 1), "it is 1×1"},
      {"not a PNG", {'n', 'o', 'p', 'e'}, "not a PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTemplate(c.bytes);
    // A new engine per case starts with its own log, so the count of one line below covers this
    // case alone.
    testing_services::TestEngine te{root.string()};
    skin_model::SkinImage empty = scenes::LoadEmptySkin(te.engine);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.Width(), 64);
    EXPECT_EQ(empty.Height(), 64);
    EXPECT_EQ(empty.ReadAll(), std::vector<engine::Color32>(64 * 64, engine::Color32{0, 0, 0, 0}));
    const auto lines = te.engine.GetLog().TakeNew();
    // Asserted, not expected, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("\"EmptySkin\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find((root / "EmptySkin.png").string() + ": "), std::string::npos)
        << "the file is named: " << lines[0];
  }
}

TEST_F(EmptySkinTest, AGoodTemplateIsUsedAsItIs) {
  WriteTemplate(Png(64, 64));
  testing_services::TestEngine te{root.string()};
  skin_model::SkinImage empty = scenes::LoadEmptySkin(te.engine);
  // One pixel is enough, since Png paints the whole image in this colour.
  EXPECT_EQ(empty.ReadBlock(0, 0, 1, 1)[0], (engine::Color32{200, 10, 10, 255}));
  EXPECT_TRUE(te.engine.GetLog().TakeNew().empty());
}

// A legacy skin on page 0 is widened over the template in the first frame.
TEST_F(EmptySkinTest, TheMainScreenOpensWithAWrongSizedTemplate) {
  WriteTemplate(Png(64, 32));
  testing_services::TestEngine te{root.string()};
  scenes::RegisterScenes(te.engine);
  ASSERT_TRUE(te.engine.LoadSceneNow("Main"));
  te.Frames(2);
  engine::Object* legacy = te.engine.CurrentScene()->Find("characters[5]");
  ASSERT_TRUE(legacy);
  EXPECT_TRUE(legacy->GetComponent<skin_model::Character>()->HasSkin());
}

}  // namespace
