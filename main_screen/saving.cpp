// Taking the viewer's skin out of the app: the Save button's ad gate and the save panel, whose
// buttons put the skin into the gallery, into the game's data folder or on the share sheet; and
// the game's web page, which takes the skin from its published address. Each way works on a
// fresh copy of the skin's image, made at the moment of the action.
#include <optional>
#include <string>

#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

namespace {

constexpr const char* GALLERY_ALBUM = "Pebblewick";

// An own skin has no id: its files are named for what it is.
std::string SkinFileName(int id) {
  if (id == SceneMainManager::OWN_SKIN_ID) return "MySkin.png";
  return "Skin" + std::to_string(id) + ".png";
}

}  // namespace

std::string SceneMainManager::SkinFileUrl(const engine::Settings& settings, int id) {
  return settings.skinFileHostBase + "pebblewick/skins/girls/" + std::to_string(id) + ".png";
}

std::string SceneMainManager::GameWebSkinUrl(const engine::Settings& settings, int id) {
  // The skin's address goes into the query as it is: the page expects it unencoded.
  return settings.gameWebSkinPage + "/en-us/profile/skin/remote?url=" + SkinFileUrl(settings, id);
}

void SceneMainManager::ButtonSavePressed() {
  PlayClickSound();
  adSlots.OpenSavePanel();
}

void SceneMainManager::ButtonClosePanelSavePressed() {
  panelSave->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonSaveGalleryPressed() {
  skin_model::SkinImage image = CurrentSkinImage();
  auto done = GetEngine().ReplyTo<std::optional<std::string>>(
      [this](std::optional<std::string> error) { OnGallerySaveResult(error); });
  if (image) {
    GetEngine().GetServices().gallery->SaveImage(*image.Texture(), GALLERY_ALBUM,
                                                 SkinFileName(currentSkinId), done);
  } else {
    done("no image of skin " + std::to_string(currentSkinId));
  }
  panelSave->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::OnGallerySaveResult(const std::optional<std::string>& error) {
  if (!error || error->empty()) {
    panelAlert->Show(true, "Skin Saved.", "Please Open Gallery.");
    PlaySuccessSound();
  } else {
    panelAlert->Show(false, "Cannot Save Skin.", "Try Again Later.");
  }
}

void SceneMainManager::ButtonSaveMCPEPressed() {
  panelSave->SetActive(false);
  PlayClickSound();
  SaveToGameFolder();
}

void SceneMainManager::SaveToGameFolder() {
  std::optional<std::string> folder = FindGameFolder(ExternalStorageRoot());
  if (!folder) {
    panelAlert->Show(false, "Can't Save skin!", "Can't find MCPE Folder.");
    return;
  }
  if (!WriteCurrentSkin(*folder + "/custom.png")) return;
  panelAlert->Show(true, "Skin Saved.", "Please Restart Minecraft.");
  PlaySuccessSound();
}

std::optional<std::string> SceneMainManager::ExternalStorageRoot(bool quiet) {
  engine::PlatformAnswer directory = GetEngine().GetServices().platform->CallStatic(
      "android.os.Environment", "getExternalStorageDirectory");
  if (directory.error.empty() && !directory.object)
    directory.error = "android.os.Environment.getExternalStorageDirectory returned no object";
  if (directory.error.empty()) {
    engine::PlatformAnswer path = directory.object->Call("getAbsolutePath");
    if (path.error.empty()) return path.text;
    directory.error = path.error;
  }
  if (!quiet) GetEngine().GetLog().Write(directory.error);
  return std::nullopt;
}

void SceneMainManager::RemoveLeftovers() {
  const engine::Services& services = GetEngine().GetServices();
  services.gallery->RemoveLeftovers(GALLERY_ALBUM);
  services.zip->RemoveLeftovers();
  if (std::optional<std::string> game = FindGameFolder(ExternalStorageRoot(true))) {
    services.files->RemoveLeftovers(*game);
    services.files->RemoveLeftovers(SkinPacksFolder(*game));
  }
}

std::optional<std::string> SceneMainManager::FindGameFolder(
    const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  engine::Files& files = *GetEngine().GetServices().files;
  // Every prefix of the path from the root down, empty parts kept: a shallower folder wins, and
  // a doubled slash reaches the file system as it was built.
  std::string prefix = "/";
  if (files.DirectoryExists(prefix + gameFolderPath)) return prefix + gameFolderPath;
  for (size_t start = 0;;) {
    const size_t slash = path->find('/', start);
    prefix += path->substr(start, slash - start) + "/";
    if (files.DirectoryExists(prefix + gameFolderPath)) return prefix + gameFolderPath;
    if (slash == std::string::npos) return std::nullopt;
    start = slash + 1;
  }
}

void SceneMainManager::ButtonSaveMCPCPressed() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().links->OpenUrl(
      GameWebSkinUrl(GetEngine().GetSettings(), currentSkinId));
}

void SceneMainManager::ButtonSaveSharePressed() {
  panelSave->SetActive(false);
  PlayClickSound();
  engine::Files& files = *GetEngine().GetServices().files;
  // Without a cache folder the file would land wherever the program was started: no share.
  const std::string cache = files.TemporaryCachePath();
  if (cache.empty()) return;
  const std::string path = engine::Files::Join(cache, SkinFileName(currentSkinId));
  if (!WriteCurrentSkin(path)) return;
  GetEngine().GetServices().share->Share(path, "Awesome Skin", "Checkout this skin!");
}

bool SceneMainManager::WriteCurrentSkin(const std::string& path) {
  skin_model::SkinImage image = CurrentSkinImage();
  std::string error =
      image ? GetEngine().GetServices().files->WriteAll(path, image.EncodePng())
            : "no image of skin " + std::to_string(currentSkinId) + " to write to " + path;
  if (error.empty()) return true;
  GetEngine().GetLog().Write(error);
  return false;
}

}  // namespace main_screen
