// The body the app posts for a skin report, checked strictly: a JSON object with exactly the keys
// "action" ("report_skin"), "skin_id" (an integer of the catalog's range) and "reason" (a string of
// at most 500 code points). Anything else is refused with a message that says what was wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reports {

constexpr int LAST_SKIN_ID = 2020;
constexpr std::size_t MAX_REASON_CODE_POINTS = 500;

struct Report {
  int skinId = 0;
  std::string reason;
};

struct BodyCheck {
  std::optional<Report> report;
  std::string error;  // set when report is empty
};

BodyCheck CheckReportBody(std::string_view body);

// Whether a Content-Type header names JSON (parameters such as charset are allowed).
bool IsJsonContentType(std::string_view contentType);

}  // namespace reports
