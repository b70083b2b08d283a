// The body of a skin report: compact JSON, members in the order the report service reads them,
//   {"action":"report_skin","skin_id":17,"reason":"…"}
// The reason is made valid UTF-8 (each invalid sequence becomes U+FFFD) and then cut to its first
// MAX_REASON_CODE_POINTS code points, so any typed text gives a body the service can parse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace main_screen {

inline constexpr size_t MAX_REASON_CODE_POINTS = 500;

std::string SkinReportBody(int skinId, std::string_view reason);

}  // namespace main_screen
