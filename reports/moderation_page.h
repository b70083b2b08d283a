// The moderation pages as text: the HTML list of reported skins (no script; every report's text
// escaped, since it is what any user typed) and the CSV export of every report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/store.h"

namespace reports {

struct ReportedSkin {
  OpenSkin skin;
  std::vector<StoredReport> reports;  // the newest first, perhaps fewer than skin.openReports
};

struct PageContent {
  std::vector<ReportedSkin> skins;
  std::string skinFileHostBase;
  std::string formToken;
  std::string notice;  // a line above the list (what the last action did), or empty
};

std::string HtmlEscape(std::string_view text);
// UTC, to the second: "2026-12-30 10:57:28 UTC".
std::string ShownTime(std::int64_t ms);
std::string RenderModerationPage(const PageContent& page);

constexpr std::string_view CSV_HEADER = "time,skin_id,reason\r\n";
// One CSV record (RFC 4180). A reason a spreadsheet would run as a formula gets a leading "'".
std::string CsvRecord(const StoredReport& report);

}  // namespace reports
