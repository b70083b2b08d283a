// The settings reader: defaults for what is missing, one warning per bad or unknown key, errors
// for a text that is not a JSON object, and URL query keys over a reading.
#include "app/settings_reader.h"

#include <gtest/gtest.h>

namespace {

const engine::Settings DEFAULTS;

TEST(SettingsReader, EmptyObjectGivesTheDefaultsAndNoWarning) {
  app::SettingsReading r = app::ReadSettings("{}", "s.json");
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.settings, DEFAULTS);
}

TEST(SettingsReader, GoodValuesAreTaken) {
  app::SettingsReading r = app::ReadSettings(R"({
    "privacy_url": "https://example.org/privacy-policy", "store_url": "market://details?id=x",
    "skin_file_host_base": "http://127.0.0.1:8080/", "game_web_skin_page": "https://game.example",
    "report_service_base": "http://127.0.0.1:9000", "video_game_id": "42", "ads": "none",
    "storage_root": "/tmp/storage", "idle_pose": "on",
    "ad_ids": ["p~1", "p~2", "p/3", "p/4", "p/5", "p/6", "p/7", "p/8", "p/9", "p/10"]})",
                                             "s.json");
  EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
  EXPECT_EQ(r.settings.storeUrl, "market://details?id=x");
  EXPECT_EQ(r.settings.reportServiceBase, "http://127.0.0.1:9000");
  EXPECT_EQ(r.settings.ads, engine::AdsMode::None);
  EXPECT_EQ(r.settings.adIds[9], "p/10");
  EXPECT_EQ(r.settings.storageRoot, "/tmp/storage");
  EXPECT_EQ(r.settings.idlePose, engine::IdlePoseMode::On);
}

TEST(SettingsReader, EachBadKeyIsOneWarningNamingItAndKeepsItsDefault) {
  struct Case {
    const char* json;
    const char* key;
  } cases[] = {
      {R"({"privacy_url": 7})", "privacy_url"},
      {R"({"privacy_url": "ftp://x"})", "privacy_url"},
      {R"({"store_url": "javascript:void"})", "store_url"},
      {R"({"skin_file_host_base": "https://h.example"})", "skin_file_host_base"},
      {R"({"game_web_skin_page": "https://g.example/"})", "game_web_skin_page"},
      {R"({"report_service_base": "https://"})", "report_service_base"},
      {R"({"video_game_id": "12a"})", "video_game_id"},
      {R"({"video_game_id": 12})", "video_game_id"},
      {R"({"ads": "sometimes"})", "ads"},
      {R"({"storage_root": "relative/path"})", "storage_root"},
      {R"({"idle_pose": true})", "idle_pose"},
      {R"({"idle_pose": "sometimes"})", "idle_pose"},
      {R"({"ad_ids": "p~1"})", "ad_ids"},
      {R"({"ad_ids": ["p~1"]})", "ad_ids"},
      {R"({"ad_ids": ["p/1","p~2","p/3","p/4","p/5","p/6","p/7","p/8","p/9","p/10"]})", "ad_ids"},
      {R"({"ad_ids": ["p~1","p~2","p/3","p/4","q/5","p/6","p/7","p/8","p/9","p/10"]})", "ad_ids"},
      {R"({"ad_ids": ["p~1","p~2","p/3","p/4","p/x","p/6","p/7","p/8","p/9","p/10"]})", "ad_ids"},
      {R"({"colour": "blue"})", "colour"},
  };
  for (const Case& c : cases) {
    app::SettingsReading r = app::ReadSettings(c.json, "s.json");
    EXPECT_EQ(r.error, "") << c.json;
    ASSERT_EQ(r.warnings.size(), 1u) << c.json;
    EXPECT_NE(r.warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos)
        << r.warnings[0];
    EXPECT_NE(r.warnings[0].find("s.json"), std::string::npos) << r.warnings[0];
    EXPECT_EQ(r.settings, DEFAULTS) << c.json;
  }
}

TEST(SettingsReader, TextThatIsNotAnObjectIsAnErrorNamingTheSource) {
  for (const char* text : {"", "[1,2]", "\"house\"", "{\"ads\": ", "{\"a\":\"\xff\"}", "null"}) {
    app::SettingsReading r = app::ReadSettings(text, "/etc/s.json");
    EXPECT_NE(r.error.find("/etc/s.json"), std::string::npos) << text << ": " << r.error;
  }
}

TEST(SettingsReader, QueryKeysGoOverAReadingWithTheSameChecks) {
  app::SettingsReading r = app::ReadSettings(R"({"ads": "house"})", "settings.json");
  app::ApplySettingOverrides(r,
                             {{"ads", "none"},
                              {"video_game_id", "x"},
                              {"ad_ids", "a~1,a~2,a/3,a/4,a/5,a/6,a/7,a/8,a/9,a/0"}},
                             "the page address");
  EXPECT_EQ(r.settings.ads, engine::AdsMode::None);
  EXPECT_EQ(r.settings.videoGameId, DEFAULTS.videoGameId);
  EXPECT_EQ(r.settings.adIds[2], "a/3");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("the page address"), std::string::npos);
}

}  // namespace
