/*
 * Makes every skin from its id and writes it as a PNG, then the empty skin and a sheet built from
 * the first skins, kept in memory. The first failure ends the run with its message, and files
 * written before it stay.
 */
#include "tools/skingen/catalog.h"

#include <system_error>
#include <vector>

#include "tools/skingen/png_out.h"
#include "tools/skingen/sheet.h"
#include "tools/skingen/skin.h"

namespace skingen {
namespace {

std::string Failed(const std::filesystem::path& path) { return "cannot write " + path.string(); }

}  // namespace

std::string WriteCatalog(const std::filesystem::path& outDir) {
  const std::filesystem::path skinDir = outDir / skin_catalog::FOLDER;
  std::error_code error;
  // Creates outDir too when it is missing; folders that already exist are no error.
  std::filesystem::create_directories(skinDir, error);
  if (error) return "cannot create " + skinDir.string() + ": " + error.message();

  std::vector<Image> sheetSkins;
  for (int id = 0; id < SKIN_COUNT; ++id) {
    Image skin = GenerateSkin(id);
    const std::filesystem::path path = skin_catalog::FilePath(outDir.string(), id);
    if (!WritePng(path, skin)) return Failed(path);
    // Moved only once the file is written, as WritePng still needs the pixels.
    if (id < SHEET_SKINS) sheetSkins.push_back(std::move(skin));
  }
  const std::filesystem::path emptyPath = outDir / (std::string(skin_catalog::EMPTY_SKIN) + ".png");
  if (!WritePng(emptyPath, MakeEmptySkin())) return Failed(emptyPath);
  const std::filesystem::path sheetPath = outDir / "catalog-sheet.png";
  if (!WritePng(sheetPath, BuildCatalogSheet(sheetSkins, 0))) return Failed(sheetPath);
  return {};
}

}  // namespace skingen
