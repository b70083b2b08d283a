// A player's own skin file as the viewer shows it: checked from its header before it is decoded
// (at most MAX_FILE_BYTES, a PNG of 64×64 or 64×32), and named for the file, without its folders
// and extension, as one line of text. A file refused leaves the skin taken before it in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "skin_model/skin_image.h"

namespace main_screen {

class OwnSkin {
 public:
  static constexpr int ID = -1;  // the viewer's skin id while it shows: no catalog id
  static constexpr size_t MAX_FILE_BYTES = 1 << 20;

  // Takes the file's skin; or says why it is none (`readError`: the file could not be read as a
  // file at all), in a sentence for the player.
  std::string Take(const std::string& fileName, std::string_view bytes,
                   const std::string& readError);
  // The skin as decoded, in its own layout; none before a file was taken.
  const skin_model::SkinImage& Image() const { return image_; }
  const std::string& Name() const { return name_; }

 private:
  skin_model::SkinImage image_;
  std::string name_;
};

}  // namespace main_screen
