// PNG files from read-back pixels (see png_file.h).
#include "platform/linux/png_file.h"

#include "engine/png.h"
#include "engine/texture.h"
#include "platform/linux/atomic_file.h"

namespace platform_linux {

std::string WritePngFile(const std::string& path, int width, int height,
                         std::vector<engine::Color32> bottomUpPixels) {
  // Both factors are widened before multiplying, so the product is not computed in int; a 2x2
  // picture must come with exactly 4 pixels.
  if (bottomUpPixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return "screenshot of " + std::to_string(width) + "x" + std::to_string(height) + " read back " +
           std::to_string(bottomUpPixels.size()) + " pixels";
  engine::Texture image(width, height);
  image.Pixels() = std::move(bottomUpPixels);
  const std::vector<uint8_t> bytes = engine::EncodePng(image);
  // Returning here leaves whatever is already at the path untouched, since the file writer has not
  // been called yet.
  if (bytes.empty()) return "cannot encode the screenshot for " + path + " as PNG";
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace platform_linux
