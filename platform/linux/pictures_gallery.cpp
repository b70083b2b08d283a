/*
 * Saves textures as PNG files in album folders and clears what interrupted saves left there.
 * SaveImage leaves the work to Save, which returns an empty string or the reason for failure, then
 * calls `done` once before returning. Save checks the folder setting and both names before it
 * touches the disk.
 */
#include "platform/linux/pictures_gallery.h"

#include "engine/png.h"
#include "platform/linux/atomic_file.h"
#include "platform/linux/data_dir.h"
#include "platform/linux/leftovers.h"

namespace platform_linux {

namespace {

// A name that stays inside its folder: one path component, not "." or "..".
bool IsPlainName(const std::string& name) {
  // A slash could lead out of the folder, and a zero byte would cut the name short in system
  // calls. "..png" is accepted; only the exact names "." and ".." are special.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction is unsigned and would wrap for a shorter
  // text. Case counts, so "A.PNG" does not end with ".png".
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void PicturesGallery::SaveImage(const engine::Texture& image, const std::string& album,
                                const std::string& fileName,
                                engine::Reply<std::optional<std::string>> done) {
  std::string error = Save(image, album, fileName);
  if (error.empty()) {
    done(std::nullopt);
    return;
  }
  log_.Write("gallery: " + error);
  done(error);
}

std::string PicturesGallery::Save(const engine::Texture& image, const std::string& album,
                                  const std::string& fileName) {
  if (picturesDir_.empty())
    return "cannot save " + fileName + ": there is no pictures folder (no home folder)";
  if (!IsPlainName(album) || !IsPlainName(fileName))
    return "cannot save \"" + fileName + "\" in album \"" + album +
           "\": each must be a plain name, without \"/\"";
  if (!EndsWith(fileName, ".png"))
    return "cannot save " + fileName + ": the gallery writes PNG files, named *.png";
  const std::string folder = picturesDir_ + "/" + album;
  std::string error;
  if (!EnsureDirectory(folder, &error)) return error;
  // Must stay alive through the write, since the string_view below only points into it.
  const std::vector<uint8_t> bytes = engine::EncodePng(image);
  return WriteFileAtomically(
      folder + "/" + fileName,
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void PicturesGallery::RemoveLeftovers(const std::string& album) {
  if (!picturesDir_.empty() && IsPlainName(album))
    RemoveLeftoversIn(picturesDir_ + "/" + album, log_);
}

}  // namespace platform_linux
