// The favorite skins, kept in the preference store under one key as one line of text
// (favorite_ids.h). Holds no copy: every operation reads the store again, so the store is the one
// state and survives restarts; every change is flushed before the operation returns.
#pragma once

#include <vector>

#include "engine/component.h"

namespace engine {
class PreferenceStore;
}

namespace favorites {

class FavoriteManager : public engine::Component {
 public:
  static constexpr int CAPACITY = 16;
  static constexpr const char* KEY_FAV_IDS = "favorited_ids";

  // A fresh list each call; changing it changes nothing stored.
  std::vector<int> FavoritedSkinIds();
  bool SkinIdIsInFavorite(int skinId);
  bool FullCapacity();
  // Appends without checks: callers test SkinIdIsInFavorite and FullCapacity first.
  void AddSkinId(int skinId);
  // Removes the first occurrence; an id not in the list writes nothing.
  void RemoveSkinId(int skinId);

 private:
  engine::PreferenceStore& Prefs();
  void Store(const std::vector<int>& ids);
};

}  // namespace favorites
