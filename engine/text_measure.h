// How tall a Text's lines stand when laid out in a given width at the player's text size: the
// renderer's own line breaking over the app's fonts, so that a layout can make room for text of
// any size before it is drawn. The app hands the engine one (render/text_measurer.h); where none
// is given, layouts keep their built rects.
#pragma once

namespace engine {

class Text;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The height in canvas units of `text`'s lines, as drawn in a rect as wide as its own, at its
  // fontSize grown by `textScale`. Never less than the height drawn on any screen: it allows for
  // the rounding to whole pixels of the smallest canvas.
  virtual float LinesHeight(const Text& text, float textScale) = 0;
};

}  // namespace engine
