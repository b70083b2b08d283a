/*
 * Gets a skin's image out of the app by way of the gallery, a file or the share sheet, and builds
 * the web addresses for it. File writes, the shared file included, go through Write, which logs
 * the error text and leaves its caller with a plain false. The game's folder is searched for below
 * the storage root that the platform reports, and the start-up cleanup works on the same folders.
 */
#include "main_screen/skin_saver.h"

#include <filesystem>

#include "engine/engine.h"

namespace main_screen {

std::string SkinSaver::FileName(int id) {
  // The own skin has no catalog number, so it gets a fixed name. Other skins use the id itself,
  // counted from 0: the skin entered as number 17 has id 16 and becomes Skin16.png.
  if (id == OwnSkin::ID) return "MySkin.png";
  return "Skin" + std::to_string(id) + ".png";
}

std::string SkinSaver::SkinFileUrl(const engine::Settings& settings, int id) {
  return settings.skinFileHostBase + "pebblewick/skins/girls/" + std::to_string(id) + ".png";
}

std::string SkinSaver::GameWebSkinUrl(const engine::Settings& settings, int id) {
  // The skin's address goes into the query as it is: the page expects it unencoded.
  return settings.gameWebSkinPage + "/en-us/profile/skin/remote?url=" + SkinFileUrl(settings, id);
}

std::optional<std::string> SkinSaver::ExternalStorageRoot(bool quiet) {
  engine::PlatformAnswer directory = engine_->GetServices().platform->CallStatic(
      "android.os.Environment", "getExternalStorageDirectory");
  // A call can come back with neither an error nor an object; giving it an error text here keeps
  // it away from the dereference below and gets it logged like other failures.
  if (directory.error.empty() && !directory.object)
    directory.error = "android.os.Environment.getExternalStorageDirectory returned no object";
  if (directory.error.empty()) {
    engine::PlatformAnswer path = directory.object->Call("getAbsolutePath");
    if (path.error.empty()) return path.text;
    directory.error = path.error;
  }
  if (!quiet) engine_->GetLog().Write(directory.error);
  return std::nullopt;
}

std::optional<std::string> SkinSaver::FindGameFolder(const std::optional<std::string>& root) {
  if (!root) return std::nullopt;
  engine::Files& files = *engine_->GetServices().files;
  // Every prefix of the path from the root down, empty parts kept: a shallower folder wins, and
  // a doubled slash reaches the file system as it was built.
  std::string prefix = "/";
  if (files.DirectoryExists(prefix + gameFolderPath)) return prefix + gameFolderPath;
  // For the root "/a/b" the prefixes tried after "/" are "//", "//a/" and "//a/b/": the empty part
  // before the first slash makes the doubled one. The end of the path is checked only after the
  // folder test, so the full root gets its turn as well.
  for (size_t start = 0;;) {
    const size_t slash = root->find('/', start);
    prefix += root->substr(start, slash - start) + "/";
    if (files.DirectoryExists(prefix + gameFolderPath)) return prefix + gameFolderPath;
    if (slash == std::string::npos) return std::nullopt;
    start = slash + 1;
  }
}

std::string SkinSaver::SkinPacksFolder(const std::string& gameFolder) {
  // The packs lie beside the game folder: "/a/b/data" gives "/a/b/skin_packs". With a trailing
  // slash parent_path would drop only the slash, and the packs would end up inside the folder.
  return std::filesystem::path(gameFolder).parent_path().string() + "/skin_packs";
}

void SkinSaver::SaveToGallery(const skin_model::SkinImage& image, int id,
                              engine::Reply<std::optional<std::string>> done) {
  // A missing image is answered with an error text through the same reply, so the caller does not
  // wait for nothing.
  if (image)
    engine_->GetServices().gallery->SaveImage(*image.Texture(), GALLERY_ALBUM, FileName(id), done);
  else
    done("no image of skin " + std::to_string(id));
}

bool SkinSaver::Write(const skin_model::SkinImage& image, int id, const std::string& path) {
  // Both failures end up as one error text, empty on success; the PNG is encoded only when there
  // is an image.
  std::string error = image ? engine_->GetServices().files->WriteAll(path, image.EncodePng())
                            : "no image of skin " + std::to_string(id) + " to write to " + path;
  if (error.empty()) return true;
  engine_->GetLog().Write(error);
  return false;
}

bool SkinSaver::Share(const skin_model::SkinImage& image, int id) {
  engine::Files& files = *engine_->GetServices().files;
  // Without a cache folder the file would land wherever the program was started: no share.
  const std::string cache = files.TemporaryCachePath();
  if (cache.empty()) return false;
  const std::string path = engine::Files::Join(cache, FileName(id));
  // The share sheet is handed a path, so the file has to be complete before it opens.
  if (!Write(image, id, path)) return false;
  engine_->GetServices().share->Share(path, "Awesome Skin", "Checkout this skin!");
  return true;
}

void SkinSaver::RemoveLeftovers() {
  const engine::Services& services = engine_->GetServices();
  services.gallery->RemoveLeftovers(GALLERY_ALBUM);
  services.zip->RemoveLeftovers();
  // Without a game folder only the gallery and zip leftovers are cleared.
  if (std::optional<std::string> game = GameFolder(true)) {
    services.files->RemoveLeftovers(*game);
    services.files->RemoveLeftovers(SkinPacksFolder(*game));
  }
}

}  // namespace main_screen
