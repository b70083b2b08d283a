// Fuzz target: a file served as the image resource "Skins/0" (header check, size rule, PNG
// decoder) and, when the store accepts it, loaded onto a player figure (legacy widening and the
// face table included).
#include <cstddef>
#include <cstdint>

#include "engine/resources.h"
#include "skin_model/skin_catalog.h"
#include "tests/unit/figure_fixture.h"
#include "tests/unit/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TempFolder folder;
  static FigureFixture figure(folder.Path().string());
  folder.Write("Skins/0.png", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::ResourceStore store(folder.Path().string(), skin_catalog::IsSkinResource);
  std::string error;
  skin_model::SkinImage skin = skin_model::SkinImage::LoadResource(store, "Skins/0", &error);
  if (skin) figure.figure->LoadSkin(skin);
  return 0;
}
