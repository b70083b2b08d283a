// ResourceStore: a file is opened without blocking and checked with fstat on what was opened, so a
// link to a device or a FIFO is refused as what it points to and never read; the read itself stops
// one byte past the limit, so a file that grows after the check cannot make it read without end.
// Reading goes through open and read, which take half the time of a stream for a skin's file.
// Paging through the catalog allocates nothing once it runs: the path and the file's bytes go to
// strings the store keeps, and a dropped skin's entry, with its image when nothing else holds
// it, is kept aside for the next skin decoded.
#include "engine/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/png.h"

namespace engine {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string SizeText(PngSize size) {
  return std::to_string(size.width) + "×" + std::to_string(size.height);
}

// "" when an image of `size` may be decoded; `skin`: the image is a skin's.
std::string SizeRefusal(bool skin, PngSize size) {
  if (skin) {
    if (size.width == 64 && (size.height == 64 || size.height == 32)) return "";
    return "it is " + SizeText(size) + ", a skin is 64×64 or 64×32";
  }
  constexpr uint32_t side = ResourceStore::MAX_IMAGE_SIDE;
  if (size.width <= side && size.height <= side) return "";
  return "it is " + SizeText(size) + ", more than " + std::to_string(side) + " pixels a side";
}

}  // namespace

const std::string& ResourceStore::PathOf(std::string_view relativePath,
                                         std::string_view suffix) const {
  return path_.assign(root_).append("/").append(relativePath).append(suffix);
}

bool ResourceStore::ReadInto(const std::string& path, std::string& bytes, std::string* error,
                             size_t maxBytes) const {
  bytes.clear();
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    bytes.clear();
    return false;
  };
  // Opened without blocking, so a FIFO cannot hang the open or the read, and checked on what was
  // opened, so nothing put in its place after a check is read.
  errno = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(errno ? std::generic_category().message(errno) : "cannot be opened");
  const std::unique_ptr<const int, void (*)(const int*)> closing(&fd,
                                                                 [](const int* f) { close(*f); });
  struct stat found {};
  if (fstat(fd, &found) != 0) return fail(std::generic_category().message(errno));
  if (!S_ISREG(found.st_mode))
    return fail(std::string(KindOf(found.st_mode)) + ", not a regular file");
  // One byte more than the size, so a file that grew is read to its end or to the limit.
  bytes.resize(std::min(static_cast<size_t>(found.st_size), maxBytes) + 1);
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxBytes) break;
      bytes.resize(std::min(2 * got, maxBytes + 1));
    }
    const size_t asked = bytes.size() - got;
    const ssize_t n = read(fd, bytes.data() + got, asked);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("read error");
    if (n == 0) break;
    got += static_cast<size_t>(n);
    // A regular file that gave less than asked for, and all the size it had when checked, is
    // at its end: no further read to be told so.
    if (static_cast<size_t>(n) < asked && got == static_cast<size_t>(found.st_size)) break;
  }
  if (got > maxBytes)
    return fail("larger than the " + std::to_string(maxBytes >> 20) + " MiB read for it");
  bytes.resize(got);
  return true;
}

std::string ResourceStore::ReadFile(std::string_view relativePath, std::string* error,
                                    size_t maxBytes) const {
  std::string bytes;
  ReadInto(PathOf(relativePath), bytes, error, maxBytes);
  return bytes;
}

ImageLookup ResourceStore::Load(std::string_view name) {
  ImageLookup lookup;
  const std::string& path = PathOf(name, ".png");
  struct stat file;
  if (fetcher_ && ::stat(path.c_str(), &file) != 0 && fetcher_->Fetch(name)) {
    lookup.pending = true;
    return lookup;
  }
  if (!ReadInto(path, bytes_, &lookup.error, MAX_IMAGE_FILE_BYTES)) return lookup;
  PngSize size;
  std::string why;
  if (!ReadPngSize(bytes_, size, why)) {
    lookup.error = path + ": " + why;
  } else if (std::string refusal = SizeRefusal(IsSkinName(name), size); !refusal.empty()) {
    lookup.error = path + ": " + refusal;
  } else if (std::vector<Color32> room = TakeRoom();
             !(lookup.image = DecodePng(bytes_, why, std::move(room)))) {
    lookup.error = path + ": not a readable PNG (" + why + ")";
  } else {
    lookup.image->SetFilter(FilterMode::Point);
  }
  return lookup;
}

