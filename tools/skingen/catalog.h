#pragma once

#include <filesystem>
#include <string>

namespace skingen {

constexpr int SHEET_SKINS = 64;

// Writes Skins/<id>.png for every id, EmptySkin.png and catalog-sheet.png into outDir.
// Returns an empty string on success, otherwise what went wrong.
std::string WriteCatalog(const std::filesystem::path& outDir);

}  // namespace skingen
