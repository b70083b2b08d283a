// A panel over the whole screen: the screen under it dimmed and its controls out of reach,
// with a card in the middle for the panel's content, which makes room for larger text.
#include "engine/canvas.h"
#include "scenes/main_panels.h"
#include "scenes/text_room.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Color DIM{0.03f, 0.04f, 0.07f, 0.62f};
constexpr engine::Color CARD{0.97f, 0.96f, 0.93f, 1};
constexpr float CARD_RADIUS = 28;

}  // namespace

engine::Object& BuildOverlayPanel(engine::Object& canvas, const std::string& name,
                                  engine::Rect card, bool makesRoom) {
  engine::Image& dim =
      AddPanel(canvas, name, {0, 0, engine::Canvas::WIDTH, engine::Canvas::HEIGHT}, DIM);
  AddPanel(dim.GetObject(), "card", card, CARD, CARD_RADIUS);
  if (makesRoom) dim.GetObject().AddComponent<TextRoom>();
  dim.GetObject().SetActive(false);
  return dim.GetObject();
}

}  // namespace scenes
