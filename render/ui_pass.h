// Turns the scene's widgets into UI quads, in tree order so later objects lie in front: images
// (colour, sprite region, horizontal fill, rounded corners), text, and the blinking caret of a
// focused text input, and the focus ring in its place. Text is laid out again only when what it is
// laid out from changed.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/focus.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "render/font_cache.h"
#include "render/text_layout.h"
#include "render/texture_cache.h"
#include "render/ui_batch.h"

namespace render {

class UiPass {
 public:
  UiPass(FontCache& fonts, TextureCache& textures, GLuint white)
      : fonts_(fonts), textures_(textures), white_(white) {}

  // `time` is the frame clock, which sets the caret's blink. The focus ring goes right after the
  // focused item's own widgets, so what lies in front of the item (a panel, a fade) lies in front
  // of its ring too; a figure's ring goes under the whole UI, as the figure does.
  void Build(const engine::Scene& scene, const engine::Focus& focus, const engine::Canvas& canvas,
             double time, UiBatch& out, FrameStats& stats);

 private:
  PixelRect ToPixels(const engine::Rect& canvasRect) const;
  void AddImage(const engine::Image& image, UiBatch& out, FrameStats& stats);
  void AddText(const engine::Text& text, const engine::TextInput* focused, UiBatch& out);
  void AddCaret(const engine::TextInput& input, const TextLayout& layout, UiBatch& out);

  FontCache& fonts_;
  TextureCache& textures_;
  GLuint white_;
  const engine::Canvas* canvas_ = nullptr;
  engine::Rect viewport_;
  float scale_ = 1;
  double time_ = 0;
  // One text's layout and what it was made from; dropped when the text was not drawn in a frame,
  // so its glyphs never outlive the atlas they point into.
  struct LaidOut {
    std::string text;
    const GlyphAtlas* atlas = nullptr;
    PixelRect rect;
    engine::TextAlign align = engine::TextAlign::Center;
    size_t caretByte = 0;
    bool oneLine = false;
    TextLayout layout;
    // The rim glyph of each laid-out glyph, for the rim width `rim` (0: none made yet) and
    // opacity `rimOpacity`.
    int rim = 0, rimOpacity = 0;
    std::vector<const Glyph*> outlines;
    uint64_t frame = 0;
  };
  // The scene's images and texts in draw order, sorted out once per change of the tree.
  struct Drawn {
    const engine::Image* image;
    const engine::Text* text;
  };
  const std::vector<Drawn>& DrawOrder(const engine::Scene& scene);
  LaidOut& Layout(const engine::Text& text, GlyphAtlas& atlas, size_t caretByte);
  static const std::vector<const Glyph*>& Outlines(LaidOut& kept, GlyphAtlas& atlas, int rim,
                                                   int opacity);
  // The place in draw order after which the focus ring goes: NO_RING, BEFORE_ALL, or an index.
  static constexpr long NO_RING = -2, BEFORE_ALL = -1;
  long RingAfter(const engine::Focus& focus) const;

  std::vector<Drawn> drawn_;
  uint64_t drawnRevision_ = 0;
  engine::LiveList<const engine::TextInput> inputs_;
  std::vector<std::pair<const engine::Text*, const engine::TextInput*>> focusedViews_;
  std::unordered_map<const engine::Text*, LaidOut> laidOut_;
  uint64_t frame_ = 0;
};

}  // namespace render
