/*
 * Gathers skins as 64×64 images, builds a pack's files from them, installs those into the game's
 * folder when there is one, and then saves them as an archive whose result comes back through a
 * reply. One skin goes straight to Export. Favorites first pass a check for images still pending;
 * if there are some, a routine waits for them and then calls ExportFavorites again from the start.
 * Attach has to come before every other call, since the engine, the saver and the screen's
 * callbacks are used without a check.
 */
#include "main_screen/pack_export.h"

#include <algorithm>

#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "main_screen/own_skin.h"
#include "main_screen/skin_saver.h"
#include "skin_model/body.h"
#include "skin_model/skin_catalog.h"
#include "skin_model/skin_layout.h"

namespace main_screen {

namespace {

constexpr const char* FAVORITES_TITLE = "Pebblewick Favorites";
constexpr const char* FAVORITES_PREFS = "pack_favorites";
// How often a pack waiting for skins on their way looks again (they wake the app as they come).
constexpr float PACK_SKIN_POLL = 0.1f;

// Letters and digits only: the pack's name inside its JSON and lang keys.
std::string SerializeName(const std::string& title) {
  // "Pebblewick Skin 5" becomes "PebblewickSkin5".
  std::string name;
  for (char c : title)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace

// Apart from the screen's callbacks, which are moved in, only addresses are kept, so the objects
// passed here must outlive this one.
void PackExport::Attach(engine::Engine& engine, SkinSaver& saver, const OwnSkin& own,
                        const skin_model::Body& body, Screen screen) {
  engine_ = &engine;
  saver_ = &saver;
  own_ = &own;
  body_ = &body;
  screen_ = std::move(screen);
}

void PackExport::ExportSkin(int id) {
  std::optional<packs::PackSkin> skin = PackSkinOf(id);
  if (!skin) {
    screen_.tell(false, "Cannot Make Pack.", "This skin has no image.");
    return;
  }
  if (id == OwnSkin::ID) {
    Export("Pebblewick My Skin", "pack_my_skin", {*skin}, false);
    return;
  }
  // The title counts from 1 as the screen's labels do, the preference key from 0 as ids do: id 4
  // gives "Pebblewick Skin 5" and "pack_skin_4".
  Export("Pebblewick Skin " + std::to_string(id + 1), "pack_skin_" + std::to_string(id), {*skin},
         false);
}

// The stored list keeps whatever it holds, repeats and all; the pack holds what the favorites
// panel shows, each skin once, since a pack names its files by id.
void PackExport::ExportFavorites(bool share) {
  const std::vector<int> ids = PackedFavorites();
  if (std::vector<std::string> coming = OnTheirWay(ids); !coming.empty()) {
    // A press during a wait starts no second routine; the one under way goes on with the share
    // choice it was started with.
    if (!awaitsSkins_) screen_.startRoutine(ExportOnArrival(share, std::move(coming)));
    return;
  }
  std::vector<packs::PackSkin> skins;
  // A favorite without an image is left out and the rest are still packed; only when none is left
  // does the player get an alert.
  for (int id : ids)
    if (std::optional<packs::PackSkin> skin = PackSkinOf(id)) skins.push_back(*skin);
  if (skins.empty()) {
    screen_.tell(false, "No Favorites Yet.", "Add a skin with ♥ first.");
    return;
  }
  Export(FAVORITES_TITLE, FAVORITES_PREFS, std::move(skins), share);
}

std::vector<int> PackExport::PackedFavorites() const {
  std::vector<int> ids = screen_.favoriteIds();
  // The cut comes before repeats are dropped, so a repeated id uses up a place as it does in the
  // stored list. The minimum keeps resize from padding a short list with zeros, which would be id
  // 0.
  ids.resize(std::min(ids.size(), size_t{favorites::FavoriteManager::CAPACITY}));
  std::vector<int> once;
  for (int id : ids)
    if (std::find(once.begin(), once.end(), id) == once.end()) once.push_back(id);
  return once;
}

std::vector<std::string> PackExport::OnTheirWay(const std::vector<int>& ids) const {
  std::vector<std::string> coming;
  for (int id : ids)
    if (std::string name = skin_catalog::ResourceName(id);
        engine_->GetResources().Image(name).pending)
      coming.push_back(std::move(name));
  return coming;
}

// The names are taken by value so that they live in the routine's own frame: the caller's list is
// gone once ExportFavorites returns, while the routine still reads them after each wait.
engine::Routine PackExport::ExportOnArrival(bool share, std::vector<std::string> coming) {
  awaitsSkins_ = true;
  screen_.showWaiting("Getting the skins");
  engine::ResourceStore& resources = engine_->GetResources();
  auto pending = [&] {
    return std::any_of(coming.begin(), coming.end(),
                       [&](const std::string& name) { return resources.Image(name).pending; });
  };
  while (pending()) co_await engine::Wait(PACK_SKIN_POLL);
  screen_.showWaiting("");
  // Cleared before ExportFavorites is called again below, which may find a newly added favorite
  // still pending and must be able to start another wait.
  awaitsSkins_ = false;
  // No longer pending does not mean arrived: a lookup can also end without an image, and a single
  // one of those ends the export.
  for (const std::string& name : coming) {
    if (const engine::ImageLookup& lookup = resources.Image(name); !lookup.image) {
      engine_->GetLog().Write("pack: " + lookup.error);
      screen_.tell(false, "Cannot Save Pack.", "Try Again Later.");
      co_return;
    }
  }
  // Reads the stored favorites afresh, so changes made during the wait are in the pack.
  ExportFavorites(share);
}

std::optional<packs::PackSkin> PackExport::PackSkinOf(int id) const {
  const bool own = id == OwnSkin::ID;
  skin_model::SkinImage image = own ? own_->Image()
                                    : skin_model::SkinImage::LoadResource(
                                          engine_->GetResources(), skin_catalog::ResourceName(id));
  // Also covers the own skin before any file was taken, when its image is still empty.
  if (!image) return std::nullopt;
  if (image.Height() != skin_layout::SKIN_HEIGHT) image = body_->ConvertLegacySkin(image);
  // The pack's names come from ids; the player's file name is only the shown text.
  if (own) return packs::PackSkin{"my_skin", own_->Name(), image};
  // Id 4 gives the name "skin4" and the shown text "Skin #5".
  return packs::PackSkin{"skin" + std::to_string(id), "Skin #" + std::to_string(id + 1), image};
}

void PackExport::Export(const std::string& title, const std::string& prefsKey,
                        std::vector<packs::PackSkin> skins, bool share) {
  const engine::Services& services = engine_->GetServices();
  packs::PackInfo info{title, SerializeName(title),
                       packs::NextPackIdentity(*services.prefs, *services.random, prefsKey)};
  std::vector<engine::ZipEntry> files = packs::BuildSkinPack(info, skins);
  // Has to run before the save below, which moves the file list away.
  const bool installed = Install(title, files);
  // The reply holds its own copies of title, installed and share, since the locals here are gone
  // if it runs after Export has returned.
  services.zip->SaveArchive(title + ".mcpack", std::move(files),
                            share ? engine::ArchiveUse::Share : engine::ArchiveUse::Download,
                            engine_->ReplyTo<engine::SavedArchive>(
                                [this, title, installed, share](engine::SavedArchive saved) {
                                  OnSaved(saved, title, installed, share);
                                }));
}

bool PackExport::Install(const std::string& title, const std::vector<engine::ZipEntry>& files) {
  std::optional<std::string> gameFolder = saver_->GameFolder();
  // No game folder is an ordinary case, not a failure: nothing is logged, and the archive is saved
  // all the same.
  if (!gameFolder) return false;
  const std::string packsFolder = SkinSaver::SkinPacksFolder(*gameFolder) + "/" + title;
  // An error here is only logged and turned into false, which later picks the wording of the
  // alert; the archive still goes out.
  const std::string error = engine_->GetServices().files->ReplaceFolder(packsFolder, files);
  if (error.empty()) return true;
  engine_->GetLog().Write("pack: not installed into the game: " + error);
  return false;
}

void PackExport::OnSaved(const engine::SavedArchive& saved, const std::string& title,
                         bool installed, bool share) {
  if (!saved.error.empty()) {
    engine_->GetLog().Write("pack: " + saved.error);
    // The install came earlier and does not depend on the archive, so a failed save can still
    // leave the pack in the game.
    screen_.tell(false, "Cannot Save Pack.",
                 installed ? "It is in Minecraft already." : "Try Again Later.");
    return;
  }
  engine::ShareSheet& sheet = *engine_->GetServices().share;
  const bool sheetOpens = share && sheet.OpensSheetFor(title + ".mcpack");
  // Where no sheet opens, the share lands in the downloads as an export does, and says so. The
  // alert comes first, so it stands under a sheet that opens over it.
  if (sheetOpens)
    screen_.tell(true, "Pack Ready to Share.", "Pick where to send it.");
  else
    screen_.tell(true, installed ? "Pack Installed." : "Pack Saved.",
                 installed ? "Restart Minecraft to use it." : "Open it from Downloads.");
  // Called whether or not a sheet opens; sheetOpens only chooses the alert.
  if (share) sheet.Share(saved.path, title, "Skins for Minecraft: open the pack to add them!");
}

}  // namespace main_screen
