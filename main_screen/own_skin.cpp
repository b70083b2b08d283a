// A player's own skin file in the viewer: checked from its header before it is decoded, shown
// with its file name as the label and no catalog id (currentSkinId −1), so the ways that work
// on catalog ids (favorites, reports, the game's web page) hide their buttons while it shows.
#include <cstdio>

#include "engine/engine.h"
#include "engine/png.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"

namespace main_screen {

namespace {

constexpr size_t MAX_SKIN_FILE_BYTES = 1 << 20;

// Why the bytes are no skin, or "" with `image` filled.
std::string DecodeSkin(std::string_view bytes, skin_model::SkinImage& image) {
  if (bytes.empty()) return "The file is empty.";
  if (bytes.size() > MAX_SKIN_FILE_BYTES) return "The file is over 1 MB.";
  engine::PngSize size;
  std::string error;
  if (!engine::ReadPngSize(bytes, size, error)) return "It is not a PNG image.";
  if (size.width != 64 || (size.height != 64 && size.height != 32))
    return "It is " + std::to_string(size.width) + "×" + std::to_string(size.height) +
           ", not 64×64 or 64×32.";
  std::shared_ptr<engine::Texture> texture = engine::DecodePng(bytes, error);
  if (!texture) return "The PNG image is damaged.";
  image = skin_model::SkinImage::Create(texture->Width(), texture->Height());
  image.SetPointFiltering();
  image.WriteAll(texture->Pixels());
  return "";
}

// The file's name without folders and extension, as one line of text.
std::string LabelOf(const std::string& fileName) {
  std::string name = fileName.substr(fileName.find_last_of('/') + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return name;
}

}  // namespace

void SceneMainManager::OpenOwnSkin(const std::string& fileName, std::string_view bytes,
                                   const std::string& readError) {
  skin_model::SkinImage image;
  const std::string why = readError.empty() ? DecodeSkin(bytes, image) : readError;
  if (!why.empty()) {
    GetEngine().GetLog().Write("own skin " + fileName + " refused: " + why);
    panelAlert->Show(false, "Cannot Open Skin.", why);
    return;
  }
  // No catalog image is looked up: the viewer takes the decoded file as it is.
  ShowViewer(OWN_SKIN_ID);
  ownSkin = image;
  ownSkinName = LabelOf(fileName);
  characterShow->LoadSkin(ownSkin);
  SetViewerLabel(ownSkinName);
  GetEngine().GetLog().Note("own skin " + fileName + " opened");
}

void SceneMainManager::ShowCatalogButtons(bool shown) {
  for (engine::Object* button : catalogOnlyButtons) button->SetActive(shown);
}

void SceneMainManager::ButtonOpenSkinPressed() {
  panelMore->SetActive(false);
  PlayClickSound();
  GetEngine().GetServices().picker->PickSkinFile();
}

void SceneMainManager::ShowOpenSkinButton() {
  if (openSkinButton) openSkinButton->SetActive(GetEngine().GetServices().picker->Available());
}

}  // namespace main_screen
