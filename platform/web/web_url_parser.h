// Addresses read by the browser's URL (page/url_parts.js), the parser the page's requests use.
#pragma once

#include "app/url_parser.h"

namespace web {

class BrowserUrlParser : public app::UrlParser {
 public:
  std::optional<app::UrlParts> Parse(const std::string& text) const override;
};

}  // namespace web
