// ResourceStore: files are checked with std::filesystem::status, which follows links, so a link
// to a device or a FIFO is refused as what it points to; the read itself stops one byte past the
// limit, so a file that grows after the check cannot make it read without end.
#include "engine/resources.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/png.h"

namespace engine {

namespace {

const char* KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return "a device";
    case std::filesystem::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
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

std::string ResourceStore::ReadFile(std::string_view relativePath, std::string* error,
                                    size_t maxBytes) const {
  const std::string path = root_ + "/" + std::string(relativePath);
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return std::string();
  };
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(path, code);
  if (code) return fail(code.message());
  if (status.type() != std::filesystem::file_type::regular)
    return fail(std::string(KindOf(status.type())) + ", not a regular file");
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(errno ? std::generic_category().message(errno) : "cannot be opened");
  std::string bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (bytes.size() > maxBytes)
      return fail("larger than the " + std::to_string(maxBytes >> 20) + " MiB read for it");
  }
  if (in.bad()) return fail("read error");
  return bytes;
}

ImageLookup ResourceStore::Load(std::string_view name) const {
  ImageLookup lookup;
  const std::string file = std::string(name) + ".png";
  std::error_code code;
  if (fetcher_ && !std::filesystem::exists(root_ + "/" + file, code) && fetcher_->Fetch(name)) {
    lookup.pending = true;
    return lookup;
  }
  std::string bytes = ReadFile(file, &lookup.error, MAX_IMAGE_FILE_BYTES);
  if (!lookup.error.empty()) return lookup;
  const std::string path = root_ + "/" + file;
  PngSize size;
  std::string why;
  if (!ReadPngSize(bytes, size, why)) {
    lookup.error = path + ": " + why;
  } else if (std::string refusal = SizeRefusal(IsSkinName(name), size); !refusal.empty()) {
    lookup.error = path + ": " + refusal;
  } else if (!(lookup.image = DecodePng(bytes, why))) {
    lookup.error = path + ": not a readable PNG (" + why + ")";
  } else {
    lookup.image->SetFilter(FilterMode::Point);
  }
  return lookup;
}

const ImageLookup& ResourceStore::Find(std::string_view name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  return images_.emplace(std::string(name), Load(name)).first->second;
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
  std::erase_if(images_, [&](const auto& entry) {
    const auto& [name, lookup] = entry;
    return IsSkinName(name) && lookup.image.use_count() <= 1 && !near(name);
  });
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
