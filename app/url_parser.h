// The platform's own URL parser, through which the settings reader checks every address setting:
// libcurl's URL API on Linux, the browser's URL in the page. The settings reader keeps the rules
// (which schemes, whether a base may carry a query); a parser only says what an address is made
// of, so that both front ends take and refuse the same settings.
#pragma once

#include <optional>
#include <string>

namespace app {

struct UrlParts {
  std::string scheme;        // lower case, without the ":"
  std::string host;          // as the parser gives it; empty when there is none
  bool credentials = false;  // a user name or a password before the host
  bool query = false;        // a "?" after the path, even with nothing after it
  bool fragment = false;     // a "#", even with nothing after it
};

class UrlParser {
 public:
  virtual ~UrlParser() = default;
  // The parts of `text` read as an absolute URL; nothing when the parser refuses it.
  virtual std::optional<UrlParts> Parse(const std::string& text) const = 0;
};

}  // namespace app
