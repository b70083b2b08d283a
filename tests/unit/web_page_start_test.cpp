// What the web page starts with: the web's own default skin host (the page's origin), then
// settings.json, then URL query keys over both; page flags apart from settings; a file that
// cannot be used is an error naming it.
#include "platform/web/core/page_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/linux/curl_url_parser.h"

namespace {

using testing::HasSubstr;
using web::ReadPageStart;
using web::SettingsFile;

// The origin ends without a slash, so ReadPageStart has to add one: the tests expect ORIGIN + "/".
const std::string ORIGIN = "http://127.0.0.1:8080";
// The fields are the HTTP status, the text and the reason for a failed request. A 404 counts as
// having no file and is no error, unlike the 500 and the 0 further down.
const SettingsFile NO_FILE{404, "", ""};
// libcurl's parser stands in for the browser's: both pass the same table of addresses.
const platform_linux::CurlUrlParser URLS;

TEST(WebPageStart, WithoutAFileTheSkinsLieUnderThePagesOrigin) {
  web::PageStart start = ReadPageStart(ORIGIN, NO_FILE, {}, URLS);
  EXPECT_EQ(start.reading.error, "");
  EXPECT_TRUE(start.reading.warnings.empty());
  // Starts from the defaults and changes one field, so comparing the whole struct also catches a
  // field altered by mistake.
  engine::Settings expected;
  expected.skinFileHostBase = ORIGIN + "/";
  EXPECT_EQ(start.reading.settings, expected);
  EXPECT_FALSE(start.stats);
  EXPECT_EQ(start.scene, "");
}

TEST(WebPageStart, ThePageOfAFileKeepsTheBuiltInHost) {
  // Browsers give a page opened from disk the origin "null", which is no address to build a host
  // from.
  web::PageStart start = ReadPageStart("null", NO_FILE, {}, URLS);
  EXPECT_EQ(start.reading.settings.skinFileHostBase, engine::Settings{}.skinFileHostBase);
  EXPECT_TRUE(start.reading.warnings.empty());
}

TEST(WebPageStart, TheFileGoesOverTheDefaultsAndTheQueryOverTheFile) {
  // Both layers set ads, so "house" from the query has to beat "none" from the file, while the two
  // keys that the file alone sets must survive the query.
  const SettingsFile file{
      200,
      R"({"ads": "none", "skin_file_host_base": "https://cdn.example/", "video_game_id": "7"})",
      ""};
  web::PageStart start =
      ReadPageStart(ORIGIN, file, {{"ads", "house"}, {"stats", ""}, {"scene", "Bench24"}}, URLS);
  // The streamed front() is evaluated only if the expectation fails, when there is a warning to
  // print.
  EXPECT_TRUE(start.reading.warnings.empty()) << start.reading.warnings.front();
  EXPECT_EQ(start.reading.settings.skinFileHostBase, "https://cdn.example/");
  EXPECT_EQ(start.reading.settings.videoGameId, "7");
  EXPECT_EQ(start.reading.settings.ads, engine::AdsMode::House);
  EXPECT_TRUE(start.stats);
  EXPECT_EQ(start.scene, "Bench24");
}

TEST(WebPageStart, ABadSkinHostInTheFileFallsBackToTheOrigin) {
  const SettingsFile file{200, R"({"skin_file_host_base": "ftp://x/"})", ""};
  web::PageStart start = ReadPageStart(ORIGIN, file, {}, URLS);
  ASSERT_EQ(start.reading.warnings.size(), 1u);
  EXPECT_THAT(start.reading.warnings[0], HasSubstr("skin_file_host_base"));
  // The fallback is the page's origin, not the built-in host: a refused value leaves the layer
  // below it in place.
  EXPECT_EQ(start.reading.settings.skinFileHostBase, ORIGIN + "/");
}

TEST(WebPageStart, ABadQueryKeyIsAWarningNamingIt) {
  web::PageStart start =
      ReadPageStart(ORIGIN, NO_FILE, {{"ads", "sometimes"}, {"colour", "x"}}, URLS);
  // One known key with a bad value and one unknown key: each gives its own warning, in the order
  // of the query.
  ASSERT_EQ(start.reading.warnings.size(), 2u);
  EXPECT_THAT(start.reading.warnings[0], HasSubstr("\"ads\""));
  EXPECT_THAT(start.reading.warnings[1], HasSubstr("\"colour\""));
  EXPECT_THAT(start.reading.warnings[1], HasSubstr("URL query"));
  EXPECT_EQ(start.reading.settings.ads, engine::AdsMode::House);
}

TEST(WebPageStart, AFileThatCannotBeUsedIsAnErrorNamingIt) {
  struct Case {
    SettingsFile file;
    const char* mentions;
  } cases[] = {
      {{200, "[1, 2]", ""}, "settings.json"},
      {{200, "{", ""}, "settings.json"},
      {{500, "", ""}, "HTTP 500"},
      {{0, "", "no answer from the server (Failed to fetch)"}, "no answer from the server"},
  };
  // The first text is valid JSON but not an object, the second breaks off, and the last two never
  // delivered a text.
  for (const Case& c : cases) {
    web::PageStart start = ReadPageStart(ORIGIN, c.file, {}, URLS);
    EXPECT_THAT(start.reading.error, HasSubstr(c.mentions)) << c.file.text;
    EXPECT_THAT(start.reading.error, HasSubstr("settings.json"));
  }
}

// The page's content security policy lets requests reach the default report service.
TEST(WebPage, ContentSecurityPolicyAllowsTheDefaultReportService) {
  std::ifstream in(PW_SOURCE_DIR "/platform/web/page/index.html");
  std::stringstream page;
  page << in.rdbuf();
  const std::string html = page.str();
  // A page that could not be opened leaves html empty, so this search fails the test.
  const size_t policy = html.find("Content-Security-Policy");
  ASSERT_NE(policy, std::string::npos);
  const size_t connect = html.find("connect-src 'self' ", policy);
  ASSERT_NE(connect, std::string::npos);
  const size_t end = html.find(';', connect);
  // Cut at the directive's semicolon, so that the address standing elsewhere in the page does not
  // count.
  EXPECT_THAT(html.substr(connect, end - connect), HasSubstr(engine::Settings{}.reportServiceBase));
  EXPECT_THAT(html, HasSubstr("script-src 'self' 'wasm-unsafe-eval';"));
}

}  // namespace
