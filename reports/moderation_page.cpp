/*
 * Builds the moderator's HTML page and the CSV records as strings, without touching the store or
 * the network. RenderModerationPage writes the frame and calls AppendSkin for each skin, in the
 * order given. Text from reports and settings goes through HtmlEscape on its way into the page,
 * while numbers are converted directly. Both outputs share UtcText for their times.
 */
#include "reports/moderation_page.h"

#include <ctime>

namespace reports {
namespace {

// The division drops the milliseconds, which CsvRecord adds back itself. The longest result in use
// is 23 characters; a format that outgrows the array would leave its contents undefined.
std::string UtcText(std::int64_t ms, const char* format) {
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

constexpr std::string_view STYLE =
    "body{font:16px/1.4 system-ui,sans-serif;margin:0 auto;max-width:60rem;padding:1rem}"
    "section{border-top:1px solid #ccc;padding:1rem 0;display:flex;gap:1rem}"
    "img{width:64px;height:64px;image-rendering:pixelated;background:#eee;flex:none}"
    "ul{margin:.5rem 0;padding-left:1.2rem}li{overflow-wrap:anywhere}"
    "h1{font-size:1.5rem}h2{font-size:1.1rem;margin:0}"
    "time{color:#555;font-size:.85em;margin-right:.5em;white-space:nowrap}"
    "button{font:inherit;min-height:44px;padding:0 1rem}"  // a finger's width on a phone
    ".notice{background:#e8f4e8;padding:.5rem}";

// Appends one skin's section: picture, count, listed reasons and the form that marks it reviewed.
void AppendSkin(std::string& html, const ReportedSkin& entry, const PageContent& page) {
  std::string id = std::to_string(entry.skin.skinId);
  std::string count = std::to_string(entry.skin.openReports);
  html += "<section><img alt=\"skin " + id + "\" src=\"" + HtmlEscape(page.skinFileHostBase) +
          "pebblewick/skins/girls/" + id + ".png\"><div><h2>Skin " + id + " — " + count +
          (entry.skin.openReports == 1 ? " open report" : " open reports") + "</h2><ul>";
  for (const StoredReport& report : entry.reports) {
    html += "<li><time>" + ShownTime(report.receivedAtMs) + "</time>";
    html += report.reason.empty() ? "<em>(no reason given)</em>" : HtmlEscape(report.reason);
    html += "</li>";
  }
  html += "</ul>";
  // The count covers all open reports, the list perhaps fewer: 12 open with 10 listed gives "and 2
  // older". The cast keeps the comparison signed.
  if (static_cast<std::int64_t>(entry.reports.size()) < entry.skin.openReports)
    html += "<p>… and " + std::to_string(entry.skin.openReports - entry.reports.size()) +
            " older (all are in the CSV export)</p>";
  // last_id is fixed when the page is rendered, so the form sends back what this page knew, even
  // if more reports have come in since.
  html +=
      "<form method=\"post\" action=\"/moderation/reviewed\">"
      "<input type=\"hidden\" name=\"skin_id\" value=\"" +
      id + "\"><input type=\"hidden\" name=\"last_id\" value=\"" +
      std::to_string(entry.skin.lastId) + "\"><input type=\"hidden\" name=\"token\" value=\"" +
      HtmlEscape(page.formToken) + "\"><button type=\"submit\">Mark reviewed</button></form>";
  html += "</div></section>";
}

}  // namespace

// Goes character by character, so the ampersand of an inserted entity is not escaped again. Quotes
// are covered because results also land inside quoted attributes such as src and value.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ShownTime(std::int64_t ms) { return UtcText(ms, "%Y-%m-%d %H:%M:%S UTC"); }

std::string RenderModerationPage(const PageContent& page) {
  std::string html =
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Pebblewick reports</title><style>";
  html += STYLE;
  html += "</style></head><body><h1>Reported skins</h1>";
  html += "<p><a href=\"/moderation/export.csv\">Every report as CSV</a></p>";
  if (!page.notice.empty()) html += "<p class=\"notice\">" + HtmlEscape(page.notice) + "</p>";
  if (page.skins.empty()) html += "<p>No open reports.</p>";
  for (const ReportedSkin& entry : page.skins) AppendSkin(html, entry, page);
  html += "</body></html>\n";
  return html;
}

std::string CsvRecord(const StoredReport& report) {
  std::string reason = report.reason;
  // The apostrophe goes in before the quoting, so it ends up inside the field: =1+1 becomes
  // "'=1+1".
  if (!reason.empty() && std::string_view("=+-@\t\r").find(reason[0]) != std::string_view::npos)
    reason.insert(0, 1, '\'');
  std::string quoted = "\"";
  for (char c : reason) {
    // A quote inside a quoted field is written twice.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  // Adding 1000 and cutting the first digit keeps the leading zeros: 7 ms gives 1007, then "007".
  return UtcText(report.receivedAtMs, "%Y-%m-%dT%H:%M:%S") + "." +
         std::to_string(1000 + report.receivedAtMs % 1000).substr(1) + "Z," +
         std::to_string(report.skinId) + "," + quoted + "\r\n";
}

}  // namespace reports
