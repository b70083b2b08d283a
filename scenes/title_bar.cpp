// The title bar across the top of the main screen: the app's name, the buttons that open the
// favorites and the More panel (in the grid and in the viewer alike) and the sound button.
#include "engine/canvas.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr float FAVORITES_X = 322;
// The name ends clear of the Favorites button and of the focus ring around it.
constexpr float TITLE_WIDTH = FAVORITES_X - 20 - 32;

}  // namespace

void BuildTitleBar(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Image& bar = AddPanel(canvas, "titleBar",
                                {0, 0, engine::Canvas::WIDTH, theme::TITLE_BAR_HEIGHT}, theme::BAR);
  // The bar's places are fixed: its texts grow with the text size only as far as they hold, and
  // the name stops short of the first button.
  AddText(bar.GetObject(), "title", {32, 0, TITLE_WIDTH, theme::TITLE_BAR_HEIGHT}, "Pebblewick", 46,
          theme::WHITE, engine::TextAlign::Left, true)
      .fitToRect = true;
  ButtonStyle quiet{theme::BUTTON_QUIET, theme::BUTTON, 36, "label", true};
  SpokenAs(AddButton(bar.GetObject(), PW_HANDLER(m, ButtonShowFavoritePressed),
                     {FAVORITES_X, 24, 62, 64}, "★", quiet),
           "Favorites");
  SpokenAs(
      AddButton(bar.GetObject(), PW_HANDLER(m, ButtonMorePressed), {414, 24, 62, 64}, "☰", quiet),
      "Menu");
  ButtonStyle sound{theme::BUTTON_QUIET, theme::WHITE, 26, "currentSoundText", true};
  engine::Object& button = AddButton(bar.GetObject(), PW_HANDLER(m, ButtonSoundClicked),
                                     {508, 24, 188, 64}, "♪ Sound", sound);
  m.currentSoundText = button.FindChild("currentSoundText")->GetComponent<engine::Text>();
}

}  // namespace scenes
