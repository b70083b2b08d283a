/*
 * Turns the bytes of a picked file into a skin image and a label, or into a sentence saying why
 * not. Take runs the checks from cheapest to dearest through DecodeSkin, and replaces the image
 * and the name together only once all have passed.
 */
#include "main_screen/own_skin.h"

#include <memory>

#include "engine/png.h"

namespace main_screen {

namespace {

// Why the bytes are no skin, or "" with `image` filled.
std::string DecodeSkin(std::string_view bytes, skin_model::SkinImage& image) {
  if (bytes.empty()) return "The file is empty.";
  if (bytes.size() > OwnSkin::MAX_FILE_BYTES) return "The file is over 1 MB.";
  engine::PngSize size;
  std::string error;
  if (!engine::ReadPngSize(bytes, size, error)) return "It is not a PNG image.";
  if (size.width != 64 || (size.height != 64 && size.height != 32))
    return "It is " + std::to_string(size.width) + "×" + std::to_string(size.height) +
           ", not 64×64 or 64×32.";
  std::shared_ptr<engine::Texture> texture = engine::DecodePng(bytes, error);
  if (!texture) return "The PNG image is damaged.";
  image = skin_model::SkinImage::Create(texture->Width(), texture->Height());
  image.SetPointFiltering();
  image.WriteAll(texture->Pixels());
  return "";
}

// The file's name without folders and extension, as one line of text.
std::string LabelOf(const std::string& fileName) {
  // Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole name stays.
  std::string name = fileName.substr(fileName.find_last_of('/') + 1);
  // Only the last extension goes: "a.b.png" becomes "a.b", while ".png" keeps its leading dot and
  // stays whole.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  // The unsigned cast keeps the bytes of UTF-8 letters, which would be negative in a signed char.
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return name;
}

}  // namespace

std::string OwnSkin::Take(const std::string& fileName, std::string_view bytes,
                          const std::string& readError) {
  skin_model::SkinImage image;
  const std::string why = readError.empty() ? DecodeSkin(bytes, image) : readError;
  if (!why.empty()) return why;
  image_ = image;
  name_ = LabelOf(fileName);
  return "";
}

}  // namespace main_screen
