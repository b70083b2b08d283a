/*
 * Awake stores the widgets' built places once and groups them into rows; each Lay then works from
 * those stored places, so repeated frames add up no growth. Lay first measures each row's growth,
 * then squeezes the gaps and shifts the card to fit the canvas, and last writes the rects with a
 * running offset from the top row down.
 */
#include "scenes/text_room.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace scenes {

namespace {

engine::Text* LabelText(engine::Object& face, engine::Widget*& label) {
  for (const auto& child : face.Children())
    if (auto* text = child->GetComponent<engine::Text>()) {
      label = text;
      return text;
    }
  label = nullptr;
  return nullptr;
}

// Stops at the first widget on each branch: a button's label is laid out through its button, and
// listing it too would place it a second time.
void Collect(engine::Object& under, const engine::Object* card, std::vector<engine::Widget*>& out) {
  for (const auto& child : under.Children()) {
    if (child.get() == card) continue;
    if (auto* widget = child->GetComponent<engine::Widget>())
      out.push_back(widget);
    else
      Collect(*child, card, out);
  }
}

template <class T>
void Write(T& field, T value) {
  if (field != value) field = value;
}

}  // namespace

void TextRoom::Awake() {
  engine::Object* cardObject = GetObject().FindChild("card");
  card_ = cardObject ? cardObject->GetComponent<engine::Widget>() : nullptr;
  std::vector<engine::Widget*> widgets;
  Collect(GetObject(), cardObject, widgets);
  std::vector<Placed> placed;
  for (engine::Widget* w : widgets) {
    engine::Widget* label = nullptr;
    engine::Text* text = dynamic_cast<engine::Text*>(w);
    if (!text) text = LabelText(w->GetObject(), label);
    placed.push_back({.widget = w,
                      .text = text,
                      .label = label,
                      .y = w->rect.y,
                      .h = w->rect.h,
                      .labelH = label ? label->rect.h : 0,
                      .measured = {}});
  }
  // At equal y the taller goes first. With heights 0 and 50 at y 100, the empty one first would
  // end its row at 100, and the other would then start a row of its own.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.y < b.y || (a.y == b.y && a.h > b.h);
  });
  for (const Placed& p : placed) {
    // Touching edges do not share a row: 100 to 150 and 120 to 180 merge into 100 to 180, and a
    // widget at 180 starts the next.
    if (rows_.empty() || p.y >= rows_.back().bottom) rows_.push_back({{}, p.y, p.y + p.h});
    rows_.back().widgets.push_back(p);
    rows_.back().bottom = std::max(rows_.back().bottom, p.y + p.h);
  }
  if (card_) {
    cardY_ = card_->rect.y;
    cardH_ = card_->rect.h;
  }
  Lay();
}

float TextGrowth(engine::TextMeasure& measure, const engine::Text& text, float built,
                 float textScale) {
  if (text.fitToRect || textScale <= 1 || text.text.empty()) return 0;
  // With built 92 and lines of 40 at scale 1, the 52 around them is cut to 20; lines of 90 at the
  // larger scale then give 90 + 20 - 92 = 18.
  const float around = std::clamp(built - measure.LinesHeight(text, 1), 0.f, TextRoom::PAD);
  return std::max(0.f, measure.LinesHeight(text, textScale) + around - built);
}

// Measured again only when the text or the size changed.
float TextRoom::Growth(Placed& p, float textScale) const {
  engine::TextMeasure* measure = GetEngine().GetTextMeasure();
  if (!p.text || !measure) return 0;
  if (p.measuredScale == textScale && p.measured == p.text->text) return p.growth;
  p.growth = TextGrowth(*measure, *p.text, p.label ? p.labelH : p.h, textScale);
  p.measured = p.text->text;
  p.measuredScale = textScale;
  return p.growth;
}

void TextRoom::Lay() {
  const float textScale = GetEngine().GetCanvas().textScale;
  float grown = 0, change = 0, spare = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    float g = 0;
    bool shown = false;
    rows_[i].squeezed = 0;
    for (Placed& p : rows_[i].widgets) {
      if (!p.widget->GetObject().ActiveSelf()) continue;
      shown = true;
      g = std::max(g, Growth(p, textScale));
    }
    if (closeUp && !shown) {
      // The -1 marks the row for the later loops; its height and the gap below it leave the card.
      rows_[i].growth = -1;
      change -= rows_[i].bottom - rows_[i].top + Gap(i);
      continue;
    }
    rows_[i].growth = g;
    grown += g;
    change += g;
    spare += std::max(0.f, Gap(i) - LEAST_GAP);
  }
  if (card_) {
    const float over = cardH_ + change - (engine::Canvas::HEIGHT - 2 * MARGIN);
    // With 100 over and 200 spare, share is 0.5, so a gap of 28 gives up (28 - 8) * 0.5 = 10; gaps
    // of 8 or less give nothing.
    const float share = over > 0 && spare > 0 ? std::min(1.f, over / spare) : 0;
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].growth >= 0) rows_[i].squeezed = std::max(0.f, Gap(i) - LEAST_GAP) * share;
    change -= spare * share;
  }
  float shift = 0;
  if (card_) {
    const float height = cardH_ + change;
    const float highest = MARGIN - cardY_;
    const float lowest = engine::Canvas::HEIGHT - MARGIN - cardY_ - height;
    // Moving up by half the growth keeps the centre; closed rows are not in grown, so they draw
    // the bottom edge up and leave the top. The outer max lets the top margin win when the card is
    // too tall for both.
    shift = std::max(highest, std::min(-grown / 2, lowest));
    engine::Rect laid{card_->rect.x, cardY_ + shift, card_->rect.w, height};
    Cover(laid);
    Write(card_->rect.y, laid.y);
    Write(card_->rect.h, laid.h);
  }
  float offset = shift;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].growth < 0) {
      offset -= rows_[i].bottom - rows_[i].top + Gap(i);
      continue;
    }
    for (const Placed& p : rows_[i].widgets) {
      const float g = p.text ? rows_[i].growth : 0;
      Write(p.widget->rect.y, p.y + offset);
      Write(p.widget->rect.h, p.h + g);
      if (p.label) Write(p.label->rect.h, p.labelH + g);
    }
    offset += rows_[i].growth - rows_[i].squeezed;
  }
}

void TextRoom::Cover(engine::Rect& card) const {
  for (const TextRoom* behind : covers) {
    if (!behind->card_ || !behind->GetObject().ActiveInHierarchy()) continue;
    const engine::Rect& other = behind->card_->rect;
    // The new top goes into a local first, because the height below still needs the old card.y.
    const float top = std::min(card.y, other.y);
    card.h = std::max(card.y + card.h, other.y + other.h) - top;
    card.y = top;
  }
}

float TextRoom::Gap(size_t row) const {
  return row + 1 < rows_.size() ? rows_[row + 1].top - rows_[row].bottom : 0;
}

}  // namespace scenes
