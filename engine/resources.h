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
//  - with a fetcher, a file not there yet may be on its way: its lookup is pending, not missing,
//    and the near names are fetched first
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

struct ImageLookup {
  std::shared_ptr<Texture> image;  // null when missing, refused, undecodable or on its way
  std::string error;               // why there is no image: the file and the reason
  bool pending = false;            // on its way (being fetched): no image yet, and not missing
};

// Where files below the root come from later: a front end that fetches them over the network
// (the web page's catalog) writes each file below the root, then tells the store that it
// arrived. Without a fetcher every file is there from the start or missing.
class ResourceFetcher {
 public:
  virtual ~ResourceFetcher() = default;
  // For a name whose file is not below the root: true when it is fetched (asked for now, or on
  // its way already), false when no file of that name will come.
  virtual bool Fetch(std::string_view name) = 0;
  // The names wanted most, most wanted first: fetched before any other.
  virtual void Prefer(std::span<const std::string> names) = 0;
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

  // Files that arrive later (the fetcher outlives the store's use of it; null: none).
  void UseFetcher(ResourceFetcher* fetcher) { fetcher_ = fetcher; }
  // The fetcher wrote the file of `name` below the root: the next lookup reads it. True when
  // something waits for it (a lookup found it on its way, or it is near and to be decoded).
  bool Arrived(std::string_view name);
  // The fetcher gave up on `name` for now: it is missing, for `why`, until the store drops the
  // entry (KeepNear), after which a lookup asks for it again. True when a lookup waits for it.
  bool NotArrived(std::string_view name, const std::string& why);
  // Counts the answers to lookups that found their image on its way, so that what shows one
  // can tell when to look again.
  uint64_t Arrivals() const { return arrivals_; }

 private:
  using Entries = std::map<std::string, ImageLookup, std::less<>>;
  // Dropped entries and skin pixels kept for their room: a few pages' worth is all that paging
  // needs.
  static constexpr size_t MOST_SPARE = 24;

  ImageLookup Load(std::string_view name);
  const ImageLookup& Find(std::string_view name);
  bool Answered(std::string_view name);
  // The memory of a dropped skin's pixels, or none.
  std::vector<Color32> TakeRoom();
  // The path below the root, in a string the store keeps (valid until the next call).
  const std::string& PathOf(std::string_view relativePath, std::string_view suffix = "") const;
  bool ReadInto(const std::string& path, std::string& bytes, std::string* error,
                size_t maxBytes) const;

  std::string root_;
  SkinRule isSkin_;
  ResourceFetcher* fetcher_ = nullptr;
  uint64_t arrivals_ = 0;
  std::set<std::string, std::less<>> awaited_;  // looked up while on their way
  Entries images_;
  std::vector<Entries::node_type> spare_;    // taken by the next entries made
  std::vector<std::vector<Color32>> rooms_;  // the pixels' memory of dropped skin images
  std::vector<std::string> near_;            // the names of the last KeepNear, most wanted first
  std::vector<std::string> ahead_;           // names to decode ahead, most wanted last
  mutable std::string path_, bytes_;         // kept from one read to the next
};

}  // namespace engine
