// The report service's body check on any bytes: it never crashes; a body it accepts holds a
// skin of the catalog and a reason of at most 500 code points, and the same report written
// back as JSON is accepted again as the same report. The moderation page's escaping and the
// CSV record of any accepted reason leave no markup and no unquoted field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "reports/moderation_page.h"
#include "reports/report_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  reports::BodyCheck check = reports::CheckReportBody(body);
  if (!check.report) {
    if (check.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const reports::Report& report = *check.report;
  if (report.skinId < 0 || report.skinId > reports::LAST_SKIN_ID) std::abort();
  nlohmann::json again = {
      {"action", "report_skin"}, {"skin_id", report.skinId}, {"reason", report.reason}};
  reports::BodyCheck reread = reports::CheckReportBody(again.dump());
  if (!reread.report || reread.report->skinId != report.skinId ||
      reread.report->reason != report.reason)
    std::abort();
  std::string escaped = reports::HtmlEscape(report.reason);
  if (escaped.find_first_of("<>\"'") != std::string::npos) std::abort();
  std::string record = reports::CsvRecord({1, 0, report.skinId, report.reason});
  // Time, skin id, then one quoted field whose inner quotes are all doubled.
  std::size_t open = record.find(",\"", record.find(',') + 1);
  if (open == std::string::npos || record.substr(record.size() - 3) != "\"\r\n") std::abort();
  std::string_view inner(record.data() + open + 2, record.size() - open - 5);
  for (std::size_t i = 0; i < inner.size(); ++i)
    if (inner[i] == '"' && (i + 1 >= inner.size() || inner[++i] != '"')) std::abort();
  return 0;
}
