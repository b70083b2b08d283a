#include "engine/png.h"

#include <cstring>
#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string& error) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "file too large";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unknown decoder error";
    return nullptr;
  }
  auto image = std::make_shared<Texture>(w, h);
  auto& px = image->Pixels();
  // PNG rows run top-down; ours run bottom-up.
  for (int row = 0; row < h; ++row)
    std::memcpy(&px[static_cast<size_t>(row) * w], data + static_cast<size_t>(h - 1 - row) * w * 4,
                static_cast<size_t>(w) * 4);
  stbi_image_free(data);
  return image;
}

std::vector<uint8_t> EncodePng(const Texture& image) {
  int w = image.Width(), h = image.Height();
  std::vector<uint8_t> topDown(static_cast<size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(&topDown[static_cast<size_t>(row) * w * 4],
                &image.Pixels()[static_cast<size_t>(h - 1 - row) * w], static_cast<size_t>(w) * 4);
  std::vector<uint8_t> out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                      static_cast<uint8_t*>(data) + size);
      },
      &out, w, h, 4, topDown.data(), w * 4);
  return out;
}

}  // namespace engine
