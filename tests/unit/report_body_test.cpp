// The skin report's body: compact JSON in a fixed member order, for a reason of any content.
#include "main_screen/report_body.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Counts the bytes that are not continuation bytes (10xxxxxx), so a character counts once whatever
// its length: F0 9F 98 80 adds 1, from the F0. The result is a code point count only for valid
// UTF-8, which text parsed back from JSON is.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(ReportBody, IsCompactWithItsMembersInOrder) {
  EXPECT_EQ(main_screen::SkinReportBody(17, "too dark"),
            R"({"action":"report_skin","skin_id":17,"reason":"too dark"})");
  EXPECT_EQ(main_screen::SkinReportBody(0, ""),
            R"({"action":"report_skin","skin_id":0,"reason":""})");
}

TEST(ReportBody, AnyReasonGivesValidJsonThatCarriesItBack) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
  struct Case {
    const char* what;
    std::string reason, carried;
  };
  // The last three rows are not valid UTF-8. The two bytes E2 82 begin one three-byte character
  // and become a single U+FFFD, while C0 AF, which can begin nothing valid, becomes two.
  const Case cases[] = {
      {"quotes and backslashes", "say \"hi\" \\ bye", "say \"hi\" \\ bye"},
      {"newlines and controls", "one\ntwo\r\t\x01", "one\ntwo\r\t\x01"},
      {"emoji", emoji + " ok", emoji + " ok"},
      {"a stray continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
      {"a cut-off sequence", "a\xE2\x82", "a\xEF\xBF\xBD"},
      {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string body = main_screen::SkinReportBody(3, c.reason);
    // Checked first because parse() throws on invalid text; stopping here prints the body instead.
    ASSERT_TRUE(nlohmann::json::accept(body)) << body;
    EXPECT_EQ(nlohmann::json::parse(body)["reason"], c.carried);
  }
}

TEST(ReportBody, TheReasonIsCutToItsFirst500CodePointsAfterRepair) {
  struct Case {
    const char* what;
    std::string reason, kept;
  };
  const std::string emoji = "\xF0\x9F\x98\x80";
  std::string emojis, first500;
  for (int i = 0; i < 600; ++i) emojis += emoji;
  for (int i = 0; i < 500; ++i) first500 += emoji;
  const Case cases[] = {
      {"10 000 letters", std::string(10000, 'a'), std::string(500, 'a')},
      {"exactly 500", std::string(500, 'b'), std::string(500, 'b')},
      {"four-byte characters", emojis, first500},
      // Each invalid byte becomes one U+FFFD first, so 499 letters and two bad bytes keep one.
      {"repair before the cut", std::string(499, 'c') + "\xFF\xFF",
       std::string(499, 'c') + "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string reason =
        nlohmann::json::parse(main_screen::SkinReportBody(1, c.reason))["reason"];
    EXPECT_EQ(reason, c.kept);
    // A byte length would not do here: the emoji row keeps 500 characters in 2000 bytes.
    EXPECT_LE(CodePoints(reason), main_screen::MAX_REASON_CODE_POINTS);
  }
}

}  // namespace
