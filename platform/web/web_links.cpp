/*
 * Opens links through the browser's window.open, passing the address to JavaScript as a UTF-8 C
 * string.
 */
#include "platform/web/web_links.h"

#include <emscripten.h>

namespace web {

namespace {

EM_JS(void, PwOpenTab, (const char* url),
      { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

}  // namespace

void WebLinks::OpenUrl(const std::string& url) { PwOpenTab(url.c_str()); }

}  // namespace web
