// Skin packs out of the app: the favorites (Export pack, Share on the favorites panel) or the
// viewer's skin alone (Pack) as a .mcpack in the downloads, which the game opens and installs;
// where the game's folder is found, also installed unpacked among its skin packs.
#include <algorithm>

#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"
#include "skin_model/body.h"
#include "skin_model/skin_layout.h"

namespace main_screen {

namespace {

constexpr const char* FAVORITES_TITLE = "Pebblewick Favorites";
constexpr const char* FAVORITES_PREFS = "pack_favorites";
// How often a pack waiting for skins on their way looks again (they wake the app as they come).
constexpr float PACK_SKIN_POLL = 0.1f;

// Letters and digits only: the pack's name inside its JSON and lang keys.
std::string SerializeName(const std::string& title) {
  std::string name;
  for (char c : title)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace

void SceneMainManager::ButtonExportPackPressed() {
  PlayClickSound();
  ExportFavoritesPack(false);
}

void SceneMainManager::ButtonSharePackPressed() {
  PlayClickSound();
  ExportFavoritesPack(true);
}

void SceneMainManager::ButtonPackPressed() {
  PlayClickSound();
  std::optional<packs::PackSkin> skin = PackSkinOf(currentSkinId);
  if (!skin) {
    panelAlert->Show(false, "Cannot Make Pack.", "This skin has no image.");
    return;
  }
  if (currentSkinId == OWN_SKIN_ID) {
    ExportPack("Pebblewick My Skin", "pack_my_skin", {*skin}, false);
    return;
  }
  const std::string number = std::to_string(currentSkinId + 1);
  ExportPack("Pebblewick Skin " + number, "pack_skin_" + std::to_string(currentSkinId), {*skin},
             false);
}

// The stored list keeps whatever it holds, repeats and all; the pack holds what the favorites
// panel shows (its first CAPACITY entries), each skin once, since a pack names its files by id.
void SceneMainManager::ExportFavoritesPack(bool share) {
  if (std::vector<std::string> coming = FavoritesOnTheirWay(); !coming.empty()) {
    if (!packAwaitsSkins) StartRoutine(ExportFavoritesPackOnArrival(share, std::move(coming)));
    return;
  }
  std::vector<int> ids = favoriteManager->FavoritedSkinIds();
  ids.resize(std::min(ids.size(), size_t{favorites::FavoriteManager::CAPACITY}));
  std::vector<packs::PackSkin> skins;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
        ids.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    if (std::optional<packs::PackSkin> skin = PackSkinOf(ids[i])) skins.push_back(*skin);
  }
  if (skins.empty()) {
    panelAlert->Show(false, "No Favorites Yet.", "Add a skin with ♥ first.");
    return;
  }
  ExportPack(FAVORITES_TITLE, FAVORITES_PREFS, std::move(skins), share);
}

std::vector<std::string> SceneMainManager::FavoritesOnTheirWay() {
  std::vector<std::string> coming;
  engine::ResourceStore& resources = GetEngine().GetResources();
  std::vector<int> ids = favoriteManager->FavoritedSkinIds();
  ids.resize(std::min(ids.size(), size_t{favorites::FavoriteManager::CAPACITY}));
  for (int id : ids)
    if (std::string name = SkinResourceName(id); resources.Image(name).pending)
      coming.push_back(std::move(name));
  return coming;
}

engine::Routine SceneMainManager::ExportFavoritesPackOnArrival(bool share,
                                                               std::vector<std::string> coming) {
  packAwaitsSkins = true;
  panelWaiting->Show("Getting the skins");
  engine::ResourceStore& resources = GetEngine().GetResources();
  auto pending = [&] {
    return std::any_of(coming.begin(), coming.end(),
                       [&](const std::string& name) { return resources.Image(name).pending; });
  };
  while (pending()) co_await engine::Wait(PACK_SKIN_POLL);
  panelWaiting->Hide();
  packAwaitsSkins = false;
  for (const std::string& name : coming) {
    if (const engine::ImageLookup& lookup = resources.Image(name); !lookup.image) {
      GetEngine().GetLog().Write("pack: " + lookup.error);
      panelAlert->Show(false, "Cannot Save Pack.", "Try Again Later.");
      co_return;
    }
  }
  ExportFavoritesPack(share);
}

std::optional<packs::PackSkin> SceneMainManager::PackSkinOf(int id) {
  const bool own = id == OWN_SKIN_ID;
  skin_model::SkinImage image =
      own ? ownSkin.Image()
          : skin_model::SkinImage::LoadResource(GetEngine().GetResources(), SkinResourceName(id));
  if (!image) return std::nullopt;
  if (image.Height() != skin_layout::SKIN_HEIGHT)
    image = characterShow->body->ConvertLegacySkin(image);
  // The pack's names come from ids; the player's file name is only the shown text.
  if (own) return packs::PackSkin{"my_skin", ownSkin.Name(), image};
  return packs::PackSkin{"skin" + std::to_string(id), "Skin #" + std::to_string(id + 1), image};
}

void SceneMainManager::ExportPack(const std::string& title, const std::string& prefsKey,
                                  std::vector<packs::PackSkin> skins, bool share) {
  const engine::Services& services = GetEngine().GetServices();
  packs::PackInfo info{title, SerializeName(title),
                       packs::NextPackIdentity(*services.prefs, *services.random, prefsKey)};
  std::vector<engine::ZipEntry> files = packs::BuildSkinPack(info, skins);
  const bool installed = InstallPack(title, files);
  services.zip->SaveArchive(title + ".mcpack", std::move(files),
                            share ? engine::ArchiveUse::Share : engine::ArchiveUse::Download,
                            GetEngine().ReplyTo<engine::SavedArchive>(
                                [this, title, installed, share](engine::SavedArchive saved) {
                                  OnPackSaved(saved, title, installed, share);
                                }));
}

bool SceneMainManager::InstallPack(const std::string& title,
                                   const std::vector<engine::ZipEntry>& files) {
  std::optional<std::string> gameFolder = saver.GameFolder();
  if (!gameFolder) return false;
  const std::string packsFolder = SkinSaver::SkinPacksFolder(*gameFolder) + "/" + title;
  const std::string error = GetEngine().GetServices().files->ReplaceFolder(packsFolder, files);
  if (error.empty()) return true;
  GetEngine().GetLog().Write("pack: not installed into the game: " + error);
  return false;
}

void SceneMainManager::OnPackSaved(const engine::SavedArchive& saved, const std::string& title,
                                   bool installed, bool share) {
  if (!saved.error.empty()) {
    GetEngine().GetLog().Write("pack: " + saved.error);
    panelAlert->Show(false, "Cannot Save Pack.",
                     installed ? "It is in Minecraft already." : "Try Again Later.");
    return;
  }
  engine::ShareSheet& sheet = *GetEngine().GetServices().share;
  // Where no sheet opens, the share lands in the downloads as an export does, and says so.
  if (share && sheet.OpensSheetFor(title + ".mcpack"))
    panelAlert->Show(true, "Pack Ready to Share.", "Pick where to send it.");
  else
    panelAlert->Show(true, installed ? "Pack Installed." : "Pack Saved.",
                     installed ? "Restart Minecraft to use it." : "Open it from Downloads.");
  if (share) sheet.Share(saved.path, title, "Skins for Minecraft: open the pack to add them!");
  PlaySuccessSound();
}

}  // namespace main_screen
