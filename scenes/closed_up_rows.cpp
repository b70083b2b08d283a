#include "scenes/closed_up_rows.h"

#include "engine/object.h"

namespace scenes {

void ClosedUpRows::Awake() {
  for (engine::Widget* row : rows) places_.push_back(row->rect.y);
  for (engine::Widget* w : after) afterTops_.push_back(w->rect.y);
  if (!rows.empty()) end_ = rows.back()->rect.y + rows.back()->rect.h;
  if (card) cardHeight_ = card->rect.h;
  Lay();
}

// Every frame the panel shows, before it is drawn: a row hidden or shown by a handler or by an
// Update earlier in the tree is in its place in the same frame. Only moves are written, so a
// still panel changes nothing.
void ClosedUpRows::Lay() {
  size_t place = 0;
  float end = places_.empty() ? 0 : places_.front();
  for (engine::Widget* row : rows) {
    if (!row->GetObject().ActiveSelf()) continue;
    if (row->rect.y != places_[place]) row->rect.y = places_[place];
    end = row->rect.y + row->rect.h;
    ++place;
  }
  const float room = end_ - end;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i]->rect.y != afterTops_[i] - room) after[i]->rect.y = afterTops_[i] - room;
  if (card && card->rect.h != cardHeight_ - room) card->rect.h = cardHeight_ - room;
}

ClosedUpRows& CloseUpRows(engine::Object& panel, std::vector<engine::Widget*> rows,
                          std::vector<engine::Widget*> after, engine::Widget* card) {
  auto& column = panel.AddComponent<ClosedUpRows>();
  column.rows = std::move(rows);
  column.after = std::move(after);
  column.card = card;
  return column;
}

}  // namespace scenes
