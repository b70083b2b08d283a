// TextMeasurer: the text laid out at one pixel a canvas unit in a rect a little narrower than its
// own and its height taken a little taller, so that the whole-pixel sizes of any screen (half a
// pixel a unit on a small phone, where rounding grows letters the most) still fit in what it
// answers.
#include "render/text_measurer.h"

#include <cmath>

#include "render/text_layout.h"

namespace render {

namespace {

constexpr float WIDTH_SLACK = 0.95f, HEIGHT_SLACK = 1.05f;
constexpr size_t MAX_KNOWN = 512;

}  // namespace

float TextMeasurer::LinesHeight(const engine::Text& text, float textScale) {
  const float width = text.rect.w;
  const auto key =
      std::make_tuple(text.text, text.fontSize * textScale, text.bold, width, text.oneLine);
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  if (!fonts_) fonts_ = std::make_unique<FontCache>(assets_, log_, false);
  const int size = std::max(1, static_cast<int>(std::ceil(text.fontSize * textScale)));
  GlyphAtlas* atlas = fonts_->Atlas(text.bold, size);
  if (!atlas) return text.rect.h;
  thread_local TextLayout layout;
  LayoutText(*atlas, text.text, {0, 0, width * WIDTH_SLACK, 0}, text.align, 0, layout,
             text.oneLine);
  const float height = std::ceil(layout.height * HEIGHT_SLACK);
  if (known_.size() >= MAX_KNOWN) known_.clear();
  known_.emplace(key, height);
  return height;
}

}  // namespace render
