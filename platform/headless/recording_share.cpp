// RecordingShare (see recordings.h).
#include <cctype>
#include <cstdio>

#include "platform/headless/recordings.h"
#include "platform/linux/email_share.h"

namespace headless {

namespace {

// RFC 3986 unreserved characters stay; every other byte is %XX. `keep` names more to keep.
std::string PercentEncoded(const std::string& text, const std::string& keep = "") {
  std::string out;
  // Unsigned, because isalnum must not get a negative value and %02X needs 0 to 255. UTF-8 text is
  // encoded byte by byte: "é" becomes %C3%A9.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
        keep.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

void RecordingShare::Share(const std::string& filePath, const std::string& subject,
                           const std::string& text) {
  // Shares join the opened links in one list, so their order is kept. The path keeps its slashes:
  // /tmp/a b.png becomes /tmp/a%20b.png.
  Record(links_.opened,
         "mailto:?subject=" + PercentEncoded(subject) + "&body=" + PercentEncoded(text) +
             "&attach=" + PercentEncoded(platform_linux::AbsolutePath(filePath), "/"),
         links_.dropped);
}

}  // namespace headless
