// UiPass:
// - widgets that are enabled on objects active in the hierarchy, in scene tree order
// - Image: colour × sprite region (whole image when the region is empty), the quad and its
//   region cut to fillAmount from the left, clipped to the full rect rounded by cornerRadius
// - Text: baked at fontSize × text scale × canvas scale in whole pixels (a text that fits its
//   rect smaller, down to its size at 100 %); bold picks the bold face; an
//   outline is a rim of its width in whole pixels under the letters, one rim glyph a letter
//   (GlyphAtlas::Outline)
// - caret: after the text's caret byte, on for the first half of every second
// - the focus ring (render/focus_ring.h) after the last widget of the focused item's subtree, or
//   before every widget for a figure
// - a layout is kept per Text while it is drawn every frame, made again when its string, atlas,
//   pixel rect, alignment or caret byte differ
#include "render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object.h"
#include "render/focus_ring.h"

namespace render {

namespace {

constexpr float CARET_WIDTH = 2;  // canvas units
constexpr float BLINK_PERIOD = 1;

QuadUv SpriteUv(const engine::Sprite& sprite, float fill) {
  const engine::Texture& t = *sprite.texture;
  float x = sprite.x, y = sprite.y, w = sprite.w, h = sprite.h;
  if (w <= 0 || h <= 0) {
    x = y = 0;
    w = static_cast<float>(t.Width());
    h = static_cast<float>(t.Height());
  }
  // Texture rows start at the bottom, so the region's top edge is its higher v.
  return {x / t.Width(), (y + h) / t.Height(), (x + w * fill) / t.Width(), y / t.Height()};
}

}  // namespace

PixelRect UiPass::ToPixels(const engine::Rect& r) const {
  return {viewport_.x + r.x * scale_, viewport_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

void UiPass::Build(const engine::Scene& scene, const engine::Focus& focus,
                   const engine::Canvas& canvas, double time, UiBatch& out, FrameStats& stats) {
  ++frame_;
  canvas_ = &canvas;
  viewport_ = canvas.Viewport();
  scale_ = canvas.Scale();
  time_ = time;
  focusedViews_.clear();
  for (const engine::TextInput* input : inputs_.Of(scene))
    if (input->enabled && input->Focused() && input->view)
      focusedViews_.push_back({input->view, input});
  const std::vector<Drawn>& drawn = DrawOrder(scene);
  const long ringAfter = RingAfter(focus);
  if (ringAfter == BEFORE_ALL) AddFocusRing(focus, canvas, white_, out);
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (d.image && d.image->enabled) AddImage(*d.image, out, stats);
    if (d.text && d.text->enabled) {
      const engine::TextInput* focused = nullptr;
      for (auto [view, input] : focusedViews_)
        if (view == d.text) focused = input;
      AddText(*d.text, focused, out);
    }
    if (static_cast<long>(i) == ringAfter) AddFocusRing(focus, canvas, white_, out);
  }
  std::erase_if(laidOut_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

const std::vector<UiPass::Drawn>& UiPass::DrawOrder(const engine::Scene& scene) {
  if (scene.TreeRevision() == drawnRevision_) return drawn_;
  drawnRevision_ = scene.TreeRevision();
  drawn_.clear();
  for (engine::Component* c : scene.LiveComponents()) {
    auto* image = dynamic_cast<const engine::Image*>(c);
    auto* text = dynamic_cast<const engine::Text*>(c);
    if (image || text) drawn_.push_back({image, text});
  }
  return drawn_;
}

long UiPass::RingAfter(const engine::Focus& focus) const {
  const engine::Object* item = focus.Focused();
  if (!focus.RingVisible() || !item) return NO_RING;
  if (!item->GetComponent<engine::Widget>()) return BEFORE_ALL;
  long last = NO_RING;
  for (size_t i = 0; i < drawn_.size(); ++i) {
    const engine::Component* c =
        drawn_[i].image ? static_cast<const engine::Component*>(drawn_[i].image) : drawn_[i].text;
    for (const engine::Object* o = &c->GetObject(); o; o = o->Parent())
      if (o == item) last = static_cast<long>(i);
  }
  return last;
}

void UiPass::AddImage(const engine::Image& image, UiBatch& out, FrameStats& stats) {
  float fill = std::clamp(image.fillAmount, 0.f, 1.f);
  if (image.color.a <= 0 || fill <= 0) return;
  PixelRect full = ToPixels(image.CanvasRect());
  QuadShape shape;
  shape.centreX = full.x + full.w / 2;
  shape.centreY = full.y + full.h / 2;
  shape.halfWidth = full.w / 2;
  shape.halfHeight = full.h / 2;
  shape.radius = std::clamp(image.cornerRadius * scale_, 0.f, std::min(full.w, full.h) / 2);
  PixelRect filled = full;
  filled.w *= fill;
  if (image.sprite)
    out.Add(textures_.Get(image.sprite.texture, stats), filled, SpriteUv(image.sprite, fill),
            image.color, shape);
  else
    out.Add(white_, filled, QuadUv{}, image.color, shape);
}

void UiPass::AddText(const engine::Text& text, const engine::TextInput* focused, UiBatch& out) {
  if (text.text.empty() && !focused) return;
  GlyphAtlas* atlas =
      fonts_.Atlas(text.bold, FittedPixelSize(fonts_, text, *canvas_, ToPixels(text.CanvasRect())));
  if (!atlas) return;
  // An empty input's view shows the placeholder; the caret then sits before its first letter.
  size_t caretByte = focused && !focused->GetText().empty() ? focused->Caret() : 0;
  LaidOut& kept = Layout(text, *atlas, caretByte);
  const TextLayout& layout = kept.layout;
  auto quad = [&](const PlacedGlyph& p, const Glyph& g, float grow, engine::Color color) {
    out.Add(atlas->PageTexture(g.page),
            {p.x - grow, p.y - grow, static_cast<float>(g.width), static_cast<float>(g.height)},
            {g.u0, g.v0, g.u1, g.v1}, color);
  };
  if (text.color.a > 0 && text.outlineWidth > 0 && text.outline.a > 0) {
    // The rim under the letters: one quad a letter, from the atlas's rim glyph for this width.
    const int rim = std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale_)));
    // The rim's own opacity is in its glyphs (overlapping copies are more opaque together);
    // the text's fades the whole rim.
    const int opacity = static_cast<int>(std::lround(std::clamp(text.outline.a, 0.f, 1.f) * 255));
    engine::Color rimColor = text.outline;
    rimColor.a = text.color.a;
    const std::vector<const Glyph*>& outlines = Outlines(kept, *atlas, rim, opacity);
    for (size_t i = 0; i < layout.glyphs.size(); ++i)
      if (outlines[i]->page >= 0) quad(layout.glyphs[i], *outlines[i], rim, rimColor);
  }
  if (text.color.a > 0)
    for (const PlacedGlyph& p : layout.glyphs) quad(p, *p.glyph, 0, text.color);
  if (focused) AddCaret(*focused, layout, out);
}

UiPass::LaidOut& UiPass::Layout(const engine::Text& text, GlyphAtlas& atlas, size_t caretByte) {
  const PixelRect rect = ToPixels(text.CanvasRect());
  LaidOut& kept = laidOut_[&text];
  kept.frame = frame_;
  const bool same = kept.atlas == &atlas && kept.text == text.text && kept.rect == rect &&
                    kept.align == text.align && kept.caretByte == caretByte &&
                    kept.oneLine == text.oneLine;
  if (!same) {
    kept.text = text.text;
    kept.atlas = &atlas;
    kept.rect = rect;
    kept.align = text.align;
    kept.caretByte = caretByte;
    kept.oneLine = text.oneLine;
    LayoutText(atlas, text.text, rect, text.align, caretByte, kept.layout, text.oneLine);
    kept.rim = 0;
  }
  return kept;
}

const std::vector<const Glyph*>& UiPass::Outlines(LaidOut& kept, GlyphAtlas& atlas, int rim,
                                                  int opacity) {
  if (kept.rim != rim || kept.rimOpacity != opacity) {
    kept.rim = rim;
    kept.rimOpacity = opacity;
    kept.outlines.clear();
    for (const PlacedGlyph& p : kept.layout.glyphs)
      kept.outlines.push_back(&atlas.Outline(*p.glyph, rim, opacity));
  }
  return kept.outlines;
}

void UiPass::AddCaret(const engine::TextInput& input, const TextLayout& layout, UiBatch& out) {
  if (std::fmod(time_, BLINK_PERIOD) >= BLINK_PERIOD / 2) return;
  float width = std::max(1.f, std::round(CARET_WIDTH * scale_));
  out.Add(white_, {layout.caretX, layout.caretTop, width, layout.caretBottom - layout.caretTop},
          QuadUv{}, input.textColor);
}

}  // namespace render
