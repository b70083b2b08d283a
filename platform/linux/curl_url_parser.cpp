#include "platform/linux/curl_url_parser.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform_linux {

namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// The part, or nothing when the URL has none (or it is empty).
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
  std::string value(text);
  curl_free(text);
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<app::UrlParts> CurlUrlParser::Parse(const std::string& text) const {
  UrlHandle url(curl_url(), curl_url_cleanup);
  // Any scheme is read (the store page may be a market:// address): the reader checks which.
  if (!url ||
      curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  app::UrlParts parts;
  parts.scheme = Part(url.get(), CURLUPART_SCHEME).value_or("");
  parts.host = Part(url.get(), CURLUPART_HOST).value_or("");
  // The browser gives host names in lower case; libcurl as they were written.
  std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  parts.credentials = Part(url.get(), CURLUPART_USER) || Part(url.get(), CURLUPART_PASSWORD);
  // This libcurl gives an empty query or fragment as none. Once the URL is read, its first "#"
  // starts the fragment and a "?" before that starts the query, so the text says whether either
  // was given.
  const size_t hash = text.find('#');
  parts.fragment = hash != std::string::npos;
  parts.query = text.substr(0, hash).find('?') != std::string::npos;
  return parts;
}

}  // namespace platform_linux
