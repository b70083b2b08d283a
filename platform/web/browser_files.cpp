#include "platform/web/browser_files.h"

#include <emscripten.h>

#include "engine/png.h"

namespace web {

namespace {

// Hands a PNG to the browser: to the share sheet when `share` is set and the browser has one
// that takes files, else (also when the share could not start) as a download. Cancelling the
// sheet is no failure.
// clang-format off
EM_JS(void, PwHandOver, (const char* name, const uint8_t* bytes, int size, int share,
                         const char* title, const char* text), {
  var fileName = UTF8ToString(name);
  var file = new File([HEAPU8.slice(bytes, bytes + size)], fileName, {type: 'image/png'});
  var download = function() {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  };
  var shared = {files: [file], title: UTF8ToString(title), text: UTF8ToString(text)};
  var canShare = false;
  try {
    canShare = !!(share && navigator.share && navigator.canShare && navigator.canShare(shared));
  } catch (e) {
  }
  if (!canShare) return download();
  navigator.share(shared).catch(function(e) {
    if (!e || e.name != 'AbortError') download();
  });
});
// clang-format on

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void DownloadGallery::SaveImage(const engine::Texture& image, const std::string&,
                                const std::string& fileName,
                                engine::Reply<std::optional<std::string>> done) {
  const std::vector<uint8_t> png = engine::EncodePng(image);
  PwHandOver(fileName.c_str(), png.data(), static_cast<int>(png.size()), 0, "", "");
  done(std::nullopt);
}

void WebShareSheet::Share(const std::string& filePath, const std::string& subject,
                          const std::string& text) {
  const std::vector<uint8_t>* bytes = files_.Find(filePath);
  if (!bytes) {
    log_.Write("cannot share " + filePath + ": the page holds no such file");
    return;
  }
  PwHandOver(BaseName(filePath).c_str(), bytes->data(), static_cast<int>(bytes->size()), 1,
             subject.c_str(), text.c_str());
}

}  // namespace web
