#include "tools/skingen/png_out.h"

#include <fstream>

// Static linkage keeps this private copy of the encoder from clashing with any other
// target in the build that also compiles stb_image_write.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace skingen {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
  std::vector<uint8_t> png;
  stbi_write_png_to_func(AppendBytes, &png, image.Width(), image.Height(), 4, image.Bytes().data(),
                         image.Width() * 4);
  return png;
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
  const std::vector<uint8_t> png = EncodePng(image);
  if (png.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

}  // namespace skingen
