// The favorites panel (panelFavorite): a 4 × 4 grid of slots on a card, the skin pack's Export
// and Share buttons and Close. Each
// slot is a button that opens its favorite, with the favorite's head front (skinImages[i], a
// direct child of the panel) lying over it; the picture takes no presses, so they reach the
// button under it.
#include "engine/canvas.h"
#include "favorites/panel_favorite.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr int COLUMNS = 4;
constexpr int ROWS = 4;
constexpr float SLOT = 128, GAP = 20, INSET = 12;
constexpr float GRID_LEFT = (engine::Canvas::WIDTH - COLUMNS * SLOT - (COLUMNS - 1) * GAP) / 2;
constexpr float GRID_TOP = 310;
constexpr engine::Color SLOT_FRAME{0.22f, 0.25f, 0.31f, 1};

void AddSlot(engine::Object& panel, main_screen::SceneMainManager& m,
             favorites::PanelFavorite& favorites, int i) {
  engine::Rect frame{GRID_LEFT + (i % COLUMNS) * (SLOT + GAP),
                     GRID_TOP + static_cast<float>(i / COLUMNS) * (SLOT + GAP), SLOT, SLOT};
  favorites.slotButtons.push_back(AddButton(panel,
                                            PW_SLOT_HANDLER(m, ButtonFavoriteSkinPresssed, i),
                                            frame, "", {SLOT_FRAME, theme::WHITE, 20})
                                      .GetComponent<engine::Widget>());
  engine::Rect picture{frame.x + INSET, frame.y + INSET, SLOT - 2 * INSET, SLOT - 2 * INSET};
  favorites.skinImages.push_back(&AddPanel(panel, "skinImages[" + std::to_string(i) + "]", picture,
                                           favorites::PanelFavorite::EMPTY_COLOR, 0, false));
}

}  // namespace

void BuildFavoritePanel(engine::Object& canvas, main_screen::SceneMainManager& m,
                        const skin_model::SkinImage& emptySkin) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelFavorite", {40, 200, 640, 860});
  auto& favorites = panel.AddComponent<favorites::PanelFavorite>();
  favorites.favoriteManager = m.favoriteManager;
  favorites.emptySkinTemplate = emptySkin;
  AddText(panel, "heading", {60, 220, 600, 70}, "♥ Favorites", 44, theme::INK,
          engine::TextAlign::Center, true)
      .accessibleName = "Favorites";
  for (int i = 0; i < COLUMNS * ROWS; ++i) AddSlot(panel, m, favorites, i);
  // The pack of every favorite, kept or handed on, beside Close.
  AddButton(panel, PW_HANDLER(m, ButtonExportPackPressed), {64, 930, 228, 96}, "Export pack",
            {theme::BUTTON, theme::INK, 30});
  AddButton(panel, PW_HANDLER(m, ButtonSharePackPressed), {304, 930, 160, 96}, "Share",
            {theme::BUTTON, theme::INK, 30});
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelFavoritePressed), {476, 930, 180, 96}, "Close",
            CLOSE_STYLE);
  m.panelFavorite = &favorites;
}

}  // namespace scenes
