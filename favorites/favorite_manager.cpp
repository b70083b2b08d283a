/*
 * Each operation parses the list from the preference store; the two that change it edit that
 * parsed list and pass it to Store, which writes the whole text back.
 */
#include "favorites/favorite_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "favorites/favorite_ids.h"

namespace favorites {

engine::PreferenceStore& FavoriteManager::Prefs() { return *GetEngine().GetServices().prefs; }

std::vector<int> FavoriteManager::FavoritedSkinIds() {
  return ParseFavoriteIds(Prefs().GetString(KEY_FAV_IDS, ""));
}

bool FavoriteManager::SkinIdIsInFavorite(int skinId) {
  std::vector<int> ids = FavoritedSkinIds();
  return std::find(ids.begin(), ids.end(), skinId) != ids.end();
}

// Also true of a stored list longer than CAPACITY.
bool FavoriteManager::FullCapacity() { return FavoritedSkinIds().size() >= CAPACITY; }

void FavoriteManager::AddSkinId(int skinId) {
  std::vector<int> ids = FavoritedSkinIds();
  ids.push_back(skinId);
  Store(ids);
}

void FavoriteManager::RemoveSkinId(int skinId) {
  if (!SkinIdIsInFavorite(skinId)) return;
  std::vector<int> ids = FavoritedSkinIds();
  // Relies on the check above: erasing at end() would be undefined behaviour.
  ids.erase(std::find(ids.begin(), ids.end(), skinId));
  Store(ids);
}

void FavoriteManager::Store(const std::vector<int>& ids) {
  Prefs().SetString(KEY_FAV_IDS, JoinFavoriteIds(ids));
  Prefs().Save();
}

}  // namespace favorites