const ImageLookup& ResourceStore::Find(std::string_view name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  if (spare_.empty()) return images_.emplace(std::string(name), Load(name)).first->second;
  Entries::node_type entry = std::move(spare_.back());
  spare_.pop_back();
  entry.key().assign(name);
  entry.mapped() = Load(name);
  return images_.insert(std::move(entry)).position->second;
}

const ImageLookup& ResourceStore::Image(std::string_view name) {
  const ImageLookup& lookup = Find(name);
  if (lookup.pending && !awaited_.contains(name)) awaited_.emplace(name);
  return lookup;
}

void ResourceStore::KeepNear(std::span<const std::string> names) {
  auto near = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (auto it = images_.begin(); it != images_.end();) {
    const auto& [name, lookup] = *it;
    if (!IsSkinName(name) || lookup.image.use_count() > 1 || near(name)) {
      ++it;
      continue;
    }
    Entries::node_type dropped = images_.extract(it++);
    ImageLookup& gone = dropped.mapped();
    if (gone.image && rooms_.size() < MOST_SPARE) rooms_.push_back(std::move(gone.image->Pixels()));
    gone = {};  // the image goes: nothing else held it
    if (spare_.size() < MOST_SPARE) spare_.push_back(std::move(dropped));
  }
  near_.assign(names.begin(), names.end());
  ahead_.clear();
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    if (!images_.contains(*name)) ahead_.push_back(*name);
  if (fetcher_) fetcher_->Prefer(names);
}

bool ResourceStore::Arrived(std::string_view name) {
  if (auto it = images_.find(name); it != images_.end() && !it->second.image) images_.erase(it);
  // A near skin that arrives is decoded ahead like the others.
  const bool near = std::find(near_.begin(), near_.end(), name) != near_.end();
  if (near) ahead_.insert(ahead_.begin(), std::string(name));
  return Answered(name) || near;
}

bool ResourceStore::NotArrived(std::string_view name, const std::string& why) {
  ImageLookup missing;
  missing.error = root_ + "/" + std::string(name) + ".png: " + why;
  images_.insert_or_assign(std::string(name), std::move(missing));
  return Answered(name);
}

// Only an answer that something looked for counts: the rest of the catalog arriving in the
// background draws no frame.
bool ResourceStore::Answered(std::string_view name) {
  auto it = awaited_.find(name);
  if (it == awaited_.end()) return false;
  awaited_.erase(it);
  ++arrivals_;
  return true;
}

std::vector<Color32> ResourceStore::TakeRoom() {
  if (rooms_.empty()) return {};
  std::vector<Color32> room = std::move(rooms_.back());
  rooms_.pop_back();
  return room;
}

bool ResourceStore::DecodeAhead() {
  // Names asked for since KeepNear are decoded already and take no slice.
  auto skipDecoded = [&] {
    while (!ahead_.empty() && images_.contains(ahead_.back())) ahead_.pop_back();
  };
  skipDecoded();
  if (!ahead_.empty()) {
    // A name on its way takes its slice once it arrives (Arrived puts it back).
    Find(ahead_.back());
    ahead_.pop_back();
    skipDecoded();
  }
  return !ahead_.empty();
}

size_t ResourceStore::SkinEntries() const {
  return std::count_if(images_.begin(), images_.end(),
                       [this](const auto& entry) { return IsSkinName(entry.first); });
}

}  // namespace engine
