// Image resources by name ("Skins/17" is <root>/Skins/17.png). Each is read and decoded once and
// then served from memory; the store owns the images.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace engine {

struct ImageLookup {
  std::shared_ptr<Texture> image;  // null when missing or undecodable
  std::string error;               // why there is no image
};

class ResourceStore {
 public:
  explicit ResourceStore(std::string root) : root_(std::move(root)) {}
  const std::string& Root() const { return root_; }

  const ImageLookup& Image(std::string_view name);
  // The raw bytes of a file below the root (fonts); empty when it cannot be read.
  std::string ReadFile(std::string_view relativePath) const;

 private:
  std::string root_;
  std::map<std::string, ImageLookup, std::less<>> images_;
};

}  // namespace engine
