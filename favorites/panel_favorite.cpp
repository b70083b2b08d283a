#include "favorites/panel_favorite.h"

#include "engine/engine.h"
#include "favorites/favorite_manager.h"

void PanelFavorite::Show() {
  for (engine::Image* slot : skinImages) {
    slot->color = EMPTY_COLOR;
    slot->sprite = {};
  }
  std::vector<int> ids = favoriteManager->FavoritedSkinIds();
  for (size_t i = 0; i < ids.size() && i < skinImages.size(); ++i) {
    std::string name = "Skins/" + std::to_string(ids[i]);
    SkinImage skin = SkinImage::LoadResource(GetEngine().Resources(), name);
    if (!skin) continue;
    SetThumbnail(*skinImages[i], skin, name);
    skinImages[i]->color = FILLED_COLOR;
  }
  GetObject().SetActive(true);
}

void PanelFavorite::Hide() { GetObject().SetActive(false); }

void PanelFavorite::SetThumbnail(engine::Image& image, const SkinImage& skin,
                                 const std::string& resourceName) {
  int y = skin.Height() == 64 ? 48 : 16;
  image.sprite = {skin.Texture(), resourceName, 8, y, 8, 8};
}
