// The favorites panel: one picture slot per favorite, in the order of adding, each showing the
// front of the skin's head. Keeps nothing between showings: every Show rebuilds all slots from
// the store. A favorite whose image is on its way (fetched over the network) fills its slot
// when it arrives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "skin_model/skin_image.h"

namespace favorites {

class FavoriteManager;

class PanelFavorite : public engine::Component {
 public:
  static constexpr engine::Color EMPTY_COLOR{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color FILLED_COLOR{1, 1, 1, 1};

  // Set by the scene.
  std::vector<engine::Image*> skinImages;
  // The buttons under the pictures, in the same order: each is named for what its slot holds.
  std::vector<engine::Widget*> slotButtons;
  FavoriteManager* favoriteManager = nullptr;
  // Not read: an empty slot shows by its colour alone.
  skin_model::SkinImage emptySkinTemplate;

  // A favorite without an image resource leaves its slot empty.
  void Show();
  void Hide();
  void Update() override;

 private:
  void FillSlots();
  bool awaiting_ = false;  // a favorite's image was on its way at the last fill
  uint64_t arrivals_ = 0;
  // The 8×8 head front: row 48 of a 64×64 skin, row 16 of the 64×32 layout.
  void SetThumbnail(engine::Image& image, const skin_model::SkinImage& skin,
                    const std::string& resourceName);
};

}  // namespace favorites
