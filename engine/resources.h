// Image resources by name ("pictures/17" is <root>/pictures/17.png). Each is read and decoded once
// and then served from memory; the store owns the images. Which names are skins is the program's
// rule, handed in at set-up (SetSkinRule). Skin images are a bounded cache: the
// program names the skins it shows now and next (KeepNear), those not yet decoded are decoded
// ahead one at a time in idle slices (DecodeAhead), and any other skin image that nothing else
// holds is dropped, to be decoded again when asked for.
//  - only regular files are read (a folder, FIFO, device or a link to one is refused), and at
//    most MAX_FILE_BYTES of them
//  - a PNG's size is read from its header before it is decoded: a skin must be 64×64 or 64×32;
//    any other image at most MAX_IMAGE_SIDE a side
//  - a refused image is never decoded or kept; its lookup keeps only the reason
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

struct ImageLookup {
  std::shared_ptr<Texture> image;  // null when missing, refused or undecodable
  std::string error;               // why there is no image: the file and the reason
};

class ResourceStore {
 public:
  // Fonts are the largest files read; no image comes near this.
  static constexpr size_t MAX_FILE_BYTES = 64u << 20;
  static constexpr size_t MAX_IMAGE_FILE_BYTES = 8u << 20;
  // The canvas is 720×1280: a picture for it needs no more.
  static constexpr int MAX_IMAGE_SIDE = 2048;

  // Whether an image name is a skin's; until a rule is set, none is.
  using SkinRule = bool (*)(std::string_view name);

  explicit ResourceStore(std::string root, SkinRule isSkin = nullptr)
      : root_(std::move(root)), isSkin_(isSkin) {
    spare_.reserve(MOST_SPARE);
    rooms_.reserve(MOST_SPARE);
  }
  void SetSkinRule(SkinRule isSkin) { isSkin_ = isSkin; }
  const std::string& Root() const { return root_; }

  // The reference lasts until the next KeepNear call; copy the image to keep it.
  const ImageLookup& Image(std::string_view name);
  // `names`, most wanted first: the skins on show and those likely next. Drops every other
  // skin's entry whose image nothing outside the store holds.
  void KeepNear(std::span<const std::string> names);
  // Decodes the first image named by KeepNear that is not decoded yet, if any; true while more
  // are left. A small slice of work for a still moment: it changes nothing on show.
  bool DecodeAhead();
  // Skin entries kept now (decoded, refused or missing).
  size_t SkinEntries() const;
  // The bytes of a regular file below the root (fonts); empty, with `error` (when given) naming
  // the file and the reason, when it cannot be read or is larger than `maxBytes`.
  std::string ReadFile(std::string_view relativePath, std::string* error = nullptr,
                       size_t maxBytes = MAX_FILE_BYTES) const;
  // Whether `name` follows the skin size rule.
  bool IsSkinName(std::string_view name) const { return isSkin_ && isSkin_(name); }

 private:
  using Entries = std::map<std::string, ImageLookup, std::less<>>;
  // Dropped entries and skin pixels kept for their room: a few pages' worth is all that paging
  // needs.
  static constexpr size_t MOST_SPARE = 24;

  ImageLookup Load(std::string_view name);
  // The memory of a dropped skin's pixels, or none.
  std::vector<Color32> TakeRoom();
  // The path below the root, in a string the store keeps (valid until the next call).
  const std::string& PathOf(std::string_view relativePath, std::string_view suffix = "") const;
  bool ReadInto(const std::string& path, std::string& bytes, std::string* error,
                size_t maxBytes) const;

  std::string root_;
  SkinRule isSkin_;
  Entries images_;
  std::vector<Entries::node_type> spare_;    // taken by the next entries made
  std::vector<std::vector<Color32>> rooms_;  // the pixels' memory of dropped skin images
  std::vector<std::string> ahead_;           // names to decode ahead, most wanted last
  mutable std::string path_, bytes_;         // kept from one read to the next
};

}  // namespace engine
