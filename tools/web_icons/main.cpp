// pw_web_icons SKIN.png OUT_DIR [SIZE...]: writes icon-SIZE.png for each size (192 and 512 when
// none is given) from one catalog skin's face: the web page's home-screen icons, and the desktop
// launcher's icons for the hicolor theme.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/png.h"
#include "tools/web_icons/face_icon.h"

// Bad arguments exit with 2, and a skin or output failure exits with 1. Icons written before a
// failure stay on disk.
int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // An empty argument parses as 0 and an overflowing one as the largest or smallest long, so the
    // range check refuses both; "64px" stops at the "p" and fails the first test.
    if (*end != '\0' || size < 16 || size > 1024) {
      std::cerr << "pw_web_icons: the size " << argv[i]
                << " is not a whole number from 16 to 1024\n";
      return 2;
    }
    sizes.push_back(static_cast<int>(size));
  }
  if (argc < 3) {
    std::cerr << "usage: pw_web_icons SKIN.png OUT_DIR [SIZE...]\n";
    return 2;
  }
  if (sizes.empty()) sizes = {192, 512};
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  // A file that did not open skips the decoder and leaves error empty, which is why the message
  // below picks its own text from the stream's state.
  std::shared_ptr<engine::Texture> skin = in ? engine::DecodePng(bytes, error) : nullptr;
  if (!skin) {
    std::cerr << "pw_web_icons: cannot read the skin " << argv[1] << ": "
              << (in ? error : "no such file") << "\n";
    return 1;
  }
  std::error_code made;
  // With an error_code this call does not throw on a filesystem error; a directory that could not
  // be made shows up as a failed write below.
  std::filesystem::create_directories(argv[2], made);
  for (int size : sizes) {
    std::optional<engine::Texture> icon = web_icons::FaceIcon(*skin, size, error);
    if (!icon) {
      std::cerr << "pw_web_icons: " << argv[1] << " is " << error << "\n";
      return 1;
    }
    const std::vector<uint8_t> png = engine::EncodePng(*icon);
    const std::filesystem::path out =
        std::filesystem::path(argv[2]) / ("icon-" + std::to_string(size) + ".png");
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing here brings out buffered write errors while they can still be reported, and a
    // failed open ends in the same branch.
    if (!file.flush()) {
      std::cerr << "pw_web_icons: cannot write " << out << "\n";
      return 1;
    }
  }
  return 0;
}
