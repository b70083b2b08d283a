// Catalog paging in the grid, and the single-skin viewer.
#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "favorites/favorite_manager.h"
#include "main_screen/scene_main_manager.h"

namespace main_screen {

namespace {

// The skins of the page on show, then of the next and the previous page, then the favorites:
// what the image store keeps (and a front end that fetches the catalog fetches first), decoding
// those not yet decoded in idle time, so that Next and Previous, the favorites panel and its
// pack find them ready.
std::vector<std::string> NearSkinNames(int page, int perPage, int skinCount,
                                       const std::vector<int>& favorites) {
  std::vector<std::string> names;
  names.reserve(3 * perPage);
  for (int p : {page, page + 1, page - 1})
    for (int id = p * perPage; p >= 0 && id < std::min((p + 1) * perPage, skinCount); ++id)
      names.push_back(SceneMainManager::SkinResourceName(id));
  for (int id : favorites) names.push_back(SceneMainManager::SkinResourceName(id));
  return names;
}

}  // namespace

void SceneMainManager::LoadPage() {
  for (int i = 0; i < charactersPerPage; ++i) {
    skin_model::Character* figure = characters[i];
    int id = pageIndex * charactersPerPage + i;
    // Past the catalog end the figure is empty: no handler, no label, so a tap opens nothing.
    if (id < skinCount)
      figure->LoadSkinResource(SkinResourceName(id));
    else
      figure->ShowNothing();
    // A skin on its way keeps its number and handler; the figure takes presses once it shows.
    const bool shown = figure->HasSkin() || figure->Awaiting();
    if (shown) figure->RegisterClickedEvent([this](int skinId) { ShowSkin(skinId); }, id);
    if (figure->label) figure->label->text = shown ? SkinNumberText(id) : "";
  }
  GetEngine().GetResources().KeepNear(
      NearSkinNames(pageIndex, charactersPerPage, skinCount,
                    favoriteManager ? favoriteManager->FavoritedSkinIds() : std::vector<int>{}));
  if (pageIndicator)
    pageIndicator->text = std::to_string(pageIndex + 1) + " / " +
                          std::to_string(PageCount(skinCount, charactersPerPage));
}

void SceneMainManager::ButtonNextPressed() {
  if (pageIndex < skinCount / charactersPerPage) {
    ++pageIndex;
    LoadPage();
    PlayClickSound();
  }
}

void SceneMainManager::ButtonPreviousPressed() {
  if (pageIndex > 0) {
    --pageIndex;
    LoadPage();
    PlayClickSound();
  }
}

void SceneMainManager::ButtonFirstPressed() {
  pageIndex = 0;
  LoadPage();
  PlayClickSound();
}

void SceneMainManager::ButtonShufflePressed() {
  // Never one of the two highest pages; an empty range means page 0.
  int end = skinCount / charactersPerPage - 1;
  pageIndex = end > 0 ? GetEngine().GetServices().random->Range(0, end) : 0;
  LoadPage();
  PlayClickSound();
}

void SceneMainManager::ButtonHomePressed() {
  ShowIndex();
  PlayClickSound();
}

void SceneMainManager::ShowSkin(int id) {
  ShowViewer(id);
  characterShow->LoadSkinResource(SkinResourceName(id));
  SetViewerLabel(SkinNumberText(id));
  PlayClickSound();
}

void SceneMainManager::ShowViewer(int id) {
  grid->SetPosition({0, -2.39f, 0});
  plane->SetPosition({0, -2.4f, 0});
  // Lowered behind the viewer's backdrop, they would be drawn only to be covered.
  grid->GetObject().SetActive(false);
  plane->GetObject().SetActive(false);
  SetSky(viewerSky);
  panelIndex->SetActive(false);
  // Before the bar shows: its column of buttons closes up as it first appears.
  ShowCatalogButtons(id != OWN_SKIN_ID);
  panelShow->SetActive(true);
  for (skin_model::Character* figure : characters) figure->GetObject().SetActive(false);
  characterShow->GetObject().SetActive(true);
  currentSkinId = id;
  viewer.Reset();
  showBodyTransform->SetEulerAngles({0, 45, 0});
}

void SceneMainManager::SetSky(engine::Color sky) {
  if (engine::Camera* camera = GetObject().GetScene().MainCamera()) camera->background = sky;
}

void SceneMainManager::SetViewerLabel(const std::string& text) {
  if (characterShow->label) characterShow->label->text = text;
}

void SceneMainManager::ShowIndex() {
  grid->SetPosition({0, 0.1f, 0});
  plane->SetPosition({0, 0, 0});
  grid->GetObject().SetActive(true);
  plane->GetObject().SetActive(true);
  SetSky(gridSky);
  panelIndex->SetActive(true);
  panelShow->SetActive(false);
  for (skin_model::Character* figure : characters) figure->GetObject().SetActive(true);
  characterShow->GetObject().SetActive(false);
  viewer.Reset();  // the grid shares the viewer's camera
}

skin_model::SkinImage SceneMainManager::CurrentSkinImage() {
  skin_model::SkinImage source =
      currentSkinId == OWN_SKIN_ID
          ? ownSkin.Image()
          : skin_model::SkinImage::LoadResource(GetEngine().GetResources(),
                                                SkinResourceName(currentSkinId));
  if (!source) return {};
  skin_model::SkinImage copy = skin_model::SkinImage::Create(source.Width(), source.Height());
  copy.SetPointFiltering();
  copy.WriteAll(source.ReadAll());
  return copy;
}

}  // namespace main_screen
