// A list that fills its card at 100 % and cannot grow past it, for larger text: its rows flow
// top to bottom from the first row's place, each as tall as its texts need at the player's text
// size (TextGrowth). Where they all fit above `bottom`, the list is one page, as built at
// 100 %; else the rows flow onto pages that end above the pager, one page shows at a time, and
// the pager (previous, next and "2 / 3") shows under them.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace scenes {

class PagedRows : public engine::Component {
 public:
  // Set by the scene: the rows, top to bottom, each the widgets that share it.
  std::vector<std::vector<engine::Widget*>> rows;
  // Per row: it never ends a page (a section's heading goes with its first line).
  std::vector<bool> keepWithNext;
  float bottom = 0;                 // the lowest a row reaches on a single page
  engine::Object* pager = nullptr;  // shown while there are several pages
  engine::Text* pageText = nullptr;
  float pagerTop = 0;  // where pages end while the pager shows

  void Awake() override;
  void Update() override { Lay(); }
  void NextPage();
  void PreviousPage();
  int Pages() const { return pages_; }
  int Page() const { return page_; }

 private:
  struct Built {
    float y, h;
  };
  void Measure(float textScale);
  // Each row's page and place when pages end at `end`; the number of pages.
  int Flow(float end, std::vector<int>& pageOf, std::vector<float>& yOf) const;
  void Lay();

  std::vector<std::vector<Built>> built_;
  std::vector<float> growth_, gaps_;
  float measuredScale_ = 0;
  int pages_ = 1, page_ = 0;
};

}  // namespace scenes
