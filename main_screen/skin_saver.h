// Where a skin goes out of the app, and the writing of it: the gallery album, the game's data
// folder (found under the external storage root, a shallower folder first), the share sheet's
// file in the cache folder, and the game's web page, which takes the skin from the address the
// catalog publishes it at. Each way writes the image it is given (the caller's fresh copy). The
// leftovers of writes a killed run cut off are cleared from these folders.
#pragma once

#include <optional>
#include <string>

#include "engine/reply.h"
#include "engine/settings.h"
#include "main_screen/own_skin.h"
#include "skin_model/skin_image.h"

namespace engine {
class Engine;
}  // namespace engine

namespace main_screen {

class SkinSaver {
 public:
  static constexpr const char* GALLERY_ALBUM = "Pebblewick";

  // The game's data folder below a storage root (changed before either set-up, if at all).
  std::string gameFolderPath = "games/com.mojang/minecraftpe";

  void Attach(engine::Engine& engine) { engine_ = &engine; }

  // The name of skin `id`'s file (an own skin's, OwnSkin::ID, is named for what it is).
  static std::string FileName(int id);
  // Where the catalog publishes skin `id`, and the game's page that takes it from there.
  static std::string SkinFileUrl(const engine::Settings& settings, int id);
  static std::string GameWebSkinUrl(const engine::Settings& settings, int id);

  // The platform's external storage root; `quiet`: a platform without the call is no fault
  // worth a log line.
  std::optional<std::string> ExternalStorageRoot(bool quiet = false);
  // The game's data folder under `root`: every prefix of it is tried from the root down.
  std::optional<std::string> FindGameFolder(const std::optional<std::string>& root);
  std::optional<std::string> GameFolder(bool quiet = false) {
    return FindGameFolder(ExternalStorageRoot(quiet));
  }
  // Where the game keeps its skin packs: a folder beside its data folder.
  static std::string SkinPacksFolder(const std::string& gameFolder);

  // Hands skin `id`'s image to the gallery; `done` gets its answer (an error, or none or "").
  void SaveToGallery(const skin_model::SkinImage& image, int id,
                     engine::Reply<std::optional<std::string>> done);
  // Writes the image's PNG to `path`; a failure goes to the log.
  bool Write(const skin_model::SkinImage& image, int id, const std::string& path);
  // Writes the image into the cache folder and opens the share sheet with it; false (and no
  // sheet) without a cache folder or when the write failed.
  bool Share(const skin_model::SkinImage& image, int id);
  // Clears what a run killed in the middle of a save left in the folders saved to.
  void RemoveLeftovers();

 private:
  engine::Engine* engine_ = nullptr;
};

}  // namespace main_screen
