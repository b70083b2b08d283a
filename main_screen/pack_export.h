// Skin packs out of the app: the favorites (Export pack, Share on the favorites panel) or the
// viewer's skin alone (Pack) as a .mcpack in the downloads, which the game opens and installs;
// where the game's folder is found, also installed unpacked among its skin packs. Favorites whose
// images are on their way (a front end that fetches the catalog over the network) are waited
// for, and a pack fails as a failed save does if one cannot come.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/services.h"
#include "packs/skin_pack.h"

namespace engine {
class Engine;
}  // namespace engine
namespace skin_model {
class Body;
}  // namespace skin_model

namespace main_screen {

class OwnSkin;
class SkinSaver;

class PackExport {
 public:
  // What the screen around the packs does for them.
  struct Screen {
    std::function<std::vector<int>()> favoriteIds;  // the stored favorites, in order
    std::function<void(engine::Routine)> startRoutine;
    // An outcome for the player: an alert, with the success sound when it went well.
    std::function<void(bool success, const std::string& line1, const std::string& line2)> tell;
    std::function<void(const std::string& text)> showWaiting;  // "" hides the waiting line
  };

  // `body` turns a 64×32 skin into the 64×64 layout a pack holds.
  void Attach(engine::Engine& engine, SkinSaver& saver, const OwnSkin& own,
              const skin_model::Body& body, Screen screen);

  // The favorites panel's Export pack (false) and Share (true).
  void ExportFavorites(bool share);
  // The viewer's Pack: skin `id` alone (a catalog id or the own skin's).
  void ExportSkin(int id);
  bool AwaitsSkins() const { return awaitsSkins_; }

  // A catalog skin, or the own skin, as a pack holds it (64×64); none without an image.
  std::optional<packs::PackSkin> PackSkinOf(int id) const;

 private:
  // The favorites the pack holds: those the panel shows (its first CAPACITY), each once.
  std::vector<int> PackedFavorites() const;
  std::vector<std::string> OnTheirWay(const std::vector<int>& ids) const;
  engine::Routine ExportOnArrival(bool share, std::vector<std::string> coming);
  void Export(const std::string& title, const std::string& prefsKey,
              std::vector<packs::PackSkin> skins, bool share);
  bool Install(const std::string& title, const std::vector<engine::ZipEntry>& files);
  void OnSaved(const engine::SavedArchive& saved, const std::string& title, bool installed,
               bool share);

  engine::Engine* engine_ = nullptr;
  SkinSaver* saver_ = nullptr;
  const OwnSkin* own_ = nullptr;
  const skin_model::Body* body_ = nullptr;
  Screen screen_;
  bool awaitsSkins_ = false;
};

}  // namespace main_screen
