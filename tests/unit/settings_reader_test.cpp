// The settings reader: defaults for what is missing, one warning per bad or unknown key, errors
// for a text that is not a JSON object, and URL query keys over a reading.
#include "app/settings_reader.h"

#include <gtest/gtest.h>

#include "platform/linux/curl_url_parser.h"

namespace {

const engine::Settings DEFAULTS;
const platform_linux::CurlUrlParser URLS;

app::SettingsReading Read(std::string_view text, const std::string& source) {
  return app::ReadSettings(text, source, URLS);
}

TEST(SettingsReader, EmptyObjectGivesTheDefaultsAndNoWarning) {
  app::SettingsReading r = Read("{}", "s.json");
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.settings, DEFAULTS);
}

TEST(SettingsReader, GoodValuesAreTaken) {
  app::SettingsReading r = Read(R"({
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
      // Texts: UTF-8 without control characters or line separators, whatever the escape.
      {R"({"storage_root": "/games/a\u0000b"})", "storage_root"},
      {R"({"storage_root": "/games/a\nb"})", "storage_root"},
      {R"({"privacy_url": "https://h.example/\r\nx"})", "privacy_url"},
      {R"({"privacy_url": "https://h.example/\tx"})", "privacy_url"},
      {R"({"privacy_url": "https://h.example/\u0085"})", "privacy_url"},
      {R"({"privacy_url": "https://h.example/\u2028"})", "privacy_url"},
      {R"({"video_game_id": "1\u2029"})", "video_game_id"},
      {R"({"ad_ids": ["p~1","p~2","p/3","p/4","p/5","p/6","p/7","p/8","p/9","p/1\u0000"]})",
       "ad_ids"},
      // Addresses as the URL parser reads them.
      {R"({"report_service_base": "https://user:secret@r.example"})", "report_service_base"},
      {R"({"privacy_url": "https://user@h.example/privacy"})", "privacy_url"},
      {R"({"report_service_base": "https://r.example/s201#x"})", "report_service_base"},
      {R"({"report_service_base": "https://r.example/s201?x=1"})", "report_service_base"},
      {R"({"skin_file_host_base": "https://h.example/?/"})", "skin_file_host_base"},
      {R"({"game_web_skin_page": "https://g.example:99999"})", "game_web_skin_page"},
      {R"({"privacy_url": "https://h.example/a b"})", "privacy_url"},
      {R"({"privacy_url": "https://h.example\\privacy"})", "privacy_url"},
      {R"({"report_service_base": "https://[::1"})", "report_service_base"},
      // The same key twice: neither is taken.
      {R"({"ads": "none", "ads": "house"})", "ads"},
  };
  for (const Case& c : cases) {
    app::SettingsReading r = Read(c.json, "s.json");
    EXPECT_EQ(r.error, "") << c.json;
    ASSERT_EQ(r.warnings.size(), 1u) << c.json;
    EXPECT_NE(r.warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos)
        << r.warnings[0];
    EXPECT_NE(r.warnings[0].find("s.json"), std::string::npos) << r.warnings[0];
    EXPECT_EQ(r.settings, DEFAULTS) << c.json;
  }
}

TEST(SettingsReader, TextThatIsNotAnObjectIsAnErrorNamingTheSource) {
  using namespace std::string_literals;
  for (const std::string& text :
       {""s, "[1,2]"s, "\"house\""s, "{\"ads\": "s, "{\"a\":\"\xff\"}"s, "null"s,
        // The JSON library would stop at the NUL and take the object before it.
        "{\"ads\": \"none\"}\0"s, "{\"ads\": \"none\"}\0{\"x\": 1}"s, "{\"ads\":\x01\"none\"}"s,
        "\xef\xbb\xbf{}\xc0\xaf"s}) {
    app::SettingsReading r = Read(text, "/etc/s.json");
    EXPECT_NE(r.error.find("/etc/s.json"), std::string::npos) << text << ": " << r.error;
    EXPECT_EQ(r.settings, DEFAULTS);
  }
  EXPECT_TRUE(Read("{\r\n\t\"ads\": \"none\"\r\n}\n", "s.json").error.empty())
      << "line ends and tabs lay a file out";
}

TEST(SettingsReader, AHostLongerThanAnyNameIsRefusedAndAWarningShowsNamesAsText) {
  app::SettingsReading r =
      Read(R"({"report_service_base": "https://)" + std::string(1 << 20, 'a') + R"(.example"})",
           "s.json");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("longer than 253"), std::string::npos) << r.warnings[0];
  EXPECT_EQ(r.settings, DEFAULTS);
  EXPECT_TRUE(Read(R"({"report_service_base": "https://)" + std::string(240, 'a') + R"(.example"})",
                   "s.json")
                  .warnings.empty());
  // A key from a page address may hold anything: the warning writes it printable.
  app::SettingsReading query;
  app::ApplySettingOverrides(query,
                             {{"co\nlour\xff", "x"},
                              {"storage_root",
                               "/a\xff"
                               "b"}},
                             "the page address", URLS);
  ASSERT_EQ(query.warnings.size(), 2u);
  EXPECT_NE(query.warnings[0].find("\"co\\x0alour\\xff\""), std::string::npos) << query.warnings[0];
  EXPECT_NE(query.warnings[1].find("not valid UTF-8"), std::string::npos) << query.warnings[1];
  EXPECT_EQ(query.settings, DEFAULTS);
}

TEST(SettingsReader, QueryKeysGoOverAReadingWithTheSameChecks) {
  app::SettingsReading r = Read(R"({"ads": "house"})", "settings.json");
  app::ApplySettingOverrides(r,
                             {{"ads", "none"},
                              {"video_game_id", "x"},
                              {"ad_ids", "a~1,a~2,a/3,a/4,a/5,a/6,a/7,a/8,a/9,a/0"}},
                             "the page address", URLS);
  EXPECT_EQ(r.settings.ads, engine::AdsMode::None);
  EXPECT_EQ(r.settings.videoGameId, DEFAULTS.videoGameId);
  EXPECT_EQ(r.settings.adIds[2], "a/3");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("the page address"), std::string::npos);
}

}  // namespace
