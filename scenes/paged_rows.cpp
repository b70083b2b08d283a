/*
 * Lays a list of rows out on one page, or on several when larger text makes it too tall. Awake
 * records where the widgets were built, and every later layout is worked out from that record
 * rather than from the current rectangles, so repeated calls don't drift. Lay runs on each Update
 * and page turn: it measures text growth, assigns pages, then moves, resizes, shows or hides the
 * widgets. Rows must be filled in before Awake, each with at least one widget.
 */
#include "scenes/paged_rows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "scenes/text_room.h"

namespace scenes {

namespace {

engine::Text* TextOf(engine::Widget& w) {
  if (auto* text = dynamic_cast<engine::Text*>(&w)) return text;
  for (const auto& child : w.GetObject().Children())
    if (auto* text = child->GetComponent<engine::Text>()) return text;
  return nullptr;
}

}  // namespace

void PagedRows::Awake() {
  built_.clear();
  gaps_.clear();
  for (const auto& row : rows) {
    built_.emplace_back();
    for (engine::Widget* w : row) built_.back().push_back({w->rect.y, w->rect.h});
  }
  // Gaps run between the rows' first widgets; the last row gets 0, so there is one entry per row.
  for (size_t i = 0; i + 1 < built_.size(); ++i)
    gaps_.push_back(built_[i + 1][0].y - (built_[i][0].y + built_[i][0].h));
  gaps_.push_back(0);
  growth_.assign(rows.size(), 0);
  Lay();
}

void PagedRows::Measure(float textScale) {
  // Lay calls this on every update, so texts are measured again only when the scale changes.
  if (measuredScale_ == textScale) return;
  measuredScale_ = textScale;
  engine::TextMeasure* measure = GetEngine().GetTextMeasure();
  for (size_t i = 0; i < rows.size(); ++i) {
    growth_[i] = 0;
    for (size_t j = 0; measure && j < rows[i].size(); ++j)
      if (const engine::Text* text = TextOf(*rows[i][j]))
        growth_[i] = std::max(growth_[i], TextGrowth(*measure, *text, built_[i][j].h, textScale));
  }
}

int PagedRows::Flow(float end, std::vector<int>& pageOf, std::vector<float>& yOf) const {
  const float top = built_.empty() ? 0 : built_[0][0].y;
  float y = top;
  int page = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const float height = built_[i][0].h + growth_[i];
    const bool kept = i < keepWithNext.size() && keepWithNext[i] && i + 1 < rows.size();
    // A heading 26 high with a gap of 2 before a line of 22 needs 50, or both move to the next
    // page.
    const float needs = kept ? height + gaps_[i] + built_[i + 1][0].h + growth_[i + 1] : height;
    // A page's first row stays even if too tall, so no page is left empty.
    if (y > top && y + needs > end) {
      ++page;
      y = top;
    }
    pageOf[i] = page;
    yOf[i] = y;
    y += height + gaps_[i];
  }
  return page + 1;
}

void PagedRows::Lay() {
  Measure(GetEngine().GetCanvas().textScale);
  std::vector<int> pageOf(rows.size());
  std::vector<float> yOf(rows.size());
  pages_ = Flow(bottom, pageOf, yOf);
  // The pager takes room, so the rows flow again to its higher limit.
  if (pages_ > 1) pages_ = Flow(pagerTop, pageOf, yOf);
  // Fewer pages after a scale change may leave page_ past the end.
  page_ = std::clamp(page_, 0, pages_ - 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool shown = pageOf[i] == page_;
    for (size_t j = 0; j < rows[i].size(); ++j) {
      engine::Widget& w = *rows[i][j];
      if (w.GetObject().ActiveSelf() != shown) w.GetObject().SetActive(shown);
      const float y = yOf[i] + built_[i][j].y - built_[i][0].y;
      const float h = built_[i][j].h + (TextOf(w) ? growth_[i] : 0);
      if (w.rect.y != y) w.rect.y = y;
      if (w.rect.h != h) w.rect.h = h;
    }
  }
  if (pager && pager->ActiveSelf() != (pages_ > 1)) pager->SetActive(pages_ > 1);
  if (pageText) {
    const std::string page = std::to_string(page_ + 1) + " / " + std::to_string(pages_);
    if (pageText->text != page) pageText->text = page;
  }
}

void PagedRows::NextPage() {
  page_ = (page_ + 1) % pages_;
  Lay();
}

void PagedRows::PreviousPage() {
  // Adding pages_ keeps the sum from going negative: from page 0 of 3, (0 + 3 - 1) % 3 is 2.
  page_ = (page_ + pages_ - 1) % pages_;
  Lay();
}

}  // namespace scenes
