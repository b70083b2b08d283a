// Keeps a column of buttons closed up: the rows that show take the column's places from the top,
// in order, so a row the screen does not offer there (a file picker the front end lacks, a
// catalog action for a player's own skin) leaves no gap. What follows the column (a Close
// button) and the bottom of its card move up by the room the hidden rows leave.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace scenes {

class ClosedUpRows : public engine::Component {
 public:
  // Set by the scene: the rows, top to bottom, where all of them show.
  std::vector<engine::Widget*> rows;
  std::vector<engine::Widget*> after;
  engine::Widget* card = nullptr;

  // When the panel first shows: the places as built, and the rows laid out at once.
  void Awake() override;
  void Update() override { Lay(); }

 private:
  void Lay();
  std::vector<float> places_, afterTops_;  // as built
  float end_ = 0, cardHeight_ = 0;         // the last row's bottom, the card's height
};

// Closes up `rows` under `panel` (the component goes on the panel's object).
ClosedUpRows& CloseUpRows(engine::Object& panel, std::vector<engine::Widget*> rows,
                          std::vector<engine::Widget*> after = {}, engine::Widget* card = nullptr);

}  // namespace scenes
