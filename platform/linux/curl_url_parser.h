// Addresses read by libcurl's URL API, the parser the desktop's web requests use.
#pragma once

#include "app/url_parser.h"

namespace platform_linux {

class CurlUrlParser : public app::UrlParser {
 public:
  std::optional<app::UrlParts> Parse(const std::string& text) const override;
};

}  // namespace platform_linux
