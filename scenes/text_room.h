// Makes room for text at the player's text size (engine::Canvas::textScale) on a panel laid out
// for 100 %. The panel's widgets form rows, top to bottom (widgets whose built rects share height
// share a row). A row whose text needs more height than it was built with grows, and every
// widget with text in it (a text, a button with its label) grows by as much; the rows below move
// down, the card behind them grows, and the card keeps its centre where the canvas has room,
// else moves up to stay on it. Widths never change, and neither does anything at 100 %. With
// `closeUp`, a row none of whose widgets shows leaves no gap (a file picker the front end lacks),
// and the card shrinks by it.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/text_measure.h"
#include "engine/widgets.h"

namespace scenes {

// How much taller than `built` a widget with `text` must be for its lines at `textScale`: the
// lines measured, with the room it was built with around them kept up to TextRoom::PAD.
float TextGrowth(engine::TextMeasure& measure, const engine::Text& text, float built,
                 float textScale);

class TextRoom : public engine::Component {
 public:
  bool closeUp = false;
  // The panels this one opens over on the same card (About over More): while one shows, this
  // card grows to cover its card too, so no card behind peeks out.
  std::vector<const TextRoom*> covers;

  // When the panel first shows: the places as built of the widgets nearest below the panel
  // (through objects without a widget), the child named "card" behind them, and the rows laid
  // out at once.
  void Awake() override;
  // Every frame the panel shows, before it is drawn, so a text set or a size chosen in a
  // handler has its room in the same frame. Only changes are written.
  void Update() override { Lay(); }

  // The least room a panel keeps from the canvas's top and bottom edges.
  static constexpr float MARGIN = 12;
  // Around a grown text's lines at least this much of the room it was built with is kept
  // (a button's face around its label).
  static constexpr float PAD = 20;
  // Where the grown rows would not fit on the canvas, the gaps between them give up room down
  // to this.
  static constexpr float LEAST_GAP = 8;

 private:
  struct Placed {
    engine::Widget* widget;
    engine::Text* text;     // its own, or its label's; null for a picture
    engine::Widget* label;  // the child the text is on, or null
    float y, h, labelH;     // as built
    // The growth last measured, and the text and size it was measured for: measured again
    // only when either changes.
    std::string measured;
    float measuredScale = 0, growth = 0;
  };
  struct Row {
    std::vector<Placed> widgets;
    float top, bottom;  // as built
    // Of the last Lay: how much the row grows (or -1: closed up) and how much its gap to the
    // next one gives up. Kept here so a frame's Lay allocates nothing.
    float growth = 0, squeezed = 0;
  };
  float Growth(Placed& p, float textScale) const;
  void Lay();
  float Gap(size_t row) const;  // as built, to the next row
  void Cover(engine::Rect& card) const;

  std::vector<Row> rows_;
  engine::Widget* card_ = nullptr;
  float cardY_ = 0, cardH_ = 0;
};

}  // namespace scenes
