#include "platform/web/browser_files.h"

#include <emscripten.h>

#include "engine/png.h"

namespace web {

namespace {

// Hands a file to the browser (page/skin_files.js): to the share sheet when `share` is set and
// the browser has one that takes files, else (also when the share could not start) as a
// download.
// clang-format off
EM_JS(void, PwHandOver, (const char* name, const char* type, const uint8_t* bytes, int size,
                         int share, const char* title, const char* text), {
  var file = new File([HEAPU8.slice(bytes, bytes + size)], UTF8ToString(name),
                      {type: UTF8ToString(type)});
  window.pebblewickFiles.handOver(file, share != 0, UTF8ToString(title), UTF8ToString(text));
});
EM_JS(int, PwSharesFile, (const char* name, const char* type), {
  return window.pebblewickFiles.sharesFile(UTF8ToString(name), UTF8ToString(type)) ? 1 : 0;
});
// clang-format on

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A skin pack is no zip to open with an archive tool: the system picks the app by its name.
const char* TypeOf(const std::string& fileName) {
  return fileName.ends_with(".png") ? "image/png" : "application/octet-stream";
}

}  // namespace

void DownloadGallery::SaveImage(const engine::Texture& image, const std::string&,
                                const std::string& fileName,
                                engine::Reply<std::optional<std::string>> done) {
  const std::vector<uint8_t> png = engine::EncodePng(image);
  PwHandOver(fileName.c_str(), TypeOf(fileName), png.data(), static_cast<int>(png.size()), 0, "",
             "");
  done(std::nullopt);
}

bool WebShareSheet::OpensSheetFor(const std::string& fileName) {
  return PwSharesFile(fileName.c_str(), TypeOf(fileName)) != 0;
}

void WebShareSheet::Share(const std::string& filePath, const std::string& subject,
                          const std::string& text) {
  const std::vector<uint8_t>* bytes = files_.Find(filePath);
  if (!bytes) {
    log_.Write("cannot share " + filePath + ": the page holds no such file");
    return;
  }
  const std::string name = BaseName(filePath);
  PwHandOver(name.c_str(), TypeOf(name), bytes->data(), static_cast<int>(bytes->size()), 1,
             subject.c_str(), text.c_str());
}

}  // namespace web
