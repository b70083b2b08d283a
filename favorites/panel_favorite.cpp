/*
 * Fills the picture slots from the stored favorites, and fills them again when images arrive late.
 * While a favorite is awaited, Update compares the resource store's arrival count with the one
 * noted at the last fill and repeats the whole fill once it has moved.
 */
#include "favorites/panel_favorite.h"

#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "skin_model/skin_catalog.h"

namespace favorites {

void PanelFavorite::Show() {
  FillSlots();
  GetObject().SetActive(true);
}

void PanelFavorite::Update() {
  if (awaiting_ && GetEngine().GetResources().Arrivals() != arrivals_) FillSlots();
}

void PanelFavorite::FillSlots() {
  engine::ResourceStore& resources = GetEngine().GetResources();
  awaiting_ = false;
  // Noted before any image is loaded, so an arrival counted during the fill still shows as a
  // difference in Update.
  arrivals_ = resources.Arrivals();
  // All slots are emptied first, as a shorter list would otherwise leave old pictures in the last
  // ones.
  for (engine::Image* slot : skinImages) {
    slot->color = EMPTY_COLOR;
    slot->sprite = {};
  }
  for (engine::Widget* button : slotButtons) button->accessibleName = "Empty slot";
  std::vector<int> ids = favoriteManager->FavoritedSkinIds();
  for (size_t i = 0; i < ids.size() && i < skinImages.size(); ++i) {
    std::string name = skin_catalog::ResourceName(ids[i]);
    skin_model::SkinImage skin = skin_model::SkinImage::LoadResource(resources, name);
    if (!skin) {
      // One pending image keeps the flag set for the whole fill; an image that is not pending asks
      // for no refill.
      awaiting_ = awaiting_ || resources.Image(name).pending;
      continue;
    }
    SetThumbnail(*skinImages[i], skin, name);
    skinImages[i]->color = FILLED_COLOR;
    if (i < slotButtons.size())
      slotButtons[i]->accessibleName = "Skin " + skin_catalog::NumberText(ids[i]);
  }
}

void PanelFavorite::Hide() { GetObject().SetActive(false); }

void PanelFavorite::SetThumbnail(engine::Image& image, const skin_model::SkinImage& skin,
                                 const std::string& resourceName) {
  const skin_layout::Rect face = skin_catalog::HeadFront(skin.Height());
  image.sprite = {skin.Texture(), resourceName, face.x, face.y, face.w, face.h};
}

}  // namespace favorites
