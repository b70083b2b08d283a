#include "engine/resources.h"

#include <fstream>
#include <sstream>

#include "engine/png.h"

namespace engine {

std::string ResourceStore::ReadFile(std::string_view relativePath) const {
  std::ifstream in(root_ + "/" + std::string(relativePath), std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

const ImageLookup& ResourceStore::Image(std::string_view name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  ImageLookup lookup;
  std::string bytes = ReadFile(std::string(name) + ".png");
  if (bytes.empty()) {
    lookup.error = "no such image resource";
  } else {
    std::string why;
    lookup.image = DecodePng(bytes, why);
    if (lookup.image)
      lookup.image->SetFilter(FilterMode::Point);
    else
      lookup.error = "not a readable PNG (" + why + ")";
  }
  return images_.emplace(std::string(name), std::move(lookup)).first->second;
}

}  // namespace engine
