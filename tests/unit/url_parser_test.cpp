// The desktop's URL parser (libcurl's URL API) against the table of cases that the browser's
// URL passes as well (tests/e2e/url_parts.test.mjs): both front ends see an address alike.
#include "platform/linux/curl_url_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

TEST(UrlParser, LibcurlGivesThePartsOfTheSharedTable) {
  std::ifstream file(std::string(PW_SOURCE_DIR) + "/tests/unit/url_parts_cases.json");
  ASSERT_TRUE(file) << "the table of cases is missing";
  const nlohmann::json table = nlohmann::json::parse(file);
  ASSERT_FALSE(table["cases"].empty());
  const platform_linux::CurlUrlParser parser;
  for (const nlohmann::json& c : table["cases"]) {
    const std::string text = c[0];
    SCOPED_TRACE(text);
    const std::optional<app::UrlParts> parts = parser.Parse(text);
    ASSERT_EQ(parts.has_value(), !c[1].is_null());
    if (!parts) continue;
    EXPECT_EQ(parts->scheme, c[1]["scheme"]);
    EXPECT_EQ(parts->host, c[1]["host"]);
    EXPECT_EQ(parts->credentials, c[1]["credentials"]);
    EXPECT_EQ(parts->query, c[1]["query"]);
    EXPECT_EQ(parts->fragment, c[1]["fragment"]);
  }
}

}  // namespace
